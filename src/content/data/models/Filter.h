#pragma once

#include "data/models/ContentRecord.h"

#include <QSharedPointer>
#include <QString>

class SqlRow;

// A plant filter ("pet friendly", "low light"): its id is its bit in a plant's filter mask.
class Filter : public ContentRecord
{
    Q_OBJECT
    Q_PROPERTY(double id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    explicit Filter(QObject *parent = nullptr) : ContentRecord(parent) { }
    static QSharedPointer<Filter> fromRow(const SqlRow &row);

    QString tableName() const override { return QStringLiteral("filters"); }
    double id() const { return m_id; }
    void setId(double id) { m_id = id; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

private:
    double m_id = 0;
    QString m_name;
};
