/*
 * Drives popups of a QML test harness the way a user would and checks what they show. For a test,
 * showDevice builds a fresh window at a given size, invoke asks the harness's root object for a
 * popup, and named and click work its controls through their object names. The helpers dereference
 * the current view, so showDevice has to come first. The services outlive the views and are
 * published on each new engine, which is why state kept in them, such as the call log, carries
 * over from one test to the next.
 */
#include "Assets.h"
#include "RecordingServices.h"
#include "Screenshot.h"
#include "TemporaryHome.h"
#include "TestServices.h"
#include "Theme.h"
#include "data/LocalStorage.h"
#include "desktop/DesktopShareService.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Links the statically built QML plugin into the test, so that its module can be imported.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)

// The e-mail form, its confirmation, the share sheet and the nursery question
// as they appear on two devices, driven through their own controls.
class TestFormPopups : public QObject
{
    Q_OBJECT
    TestServices m_services;
    // Null until showDevice runs. Declared after m_services so that it is destroyed first, while
    // the services its engine refers to still exist.
    std::unique_ptr<QQuickView> m_view;
    // Window size such as "960x540", appended to screenshot names so that the rows of one test
    // keep separate pictures.
    QString m_device;

    // Functions written in QML take and return QVariant, so the argument and the result are
    // wrapped as such here. Gives null when the call fails or returns something other than an
    // object.
    QObject *invoke(const char *function, const QVariantMap &props = {})
    {
        QVariant result;
        QMetaObject::invokeMethod(m_view->rootObject(), function, Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, props));
        return result.value<QObject *>();
    }
    // Searches the whole object tree below the given object; null when no item has that name.
    static QQuickItem *named(QObject *in, const char *name) { return in->findChild<QQuickItem *>(name); }
    void click(QQuickItem *item)
    {
        // A failed check leaves just this helper; the calling test goes on to its next line.
        QVERIFY(item);
        // The click lands on the item's centre in window coordinates: for a 100 by 40 item that is
        // its local point (50, 20), wherever its parents place it.
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, c.toPoint());
    }
    void grab(const QString &name) { saveScreenshot(m_view->grabWindow(), name + "-" + m_device); }
    void showDevice(int width, int height)
    {
        // The old scene goes before the theme is reset, so no live bindings see the theme change
        // under them.
        m_view.reset();
        Theme::resetForTesting();
        Theme::setupStage(width, height, 160, 160, QString());
        m_device = QString::number(width) + "x" + QString::number(height);
        m_view = std::make_unique<QQuickView>();
        // Services and import path must be on the engine before setSource, which loads the file
        // and resolves its imports right there.
        m_services.publishOn(m_view->engine());
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(KIT_DIR "/FormHarness.qml")));
        // value(0) gives an empty error when the list has none, where at(0) would assert.
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_view->show();
        // Screenshots and mouse events need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }
    void type(QQuickItem *field, const QString &text)
    {
        // The field hands out its inner text input as a property. Setting the text replaces what
        // was there and sends no key events.
        QQuickItem *input = field->property("input").value<QQuickItem *>();
        QVERIFY(input);
        input->forceActiveFocus();
        input->setProperty("text", text);
    }

