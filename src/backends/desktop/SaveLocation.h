#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

// Where a saved picture goes: the app's folder in the user's Pictures, or the
// file a save dialog was given.
class SaveLocation
{
public:
    static constexpr const char *APP_FOLDER = "Verdanta";

    // The app's folder inside the user's Pictures folder (not created here).
    static QString picturesFolder();
    // "verdanta-2026-12-31-174501.jpg", with "-2", "-3", ... for later tries.
    static QString datedName(const QDateTime &when, int attempt);

    // The local file for what the user chose in a save dialog showing
    // `folder`: a file address, or the dialog's own join of its folder's path
    // and the typed text, which may be a bare name, a name with a folder or a
    // full path. Relative names count from `folder`; ".jpg" is added when the
    // name has no JPEG suffix. Empty when the choice is not a local file.
    static QString fromDialog(const QUrl &folder, const QUrl &chosen);

private:
    static QString withJpegSuffix(const QString &path);
};
