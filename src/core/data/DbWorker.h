#pragma once

#include "data/CatalogueStatement.h"
#include "data/QueryResult.h"

#include <QObject>
#include <QString>

class QSqlDatabase;

// Owns the catalogue's one SQLite connection on the database thread and runs
// the reads there. Results leave through signals, so they reach the GUI thread
// queued; nothing here logs, because the log belongs to the GUI thread.
class DbWorker : public QObject
{
    Q_OBJECT
public:
    // A long read hands its rows over in parts of this many, so that its
    // models are built while the rest is still being read.
    static constexpr qsizetype PART_ROWS = 512;

    explicit DbWorker(const QString &connectionName, QObject *parent = nullptr);
    ~DbWorker() override;

    // Opens the file read-only and checks that it is a catalogue; emits opened.
    void open(const QString &file);
    // Runs one read and hands its rows over, in parts (rowsRead) and the last
    // with finished; the models are built where they are delivered.
    void run(quint64 id, const CatalogueStatement &statement);
    void close();

signals:
    void opened(bool ok, const QString &error);
    // Rows of the read `id` in result order; more follow, then finished.
    void rowsRead(quint64 id, const RowSet &rows);
    void finished(const QueryResult &result);

private:
    QString openError(const QString &file);
    // Reads every row; the error text, empty on success.
    QString read(quint64 id, const QSqlDatabase &db, const CatalogueStatement &statement, RowSet *rows);
    QString readThroughQuery(quint64 id, const QSqlDatabase &db, const CatalogueStatement &statement, RowSet *rows);
    // Hands a full part of the rows over and starts the next.
    void handOverPart(quint64 id, RowSet *rows);

    QString m_connectionName;
};
