#pragma once

#include "data/RowSet.h"

#include <QMetaType>
#include <QString>

// What a catalogue read hands back to the GUI thread: the rows in result
// order, or the error with the statement that caused it.
struct QueryResult
{
    quint64 id = 0;
    QString error;
    QString statement;
    RowSet rows;
};

Q_DECLARE_METATYPE(QueryResult)
