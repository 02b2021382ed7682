/*
 * Runs the app's QML form in a real window against a content server that the test starts itself,
 * then checks both ends. initTestCase() loads the assets, the catalogue and the window once, while
 * init() and cleanup() give each data row its own server, work folder and emptied journey. The one
 * test picks a look, opens the form through the harness, sends it with mouse clicks and follows
 * the answer to the confirmation's share button. It then reads the server's SQLite file and outbox
 * from disk and compares them with what the app held before sending.
 */
#include "Assets.h"
#include "MimeReader.h"
#include "Screenshot.h"
#include "TestServices.h"
#include "Theme.h"
#include "VerdantaServer.h"
#include "controllers/FormController.h"
#include "data/DB.h"
#include "data/LocalStorage.h"
#include "data/SharedData.h"
#include "data/models/ImagePaths.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"
#include "forms/DownloadForm.h"
#include "rating/RatingController.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <limits>

// Pulls the statically linked QML plugin into this executable; showGauge() and its "import
// Verdanta" depend on the module being registered.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)

namespace {
// Both values go into the server's configuration in init() and must come back in the address the
// share button opens, so they are written down once here.
const QString SHARE_LINK = QStringLiteral("https://verdanta.example/lists");
const QString SHARE_APP_ID = QStringLiteral("4321");
// Non-ASCII and HTML-special, so both the header and the HTML must encode it.
const QString NAME = QStringLiteral("Zoë & <Co>");
const QString EMAIL = QStringLiteral("zoe@example.org");
// The longest a header line may be, without its line break.
constexpr int MAX_LINE = 998;

// Lower-case hex, the form in which MimeReader's "md5" values are compared below.
QString md5(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Keeps order and repeats, so comparing two of these lists also catches a plant that was moved,
// dropped or sent twice.
QStringList plantNames(const PlantList &plants)
{
    QStringList names;
    for (int i = 0; i < plants.length(); ++i)
        names << plants.at(i)->name();
    return names;
}

// The same list from the stored JSON. An entry without a name gives an empty string instead of
// being skipped, so the lengths still differ or match as the records do.
QStringList plantNames(const QJsonArray &plants)
{
    QStringList names;
    for (const QJsonValue plant : plants)
        names << plant.toObject().value("name").toString();
    return names;
}

// A camera photo of a room: soft light across a wall and floor, and sensor
// noise, so the JPEG is as large as a real one rather than a flat colour's.
QImage photo(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    // A fixed seed gives the same noise, and so the same picture, on each run.
    QRandomGenerator noise(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const bool floor = y > size.height() * 2 / 3;
        for (int x = 0; x < size.width(); ++x) {
            // The light rises from left to right by 0 to 59, and the noise adds 0 to 23. At x =
            // 1366 of 2732 that is 30 plus noise. The largest sum is 82, so the brightest wall
            // channel reaches 170 + 82 = 252 and stays within a byte.
            const int light = 60 * x / size.width() + int(noise.bounded(24));
            line[x] = floor ? qRgb(120 + light, 90 + light, 50 + light) : qRgb(170 + light, 165 + light, 150 + light);
        }
    }
    return image;
}

// One stored row of the server's SQLite file, read with our own connection.
struct StoredRow
{
    // Counts the rows read. The other fields hold the last row, so they describe the submission
    // only when this is 1.
    int rows = 0;
    QString kind;
    QString name;
    QString email;
    QJsonObject fields;
    QByteArray image;
    QByteArray rating;
};

// Returns a row count of 0 when the file cannot be opened or the query fails, which the caller's
// check for exactly one row then reports.
StoredRow readStore(const QString &file)
{
    StoredRow row;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("store-reader"));
        db.setDatabaseName(file);
        // Read-only, so a missing file makes open() fail instead of creating an empty database,
        // and the server, still running at this point, keeps its file unchanged.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT kind, name, email, fields, image, rating FROM submissions"));
            while (query.next()) {
                ++row.rows;
                row.kind = query.value(0).toString();
                row.name = query.value(1).toString();
                row.email = query.value(2).toString();
                row.fields = QJsonDocument::fromJson(query.value(3).toString().toUtf8()).object();
                row.image = query.value(4).toByteArray();
                row.rating = query.value(5).toByteArray();
            }
        }
    }
    // Must come after the inner block has ended: Qt warns that a connection is still in use if a
    // QSqlDatabase or QSqlQuery on it is alive when it is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("store-reader"));
    return row;
}
} // namespace

