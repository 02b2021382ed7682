#pragma once

#include "data/models/ContentRecord.h"

#include <QSharedPointer>
#include <QString>
#include <QUrl>

class SqlRow;

// A curated look: a named style with a full-size picture and a thumbnail, and
// the number of its plants that suit the space asked for.
class Look : public ContentRecord
{
    Q_OBJECT
    Q_PROPERTY(double id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString updated READ updated CONSTANT)
    Q_PROPERTY(double plants READ plants CONSTANT)
    Q_PROPERTY(QString file READ file CONSTANT)
    Q_PROPERTY(QString thumb READ thumb CONSTANT)
public:
    explicit Look(QObject *parent = nullptr) : ContentRecord(parent) { }
    static QSharedPointer<Look> fromRow(const SqlRow &row);
    // The look that stands for "no look": id 0, which selects every plant.
    static QSharedPointer<Look> none();

    QString tableName() const override { return QStringLiteral("looks"); }

    // Key of the row and the look's bit in a plant's look mask.
    double id() const { return m_id; }
    void setId(double id) { m_id = id; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString description() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    QString updated() const { return m_updated; }
    void setUpdated(const QString &updated) { m_updated = updated; }
    double plants() const { return m_plants; }
    void setPlants(double plants) { m_plants = plants; }
    QString storedFile() const { return m_file; }
    void setStoredFile(const QString &file) { m_file = file; }
    QString storedThumb() const { return m_thumb; }
    void setStoredThumb(const QString &thumb) { m_thumb = thumb; }

    // Content paths with "{0}" left for the asset scale.
    QString file() const;
    QString thumb() const;
    // The same paths with the scale filled in, as file URLs for image views.
    Q_INVOKABLE QUrl fileUrl(int scale) const;
    Q_INVOKABLE QUrl thumbUrl(int scale) const;

private:
    double m_id = 0;
    QString m_name;
    QString m_description;
    QString m_updated;
    double m_plants = 0;
    QString m_file;
    QString m_thumb;
};
