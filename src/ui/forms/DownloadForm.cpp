/*
 * Holds the fields of the e-mail form, checks them and passes them to a submission. useLookForm()
 * or useResultForm() first takes the data from the journey and stores the submission with the
 * look's name. send() then validates, locks the form through m_sending and runs the submission
 * after a short delay. success() and error() take the outcome: the first keeps the lock, the
 * second lifts it. Clicks are reported through track(), whose label includes the look's name.
 */
#include "DownloadForm.h"

#include "AppServices.h"
#include "controllers/Analytics.h"
#include "data/LocalStorage.h"
#include "data/SharedData.h"
#include "rating/RatingController.h"
#include "utils/Settings.h"

#include <QTimer>

#include <utility>

DownloadForm::DownloadForm(QObject *parent) : FormReceiver(parent) { }

void DownloadForm::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
    // An edited field no longer shows the last attempt's verdict.
    if (m_nameError) {
        m_nameError = false;
        emit validated();
    }
}

void DownloadForm::setEmail(const QString &email)
{
    if (m_email == email)
        return;
    m_email = email;
    emit emailChanged();
    if (m_emailError) {
        m_emailError = false;
        emit validated();
    }
}

void DownloadForm::setAgreed(bool agreed)
{
    if (m_agreed == agreed)
        return;
    m_agreed = agreed;
    emit agreedChanged();
    // Only ticking the box clears its error; unticking it leaves the mark.
    if (m_agreeError && agreed) {
        m_agreeError = false;
        emit validated();
    }
    // Reports every change of the value, including the one prefill() makes on a form not yet
    // agreed to.
    track(agreed ? QStringLiteral(", Send, Agree") : QStringLiteral(", Send, Disagree"));
}

void DownloadForm::setLookName(const QString &name)
{
    if (m_lookName == name)
        return;
    m_lookName = name;
    emit lookNameChanged();
}

QString DownloadForm::privacyUrl() const
{
    return Settings::privacyUrl();
}

void DownloadForm::setSubmission(FormController::Submission submission)
{
    m_submission = std::move(submission);
    emit submissionChanged();
}

AppServices *DownloadForm::services() const
{
    // Services set on the form itself win over those AppServices::of() finds.
    return m_services ? m_services.data() : AppServices::of(this);
}

void DownloadForm::useLookForm()
{
    const AppServices *app = services();
    // On this early return the look name and any submission set before stay as they were.
    if (!app || !app->journey()) {
        Debugger::error(lcApi(), "[API] The e-mail form has no journey to send.");
        return;
    }
    const LookFormData data = LookFormData::fromJourney(*app->journey());
    // A journey without a look gives an empty name, which then also appears in the tracking
    // labels.
    setLookName(data.look ? data.look->name() : QString());
    setSubmission(FormController::sendLookFeelCallback(this, data, app->apiUrl()));
}

void DownloadForm::useResultForm(const QImage &screenshot, const QImage &gauge)
{
    const AppServices *app = services();
    // The result form also needs the rating, so its absence is refused in the same way.
    if (!app || !app->journey() || !app->rating()) {
        Debugger::error(lcApi(), "[API] The e-mail form has no journey to send.");
        return;
    }
    const ResultFormData data = ResultFormData::fromJourney(*app->journey(), *app->rating(), screenshot, gauge);
    setLookName(data.lookName);
    setSubmission(FormController::sendResultsCallback(this, data, app->apiUrl(), app->journey()));
}

void DownloadForm::prefill()
{
    // Goes through the setters, so bindings are notified and old error marks disappear.
    setName(LocalStorage::get(QString::fromLatin1(LocalStorage::FORM_NAME)).toString());
    setEmail(LocalStorage::get(QString::fromLatin1(LocalStorage::FORM_EMAIL)).toString());
    setAgreed(true);
}

bool DownloadForm::isNameValid(const QString &name)
{
    return LengthRule().validate(name) == ValidationRule::Result::Valid;
}

bool DownloadForm::isEmailValid(const QString &email)
{
    // The e-mail rule runs only once the length rule has passed.
    return LengthRule().validate(email) == ValidationRule::Result::Valid &&
           EmailRule().validate(email) == ValidationRule::Result::Valid;
}

void DownloadForm::send()
{
    // Ignores further taps until error() lifts the lock.
    if (m_sending)
        return;
    // Every rule runs, so that each invalid field shows its own state.
    m_nameError = !isNameValid(m_name);
    m_emailError = !isEmailValid(m_email);
    m_agreeError = !m_agreed;
    emit validated();
    if (m_nameError || m_emailError || m_agreeError) {
        m_errorVisible = true;
        emit errorLineChanged();
        return;
    }
    m_errorVisible = false;
    emit errorLineChanged();
    setSending(true);
    if (!m_submission)
        return;
    // Copies, so that edits made during the delay change neither what is sent nor what is stored.
    const QString name = m_name;
    const QString email = m_email;
    // With the form as context, the timer does not fire once the form is destroyed. The submission
    // is looked up again when it fires, so one replaced meanwhile is the one that runs.
    QTimer::singleShot(SUBMIT_DELAY_MS, this, [this, name, email] {
        if (m_submission)
            m_submission(name, email);
    });
    // Stored without waiting for the answer, so the next prefill() has the values even if sending
    // fails.
    LocalStorage::add(QString::fromLatin1(LocalStorage::FORM_NAME), name);
    LocalStorage::add(QString::fromLatin1(LocalStorage::FORM_EMAIL), email);
    track(QStringLiteral(", Send, Send it"));
    // The registration is counted when the form is sent, not when success() arrives.
    if (const AppServices *app = services(); app && app->analytics())
        app->analytics()->eventFb(Analytics::FB_COMPLETE_REGISTRATION);
}

void DownloadForm::nameFocused()
{
    track(QStringLiteral(", Send, Name"));
}

void DownloadForm::emailFocused()
{
    track(QStringLiteral(", Send, Email"));
}

void DownloadForm::closedWithButton()
{
    track(QStringLiteral(", Close"));
}

void DownloadForm::success(const std::optional<QJsonObject> &answer)
{
    // The button stays disabled while the form fades into the confirmation.
    emit succeeded(answer.value_or(QJsonObject()));
}

void DownloadForm::error(const QString &message)
{
    // The text and the flag are both set before the signal, so the error line is read in its new
    // state.
    m_errorText = message;
    m_errorVisible = true;
    emit errorLineChanged();
    setSending(false);
}

void DownloadForm::track(const QString &suffix) const
{
    // The suffix brings its own leading comma: a look named Loft gives "Form, Loft, Send, Send
    // it". Without analytics nothing is reported.
    if (const AppServices *app = services(); app && app->analytics())
        app->analytics()->event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Form, ") + m_lookName + suffix);
}

void DownloadForm::setSending(bool sending)
{
    if (m_sending == sending)
        return;
    m_sending = sending;
    emit sendingChanged();
}
