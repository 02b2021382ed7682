/*
 * Starts the built app as a separate process and looks at the requests that reach local servers
 * inside the test. The app is set up through environment variables, which give it the ids, keys
 * and endpoints of its services and a new data directory for each run. The servers answer from
 * this process, so waiting has to run the event loop. The tests cover a run without ids, a quit
 * while requests are unanswered, and a run whose screen views must arrive in two streams.
 */
#include "ServiceFixture.h"
#include "TestDevice.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The real app, started as a person would start it, with its outside
// services pointed at local fixtures.
class TestOutsideServices : public QObject
{
    Q_OBJECT

    // Runs the app's self-test (every screen shown once) with `settings`.
    static bool runApp(const QMap<QString, QString> &settings, const QString &dataDir)
    {
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VERDANTA_DATA_DIR", dataDir);
        // The settings go in after the system's environment has been copied, so they replace any
        // values of the same names that the machine already has.
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            env.insert(it.key(), it.value());
        app.setProcessEnvironment(env);
        app.setProgram(QStringLiteral(VERDANTA_EXE));
        app.setArguments(QStringList {"--self-test"} + testDeviceArguments());
        app.setStandardOutputFile(QProcess::nullDevice());
        QSignalSpy finished(&app, &QProcess::finished);
        app.start();
        // The fixtures answer on this event loop while the app runs.
        return finished.wait(90000) && app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0;
    }

private slots:
    void withSettingsEmptyNothingIsSentAnywhere()
    {
        // Each endpoint points at this one listening server, so a request from any of the services
        // would be counted instead of being lost, and a count of zero means something.
        ServiceFixture counter;
        QVERIFY(counter.listen());
        QTemporaryDir data;
        QVERIFY(runApp({{"VERDANTA_GA_MEASUREMENT_ID", ""},
                        {"VERDANTA_GA_API_SECRET", ""},
                        {"VERDANTA_GA_ENDPOINT", counter.baseUrl()},
                        {"VERDANTA_FIREBASE_APP_ID", ""},
                        {"VERDANTA_FIREBASE_API_SECRET", ""},
                        {"VERDANTA_FIREBASE_ENDPOINT", counter.baseUrl()},
                        {"VERDANTA_FACEBOOK_APP_ID", ""},
                        {"VERDANTA_FACEBOOK_CLIENT_TOKEN", ""},
                        {"VERDANTA_FACEBOOK_ENDPOINT", counter.baseUrl()},
                        {"VERDANTA_BUGSNAG_KEY", ""},
                        {"VERDANTA_BUGSNAG_ENDPOINT", counter.baseUrl()}},
                       data.path()));
        QCOMPARE(counter.count(), 0);
    }

