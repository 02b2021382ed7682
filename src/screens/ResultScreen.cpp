/*
 * Runs the last step of the styling journey: it shows the finished picture with its rating and
 * turns sidebar presses into sharing, mail, nursery and restart actions. The view first hands in
 * its parts through the setters; initialize() then fills them from the services. Each sidebar
 * press ends in a restore() of its button, at once or, for a share that was started, when the
 * share service reports back. Mail is the longest path: two pictures are taken one after the
 * other, stored in members, and handed to the form once the view has opened it.
 */
#include "ResultScreen.h"

#include "AppServices.h"
#include "Assets.h"
#include "Helpers.h"
#include "ScreenshotController.h"
#include "components/RatingGauge.h"
#include "components/ScreenshotView.h"
#include "data/SharedData.h"
#include "debug/Debugger.h"
#include "forms/DownloadForm.h"
#include "rating/RatingController.h"
#include "utils/Settings.h"

#include <utility>

ResultScreen::ResultScreen(QQuickItem *parent) : JourneyScreen(parent)
{
    setHasHomeButton(false);
}

ResultScreen::~ResultScreen()
{
    // The share service can outlive this screen, so a share that finishes late must not call into
    // it. Both pointers stay null if initialize() never ran.
    if (m_share)
        disconnect(m_share, nullptr, this, nullptr);
    if (m_screenshots)
        m_screenshots->dispose();
}

void ResultScreen::setSidebar(ResultSidebar *sidebar)
{
    // Setting the same sidebar again must stop here, or each press would be connected and handled
    // twice. A replaced sidebar is disconnected for the same reason: only the current one may
    // drive the screen.
    if (m_sidebar == sidebar)
        return;
    if (m_sidebar)
        disconnect(m_sidebar, nullptr, this, nullptr);
    m_sidebar = sidebar;
    if (m_sidebar) {
        connect(m_sidebar, &ResultSidebar::shareButtonTriggered, this, &ResultScreen::shareTriggered);
        connect(m_sidebar, &ResultSidebar::nurseryButtonTriggered, this, &ResultScreen::nurseryTriggered);
        connect(m_sidebar, &ResultSidebar::mailButtonTriggered, this, &ResultScreen::mailTriggered);
        connect(m_sidebar, &ResultSidebar::restartButtonTriggered, this, &ResultScreen::restartTriggered);
    }
    emit partsChanged();
}

void ResultScreen::setBackground(ScreenshotView *background)
{
    if (m_background == background)
        return;
    m_background = background;
    emit partsChanged();
}

void ResultScreen::setGauge(RatingGauge *gauge)
{
    if (m_gauge == gauge)
        return;
    m_gauge = gauge;
    emit partsChanged();
}

void ResultScreen::setGaugeView(QQuickItem *view)
{
    if (m_gaugeView == view)
        return;
    m_gaugeView = view;
    emit partsChanged();
}

