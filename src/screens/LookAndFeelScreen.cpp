#include "LookAndFeelScreen.h"

#include "AppServices.h"
#include "components/InfoBox.h"
#include "components/Toolbar.h"
#include "controllers/Analytics.h"
#include "controllers/BugsnagController.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "data/models/Plant.h"
#include "debug/Debugger.h"
#include "sliders/LooksSlider.h"

#include <utility>

LookAndFeelScreen::LookAndFeelScreen(QQuickItem *parent) : JourneyScreen(parent), m_popupPlants(Plant::staticMetaObject)
{
    setTitle(QStringLiteral("Swipe to choose a look"));
}

void LookAndFeelScreen::setSlider(LooksSlider *slider)
{
    if (m_slider == slider)
        return;
    if (m_slider)
        disconnect(m_slider, nullptr, this, nullptr);
    m_slider = slider;
    if (m_slider) {
        connect(m_slider, &LooksSlider::afterChange, this, &LookAndFeelScreen::pageChanged);
        connect(m_slider, &LooksSlider::selectedLookChanged, this, &LookAndFeelScreen::hasLookChanged);
    }
    emit partsChanged();
    emit hasLookChanged();
}

void LookAndFeelScreen::setToolbar(Toolbar *toolbar)
{
    if (m_toolbar == toolbar)
        return;
    if (m_toolbar)
        disconnect(m_toolbar, nullptr, this, nullptr);
    m_toolbar = toolbar;
    if (m_toolbar) {
        // Without a look shown the bar does nothing: there is no look to name, show, send or try.
        connect(m_toolbar, &Toolbar::tryButtonTriggered, this, [this] {
            if (!hasLook())
                return;
            track(QStringLiteral("Looks, try look, ") + lookName());
            tryLook();
        });
        connect(m_toolbar, &Toolbar::showPlantsTriggered, this, [this] {
            if (!hasLook())
                return;
            track(QStringLiteral("Looks, see plants, ") + lookName());
            showPlants();
        });
        connect(m_toolbar, &Toolbar::downloadTriggered, this, [this] {
            if (!hasLook())
                return;
            track(QStringLiteral("Looks, email plants, ") + lookName());
            download();
        });
    }
    emit partsChanged();
}

void LookAndFeelScreen::setInfoBox(InfoBox *box)
{
    if (m_infoBox == box)
        return;
    m_infoBox = box;
    emit partsChanged();
}

bool LookAndFeelScreen::hasLook() const
{
    return m_slider && m_slider->selectedLook();
}

QString LookAndFeelScreen::confirmationMessage() const
{
    return CONFIRMATION_MESSAGE.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

void LookAndFeelScreen::initialize()
{
    SharedData *journey = services()->journey();
    // From the home screen a fresh styling journey starts; from the rating
    // journey its answers carry on.
    if (!journey->lookAndFeelShortcut())
        journey->resetData(false);
    const QPointer<LookAndFeelScreen> screen(this);
    services()->database()->getLooks(
            [screen](const QString &error, const LookList &looks) {
                if (screen)
                    screen->looksArrived(error, looks);
            },
            journey->space());
    JourneyScreen::initialize();
}

void LookAndFeelScreen::looksArrived(const QString &error, const LookList &looks)
{
    if (!error.isEmpty()) {
        emit looksQueryFailed(LOOKS_ERROR_MESSAGE);
        BugsnagController::notifyError(QStringLiteral("QueryError"), error);
        return;
    }
    if (!m_slider) {
        Debugger::error(lcScreen(), "[Screen] The looks screen has no slider to show the looks in.");
        return;
    }
    // A look needs at least two plants for the space to be worth styling.
    for (const auto &look : looks) {
        if (look->plants() > 1)
            m_slider->addLook(look);
    }
    // The first page is shown without a transition: take its look as if one
    // had come to rest there.
    if (m_slider->selectedLook())
        pageChanged();
}

void LookAndFeelScreen::pageChanged()
{
    const QSharedPointer<Look> look = m_slider ? m_slider->selectedLook() : QSharedPointer<Look>();
    if (!look)
        return;
    SharedData *journey = services()->journey();
    journey->setSelectedLook(look);
    ++m_reloadsPending;
    const QPointer<LookAndFeelScreen> screen(this);
    journey->loadPlants([screen] {
        if (screen)
            screen->plantsLoaded();
    });
    if (m_infoBox)
        m_infoBox->setDescription(look->description());
}

void LookAndFeelScreen::plantsLoaded()
{
    // The reloads answer in order: the last one in is the shown look's.
    if (--m_reloadsPending > 0)
        return;
    if (std::exchange(m_plantsAsked, false))
        openPlantsPopup();
    if (std::exchange(m_downloadAsked, false))
        emit downloadPopupRequested();
}

QString LookAndFeelScreen::lookName() const
{
    const QSharedPointer<Look> look = m_slider ? m_slider->selectedLook() : QSharedPointer<Look>();
    return look ? look->name() : QString();
}

void LookAndFeelScreen::track(const QString &label) const
{
    services()->analytics()->event(CATEGORY, QStringLiteral("Click"), label);
}

void LookAndFeelScreen::showPlants()
{
    if (!hasLook())
        return;
    // Right after a page change the journey may still hold the previous
    // look's plants: the popup would show them under this look's name.
    if (m_reloadsPending > 0) {
        m_plantsAsked = true;
        return;
    }
    openPlantsPopup();
}

void LookAndFeelScreen::openPlantsPopup()
{
    // The list of this moment; a later reload does not change an open popup.
    m_popupPlants.setRecords(services()->journey()->selectedPlants().records());
    emit plantsPopupRequested();
}

void LookAndFeelScreen::download()
{
    if (!hasLook())
        return;
    // The form sends the journey's plant list: it must be this look's.
    if (m_reloadsPending > 0) {
        m_downloadAsked = true;
        return;
    }
    emit downloadPopupRequested();
}

void LookAndFeelScreen::tryLook()
{
    // Without a look there is nothing to try: the journey would style every plant.
    if (!hasLook())
        return;
    m_plantsAsked = false;
    m_downloadAsked = false;
    emit popupsDismissRequested();
    if (services()->journey()->lookAndFeelShortcut())
        openCameraWhenAllowed();
    else
        raise(ScreenIds::CHOOSE_VISUAL);
}

void LookAndFeelScreen::tryLookFromPopup()
{
    track(QStringLiteral("Looks, ") + lookName() + QStringLiteral(", Try Look"));
    tryLook();
}

void LookAndFeelScreen::downloadFromPopup()
{
    track(QStringLiteral("Looks, ") + lookName() + QStringLiteral(", Email Look"));
    download();
}

void LookAndFeelScreen::plantsPopupClosed()
{
    const Look *look = services()->journey()->selectedLookObject();
    track(QStringLiteral("Looks, ") + (look ? look->name() : QString()) + QStringLiteral(", Close"));
}
