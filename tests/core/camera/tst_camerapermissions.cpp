/*
 * Checks how CameraController turns the authorisation state of a camera service, and later changes
 * to it, into success and error callbacks. A test sets the fields of a fresh FakeCameraService,
 * sends a request with callbacks that write into an Outcome, plays the user's part with answer(),
 * and compares the recorded list. The list keeps order and repeats, so a callback that comes twice
 * or too early fails the comparison. The last test runs the same controller over the real desktop
 * service.
 */
#include "controllers/CameraController.h"

#include "FakeCameraService.h"
#include "desktop/DesktopCameraService.h"

#include <QtTest>

#include <memory>

using Auth = CameraService::Authorisation;

namespace {
// What one request has reported so far: "success" or the error ids, in order.
struct Outcome
{
    QStringList calls;

    CameraController::SuccessCallback success()
    {
        // The callbacks capture this, so an Outcome must not be copied, moved or destroyed while a
        // request may still call it.
        return [this] { calls << QStringLiteral("success"); };
    }
    CameraController::ErrorCallback error()
    {
        return [this](const QString &id) { calls << id; };
    }
};
} // namespace

class TestCameraPermissions : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Qt Test calls init() before each test and each data row, so the counters start afresh.
        // The controller gets a plain pointer; m_camera keeps the ownership.
        m_camera = std::make_unique<FakeCameraService>();
        m_controller = std::make_unique<CameraController>(m_camera.get());
    }

    void theCurrentStateDecides_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<Auth>("state");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("dialogs");
        // The state would allow success, so the error can only come from the missing support,
        // which has to be checked first.
        QTest::newRow("no camera service") << false << Auth::Authorised << QStringList {"event.not.supported"} << 0;
        // No calls but one dialog means that the request is waiting: neither callback may run
        // before the user answers.
        QTest::newRow("not determined: dialog") << true << Auth::NotDetermined << QStringList {} << 1;
        QTest::newRow("should explain: dialog") << true << Auth::ShouldExplain << QStringList {} << 1;
        QTest::newRow("denied") << true << Auth::Denied << QStringList {"event.permissions.denied"} << 0;
        QTest::newRow("restricted") << true << Auth::Restricted << QStringList {"event.permissions.error"} << 0;
        QTest::newRow("unknown") << true << Auth::Unknown << QStringList {"event.permissions.error"} << 0;
        QTest::newRow("authorised") << true << Auth::Authorised << QStringList {"success"} << 0;
    }
    void theCurrentStateDecides()
    {
        QFETCH(bool, supported);
        QFETCH(Auth, state);
        QFETCH(QStringList, calls);
        QFETCH(int, dialogs);
        m_camera->supported = supported;
        m_camera->state = state;
        Outcome outcome;
        m_controller->requestPermissions(outcome.success(), outcome.error());
        QCOMPARE(outcome.calls, calls);
        QCOMPARE(m_camera->dialogs, dialogs);
    }

    void answersInTheDialog_data()
    {
        QTest::addColumn<QList<Auth>>("answers");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("granted") << QList<Auth> {Auth::Authorised} << QStringList {"success"};
        // A fresh refusal is a plain error: the settings question is only for
        // a refusal the user made earlier.
        QTest::newRow("refused") << QList<Auth> {Auth::Denied} << QStringList {"event.permissions.error"};
        // The refusal reports its error without ending the request, so the later grant still adds
        // "success" to the same list.
        QTest::newRow("refused, then granted in the settings")
                << QList<Auth> {Auth::Denied, Auth::Authorised} << QStringList {"event.permissions.error", "success"};
        // The first grant ends the request; the two answers after it must add nothing.
        QTest::newRow("nothing after the grant")
                << QList<Auth> {Auth::Authorised, Auth::Denied, Auth::Authorised} << QStringList {"success"};
    }
    void answersInTheDialog()
    {
        QFETCH(QList<Auth>, answers);
        QFETCH(QStringList, calls);
        m_camera->state = Auth::NotDetermined;
        Outcome outcome;
        m_controller->requestPermissions(outcome.success(), outcome.error());
        for (Auth answer : answers)
            m_camera->answer(answer);
        QCOMPARE(outcome.calls, calls);
    }

    void aDenialLiftedInTheSettingsCompletesTheSameRequest()
    {
        m_camera->state = Auth::Denied;
        m_camera->settingsAvailable = true;
        Outcome outcome;
        m_controller->requestPermissions(outcome.success(), outcome.error());
        // The denial is reported during the request itself, before the settings are opened.
        QCOMPARE(outcome.calls, QStringList({"event.permissions.denied"}));

        QVERIFY(m_controller->canOpenDeviceSettings());
        m_controller->openSettings();
        QCOMPARE(m_camera->settingsOpened, 1);
        // No second requestPermissions() comes before this answer: the first request must still be
        // listening.
        m_camera->answer(Auth::Authorised);
        QCOMPARE(outcome.calls, QStringList({"event.permissions.denied", "success"}));
    }

    void anAuthorisedRequestIsDoneAtOnce()
    {
        m_camera->state = Auth::Authorised;
        Outcome outcome;
        m_controller->requestPermissions(outcome.success(), outcome.error());
        // Success has ended the request, so neither a denial nor another grant may reach its
        // callbacks.
        m_camera->answer(Auth::Denied);
        m_camera->answer(Auth::Authorised);
        QCOMPARE(outcome.calls, QStringList({"success"}));
    }

    void everyWaitingRequestCompletesOnOneGrant()
    {
        m_camera->state = Auth::Denied;
        Outcome first, second;
        m_controller->requestPermissions(first.success(), first.error());
        m_controller->requestPermissions(second.success(), second.error());
        // One answer serves both requests. A controller that kept only the newest would leave
        // first.calls at the denial alone.
        m_camera->answer(Auth::Authorised);
        QCOMPARE(first.calls, QStringList({"event.permissions.denied", "success"}));
        QCOMPARE(second.calls, QStringList({"event.permissions.denied", "success"}));
    }

    void aGoneCallerIsNotCalledBack()
    {
        m_camera->state = Auth::Denied;
        auto screen = std::make_unique<QObject>();
        Outcome outcome;
        m_controller->requestPermissions(screen.get(), outcome.success(), outcome.error());
        // The context object goes before the answer while the Outcome stays alive, so a wrong
        // callback would show as a second entry in the list.
        screen.reset();
        m_camera->answer(Auth::Authorised);
        QCOMPARE(outcome.calls, QStringList({"event.permissions.denied"}));
    }

    void theSettingsPageOpensOnlyWhereItCan_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<int>("opened");
        QTest::newRow("settings page available") << true << 1;
        QTest::newRow("no settings page") << false << 0;
    }
    void theSettingsPageOpensOnlyWhereItCan()
    {
        QFETCH(bool, available);
        QFETCH(int, opened);
        m_camera->settingsAvailable = available;
        QCOMPARE(m_controller->canOpenDeviceSettings(), available);
        // Called in the row without a settings page too, where the count of opened pages must stay
        // at 0.
        m_controller->openSettings();
        QCOMPARE(m_camera->settingsOpened, opened);
    }

    // A desktop asks nobody: with or without a camera the request succeeds,
    // and a missing camera is the camera screen's to report when it connects.
    void aDesktopAlwaysAllowsTheCamera()
    {
        // Declared before the controller, which points to it, and so destroyed after it.
        DesktopCameraService service;
        CameraController controller(&service);
        QVERIFY(service.isSupported());
        QVERIFY(!service.canOpenSettings());
        QCOMPARE(service.authorisationStatus(), Auth::Authorised);

        Outcome outcome;
        controller.requestPermissions(outcome.success(), outcome.error());
        QCOMPARE(outcome.calls, QStringList({"success"}));
    }

private:
    // Declared first so that the controller is destroyed before the service it points to.
    std::unique_ptr<FakeCameraService> m_camera;
    std::unique_ptr<CameraController> m_controller;
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestCameraPermissions)
#include "tst_camerapermissions.moc"
