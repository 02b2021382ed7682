/*
 * Sets up a styling journey and leaves the choice of the next screen to countPlantsInSpaces(),
 * which gets one callback for going straight on and one for asking for the space. Both buttons set
 * the flags that ChooseSpaceScreen reads, so that the detour through it ends where the direct way
 * would.
 */
#include "ChooseVisualScreen.h"

#include "AppServices.h"
#include "Theme.h"
#include "data/SharedData.h"

#include <QPointer>

ChooseVisualScreen::ChooseVisualScreen(QQuickItem *parent) : JourneyScreen(parent)
{
    setTitle(QStringLiteral("Choose a space to style"));
}

QString ChooseVisualScreen::templatePicture() const
{
    const SharedData *journey = services()->journey();
    const QSharedPointer<Look> look = journey->selectedLook();
    if (!look || look->storedThumb().isEmpty())
        return Theme::loadRoomTemplate(journey->space());
    QString thumb = look->thumb();
    // The {0} in the thumbnail's name takes the asset scale cut to a whole number, so 2.5 gives
    // "2".
    const int scale = static_cast<int>(Theme::instance()->assetScale());
    return thumb.replace(QStringLiteral("{0}"), QString::number(scale));
}

void ChooseVisualScreen::startStyling()
{
    SharedData *journey = services()->journey();
    journey->setSelectedJourney(QString::fromLatin1(SharedData::JourneyStyle));
    journey->removeUserPhoto();
    journey->removeAllItems();
}

void ChooseVisualScreen::useOurPhoto()
{
    SharedData *journey = services()->journey();
    journey->setChooseSpaceShortcutTemplate(true);
    startStyling();
    sendJourneyEvent(QStringLiteral(", Use Our Photo"));
    // The answer comes from the catalogue later; this screen may be gone by then.
    const QPointer<ChooseVisualScreen> self(this);
    journey->countPlantsInSpaces([self] { if (self) self->raise(ScreenIds::PLANT_EDITOR); },
                                 [self] { if (self) self->raise(ScreenIds::CHOOSE_SPACE); });
}

void ChooseVisualScreen::takeYourOwn()
{
    SharedData *journey = services()->journey();
    // Both flags are cleared, as an earlier visit may have left one set, and either would turn
    // ChooseSpaceScreen away from the camera.
    journey->setChooseSpaceShortcut(false);
    journey->setChooseSpaceShortcutTemplate(false);
    startStyling();
    sendJourneyEvent(QStringLiteral(", Take Your Own"));
    const QPointer<ChooseVisualScreen> self(this);
    journey->countPlantsInSpaces([self] { if (self) self->openCameraWhenAllowed(); },
                                 [self] { if (self) self->raise(ScreenIds::CHOOSE_SPACE); });
}
