/*
 * Puts a coloured scene in a real window, asks the controller for a picture of it, and checks the
 * picture's size, a few of its pixels, the log lines and the cached copy. The tests share one
 * controller, so init() and cleanup() empty its cache and reset the theme around each of them.
 * Tests that need a visible area call showArea() before take(), which turns the callback into a
 * return value, and linesDuring() wraps a step to collect what it logs.
 */
#include "ScreenshotController.h"
#include "Theme.h"
#include "components/ScreenshotView.h"
#include "debug/Debugger.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// A photo area in green with a red control on it, as the editor's drop area
// with an active item's buttons.
static const char *const PhotoArea = R"(
import QtQuick
Rectangle {
    color: "#3a7d44"
    Rectangle { objectName: "controls"; color: "#ff0000"; x: 20; y: 20; width: 60; height: 60 }
}
)";

class TestScreenshot : public QObject
{
    Q_OBJECT
    ScreenshotController m_screenshots;
    // Declared before the window, so it is destroyed after it and outlives the items it created.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Belongs to m_window through its QObject parent, so the pointer is dead once the window is
    // reset.
    QQuickItem *m_area = nullptr;

    void showArea()
    {
        // The size comes from the theme, so setupStage() has to run before this.
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(Theme::instance()->width(), Theme::instance()->height());
        QQmlComponent component(&m_engine);
        component.setData(PhotoArea, QUrl());
        m_area = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(m_area, qPrintable(component.errorString()));
        // The QObject parent makes the window delete the area; the visual parent puts it into the
        // scene so that it is drawn. Both are needed.
        m_area->setParent(m_window.get());
        m_area->setParentItem(m_window->contentItem());
        m_area->setSize(QSizeF(Theme::instance()->width(), Theme::instance()->height()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QImage take(bool afterNextFrame, QQuickItem *item)
    {
        QImage taken;
        bool done = false;
        auto deliver = [&](const QImage &image) {
            taken = image;
            done = true;
        };
        if (afterNextFrame)
            m_screenshots.getScreenshotAfterNextFrame(item, deliver);
        else
            m_screenshots.getScreenshot(item, deliver);
        // Never inside the call.
        [&] { QVERIFY2(!done, "delivered inside the call"); }();
        // The check macros leave with a bare return, which a function returning QImage cannot
        // contain, so they sit in void lambdas. A failure ends the lambda and marks the test as
        // failed, while take() itself goes on to its return.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 10000); }();
        return taken;
    }
    static QStringList linesDuring(const std::function<void()> &step)
    {
        // The spy lives as long as this call, so it catches the lines of the step alone, including
        // those logged while the step waits in the event loop.
        QSignalSpy lines(Debugger::notifier(), &Debugger::lineAdded);
        step();
        QStringList out;
        for (const QList<QVariant> &line : std::as_const(lines))
            out << line.first().toString();
        return out;
    }
    // Counts lines, not occurrences: a line with the text in it twice counts once.
    static int countContaining(const QStringList &lines, const QString &text)
    {
        return static_cast<int>(
                std::count_if(lines.begin(), lines.end(), [&](const QString &l) { return l.contains(text); }));
    }

private slots:
    void init()
    {
        m_screenshots.dispose();
        Theme::resetForTesting();
        Theme::setupStage(960, 540, 160, 160, QString());
    }
    void cleanup()
    {
        // The window goes first and deletes the area with it; the pointer is cleared after that.
        m_window.reset();
        m_area = nullptr;
        m_screenshots.dispose();
        Theme::resetForTesting();
    }

    void pictureHasTheDevicesPixels_data()
    {
        QTest::addColumn<QSize>("device");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("os");
        QTest::newRow("960x540 phone, one pixel a point") << QSize(960, 540) << 160 << QString();
        QTest::newRow("1024x768 tablet") << QSize(1024, 768) << 160 << QString();
        QTest::newRow("2048x1536 tablet, two pixels a point") << QSize(2048, 1536) << 264 << QStringLiteral("iPad");
    }
    void pictureHasTheDevicesPixels()
    {
        QFETCH(QSize, device);
        QFETCH(int, dpi);
        QFETCH(QString, os);
        // init() has already set up a 960x540 stage, which must go before the row's own device can
        // take its place.
        Theme::resetForTesting();
        Theme::setupStage(device.width(), device.height(), dpi, dpi, os);
        showArea();
        const QImage picture = take(false, m_area);
        QCOMPARE(picture.size(), device);
        // Turns points into picture pixels. At two pixels a point the probe at 50,50 becomes pixel
        // 100,100, inside the control, which then spans 40 to 160.
        const double perPoint = double(device.width()) / Theme::instance()->width();
        QCOMPARE(QColor(picture.pixel(int(50 * perPoint), int(50 * perPoint))), QColor(0xff, 0, 0));
        QCOMPARE(QColor(picture.pixel(device.width() - 2, device.height() - 2)), QColor(0x3a, 0x7d, 0x44));
    }

    void controlsHiddenBeforeTheNextFrameAreNotInThePicture()
    {
        showArea();
        QQuickItem *controls = m_area->findChild<QQuickItem *>("controls");
        // No event is handled between hiding and asking, so the last frame drawn still shows the
        // control. Point 50,50 lies inside it (20 to 80) and would be red if that frame were used.
        controls->setVisible(false);
        const QImage picture = take(true, m_area);
        QCOMPARE(picture.size(), QSize(960, 540));
        QCOMPARE(QColor(picture.pixel(50, 50)), QColor(0x3a, 0x7d, 0x44));
    }

    void secondCallReturnsTheSamePictureWithoutRendering()
    {
        showArea();
        QImage first;
        const QStringList firstLines = linesDuring([&] { first = take(false, m_area); });
        QCOMPARE(countContaining(firstLines, "[Screenshot] Getting screenshot..."), 1);
        QCOMPARE(countContaining(firstLines, "[Screenshot] Screenshot does not exist, creating..."), 1);
        QCOMPARE(countContaining(firstLines, "[Screenshot] Screenshot created."), 1);
        QCOMPARE(countContaining(firstLines, "[Screenshot] Elapsed time: "), 1);

        // Another picture under the area must not matter now.
        m_area->setProperty("color", QColor(Qt::blue));
        QImage second;
        const QStringList secondLines = linesDuring([&] { second = take(false, m_area); });
        QCOMPARE(countContaining(secondLines, "creating"), 0);
        QCOMPARE(countContaining(secondLines, "[Screenshot] Getting cache, size: "), 1);
        // Copies of a QImage share one key while a new rendering gets another, so this tells a
        // cached picture from a repeated one even when the pixels match.
        QCOMPARE(second.cacheKey(), first.cacheKey());
    }

    void callsDuringTheRenderShareOnePicture()
    {
        showArea();
        QList<QImage> taken;
        QStringList lines = linesDuring([&] {
            // Both requests go out before the event loop runs again, so the second meets the first
            // still unanswered. take() would wait in between.
            for (int i = 0; i < 2; ++i)
                m_screenshots.getScreenshot(m_area, [&](const QImage &image) { taken << image; });
            // The wait belongs inside the step, or the lines logged while rendering would be
            // missed.
            QTRY_COMPARE_WITH_TIMEOUT(taken.size(), 2, 10000);
        });
        QCOMPARE(countContaining(lines, "creating"), 1);
        QCOMPARE(taken.at(0).cacheKey(), taken.at(1).cacheKey());
    }

    void disposeEmptiesTheCache()
    {
        showArea();
        take(false, m_area);
        QVERIFY(m_screenshots.hasCache());
        QStringList lines = linesDuring([&] { m_screenshots.dispose(); });
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains("[Screenshot] Disposing cache."));
        lines = linesDuring([&] { QVERIFY(m_screenshots.cache().isNull()); });
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains("[Screenshot] Getting empty cache"));
        // With nothing left to drop, dispose() stays silent.
        lines = linesDuring([&] { m_screenshots.dispose(); });
        QVERIFY(lines.isEmpty());
        // The next request renders anew.
        lines = linesDuring([&] { take(false, m_area); });
        QCOMPARE(countContaining(lines, "creating"), 1);
    }

    void anAreaOffTheScreenGivesNoPicture()
    {
        // Has a size but no window. The null picture still arrives through the callback, and it
        // must not be kept as a cached result.
        QQuickItem loose;
        loose.setSize(QSizeF(100, 100));
        const QStringList lines = linesDuring([&] { QVERIFY(take(false, &loose).isNull()); });
        QVERIFY(countContaining(lines, "not on the screen") == 1);
        QVERIFY(!m_screenshots.hasCache());
    }

    // The result screen's background: the part of the picture that covers its box.
    void backgroundCoversItsBoxKeepingProportions_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QRectF>("shown");
        QTest::newRow("same shape: all of it") << QSizeF(1920, 1080) << QSizeF(960, 540) << QRectF(0, 0, 1920, 1080);
        // The square box needs 1000 of the 2000 columns at full height, leaving (2000 - 1000) / 2
        // = 500 on each side. The result is in picture pixels, not box units.
        QTest::newRow("wider picture: the middle columns")
                << QSizeF(2000, 1000) << QSizeF(1000, 1000) << QRectF(500, 0, 1000, 1000);
        // The widths match, so 768 of 1536 rows are shown, starting at (1536 - 768) / 2 = 384.
        QTest::newRow("taller picture: the middle rows")
                << QSizeF(1024, 1536) << QSizeF(1024, 768) << QRectF(0, 384, 1024, 768);
        QTest::newRow("no picture") << QSizeF(0, 0) << QSizeF(960, 540) << QRectF();
    }
    void backgroundCoversItsBoxKeepingProportions()
    {
        QFETCH(QSizeF, picture);
        QFETCH(QSizeF, box);
        QFETCH(QRectF, shown);
        QCOMPARE(ScreenshotView::coverSource(picture, box), shown);
    }
};

QTEST_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