// Both e-mail forms sent by the app's own form and controller to a real
// content server on 127.0.0.1: what it stores, the message it writes, and its
// "share" answer arriving at the confirmation's share button.
class TestFormServer : public QObject
{
    Q_OBJECT
    TestServices m_services;
    // Comes from publishOn() and is not deleted here; init() uses it to point the app at the
    // current server.
    AppServices *m_app = nullptr;
    // Declared after m_services and therefore destroyed before it, so the engine goes while the
    // services published on it still exist. In the same way m_server goes before m_work, the
    // folder it writes to.
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<VerdantaServer> m_server;

    SharedData *journey() { return &m_services.journey; }
    static QQuickItem *named(QObject *in, const char *name) { return in->findChild<QQuickItem *>(name); }
    // Clicks through the window at the item's centre, so the item must be visible and uncovered
    // there. A failed QVERIFY leaves only this helper; the test itself goes on and fails at its
    // next check.
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    // Finds the text input through the field's "input" property and sets the whole text at once.
    // Characters without a key, such as the 255 of the long name, need no key events that way.
    void type(QObject *popup, const char *field, const QString &text)
    {
        QQuickItem *input = named(popup, field)->property("input").value<QQuickItem *>();
        QVERIFY(input);
        input->forceActiveFocus();
        input->setProperty("text", text);
    }
    // Null when the capture does not arrive.
    static QImage grab(QQuickItem *item)
    {
        QImage image;
        Assets::saveDisplayObject(item, [&image](const QImage &bitmap) { image = bitmap; });
        // qWaitFor() runs the event loop while it polls, so a capture that is delivered later can
        // still arrive within the five seconds.
        if (!QTest::qWaitFor([&image] { return !image.isNull(); }, 5000))
            qWarning("The capture did not arrive.");
        return image;
    }
    // The gauge as the result screen shows it, on the harness's background.
    QQuickItem *showGauge(const RatingResult &rating)
    {
        // Builds the gauge from inline QML. Null means the component did not compile or create,
        // with the reason in the log.
        QQmlComponent component(m_view->engine());
        component.setData("import Verdanta\nRating { x: 40; y: 40 }\n", QUrl());
        auto *gauge = qobject_cast<QQuickItem *>(component.create());
        if (!gauge) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        // Sets the visual parent, which makes the gauge part of the scene. It does not hand over
        // ownership, so the caller has to delete the item.
        gauge->setParentItem(m_view->rootObject());
        // Called by name with QVariant arguments because the function is defined in QML, where
        // untyped parameters arrive as QVariant.
        QMetaObject::invokeMethod(gauge, "setRatings", Q_ARG(QVariant, rating.airQuality()),
                                  Q_ARG(QVariant, rating.wellbeing()));
        return gauge;
    }
    // What the test sent and showed, for a person to look at.
    static void keep(const QImage &image, const QString &name) { saveScreenshot(image, "formserver-" + name); }
    // Recognises the confirmation by a property it has, looking at the root's direct children.
    // Null when none is showing.
    QObject *confirmation() const
    {
        for (QObject *child : m_view->rootObject()->children()) {
            if (child->property("hasStartOverButton").isValid())
                return child;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // The environment is settled before the services load, so a value set in the calling shell
        // does not carry over. The host of the dialog address below is the one the share check
        // expects.
        qunsetenv("VERDANTA_TEST_EMAIL");
        qputenv("VERDANTA_FEED_DIALOG_URL", "https://social.example/dialog/feed");
        Theme::setupStage(960, 540, 160, 160, QString());
        QSignalSpy loaded(&m_services.assets, &Assets::loaded);
        m_services.assets.load();
        // wait() counts only signals that arrive while it runs, so this relies on load() reporting
        // from the event loop. The same holds for the database below.
        QVERIFY(loaded.wait(10000));

        // The shipped catalogue, so the records sent are the app's real ones.
        ImagePaths::setShippedVersionSource([] { return std::optional<double>(std::numeric_limits<double>::max()); });
        QSignalSpy opened(&m_services.database, &DB::databaseSetupSuccess);
        m_services.database.init();
        QVERIFY(opened.wait(5000));
        bool ready = false;
        journey()->initialize([&] { ready = true; });
        QTRY_VERIFY(ready);
        QVERIFY(!journey()->filters().isEmpty());

        m_view = std::make_unique<QQuickView>();
        // Services and import path have to be on the engine before setSource(), which creates the
        // harness and resolves its imports right away.
        m_app = m_services.publishOn(m_view->engine());
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(KIT_DIR "/FormHarness.qml")));
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_view->show();
        // Clicks and captures need a window that is really on screen, so no test starts before it
        // is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    // Runs before each data row: a new folder and server, so the row and message counts of 1 below
    // cannot include an earlier submission.
    void init()
    {
        m_work = std::make_unique<QTemporaryDir>();
        ServerConfig config;
        // Port 0 lets the system choose a free port. The real address is therefore known only
        // after start(), which is why setApiUrl() comes after it.
        config.port = 0;
        config.releasesDir = m_work->filePath("releases");
        config.storeFile = m_work->filePath("submissions.sqlite");
        config.outboxDir = m_work->filePath("outbox");
        config.mailFrom = QStringLiteral("Verdanta <lists@verdanta.example>");
        config.shareLink = SHARE_LINK;
        config.shareAppId = SHARE_APP_ID;
        QVERIFY(QDir().mkpath(config.releasesDir));
        m_server = std::make_unique<VerdantaServer>(config);
        QString error;
        QVERIFY2(m_server->start(&error), qPrintable(error));
        m_app->setApiUrl(m_server->baseUrl());
        // The recorded calls and the remembered name and address outlive a row, so they are
        // cleared here; the test expects exactly one "open:" call.
        m_services.calls.clear();
        LocalStorage::remove(LocalStorage::FORM_NAME);
        LocalStorage::remove(LocalStorage::FORM_EMAIL);
    }
    // Undoes what a row left in the shared journey and window. A leftover confirmation would be
    // the first one found in the next row; deleting null is harmless when a row failed early. The
    // server stops here, before init() replaces its folder.
    void cleanup()
    {
        journey()->removeAllItems(true);
        journey()->setListDownloaded(false);
        delete confirmation();
        m_server.reset();
    }

