#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class AppServices;

// A screen of the navigator. It never creates another screen: it raises an
// event (a screen id, "GoBack" or "GoHome") and the navigator decides.
class NavigatorScreen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString screenId READ screenId NOTIFY screenIdChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    static inline const QString GO_BACK = QStringLiteral("GoBack");
    static inline const QString GO_HOME = QStringLiteral("GoHome");

    explicit NavigatorScreen(QQuickItem *parent = nullptr);

    QString screenId() const { return m_screenId; }
    // Set by the navigator before the screen completes, so initialize() knows it.
    void setScreenId(const QString &id);

    // The app-wide services the screen works with: those given to it, else
    // those of the engine that built it.
    AppServices *services() const;
    void setServices(AppServices *services);

    // False while the app is in the background: views pause their animations.
    bool isRunning() const { return m_running; }
    void setRunning(bool running);

    Q_INVOKABLE void raise(const QString &eventType, const QVariant &data = QVariant());
    // Asks the navigator to pop to the root and put this screen id in its place.
    Q_INVOKABLE void replaceRoot(const QString &screenId);

    // Called by the navigator once the screen has finished coming on top.
    void finishEntrance();
    bool hasEntered() const { return m_entered; }

signals:
    void eventRaised(const QString &eventType, const QVariant &data);
    void replaceRootRequested(const QString &screenId);
    void entranceFinished();
    void screenIdChanged();
    void runningChanged();

protected:
    void componentComplete() override;
    // First step of the screen's life, once it is complete and has its id.
    virtual void initialize() {}
    // After the entrance transition; once per screen.
    virtual void onEntranceFinished() {}

private:
    QPointer<AppServices> m_services;
    QString m_screenId;
    bool m_running = true;
    bool m_entered = false;
};
