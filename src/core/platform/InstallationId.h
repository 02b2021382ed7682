#pragma once

#include <QString>

// Anonymous identifiers of this installation, kept in the local store so
// that every launch reports as the same client.
class InstallationId
{
public:
    // The stored id under `key`, made and stored on first use as 32
    // lower-case hexadecimal digits after `prefix`.
    static QString get(const QString &key, const QString &prefix = QString());

    static constexpr const char *GA_CLIENT_ID = "gaClientId";
    static constexpr const char *FIREBASE_INSTANCE_ID = "firebaseInstanceId";
    static constexpr const char *FACEBOOK_ANON_ID = "facebookAnonId";
};
