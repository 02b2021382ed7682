#pragma once

#include "EmailRule.h"
#include "LengthRule.h"
#include "controllers/FormController.h"
#include "controllers/FormReceiver.h"

#include <QImage>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The state and rules of the e-mail form: the two fields, the required
// consent, the error line and the send button. One submission runs at a time;
// the opener chooses it (the look form or the result form).
class AppServices;

class DownloadForm : public FormReceiver
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(bool agreed READ agreed WRITE setAgreed NOTIFY agreedChanged)
    Q_PROPERTY(bool nameError READ nameError NOTIFY validated)
    Q_PROPERTY(bool emailError READ emailError NOTIFY validated)
    Q_PROPERTY(bool agreeError READ agreeError NOTIFY validated)
    Q_PROPERTY(bool errorVisible READ errorVisible NOTIFY errorLineChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorLineChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(QString sendLabel READ sendLabel NOTIFY sendingChanged)
    Q_PROPERTY(QString lookName READ lookName WRITE setLookName NOTIFY lookNameChanged)
    Q_PROPERTY(bool hasSubmission READ hasSubmission NOTIFY submissionChanged)
    Q_PROPERTY(QString privacyUrl READ privacyUrl CONSTANT)
public:
    static inline const QString DEFAULT_ERROR =
            QStringLiteral("Oops, something went wrong.\nPlease check your deets and try again.");
    static inline const QString SEND_LABEL = QStringLiteral("Send it");
    static inline const QString SENDING_LABEL = QStringLiteral("Sending...");
    static inline const QString CATEGORY = QStringLiteral("Email Form");
    static constexpr int SUBMIT_DELAY_MS = 300;

    explicit DownloadForm(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString email() const { return m_email; }
    void setEmail(const QString &email);
    bool agreed() const { return m_agreed; }
    // Every change of the box, the first tick of the prefill too, is reported.
    void setAgreed(bool agreed);
    bool nameError() const { return m_nameError; }
    bool emailError() const { return m_emailError; }
    bool agreeError() const { return m_agreeError; }
    bool errorVisible() const { return m_errorVisible; }
    QString errorText() const { return m_errorText; }
    bool sending() const { return m_sending; }
    QString sendLabel() const { return m_sending ? SENDING_LABEL : SEND_LABEL; }
    QString lookName() const { return m_lookName; }
    void setLookName(const QString &name);
    bool hasSubmission() const { return bool(m_submission); }
    QString privacyUrl() const;

    void setSubmission(FormController::Submission submission);

    // The services of the form's engine unless others were given.
    AppServices *services() const;
    void setServices(AppServices *services) { m_services = services; }

    // The opener's choice of submission, with the journey's data.
    Q_INVOKABLE void useLookForm();
    Q_INVOKABLE void useResultForm(const QImage &screenshot, const QImage &gauge);

    // The last name and address sent, and the ticked box.
    Q_INVOKABLE void prefill();
    // Runs every rule; shows the error line and stops when one fails.
    Q_INVOKABLE void send();
    Q_INVOKABLE void nameFocused();
    Q_INVOKABLE void emailFocused();
    Q_INVOKABLE void closedWithButton();

    void success(const std::optional<QJsonObject> &answer) override;
    void error(const QString &message) override;

    // The field rules as send() runs them.
    static bool isNameValid(const QString &name);
    static bool isEmailValid(const QString &email);

signals:
    void nameChanged();
    void emailChanged();
    void agreedChanged();
    void validated();
    void errorLineChanged();
    void sendingChanged();
    void lookNameChanged();
    void submissionChanged();
    // The server took the request; the answer is empty for the test address.
    void succeeded(const QJsonObject &answer);

private:
    void track(const QString &suffix) const;
    void setSending(bool sending);

    QString m_name;
    QString m_email;
    bool m_agreed = false;
    bool m_nameError = false;
    bool m_emailError = false;
    bool m_agreeError = false;
    bool m_errorVisible = false;
    QString m_errorText = DEFAULT_ERROR;
    bool m_sending = false;
    QString m_lookName;
    FormController::Submission m_submission;
    QPointer<AppServices> m_services;
};
