#pragma once

#include "data/CatalogueStatement.h"
#include "data/QueryResult.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

class ContentRecord;
class QSqlDatabase;
class QThread;
class SqlRow;

// Owns the catalogue's one SQLite connection on the database thread and runs
// the reads there. Results leave through signals, so they reach the GUI thread
// queued; nothing here logs, because the log belongs to the GUI thread.
class DbWorker : public QObject
{
    Q_OBJECT
public:
    using RecordFactory = QSharedPointer<ContentRecord> (*)(const SqlRow &row);

    explicit DbWorker(const QString &connectionName, QObject *parent = nullptr);
    ~DbWorker() override;

    // Opens the file read-only and checks that it is a catalogue; emits opened.
    void open(const QString &file);
    // Runs one read, builds a model per row and hands them to `owner`'s thread.
    void run(quint64 id, const CatalogueStatement &statement, RecordFactory make, QThread *owner);
    void close();

signals:
    void opened(bool ok, const QString &error);
    void finished(const QueryResult &result);

private:
    QString openError(const QString &file);
    // Reads every row into models; the error text, empty on success.
    static QString read(const QSqlDatabase &db, const CatalogueStatement &statement, RecordFactory make,
                        QList<QSharedPointer<ContentRecord>> *records);
    static QString readThroughQuery(const QSqlDatabase &db, const CatalogueStatement &statement,
                                    RecordFactory make, QList<QSharedPointer<ContentRecord>> *records);

    QString m_connectionName;
};
