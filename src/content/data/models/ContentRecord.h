#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

// A row of the catalogue as an object: the common base of every content model.
// It knows its table and writes itself as JSON for the e-mail requests.
class ContentRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tableName READ tableName CONSTANT STORED false)
    Q_PROPERTY(bool exists READ exists CONSTANT STORED false)
public:
    virtual QString tableName() const = 0;
    // True for rows read from the catalogue file, false for models made in code.
    bool exists() const { return m_exists; }
    void setExists(bool exists) { m_exists = exists; }

    // Every stored property by name (fields and computed paths and captions),
    // plus the descriptive members that every record carries.
    QJsonObject toJson() const;

    // Loose equality as the lists' look-ups use it: numbers compare by value,
    // so 4, 4.0 and "4" are all equal; anything else compares as text.
    static bool looselyEqual(const QVariant &a, const QVariant &b);

protected:
    explicit ContentRecord(QObject *parent = nullptr) : QObject(parent) { }

private:
    bool m_exists = false;
};