    // The rows cover both kinds of form with text and picture sizes that strain the encodings on
    // the way.
    void formReachesTheServer_data()
    {
        QTest::addColumn<bool>("result");
        QTest::addColumn<QSize>("photoSize"); // empty: a screenshot of the screen itself
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");

        QTest::newRow("look form") << false << QSize() << NAME << EMAIL;
        // In form encoding a bare + means a space, % starts an escape, and & separates fields. A
        // value sent without escaping would reach the store changed.
        QTest::newRow("look form, the form encoding's own characters") << false << QSize() << "Ada + Bob = 100% ; a&b?"
                                                                       << "ada+plants@example.org";
        // 255 characters of three UTF-8 bytes are 765 bytes, or 1020 characters in Base64. That is
        // more than MAX_LINE's 998, so the name cannot stand on one header line.
        QTest::newRow("look form, longest name in three-byte characters")
                << false << QSize() << QString(255, QChar(0x6728)) << EMAIL;
        QTest::newRow("result form, screenshot of the screen") << true << QSize() << NAME << EMAIL;
        QTest::newRow("result form, photo at the largest tablet's resolution")
                << true << QSize(2732, 2048) << NAME << EMAIL;
    }
    void formReachesTheServer()
    {
        QFETCH(bool, result);
        QFETCH(QSize, photoSize);
        QFETCH(QString, name);
        QFETCH(QString, email);

        bool chosen = false;
        // The look is selected before loadPlants() runs, and the plants are read only once its
        // callback has set the flag.
        m_services.database.getLook(1, [&](const QString &, const QSharedPointer<Look> &look) {
            journey()->setSelectedLook(look);
            journey()->loadPlants([&] { chosen = true; });
        });
        QTRY_VERIFY(chosen);
        const PlantList lookPlants = journey()->selectedPlants();
        // The result branch places plants 0 and 1 of this look.
        QVERIFY(lookPlants.length() >= 2);

        QVariant made;
        // The harness returns the popup it made; its "form" property gives the C++ form that the
        // branches below fill.
        QMetaObject::invokeMethod(m_view->rootObject(), "openForm", Q_RETURN_ARG(QVariant, made),
                                  Q_ARG(QVariant, QVariantMap()));
        QObject *popup = made.value<QObject *>();
        QVERIFY(popup);
        auto *form = popup->property("form").value<DownloadForm *>();
        QVERIFY(form);

        // Both stay empty for the look form, so the later comparison also proves that no picture
        // was stored with it.
        QByteArray jpeg;
        QByteArray png;
        QString expectedTitle;
        QStringList sentPlants;
        if (result) {
            // Three of one plant and one of another, as a styled space holds them.
            for (int i = 0; i < 3; ++i)
                journey()->addPlant(10 * i, 0, 1, lookPlants.at(0));
            journey()->addPlant(50, 50, 1, lookPlants.at(1));
            // Read after the plants are placed, so the gauge and the expected title belong to this
            // arrangement.
            const RatingResult rating = m_services.rating.rating();
            QQuickItem *gaugeItem = showGauge(rating);
            QVERIFY(gaugeItem);
            const QImage gauge = grab(gaugeItem);
            // Taken while the gauge is still in the scene, so the capture of the screen shows it
            // as well.
            const QImage screenshot = photoSize.isEmpty() ? grab(m_view->rootObject()) : photo(photoSize);
            delete gaugeItem;
            QVERIFY(!gauge.isNull() && !screenshot.isNull());
            keep(gauge, "gauge.png");
            keep(screenshot, QStringLiteral("screenshot-%1.jpg").arg(screenshot.width()));
            // Encoded with the controller's own functions and decoded again, which gives the exact
            // bytes the server should hold. This works because encoding the same image twice
            // yields the same bytes.
            jpeg = QByteArray::fromBase64(FormController::jpegBase64(screenshot));
            png = QByteArray::fromBase64(FormController::pngBase64(gauge));
            form->useResultForm(screenshot, gauge);
            expectedTitle = m_services.rating.getRatingCopy(rating.wellbeing()).title;
            sentPlants = plantNames(journey()->getSavedPlants());
        } else {
            form->useLookForm();
            expectedTitle = QStringLiteral("My %1 look").arg(journey()->selectedLook()->name());
            sentPlants = plantNames(lookPlants);
        }
        QVERIFY(form->hasSubmission());

        // Typed and sent through the popup's own controls.
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(popup->property("opened").toBool());
        type(popup, "nameField", name);
        type(popup, "emailField", email);
        click(named(popup, "sendButton"));
        // Turns null when the popup is destroyed, which counts as success. It is tested before
        // errorVisible(), as the form was obtained from that popup. A visible error ends the wait
        // at once instead of after 15 seconds.
        QPointer<QObject> guard(popup);
        QTRY_VERIFY2_WITH_TIMEOUT(guard.isNull() || form->errorVisible(), qPrintable(form->errorText()), 15000);
        QVERIFY2(guard.isNull(), qPrintable(form->errorText()));

        // The server's "share" is what the confirmation's share button opens.
        QObject *thanks = confirmation();
        QVERIFY(thanks);
        QTRY_VERIFY(thanks->property("opened").toBool());
        keep(m_view->grabWindow(), QStringLiteral("confirmation-%1.png").arg(result ? "result" : "look"));
        const QJsonObject share =
                QJsonObject::fromVariantMap(thanks->property("resultData").toMap()).value("share").toObject();
        QCOMPARE(share.value("title").toString(), expectedTitle);
        QCOMPARE(share.value("link").toString(), SHARE_LINK);
        click(named(thanks, "shareButton"));
        const QStringList opened = m_services.calls.filter(QStringLiteral("open:"));
        QCOMPARE(opened.size(), 1);
        // Drops the five characters of "open:" to leave the address.
        const QUrl feedAddress(opened.first().mid(5));
        QCOMPARE(feedAddress.host(), QStringLiteral("social.example"));
        const QUrlQuery feed(feedAddress);
        QCOMPARE(feed.queryItemValue("app_id", QUrl::FullyDecoded), SHARE_APP_ID);
        QCOMPARE(feed.queryItemValue("caption", QUrl::FullyDecoded), expectedTitle);
        QCOMPARE(feed.queryItemValue("link", QUrl::FullyDecoded), SHARE_LINK);
        QCOMPARE(feed.queryItemValue("redirect_uri", QUrl::FullyDecoded), SHARE_LINK);
        // The result form marks the list as downloaded; the look form leaves the flag off.
        QCOMPARE(journey()->isListDownloaded(), result);

        // Stored once, with what the app sent.
        const StoredRow row = readStore(m_work->filePath("submissions.sqlite"));
        QCOMPARE(row.rows, 1);
        QCOMPARE(row.kind, result ? QStringLiteral("result") : QStringLiteral("look"));
        QCOMPARE(row.name, name);
        QCOMPARE(row.email, email);
        QCOMPARE(plantNames(row.fields.value("plants").toArray()), sentPlants);
        QCOMPARE(row.image, jpeg);
        QCOMPARE(row.rating, png);

        // The message parses as MIME: the plant list as HTML, the pictures attached unchanged.
        const QStringList messages = QDir(m_work->filePath("outbox")).entryList({"*.eml"}, QDir::Files);
        QCOMPARE(messages.size(), 1);
        const QJsonObject mime = MimeReader::read(m_work->filePath("outbox/" + messages.first()));
        QVERIFY2(!mime.contains("error"), qPrintable(mime.value("error").toString()));
        QCOMPARE(mime.value("defects").toInt(), 0);
        // The long name above is the row that would break this limit if its header were not
        // folded.
        QVERIFY2(mime.value("longestLine").toInt() <= MAX_LINE,
                 qPrintable(QString::number(mime.value("longestLine").toInt())));
        QCOMPARE(mime.value("toName").toString(), name);
        QCOMPARE(mime.value("toAddress").toString(), email);
        const QJsonArray parts = mime.value("parts").toArray();
        // HTML, JPEG and PNG in that order for a result; the HTML alone for a look.
        QCOMPARE(parts.size(), result ? 3 : 1);
        QCOMPARE(parts.at(0)["type"].toString(), QStringLiteral("text/html"));
        const QString html = parts.at(0)["text"].toString();
        QVERIFY(html.contains(name.toHtmlEscaped()));
        // Meaningful only when escaping changes the name: "Zoë & <Co>" must appear as "Zoë &amp;
        // &lt;Co&gt;" and not raw. The three-byte name has nothing to escape, so its raw form is
        // rightly present.
        if (name.toHtmlEscaped() != name)
            QVERIFY(!html.contains(name));
        for (const QString &plant : std::as_const(sentPlants))
            QVERIFY2(html.contains("<b>" + plant.toHtmlEscaped() + "</b>"), qPrintable(plant));
        if (result) {
            QCOMPARE(parts.at(1)["type"].toString(), QStringLiteral("image/jpeg"));
            // Equal digests show that the transfer encoding was undone to the same bytes that are
            // in the store.
            QCOMPARE(parts.at(1)["md5"].toString(), md5(jpeg));
            QCOMPARE(parts.at(2)["type"].toString(), QStringLiteral("image/png"));
            QCOMPARE(parts.at(2)["md5"].toString(), md5(png));
        }
    }
};

// The variant with a GUI application, which the window needs. The moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFormServer)
#include "tst_formserver.moc"
