/*
 * Keeps named values in a map in memory and mirrors them to one JSON file. Reads and changes go
 * through values(), which loads the file on first use, after a reload or when the path has
 * changed. Changes then call write(), which saves the whole map, not just the changed entry.
 */
#include "LocalStorage.h"

#include "debug/Debugger.h"
#include "utils/AppPaths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>

namespace {
struct Store
{
    QString path;
    QVariantMap values;
    bool loaded = false;
};

// A function-local static gives the static methods one shared state, created on first use.
Store &store()
{
    static Store s;
    return s;
}

// Every failure ends in an empty map, so callers need no error path. A file that does not exist
// yet is the normal first launch and is not logged.
QVariantMap readFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        Debugger::warn(lcLocalStorage(),
                       "[LocalStorage] Could not read the store, starting empty:", file.errorString());
        return {};
    }
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Valid JSON with an array at the root is refused too, because the values are looked up by
    // name.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        Debugger::warn(lcLocalStorage(), "[LocalStorage] The store is damaged, starting empty:", error.errorString());
        return {};
    }
    return document.object().toVariantMap();
}
} // namespace

QString LocalStorage::filePath()
{
    return AppPaths::privateStorage() + QLatin1Char('/') + QLatin1String(STORE_NAME) + QStringLiteral(".json");
}

QVariantMap &LocalStorage::values()
{
    Store &s = store();
    const QString path = filePath();
    // A different private storage (tests switch it) is a different store.
    if (!s.loaded || s.path != path) {
        s.path = path;
        s.values = readFile(path);
        s.loaded = true;
    }
    return s.values;
}

void LocalStorage::reload()
{
    // Only the flag changes here; the old map stays until values() next replaces it.
    store().loaded = false;
}

bool LocalStorage::isTruthy(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // NaN differs from 0.0 and would pass the first test alone, so it is ruled out separately.
        return number != 0.0 && !std::isnan(number);
    }
    case QMetaType::QString:
        return !value.toString().isEmpty();
    case QMetaType::QByteArray:
        return !value.toByteArray().isEmpty();
    default:
        // Objects and lists are truthy even when empty.
        return true;
    }
}

QVariant LocalStorage::get(const QString &item)
{
    const QVariant value = values().value(item);
    return isTruthy(value) ? value : QVariant();
}

void LocalStorage::add(const QString &item, const QVariant &value)
{
    // Kept in the form it will have after a reload, so a run reads the same
    // type before and after a restart.
    values().insert(item, QJsonValue::fromVariant(value).toVariant());
    write();
}

void LocalStorage::remove(const QString &item)
{
    QVariantMap &map = values();
    if (!isTruthy(map.value(item)))
        return;
    map.remove(item);
    write();
}

void LocalStorage::write()
{
    // Uses the path recorded by values(), not a fresh filePath(), so the map goes back to the file
    // it belongs to. Call values() first.
    const Store &s = store();
    QSaveFile file(s.path);
    if (!file.open(QIODevice::WriteOnly)) {
        Debugger::warn(lcLocalStorage(), "[LocalStorage] Could not write the store:", file.errorString());
        return;
    }
    // The bytes go to a temporary file that replaces the real one in commit(). If that fails, the
    // previous file survives and the change lives in memory only.
    file.write(QJsonDocument(QJsonObject::fromVariantMap(s.values)).toJson(QJsonDocument::Compact));
    if (!file.commit())
        Debugger::warn(lcLocalStorage(), "[LocalStorage] Could not write the store:", file.errorString());
}
