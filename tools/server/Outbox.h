#pragma once

#include "MailQueue.h"
#include "Submission.h"

#include <QByteArray>
#include <QString>

// The folder of e-mails waiting to be sent, one .eml file per message, each
// written beside its final name and renamed, so a reader never sees half of one.
class Outbox : public MailQueue
{
public:
    explicit Outbox(const QString &dir) : m_dir(dir) { }

    QString dir() const { return m_dir; }
    static QString fileNameFor(const Submission &submission);
    bool put(const QString &fileName, const QByteArray &message, QString *error) const override;
    void remove(const QString &fileName) const override;
    QString describe(const QString &fileName) const override;

private:
    QString m_dir;
};
