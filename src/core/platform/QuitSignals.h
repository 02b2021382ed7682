#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop,
// so that the app's quit handling runs (what is pending is stored) instead
// of the process ending where it stands. One per process; the previous
// handlers come back when it goes.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    // A quit signal arrived; the application has been asked to quit.
    void quitRequested(int signal);

private:
    void onSignal();

    QSocketNotifier *m_notifier = nullptr;
};
