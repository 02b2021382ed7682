#pragma once

#include "JourneyScreen.h"
#include "ScreenIds.h"

// Indoor or outdoor. In the rating journey it goes on to the room size; in
// the styling journey to the editor or, through the camera permission, to
// the camera.
class ChooseSpaceScreen : public JourneyScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString indoorTitle READ indoorTitle CONSTANT)
    Q_PROPERTY(QString outdoorTitle READ outdoorTitle CONSTANT)

public:
    static inline const QString ID = ScreenIds::CHOOSE_SPACE;
    static inline const QString INDOOR_TITLE = QStringLiteral("INDOOR");
    static inline const QString OUTDOOR_TITLE = QStringLiteral("OUTDOOR");

    explicit ChooseSpaceScreen(QQuickItem *parent = nullptr);

    QString indoorTitle() const { return INDOOR_TITLE; }
    QString outdoorTitle() const { return OUTDOOR_TITLE; }

    // A tap on a tile, by its title.
    Q_INVOKABLE void chooseTile(const QString &title);
};
