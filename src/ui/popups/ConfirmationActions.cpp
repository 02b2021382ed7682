/*
 * Carries out the buttons of the confirmation screen. Each button handler first reports its click
 * through track(), then emits a signal, opens an address or does nothing more. Sharing tries the
 * platform's own link share first and falls back to a web dialog address built from the server's
 * answer. The services are looked up on each use, so the handlers check for a missing one before
 * they call it.
 */
#include "ConfirmationActions.h"

#include "AppServices.h"
#include "controllers/Analytics.h"
#include "debug/Debugger.h"
#include "forms/DownloadForm.h"
#include "platform/FacebookService.h"
#include "platform/UrlOpener.h"
#include "utils/Settings.h"

void ConfirmationActions::setLookName(const QString &name)
{
    if (m_lookName == name)
        return;
    m_lookName = name;
    emit lookNameChanged();
}

void ConfirmationActions::setResultData(const QJsonObject &data)
{
    if (m_resultData == data)
        return;
    m_resultData = data;
    // Notifies canShare as well, so a bound share button follows the new answer.
    emit resultDataChanged();
}

AppServices *ConfirmationActions::services() const
{
    // The pointer clears itself when the given services are destroyed; the engine's own are used
    // from then on.
    return m_services ? m_services.data() : AppServices::of(this);
}

void ConfirmationActions::startOver()
{
    track(QStringLiteral(", Start again"));
    emit startOverTriggered();
}

void ConfirmationActions::like()
{
    track(QStringLiteral(", FB Like"));
    const QString page = Settings::socialUrl();
    if (page.isEmpty()) {
        // An unconfigured page would open an empty address.
        Debugger::warn(lcFacebook(), "[FB] No social-network page is configured; nothing to open.");
        return;
    }
    if (const AppServices *app = services(); app && app->urlOpener())
        app->urlOpener()->open(QUrl(page));
}

void ConfirmationActions::share()
{
    track(QStringLiteral(", FB Share"));
    // The click is already counted here, even when the answer has no "share" object.
    if (!canShare())
        return;
    const QJsonObject share = m_resultData.value(QStringLiteral("share")).toObject();
    const AppServices *app = services();
    if (!app)
        return;
    if (FacebookService *facebook = app->facebook(); facebook && facebook->canShareLink()) {
        facebook->shareLink(share.value(QStringLiteral("title")).toString(),
                            share.value(QStringLiteral("description")).toString(),
                            share.value(QStringLiteral("link")).toString());
        return;
    }
    const QString feedDialog = Settings::feedDialogUrl();
    if (feedDialog.isEmpty()) {
        Debugger::warn(lcFacebook(), "[FB] No feed dialog is configured; nothing to open.");
        return;
    }
    const QUrl address = feedDialogAddress(feedDialog, share);
    Debugger::info(lcFacebook(), "[FB] Opening the feed dialog: ", address.toString());
    if (app->urlOpener())
        app->urlOpener()->open(address);
}

void ConfirmationActions::closedWithButton()
{
    track(QStringLiteral(", Close"));
}

// Values are percent-encoded: a title "Fern & Ivy" becomes "Fern%20%26%20Ivy", so its "&" cannot
// start a new parameter. A base that already contains "?" is continued with "&", any other gets
// "?" first.
QUrl ConfirmationActions::feedDialogAddress(const QString &base, const QJsonObject &share)
{
    const auto pair = [](const char *key, const QString &value) {
        return QByteArray(key) + '=' + value.toUtf8().toPercentEncoding();
    };
    const auto member = [&share](const char *name) { return share.value(QLatin1String(name)).toString(); };
    const QByteArray query = pair("app_id", member("app_id")) + '&' +
                             pair("display", QString::fromLatin1(FEED_DISPLAY)) + '&' +
                             pair("caption", member("title")) + '&' + pair("link", member("link")) + '&' +
                             pair("redirect_uri", member("redirect"));
    const char separator = base.contains(QLatin1Char('?')) ? '&' : '?';
    // The query is already encoded, so the whole address is parsed as encoded text.
    return QUrl::fromEncoded(base.toUtf8() + separator + query, QUrl::TolerantMode);
}

void ConfirmationActions::track(const QString &suffix) const
{
    // With look name "Jungle" and suffix ", Close" the label reads "Form end screen, Jungle,
    // Close". Without analytics the click is dropped silently.
    if (const AppServices *app = services(); app && app->analytics())
        app->analytics()->event(DownloadForm::CATEGORY, QStringLiteral("Click"),
                                QStringLiteral("Form end screen, ") + m_lookName + suffix);
}
