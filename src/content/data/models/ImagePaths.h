#pragma once

#include <QString>

#include <functional>
#include <optional>

// Where a content row finds its pictures: in private storage when the row came
// with newer content than the shipped catalogue, otherwise among the shipped
// assets. The paths keep their scheme prefix; AppPaths::resolve turns them into files.
class ImagePaths
{
public:
    static QString plant(const QString &fileName, const QString &updated);
    static QString object(const QString &fileName, bool hasUpdated);
    // Look paths keep "{0}" for the asset scale; the reader fills it in.
    static QString look(const QString &baseName, const QString &updated);
    static QString lookThumb(const QString &thumbName, const QString &updated);

    // The row's stamp, read as a number, is at least the shipped catalogue's
    // version. A stamp that is not a number is never newer.
    static bool isNewer(const QString &updated);

    // The shipped catalogue's content version; empty while it is not known yet
    // (it then counts as 0). The content versions lookup installs the source.
    using VersionSource = std::function<std::optional<double>()>;
    static void setShippedVersionSource(VersionSource source);
    static double shippedVersion();

private:
    static VersionSource &source();
};
