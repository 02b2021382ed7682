#pragma once

#include <QString>
#include <QStringList>

// The user the engines of the topology tests run as. PostgreSQL refuses to
// run as root, and CI runs as root: then nginx and PostgreSQL run as the
// unprivileged "postgres" user, which owns their folders.
class ServiceAccount
{
public:
    static bool isRoot();
    // The program and arguments that run `program` as that user.
    static QStringList command(const QString &program, const QStringList &arguments);
    // Hands `path` and all below it to that user, and lets it reach `path`
    // through its parent folders.
    static bool giveAway(const QString &path, QString *error);
};
