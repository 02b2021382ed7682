/*
 * Keeps the editor's state and photo in one folder, with writing and deleting done on a single
 * pool thread. write and remove note what is wanted, startNext hands one job at a time to the
 * watcher, and its finished signal starts the next. Photo jobs bypass that queue and go straight
 * to the pool, so a removal still waiting has to be pushed in ahead of them. The jobs work on
 * copies and never touch the object's fields.
 */
#include "EditorSave.h"

#include "debug/Debugger.h"
#include "editor/EditorSaveFormat.h"
#include "utils/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

namespace {
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The bytes go to a temporary file that commit renames over the target, so a failure before
    // that leaves the earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Debugger::warn(lcEditorSave(), "[EditorSave] Could not write", path, file.errorString());
        return false;
    }
    return true;
}

bool writePhoto(const QString &path, const QImage &photo)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !photo.save(&file, "JPG", 90) || !file.commit()) {
        Debugger::warn(lcEditorSave(), "[EditorSave] Could not write the photo", path, file.errorString());
        return false;
    }
    return true;
}

void removeAll(const QString &folder)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files))
        dir.remove(name);
}
} // namespace

EditorSave::EditorSave(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder.isEmpty() ? AppPaths::privateStorage() + QLatin1Char('/') + FOLDER : folder)
{
    // One worker: writes land in the order they were asked for.
    m_pool.setMaxThreadCount(1);
    // Runs in this object's thread, so the pending fields need no lock.
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, [this] {
        emit written();
        startNext();
    });
}

EditorSave::~EditorSave()
{
    // A state or removal still pending would be lost without this wait.
    flush();
}

QString EditorSave::statePath() const
{
    return m_folder + QLatin1Char('/') + STATE_FILE;
}

QString EditorSave::photoPath(const QString &photoFile) const
{
    return m_folder + QLatin1Char('/') + photoFile;
}

QString EditorSave::keepPhoto(const QImage &photo)
{
    if (photo.isNull())
        return {};
    // Copies of one picture share its cache key, however often the journey files it again.
    if (photo.cacheKey() == m_photoCacheKey)
        return m_photoFile;
    m_photoCacheKey = photo.cacheKey();
    m_photoFile = QStringLiteral("photo-%1.jpg").arg(QUuid::createUuid().toString(QUuid::Id128));
    // A removal still waiting must enter the pool before the new photo, or it would delete the
    // file just written.
    startRemoval();
    const QString path = photoPath(m_photoFile);
    QFuture<void> future = QtConcurrent::run(&m_pool, [path, photo, folder = m_folder, kept = m_photoFile] {
        writePhoto(path, photo);
        // An earlier photo has no state pointing at it any more.
        QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("photo-*.jpg")}, QDir::Files)) {
            if (name != kept)
                dir.remove(name);
        }
    });
    Q_UNUSED(future);
    return m_photoFile;
}

void EditorSave::adoptPhoto(const QImage &photo, const QString &photoFile)
{
    m_photoCacheKey = photo.cacheKey();
    m_photoFile = photoFile;
}

void EditorSave::write(const EditorSaveState &state)
{
    // Replaces a state that has not started yet: with A being written, asking for B and then C
    // writes A and C.
    m_pending = EditorSaveFormat::write(state);
    if (!m_watcher.isRunning())
        startNext();
}

void EditorSave::remove()
{
    // The removal would delete an unstarted write's file anyway. Forgetting the key makes the next
    // keepPhoto write a new file, even for the same picture.
    m_pending.reset();
    m_removePending = true;
    m_photoCacheKey = 0;
    m_photoFile.clear();
    if (!m_watcher.isRunning())
        startNext();
}

void EditorSave::startRemoval()
{
    if (!m_removePending)
        return;
    m_removePending = false;
    QFuture<void> future = QtConcurrent::run(&m_pool, [folder = m_folder] { removeAll(folder); });
    Q_UNUSED(future);
}

void EditorSave::startNext()
{
    const QString path = statePath();
    // Removal goes first: a write pending beside it was asked for later, as remove clears older
    // ones.
    if (m_removePending) {
        m_removePending = false;
        m_watcher.setFuture(QtConcurrent::run(&m_pool, [folder = m_folder] { removeAll(folder); }));
    } else if (m_pending) {
        const QByteArray bytes = *m_pending;
        m_pending.reset();
        m_watcher.setFuture(QtConcurrent::run(&m_pool, [path, bytes] { writeWhole(path, bytes); }));
    }
}

void EditorSave::flush()
{
    // The finished signal is not handled while this blocks, so the loop starts pending jobs
    // itself. The last wait covers photo writes and early removals, which the watcher does not
    // follow.
    for (;;) {
        m_watcher.waitForFinished();
        if (!m_pending && !m_removePending)
            break;
        startNext();
    }
    m_pool.waitForDone();
}

bool EditorSave::takeLaunchOffer()
{
    const bool first = !m_launchOffered;
    m_launchOffered = true;
    return first;
}

bool EditorSave::exists() const
{
    return QFileInfo::exists(statePath());
}

std::optional<EditorSaveState> EditorSave::load() const
{
    QFile file(statePath());
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        Debugger::warn(lcEditorSave(), "[EditorSave] The saved space cannot be read, ignored:", file.errorString());
        return std::nullopt;
    }
    // A state is a few kilobytes; anything far larger is no save of ours.
    const QByteArray text = file.read(4 * 1024 * 1024);
    QString reason;
    std::optional<EditorSaveState> state = EditorSaveFormat::read(text, &reason);
    if (!state) {
        Debugger::warn(lcEditorSave(), "[EditorSave] The saved space is ignored:", reason);
        return std::nullopt;
    }
    // The format judges only the photo's name, not whether the file exists; an empty name needs no
    // file.
    if (!state->photoFile.isEmpty() && !QFileInfo::exists(photoPath(state->photoFile))) {
        Debugger::warn(lcEditorSave(), "[EditorSave] The saved space is ignored: its photo is gone", state->photoFile);
        return std::nullopt;
    }
    return state;
}
