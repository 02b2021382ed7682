#pragma once

#include "CatalogueLook.h"

#include <QStringList>

// Reads the looks and their plants from a built catalogue database, read-only.
// A plant belongs to look L when its `look` mask AND L equals L.
class CatalogueReader
{
public:
    bool read(const QString &databasePath);
    QString error() const { return m_error; }

    const QList<CatalogueLook> &looks() const { return m_looks; }
    // Every plant size stored in the catalogue, for ranking size classes.
    const QStringList &sizes() const { return m_sizes; }

private:
    bool readAll(const QString &connection);
    bool fail(const QString &message);

    QList<CatalogueLook> m_looks;
    QStringList m_sizes;
    QString m_error;
};
