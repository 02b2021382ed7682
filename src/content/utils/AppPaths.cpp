/*
 * Finds the app's two root folders and turns content paths into absolute file paths below one of
 * them. The scheme prefix picks the root, then a shared helper checks the rest and joins it on. A
 * rejected path travels on as empty text, or as an empty URL.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString AppPaths::s_installDirOverride;

void AppPaths::setInstallDirForTesting(const QString &dir)
{
    s_installDirOverride = dir;
}

QString AppPaths::installDir()
{
    // An empty override counts as none, so setting it to empty text restores the normal search.
    if (!s_installDirOverride.isEmpty())
        return s_installDirOverride;
    if (qEnvironmentVariableIsSet("VERDANTA_INSTALL_DIR"))
        return qEnvironmentVariable("VERDANTA_INSTALL_DIR");
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(exeDir + QStringLiteral("/assets")))
        return exeDir;
    // Tests and benchmarks live one folder below the build tree's root.
    const QString parent = QDir::cleanPath(exeDir + QStringLiteral("/.."));
    if (QFileInfo::exists(parent + QStringLiteral("/assets/images")))
        return parent;
    const QString installed = QDir::cleanPath(exeDir + QStringLiteral("/../share/verdanta"));
    if (QFileInfo::exists(installed + QStringLiteral("/assets")))
        return installed;
    return exeDir;
}

QString AppPaths::privateStorage()
{
    QString dir = qEnvironmentVariable("VERDANTA_DATA_DIR");
    // A variable that is set but empty counts as unset here.
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir;
}

static QString underRoot(const QString &root, const QString &relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return {};
    // Cleaning comes before the check so that inner ".." steps are folded first: "a/../b" becomes
    // "b" and passes, "a/../../b" becomes "../b" and is refused.
    const QString cleaned = QDir::cleanPath(relative);
    // The slash in "../" matters: a name such as "..notes" stays allowed.
    if (cleaned == QLatin1String("..") || cleaned.startsWith(QLatin1String("../")))
        return {};
    return QDir::cleanPath(root + QLatin1Char('/') + cleaned);
}

QString AppPaths::resolve(const QString &contentPath)
{
    static const QString storageScheme = QStringLiteral("app-storage:/");
    static const QString appScheme = QStringLiteral("app:/");
    if (contentPath.startsWith(storageScheme))
        return underRoot(privateStorage(), contentPath.mid(storageScheme.size()));
    if (contentPath.startsWith(appScheme))
        return underRoot(installDir(), contentPath.mid(appScheme.size()));
    return underRoot(installDir(), contentPath);
}

QUrl AppPaths::resolveUrl(const QString &contentPath)
{
    const QString file = resolve(contentPath);
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}
