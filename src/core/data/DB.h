#pragma once

#include "data/models/ModelList.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QThread>

#include <functional>

class AlertPopup;
class DbWorker;
class RowSet;
struct CatalogueStatement;
struct QueryResult;

// The catalogue of plants, looks, objects and filters, read-only. Reads run on
// one database thread; every callback comes later on the GUI thread, error
// first (empty on success), and a failed read still delivers an empty list.
// Failed reads raise an alert with the alerts it is given.
class DB : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *QueryErrorTitle = "Warning";
    static constexpr const char *QueryErrorText =
            "Yay! Something went wrong.\nRestart the app and try again, please.\n ";
    // The catalogue shipped in the install directory.
    static constexpr const char *ShippedFile = "assets/database.sqlite";

    using PlantsCallback = std::function<void(const QString &error, const PlantList &plants)>;
    using LooksCallback = std::function<void(const QString &error, const LookList &looks)>;
    using LookCallback = std::function<void(const QString &error, const QSharedPointer<Look> &look)>;
    using ItemsCallback = std::function<void(const QString &error, const ItemList &items)>;
    using FiltersCallback = std::function<void(const QString &error, const FilterList &filters)>;

    explicit DB(AlertPopup *alerts, QObject *parent = nullptr);
    ~DB() override;

    // Opens the catalogue file (a path, a file URL or a content path such as
    // "app-storage:/database.sqlite"); without one, the shipped catalogue.
    // Announces databaseSetupSuccess or databaseSetupError. A missing file, a
    // file that is not SQLite or one without the catalogue tables fails.
    void init(const QString &databaseFile = QString());
    bool isOpen() const { return m_open; }
    QString setupError() const { return m_setupError; }
    QString fileName() const { return m_file; }

    // The plants of a look (0: all looks) for a space (0: both), ordered by
    // size then name; flat photos (angle false) get only flat-wall plants.
    void findPlants(double lookId, PlantsCallback callback, int indoor = 0, bool angle = false);
    // The looks with at least one plant for the space, in display order, each
    // with the number of those plants.
    void getLooks(LooksCallback callback, int indoor = 0);
    // The look with that id, or none.
    void getLook(double id, LookCallback callback);
    // The decorative objects by name; flat photos get only flat-wall objects.
    void getItems(ItemsCallback callback, bool angle = false);
    void getFilters(FiltersCallback callback);

    // The plants that match every bit of the filter, in order, as a new list.
    static PlantList filterPlants(const PlantList &plants, const Filter &filter);

signals:
    void databaseSetupSuccess();
    void databaseSetupError();
    // A read failed; the alert is already up and the callback follows.
    void queryFailed(const QString &statement, const QString &error);

private:
    // A read under way: its models are made from each part of its rows as
    // it arrives, and handed over once the last has.
    struct Pending
    {
        std::function<void(const RowSet &rows)> build;
        std::function<void(const QString &error)> deliver;
    };
    template<typename T>
    void read(const CatalogueStatement &statement, std::function<void(const QString &, const ModelList<T> &)> deliver);
    void submit(const CatalogueStatement &statement, Pending pending);
    void onOpened(bool ok, const QString &error);
    void onRowsRead(quint64 id, const RowSet &rows);
    void onFinished(const QueryResult &result);

    AlertPopup *m_alerts;
    QThread m_thread;
    DbWorker *m_worker = nullptr;
    QHash<quint64, Pending> m_pending;
    quint64 m_nextId = 1;
    bool m_open = false;
    QString m_file;
    QString m_setupError;
};
