/*
 * Runs catalogue reads on a worker thread and turns their rows into models on the thread that owns
 * this object. Each read is filed under a new id with two functions: one adds models for every
 * part of rows that arrives, the other hands the complete list to the caller. The worker gets its
 * orders as queued calls and answers through queued signals, so the pending table is touched by
 * one thread only. Opening has to be ordered before the reads, since the worker handles its calls
 * in sequence.
 */
#include "DB.h"

#include "controllers/AlertPopup.h"
#include "data/CatalogueStatement.h"
#include "data/DbWorker.h"
#include "data/QueryResult.h"
#include "data/SqlRow.h"
#include "data/models/Filter.h"
#include "data/models/Item.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"
#include "debug/Debugger.h"
#include "utils/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace {
// The models are made here, on the thread that owns them, rather than on the
// database thread and moved over one by one.
template<typename T> void appendModels(const RowSet &rows, QList<QSharedPointer<T>> *items)
{
    const qsizetype count = rows.rowCount();
    // Later parts let the list grow as it does, not by exactly one part.
    if (items->isEmpty())
        items->reserve(count);
    SqlRow row(rows);
    for (qsizetype i = 0; i < count; ++i) {
        row.moveTo(i);
        items->append(T::fromRow(row));
    }
}

QString catalogueFile(const QString &databaseFile)
{
    if (databaseFile.isEmpty())
        return AppPaths::resolve(QString::fromLatin1(DB::ShippedFile));
    if (databaseFile.startsWith(QLatin1String("file:")))
        return QUrl(databaseFile).toLocalFile();
    // A content path such as "app-storage:/database.sqlite" is not absolute, so it falls through
    // to resolve, like a relative path.
    if (QDir::isAbsolutePath(databaseFile))
        return databaseFile;
    return AppPaths::resolve(databaseFile);
}
} // namespace

DB::DB(AlertPopup *alerts, QObject *parent) : QObject(parent), m_alerts(alerts)
{
    m_thread.setObjectName(QStringLiteral("catalogue"));
    // Made without a parent because Qt refuses to move an object that has one to another thread;
    // the destructor therefore deletes it.
    m_worker = new DbWorker(QStringLiteral("verdanta.catalogue"));
    m_worker->moveToThread(&m_thread);
    connect(m_worker, &DbWorker::opened, this, &DB::onOpened, Qt::QueuedConnection);
    connect(m_worker, &DbWorker::rowsRead, this, &DB::onRowsRead, Qt::QueuedConnection);
    connect(m_worker, &DbWorker::finished, this, &DB::onFinished, Qt::QueuedConnection);
    m_thread.start();
}

DB::~DB()
{
    // An SQL connection may only be used on the thread that made it, so the worker closes it
    // there. The blocking call waits behind reads already queued, and the thread must have stopped
    // before the worker is deleted.
    QMetaObject::invokeMethod(
            m_worker, [worker = m_worker] { worker->close(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

void DB::init(const QString &databaseFile)
{
    m_file = catalogueFile(databaseFile);
    Debugger::log(lcDb(), "[Database] Loading file: ", QUrl::fromLocalFile(m_file).toString());
    // Stays false until the worker answers, also when another catalogue was open before.
    m_open = false;
    QMetaObject::invokeMethod(
            m_worker, [worker = m_worker, file = m_file] { worker->open(file); }, Qt::QueuedConnection);
}

void DB::onOpened(bool ok, const QString &error)
{
    m_open = ok;
    m_setupError = error;
    if (ok) {
        emit databaseSetupSuccess();
        return;
    }
    Debugger::error(lcDb(), "[Database] Cannot open ", QUrl::fromLocalFile(m_file).toString(), error);
    emit databaseSetupError();
}

template<typename T>
void DB::read(const CatalogueStatement &statement, std::function<void(const QString &, const ModelList<T> &)> deliver)
{
    // Shared by both functions below, so the list lives until the pending read is dropped.
    auto items = std::make_shared<QList<QSharedPointer<T>>>();
    Pending pending;
    pending.build = [items](const RowSet &rows) { appendModels<T>(rows, items.get()); };
    pending.deliver = [items, deliver = std::move(deliver)](const QString &error) {
        // A read that failed half-way delivers nothing of what it read.
        if (!error.isEmpty())
            items->clear();
        if (deliver)
            deliver(error, ModelList<T>::fromArray(*items));
    };
    submit(statement, std::move(pending));
}

void DB::submit(const CatalogueStatement &statement, Pending pending)
{
    // Ids are never reused while this object lives, so late rows of one read cannot land in
    // another.
    const quint64 id = m_nextId++;
    m_pending.insert(id, std::move(pending));
    QMetaObject::invokeMethod(
            m_worker, [worker = m_worker, id, statement] { worker->run(id, statement); }, Qt::QueuedConnection);
}

void DB::onRowsRead(quint64 id, const RowSet &rows)
{
    const auto it = m_pending.constFind(id);
    if (it != m_pending.constEnd())
        it->build(rows);
}

void DB::onFinished(const QueryResult &result)
{
    // Taken out of the table before anything runs, so a callback may start another read at once.
    // An unknown id gives empty functions, hence the checks below.
    const Pending pending = m_pending.take(result.id);
    // The last rows travel with the result: of 1100 rows, two parts of 512 came through onRowsRead
    // and the remaining 76 are added here.
    if (pending.build)
        pending.build(result.rows);
    if (!result.error.isEmpty()) {
        Debugger::log(lcDb(), "[Database] Query failed: ", result.statement, result.error);
        m_alerts->show(QString::fromLatin1(QueryErrorTitle), QString::fromLatin1(QueryErrorText) + result.error);
        emit queryFailed(result.statement, result.error);
    }
    if (pending.deliver)
        pending.deliver(result.error);
}

void DB::findPlants(double lookId, PlantsCallback callback, int indoor, bool angle)
{
    read<Plant>(CatalogueStatement::findPlants(lookId, indoor, angle), std::move(callback));
}

void DB::getLooks(LooksCallback callback, int indoor)
{
    read<Look>(CatalogueStatement::getLooks(indoor), std::move(callback));
}

void DB::getLook(double id, LookCallback callback)
{
    read<Look>(CatalogueStatement::getLook(id),
               [callback = std::move(callback)](const QString &error, const LookList &looks) {
                   // An unknown id and a failed read both give a null look; only the error text
                   // tells them apart.
                   if (callback)
                       callback(error, looks.isEmpty() ? QSharedPointer<Look>() : looks.at(0));
               });
}

void DB::getItems(ItemsCallback callback, bool angle)
{
    read<Item>(CatalogueStatement::getItems(angle), std::move(callback));
}

void DB::getFilters(FiltersCallback callback)
{
    read<Filter>(CatalogueStatement::getFilters(), std::move(callback));
}

PlantList DB::filterPlants(const PlantList &plants, const Filter &filter)
{
    const quint64 bits = static_cast<quint64>(static_cast<qint64>(filter.id()));
    PlantList kept;
    for (const auto &plant : plants) {
        // The mask is cut to 32 bits, so a filter with a higher bit matches nothing. With filter
        // 5, mask 7 is kept (7 & 5 = 5) and mask 4 is dropped (4 & 5 = 4); filter 0 keeps every
        // plant.
        const quint64 mask = static_cast<quint32>(plant->filters());
        if ((mask & bits) == bits)
            kept.append(plant);
    }
    return kept;
}