private slots:
    void initTestCase()
    {
        Theme::setupStage(960, 540, 160, 160, QString());
        // The spy is attached before load(), so the signal cannot slip by before the wait starts.
        QSignalSpy loaded(&m_services.assets, &Assets::loaded);
        m_services.assets.load();
        QVERIFY(loaded.wait(10000));
        // The same address that formIntoConfirmation types into the e-mail field.
        qputenv("VERDANTA_TEST_EMAIL", "reserved@verdanta.test");
    }
    void cleanupTestCase() { m_view.reset(); }

    // Shared rows, one 16:9 and one 4:3. The _data ending keeps Qt Test from running this as a
    // test of its own.
    void devices_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("960x540") << 960 << 540;
        QTest::newRow("1024x768") << 1024 << 768;
    }

    // Empty, with errors, filled, sending, then the fade into the confirmation.
    void formIntoConfirmation_data() { devices_data(); }
    void formIntoConfirmation()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // Cleared before the form is made, so that nothing stored by an earlier run or row is
        // there when it opens.
        LocalStorage::remove(LocalStorage::FORM_NAME);
        LocalStorage::remove(LocalStorage::FORM_EMAIL);
        showDevice(width, height);

        QObject *popup = invoke("openForm");
        QVERIFY(popup);
        QObject *form = popup->property("form").value<QObject *>();
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(popup->property("opened").toBool());
        // Consent is already on when the form opens, so the test never ticks the box.
        QVERIFY(form->property("agreed").toBool());
        grab("form-empty");

        QQuickItem *errorLine = named(popup, "errorLine");
        QCOMPARE(errorLine->opacity(), 0.0);
        click(named(popup, "sendButton"));
        QVERIFY(form->property("nameError").toBool());
        // Compared without waiting: the line has to be fully opaque as soon as the click returns.
        QCOMPARE(errorLine->opacity(), 1.0);
        QVERIFY(named(popup, "nameField")->property("hasError").toBool());
        grab("form-errors");

        type(named(popup, "nameField"), "ok");
        type(named(popup, "emailField"), "reserved@verdanta.test");
        // Shows that text put in the field reaches the form object, not just the display.
        QCOMPARE(form->property("email").toString(), QStringLiteral("reserved@verdanta.test"));
        grab("form-filled");

        // The reserved address answers without a server, once the delay is over.
        QMetaObject::invokeMethod(form, "useLookForm");
        click(named(popup, "sendButton"));
        // Read right after the click, so the button must change its label and go disabled at once,
        // which also stops a second press.
        QCOMPARE(named(popup, "sendButton")->property("shownLabel").toString(), QStringLiteral("SENDING..."));
        QVERIFY(!named(popup, "sendButton")->isEnabled());
        grab("form-sending");

        // Turns null when the popup is deleted, so the wait proves that the form is destroyed and
        // not merely hidden.
        QPointer<QObject> guard(popup);
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 4000);
        QObject *confirmation = nullptr;
        for (QObject *child : m_view->rootObject()->children()) {
            // isValid() asks whether the property exists, whatever its value; that is how the
            // confirmation is told from the root's other children.
            if (child->property("hasStartOverButton").isValid())
                confirmation = child;
        }
        QVERIFY(confirmation);
        QTRY_VERIFY(confirmation->property("opened").toBool());
        QVERIFY(named(confirmation, "startOverButton")->isVisible());
        grab("confirmation");
        // The signal is looked up by its text signature because the popup is known here only as a
        // QObject.
        QSignalSpy startOver(confirmation, SIGNAL(startOverTriggered()));
        click(named(confirmation, "startOverButton"));
        QCOMPARE(startOver.count(), 1);
    }

    // The words of the form and its confirmation, as the user reads them.
    void formAndConfirmationTexts()
    {
        showDevice(960, 540);
        QObject *popup = invoke("openForm");
        QVERIFY(popup);
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(popup->property("opened").toBool());
        QCOMPARE(named(popup, "heading")->property("text").toString(),
                 QStringLiteral("WHERE SHALL WE SEND YOUR LOOK?"));
        QCOMPARE(named(popup, "nameField")->property("prompt").toString(), QStringLiteral("Name"));
        QCOMPARE(named(popup, "emailField")->property("prompt").toString(), QStringLiteral("Email"));
        QString agree = named(popup, "agreeBox")->property("label").toString();
        static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
        // Strips the tags and keeps the words: "<b>Privacy</b> Notice" becomes "Privacy Notice".
        // The underline check below reads the label afresh because it needs the markup.
        agree.remove(markup);
        QCOMPARE(agree, QStringLiteral("I agree to the Privacy Notice."));
        QVERIFY(named(popup, "agreeBox")
                        ->property("label")
                        .toString()
                        .contains(QStringLiteral("text-decoration: underline")));
        // The message can be read without a failed send, since the line is hidden by opacity and
        // not by emptying its text.
        QCOMPARE(named(popup, "errorLine")->property("text").toString(),
                 QStringLiteral("Oops, something went wrong.\nPlease check your deets and try again."));
        QCOMPARE(named(popup, "sendButton")->property("label").toString(), QStringLiteral("Send it"));

        // Already reachable from the open form, so its texts are checked without sending anything.
        QObject *confirmation = popup->property("confirmationPopup").value<QObject *>();
        QVERIFY(confirmation);
        QCOMPARE(named(confirmation, "startOverButton")->property("label").toString(), QStringLiteral("Start again"));
        QCOMPARE(named(confirmation, "likeButton")->property("label").toString(), QStringLiteral("LIKE"));
        QCOMPARE(named(confirmation, "shareButton")->property("label").toString(), QStringLiteral("Share"));
    }

    void shareSheet_data() { devices_data(); }
    void shareSheet()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        showDevice(width, height);
        DesktopShareService &sheet = m_services.share;
        QSignalSpy finished(&sheet, &ShareService::finished);
        // A styled space stand-in: a wall, a floor and a plant pot.
        QImage picture(1280, 720, QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled.
        picture.fill(QColor(0xE8, 0xE2, 0xD6));
        QPainter painter(&picture);
        painter.fillRect(0, 500, 1280, 220, QColor(0xA4, 0x86, 0x5F));
        painter.setBrush(QColor(0x3C, 0x80, 0x40));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(900, 360), 120, 160);
        // Painted last, so the pot, from y 460 to 580, covers the foot of the plant, which reaches
        // down to y 520.
        painter.fillRect(840, 460, 120, 120, QColor(0x23, 0x1F, 0x20));
        // Painting ends before the picture is handed over, so no painter is still attached to it.
        painter.end();
        sheet.share("Your Verdanta look", picture, "https://verdanta.example");
        QObject *view = nullptr;
        // The lookup is repeated on each try, as the sheet may not exist yet; && keeps a null view
        // from being asked for its property.
        QTRY_VERIFY((view = m_view->rootObject()->findChild<QObject *>("shareSheet")) &&
                    view->property("opened").toBool());
        QQuickItem *preview = named(view, "preview");
        QTRY_COMPARE(preview->property("status").toInt(), 1); // Image.Ready
        grab("share-sheet");
        // SAVE PICTURE saves at once into the (temporary) Pictures folder and says so.
        QTemporaryDir home;
        // Declared after the folder, so it is destroyed before the folder is removed.
        const TemporaryHome scope(home.path());
        QCOMPARE(named(view, "saveButton")->property("shownLabel").toString(), QStringLiteral("SAVE PICTURE"));
        QCOMPARE(named(view, "saveAsButton")->property("shownLabel").toString(), QStringLiteral("SAVE AS…"));
        click(named(view, "saveButton"));
        QQuickItem *status = named(view, "status");
        QTRY_COMPARE(status->property("text").toString(), QStringLiteral("Saved to Pictures/Verdanta"));
        QVERIFY(status->isVisible());
        QCOMPARE(QDir(home.filePath("Pictures/Verdanta")).entryList({"verdanta-*.jpg"}, QDir::Files).size(), 1);
        const QRectF said = status->mapRectToScene(QRectF(0, 0, status->width(), status->height()));
        QQuickItem *row = named(view, "buttonRow");
        // Both edges are in scene coordinates: the message may touch the top of the button row but
        // not run into it.
        QVERIFY(said.bottom() <= row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).top());
        grab("share-sheet-saved");
        // Saving leaves the share unfinished; it is the copy below that completes it and closes
        // the sheet.
        QCOMPARE(finished.count(), 0);
        QPointer<QObject> guard(view);
        click(named(view, "copyButton"));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).value<ShareService::Outcome>(), ShareService::Outcome::Complete);
        QTRY_VERIFY(guard.isNull());
    }

    void nurseryQuestion_data() { devices_data(); }
    void nurseryQuestion()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        showDevice(width, height);
        // The log is shared by the rows, so without this the second row would also count the first
        // one's opened address.
        m_services.calls.clear();
        QObject *question = invoke("openNursery");
        QMetaObject::invokeMethod(question, "open");
        QTRY_VERIFY(question->property("opened").toBool());
        grab("nursery-question");
        QPointer<QObject> guard(question);
        click(named(question, "yesButton"));
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(m_services.calls.filter("open:").size(), 1);
        QVERIFY(m_services.calls.filter("open:").at(0).contains("/the-nurseries/?lat=0&lng=0"));
    }
};

// Creates the GUI application that the windows need.
QTEST_MAIN(TestFormPopups)
#include "tst_formpopups.moc"
