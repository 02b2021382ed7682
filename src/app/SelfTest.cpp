/*
 * Runs four passes over the app's views and adds everything that goes wrong to one failure count.
 * A listener on Debugger's Qt messages is connected before the first pass, so QML warnings raised
 * during a pass join the failures the pass finds itself. Views are compiled first, then screens
 * are shown through the navigator, then popups and the console are opened. The passes that show
 * something wait in settle(), which spins the event loop, because bindings, layouts and animations
 * go on after the call that started them.
 */
#include "SelfTest.h"

#include "AppServices.h"
#include "Bootstrap.h"
#include "Helpers.h"
#include "controllers/AlertPopup.h"
#include "debug/DebugConsole.h"
#include "debug/Debugger.h"
#include "navigation/ScreenHost.h"
#include "navigation/ScreenNavigator.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
const QString VIEWS = QStringLiteral(":/qt/qml/Verdanta");

QStringList viewPaths()
{
    QStringList paths;
    QDirIterator it(VIEWS, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    // QDirIterator promises no order; sorting keeps the log order the same from run to run.
    paths.sort();
    return paths;
}
} // namespace

SelfTest::SelfTest(QQmlEngine *engine, Bootstrap *bootstrap, QObject *parent)
    : QObject(parent), m_engine(engine), m_bootstrap(bootstrap)
{ }

bool SelfTest::isQmlMessage(const QString &category, const QString &text)
{
    static const QStringList qmlCategories = {QStringLiteral("qml"), QStringLiteral("js"), QStringLiteral("qt.qml"),
                                              QStringLiteral("qt.quick")};
    for (const QString &prefix : qmlCategories) {
        // The dot keeps the match on whole category parts: "qt.qml.binding" counts through
        // "qt.qml", while "json" does not count through "js".
        if (category == prefix || category.startsWith(prefix + QLatin1Char('.')))
            return true;
    }
    // Binding loops and other warnings about a view name the view's file.
    return text.contains(QLatin1String(".qml:"));
}

int SelfTest::run()
{
    // Each call adds another connection and m_failures is not reset, so call run() once per
    // instance.
    connect(Debugger::notifier(), &Debugger::qtMessageLogged, this,
            [this](Debugger::Level level, const QString &category, const QString &text) {
                if (level >= Debugger::Level::Warn && isQmlMessage(category, text))
                    ++m_failures;
            });
    compileViews();
    buildScreens();
    openPopups();
    openConsole();
    // Messages from other threads arrive queued.
    QCoreApplication::processEvents();
    return m_failures;
}

void SelfTest::settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void SelfTest::compileViews()
{
    for (const QString &path : viewPaths()) {
        QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc") + path));
        if (component.isError()) {
            ++m_failures;
            Debugger::error(lcSelfTest(), "[SelfTest] Does not compile:", path, component.errorString());
        }
    }
}

void SelfTest::buildScreens()
{
    ScreenNavigator *navigator = m_bootstrap ? m_bootstrap->navigator() : nullptr;
    if (!navigator) {
        ++m_failures;
        Debugger::error(lcSelfTest(), "[SelfTest] The navigator was not built.");
        return;
    }
    for (const QString &id : m_bootstrap->registeredScreens()) {
        navigator->replaceRoot(id, ScreenTransition::None, 0);
        // The window is never shown here: what a view builds after the first
        // frame is built on a frame announced instead.
        if (QQuickWindow *window = m_bootstrap->window())
            emit window->frameSwapped();
        settle(150);
        // ScreenHost sets its active screen to null when a build fails, so the previous screen
        // cannot hide the failure.
        if (!m_bootstrap->host()->activeScreen()) {
            ++m_failures;
            Debugger::error(lcSelfTest(), "[SelfTest] Screen could not be built:", id);
        }
    }
}

void SelfTest::openPopups()
{
    // Every popup view of the modules (named for its role, "...Popup"), with
    // its texts and an icon filled in.
    for (const QString &path : viewPaths()) {
        if (!path.endsWith(QLatin1String("Popup.qml")) && !path.endsWith(QLatin1String("PopupView.qml")))
            continue;
        QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc") + path));
        // beginCreate() leaves the object incomplete, so its parent and ownership can be set
        // before completeCreate() runs the view's completion handlers. A component that is not
        // ready gives null, which counts as a failure below.
        QObject *object = component.isReady() ? component.beginCreate(m_engine->rootContext()) : nullptr;
        if (!object || !object->inherits("QQuickPopup")) {
            ++m_failures;
            Debugger::error(lcSelfTest(), "[SelfTest] Not a popup:", path, component.errorString());
            // beginCreate() must be paired with completeCreate(), even for an object about to be
            // deleted.
            if (object)
                component.completeCreate();
            delete object;
            continue;
        }
        object->setParent(m_bootstrap);
        // Some popups destroy themselves once closed.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
        component.completeCreate();
        QPointer<QObject> popup = object;
        for (const char *text : {"title", "description", "message", "text"}) {
            // A missing property reads as an invalid QVariant and is skipped, so setProperty()
            // never adds a dynamic one here.
            if (popup->property(text).metaType().id() == QMetaType::QString)
                popup->setProperty(text, QStringLiteral("Self-test: every popup opens once without a warning."));
        }
        QPointer<QQuickItem> icon;
        // Tests the property's type, not its value, so an icon that is still null is filled too.
        if (popup->property("icon").metaType().flags() & QMetaType::PointerToQObject) {
            icon = new QQuickItem;
            icon->setSize(QSizeF(100, 100));
            popup->setProperty("icon", QVariant::fromValue(icon.data()));
        }
        Debugger::info(lcSelfTest(), "[SelfTest] Opening", path);
        QMetaObject::invokeMethod(popup, "open");
        settle(600);
        if (popup) {
            QMetaObject::invokeMethod(popup, "close");
            settle(50);
        }
        delete popup;
        // Deleted after the popup that refers to it; if the popup already took the icon with it,
        // the QPointer is null and this does nothing.
        delete icon;
    }
    // And the popups the app opens itself, as it opens them.
    AppServices *services = AppServices::of(m_engine);
    services->alerts()->show(QStringLiteral("Self-test"), QStringLiteral("Every popup opens once."));
    services->helpers()->createWellbeingPopup();
    services->helpers()->createAirQualityPopup();
    settle(600);
}

void SelfTest::openConsole()
{
    DebugConsole *console = DebugConsole::instance();
    console->showWindow();
    Debugger::info(lcSelfTest(), "[SelfTest] The console shows this line.");
    // Keeps the console open for a moment, so that warnings from its view still reach the listener
    // connected in run().
    settle(200);
    console->closeWindow();
}
