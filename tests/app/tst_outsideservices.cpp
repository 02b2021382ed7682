/*
 * Starts the built application as a separate process and checks what it sends to its analytics and
 * error services. Each test listens on local ServiceFixture servers, passes their addresses
 * through environment variables, waits for the self-test to end and then reads the requests the
 * fixtures collected. The fixtures answer on this process's event loop, so the wait for the
 * application must keep that loop running.
 */
#include "ServiceFixture.h"

#include <QJsonArray>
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
        // Inserted after the system environment, so a test's settings replace variables of the
        // same name on the machine.
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            env.insert(it.key(), it.value());
        app.setProcessEnvironment(env);
        app.setProgram(QStringLiteral(VERDANTA_EXE));
        app.setArguments({"--self-test", "--screen", "1920x1080", "--dpi", "320"});
        app.setStandardOutputFile(QProcess::nullDevice());
        // Watches before start(), so a quick exit is not missed. A program that cannot start never
        // emits finished, and the wait then runs its full 90 seconds and gives false.
        QSignalSpy finished(&app, &QProcess::finished);
        app.start();
        // The fixtures answer on this event loop while the app runs.
        return finished.wait(90000) && app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0;
    }

private slots:
    void withSettingsEmptyNothingIsSentAnywhere()
    {
        // Every endpoint in the settings points at this one fixture, so a request to any of these
        // services would raise its count.
        ServiceFixture counter;
        QVERIFY(counter.listen());
        // A new directory for each test keeps stored data from one run out of the next; it is
        // removed at the end of the test.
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

    void configuredTheScreenViewsReachBothStreams()
    {
        // Two separate fixtures show that each stream gets the screen views itself, not just one
        // of them.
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
                // Missing keys read as empty values, so an event without a screen name adds an
                // empty entry and does not stop the loop.
                for (const QJsonValue &event : request.json().value("events").toArray())
                    screens.append(event.toObject().value("params").toObject().value("screen_name").toString());
            }
            QVERIFY2(screens.contains("HomeScreen") && screens.contains("RoomSizeScreen"), qPrintable(screens.join(',')));
        }
    }
};

QTEST_GUILESS_MAIN(TestOutsideServices)
#include "tst_outsideservices.moc"
