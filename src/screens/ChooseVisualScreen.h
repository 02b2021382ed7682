#pragma once

#include "JourneyScreen.h"
#include "ScreenIds.h"

#include <functional>

// The way to a background picture for the editor: the chosen look's own
// template photo, or a photo of the user's space by the camera. A look that
// can be styled indoors and outdoors asks for the space first; a look with
// plants for one kind of space only makes that the journey's space.
class ChooseVisualScreen : public JourneyScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString templatePicture READ templatePicture CONSTANT)

public:
    static inline const QString ID = ScreenIds::CHOOSE_VISUAL;
    static inline const QString TEMPLATE_TEXT = QStringLiteral("use our photo");
    static inline const QString CAMERA_TEXT = QStringLiteral("Take Your Own");

    explicit ChooseVisualScreen(QQuickItem *parent = nullptr);

    // The selected look's thumbnail at the asset scale; the blank room of
    // the space when no look is chosen.
    QString templatePicture() const;

    // The two picture buttons.
    Q_INVOKABLE void useOurPhoto();
    Q_INVOKABLE void takeYourOwn();

private:
    // Clears what an earlier visit left: the user's photo and the placed items.
    void startStyling();
    // The space question for a look of both kinds of space, else `onward`
    // once the journey's space agrees with the look.
    void routeByTheLooksSpaces(std::function<void()> onward);
};
