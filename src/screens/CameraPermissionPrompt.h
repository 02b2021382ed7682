#pragma once

#include <QObject>
#include <QString>

#include <functional>

class NavigatorScreen;

// Asks for camera access before a screen goes on to the camera, and tells the
// user what stands in the way when access is refused: the warning that leads
// to the device settings where they can be opened, else an alert with the
// error id. Nothing is called back once the screen is gone.
class CameraPermissionPrompt : public QObject
{
    Q_OBJECT
public:
    static inline const QString DENIED_MESSAGE = QStringLiteral(
        "Whoa there! Looks like you haven't granted us to use your camera. Do you want to go to settings and change that?");
    static inline const QString ERROR_TITLE = QStringLiteral("Whoa!");
    static inline const QString ERROR_TEXT = QStringLiteral(
        "We are sorry, there is a problem to connect to your camera. Be sure you have granted permissions to use the camera. ({0})");

    explicit CameraPermissionPrompt(NavigatorScreen *screen);

    void request(std::function<void()> granted);
    void handleError(const QString &errorId);
    void openSettings();

signals:
    // The screen's view opens the warning whose YES opens the device settings.
    void warningRequested(const QString &message);

private:
    NavigatorScreen *m_screen;
};
