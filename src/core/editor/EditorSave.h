#pragma once

#include "editor/EditorSaveState.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <optional>

// The editor's work kept on disk as it goes, so that a killed app can open
// the editor again as it was. Writes go to one worker thread in the order
// asked, each file replaced whole (QSaveFile); while one is under way only the
// newest of the states asked for since is written after it. The user's photo
// is written once per photo, as a JPEG beside the state.
class EditorSave : public QObject
{
    Q_OBJECT

public:
    static inline const QString FOLDER = QStringLiteral("editor");
    static inline const QString STATE_FILE = QStringLiteral("space.json");

    // folder: where the save lives; by default "editor" in private storage.
    explicit EditorSave(const QString &folder = QString(), QObject *parent = nullptr);
    ~EditorSave() override;

    QString folder() const { return m_folder; }
    QString statePath() const;
    QString photoPath(const QString &photoFile) const;
    // The photo's file name in the save folder. The photo is written once:
    // asked again for the same picture, it writes nothing.
    QString keepPhoto(const QImage &photo);
    // The picture read back from the save is the one kept under that name.
    void adoptPhoto(const QImage &photo, const QString &photoFile);
    void write(const EditorSaveState &state);
    // Deletes the state and its photos, after any write already asked for.
    void remove();
    // The saved state, if there is a sound one whose photo is still there;
    // anything else is logged and ignored.
    std::optional<EditorSaveState> load() const;
    bool exists() const;
    // True the first time it is asked in the process: only the home screen
    // after start-up offers to continue.
    bool takeLaunchOffer();
    // Waits until every write asked for is on disk (quitting, tests).
    void flush();

signals:
    // A write or removal asked for is done.
    void written();

private:
    void startNext();
    // A removal asked for goes to the worker now, ahead of what follows.
    void startRemoval();

    QString m_folder;
    QThreadPool m_pool;
    QFutureWatcher<void> m_watcher;
    std::optional<QByteArray> m_pending;
    bool m_removePending = false;
    bool m_launchOffered = false;
    qint64 m_photoCacheKey = 0;
    QString m_photoFile;
};
