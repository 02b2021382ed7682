/*
 * Leads from the chosen look to a background picture, either the template photo or the user's own.
 * Both buttons set the journey up for styling, send their event, and hand their last step to
 * routeByTheLooksSpaces(). That method may ask for the space first, or change the journey's space
 * and reload the plants, before the step runs.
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
    // Without a look, or with a look that has no stored thumbnail, the picture depends on the
    // journey's space alone.
    if (!look || look->storedThumb().isEmpty())
        return Theme::loadRoomTemplate(journey->space());
    QString thumb = look->thumb();
    // The cast drops the fraction, so a scale of 1.5 fills the placeholder with "1".
    const int scale = static_cast<int>(Theme::instance()->assetScale());
    return thumb.replace(QStringLiteral("{0}"), QString::number(scale));
}

void ChooseVisualScreen::startStyling()
{
    SharedData *journey = services()->journey();
    // This has to come before sendJourneyEvent() in the callers, which reads the selected journey
    // for its category and label.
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
    routeByTheLooksSpaces([this] { raise(ScreenIds::PLANT_EDITOR); });
}

void ChooseVisualScreen::takeYourOwn()
{
    SharedData *journey = services()->journey();
    journey->setChooseSpaceShortcut(false);
    journey->setChooseSpaceShortcutTemplate(false);
    startStyling();
    sendJourneyEvent(QStringLiteral(", Take Your Own"));
    routeByTheLooksSpaces([this] { openCameraWhenAllowed(); });
}

void ChooseVisualScreen::routeByTheLooksSpaces(std::function<void()> onward)
{
    SharedData *journey = services()->journey();
    // The answers come from the catalogue later; this screen may be gone by then.
    const QPointer<ChooseVisualScreen> self(this);
    journey->countLookSpaces([self, journey, onward = std::move(onward)](const LookSpaces &spaces) {
        if (!self)
            return;
        if (spaces.offersBoth()) {
            self->raise(ScreenIds::CHOOSE_SPACE);
            return;
        }
        const Enum::Space only = spaces.onlySpace();
        // With no single space to go by, or with the right one already set, the plants need no
        // reload.
        if (only == Enum::NOSPACE || journey->space() == only) {
            onward();
            return;
        }
        // The template, the offered plants and the rating's texts all follow the space.
        journey->setSpace(only);
        // The step waits for the plants of the new space. It captures a bare `this`, so self is
        // checked again before it runs.
        journey->loadPlants([self, onward] {
            if (self)
                onward();
        });
    });
}