QString ResultScreen::confirmationMessage() const
{
    // replace() edits in place, so it works on a copy of the shared constant. "Boom!\nCheck"
    // becomes "Boom!<br>Check".
    return QString(CONFIRMATION_MESSAGE).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

void ResultScreen::initialize()
{
    AppServices *all = services();
    m_screenshots = all->screenshots();
    m_share = all->share();
    if (m_share && m_share->isSupported())
        connect(m_share, &ShareService::finished, this, &ResultScreen::shareFinished);
    // The setters only store their part, so the background and the gauge must be set before this
    // runs; one set later gets neither picture nor rating from here. With no cached screenshot the
    // background is left as it is.
    if (m_background && m_screenshots && m_screenshots->hasCache())
        m_background->setPicture(m_screenshots->cache());
    // The rings sweep up from empty to the styled space's rating.
    const RatingResult rating = all->rating()->rating();
    if (m_gauge)
        m_gauge->showRatings(rating.airQuality(), rating.wellbeing());
    JourneyScreen::initialize();
}

void ResultScreen::track(const QString &suffix) const
{
    // The suffix "Email" is sent as ", Results screen, Email".
    sendJourneyEvent(QStringLiteral(", Results screen, ") + suffix);
}

void ResultScreen::explainAirQuality()
{
    services()->helpers()->createAirQualityPopup();
    track(QStringLiteral("Air Quality"));
}

void ResultScreen::explainWellbeing()
{
    services()->helpers()->createWellbeingPopup();
    track(QStringLiteral("Wellbeing"));
}

void ResultScreen::shareTriggered()
{
    track(QStringLiteral("Share and Save"));
    // No share starts on this path, so shareFinished() will not come to restore the button; it has
    // to happen here.
    if (!m_share || !m_share->isSupported()) {
        Debugger::info(lcShare(), "[Share] Supported: no");
        m_sidebar->restore(ResultSidebar::Button::Share);
        return;
    }
    Debugger::info(lcShare(), "[Share] Supported: yes");
    // Without a cached screenshot the share still goes ahead, with a null picture beside the text
    // and the website's address.
    const QImage picture = m_screenshots && m_screenshots->hasCache() ? m_screenshots->cache() : QImage();
    m_share->share(SHARE_TEXT, picture, Settings::websiteUrl());
}

void ResultScreen::shareFinished(ShareService::Outcome, const QString &activityType, const QString &eventType,
                                 const QString &error)
{
    Debugger::info(lcShare(), "[Share] Finished, activityType: ", activityType);
    Debugger::info(lcShare(), "[Share] Finished, type: ", eventType);
    Debugger::info(lcShare(), "[Share] Finished, error: ", error);
    // The outcome is not looked at: the button comes back however the share ended. The sidebar may
    // have been destroyed while the share was open, hence the check.
    if (m_sidebar)
        m_sidebar->restore(ResultSidebar::Button::Share);
}

void ResultScreen::nurseryTriggered()
{
    emit nurseryQuestionRequested();
    m_sidebar->restore(ResultSidebar::Button::Nursery);
    track(QStringLiteral("Nursery Popup"));
}

void ResultScreen::nurseryAccepted()
{
    // The question's own Yes opens the finder.
    emit gaugePopupCloseRequested();
    track(QStringLiteral("Nursery Open"));
}

void ResultScreen::nurseryDeclined()
{
    track(QStringLiteral("Nursery Close"));
}

void ResultScreen::mailTriggered()
{
    m_sidebar->restore(ResultSidebar::Button::Mail);
    track(QStringLiteral("Email"));
    // A second press while the pictures are being made is tracked but starts nothing.
    // gaugePictureTaken() clears the flag.
    if (m_preparingMail)
        return;
    m_preparingMail = true;
    // The gauge goes dark before its picture is requested and stays dark until mailFormClosed().
    setGaugeDark(true);
    // The picture shows where the rings are heading, not a frame of their sweep.
    if (m_gauge)
        m_gauge->complete();
    // The callbacks may run after the screen is gone, so they hold a guarded pointer instead of
    // this, and each checks it again before use.
    const QPointer<ResultScreen> screen(this);
    const auto screenshotReady = [screen](const QImage &screenshot) {
        if (!screen)
            return;
        screen->m_mailScreenshot = screenshot;
        Assets::saveDisplayObject(screen->m_gaugeView, [screen](const QImage &gauge) {
            if (screen)
                screen->gaugePictureTaken(gauge);
        });
    };
    // Without a screenshot controller the chain continues with a null image; otherwise the form
    // would never open and m_preparingMail would stay set.
    if (m_screenshots)
        m_screenshots->getScreenshot(m_background, screenshotReady);
    else
        screenshotReady(QImage());
}

void ResultScreen::gaugePictureTaken(const QImage &gauge)
{
    // A failed gauge picture is only logged. The form still opens, with a null image in its place.
    if (gauge.isNull())
        Debugger::error(lcScreenshot(), "[Screenshot] The rating gauge could not be rendered.");
    m_mailGauge = gauge;
    m_preparingMail = false;
    // Emitted last, because the view may call attachMailForm() from its handler, which needs both
    // pictures in place.
    emit mailFormRequested();
}

void ResultScreen::attachMailForm(DownloadForm *form)
{
    if (!form)
        return;
    // The pictures are moved out, so the screen does not keep them in memory. They serve one form:
    // a second call without a new mail press would pass null images.
    form->useResultForm(std::exchange(m_mailScreenshot, QImage()), std::exchange(m_mailGauge, QImage()));
}

void ResultScreen::mailFormClosed()
{
    setGaugeDark(false);
}

void ResultScreen::startOverTriggered()
{
    goHome();
}

void ResultScreen::restartTriggered()
{
    m_sidebar->restore(ResultSidebar::Button::Restart);
    track(QStringLiteral("Home"));
    // A list that was already downloaded lets the user leave at once. Otherwise the view asks
    // first, and restartAccepted() goes home.
    if (services()->journey()->isListDownloaded())
        goHome();
    else
        emit restartWarningRequested();
}

void ResultScreen::restartAccepted()
{
    goHome();
}

void ResultScreen::goHome()
{
    emit gaugePopupCloseRequested();
    raise(GO_HOME);
}

void ResultScreen::setGaugeDark(bool dark)
{
    if (m_gaugeDark == dark)
        return;
    m_gaugeDark = dark;
    emit gaugeDarkChanged();
}
