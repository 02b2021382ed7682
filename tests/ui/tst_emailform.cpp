/*
 * Drives the download form from input checks through posting to the handling of answers, and then
 * the buttons of the confirmation screen. Most tests fill a DownloadForm, call send(), and spin
 * the event loop until succeeded fires or sending() turns false, since the submission runs later
 * than the press. A local ContentServer echoes the posted fields, so the tests judge what was
 * really transmitted; others make it refuse, stall or trickle. The recorded calls, local storage,
 * the plant journey and the environment variables are shared by the tests, so init() resets the
 * first three before each one.
 */
#include "controllers/Analytics.h"
#include "controllers/FormController.h"
#include "data/LocalStorage.h"
#include "data/SharedData.h"
#include "data/models/Filter.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"
#include "forms/DownloadForm.h"
#include "popups/ConfirmationActions.h"

#include "ContentServer.h"
#include "LogRecorder.h"
#include "RecordingServices.h"
#include "TestServices.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

namespace {
const QString TEST_EMAIL = QStringLiteral("reserved@verdanta.test");
const QString VALID_EMAIL = QStringLiteral("ada@example.org");

// The id and name are the only values set here; the tests recognise a plant by its name in the
// posted JSON.
QSharedPointer<Plant> plant(double id, const QString &name)
{
    auto p = QSharedPointer<Plant>::create();
    p->setId(id);
    p->setName(name);
    return p;
}

// One look, two plants and one filter, in a fixed order: postsTheLookForm() expects Ivy at index 1
// of the posted plants, so reordering them here breaks it.
LookFormData lookData()
{
    auto look = QSharedPointer<Look>::create();
    look->setId(4);
    look->setName(QStringLiteral("Urban Jungle"));
    auto filter = QSharedPointer<Filter>::create();
    filter->setId(1);
    filter->setName(QStringLiteral("Pet friendly"));
    return {look, PlantList::fromArray({plant(1, "Fern"), plant(2, "Ivy")}), FilterList::fromArray({filter})};
}

// A plain fill is enough, because the tests compare the format and size of the decoded picture and
// not its pixels.
QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x3C, 0x80, 0x40));
    return image;
}

// The decoded form fields the echoing server sent back.
QList<std::pair<QString, QString>> echoedFields(const QJsonObject &answer)
{
    // A list of pairs keeps the order in which the fields were sent, and any repeated name, both
    // of which a map would lose. The tests compare that order through names().
    QList<std::pair<QString, QString>> fields;
    for (const QJsonValue &pair : answer.value("fields").toArray())
        fields.append({pair.toArray().at(0).toString(), pair.toArray().at(1).toString()});
    return fields;
}

// Returns the first match. A field that is absent reads as an empty string, so use names() where
// absent and empty must be told apart.
QString field(const QList<std::pair<QString, QString>> &fields, const QString &name)
{
    for (const auto &[key, value] : fields) {
        if (key == name)
            return value;
    }
    return {};
}

QStringList names(const QList<std::pair<QString, QString>> &fields)
{
    QStringList out;
    for (const auto &pair : fields)
        out << pair.first;
    return out;
}

// Makes the form valid apart from what the caller passes in; the box is always ticked. The values
// go through the form's own setters, as typed input would.
void fill(DownloadForm &form, const QString &name, const QString &email)
{
    form.setName(name);
    form.setEmail(email);
    form.setAgreed(true);
}
} // namespace

// Qt Test runs the private slots on one object, so the members live through the whole run. A slot
// ending in _data supplies the rows for the slot of the same name, which then runs once per row.
class TestEmailForm : public QObject
{
    Q_OBJECT

private:
    ContentServer m_server;
    TestServices m_services;
    // Declaration order matters: this takes the address of a list inside m_services, and
    // m_analytics takes the addresses of members of both. Members are built top to bottom and
    // destroyed in reverse, so each outlives its user.
    RecordingFacebook m_facebook {&m_services.calls};
    Analytics m_analytics {&m_services.googleAnalytics, &m_services.firebase, &m_facebook};
    QQmlEngine m_engine;
    // Null until initTestCase() publishes the services, so useServices() can't be called before
    // that.
    AppServices *m_app = nullptr;

