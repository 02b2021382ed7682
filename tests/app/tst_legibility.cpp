/*
 * Renders single screens on a stage, once for each device in kDevices, and measures contrast and
 * spacing in the resulting frames. Looks come from the installed database, loaded once in
 * initTestCase(), while the journey data is reset before each row. A row sets the device, prepares
 * the journey, shows the view, waits for its pictures and only then measures, because the frame
 * has to hold the final photo. The measuring objects collect their misses as text, so a row
 * reports all of them together at its end.
 */
#include "Assets.h"
#include "DesignMeasure.h"
#include "LegibilityMeasure.h"
#include "Screenshot.h"
#include "TestServices.h"
#include "Theme.h"
#include "ViewStage.h"
#include "VisualTree.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "data/models/ImagePaths.h"
#include "sliders/LooksSlider.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <limits>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)

namespace {
// Width, height and dpi go to Theme::setupStage() as they stand, in pixels. The name gives the
// size in density-independent units: 1920 pixels at 320 dpi are 960 at 160 dpi.
struct Device
{
    const char *name;
    unsigned width;
    unsigned height;
    double dpi;
    const char *os;
};

// The data functions loop over three devices by a literal 3, so a new entry here needs those loops
// changed too.
const Device kDevices[] = {
        {"960x540", 1920, 1080, 320, ""},
        {"853x480", 2560, 1440, 480, ""},
        {"1024x768", 2048, 1536, 264, "iPad"},
};
} // namespace

// What the user reads and presses, measured in the rendered frames at each
// device: the header's title and icons over every photo they are shown on (a
// text keeps 4.5:1, an icon or an outline 3:1 against what is really behind
// it), the e-mail form's texts and pills, and labels that keep to their pills.
class TestLegibility : public QObject
{
    Q_OBJECT

    TestServices m_services;
    // Built from m_services, so it has to be declared after it: members are constructed in this
    // order and destroyed in reverse, which keeps the services alive as long as the stage.
    ViewStage m_stage {m_services};
    LookList m_looks;

    QQuickItem *item(const QString &name) const { return m_stage.item(name); }
    void setUpDevice(int device)
    {
        // The index comes from the row's device column and must lie within kDevices. The theme is
        // reset first so that nothing of the previous row's device carries over, and this has to
        // happen before the view is shown.
        const Device &d = kDevices[device];
        Theme::resetForTesting();
        Theme::setupStage(d.width, d.height, d.dpi, d.dpi, QString::fromLatin1(d.os));
    }
    void shoot(const QString &name)
    {
        saveScreenshot(m_stage.window()->grabWindow(),
                       QStringLiteral("legibility-%1").arg(name).replace(' ', '-').replace(',', ""));
    }
    // Gathers the visible images below root, then waits for each to leave the Loading state. An
    // image without a source, or one that failed to load, ends the wait as well. On a timeout the
    // macro returns from this helper only: the failure is recorded, but the caller runs on.
    static void waitForPictures(QQuickItem *root)
    {
        QList<QQuickItem *> images;
        // A std::function rather than auto, because the lambda has to call itself by name.
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (at->inherits("QQuickImage") && at->isVisible())
                images << at;
            for (QQuickItem *child : at->childItems())
                walk(child);
        };
        walk(root);
        for (QQuickItem *image : images)
            QTRY_VERIFY_WITH_TIMEOUT(image->property("status").toInt() != 2, 10000); // not Loading
    }
    // The header's title and its icons, as far as the screen shows them.
    void measureHeader(LegibilityMeasure &m, const QString &where)
    {
        // Parts that are missing, hidden or without text are skipped silently, since not every
        // screen has them all. A test that depends on one of them must check for it first, as
        // editorBackButton() does.
        QQuickWindow *window = m_stage.window();
        const int margin = 3;
        QQuickItem *title = item("headerTitle");
        if (title && !title->property("text").toString().isEmpty())
            m.text(where + ", title", window, title);
        for (const QString button : {"backButton", "homeButton"}) {
            QQuickItem *icon = item(button);
            if (icon && icon->isVisible())
                m.pictureButton(where + ", " + button, window, icon, margin);
        }
    }

    static void addRows(int photos, const char *what)
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("photo");
        // Gives one row for each pair of device and photo: nine photos make 27 rows. Tags count
        // from 1 and the data from 0, so "853x480, look 4" carries device 1 and photo 3.
        for (int d = 0; d < 3; ++d)
            for (int p = 0; p < photos; ++p)
                QTest::addRow("%s, %s %d", kDevices[d].name, what, p + 1) << d << p;
    }

