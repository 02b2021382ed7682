// The install tree: `cmake --install` into a fresh prefix puts the app, its
// assets, a desktop entry and its icon where the desktop looks for them, and
// the installed app starts from there without the build tree.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// initTestCase() makes the one install that the functions examine; if it fails, Qt Test runs none
// of them. Both temporary folders go with the object.
class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_prefix;
    QTemporaryDir m_data;

    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }

    // The keys of the desktop entry's main group.
    QHash<QString, QString> desktopEntry() const
    {
        QFile file(installed(QStringLiteral("share/applications/verdanta.desktop")));
        QHash<QString, QString> keys;
        // A missing or unreadable file gives an empty hash, which then fails at the first key
        // compared.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return keys;
        bool inMain = false;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            // Any group header switches the flag, so keys of later groups, such as an action's own
            // Name, don't overwrite the main ones. Only the first '=' splits a line: Exec=app
            // --x=1 keeps "app --x=1" as its value.
            if (line.startsWith(QLatin1Char('[')))
                inMain = line == QLatin1String("[Desktop Entry]");
            else if (inMain && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
                keys.insert(line.section(QLatin1Char('='), 0, 0).trimmed(),
                            line.section(QLatin1Char('='), 1).trimmed());
        }
        return keys;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid() && m_data.isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(VERDANTA_CMAKE), {QStringLiteral("--install"), QStringLiteral(VERDANTA_BUILD_DIR),
                                                       QStringLiteral("--prefix"), m_prefix.path()});
        // False after two minutes, and also when the program can't be started.
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
    }

    void treeHoldsTheAppAndItsFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("the app") << "bin/verdanta";
        QTest::newRow("the catalogue") << "share/verdanta/assets/database.sqlite";
        QTest::newRow("the 1x interface pictures") << "share/verdanta/assets/images/1x/btn-add.png";
        QTest::newRow("the 2x interface pictures") << "share/verdanta/assets/images/2x/btn-add.png";
        QTest::newRow("the fonts") << "share/verdanta/assets/fonts/Montserrat_400Regular.ttf";
        QTest::newRow("the loading logo") << "share/verdanta/assets/images/loading.png";
        QTest::newRow("the desktop entry") << "share/applications/verdanta.desktop";
        QTest::newRow("the scalable icon") << "share/icons/hicolor/scalable/apps/verdanta.svg";
        QTest::newRow("the 48 px icon every theme falls back to") << "share/icons/hicolor/48x48/apps/verdanta.png";
        QTest::newRow("the 256 px icon") << "share/icons/hicolor/256x256/apps/verdanta.png";
    }
    void treeHoldsTheAppAndItsFiles()
    {
        QFETCH(QString, path);
        const QFileInfo info(installed(path));
        QVERIFY2(info.isFile() && info.size() > 0, qPrintable(path));
        if (path.startsWith(QLatin1String("bin/")))
            QVERIFY(info.isExecutable());
    }

    void iconsHaveTheirSizes_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {48, 64, 128, 256})
            QTest::addRow("%d px", size) << size;
    }
    void iconsHaveTheirSizes()
    {
        QFETCH(int, size);
        // %1 is filled in twice: 48 gives 48x48. A file that can't be read makes a null image of
        // size 0 by 0, which fails before any pixel is read.
        const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/verdanta.png").arg(size)));
        QCOMPARE(icon.size(), QSize(size, size));
        // Rounded corners: transparent there, drawn in the middle.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QVERIFY(qAlpha(icon.pixel(size / 2, size / 2)) > 0);
    }

    void desktopEntryStartsTheInstalledApp()
    {
        const QHash<QString, QString> entry = desktopEntry();
        QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Verdanta"));
        // Exec may carry arguments, so only its first word is compared: "verdanta %U" gives
        // "verdanta". It must be the bare file name; a full path would fail.
        QCOMPARE(entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0),
                 QFileInfo(installed(QStringLiteral("bin/verdanta"))).fileName());
        // A theme icon name, with neither folder nor extension; it matches the files under
        // share/icons/hicolor.
        QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("verdanta"));
        QVERIFY(entry.value(QStringLiteral("Categories")).endsWith(QLatin1Char(';')));
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // The validator is optional: where it is not installed, the checks above are all there is.
        if (!validator.isEmpty()) {
            QProcess validate;
            validate.setProcessChannelMode(QProcess::MergedChannels);
            validate.start(validator, {installed(QStringLiteral("share/applications/verdanta.desktop"))});
            QVERIFY(validate.waitForFinished(30000));
            QVERIFY2(validate.exitCode() == 0, validate.readAll().constData());
        }
    }

    // No override and no build tree beside it: the app must find share/verdanta.
    void installedAppRunsFromItsTree()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // An inherited value would point the app at another tree, so it is taken out.
        env.remove(QStringLiteral("VERDANTA_INSTALL_DIR"));
        // Data goes to a temporary folder and the API address is on this machine, so that the run
        // neither uses the user's own data nor depends on a server.
        env.insert(QStringLiteral("VERDANTA_DATA_DIR"), m_data.path());
        env.insert(QStringLiteral("VERDANTA_API_URL"), QStringLiteral("http://127.0.0.1:9"));
        QProcess app;
        app.setProcessEnvironment(env);
        // The working folder is not the prefix, so a relative path to the assets would not work by
        // chance.
        app.setWorkingDirectory(m_data.path());
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(installed(QStringLiteral("bin/verdanta")), {QStringLiteral("--self-test")});
        QVERIFY(app.waitForFinished(120000));
        const QString log = QString::fromUtf8(app.readAll());
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, qPrintable(log.right(3000)));
        // The log line names the file as a URL, so the installed path is converted the same way. A
        // match shows that the catalogue came from this prefix and not from another copy.
        const QString catalogue =
                QUrl::fromLocalFile(installed(QStringLiteral("share/verdanta/assets/database.sqlite"))).toString();
        QVERIFY2(log.contains(QStringLiteral("[Database] Loading file:  ") + catalogue), qPrintable(log.right(3000)));
        QVERIFY2(!log.contains(QStringLiteral("Assets not found.")), qPrintable(log.right(3000)));
    }
};

// No GUI application is needed: this process only reads files and images, and the app runs as a
// process of its own.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
