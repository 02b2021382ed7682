#pragma once

#include <QObject>

class Bootstrap;
class QQmlEngine;

// The --self-test run: compiles every view of the modules, builds every
// registered screen, opens every popup and the log console once each, and
// counts the QML warnings that come up on the way (from the engine and from
// Qt's own messages).
class SelfTest : public QObject
{
    Q_OBJECT
public:
    SelfTest(QQmlEngine *engine, Bootstrap *bootstrap, QObject *parent = nullptr);

    // The number of failures: views that do not compile, screens that do not
    // build and QML warnings raised by Qt's messages meanwhile.
    int run();

    // Whether a message of Qt's own is a QML warning.
    static bool isQmlMessage(const QString &category, const QString &text);

private:
    void compileViews();
    void buildScreens();
    void openPopups();
    void openConsole();
    // Lets bindings, layouts and the popups' fade-ins run for a while.
    static void settle(int ms);

    QQmlEngine *m_engine;
    Bootstrap *m_bootstrap;
    int m_failures = 0;
};