    void aQuitWhileEveryServiceHangsKeepsWhatWasInFlight()
    {
        ServiceFixture hanging;
        QVERIFY(hanging.listen());
        // Requests are taken in but get no reply, so they are still open when the app is told to
        // quit.
        hanging.setSilent(true);
        QTemporaryDir data;
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VERDANTA_DATA_DIR", data.path());
        const QMap<QString, QString> settings {{"VERDANTA_GA_MEASUREMENT_ID", "G-APPTEST"},
                                               {"VERDANTA_GA_API_SECRET", "secret"},
                                               {"VERDANTA_GA_ENDPOINT", hanging.baseUrl()},
                                               {"VERDANTA_FIREBASE_APP_ID", "1:2:android:3"},
                                               {"VERDANTA_FIREBASE_API_SECRET", "secret"},
                                               {"VERDANTA_FIREBASE_ENDPOINT", hanging.baseUrl()},
                                               {"VERDANTA_FACEBOOK_APP_ID", "424242"},
                                               {"VERDANTA_FACEBOOK_CLIENT_TOKEN", "token"},
                                               {"VERDANTA_FACEBOOK_ENDPOINT", hanging.baseUrl()},
                                               {"VERDANTA_BUGSNAG_KEY", "0123456789abcdef0123456789abcdef"},
                                               {"VERDANTA_BUGSNAG_ENDPOINT", hanging.baseUrl()}};
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            env.insert(it.key(), it.value());
        app.setProcessEnvironment(env);
        app.setProgram(QStringLiteral(VERDANTA_EXE));
        // Started without --self-test, since the app has to keep running until the test ends it.
        app.setArguments(testDeviceArguments());
        app.setStandardOutputFile(QProcess::nullDevice());
        QSignalSpy finished(&app, &QProcess::finished);
        app.start();
        QVERIFY(app.waitForStarted(10000));
        // The screen views of the launch are on their way and never answered.
        QVERIFY(QTest::qWaitFor(
                [&] {
                    // The wait also ends when the app has exited, so an early failure does not
                    // cost the full minute. If no matching request came before that, the check
                    // that inFlight is not empty fails.
                    for (const ServiceFixture::Request &request : hanging.requests()) {
                        // Google Analytics and Firebase both send to this server and use the same
                        // path; the measurement_id parameter tells the first from the second.
                        if (request.path == "/mp/collect" && request.query.hasQueryItem("measurement_id"))
                            return true;
                    }
                    return !finished.isEmpty();
                },
                60000));
        QStringList inFlight;
        // The names are collected before the app is asked to stop, so they are views the server
        // had received while the app was still waiting for an answer.
        for (const ServiceFixture::Request &request : hanging.requests()) {
            if (request.query.hasQueryItem("measurement_id")) {
                for (const QJsonValue &event : request.json().value("events").toArray())
                    inFlight << event.toObject().value("params").toObject().value("screen_name").toString();
            }
        }
        QVERIFY(!inFlight.isEmpty());
        // terminate() asks the app to close, where kill() would end it at once and leave it no
        // chance to write its pending events to disk.
        app.terminate();
        QVERIFY(finished.wait(30000));
        // Open requests must neither hold up the quit beyond the 30 seconds allowed nor turn it
        // into a crash.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);

        QFile stored(data.path() + "/pending/google-analytics.json");
        // If the file is missing, the message lists what the pending directory does hold.
        QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(QDir(data.path() + "/pending").entryList().join(',')));
        QStringList kept;
        // The stored file is an array of events that keep the screen name under params, in the
        // same place as in the request bodies read above.
        for (const QJsonValue &item : QJsonDocument::fromJson(stored.readAll()).array())
            kept << item.toObject().value("params").toObject().value("screen_name").toString();
        // Each view seen in flight must be in the file, but the file may hold more, since the app
        // can record further events before it quits.
        for (const QString &screen : std::as_const(inFlight))
            QVERIFY2(kept.contains(screen), qPrintable(screen + " not in " + kept.join(',')));
    }

    void configuredTheScreenViewsReachBothStreams()
    {
        // One server for each stream; with a shared one, the views sent to one service could hide
        // that the other got none.
        ServiceFixture ga, firebase;
        QVERIFY(ga.listen());
        QVERIFY(firebase.listen());
        QTemporaryDir data;
        QVERIFY(runApp({{"VERDANTA_GA_MEASUREMENT_ID", "G-APPTEST"},
                        {"VERDANTA_GA_API_SECRET", "secret"},
                        {"VERDANTA_GA_ENDPOINT", ga.baseUrl()},
                        {"VERDANTA_FIREBASE_APP_ID", "1:2:android:3"},
                        {"VERDANTA_FIREBASE_API_SECRET", "secret"},
                        {"VERDANTA_FIREBASE_ENDPOINT", firebase.baseUrl()}},
                       data.path()));
        for (ServiceFixture *service : {&ga, &firebase}) {
            QStringList screens;
            for (const ServiceFixture::Request &request : service->requests()) {
                QCOMPARE(request.path, QStringLiteral("/mp/collect"));
                // A request can carry several events, so the names are gathered over all of a
                // server's requests before they are checked.
                for (const QJsonValue &event : request.json().value("events").toArray())
                    screens.append(event.toObject().value("params").toObject().value("screen_name").toString());
            }
            // Two screens are looked for by name, without regard to order or repeats, so other
            // screens in the self-test do not affect the result.
            QVERIFY2(screens.contains("HomeScreen") && screens.contains("RoomSizeScreen"),
                     qPrintable(screens.join(',')));
        }
    }
};

// This process shows no windows of its own; QProcess and the local servers need only the event
// loop of a core application.
QTEST_GUILESS_MAIN(TestOutsideServices)
#include "tst_outsideservices.moc"
