#pragma once

#include <QString>

// The id of every screen of the navigation graph; an id is the screen's class
// name. Screen classes take their `ID` from here, and a push to a screen whose
// class is not at hand names it through here, never by a literal.
struct ScreenIds
{
    static inline const QString LOADING = QStringLiteral("LoadingScreen");
    static inline const QString INTRO = QStringLiteral("IntroScreen");
    static inline const QString HOME = QStringLiteral("HomeScreen");
    static inline const QString LOOK_AND_FEEL = QStringLiteral("LookAndFeelScreen");
    static inline const QString CHOOSE_VISUAL = QStringLiteral("ChooseVisualScreen");
    static inline const QString CHOOSE_SPACE = QStringLiteral("ChooseSpaceScreen");
    static inline const QString CAMERA = QStringLiteral("CameraScreen");
    static inline const QString PLANT_EDITOR = QStringLiteral("PlantEditorScreen");
    static inline const QString RESULT = QStringLiteral("ResultScreen");
    static inline const QString ROOM_SIZE = QStringLiteral("RoomSizeScreen");
    static inline const QString CHOOSE_PLANTS = QStringLiteral("ChoosePlantsScreen");
    static inline const QString IMPROVE_RATING = QStringLiteral("ImproveRatingScreen");
};
