/*
 * Stores each message as a file in the outbox folder, creating the folder when needed, and reports
 * a failure as text for the caller.
 */
#include "Outbox.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

// The time comes first so that sorting by name, as OutboxSender does, also sorts by age.
QString Outbox::fileNameFor(const Submission &submission)
{
    return submission.received.toString(QStringLiteral("yyyyMMdd-HHmmss-")) + submission.kindName() + QLatin1Char('-') +
           submission.id + QStringLiteral(".eml");
}

bool Outbox::put(const QString &fileName, const QByteArray &message, QString *error) const
{
    if (!QDir().mkpath(m_dir)) {
        *error = QStringLiteral("cannot create the outbox ") + m_dir;
        return false;
    }
    QSaveFile file(QDir(m_dir).filePath(fileName));
    // Only commit() puts the file under its final name; after a failed or short write nothing
    // appears there.
    if (!file.open(QIODevice::WriteOnly) || file.write(message) != message.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

void Outbox::remove(const QString &fileName) const
{
    QFile::remove(QDir(m_dir).filePath(fileName));
}

QString Outbox::describe(const QString &fileName) const
{
    return QDir(m_dir).filePath(fileName);
}