    SharedData *journey() { return &m_services.journey; }
    QStringList &calls() { return m_services.calls; }
    // A form on this test's services, posting to `apiUrl`.
    void useServices(DownloadForm &form, const QString &apiUrl = {})
    {
        // The address is stored on the shared services object and would otherwise carry over from
        // the previous form. Setting it on each call, with the echoing server as the default,
        // keeps a failure test's prefix from reaching the next test.
        m_app->setApiUrl(apiUrl.isEmpty() ? m_server.baseUrl() : apiUrl);
        form.setServices(m_app);
    }

private slots:
    void initTestCase()
    {
        // If this check fails, Qt Test skips the test functions, so none of them runs without a
        // server.
        QVERIFY(m_server.listen());
        m_server.echoFormsAt(FormController::LOOK_ENDPOINT);
        m_server.echoFormsAt(FormController::RESULT_ENDPOINT);
        m_app = m_services.publishOn(&m_engine);
        m_app->setAnalytics(&m_analytics);
        // The two limits are kept short so that the silent and trickling server cases end well
        // inside the five seconds their tests wait.
        qputenv("VERDANTA_TEST_EMAIL", TEST_EMAIL.toUtf8());
        qputenv("VERDANTA_API_TIMEOUT_MS", "400");
        qputenv("VERDANTA_FORM_DEADLINE_MS", "1000");
    }

    void init()
    {
        // Runs before every test and every data row. Several checks depend on it: exact event
        // counts need an empty call list, the refused form expects no stored address, and the
        // reserved address expects no request on the server.
        calls().clear();
        m_server.clearRequests();
        LocalStorage::remove(LocalStorage::FORM_NAME);
        LocalStorage::remove(LocalStorage::FORM_EMAIL);
        journey()->removeAllItems(true);
        journey()->setListDownloaded(false);
    }

    // Each field is refused on its own and all together; nothing is submitted.
    void refusesInvalidInput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<bool>("nameError");
        QTest::addColumn<bool>("emailError");

