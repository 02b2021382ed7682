#pragma once

#include <QObject>

// Whether the app is in the foreground. Deactivations while already in the
// background are ignored, so one activation always brings it back.
class AppLifecycle : public QObject
{
    Q_OBJECT
public:
    explicit AppLifecycle(QObject *parent = nullptr) : QObject(parent) { }

    bool isPaused() const { return m_paused; }
    void deactivate();
    void activate();

signals:
    void paused();
    void resumed();

private:
    bool m_paused = false;
};
