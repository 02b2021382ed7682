#pragma once

#include "data/models/ListItem.h"

#include <QSharedPointer>

// One plant of the catalogue: botanical names, the looks, spaces and filters it
// belongs to (as bit masks), its size class, and how often it is placed.
class Plant : public ListItem
{
    Q_OBJECT
    Q_PROPERTY(QString genus READ genus CONSTANT)
    Q_PROPERTY(QString species READ species CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString look READ look CONSTANT)
    Q_PROPERTY(QString size READ size CONSTANT)
    Q_PROPERTY(QString indoor READ indoor CONSTANT)
    Q_PROPERTY(int filters READ filters CONSTANT)
    Q_PROPERTY(QString popup READ popup CONSTANT)
    Q_PROPERTY(double count READ count WRITE setCount NOTIFY countChanged)
public:
    explicit Plant(QObject *parent = nullptr) : ListItem(parent) { }
    static QSharedPointer<Plant> fromRow(const SqlRow &row);

    QString tableName() const override { return QStringLiteral("plants"); }

    QString genus() const { return m_genus; }
    void setGenus(const QString &genus) { m_genus = genus; }
    QString species() const { return m_species; }
    void setSpecies(const QString &species) { m_species = species; }
    QString description() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    // Bit mask of the looks; a look's id is its bit.
    QString look() const { return m_look; }
    void setLook(const QString &look) { m_look = look; }
    QString size() const { return m_size; }
    void setSize(const QString &size) { m_size = size; }
    // Bit mask of the spaces: 1 indoor, 2 outdoor, 3 both.
    QString indoor() const { return m_indoor; }
    void setIndoor(const QString &indoor) { m_indoor = indoor; }
    // Bit mask of the filters; a filter's id is its bit.
    qint32 filters() const { return m_filters; }
    void setFilters(qint32 filters) { m_filters = filters; }
    // Text of the information popup; empty when the plant has none.
    QString popup() const { return m_popup; }
    void setPopup(const QString &popup) { m_popup = popup; }
    double count() const { return m_count; }
    void setCount(double count);

    QString file() const override;
    QString fullCaption() const override;

signals:
    void countChanged();

private:
    QString m_genus;
    QString m_species;
    QString m_description;
    QString m_look;
    QString m_size;
    QString m_indoor;
    qint32 m_filters = 0;
    QString m_popup;
    double m_count = 1;
};
