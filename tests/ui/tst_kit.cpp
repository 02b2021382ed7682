/*
 * Runs QML controls and popups in a real window and checks what they report, draw and do when
 * clicked. The asset load, the published services and the QML harness are set up once in
 * initTestCase; the tests then fetch a control through child() or have the harness build a popup
 * through popup(). One view serves the whole run, so a control keeps what an earlier test set on
 * it, and a popup has to be closed before its test ends. The picture-centre, loading-wipe and
 * alert tests work on C++ objects directly, without the window.
 */
#include "Assets.h"
#include "RecordingServices.h"
#include "Screenshot.h"
#include "TestServices.h"
#include "Theme.h"
#include "components/LoadingWipe.h"
#include "components/VisibleCentre.h"
#include "controllers/AlertPopup.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <algorithm>

// A statically linked QML plugin needs this reference, or the linker may drop it and the QML
// import then fails at run time.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)

class TestKit : public QObject
{
    Q_OBJECT
    TestServices m_services;
    // Null until initTestCase creates it, and root() dereferences it unchecked. Deleting it in
    // cleanupTestCase takes the QML down while m_services still exists, and does no harm if the
    // asset load failed before the view was made.
    QQuickView *m_view = nullptr;

    QObject *root() const { return m_view->rootObject(); }
    // The harness exposes its controls as properties of its root object. A property that is
    // missing or holds no object gives null here.
    QObject *child(const char *property) const { return root()->property(property).value<QObject *>(); }
    // Calls a QML function of the harness by name. Untyped QML functions take and return QVariant,
    // so the map is wrapped in one and the new popup is unwrapped from one; null comes back if the
    // call fails.
    QObject *popup(const char *function, const QVariantMap &props)
    {
        QVariant result;
        QMetaObject::invokeMethod(root(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, props));
        return result.value<QObject *>();
    }
    // Searches by objectName through the whole QObject tree below the given object, and gives null
    // when nothing matches.
    static QQuickItem *named(QObject *in, const char *name) { return in->findChild<QQuickItem *>(name); }
    // Clicks the item's centre through the window, so the press goes through normal hit testing
    // and anything lying on top would receive it instead. A failed QVERIFY returns from this
    // helper only; the calling test runs on with the failure recorded.
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_view, Qt::LeftButton, {}, c.toPoint());
    }
    void grab(const QString &name) { saveScreenshot(m_view->grabWindow(), name); }

