/*
 * Drives the result screen without its view. Each test builds a fresh screen around a sidebar, a
 * gauge and a background, presses sidebar buttons or calls the methods the view would call, then
 * looks at signals, button states, recorded calls and log lines. Sharing ends only when the test
 * finishes the fake sheet, and mailing goes through a real form to a local server, so the test
 * decides how both turn out. The screen must be gone before the parts it was given, an order that
 * building and cleaning up both keep.
 */
#include "ContentServer.h"
#include "LogRecorder.h"
#include "RecordingServices.h"
#include "ResultScreen.h"
#include "ScreenBuilder.h"
#include "Theme.h"
#include "components/RatingGauge.h"
#include "components/ScreenshotView.h"
#include "data/LocalStorage.h"
#include "data/SharedData.h"
#include "data/models/Plant.h"
#include "forms/DownloadForm.h"
#include "rating/RatingController.h"
#include "sidebars/ResultSidebar.h"
#include "utils/Settings.h"

#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Needed for the text "import Verdanta.Screens" that build() compiles: the module is a static
// plugin and must be linked in to be found.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)

namespace {
QSharedPointer<Plant> plant(double id, const QString &name)
{
    auto entry = QSharedPointer<Plant>::create();
    entry->setId(id);
    entry->setName(name);
    return entry;
}
using Button = ResultSidebar::Button;
} // namespace

// The result screen's rules on its own class: a sidebar, a gauge and a
// background of the test's own in place of its view, a phone's share sheet
// stand-in, and a local content server for the e-mail.
class TestResultScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    TestServices m_services;
    ScreenBuilder m_screens {m_services};
    // Writes into the call log of m_services, so it has to be declared after it. Recorded shares
    // then stand in the same list as the events.
    FakeShareService m_share {&m_services.calls};
    ContentServer m_server;
    std::unique_ptr<ResultScreen> m_screen;
    // Owns the parts. m_sidebar and m_gauge below only point into it and must not be used between
    // clearing it and the next build().
    std::vector<std::unique_ptr<QObject>> m_parts;
    ResultSidebar *m_sidebar = nullptr;
    RatingGauge *m_gauge = nullptr;

    SharedData *journey() { return &m_services.journey; }
    AppServices *services() { return AppServices::of(m_screens.engine()); }
    QStringList events() const { return m_services.calls.filter("event:"); }

    // Creates a QML type by its name, returns it as its C++ class, and leaves it to m_parts to
    // delete.
    template<typename T> T *make(const QByteArray &type) { return m_screens.makePart<T>(type, m_parts); }
    // A screen as the navigator builds it, with its parts given before it completes.
    void build()
    {
        // The old screen goes first, while the parts it refers to still exist; only then are those
        // deleted and made anew.
        m_screen.reset();
        m_parts.clear();
        m_sidebar = make<ResultSidebar>("ResultSidebar");
        m_gauge = make<RatingGauge>("RatingGauge");
        auto *background = make<ScreenshotView>("ScreenshotView");
        QVERIFY(m_sidebar && m_gauge && background);
        QQmlComponent component(m_screens.engine());
        component.setData("import Verdanta.Screens\nResultScreen {}\n", QUrl());
        // beginCreate() makes the object but holds back its completion. The parts are set in
        // between, so the screen finds them when completeCreate() lets it finish.
        auto *screen = qobject_cast<ResultScreen *>(component.beginCreate(m_screens.engine()->rootContext()));
        QVERIFY(screen);
        screen->setScreenId(ResultScreen::ID);
        screen->setSidebar(m_sidebar);
        screen->setGauge(m_gauge);
        screen->setBackground(background);
        component.completeCreate();
        // An object created this way belongs to the caller, so the pointer takes it over.
        m_screen.reset(screen);
        // Drops what building recorded, so a test can expect its own events and nothing else.
        m_services.calls.clear();
    }
    // The e-mail form as the view opens it once the screen asks for it.
    std::unique_ptr<DownloadForm> openMailForm()
    {
        // Watches before the button is pressed, since the request may come at once.
        QSignalSpy requested(m_screen.get(), &ResultScreen::mailFormRequested);
        m_sidebar->trigger(Button::Mail);
        // wait() hears only signals that arrive after it starts, so a request already received is
        // checked for first. After five seconds without one the result is null, which callers have
        // to check.
        if (requested.isEmpty() && !requested.wait(5000))
            return nullptr;
        // The caller owns the form; the screen is only lent a plain pointer. The services are set
        // before the form is attached, so it is ready for use by then.
        auto form = std::make_unique<DownloadForm>();
        form->setServices(services());
        m_screen->attachMailForm(form.get());
        return form;
    }

