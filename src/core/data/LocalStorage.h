#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The app's persistent key-value store "shared.object.name": a small JSON file in
// private storage that keeps each value's type and is rewritten atomically on
// every change. Used on the GUI thread only.
class LocalStorage
{
public:
    static constexpr const char *STORE_NAME = "shared.object.name";
    static constexpr const char *SYNC_STATUS = "syncStatus";
    static constexpr const char *FORM_NAME = "formName";
    static constexpr const char *FORM_EMAIL = "formEmail";

    // The stored value when it is truthy (true, a non-empty text, a non-zero
    // number, an object or a list); otherwise an invalid QVariant.
    static QVariant get(const QString &item);
    // Stores the value and writes the store to disk at once.
    static void add(const QString &item, const QVariant &value);
    // Deletes a truthy value and writes the store; a falsy or missing one is left alone.
    static void remove(const QString &item);

    static bool isTruthy(const QVariant &value);
    // The file behind the store, in the current private storage.
    static QString filePath();
    // Forgets the copy in memory; the next call reads the file again, as a new
    // launch would.
    static void reload();

private:
    static QVariantMap &values();
    static void write();
};
