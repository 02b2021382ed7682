#pragma once

#include "editor/EditorSaveState.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The save file's text: JSON with a format name and a version. Reading checks
// everything it takes in, so a damaged, cut-off, foreign or newer file, or one
// naming a photo outside the save folder, gives no state and a reason.
class EditorSaveFormat
{
public:
    static inline const QString FORMAT = QStringLiteral("verdanta-editor");
    static constexpr int VERSION = 1;

    static QByteArray write(const EditorSaveState &state);
    static std::optional<EditorSaveState> read(const QByteArray &text, QString *reason = nullptr);
    // A photo name the save may use: a plain file name made by the app.
    static bool isPhotoName(const QString &name);
};
