/*
 * Runs the desktop photo picker against its real dialog. Each test loads PickerHarness.qml into a
 * fresh view with the picker registered through AppServices, opens the picker, then answers the
 * dialog by script. The dialog is reached through object, property and method names, so those
 * names in the QML must match the ones used here. Two spies check that one request gives exactly
 * one answer. The picker is a member that outlives each view, and it must report itself
 * unavailable whenever no view hosts it.
 */
#include "AppServices.h"
#include "Screenshot.h"
#include "desktop/DesktopPhotoPicker.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)

// The desktop's picture dialog as the root view hosts it: a request opens the
// real Qt Quick dialog, and its answer reaches the photo library once.
class TestPhotoPicker : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto *services = new AppServices(m_view->engine());
        services->setPhotoPicker(&m_picker);
        // Handing the picker over is not enough: it becomes available only after this point, once
        // the harness is loaded.
        QVERIFY(!m_picker.isAvailable());
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(CAMERA_QML_DIR "/PickerHarness.qml")));
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QObject *host = m_view->rootObject()->findChild<QObject *>(QStringLiteral("photoPicker"));
        QVERIFY(host);
        m_dialog = host->property("dialog").value<QObject *>();
        QVERIFY(m_dialog);
    }
    void cleanup()
    {
        // The view's engine and the hosted dialog go with it, so m_dialog dangles until the next
        // init() sets it.
        m_view.reset();
        QVERIFY(!m_picker.isAvailable());
    }

    void theDialogAnswersOnce_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("a picture chosen") << true;
        QTest::newRow("closed without a choice") << false;
    }
    void theDialogAnswersOnce()
    {
        QFETCH(bool, chosen);
        QVERIFY(m_picker.isAvailable());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lounge.jpg"));
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        QSignalSpy picked(&m_picker, &PhotoPicker::picked);
        QSignalSpy canceled(&m_picker, &PhotoPicker::canceled);

        m_picker.open();
        QTRY_VERIFY(m_dialog->property("visible").toBool());
        saveScreenshot(m_view->grabWindow(), QStringLiteral("photo-picker"));
        if (chosen) {
            // As a user would: the file picked in the dialog's own view, then Open.
            QObject *shown = shownDialog();
            QVERIFY(shown);
            m_dialog->setProperty("currentFolder", QUrl::fromLocalFile(dir.path()));
            shown->setProperty("selectedFile", QUrl::fromLocalFile(path));
            QMetaObject::invokeMethod(shown, "accept");
        } else {
            QMetaObject::invokeMethod(m_dialog, "reject");
        }
        // Waiting on the sum lets either answer end the wait, so a wrong kind of answer fails on
        // the next line instead of timing out.
        QTRY_COMPARE(picked.size() + canceled.size(), 1);
        QCOMPARE(picked.size(), chosen ? 1 : 0);
        if (chosen)
            QCOMPARE(picked.first().first().toString(), path);
        else
            QCOMPARE(canceled.size(), 1);
        // A stray second answer is not passed on.
        m_picker.cancel();
        QCOMPARE(picked.size() + canceled.size(), 1);
    }

private:
    // The dialog the user sees: Qt's own under Xvfb, found by its attached object.
    QObject *shownDialog() const
    {
        // The type is private to Qt, hence the match on the end of its class name.
        for (QObject *object : m_view->findChildren<QObject *>())
            if (QByteArray(object->metaObject()->className()).endsWith("FileDialogImplAttached"))
                return object->parent();
        return nullptr;
    }

    DesktopPhotoPicker m_picker;
    std::unique_ptr<QQuickView> m_view;
    QObject *m_dialog = nullptr;
};

QTEST_MAIN(TestPhotoPicker)
#include "tst_photopicker.moc"
