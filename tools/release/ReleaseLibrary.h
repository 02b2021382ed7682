#pragma once

#include "ReleaseManifest.h"

#include <QString>

#include <optional>

// The folder of published releases, one subfolder per content version named
// by its number. Only folders with a valid manifest count: the publishing tool
// fills a hidden folder and renames it into place at the very end.
class ReleaseLibrary
{
public:
    explicit ReleaseLibrary(const QString &root) : m_root(root) { }

    QString root() const { return m_root; }
    QString folderOf(qint64 version) const;
    // The release with the highest version; empty when none is published.
    std::optional<ReleaseManifest> newest() const;
    // The release of exactly that version.
    std::optional<ReleaseManifest> release(qint64 version) const;

private:
    QString m_root;
};