private slots:
    void initTestCase()
    {
        // Stored data goes to a temporary directory, which is removed with m_data. The website
        // address set next is the link the share test expects.
        qputenv("VERDANTA_DATA_DIR", m_data.path().toUtf8());
        qputenv("VERDANTA_WEBSITE_URL", "https://verdanta.example/");
        Theme::setupStage(1920, 1080, 320, 320, QString());
        // The server has to be listening before its address is asked for and handed to the
        // services.
        QVERIFY(m_server.listen());
        services()->setApiUrl(m_server.baseUrl());
    }
    void init()
    {
        journey()->resetData();
        // Put back for every test, because one of them takes the share service away.
        services()->setShare(&m_share);
        const auto fern = plant(1, "Fern");
        // Three placements share one plant object and a fourth uses another, so the list must come
        // to two entries with the counts 3 and 1.
        for (int i = 0; i < 3; ++i)
            journey()->addPlant(100 * i, 200, 1, fern);
        journey()->addPlant(500, 200, 1, plant(2, "Ivy"));
        // The journey's total is set by hand to match the four placements.
        journey()->setTotalPlantsCount(4);
    }
    // Runs after each test and row, also after a failed one. The screen is destroyed before the
    // parts it still points to.
    void cleanup()
    {
        m_screen.reset();
        m_parts.clear();
    }

    void listsEachPlacedPlantOnceWithItsCount()
    {
        build();
        ContentListModel *plants = m_sidebar->plants();
        QCOMPARE(plants->rowCount(), 2);
        // Plants are listed in the order they were first placed, Fern before Ivy.
        QCOMPARE(plants->get(0)->property("name").toString(), QStringLiteral("Fern"));
        QCOMPARE(plants->get(0)->property("count").toInt(), 3);
        QCOMPARE(plants->get(1)->property("count").toInt(), 1);
        QCOMPARE(m_sidebar->title(), QStringLiteral("PLANTS IN YOUR LOOK"));
        // The label still carries its {0} placeholder here; the sidebar holds the pattern, not a
        // finished label.
        QCOMPARE(m_sidebar->itemAnalyticsLabel(), QStringLiteral("Style, Results screen, {0} info"));
        // The gauge heads for the journey's rating.
        const RatingResult rating = m_services.rating.rating();
        QCOMPARE(m_gauge->title(), m_services.rating.getRatingCopy(rating.wellbeing()).title);
    }

    void everyActionReportsItsLabel_data()
    {
        // An index into the list of actions in the test below, so a new row and a new action must
        // be added at matching places.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("share") << 0 << "Share and Save";
        QTest::newRow("nursery") << 1 << "Nursery Popup";
        QTest::newRow("e-mail") << 2 << "Email";
        QTest::newRow("start again") << 3 << "Home";
        QTest::newRow("air-quality legend") << 4 << "Air Quality";
        QTest::newRow("wellbeing legend") << 5 << "Wellbeing";
        QTest::newRow("nursery: continue") << 6 << "Nursery Open";
        QTest::newRow("nursery: go back") << 7 << "Nursery Close";
    }
    void everyActionReportsItsLabel()
    {
        QFETCH(int, action);
        QFETCH(QString, suffix);
        journey()->setSelectedJourney(QStringLiteral("Style"));
        build();
        const QList<std::function<void()>> actions {
                [this] { m_sidebar->trigger(Button::Share); }, [this] { m_sidebar->trigger(Button::Nursery); },
                [this] { m_sidebar->trigger(Button::Mail); },  [this] { m_sidebar->trigger(Button::Restart); },
                [this] { m_screen->explainAirQuality(); },     [this] { m_screen->explainWellbeing(); },
                [this] { m_screen->nurseryAccepted(); },       [this] { m_screen->nurseryDeclined(); },
        };
        actions.at(action)();
        // The full list is compared, so an action must report exactly one event: none missing and
        // none doubled.
        QCOMPARE(events(), QStringList {"event:Style My Space|Click|Style, Results screen, " + suffix});
    }

    // The share sheet's every ending gives the button back, and says how it ended.
    void shareButtonComesBackWhateverTheSheetReports_data()
    {
        QTest::addColumn<ShareService::Outcome>("outcome");
        QTest::addColumn<QString>("error");
        QTest::newRow("closed") << ShareService::Outcome::Closed << QString();
        QTest::newRow("complete") << ShareService::Outcome::Complete << QString();
        QTest::newRow("cancelled") << ShareService::Outcome::Cancelled << QString();
        QTest::newRow("failed") << ShareService::Outcome::Failed << QStringLiteral("No space left");
    }
    void shareButtonComesBackWhateverTheSheetReports()
    {
        QFETCH(ShareService::Outcome, outcome);
        QFETCH(QString, error);
        build();
        // Created after build(), so that log lines from building do not count towards the numbers
        // below.
        LogRecorder log;
        m_sidebar->trigger(Button::Share);
        // The button stays disabled from the press until the sheet reports back.
        QVERIFY(!m_sidebar->shareEnabled());
        // No screenshot: the text and the link go without a picture.
        QCOMPARE(m_services.calls.filter("share:"),
                 QStringList {"share:Your Verdanta look|https://verdanta.example/|0x0"});
        QCOMPARE(log.matching("[Share] Supported: yes").size(), 1);
        // A second press while the sheet is up does nothing.
        m_sidebar->trigger(Button::Share);
        QCOMPARE(m_services.calls.filter("share:").size(), 1);
        // Stands for the sheet closing. The fake keeps the share open until this call, which is
        // what allows the second press above to be tried.
        m_share.finish(outcome, error);
        QVERIFY(m_sidebar->shareEnabled());
        QCOMPARE(log.matching("[Share] Finished, activityType:  fake").size(), 1);
        QCOMPARE(log.matching("[Share] Finished, type:  " + ShareService::outcomeName(outcome)).size(), 1);
        // The error line is written for every outcome. Where there is no error, just its fixed
        // beginning is looked for.
        QCOMPARE(log.matching("[Share] Finished, error:  " + error).size(), 1);
    }

    // With no share service there is no ending to wait for, so the press itself must give the
    // button back, or it would stay disabled for good.
    void shareWithoutASheetComesBackAtOnce()
    {
        services()->setShare(nullptr);
        build();
        LogRecorder log;
        m_sidebar->trigger(Button::Share);
        QVERIFY(m_sidebar->shareEnabled());
        QCOMPARE(log.matching("[Share] Supported: no").size(), 1);
        QVERIFY(m_services.calls.filter("share:").isEmpty());
    }

    void aGoneScreenHearsNoMoreOfTheSheet()
    {
        build();
        m_sidebar->trigger(Button::Share);
        // The sheet is still open when the screen is destroyed. Its later report must not reach
        // the old screen, which would otherwise log it.
        m_screen.reset();
        LogRecorder log;
        m_share.finish(ShareService::Outcome::Complete);
        QVERIFY(log.matching("[Share]").isEmpty());
    }

    void nurseryQuestionComesWithItsButtonBack()
    {
        build();
        QSignalSpy asked(m_screen.get(), &ResultScreen::nurseryQuestionRequested);
        QSignalSpy gaugePopup(m_screen.get(), &ResultScreen::gaugePopupCloseRequested);
        m_sidebar->trigger(Button::Nursery);
        QCOMPARE(asked.size(), 1);
        // The button is back as soon as the question is asked; it does not wait for the answer.
        QVERIFY(m_sidebar->nurseryEnabled());
        m_screen->nurseryDeclined();
        QCOMPARE(gaugePopup.size(), 0);
        // Only accepting closes the gauge's popup; declining, tried just before, leaves it alone.
        m_screen->nurseryAccepted();
        QCOMPARE(gaugePopup.size(), 1);
    }

    // The form opens over a dark gauge with the e-mail button already back;
    // the gauge is itself again once the form has gone.
    void mailFormGetsTheResultSubmission()
    {
        build();
        std::unique_ptr<DownloadForm> form = openMailForm();
        QVERIFY(form);
        QVERIFY(m_sidebar->mailEnabled());
        QVERIFY(m_screen->isGaugeDark());
        QVERIFY(form->hasSubmission());
        // The gauge also stands still while the form covers it, not just dark.
        QVERIFY(!m_gauge->isRunning());
        m_screen->mailFormClosed();
        QVERIFY(!m_screen->isGaugeDark());
    }

    // "start again" warns until the list has been e-mailed with success.
    void startAgainWarnsUntilTheListWasEmailed_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("warns");
        QTest::newRow("never sent") << 0 << true;
        QTest::newRow("server refused") << 500 << true;
        QTest::newRow("server took it") << 200 << false;
    }
    void startAgainWarnsUntilTheListWasEmailed()
    {
        QFETCH(int, status);
        QFETCH(bool, warns);
        build();
        // Status 0 is the row that sends nothing: no form is opened, so the restart comes straight
        // after the build.
        if (status) {
            m_server.serveJson(FormController::RESULT_ENDPOINT,
                               QJsonObject {{"status", status == 200 ? "ok" : "error"}, {"message", "Try later"}},
                               status);
            std::unique_ptr<DownloadForm> form = openMailForm();
            QVERIFY(form);
            // Two spies, because only success has a signal of its own. A refusal shows as
            // sendingChanged twice, once on and once off, with sending() false again.
            QSignalSpy succeeded(form.get(), &DownloadForm::succeeded);
            QSignalSpy answered(form.get(), &DownloadForm::sendingChanged);
            form->setName(QStringLiteral("Ada"));
            form->setEmail(QStringLiteral("ada@example.org"));
            form->setAgreed(true);
            form->send();
            QTRY_VERIFY_WITH_TIMEOUT(!succeeded.isEmpty() || (answered.size() == 2 && !form->sending()), 10000);
            // Success is expected for 200 alone: with 500 both sides are true, with 200 both are
            // false.
            QCOMPARE(succeeded.isEmpty(), status != 200);
            m_screen->mailFormClosed();
        }
        QSignalSpy warning(m_screen.get(), &ResultScreen::restartWarningRequested);
        QSignalSpy raised(m_screen.get(), &NavigatorScreen::eventRaised);
        QSignalSpy gaugePopup(m_screen.get(), &ResultScreen::gaugePopupCloseRequested);
        m_sidebar->trigger(Button::Restart);
        // The restart button is usable again at once, whether or not a warning was asked for.
        QVERIFY(m_sidebar->restartEnabled());
        QCOMPARE(warning.size(), warns ? 1 : 0);
        QCOMPARE(raised.size(), warns ? 0 : 1);
        QCOMPARE(gaugePopup.size(), warns ? 0 : 1);
        if (warns) {
            // The warning holds the restart back; accepting it does what an unwarned press does
            // directly, closing the gauge's popup and raising one event.
            m_screen->restartAccepted();
            QCOMPARE(raised.size(), 1);
            QCOMPARE(gaugePopup.size(), 1);
        }
        // Both ways end with the same event, the one that leads home.
        QCOMPARE(raised.at(0).at(0).toString(), NavigatorScreen::GO_HOME);
    }

    void confirmationStartsOverAtHome()
    {
        build();
        QSignalSpy raised(m_screen.get(), &NavigatorScreen::eventRaised);
        // The confirmation's own button goes home at once, without the warning, even though
        // nothing was e-mailed in this test.
        m_screen->startOverTriggered();
        QCOMPARE(raised.size(), 1);
        QCOMPARE(raised.at(0).at(0).toString(), NavigatorScreen::GO_HOME);
        QCOMPARE(m_screen->confirmationMessage(),
                 QStringLiteral("Boom!<br>Check your inbox for your plant list.<br>Share your results and like our "
                                "page for the latest looks and ideas."));
    }
};

QTEST_MAIN(TestResultScreen)
#include "tst_resultscreen.moc"