private slots:
    void initTestCase()
    {
        Theme::setupStage(1920, 1080, 320, 160, QString());
        // wait() counts just the emissions that arrive while it runs, so this relies on load()
        // reporting back through the event loop.
        QSignalSpy loaded(&m_services.assets, &Assets::loaded);
        m_services.assets.load();
        QVERIFY(loaded.wait(10000));
        m_view = new QQuickView;
        // The services and the import path must be on the engine before setSource(), which builds
        // the harness and resolves its imports and bindings.
        m_services.publishOn(m_view->engine());
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(KIT_DIR "/KitHarness.qml")));
        // A local file loads synchronously, so the status is final here. On failure the first QML
        // error becomes the message.
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        grab("kit-controls");
    }
    void cleanupTestCase() { delete m_view; }

    // One unit for every call: design units, or points for a caller that
    // says it has them; a second call is taken like the first.
    void buttonSizesKeepOneUnit_data()
    {
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // Both rows pass the same 448 and 107 to the setters. The flag alone decides whether the
        // result is Theme::scale(448) or 448 itself.
        QTest::newRow("design units") << false << double(Theme::scale(448)) << double(Theme::scale(107));
        QTest::newRow("points") << true << 448.0 << 107.0;
    }
    void buttonSizesKeepOneUnit()
    {
        QFETCH(bool, scaled);
        QFETCH(double, width);
        QFETCH(double, height);
        QObject *button = child("plainButton");
        button->setProperty("scaled", scaled);
        QMetaObject::invokeMethod(button, "setWidth", Q_ARG(QVariant, 448));
        QMetaObject::invokeMethod(button, "setHeight", Q_ARG(QVariant, 107));
        QCOMPARE(button->property("width").toDouble(), width);
        QCOMPARE(button->property("height").toDouble(), height);
        // Repeating the call would give another width if the first one had switched the flag or
        // scaled a size that was scaled already.
        QMetaObject::invokeMethod(button, "setWidth", Q_ARG(QVariant, 448));
        QCOMPARE(button->property("width").toDouble(), width);
        QCOMPARE(button->property("scaled").toBool(), scaled);
    }

    void roundedButtonLabelsAndStates()
    {
        QObject *button = child("sendButton");
        QCOMPARE(button->property("shownLabel").toString(), QStringLiteral("Send it"));
        button->setProperty("uppercase", true);
        QCOMPARE(button->property("shownLabel").toString(), QStringLiteral("SEND IT"));
        button->setProperty("isEnabled", false);
        QCOMPARE(button->property("opacity").toDouble(), 0.65);
        // Enabling must bring back full opacity, not just stop further dimming.
        button->setProperty("isEnabled", true);
        QCOMPARE(button->property("opacity").toDouble(), 1.0);
    }

    void textInputFailsOnTheFirstBrokenRule()
    {
        QObject *field = child("emailField");
        field->setProperty("text", "abc");
        // An unset QVariant also reads as false, so the hasError check after the first call is
        // what shows that isValid() really ran.
        QVariant valid;
        QMetaObject::invokeMethod(field, "isValid", Q_RETURN_ARG(QVariant, valid));
        QVERIFY(!valid.toBool());
        QVERIFY(field->property("hasError").toBool());
        QCOMPARE(field->property("stateColor").value<QColor>(), Theme::COLOR_RED);
        grab("kit-field-error");
        field->setProperty("text", "ana@example.org");
        QMetaObject::invokeMethod(field, "isValid", Q_RETURN_ARG(QVariant, valid));
        QVERIFY(valid.toBool());
        QVERIFY(!field->property("hasError").toBool());
        // An empty field is refused too, so the address is required, and the prompt must still
        // name the field.
        field->setProperty("text", "");
        QMetaObject::invokeMethod(field, "isValid", Q_RETURN_ARG(QVariant, valid));
        QVERIFY(!valid.toBool());
        QCOMPARE(field->property("shownPrompt").toString(), QStringLiteral("YOUR E-MAIL"));
    }

    void requiredCheckboxTurnsRedUntilChecked()
    {
        QObject *box = child("consent");
        QVariant valid;
        QMetaObject::invokeMethod(box, "isValid", Q_RETURN_ARG(QVariant, valid));
        QVERIFY(!valid.toBool());
        QCOMPARE(box->property("currentColor").value<QColor>(), Theme::COLOR_RED);
        box->setProperty("checked", true);
        // The colour is read after a second isValid() call, so the test does not pin down whether
        // checking the box alone clears the red.
        QMetaObject::invokeMethod(box, "isValid", Q_RETURN_ARG(QVariant, valid));
        QVERIFY(valid.toBool());
        QCOMPARE(box->property("currentColor").value<QColor>(), QColor(Qt::black));
    }

    void warningPopupButtonsAndEvents()
    {
        QObject *warning = popup(
                "openWarning",
                {{"swapButtons", true}, {"yesLabel", "Start again"}, {"noLabel", "Go back"}, {"noIcon", "btn-back"}});
        QVERIFY(warning);
        QVERIFY(!warning->property("exists").toBool());
        // These signals are declared in QML and have no C++ member pointer, hence the string form.
        // The spies are attached before open() so that the first emission is counted.
        QSignalSpy opened(warning, SIGNAL(eventOpenPopup()));
        QSignalSpy closed(warning, SIGNAL(eventClosePopup()));
        QSignalSpy yes(warning, SIGNAL(success()));
        QMetaObject::invokeMethod(warning, "open");
        QTRY_VERIFY(warning->property("opened").toBool());
        QCOMPARE(opened.count(), 1);
        QVERIFY(warning->property("exists").toBool());
        grab("kit-warning-popup");
        QQuickItem *yesButton = named(warning, "yesButton");
        QQuickItem *noButton = named(warning, "noButton");
        QCOMPARE(yesButton->property("shownLabel").toString(), QStringLiteral("START AGAIN"));
        // Its question is centred in the centred panel, like its icon.
        QCOMPARE(named(warning, "message")->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
        // Links in the popups' HTML keep the text's colour, not the default blue.
        QCOMPARE(named(warning, "message")->property("linkColor").value<QColor>(), Theme::COLOR_BLACK);
        // Swapped: NO stands left of YES.
        QVERIFY(noButton->mapToScene({0, 0}).x() < yesButton->mapToScene({0, 0}).x());
        click(yesButton);
        QCOMPARE(yes.count(), 1);
        QVERIFY(warning->property("exists").toBool()); // the buttons leave closing to the caller
        // The popup destroys itself after closing. The guard turns null at that moment, and the
        // raw pointer must not be used from then on; the spy keeps its own count and can still be
        // read.
        QPointer<QObject> guard(warning);
        click(named(warning, "closeButton"));
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(closed.count(), 1);
    }

    // Half-way through its fade a popup is one picture half over what lies
    // behind: no control of its own lets the panel or the screen show through.
    void popupFadesInAsOneLayer()
    {
        QObject *warning = popup("openWarning", {{"yesLabel", "Start again"}, {"noLabel", "Go back"}});
        QVERIFY(warning);
        QMetaObject::invokeMethod(warning, "open");
        QTRY_VERIFY(warning->property("opened").toBool());
        // The popup may report itself opened before its fade has ended. Without this second wait
        // the reference frame could be a half-faded one.
        QTRY_COMPARE(warning->property("opacity").toDouble(), 1.0);
        const QImage shown = m_view->grabWindow();
        warning->setProperty("opacity", 0.0);
        const QImage behind = m_view->grabWindow();
        warning->setProperty("opacity", 0.5);
        const QImage halfway = m_view->grabWindow();
        grab("kit-popup-halfway");
        int worst = 0;
        QPoint at;
        for (int y = 0; y < halfway.height(); ++y) {
            for (int x = 0; x < halfway.width(); ++x) {
                // Each channel of the half-way frame must be the mean of the other two. Say the
                // scene is 100, the panel 200 and a button 40: as one layer the button shows (40 +
                // 100) / 2 = 70, but if the parts faded separately it would show (40 + 150) / 2 =
                // 95, off by 25.
                const QRgb a = shown.pixel(x, y), b = behind.pixel(x, y), m = halfway.pixel(x, y);
                const int off = std::max({qAbs(qRed(m) - (qRed(a) + qRed(b)) / 2),
                                          qAbs(qGreen(m) - (qGreen(a) + qGreen(b)) / 2),
                                          qAbs(qBlue(m) - (qBlue(a) + qBlue(b)) / 2)});
                if (off > worst) {
                    worst = off;
                    at = QPoint(x, y);
                }
            }
        }
        // A difference of up to 4 levels of 255 passes as rounding. The message names the first
        // pixel with the largest difference.
        QVERIFY2(worst <= 4, qPrintable(QStringLiteral("half-way frame off the even mix by %1 at (%2, %3)")
                                                .arg(worst)
                                                .arg(at.x())
                                                .arg(at.y())));
        QMetaObject::invokeMethod(warning, "dismiss", Q_ARG(QVariant, true));
    }

    void descriptionPopupShowsGotItOnlyWithTheButton_data()
    {
        QTest::addColumn<bool>("hasButton");
        QTest::newRow("without button") << false;
        QTest::newRow("with button") << true;
    }
    void descriptionPopupShowsGotItOnlyWithTheButton()
    {
        QFETCH(bool, hasButton);
        QObject *description = popup("openDescription", {{"title", "Small plants"},
                                                         {"description", "Up to 40 cm tall, on a shelf or a desk."},
                                                         {"hasButton", hasButton}});
        QMetaObject::invokeMethod(description, "open");
        QTRY_VERIFY(description->property("opened").toBool());
        QCOMPARE(named(description, "title")->property("text").toString(), QStringLiteral("SMALL PLANTS"));
        // isVisible() also depends on the item's parents, so it says something about the button
        // only once the popup is open.
        QCOMPARE(named(description, "gotItButton")->isVisible(), hasButton);
        if (hasButton) {
            grab("kit-description-popup");
            QPointer<QObject> guard(description);
            click(named(description, "gotItButton"));
            QTRY_VERIFY(guard.isNull());
        } else {
            QMetaObject::invokeMethod(description, "dismiss", Q_ARG(QVariant, true));
        }
    }

    // Where a picture's drawn part sits off its centre, as fractions of its size.
    void drawnCentreOfAPicture_data()
    {
        QTest::addColumn<QRect>("drawn");
        QTest::addColumn<QPointF>("offset");
        // The picture is 100 by 200 with its centre at (50, 100). This part is centred at (50,
        // 150), which is 50 of 200 rows too low and so 0.25.
        QTest::newRow("standing at the bottom") << QRect(40, 100, 20, 100) << QPointF(0, 0.25);
        QTest::newRow("centred") << QRect(25, 50, 50, 100) << QPointF(0, 0);
        QTest::newRow("top left corner") << QRect(0, 0, 50, 100) << QPointF(-0.25, -0.25);
        QTest::newRow("nothing drawn") << QRect() << QPointF(0, 0);
    }
    void drawnCentreOfAPicture()
    {
        QFETCH(QRect, drawn);
        QFETCH(QPointF, offset);
        QImage picture(100, 200, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        // A faint contact shadow across the whole width does not count.
        for (int x = 0; x < 100; ++x)
            picture.setPixel(x, 199, qRgba(0, 0, 0, 12));
        // right() and bottom() of a QRect are its last pixels, so the loops include them: 20
        // columns from 40 end at 59.
        if (!drawn.isNull())
            for (int y = drawn.top(); y <= drawn.bottom(); ++y)
                for (int x = drawn.left(); x <= drawn.right(); ++x)
                    picture.setPixel(x, y, qRgba(40, 90, 50, 255));
        // If the shadow's alpha of 12 counted, the centred part would reach from row 50 to 199 and
        // report 0.125 instead of 0.
        QCOMPARE(VisibleCentre::offsetOf(picture), offset);
    }

    void loadingWipeSteps_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("corners");
        QTest::newRow("start: left part") << 0.0 << 1 << 4;
        QTest::newRow("1.5 s: left plus wedge") << 1.5 << 2 << 4;
        QTest::newRow("2.5 s: whole picture") << 2.5 << 3 << 4;
        QTest::newRow("4.2 s: bottom-right wedge") << 4.2 << 5 << 3;
        QTest::newRow("6 s: cycle again") << 5.5 << 6 << 4;
    }
    void loadingWipeSteps()
    {
        QFETCH(double, seconds);
        QFETCH(int, step);
        QFETCH(int, corners);
        LoadingWipe wipe;
        wipe.setProperty("width", 264);
        wipe.setProperty("height", 100);
        wipe.setProperty("pictureWidth", 264);
        // Time is fed by hand in ticks of 0.1 s, so no clock is involved. The 1e-9 keeps the last
        // tick when the sum drifts slightly: 1.5 s takes 15 ticks, 0 s none.
        for (double t = 0; t + 0.1 <= seconds + 1e-9; t += 0.1)
            wipe.advance(0.1);
        QCOMPARE(wipe.step(), step);
        QCOMPARE(wipe.polygon().size(), corners);
        // Steps count on across cycles of five, so step 6 has the shape of step 1. In that shape
        // the second corner is at half the width, 264 / 2 = 132.
        if (step % 5 == 3)
            QCOMPARE(wipe.polygon(), QPolygonF({{0, 0}, {264, 0}, {264, 100}, {0, 100}}));
        if (step % 5 == 1)
            QCOMPARE(wipe.polygon().at(1), QPointF(132, 0));
    }

    void brightnessSliderStartsAndSteps()
    {
        QObject *slider = child("slider");
        QQuickItem *track = named(slider, "brightnessSlider");
        QVERIFY(track);
        QCOMPARE(track->property("visualPosition").toDouble(), 0.75);
        QCOMPARE(slider->property("value").toDouble(), 0.2);
        QSignalSpy changes(slider, SIGNAL(change()));
        click(named(slider, "brightnessLow"));
        // One click moves the value by 60 over the track's width; a track 600 wide would give 0.1
        // and take 0.2 down to 0.1.
        const double step = 60.0 / track->width();
        QVERIFY(qAbs(slider->property("value").toDouble() - (0.2 - step)) < 1e-9);
        QCOMPARE(changes.count(), 1);
        // At 0.4 the upper button must change nothing, and a track value of -1 must come out as
        // -0.4. With those ends, 0.2 lies at 0.6 / 0.8 = 0.75, the position checked above.
        track->setProperty("value", 0.4);
        click(named(slider, "brightnessHigh"));
        QCOMPARE(slider->property("value").toDouble(), 0.4);
        track->setProperty("value", -1.0);
        QCOMPARE(slider->property("value").toDouble(), -0.4);
    }

    void legendIconPictureIsHalfItsSize()
    {
        QQuickItem *legend = qobject_cast<QQuickItem *>(child("legend"));
        QCOMPARE(legend->width(), 80.0);
        QQuickItem *picture = legend->property("iconItem").value<QQuickItem *>();
        QCOMPARE(picture->width(), 40.0);
        // A 40-wide picture in an 80-wide icon is centred when its x is 20.
        QCOMPARE(picture->x() + picture->width() / 2, 40.0);
    }

    void displayObjectsAreSavedAtTheDevicesPixels()
    {
        QQuickItem *legend = qobject_cast<QQuickItem *>(child("legend"));
        QImage saved;
        bool done = false;
        // The image arrives through a callback that writes to this function's locals, so the test
        // has to wait for it here.
        Assets::saveDisplayObject(legend, [&](const QImage &image) {
            saved = image;
            done = true;
        });
        QTRY_VERIFY(done);
        // 1920 pixels over a 960-point stage: two pixels a point.
        QCOMPARE(saved.size(), QSize(160, 160));
        // A pixel near the corner must have the icon's own colour, which a blank image of the
        // right size would not.
        QCOMPARE(QColor(saved.pixel(4, 4)), QColor(0xa9, 0xa3, 0x35));
    }

    void alertPopupRunsItsCallbackOnce()
    {
        int calls = 0;
        QSignalSpy requested(&m_services.alerts, &AlertPopup::requested);
        m_services.alerts.show("Warning", "The catalogue could not be read.", [&calls] { ++calls; });
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(1).toString(), QStringLiteral("WARNING"));
        const int id = requested.first().at(0).toInt();
        // The first acknowledgement uses up the id. The second must find nothing left to call, so
        // the count stays at 1.
        m_services.alerts.acknowledge(id);
        m_services.alerts.acknowledge(id);
        QCOMPARE(calls, 1);
        // An alert without a callback still has to leave the pending list when it is acknowledged.
        m_services.alerts.show("Whoa!", "No callback.");
        m_services.alerts.acknowledge(requested.last().at(0).toInt());
        QCOMPARE(m_services.alerts.pendingCount(), 0);
    }
};

QTEST_MAIN(TestKit)
#include "tst_kit.moc"
