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
template <typename T>
QSharedPointer<ContentRecord> make(const SqlRow &row)
{
    return T::fromRow(row);
}

template <typename T>
ModelList<T> typed(const QueryResult &result)
{
    QList<QSharedPointer<T>> items;
    items.reserve(result.records.size());
    for (const auto &record : result.records)
        items.append(record.template staticCast<T>());
    return ModelList<T>::fromArray(items);
}

QString catalogueFile(const QString &databaseFile)
{
    if (databaseFile.isEmpty())
        return AppPaths::resolve(QString::fromLatin1(DB::ShippedFile));
    if (databaseFile.startsWith(QLatin1String("file:")))
        return QUrl(databaseFile).toLocalFile();
    if (QDir::isAbsolutePath(databaseFile))
        return databaseFile;
    return AppPaths::resolve(databaseFile);
}
} // namespace

DB::DB(AlertPopup *alerts, QObject *parent) : QObject(parent), m_alerts(alerts)
{
    m_thread.setObjectName(QStringLiteral("catalogue"));
    m_worker = new DbWorker(QStringLiteral("verdanta.catalogue"));
    m_worker->moveToThread(&m_thread);
    connect(m_worker, &DbWorker::opened, this, &DB::onOpened, Qt::QueuedConnection);
    connect(m_worker, &DbWorker::finished, this, &DB::onFinished, Qt::QueuedConnection);
    m_thread.start();
}

DB::~DB()
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->close(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

void DB::init(const QString &databaseFile)
{
    m_file = catalogueFile(databaseFile);
    Debugger::log("[Database] Loading file: ", QUrl::fromLocalFile(m_file).toString());
    m_open = false;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, file = m_file] { worker->open(file); }, Qt::QueuedConnection);
}

void DB::onOpened(bool ok, const QString &error)
{
    m_open = ok;
    m_setupError = error;
    if (ok) {
        emit databaseSetupSuccess();
        return;
    }
    Debugger::error("[Database] Cannot open ", QUrl::fromLocalFile(m_file).toString(), error);
    emit databaseSetupError();
}

void DB::submit(const CatalogueStatement &statement, QSharedPointer<ContentRecord> (*factory)(const SqlRow &),
                Delivery deliver)
{
    const quint64 id = m_nextId++;
    m_pending.insert(id, std::move(deliver));
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, id, statement, factory, owner = thread()] { worker->run(id, statement, factory, owner); },
        Qt::QueuedConnection);
}

void DB::onFinished(const QueryResult &result)
{
    const Delivery deliver = m_pending.take(result.id);
    if (!result.error.isEmpty()) {
        Debugger::log("[Database] Query failed: ", result.statement, result.error);
        m_alerts->show(QString::fromLatin1(QueryErrorTitle), QString::fromLatin1(QueryErrorText) + result.error);
        emit queryFailed(result.statement, result.error);
    }
    if (deliver)
        deliver(result);
}

void DB::findPlants(double lookId, PlantsCallback callback, int indoor, bool angle)
{
    submit(CatalogueStatement::findPlants(lookId, indoor, angle), &make<Plant>,
           [callback = std::move(callback)](const QueryResult &r) {
               if (callback)
                   callback(r.error, typed<Plant>(r));
           });
}

void DB::getLooks(LooksCallback callback, int indoor)
{
    submit(CatalogueStatement::getLooks(indoor), &make<Look>, [callback = std::move(callback)](const QueryResult &r) {
        if (callback)
            callback(r.error, typed<Look>(r));
    });
}

void DB::getLook(double id, LookCallback callback)
{
    submit(CatalogueStatement::getLook(id), &make<Look>, [callback = std::move(callback)](const QueryResult &r) {
        if (callback)
            callback(r.error, r.records.isEmpty() ? QSharedPointer<Look>() : r.records.first().staticCast<Look>());
    });
}

void DB::getItems(ItemsCallback callback, bool angle)
{
    submit(CatalogueStatement::getItems(angle), &make<Item>, [callback = std::move(callback)](const QueryResult &r) {
        if (callback)
            callback(r.error, typed<Item>(r));
    });
}

void DB::getFilters(FiltersCallback callback)
{
    submit(CatalogueStatement::getFilters(), &make<Filter>, [callback = std::move(callback)](const QueryResult &r) {
        if (callback)
            callback(r.error, typed<Filter>(r));
    });
}

PlantList DB::filterPlants(const PlantList &plants, const Filter &filter)
{
    const quint64 bits = static_cast<quint64>(static_cast<qint64>(filter.id()));
    PlantList kept;
    for (const auto &plant : plants) {
        const quint64 mask = static_cast<quint32>(plant->filters());
        if ((mask & bits) == bits)
            kept.append(plant);
    }
    return kept;
}
