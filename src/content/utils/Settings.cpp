/*
 * Supplies the app's settings as text, with the environment taking precedence over constants
 * compiled into the build. Nearly all getters pass a bare name and a built-in value to one shared
 * lookup. Nothing is cached, so each call reads the environment again.
 */
#include "Settings.h"

#include "BuildSettings.h"

#include <QByteArray>

QString Settings::value(const char *name, const char *builtIn)
{
    // The prefix is added here, so callers pass the bare name: "API_URL" is looked up as
    // VERDANTA_API_URL.
    const QByteArray variable = QByteArray("VERDANTA_") + name;
    // Tests whether the variable is set, not whether it has text. Setting VERDANTA_BUGSNAG_KEY to
    // nothing thus yields an empty key in place of the built-in one.
    if (qEnvironmentVariableIsSet(variable.constData()))
        return qEnvironmentVariable(variable.constData());
    return QString::fromUtf8(builtIn);
}

QString Settings::apiUrl()
{
    return value("API_URL", verdanta::build::ApiUrl);
}
QString Settings::websiteUrl()
{
    return value("WEBSITE_URL", verdanta::build::WebsiteUrl);
}
QString Settings::nurseryUrl()
{
    return value("NURSERY_URL", verdanta::build::NurseryUrl);
}
QString Settings::privacyUrl()
{
    return value("PRIVACY_URL", verdanta::build::PrivacyUrl);
}
QString Settings::socialUrl()
{
    return value("SOCIAL_URL", verdanta::build::SocialUrl);
}
QString Settings::feedDialogUrl()
{
    return value("FEED_DIALOG_URL", verdanta::build::FeedDialogUrl);
}
QString Settings::gaMeasurementId()
{
    return value("GA_MEASUREMENT_ID", verdanta::build::GaMeasurementId);
}
QString Settings::gaApiSecret()
{
    return value("GA_API_SECRET", verdanta::build::GaApiSecret);
}
QString Settings::gaEndpoint()
{
    return value("GA_ENDPOINT", verdanta::build::GaEndpoint);
}
QString Settings::firebaseAppId()
{
    return value("FIREBASE_APP_ID", verdanta::build::FirebaseAppId);
}
QString Settings::firebaseApiSecret()
{
    return value("FIREBASE_API_SECRET", verdanta::build::FirebaseApiSecret);
}
QString Settings::firebaseEndpoint()
{
    return value("FIREBASE_ENDPOINT", verdanta::build::FirebaseEndpoint);
}
QString Settings::facebookAppId()
{
    return value("FACEBOOK_APP_ID", verdanta::build::FacebookAppId);
}
QString Settings::facebookClientToken()
{
    return value("FACEBOOK_CLIENT_TOKEN", verdanta::build::FacebookClientToken);
}
QString Settings::facebookEndpoint()
{
    return value("FACEBOOK_ENDPOINT", verdanta::build::FacebookEndpoint);
}
QString Settings::bugsnagKey()
{
    return value("BUGSNAG_KEY", verdanta::build::BugsnagKey);
}
QString Settings::bugsnagEndpoint()
{
    return value("BUGSNAG_ENDPOINT", verdanta::build::BugsnagEndpoint);
}
QString Settings::testEmail()
{
    return value("TEST_EMAIL", verdanta::build::TestEmail);
}
QString Settings::version()
{
    // Bypasses value(), so the version is the build's own and a VERDANTA_VERSION variable has no
    // effect.
    return QString::fromUtf8(verdanta::build::Version);
}
QString Settings::cameraSource()
{
    // No build constant stands behind this one; without the variable the text is empty.
    return value("CAMERA_SOURCE", "");
}
QString Settings::cameraOrientation()
{
    // The number travels as text, and without the variable it is "0".
    return value("CAMERA_ORIENTATION", "0");
}
