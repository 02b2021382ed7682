#pragma once

#include <QString>
#include <QUrl>

// Where the app's files live: the read-only install directory that holds
// "assets/", and the private storage that holds downloaded content.
class AppPaths
{
public:
    // The folder that contains "assets/": beside the executable in the build
    // tree, or share/verdanta once installed. VERDANTA_INSTALL_DIR overrides it.
    static QString installDir();
    // QStandardPaths::AppDataLocation, or VERDANTA_DATA_DIR when set. Created on demand.
    static QString privateStorage();

    // A content path with its scheme prefix: "app-storage:/x" lies in private
    // storage, "app:/x" and a bare relative "x" in the install directory.
    // Absolute paths and paths that climb out of their root resolve to empty text.
    static QString resolve(const QString &contentPath);
    // The same as a file URL for image sources; empty when resolve gives nothing.
    static QUrl resolveUrl(const QString &contentPath);

    static void setInstallDirForTesting(const QString &dir);

private:
    static QString s_installDirOverride;
};
