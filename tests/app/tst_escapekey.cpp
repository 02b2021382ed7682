/*
 * Presses Escape on the real root view and checks what it took: a drag, a popup or the screen
 * itself. For each data row init() builds a new view around the shared services, the test puts up
 * the probe screen, popups or drag the row asks for, then presses the key. The outcome is read
 * from several places: visible popups, the navigator's stack, recorded events, the probe's
 * clean-up count and the alert's answers. cleanup() takes the popups and the view down again.
 */
#include "Bootstrap.h"
#include "EscapeKey.h"
#include "ProbeScreen.h"
#include "RecordingSource.h"
#include "ScreenFactory.h"
#include "ScreenHost.h"
#include "ScreenNavigator.h"
#include "TestServices.h"
#include "Theme.h"
#include "debug/DebugConsole.h"
#include "dragdrop/DragDropManager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)
Q_IMPORT_QML_PLUGIN(VerdantaTestPlugin)

// Escape on the real root view and screen views, through the one filter the
// app puts on its window: a drag first, then the topmost popup, then the
// screen's back button.
class TestEscapeKey : public QObject
{
    Q_OBJECT

    TestServices m_services;
    QQuickView *m_view = nullptr;
    Bootstrap *m_root = nullptr;
    // Guarded pointers, because a popup may be destroyed when it closes; such an entry turns null
    // and is skipped.
    QList<QPointer<QObject>> m_popups;
    int m_alertAnswers = 0;

    ScreenNavigator *navigator() const { return m_root->navigator(); }
    ScreenHost *host() const { return m_root->host(); }
    NavigatorScreen *active() const { return host()->activeScreen(); }
    QStringList events() const { return m_services.calls.filter(QStringLiteral("event:")); }