private slots:
    void initTestCase()
    {
        Theme::setupStage(1920, 1080, 320, 320, QString());
        // The source answers with the largest finite double, so no finite version number can be
        // higher than it.
        ImagePaths::setShippedVersionSource([] { return std::optional<double>(std::numeric_limits<double>::max()); });
        // QSignalSpy::wait() succeeds only on a signal that arrives while it waits, so loaded has
        // to come from the event loop and not from within load() itself. The same goes for the
        // database below.
        QSignalSpy loaded(&m_services.assets, &Assets::loaded);
        m_services.assets.load();
        QVERIFY(loaded.wait(10000));
        QSignalSpy opened(&m_services.database, &DB::databaseSetupSuccess);
        m_services.database.init(qEnvironmentVariable("VERDANTA_INSTALL_DIR") + "/assets/database.sqlite");
        QVERIFY(opened.wait(10000));
        // The looks may arrive after the call returns, so the next line waits for them. An empty
        // answer fails the setup here instead of letting every visual choice row skip.
        m_services.database.getLooks([&](const QString &, const LookList &found) { m_looks = found; }, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_looks.isEmpty(), 10000);
    }
    void cleanupTestCase() { m_stage.clear(); }
    void init() { m_services.journey.resetData(); }

    // Every look's photo under the looks screen's header.
    void looksHeader_data() { addRows(9, "look"); }
    void looksHeader()
    {
        QFETCH(int, device);
        QFETCH(int, photo);
        setUpDevice(device);
        const QString shown = m_stage.showScreen(QStringLiteral("LookAndFeelScreenView.qml"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        auto *slider = qobject_cast<LooksSlider *>(item("looksSlider"));
        QVERIFY(slider);
        QTRY_VERIFY_WITH_TIMEOUT(slider->pageCount() > 0, 10000);
        // The rows are laid out before the catalogue is known, with nine as the upper bound, so
        // surplus ones are skipped rather than failed.
        if (photo >= slider->pageCount())
            QSKIP("the catalogue shows fewer looks");
        slider->showPage(photo);
        QTRY_COMPARE_WITH_TIMEOUT(slider->pageShown(), photo, 5000);
        QQuickItem *pages = findInVisualTree(slider, "looksPages");
        // The page number can change before the strip has finished sliding. Photo 2 is at rest
        // when contentX is twice the strip's width; a frame taken earlier would show parts of two
        // photos behind the header.
        if (pages)
            QTRY_COMPARE_WITH_TIMEOUT(pages->property("contentX").toDouble(), photo * pages->width(), 5000);
        waitForPictures(m_stage.root());
        LegibilityMeasure m;
        measureHeader(m, QTest::currentDataTag());
        shoot(QTest::currentDataTag());
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
    }

    // Every look's template photo under the visual choice's header.
    void visualChoiceHeader_data() { addRows(9, "template"); }
    void visualChoiceHeader()
    {
        QFETCH(int, device);
        QFETCH(int, photo);
        if (photo >= m_looks.length())
            QSKIP("the catalogue holds fewer looks");
        setUpDevice(device);
        // Chosen before the view is created, so that the screen finds the look in the journey from
        // the start.
        m_services.journey.setSelectedLook(m_looks.at(photo));
        const QString shown = m_stage.showScreen(QStringLiteral("ChooseVisualScreenView.qml"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        waitForPictures(m_stage.root());
        LegibilityMeasure m;
        measureHeader(m, QTest::currentDataTag());
        shoot(QTest::currentDataTag());
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
    }

    // The space question's two photos, each under the whole header.
    void spaceHeader_data() { addRows(2, "photo"); }
    void spaceHeader()
    {
        QFETCH(int, device);
        QFETCH(int, photo);
        setUpDevice(device);
        m_services.journey.setSelectedJourney(QStringLiteral("Style"));
        const QString shown = m_stage.showScreen(QStringLiteral("ChooseSpaceScreenView.qml"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        // Both tiles get the same photo, so title and icons all lie over it, whichever tile is
        // beneath them. Row 0 tests the outdoor photo and row 1 the indoor one.
        const QString skin = photo == 0 ? QStringLiteral("bg-outdoor") : QStringLiteral("bg-indoor");
        for (const QString tile : {"outdoorTile", "indoorTile"})
            item(tile)->setProperty("skin", skin);
        waitForPictures(m_stage.root());
        LegibilityMeasure m;
        measureHeader(m, QTest::currentDataTag());
        shoot(QTest::currentDataTag());
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
    }

    // The editor's dark back button over a light and a dark photo of one's own.
    void editorBackButton_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<QColor>("photo");
        for (int d = 0; d < 3; ++d) {
            // A button that stands out on light can vanish on dark, and a middle grey leaves the
            // least room either way, hence three plain colours.
            QTest::addRow("%s, light photo", kDevices[d].name) << d << QColor(0xF3, 0xEC, 0xE0);
            QTest::addRow("%s, dark photo", kDevices[d].name) << d << QColor(0x1B, 0x1A, 0x1C);
            QTest::addRow("%s, mid photo", kDevices[d].name) << d << QColor(0x6E, 0x6A, 0x66);
        }
    }
    void editorBackButton()
    {
        QFETCH(int, device);
        QFETCH(QColor, photo);
        setUpDevice(device);
        // A picture of the stage's own size and a single colour, so the background does not depend
        // on how a photo would be cropped or scaled. It is cached before the view is shown.
        QImage picture(Theme::instance()->width(), Theme::instance()->height(), QImage::Format_RGB32);
        picture.fill(photo);
        m_services.journey.cacheUserPhoto(picture);
        const QString shown = m_stage.showScreen(QStringLiteral("PlantEditorScreenView.qml"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        waitForPictures(m_stage.root());
        // measureHeader() passes over a hidden button, so without this wait the row could succeed
        // with nothing measured.
        QTRY_VERIFY(item("backButton") && item("backButton")->isVisible());
        LegibilityMeasure m;
        measureHeader(m, QTest::currentDataTag());
        shoot(QTest::currentDataTag());
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
    }

    // The e-mail form: its error line and prompts are texts, the white send
    // pill's rim an outline; once sending, the button looks out of use.
    void emailForm_data()
    {
        QTest::addColumn<int>("device");
        for (int d = 0; d < 3; ++d)
            QTest::newRow(kDevices[d].name) << d;
    }
    void emailForm()
    {
        QFETCH(int, device);
        setUpDevice(device);
        // The popup is held in a property of a plain Item, which gives the test a root to show and
        // a handle to reach the popup by.
        const QString shown = m_stage.showQml("import QtQuick\nimport Verdanta\nItem { property var popup: "
                                              "DownloadPopup { objectName: \"downloadPopup\" } }");
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        auto *popup = m_stage.root()->property("popup").value<QObject *>();
        QVERIFY(popup);
        QMetaObject::invokeMethod(popup, "open");
        // A popup still fading in would mix with what is behind it and give a false contrast.
        QTRY_COMPARE(popup->property("opacity").toDouble(), 1.0);
        QObject *form = popup->property("form").value<QObject *>();
        // Empty fields and no consent make send() bring up the error line, and they keep the
        // prompts visible for measuring.
        form->setProperty("name", QString());
        form->setProperty("email", QString());
        form->setProperty("agreed", false);
        QMetaObject::invokeMethod(form, "send");
        QQuickItem *error = m_stage.anywhere(QStringLiteral("errorLine"));
        QTRY_COMPARE(error->opacity(), 1.0);
        QQuickWindow *window = m_stage.window();
        LegibilityMeasure m;
        m.text(QStringLiteral("error line"), window, error);
        for (const QString field : {"nameField", "emailField"}) {
            QQuickItem *input = m_stage.anywhere(field)->property("input").value<QQuickItem *>();
            // The prompt is taken to be the input's first child item; putting another item before
            // it in the field's QML would break this lookup.
            QQuickItem *prompt = input->childItems().value(0);
            QVERIFY(prompt && prompt->isVisible());
            m.text(field + " prompt", window, prompt);
        }
        QQuickItem *send = m_stage.anywhere(QStringLiteral("sendButton"));
        QQuickItem *rim = findInVisualTree(send, QStringLiteral("rim"));
        QVERIFY(rim && rim->isVisible());
        // The rim is judged within the whole button's box with a margin of 3, so the surroundings
        // just outside the pill are part of the measured area.
        m.picture(QStringLiteral("send button's rim"), window, rim, LegibilityMeasure::sceneBox(send, 3));
        shoot(QStringLiteral("%1 form").arg(QTest::currentDataTag()));
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));

        // Its label while it waits: far fainter than a label that can be pressed.
        QQuickItem *label = nullptr;
        // Depth first, keeping the first text found: the send button's label.
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (!label && at->inherits("QQuickText"))
                label = at;
            for (QQuickItem *child : at->childItems())
                walk(child);
        };
        walk(send);
        QVERIFY(label);
        LegibilityMeasure ready;
        // The label is recoloured red and then black by the two callbacks, with the same pair for
        // both states, so a difference between the two results comes from the button being
        // disabled and not from the colours.
        const double enabled = ready.contrast(
                QStringLiteral("ready"), window, LegibilityMeasure::sceneBox(label),
                [&] { label->setProperty("color", QColor(Qt::red)); },
                [&] { label->setProperty("color", QColor(Qt::black)); }, 4.5);
        send->setProperty("isEnabled", false);
        LegibilityMeasure waiting;
        // A minimum of 0 asks nothing of the waiting label here, since it is meant to be faint;
        // its ratio is judged below.
        const double disabled = waiting.contrast(
                QStringLiteral("waiting"), window, LegibilityMeasure::sceneBox(label),
                [&] { label->setProperty("color", QColor(Qt::red)); },
                [&] { label->setProperty("color", QColor(Qt::black)); }, 0);
        shoot(QStringLiteral("%1 form sending").arg(QTest::currentDataTag()));
        QVERIFY2(ready.misses.isEmpty(), qPrintable(ready.misses.join("\n")));
        // Both limits count. With an enabled label at 15:1 a third would allow 5:1, but 3:1 is the
        // ceiling; with one at 6:1 the waiting label must stay under 2:1.
        QVERIFY2(
                disabled < 3.0 && disabled < enabled / 3,
                qPrintable(
                        QStringLiteral("a disabled label at %1:1, an enabled one at %2:1").arg(disabled).arg(enabled)));
        // The argument is wrapped as a QVariant because an untyped parameter of a QML function has
        // that type, and invokeMethod() matches types exactly.
        QMetaObject::invokeMethod(popup, "dismiss", Q_ARG(QVariant, true));
    }

    // The result screen's four pills are of a fixed width: the label and the
    // picture keep the pill's padding (40 design units) from its ends.
    void resultButtonsKeepTheirPadding_data()
    {
        QTest::addColumn<int>("device");
        for (int d = 0; d < 3; ++d)
            QTest::newRow(kDevices[d].name) << d;
    }
    void resultButtonsKeepTheirPadding()
    {
        QFETCH(int, device);
        setUpDevice(device);
        const QString shown = m_stage.showScreen(QStringLiteral("ResultScreenView.qml"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        DesignMeasure m;
        for (const QString name : {"nurseryButton", "shareButton", "mailButton", "restartButton"}) {
            QQuickItem *button = item(name);
            QVERIFY2(button, qPrintable(name));
            QQuickItem *content = findInVisualTree(button, QStringLiteral("content"));
            QVERIFY(content);
            const QRectF pill = LegibilityMeasure::sceneBox(button);
            // Both boxes are in scene coordinates, so nesting inside the button does not matter.
            // The distances keep their sign: content running past an end gives a negative value
            // and is reported as a miss.
            const QRectF inside = content->mapRectToScene(QRectF(0, 0, content->width(), content->height()));
            m.atLeast(name + " content from the pill's left end", inside.left() - pill.left(), 40);
            m.atLeast(name + " content from the pill's right end", pill.right() - inside.right(), 40);
        }
        shoot(QStringLiteral("%1 result").arg(QTest::currentDataTag()));
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
    }
};

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
