/*
 * Returns the id stored under a key, or makes and stores one on the first request, so later calls
 * get the same value. The prefix counts only when an id is made, and an empty stored value is
 * treated as none.
 */
#include "InstallationId.h"

#include "data/LocalStorage.h"

#include <QUuid>

QString InstallationId::get(const QString &key, const QString &prefix)
{
    const QString stored = LocalStorage::get(key).toString();
    if (!stored.isEmpty())
        return stored;
    // Id128 writes the UUID as 32 hex digits, without braces or hyphens.
    const QString made = prefix + QUuid::createUuid().toString(QUuid::Id128);
    LocalStorage::add(key, made);
    return made;
}
