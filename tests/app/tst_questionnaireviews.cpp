/*
 * Shows the questionnaire's real views on a stage and measures what is laid out and drawn. A data
 * row first sets the theme up for one device, then a view is shown, its items are found by name
 * and their scene rectangles or pixels are compared with the design. Mismatches gather in a
 * measure object and are checked together, so one run reports them all. The theme is shared state
 * and has to be reset before each device, and the assets are loaded once, before the first view.
 */
#include "Assets.h"
#include "DesignMeasure.h"
#include "DesignedDevices.h"
#include "LegibilityMeasure.h"
#include "Screenshot.h"
#include "TestServices.h"
#include "Theme.h"
#include "ViewStage.h"
#include "VisualTree.h"
#include "data/SharedData.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <algorithm>
#include <cmath>

// Keeps the statically linked QML modules in the program; the views are looked up in them at run
// time.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)

namespace {
// setUpDevice() fetches these columns by name and type, so both must change together. A test adds
// its own columns after these, and its rows must give their values in the same order.
void addDeviceColumns()
{
    QTest::addColumn<unsigned>("fullWidth");
    QTest::addColumn<unsigned>("fullHeight");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("os");
}

} // namespace

// The questionnaire's views at each device: the plant-count layout measured in
// design units, and the light header title over the space screen's photos.
class TestQuestionnaireViews : public QObject
{
    Q_OBJECT

    TestServices m_services;
    // Built on m_services and therefore declared after it, so that it is also destroyed first.
    ViewStage m_stage {m_services};

    // Works only inside a test whose data function called addDeviceColumns(), since QFETCH reads
    // the current row. The theme is reset first so that nothing of the previous device remains,
    // and this must happen before a view is shown.
    void setUpDevice()
    {
        QFETCH(unsigned, fullWidth);
        QFETCH(unsigned, fullHeight);
        QFETCH(double, dpi);
        QFETCH(QString, os);
        Theme::resetForTesting();
        Theme::setupStage(fullWidth, fullHeight, dpi, dpi, os);
    }