        const QString ok = QStringLiteral("Ada");
        const QString longAddress = QString(244, 'a') + QStringLiteral("@example.org");
        // 244 letters and the 12 characters of "@example.org" make 256. The check pins the length,
        // so a change to the domain can't quietly move the row off the size it is meant to test.
        QCOMPARE(longAddress.size(), 256);
        QTest::newRow("empty name") << QString() << VALID_EMAIL << true << true << false;
        QTest::newRow("256-char name") << QString(256, 'n') << VALID_EMAIL << true << true << false;
        QTest::newRow("256-char address") << ok << longAddress << true << false << true;
        QTest::newRow("no at sign") << ok << "ada.example.org" << true << false << true;
        QTest::newRow("blank inside") << ok << "ada lovelace@example.org" << true << false << true;
        QTest::newRow("control char") << ok << "ada\t@example.org" << true << false << true;
        QTest::newRow("empty address") << ok << QString() << true << false << true;
        // Only the box is wrong here, so both error columns are false. There is no column for the
        // box's own error, because the test derives it as the opposite of agreed.
        QTest::newRow("box unticked") << ok << VALID_EMAIL << false << false << false;
        QTest::newRow("all at once") << QString() << "nope" << false << true << true;
    }
    void refusesInvalidInput()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(bool, agreed);
        QFETCH(bool, nameError);
        QFETCH(bool, emailError);

        DownloadForm form;
        int submitted = 0;
        // The submission is replaced by a counter, so this test needs neither services nor a
        // server.
        form.setSubmission([&submitted](const QString &, const QString &) { ++submitted; });
        form.setName(name);
        form.setEmail(email);
        form.setAgreed(agreed);
        form.send();

        QCOMPARE(form.nameError(), nameError);
        QCOMPARE(form.emailError(), emailError);
        QCOMPARE(form.agreeError(), !agreed);
        QVERIFY(form.errorVisible());
        QCOMPARE(form.errorText(), DownloadForm::DEFAULT_ERROR);
        QVERIFY(!form.sending());
        QCOMPARE(form.sendLabel(), QStringLiteral("Send it"));
        // A refused form must not store the address either; init() has removed any earlier value.
        QVERIFY(!LocalStorage::get(LocalStorage::FORM_EMAIL).isValid());
        // Lets the event loop run once, so a submission that is already due would be counted
        // before the zero is checked.
        QTest::qWait(0);
        QCOMPARE(submitted, 0);
    }

    // A valid form hides the line, sends once after the delay and keeps the
    // button disabled; a second press while sending does nothing.
    void sendsOnceAfterTheDelay()
    {
        DownloadForm form;
        useServices(form);
        form.setLookName("Urban Jungle");
        QStringList submitted;
        // Records each call as name|address, which lets one list comparison check both the values
        // and the number of submissions.
        form.setSubmission([&submitted](const QString &n, const QString &e) { submitted << n + "|" + e; });
        fill(form, "Ada", VALID_EMAIL);
        form.send();
        form.send();
        QVERIFY(form.sending());
        QCOMPARE(form.sendLabel(), QStringLiteral("Sending..."));
        QVERIFY(!form.errorVisible());
        // Still empty straight after two presses: the submission comes from the event loop, not
        // from inside send().
        QVERIFY(submitted.isEmpty());
        // The whole list is compared, so a second entry from the second press would not match.
        QTRY_COMPARE_WITH_TIMEOUT(submitted, QStringList {"Ada|" + VALID_EMAIL}, 2000);
        QVERIFY(calls().contains("event:Email Form|Click|Form, Urban Jungle, Send, Send it"));
        QVERIFY(calls().contains("fb:" + Analytics::FB_COMPLETE_REGISTRATION));
    }

    // Editing a field drops its red state; the error line waits for the next attempt.
    void editingClearsTheFieldsError()
    {
        DownloadForm form;
        // Name and address are left unset and the box is cleared, so one send() raises all three
        // errors. Each is then cleared by its own setter, and the address error must survive the
        // change of name.
        form.setAgreed(false);
        form.send();
        QVERIFY(form.nameError() && form.emailError() && form.agreeError());
        form.setName("A");
        QVERIFY(!form.nameError());
        QVERIFY(form.emailError());
        form.setAgreed(true);
        QVERIFY(!form.agreeError());
        QVERIFY(form.errorVisible());
    }

    void prefillSurvivesARestart()
    {
        {
            DownloadForm form;
            form.setSubmission([](const QString &, const QString &) {});
            fill(form, "Grace", "grace@example.org");
            form.send();
        }
        // The first form has been destroyed and the storage is reloaded, so the second form starts
        // from what send() stored and shares no object with the first.
        LocalStorage::reload();
        DownloadForm again;
        useServices(again);
        // Set before prefill(), because the Agree event expected below carries the look's name in
        // its text.
        again.setLookName("Calm");
        again.prefill();
        QCOMPARE(again.name(), QStringLiteral("Grace"));
        QCOMPARE(again.email(), QStringLiteral("grace@example.org"));
        QVERIFY(again.agreed());
        QVERIFY(calls().contains("event:Email Form|Click|Form, Calm, Send, Agree"));
    }

    void serverTextStaysAfterAnInvalidAttempt()
    {
        DownloadForm form;
        form.setSubmission([](const QString &, const QString &) {});
        // Puts a server's message on the line first. The invalid send() that follows must mark the
        // name but leave this text, whereas refusesInvalidInput() starts without a message and
        // expects the default one.
        form.error("This address is blocked.");
        QVERIFY(form.errorVisible());
        form.setName(QString());
        form.send();
        QVERIFY(form.nameError());
        QCOMPARE(form.errorText(), QStringLiteral("This address is blocked."));
    }

    void postsTheLookForm()
    {
        DownloadForm form;
        const LookFormData data = lookData();
        // The callback receives the form, the data and the base URL directly, so this form needs
        // no call to useServices().
        form.setSubmission(FormController::sendLookFeelCallback(&form, data, m_server.baseUrl()));
        // Holds characters with a meaning in form encoding. Left unescaped, "&" would start a new
        // field, "+" would decode to a space and "%" would begin an escape; the accented letters
        // check that UTF-8 survives the round trip.
        const QString name = QStringLiteral("Zoë \"Ro\" & Co = Ünïcødé + 100%");
        fill(form, name, VALID_EMAIL);
        // The spy must exist before send(), or a signal fired earlier would go unrecorded.
        QSignalSpy succeeded(&form, &DownloadForm::succeeded);
        form.send();
        QVERIFY(succeeded.wait(5000));

        // The first index picks the first emission, the second its first argument, which is the
        // server's JSON answer.
        const auto fields = echoedFields(succeeded.at(0).at(0).toJsonObject());
        // Compares the order of the fields as well as their names.
        QCOMPARE(names(fields), (QStringList {"name", "email", "look", "plants", "filters"}));
        QCOMPARE(field(fields, "name"), name);
        QCOMPARE(field(fields, "email"), VALID_EMAIL);
        const QJsonObject look = QJsonDocument::fromJson(field(fields, "look").toUtf8()).object();
        QCOMPARE(look.value("name").toString(), QStringLiteral("Urban Jungle"));
        const QJsonArray plants = QJsonDocument::fromJson(field(fields, "plants").toUtf8()).array();
        QCOMPARE(plants.size(), 2);
        QCOMPARE(plants.at(1).toObject().value("name").toString(), QStringLiteral("Ivy"));
        const QJsonArray filters = QJsonDocument::fromJson(field(fields, "filters").toUtf8()).array();
        QCOMPARE(filters.at(0).toObject().value("name").toString(), QStringLiteral("Pet friendly"));
        // Sending a look leaves the journey's flag alone; postsTheResultForm() expects the
        // opposite.
        QVERIFY(!journey()->isListDownloaded());
    }

    void postsTheResultForm()
    {
        SharedData *journey = this->journey();
        const auto fern = plant(1, "Fern");
        const auto ivy = plant(2, "Ivy");
        // Three ferns at different positions and one ivy go in as four additions. The posted list
        // must group them by plant: two entries, Fern with count 3 and Ivy with count 1.
        for (int i = 0; i < 3; ++i)
            journey->addPlant(10 * i, 0, 1, fern);
        journey->addPlant(5, 5, 1, ivy);

        DownloadForm form;
        useServices(form);
        // The pictures differ in size so that a mix-up shows: the 64 by 48 one must come back in
        // "image" and the 20 by 20 one in "rating".
        form.useResultForm(picture(64, 48), picture(20, 20));
        fill(form, "Ada", VALID_EMAIL);
        QSignalSpy succeeded(&form, &DownloadForm::succeeded);
        form.send();
        QVERIFY(succeeded.wait(5000));

        const auto fields = echoedFields(succeeded.at(0).at(0).toJsonObject());
        QCOMPARE(names(fields),
                 (QStringList {"name", "email", "result", "resultCopy", "plants", "filters", "image", "rating"}));
        const QJsonObject result = QJsonDocument::fromJson(field(fields, "result").toUtf8()).object();
        // QJsonObject returns its keys sorted, so the expected lists are alphabetical and say
        // nothing about the order in which they were written.
        QCOMPARE(QStringList(result.keys()), (QStringList {"airQuality", "wellbeing"}));
        const QJsonObject copy = QJsonDocument::fromJson(field(fields, "resultCopy").toUtf8()).object();
        QCOMPARE(QStringList(copy.keys()), (QStringList {"description", "excerpt", "title", "tooltip"}));
        const QJsonArray plants = QJsonDocument::fromJson(field(fields, "plants").toUtf8()).array();
        QCOMPARE(plants.size(), 2);
        QCOMPARE(plants.at(0).toObject().value("name").toString(), QStringLiteral("Fern"));
        QCOMPARE(plants.at(0).toObject().value("count").toDouble(), 3.0);
        QCOMPARE(plants.at(1).toObject().value("count").toDouble(), 1.0);

        const QByteArray jpeg = QByteArray::fromBase64(field(fields, "image").toLatin1());
        // QBuffer takes a non-const pointer and does not copy the array, so jpeg has to outlive
        // the reader. The cast is harmless to the data because QImageReader opens the buffer for
        // reading only.
        QBuffer jpegBuffer(const_cast<QByteArray *>(&jpeg));
        QImageReader jpegReader(&jpegBuffer);
        // No format was given to the reader, so this is what it detected from the bytes
        // themselves.
        QCOMPARE(jpegReader.format(), QByteArray("jpeg"));
        QCOMPARE(jpegReader.size(), QSize(64, 48));
        const QByteArray png = QByteArray::fromBase64(field(fields, "rating").toLatin1());
        // Checks the PNG signature before decoding, so a picture in another format fails here and
        // not at the size comparison.
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        QCOMPARE(QImage::fromData(png, "PNG").size(), QSize(20, 20));
        QVERIFY(journey->isListDownloaded());
    }

    // The reserved address answers locally, before any picture is encoded.
    void reservedAddressSendsNothing_data()
    {
        QTest::addColumn<bool>("resultForm");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("errorText");
        // With the reserved address, the name picks the outcome: "ok" succeeds with an empty
        // answer and "err" shows the testing message. An empty errorText marks the rows that
        // should succeed.
        QTest::newRow("look ok") << false << "ok" << QString();
        QTest::newRow("look err") << false << "err"
                                  << "Testing error message.";
        QTest::newRow("result ok") << true << "ok" << QString();
        QTest::newRow("result err") << true << "err"
                                    << "Testing error message.";
    }
    void reservedAddressSendsNothing()
    {
        QFETCH(bool, resultForm);
        QFETCH(QString, name);
        QFETCH(QString, errorText);

        DownloadForm form;
        useServices(form);
        if (resultForm)
            form.useResultForm(picture(32, 32), picture(8, 8));
        else
            form.setSubmission(FormController::sendLookFeelCallback(&form, lookData(), m_server.baseUrl()));
        fill(form, name, TEST_EMAIL);
        QSignalSpy succeeded(&form, &DownloadForm::succeeded);
        form.send();
        if (errorText.isEmpty()) {
            QVERIFY(succeeded.wait(2000));
            QVERIFY(succeeded.at(0).at(0).toJsonObject().isEmpty());
        } else {
            // The failing rows emit no success to wait for, so the end of sending is the signal
            // that the answer has been handled.
            QTRY_VERIFY_WITH_TIMEOUT(!form.sending(), 2000);
            QCOMPARE(form.errorText(), errorText);
            QVERIFY(form.errorVisible());
        }
        // Both kinds of form were pointed at this server, so an empty request list shows that the
        // answer was made locally. The journey must also stay unmarked, even for a result form
        // that succeeds.
        QVERIFY(m_server.requests().isEmpty());
        QVERIFY(!journey()->isListDownloaded());
    }

    // Whatever the server does wrong, the line shows why and the button comes back.
    void serverFailuresShowOnTheErrorLine_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("expected");
        // The expected text is only the start of the message, since the test uses startsWith().
        // That lets the silent server's row leave open what follows the "#", while the trickling
        // row also fixes the next digit.
        QTest::newRow("refusal") << "/refuse"
                                 << "This address is not allowed.";
        QTest::newRow("not json") << "/html"
                                  << "The server answer is not JSON";
        QTest::newRow("over the cap") << "/huge"
                                      << "The server answer is too large.";
        QTest::newRow("never answers") << "/stall"
                                       << "Oops, something went wrong. #";
        // Each byte in time for the pace floor, the whole never: the deadline ends it.
        QTest::newRow("trickles its answer") << "/trickle"
                                             << "Oops, something went wrong. #4";
    }
    void serverFailuresShowOnTheErrorLine()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, expected);

        // Each misbehaviour sits under its own prefix of the base URL.
        ContentServer server;
        QVERIFY(server.listen());
        const QString result = FormController::RESULT_ENDPOINT;
        // The refusal is served with status 200, so the form has to find the error in the JSON
        // body and not in the HTTP status.
        server.serveJson("/refuse" + result, {{"status", "error"}, {"message", "This address is not allowed."}}, 200);
        server.serveBytes("/html" + result, "<html><body>Down for maintenance</body></html>");
        // Ten bytes more than the default limit. The size message is expected here even though
        // blanks are not valid JSON either, so the limit has to take effect before parsing.
        server.serveBytes("/huge" + result, QByteArray(Api::DEFAULT_MAX_ANSWER_BYTES + 10, ' '));
        server.serveBytes("/stall" + result, "{}", ContentServer::Behaviour::Stall);
        // The body is valid JSON that reports success, so only its slow delivery can make the form
        // fail. The 4096 blanks make it long enough to outlast the deadline.
        server.serveBytes("/trickle" + result, "{\"status\":\"ok\",\"x\":\"" + QByteArray(4096, ' ') + "\"}",
                          ContentServer::Behaviour::Trickle);
        DownloadForm form;
        // For the prefix "/refuse" the form posts to the base URL, then "/refuse", then the result
        // endpoint, which is the path registered above.
        useServices(form, server.baseUrl() + prefix);
        form.useResultForm(picture(16, 16), picture(8, 8));
        fill(form, "Ada", VALID_EMAIL);
        form.send();
        // Five seconds leaves ample room over the one-second deadline set in initTestCase().
        QTRY_VERIFY_WITH_TIMEOUT(!form.sending(), 5000);
        QVERIFY2(form.errorText().startsWith(expected), qPrintable(form.errorText()));
        QVERIFY(form.errorVisible());
        QCOMPARE(form.sendLabel(), QStringLiteral("Send it"));
        QVERIFY(!journey()->isListDownloaded());
    }

    // Each press of the send button gets a key of its own; a resend of the
    // same request by the network stack carries the same headers.
    void eachSendCarriesAKeyOfItsOwn_data()
    {
        QTest::addColumn<bool>("result");
        QTest::newRow("look form") << false;
        QTest::newRow("result form") << true;
    }
    void eachSendCarriesAKeyOfItsOwn()
    {
        QFETCH(bool, result);
        QStringList keys;
        // Each pass builds a new form and sends it once. The key is read from the echoed answer,
        // so it is the one that reached the server.
        for (int press = 0; press < 2; ++press) {
            DownloadForm form;
            if (result) {
                useServices(form);
                form.useResultForm(picture(16, 16), picture(8, 8));
            } else {
                form.setSubmission(FormController::sendLookFeelCallback(&form, lookData(), m_server.baseUrl()));
            }
            fill(form, "Ada", VALID_EMAIL);
            QSignalSpy succeeded(&form, &DownloadForm::succeeded);
            form.send();
            QVERIFY(succeeded.wait(5000));
            keys << succeeded.at(0).at(0).toJsonObject().value("idempotencyKey").toString();
        }
        // 36 characters are 32 hex digits and four hyphens. QUuid also parses the 38-character
        // form with braces, so the length check is needed to rule that out.
        for (const QString &key : keys)
            QVERIFY2(!QUuid::fromString(key).isNull() && key.size() == 36, qPrintable(key));
        QVERIFY(keys.at(0) != keys.at(1));
    }

    // A refused look form logs what it tried to send, but not the person's name or address.
    void refusedLookFormLogsWithoutThePerson()
    {
        ContentServer server;
        QVERIFY(server.listen());
        server.serveJson(QStringLiteral("/refuse") + FormController::LOOK_ENDPOINT,
                         {{"status", "error"}, {"message", "Try later."}}, 200);
        // Created before send() so that it is already listening when the refusal is logged.
        LogRecorder log;
        DownloadForm form;
        form.setSubmission(FormController::sendLookFeelCallback(&form, lookData(), server.baseUrl() + "/refuse"));
        fill(form, "Ada Lovelace", VALID_EMAIL);
        form.send();
        QTRY_VERIFY_WITH_TIMEOUT(!form.sending(), 5000);
        QCOMPARE(form.errorText(), QStringLiteral("Try later."));
        QCOMPARE(log.matching("[API] Error:  Try later.").size(), 1);
        const QStringList fields = log.matching("[API] Fields: ");
        QCOMPARE(fields.size(), 1);
        // Finding the look's name first proves that the line holds the submitted data; otherwise
        // the two checks below would also pass on an empty line.
        QVERIFY(fields.at(0).contains("Urban Jungle"));
        QVERIFY(!fields.at(0).contains("Ada Lovelace"));
        QVERIFY(!fields.at(0).contains(VALID_EMAIL));
    }

    // Closing the popup while its request runs drops the request with it: when
    // the silent server's requests time out, only the form still open hears.
    void closingWhileSendingIsSafe()
    {
        // Long enough that the closed form's request is still waiting when the
        // form goes, however slowly a loaded machine reaches that point.
        qputenv("VERDANTA_API_TIMEOUT_MS", "4000");
        qputenv("VERDANTA_FORM_DEADLINE_MS", "8000");
        // A failing QVERIFY returns from the function at once, so the guard is what restores the
        // short limits on every way out. The values must match those in initTestCase().
        const auto restore = qScopeGuard([] {
            qputenv("VERDANTA_API_TIMEOUT_MS", "400");
            qputenv("VERDANTA_FORM_DEADLINE_MS", "1000");
        });
        ContentServer server;
        QVERIFY(server.listen());
        server.serveBytes(FormController::LOOK_ENDPOINT, "{}", ContentServer::Behaviour::Stall);
        LogRecorder log;
        // Allocated on the heap so that the test can destroy it in the middle of its request, as
        // closing the popup does.
        auto *closed = new DownloadForm;
        closed->setSubmission(FormController::sendLookFeelCallback(closed, lookData(), server.baseUrl()));
        fill(*closed, "Ada", VALID_EMAIL);
        closed->send();
        // Waiting for one hit and later for two proves that both requests have reached the server
        // before the first form is deleted.
        QTRY_VERIFY_WITH_TIMEOUT(server.hits(FormController::LOOK_ENDPOINT) == 1, 3000);
        DownloadForm open;
        open.setSubmission(FormController::sendLookFeelCallback(&open, lookData(), server.baseUrl()));
        fill(open, "Grace", VALID_EMAIL);
        open.send();
        QTRY_VERIFY_WITH_TIMEOUT(server.hits(FormController::LOOK_ENDPOINT) == 2, 3000);

        delete closed;
        // Nothing may be logged up to this point: neither request has timed out yet, and deleting
        // the form must not report an error itself.
        QVERIFY(log.matching("[API]").isEmpty());
        // Ten seconds is longer than both raised limits, so the open form's request has time to
        // fail on its own.
        QTRY_VERIFY_WITH_TIMEOUT(!open.sending(), 10000);
        QVERIFY(open.errorVisible());
        // Exactly one error and one list of fields belong to the open form. A callback still
        // running for the deleted form would make it two.
        QCOMPARE(log.matching("[API] Error: ").size(), 1);
        QCOMPARE(log.matching("[API] Fields: ").size(), 1);
    }

    void feedDialogAddress()
    {
        const QJsonObject share {{"title", "My look & more"},
                                 {"link", "https://example.org/l?id=7"},
                                 {"app_id", "123"},
                                 {"redirect", "https://example.org/done"},
                                 {"description", "ignored"}};
        // The title becomes the caption and redirect becomes redirect_uri, display=popup is added,
        // and keys the dialog doesn't use, such as the description, are dropped. Reserved
        // characters inside values are escaped, so "look & more" ends as "look%20%26%20more" and
        // can't split the query.
        const QUrl url = ConfirmationActions::feedDialogAddress("https://www.example.com/dialog/feed", share);
        QCOMPARE(url.toString(QUrl::FullyEncoded),
                 QStringLiteral(
                         "https://www.example.com/dialog/feed?app_id=123&display=popup&caption=My%20look%20%26%20more"
                         "&link=https%3A%2F%2Fexample.org%2Fl%3Fid%3D7&redirect_uri=https%3A%2F%2Fexample.org%2Fdone"));
    }

    void confirmationButtonsOpenNothingUnconfigured()
    {
        // Both variables are removed explicitly, because the process may have inherited them from
        // the environment it was started in.
        qunsetenv("VERDANTA_SOCIAL_URL");
        qunsetenv("VERDANTA_FEED_DIALOG_URL");
        ConfirmationActions actions;
        actions.setServices(m_app);
        actions.setResultData(
                {{"share", QJsonObject {{"title", "T"}, {"link", "L"}, {"app_id", "1"}, {"redirect", "R"}}}});
        actions.like();
        actions.share();
        // Result data is present, so the missing addresses are the only reason nothing opens.
        QCOMPARE(calls().filter("open:"), QStringList());
        // The taps still count.
        QCOMPARE(calls().filter("event:").size(), 2);
    }

    void confirmationButtons()
    {
        qputenv("VERDANTA_SOCIAL_URL", "https://social.example/verdanta");
        qputenv("VERDANTA_FEED_DIALOG_URL", "https://feed.example/dialog");
        ConfirmationActions actions;
        actions.setServices(m_app);
        actions.setLookName("Calm");
        // Pressed before any result data exists: it must open nothing but still count as a tap.
        // The three presses therefore give three events and only two opened addresses, the like
        // first and the second share after it.
        actions.share();
        actions.like();
        actions.setResultData(
                {{"share", QJsonObject {{"title", "T"}, {"link", "L"}, {"app_id", "1"}, {"redirect", "R"}}}});
        actions.share();
        const QStringList opened = calls().filter("open:");
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(0), QStringLiteral("open:https://social.example/verdanta"));
        QCOMPARE(opened.at(1),
                 QStringLiteral(
                         "open:https://feed.example/dialog?app_id=1&display=popup&caption=T&link=L&redirect_uri=R"));
        QCOMPARE(calls().filter("event:").size(), 3);
        QVERIFY(calls().contains("event:Email Form|Click|Form end screen, Calm, FB Share"));
        QVERIFY(calls().contains("event:Email Form|Click|Form end screen, Calm, FB Like"));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class, for the slots to be found and the program to link.
QTEST_MAIN(TestEmailForm)
#include "tst_emailform.moc"
