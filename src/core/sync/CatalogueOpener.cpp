#include "CatalogueOpener.h"

#include "data/DB.h"
#include "debug/Debugger.h"
#include "sync/DataSynchronization.h"
#include "sync/NetworkText.h"

#include <QFileInfo>
#include <QUrl>

CatalogueOpener::CatalogueOpener(DB *db, QObject *parent) : QObject(parent), m_db(db) { }

void CatalogueOpener::open(const QString &file)
{
    if (m_started)
        return;
    m_started = true;
    // Connected before init() is called, so an outcome reported during that call is not lost.
    connect(m_db, &DB::databaseSetupSuccess, this, &CatalogueOpener::opened);
    connect(m_db, &DB::databaseSetupError, this, &CatalogueOpener::onSetupError);
    tryOpen(file);
}

void CatalogueOpener::tryOpen(const QString &file)
{
    m_file = file.isEmpty() ? DataSynchronization::localDbFile() : file;
    m_db->init(m_file);
}

void CatalogueOpener::onSetupError()
{
    const bool download = QFileInfo(m_file) == QFileInfo(DataSynchronization::storageDbFile());
    if (!download) {
        disconnect(m_db, nullptr, this, nullptr);
        emit failed();
        return;
    }
    Debugger::error(lcSync(), "[Sync] The downloaded database does not open, using the shipped one:",
                    NetworkText::forLog(m_db->setupError()));
    DataSynchronization::discardDownload();
    tryOpen(DataSynchronization::localDbFile());
}
