/*
 * Checks that EditorSave keeps the editor's state and photo in a folder, and that EditorSaveFormat
 * turns a state into text and back. Writes and removals take effect in the order of the calls and
 * are on disk once flush() returns, so the tests flush before they look at files. load() gives
 * nothing for a save it rejects and leaves the reason in the Debugger log. init() therefore clears
 * both the folder and the log.
 */
#include "debug/Debugger.h"
#include "editor/EditorSave.h"
#include "editor/EditorSaveFormat.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The two items differ in every field, so values swapped or left out on the way through the format
// show up in the comparison.
EditorSaveState sample(const QString &photo = QString())
{
    EditorSaveState state;
    state.photoFile = photo;
    state.roomTemplate = QStringLiteral("blank-room_indoor");
    state.lookId = 3;
    state.space = 1;
    state.angle = true;
    state.roomSize = 64;
    state.journey = QStringLiteral("Style");
    state.totalPlantsCount = 2;
    state.diffPlantsCounter = 1;
    state.brightness = -0.16;
    state.items << SavedItem {12, true, 100.5, 220.25, 1.3, 0, true} << SavedItem {4, false, 40, 300, 0.75, 1, false};
    return state;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // init() has removed the folder, and opening a file for writing does not create it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestEditorSave : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString folder() const { return m_dir.path() + QStringLiteral("/editor"); }

private slots:
    void init()
    {
        QDir(folder()).removeRecursively();
        Debugger::clear();
    }

    void aStateReadsBackAsItWasWritten()
    {
        const EditorSaveState state = sample();
        QCOMPARE(EditorSaveFormat::read(EditorSaveFormat::write(state)), std::optional(state));
    }

    void theNewestOfQuickWritesIsWhatStays()
    {
        EditorSave save(folder());
        EditorSaveState state = sample();
        // After the loop the state holds x = 49, the last one written. Writes in between may be
        // skipped, but an older one must not end up on disk.
        for (int i = 0; i < 50; ++i) {
            state.items[0].x = i;
            save.write(state);
        }
        save.flush();
        QCOMPARE(save.load(), std::optional(state));
    }

    void aSaveThatCannotBeTrustedIsLoggedAndIgnored_data()
    {
        // Each row damages this valid text in one way and names a part of the message to be
        // logged. The replacements rely on the exact spelling of the written text; one that found
        // nothing would leave the save valid, and the row would fail because it loads.
        const QByteArray sound = EditorSaveFormat::write(sample());
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("logged");
        QTest::newRow("damaged") << QByteArray("\x01\x02{{not json") << QString() << "not readable";
        QTest::newRow("truncated") << sound.left(sound.size() / 2) << QString() << "not readable";
        QTest::newRow("empty") << QByteArray() << QString() << "not readable";
        QByteArray newer = sound;
        newer.replace("\"version\":1", "\"version\":7");
        QTest::newRow("from a newer version") << newer << QString() << "newer version";
        QByteArray foreign = sound;
        foreign.replace(EditorSaveFormat::FORMAT.toUtf8(), "something-else");
        QTest::newRow("foreign") << foreign << QString() << "not an editor save";
        QByteArray item = sound;
        item.replace("\"kind\":\"plant\"", "\"kind\":\"sofa\"");
        QTest::newRow("an item of no known kind") << item << QString() << "an item is damaged";
        QByteArray outside = sound;
        outside.replace("\"photo\":\"\"", "\"photo\":\"../../etc/passwd\"");
        QTest::newRow("a photo outside the folder") << outside << QString() << "outside the save folder";
        // The name has the accepted form, but no such file exists, so the state itself is fine and
        // only the photo is missing.
        QTest::newRow("its photo is gone")
                << EditorSaveFormat::write(sample(QStringLiteral("photo-0123456789abcdef0123456789abcdef.jpg")))
                << QString() << "its photo is gone";
    }
    void aSaveThatCannotBeTrustedIsLoggedAndIgnored()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, logged);
        EditorSave save(folder());
        // Puts the text straight into the state file, past write(), which could not produce it.
        writeFile(save.statePath(), text);
        QVERIFY(!save.load());
        QVERIFY2(Debugger::html().contains(logged), qPrintable(Debugger::html()));
    }

    void thePhotoIsWrittenOnceAndGoesWithTheSave()
    {
        EditorSave save(folder());
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        const QString name = save.keepPhoto(photo);
        QVERIFY(EditorSaveFormat::isPhotoName(name));
        // A copy of the same picture is not written again.
        const QImage copy = photo;
        // The copy shares its pixels with the first image, and the same name must come back.
        QCOMPARE(save.keepPhoto(copy), name);
        save.write(sample(name));
        save.flush();
        QVERIFY(QFileInfo::exists(save.photoPath(name)));
        QCOMPARE(save.load(), std::optional(sample(name)));
        QVERIFY(!QImage(save.photoPath(name)).isNull());

        // A new photo replaces the old one.
        QImage other(64, 48, QImage::Format_RGB32);
        other.fill(Qt::white);
        const QString next = save.keepPhoto(other);
        QVERIFY(next != name);
        save.flush();
        QVERIFY(QFileInfo::exists(save.photoPath(next)));
        QVERIFY(!QFileInfo::exists(save.photoPath(name)));

        save.remove();
        save.flush();
        QVERIFY(!save.exists());
        QVERIFY(!QFileInfo::exists(save.photoPath(next)));
    }

    // The removal must not swallow the write that follows it: the last call decides.
    void aWriteAfterRemovalStays()
    {
        EditorSave save(folder());
        save.write(sample());
        save.remove();
        save.write(sample());
        save.flush();
        QVERIFY(save.load());
    }
};

QTEST_GUILESS_MAIN(TestEditorSave)
#include "tst_editorsave.moc"
