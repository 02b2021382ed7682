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
    Q_PROPERTY(bool gestureInProgress READ isGestureInProgress NOTIFY gestureInProgressChanged)
    // A backward move waits for the user's answer to the screen's question.
    Q_PROPERTY(bool goingBackHeld READ isGoingBackHeld NOTIFY goingBackHeldChanged)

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

    // Leaving backwards. The header's back button and the swipe from the
    // left edge both come here. A screen that must ask the user first holds
    // the move (holdGoingBack()); otherwise, or once the user agrees,
    // beforeGoingBack() runs and "GoBack" is raised. Only the button reports
    // to analytics; that stays with it.
    Q_INVOKABLE void goBack();
    // The user's answer to the question of a held move: go back after all,
    // or stay. Either does nothing while no move is held.
    Q_INVOKABLE void resumeGoingBack();
    Q_INVOKABLE void cancelGoingBack();
    bool isGoingBackHeld() const { return m_backHeld; }

    // A drag, a move or a pinch under way on this screen holds the gesture
    // guard; while any hold is open no swipe to pop starts, and one that is
    // being followed stops. Counted: every beginGesture() needs its own
    // endGesture(). For QML: `onActiveChanged: active ? screen.beginGesture()
    // : screen.endGesture()` on a DragHandler or PinchHandler. C++ items
    // that keep an exclusive grab can instead set keepMouseGrab() or
    // keepTouchGrab(); the navigator never takes such a grab away.
    Q_INVOKABLE void beginGesture();
    Q_INVOKABLE void endGesture();
    bool isGestureInProgress() const { return m_gestures > 0; }

signals:
    void eventRaised(const QString &eventType, const QVariant &data);
    void replaceRootRequested(const QString &screenId);
    void entranceFinished();
    void screenIdChanged();
    void runningChanged();
    void gestureInProgressChanged();
    void goingBackHeldChanged();

protected:
    void componentComplete() override;
    // First step of the screen's life, once it is complete and has its id.
    virtual void initialize() { }
    // After the entrance transition; once per screen.
    virtual void onEntranceFinished() { }
    // Asked by goBack(): true holds the move, and the screen asks its
    // question; the answer comes through resumeGoingBack() or
    // cancelGoingBack(). While a move is held, further ones are ignored.
    virtual bool holdGoingBack() { return false; }
    // Clean-up for leaving backwards, by the back button or the edge swipe
    // alike (the editor clears its placed items here).
    virtual void beforeGoingBack() { }

private:
    void setGoingBackHeld(bool held);

    QPointer<AppServices> m_services;
    QString m_screenId;
    bool m_running = true;
    bool m_entered = false;
    bool m_backHeld = false;
    int m_gestures = 0;
};
