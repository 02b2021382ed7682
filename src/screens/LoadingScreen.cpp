/*
 * Runs the launch loads side by side and leaves it to LoadingMarks to tell when all are in. The
 * pictures report through Assets. The end of the synchronisation names a catalogue file, which
 * openDatabase() gives to the opener; once it is open the journey state is filled, and only then
 * is the database mark set. The third mark, whichever it is, leads to handOver().
 */
#include "LoadingScreen.h"
#include "IntroScreen.h"

#include "AppServices.h"
#include "Assets.h"
#include "controllers/AlertPopup.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "debug/Debugger.h"
#include "sync/CatalogueOpener.h"
#include "sync/DataSynchronization.h"

#include <QPointer>

LoadingScreen::LoadingScreen(QQuickItem *parent) : NavigatorScreen(parent)
{
    connect(&m_marks, &LoadingMarks::complete, this, &LoadingScreen::handOver);
    connect(&m_firstFrame, &FirstFrameWatch::shown, this, &LoadingScreen::firstFrameShownChanged);
}

void LoadingScreen::initialize()
{
    Assets *assets = services()->assets();
    if (assets->isLoaded())
        m_marks.markPicturesLoaded();
    else
        connect(assets, &Assets::loaded, this, [this] { m_marks.markPicturesLoaded(); });
    // Called after the connection above, so a load that ends within this call is still heard.
    assets->load();

    setMessage(QString::fromLatin1(DataSynchronization::MESSAGE_CHECKING));
    m_sync = new DataSynchronization(services()->apiUrl(), this);
    connect(m_sync, &DataSynchronization::messageChanged, this, [this] { setMessage(m_sync->message()); });
    connect(m_sync, &DataSynchronization::syncEnded, this,
            [this](const QString &, const QString &file) { openDatabase(file); });
    m_sync->start();
}

void LoadingScreen::itemChange(ItemChange change, const ItemChangeData &data)
{
    NavigatorScreen::itemChange(change, data);
    if (change == ItemSceneChange)
        m_firstFrame.watch(data.window);
}

void LoadingScreen::setMessage(const QString &message)
{
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged();
}

void LoadingScreen::openDatabase(const QString &file)
{
    // Only the first end of the synchronisation counts; another would build a second opener.
    if (m_opened)
        return;
    m_opened = true;
    // A stored download that does not open gives way to the shipped catalogue.
    m_opener = new CatalogueOpener(services()->database(), this);
    connect(
            m_opener, &CatalogueOpener::opened, this,
            [this] {
                // The journey may answer after this screen has gone; the pointer is null then and
                // no mark is set.
                QPointer<LoadingScreen> self(this);
                services()->journey()->initialize([self] {
                    if (self)
                        self->m_marks.markDatabaseLoaded();
                });
            },
            Qt::SingleShotConnection);
    connect(
            m_opener, &CatalogueOpener::failed, this,
            [this] {
                // The app cannot go on without a catalogue; the screen stays as it is.
                services()->alerts()->show(SETUP_ERROR_TITLE, SETUP_ERROR_TEXT);
            },
            Qt::SingleShotConnection);
    m_opener->open(file);
    // Does not wait for the opener: if the catalogue fails, the database mark stays unset and the
    // intro is not raised.
    m_marks.markSyncDone();
}

void LoadingScreen::handOver()
{
    m_handedOver = true;
    emit handedOverChanged();
    Debugger::info(lcSync(), "[Sync] Content ready, starting the intro.");
    raise(IntroScreen::ID);
}
