#pragma once

#include <QByteArray>
#include <QString>

// Where a stored submission's e-mail waits to be sent: a folder for one
// server, or a table of the shared store for several.
class MailQueue
{
public:
    virtual ~MailQueue() = default;

    // Adds the message under its unique name.
    virtual bool put(const QString &name, const QByteArray &message, QString *error) const = 0;
    // Takes back a message put for a submission that was then not kept.
    virtual void remove(const QString &name) const = 0;
    // Where the message waits, for the log.
    virtual QString describe(const QString &name) const = 0;
};