    void pushProbe()
    {
        ScreenFactory probe(navigator(), QStringLiteral("ProbeScreen"),
                            QUrl(QStringLiteral("qrc:/qt/qml/VerdantaTest/swipe/ProbeScreenView.qml")));
        probe.create();
        // The home entry is copied, given one more push event and registered again, so that
        // raising "ProbeScreen" from home leads to the probe.
        NavigatorEntry home = *navigator()->entry(QStringLiteral("HomeScreen"));
        home.pushEvents.insert(QStringLiteral("ProbeScreen"), QStringLiteral("ProbeScreen"));
        navigator()->registerEntry(home);
        active()->raise(QStringLiteral("ProbeScreen"));
        host()->finishTransition();
        QCOMPARE(active()->screenId(), QStringLiteral("ProbeScreen"));
    }
    // Opens one of the app's popups over the root view, by its kind.
    void open(const QString &kind)
    {
        QString source;
        if (kind == QLatin1String("description")) {
            source = QStringLiteral("import Verdanta\nDescriptionPopup { objectName: \"description\"; title: \"Help\"; "
                                    "description: \"Some help\"; hasButton: true }");
        } else if (kind == QLatin1String("alert")) {
            // The alert's id is known only through requested(), so a short-lived connection
            // catches it during show(). The lambda writes to a local, so it must be disconnected
            // before this function returns.
            int id = -1;
            QMetaObject::Connection c =
                    connect(&m_services.alerts, &AlertPopup::requested,
                            [&id](int requested, const QString &, const QString &) { id = requested; });
            m_services.alerts.show(QStringLiteral("Whoa!"), QStringLiteral("Something went wrong"),
                                   [this] { ++m_alertAnswers; });
            disconnect(c);
            source = QStringLiteral("import Verdanta\nAlertPopupView { objectName: \"alert\"; title: \"Whoa!\"; "
                                    "text: \"Something went wrong\"; alertId: %1 }")
                             .arg(id);
        } else if (kind == QLatin1String("callout")) {
            source = QStringLiteral("import QtQuick.Templates as T\nT.Popup { objectName: \"callout\"; "
                                    "closePolicy: T.Popup.CloseOnEscape; width: 100; height: 100 }");
        } else {
            source = QStringLiteral("import Verdanta.App\nDebugConsoleView { objectName: \"console\" }");
            // The console is shown through its own singleton, not by open() as the others are;
            // hence the exception for its kind below.
            DebugConsole::instance()->showWindow();
        }
        QQmlComponent component(m_view->engine());
        component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/escape-test/%1.qml").arg(kind)));
        // Made as the root view makes its popups: owned by it from the start,
        // so that it finds the window's popup layer.
        QObject *popup = component.beginCreate(m_view->engine()->rootContext());
        QVERIFY2(popup, qPrintable(component.errorString()));
        popup->setParent(m_root);
        // Closing by disposal destroys it from QML, as createObject() would allow.
        QQmlEngine::setObjectOwnership(popup, QQmlEngine::JavaScriptOwnership);
        component.completeCreate();
        if (kind != QLatin1String("console"))
            QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(popup->property("visible").toBool());
        m_popups << popup;
    }
    QStringList shownPopups() const
    {
        QStringList shown;
        for (const QPointer<QObject> &popup : m_popups)
            if (popup && popup->property("visible").toBool())
                shown << popup->objectName();
        return shown;
    }

private slots:
    void initTestCase()
    {
        Theme::setupStage(1920, 1080, 320, 320, QString());
        QSignalSpy loaded(&m_services.assets, &Assets::loaded);
        m_services.assets.load();
        QVERIFY(loaded.wait(10000));
    }
    void init()
    {
        m_services.journey.resetData();
        ProbeScreen::cleanups = 0;
        m_alertAnswers = 0;
        // Every row gets a new view, so no screen stack or focus is carried over; the services
        // stay and are reset by hand.
        m_view = new QQuickView;
        // Services and import path must be on the engine before setSource(), which creates the
        // root view.
        m_services.publishOn(m_view->engine());
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(SWIPE_DIR "/SwipeHarness.qml")));
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_root = qobject_cast<Bootstrap *>(m_view->rootObject());
        // The filter sits on the window, so it sees the key before the items do. It needs the root
        // object, so it is installed after setSource().
        m_view->installEventFilter(new EscapeKey(m_root, &m_services.dragDrop, m_view));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        QVERIFY(m_root && navigator() && active());
        host()->finishTransition();
        m_services.calls.clear();
    }
    void cleanup()
    {
        // The console is a singleton and would otherwise stay open into the next row.
        DebugConsole::instance()->closeWindow();
        // Popups go before the view that holds their parent; deleting an entry that is already
        // null does nothing.
        for (const QPointer<QObject> &popup : std::as_const(m_popups))
            delete popup.data();
        m_popups.clear();
        delete m_view;
        m_view = nullptr;
    }

    // The columns up to presses are the set-up, the later four the expected outcome. The last
    // popup opened is the topmost, so in {"description", "alert"} the alert goes first.
    void escapeTakesTheTopmostThing_data()
    {
        QTest::addColumn<bool>("onProbe");
        QTest::addColumn<QStringList>("popups");
        QTest::addColumn<bool>("drag");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QStringList>("shownAfter");
        QTest::addColumn<QStringList>("stackAfter");
        QTest::addColumn<QStringList>("analytics");
        QTest::addColumn<int>("alertAnswers");
        const QStringList home {"HomeScreen"};
        const QStringList probe {"HomeScreen", "ProbeScreen"};
        const QStringList back {"event:ProbeScreen|Click|Back"};
        const QStringList none;
        QTest::newRow("a popup: closed, the screen stays")
                << true << QStringList {"description"} << false << 1 << none << probe << none << 0;
        QTest::newRow("two popups: the top one goes first") << true << QStringList {"description", "alert"} << false
                                                            << 1 << QStringList {"description"} << probe << none << 1;
        QTest::newRow("two popups, two presses: both gone")
                << true << QStringList {"description", "alert"} << false << 2 << none << probe << none << 1;
        // Press one closes the alert and answers it, press two closes the description, and the
        // third reaches the screen: the stack shrinks to home and one Back event is sent.
        QTest::newRow("two popups, three presses: then back")
                << true << QStringList {"description", "alert"} << false << 3 << none << home << back << 1;
        // The console is opened last and so lies on top, yet the description closes and the
        // console stays.
        QTest::newRow("the log console is passed over") << true << QStringList {"description", "console"} << false << 1
                                                        << QStringList {"console"} << probe << none << 0;
        QTest::newRow("a callout that closes on Escape, over a popup")
                << true << QStringList {"description", "callout"} << false << 1 << QStringList {"description"} << probe
                << none << 0;
        QTest::newRow("a screen with a back button: back")
                << true << QStringList {} << false << 1 << none << home << back << 0;
        QTest::newRow("home, without a back button: nothing")
                << false << QStringList {} << false << 1 << none << home << none << 0;
        QTest::newRow("during a drag: only the drag ends")
                << true << QStringList {} << true << 1 << none << probe << none << 0;
        QTest::newRow("during a drag, twice: the drag, then back")
                << true << QStringList {} << true << 2 << none << home << back << 0;
    }
    void escapeTakesTheTopmostThing()
    {
        QFETCH(bool, onProbe);
        QFETCH(QStringList, popups);
        QFETCH(bool, drag);
        QFETCH(int, presses);
        QFETCH(QStringList, shownAfter);
        QFETCH(QStringList, stackAfter);
        QFETCH(QStringList, analytics);
        QFETCH(int, alertAnswers);
        if (onProbe)
            pushProbe();
        for (const QString &kind : popups) {
            open(kind);
            // A failed check inside open() returns only from open(), so the row has to be stopped
            // here.
            if (QTest::currentTestFailed())
                return;
        }
        DragLog log;
        if (drag) {
            auto *row = new RecordingSource(QStringLiteral("row"), &log, &m_services.dragDrop, active());
            row->setPosition(QPointF(300, 200));
            row->setSize(QSizeF(100, 100));
            // The row covers 300 to 400 across and 200 to 300 down, so 350,250 is its middle.
            // Holding the button there is enough to start a drag; no move is sent.
            QTest::mousePress(m_view, Qt::LeftButton, {}, QPoint(350, 250));
            QTRY_VERIFY(m_services.dragDrop.isDragging());
        }
        m_services.calls.clear();

        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(m_view, Qt::Key_Escape);
            host()->finishTransition();
        }
        if (drag) {
            // Checked with the mouse button still down: it was the key that ended the drag. The
            // button is released afterwards so that it isn't left pressed for the next row.
            QVERIFY(!m_services.dragDrop.isDragging());
            QCOMPARE(log.lines, (QStringList {"row:dragStart", "row:dragComplete"}));
            QTest::mouseRelease(m_view, Qt::LeftButton, {}, QPoint(350, 250));
        }
        QTRY_COMPARE(shownPopups(), shownAfter);
        QCOMPARE(navigator()->stack(), stackAfter);
        QCOMPARE(events(), analytics);
        // Back through the screen's own back path, clean-up and all.
        QCOMPARE(ProbeScreen::cleanups, stackAfter.size() < 2 && onProbe ? 1 : 0);
        QCOMPARE(m_alertAnswers, alertAnswers);
    }
};

QTEST_MAIN(TestEscapeKey)
#include "tst_escapekey.moc"
