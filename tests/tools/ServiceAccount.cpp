/*
 * Lets tests that run as root start programs which refuse root or drop its rights. command() wraps
 * a program so that it runs as another user, and giveAway() makes a folder usable for that user;
 * call the latter before starting the program. For a non-root caller both leave things as they
 * are.
 */
#include "ServiceAccount.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char *const USER = "postgres";
}

bool ServiceAccount::isRoot()
{
    return ::geteuid() == 0;
}

QStringList ServiceAccount::command(const QString &program, const QStringList &arguments)
{
    if (!isRoot())
        return QStringList {program} + arguments;
    // setpriv replaces itself with the program, so the process id and signals reach the program
    // directly. The "--" keeps the program's arguments from being read as setpriv's options.
    return QStringList {QStringLiteral("setpriv"),
                        QStringLiteral("--reuid=%1").arg(QLatin1String(USER)),
                        QStringLiteral("--regid=%1").arg(QLatin1String(USER)),
                        QStringLiteral("--init-groups"),
                        QStringLiteral("--"),
                        program} +
           arguments;
}

bool ServiceAccount::giveAway(const QString &path, QString *error)
{
    if (!isRoot())
        return true;
    const passwd *user = ::getpwnam(USER);
    if (!user) {
        *error = QStringLiteral("the user postgres is missing; install Debian's postgresql");
        return false;
    }
    QStringList paths {path};
    QDirIterator below(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (below.hasNext())
        paths << below.next();
    for (const QString &each : std::as_const(paths)) {
        // lchown changes a symbolic link itself, not the file it points to, which may lie outside
        // the folder.
        if (::lchown(QFile::encodeName(each).constData(), user->pw_uid, user->pw_gid) != 0) {
            *error = QStringLiteral("cannot hand %1 to postgres").arg(each);
            return false;
        }
    }
    // Temporary folders are private to root; the user only needs to pass through.
    for (QDir parent = QFileInfo(path).absoluteDir(); !parent.isRoot();
         parent = QFileInfo(parent.path()).absoluteDir()) {
        struct stat info
        { };
        const QByteArray name = QFile::encodeName(parent.path());
        // Adds just the right to pass through: 0700 becomes 0701, so others can reach a known path
        // below but cannot list the folder.
        if (::stat(name.constData(), &info) == 0 && !(info.st_mode & S_IXOTH))
            ::chmod(name.constData(), info.st_mode | S_IXOTH);
    }
    return true;
}
