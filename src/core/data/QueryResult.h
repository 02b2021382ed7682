#pragma once

#include "data/models/ContentRecord.h"

#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// What a catalogue read hands back to the GUI thread: the models in result
// order, or the error with the statement that caused it.
struct QueryResult
{
    quint64 id = 0;
    QString error;
    QString statement;
    QList<QSharedPointer<ContentRecord>> records;
};

Q_DECLARE_METATYPE(QueryResult)
