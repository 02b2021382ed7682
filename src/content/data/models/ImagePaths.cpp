/*
 * Picks the private-storage or the shipped folder for a picture and joins the file name to it.
 * Plants and looks compare the row's stamp with the shipped version, while objects only ask
 * whether there is a stamp. The version comes from one function shared by the whole process and is
 * asked for anew at each comparison.
 */
#include "ImagePaths.h"

ImagePaths::VersionSource &ImagePaths::source()
{
    static VersionSource s_source;
    return s_source;
}

void ImagePaths::setShippedVersionSource(VersionSource versionSource)
{
    source() = std::move(versionSource);
}

double ImagePaths::shippedVersion()
{
    if (!source())
        return 0;
    return source()().value_or(0);
}

bool ImagePaths::isNewer(const QString &updated)
{
    // Empty text fails to parse, so a row without a stamp uses the shipped picture. With version
    // 5, a stamp of 5 picks storage and 4.9 the assets.
    bool ok = false;
    const double stamp = updated.trimmed().toDouble(&ok);
    // A NaN version compares false, so nothing counts as newer than it.
    return ok && stamp >= shippedVersion();
}

QString ImagePaths::plant(const QString &fileName, const QString &updated)
{
    return (isNewer(updated) ? QStringLiteral("app-storage:/plants/") : QStringLiteral("assets/images/plants/")) +
           fileName;
}

QString ImagePaths::object(const QString &fileName, bool hasUpdated)
{
    return (hasUpdated ? QStringLiteral("app-storage:/objects/") : QStringLiteral("assets/images/objects/")) + fileName;
}

QString ImagePaths::look(const QString &baseName, const QString &updated)
{
    return (isNewer(updated) ? QStringLiteral("app-storage:/looks/{0}x/")
                             : QStringLiteral("app:/assets/images/looks/{0}x/")) +
           baseName + QStringLiteral(".jpg");
}

QString ImagePaths::lookThumb(const QString &thumbName, const QString &updated)
{
    return (isNewer(updated) ? QStringLiteral("app-storage:/looks/{0}x/")
                             : QStringLiteral("assets/images/looks/{0}x/")) +
           thumbName + QStringLiteral(".jpg");
}
