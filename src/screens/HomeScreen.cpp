/*
 * Starts each visit with a blank journey and sends the user into styling or rating. A space saved
 * before the app stopped is loaded in initialize(), and the question about it goes out once the
 * entrance has finished. The answer either rebuilds that space and opens the editor, or discards
 * it. The click events here use the screen's own category, as no journey word applies yet.
 */
#include "HomeScreen.h"
#include "ChooseSpaceScreen.h"

#include "AppServices.h"
#include "controllers/Analytics.h"
#include "controllers/GeolocationController.h"
#include "data/SharedData.h"
#include "debug/Debugger.h"
#include "editor/EditorResume.h"
#include "editor/EditorSave.h"
#include "utils/Settings.h"

HomeScreen::HomeScreen(QQuickItem *parent) : AbstractScreen(parent)
{
    setHasHeader(false);
}

void HomeScreen::initialize()
{
    services()->journey()->resetData();
    // The save store can be null; then nothing is loaded and no question follows.
    if (EditorSave *save = services()->editorSave()) {
        // Only a space left when the app stopped is offered; coming home
        // any other way leaves it behind.
        if (save->takeLaunchOffer())
            m_saved = save->load();
        else
            save->remove();
    }
    AbstractScreen::initialize();
}

QString HomeScreen::websiteUrl() const
{
    return Settings::websiteUrl();
}

void HomeScreen::onEntranceFinished()
{
    services()->location()->getLocation();
    // m_saved is filled only when a launch offer was taken, so an ordinary return home asks
    // nothing.
    if (m_saved)
        emit continueQuestionRequested(CONTINUE_QUESTION);
}

void HomeScreen::continueStyling()
{
    EditorSave *save = services()->editorSave();
    // m_resuming blocks a second press while a resume is still running, so the editor is not
    // raised twice.
    if (!m_saved || !save || m_resuming)
        return;
    m_resuming = true;
    const QPointer<HomeScreen> screen(this);
    EditorResume(services()->journey(), save).resume(*m_saved, [screen](bool resumed) {
        if (!screen)
            return;
        // Both outcomes use up the loaded state, so a further call to continueStyling() does
        // nothing. A failed resume also blanks the journey and removes the save, leaving the user
        // on a clean home screen.
        screen->m_resuming = false;
        screen->m_saved.reset();
        if (resumed) {
            screen->raise(ScreenIds::PLANT_EDITOR);
        } else {
            screen->services()->journey()->resetData();
            screen->services()->editorSave()->remove();
        }
    });
}

void HomeScreen::startAgain()
{
    m_saved.reset();
    if (EditorSave *save = services()->editorSave())
        save->remove();
}

void HomeScreen::chooseStyle()
{
    SharedData *journey = services()->journey();
    // The reset comes first so that it cannot undo the shortcut and journey word set after it.
    journey->resetData();
    journey->setLookAndFeelShortcut(false);
    journey->setSelectedJourney(QStringLiteral("Style"));
    // The click before the screen view of the screen it opens.
    services()->analytics()->event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Style my space"));
    raise(ScreenIds::LOOK_AND_FEEL);
}

void HomeScreen::chooseRate()
{
    SharedData *journey = services()->journey();
    journey->resetData();
    // The rating path sets this flag, while the styling path above sets the look-and-feel one to
    // false.
    journey->setChooseSpaceShortcut(true);
    journey->setSelectedJourney(QStringLiteral("Rate"));
    services()->analytics()->event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Rate my space"));
    raise(ChooseSpaceScreen::ID);
}

void HomeScreen::openAbout()
{
    services()->analytics()->event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Verdanta Logo"));
}

void HomeScreen::aboutGotIt()
{
    services()->analytics()->event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Logo, Got it"));
}

void HomeScreen::aboutClosed()
{
    services()->analytics()->event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Logo, Close"));
}