    QQuickItem *item(const QString &name) const { return m_stage.item(name); }
    QString show(const QString &view) { return m_stage.showScreen(view); }
    // Items have different parents, so their own x and y cannot be compared. Mapping to the scene
    // puts them all in one coordinate system.
    static QRectF sceneRect(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // A picture button's picture: its touch area less the hit margin.
    static QRectF pictureRect(const QQuickItem *button)
    {
        // The property holds the margin of both sides together: a value of 20 means 10 on each
        // side, so half of it is taken off every edge.
        const qreal margin = button->property("hitMargin").toReal() / 2;
        return sceneRect(button).adjusted(margin, margin, -margin, -margin);
    }

    void shoot(const QString &name) { saveScreenshot(m_stage.window()->grabWindow(), name); }

    using Measure = DesignMeasure;

private slots:
    // The stage is set up before the assets are loaded. Loading reports its end by a signal, so
    // the test runs the event loop for up to ten seconds and stops the run if nothing comes.
    void initTestCase()
    {
        Theme::setupStage(1920, 1080, 320, 320, QString());
        QSignalSpy loaded(&m_services.assets, &Assets::loaded);
        m_services.assets.load();
        QVERIFY(loaded.wait(10000));
    }
    void cleanupTestCase() { m_stage.clear(); }

    void plantCountLayoutFollowsTheDesign_data()
    {
        addDeviceColumns();
        for (const DesignedDevice &d : designedDevices())
            QTest::newRow(d.name) << d.width << d.height << d.dpi << d.os;
    }
    void plantCountLayoutFollowsTheDesign()
    {
        setUpDevice();
        // show() returns an empty string on success and otherwise the reason, which becomes the
        // failure message.
        const QString shown = show(QStringLiteral("ChoosePlantsScreenView.qml"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        // Read after setUpDevice(), because the stage size differs from device to device.
        const QSizeF stage(Theme::instance()->width(), Theme::instance()->height());
        // Every item is looked up before anything is measured, because the lines below use the
        // pointers without checking them. A missing one is reported here by name.
        for (const QString part : {"column", "rule", "help", "title", "question", "picture", "count", "minus", "plus"})
            for (const QString key : {"small", "medium", "large"})
                QVERIFY2(item(part + "-" + key), qPrintable(part + "-" + key));
        QVERIFY(item("rateButton"));
        Measure m;

        const QRectF middle = sceneRect(item("column-medium"));
        // Each call compares a measured length with its design value and notes a miss instead of
        // ending the test.
        m.design("middle column width", middle.width(), 666);
        m.design("column height", middle.height(), 655);
        // Measured as a distance from the stage's centre, so the design value is 0 at any stage
        // width.
        m.design("columns' horizontal centre off the stage's", middle.center().x() - stage.width() / 2, 0);
        // Only the second and third columns show a rule. The small column has one too, but it must
        // stay hidden, as checked after this loop.
        for (const QString key : {"medium", "large"}) {
            const QRectF rule = sceneRect(item("rule-" + key));
            m.design("rule width", rule.width(), 3);
            m.design("rule height", rule.height(), 655);
            m.design("rule centre off the stage's middle", rule.center().y() - stage.height() / 2, 0);
        }
        QCOMPARE(item("rule-small")->isVisible(), false);

        for (const QString key : {"small", "medium", "large"}) {
            const QRectF column = sceneRect(item("column-" + key));
            const QRectF help = sceneRect(item("help-" + key));
            m.design(key + " title touch width", help.width(), 666);
            m.atLeast(key + " title touch height", help.height(), 130);
            const QRectF question = sceneRect(item("question-" + key));
            m.design("question icon width", question.width(), 61);
            m.design("question icon height", question.height(), 61);
            m.design(key + " title top off the column top", sceneRect(item("title-" + key)).top() - column.top(), 0);
            m.design(key + " picture touch width", sceneRect(item("picture-" + key)).width(), 666);

            const QRectF minus = pictureRect(item("minus-" + key));
            const QRectF plus = pictureRect(item("plus-" + key));
            // The expected width comes from the loaded texture, so the design follows the picture
            // if it is replaced.
            const double addWidth = m_services.assets.textureWidth(QStringLiteral("btn-add"), 0, false);
            m.design("minus picture width", minus.width(), addWidth);
            m.design("plus picture width", plus.width(), addWidth);
            // The gap is between the pictures, not the touch areas. With a hitMargin of 20, the
            // touch areas would come 10 closer on each side and leave 56.
            m.design(key + " gap between minus and plus", plus.left() - minus.right(), 76);
            m.design(key + " buttons' bottom off the column bottom", minus.bottom() - column.bottom(), 0);
            // The pair is centred as a whole: the midpoint between the left edge of minus and the
            // right edge of plus must fall on the column's centre.
            m.design(key + " buttons off the column centre", (minus.left() + plus.right()) / 2 - column.center().x(),
                     0);
            // The number may touch the buttons' pictures from above but must not run into them.
            QVERIFY(sceneRect(item("count-" + key)).bottom() <= minus.top());
        }

        QQuickItem *rate = item("rateButton");
        const QRectF button = sceneRect(rate);
        // The side offset is added to the design margin of 32 on the right only; the bottom margin
        // stays the same.
        m.design("rate button from the right", stage.width() - button.right(), 32 + Theme::sideOffset());
        m.design("rate button from the bottom", stage.height() - button.bottom(), 32);
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
        // The default white pill with a black label.
        QCOMPARE(rate->property("color").value<QColor>(), QColor(Qt::white));
        QCOMPARE(rate->property("labelColor").value<QColor>(), QColor(Qt::black));
        // The row's name becomes part of the picture's name, with spaces turned into hyphens.
        shoot(QStringLiteral("plants-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    }

    // The light header title must read well over either photo at any device.
    void headerTitleIsLegibleOverThePhotos_data()
    {
        addDeviceColumns();
        QTest::addColumn<QString>("photo");
        for (const DesignedDevice &d : designedDevices())
            for (const QString photo : {"bg-outdoor", "bg-indoor"})
                QTest::addRow("%s, %s", d.name, qPrintable(photo)) << d.width << d.height << d.dpi << d.os << photo;
    }
    void headerTitleIsLegibleOverThePhotos()
    {
        QFETCH(QString, photo);
        setUpDevice();
        m_services.journey.setSelectedJourney(QStringLiteral("Rate"));
        const QString shown = show(QStringLiteral("ChooseSpaceScreenView.qml"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        // Both tiles show the same photo, so the whole title lies over it.
        for (const QString tile : {"outdoorTile", "indoorTile"}) {
            item(tile)->setProperty("skin", photo);
            // The photo is the tile's background image; wait until it is drawn.
            const auto *background = item(tile)->property("background").value<QQuickItem *>();
            QVERIFY(background);
            // Pictures may load in the background. Status 1 is Image.Ready, and the macro keeps
            // the event loop running until it is reached.
            QTRY_COMPARE(background->property("status").toInt(), 1);
            // A ready status could still belong to the picture shown before, so the source has to
            // name the wanted photo as well.
            QVERIFY(background->property("source").toString().contains(photo));
        }
        QQuickItem *title = item("headerTitle");
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QStringLiteral("MY SPACE IS..."));
        // The comma and its space are replaced together first. With single spaces first, "A,
        // bg-indoor" would become "A,-bg-indoor" instead of "A-bg-indoor".
        shoot(QStringLiteral("space-%1").arg(QTest::currentDataTag()).replace(", ", "-").replace(' ', '-'));

        // The glyphs against what lies right around them; the measure finds
        // them by drawing the title once more in black.
        LegibilityMeasure m;
        m.text(QStringLiteral("title"), m_stage.window(), title);
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
    }

    // The size help's picture: a plant standing at the bottom of its box. What
    // it draws, not the box, is centred on the text beside it.
    void sizeHelpCentresItsPictureOnTheText_data()
    {
        addDeviceColumns();
        QTest::addColumn<QString>("size");
        for (const DesignedDevice &d : designedDevices())
            for (const QString size : {"small", "medium", "large"})
                QTest::addRow("%s, %s", d.name, qPrintable(size)) << d.width << d.height << d.dpi << d.os << size;
    }
    void sizeHelpCentresItsPictureOnTheText()
    {
        QFETCH(QString, size);
        setUpDevice();
        const QString shown = show(QStringLiteral("ChoosePlantsScreenView.qml"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        QQuickItem *help = item("help-" + size);
        QVERIFY(help);
        // The click is sent to the window at the middle of the help area, so it passes through the
        // normal event delivery and must hit the right item.
        QTest::mouseClick(m_stage.window(), Qt::LeftButton, {}, sceneRect(help).center().toPoint());
        QQuickItem *box = nullptr;
        // The popup is not part of the screen's own items, so it is searched for everywhere, and
        // repeatedly, because it appears some time after the click.
        QTRY_VERIFY((box = m_stage.anywhere(QStringLiteral("iconBox"))) != nullptr);
        QQuickItem *text = m_stage.anywhere(QStringLiteral("textColumn"));
        QVERIFY(text);
        // The fade is on the popup's outer item. Its class is private to Qt, so the climb through
        // the parents recognises it by class name.
        QQuickItem *popup = box;
        while (popup && !popup->inherits("QQuickPopupItem"))
            popup = popup->parentItem();
        QVERIFY(popup);
        // Waits for the fade to end: a half-transparent picture would come out lighter, and the
        // brightness test below could miss parts of it.
        QTRY_COMPARE(popup->opacity(), 1.0);
        const QImage frame = m_stage.window()->grabWindow();
        // Scene units are used as pixel positions here, which holds while the window has one pixel
        // per unit. Clipping to the frame keeps pixel() inside the image.
        const QRect area = sceneRect(box).toAlignedRect().intersected(frame.rect());
        // The two start out swapped, so that the first dark pixel sets both. If none is found,
        // bottom stays above top and the check after the loop fails.
        int top = area.bottom(), bottom = area.top();
        // Pixels with a grey value below 215 count as the picture and lighter ones as background;
        // only the topmost and lowest such rows matter.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(frame.pixel(x, y)) < 215) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QVERIFY2(bottom > top, "the picture is not drawn");
        DesignMeasure m;
        // Rows are counted whole, so 1 is added before halving: rows 100 to 199 cover 100 to 200,
        // and their centre is 150.
        m.atMost(QStringLiteral("drawn picture's centre off the text's"),
                 std::abs((top + bottom + 1) / 2.0 - sceneRect(text).center().y()), 8);
        // Saved before the verdict, so that a failing row leaves its picture behind too.
        shoot(QStringLiteral("size-help-%1").arg(QTest::currentDataTag()).replace(", ", "-").replace(' ', '-'));
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
    }
};

QTEST_MAIN(TestQuestionnaireViews)
#include "tst_questionnaireviews.moc"
