/*
 * Takes a posted form through decoding, checking and storing, and answers with the data for
 * sharing it. Each step runs only if the one before succeeded, and all of them report through the
 * same error text. Faults in the form go back to the sender in those words with a 4xx status,
 * while a storage failure is logged in detail and answered in general terms.
 */
#include "FormRoute.h"

#include "FormFields.h"
#include "MailMessage.h"
#include "SubmissionCheck.h"
#include "debug/Debugger.h"

#include <QDir>

FormRoute::FormRoute(SubmissionStore &store, const Outbox &outbox, const QString &mailFrom, const Share &share,
                     std::function<void()> stored)
    : m_store(store), m_outbox(outbox), m_mailFrom(mailFrom), m_share(share), m_stored(std::move(stored))
{
}

// A look named "Autumn" gets the title "My Autumn look"; a result uses its own title and excerpt
// unchanged. Missing values become empty text.
QJsonObject FormRoute::shareFor(const Submission &submission) const
{
    const bool look = submission.kind == Submission::Kind::Look;
    const QString title = look ? QStringLiteral("My %1 look").arg(submission.look.value(QStringLiteral("name")).toString())
                               : submission.resultCopy.value(QStringLiteral("title")).toString();
    const QString description = look ? submission.look.value(QStringLiteral("description")).toString()
                                     : submission.resultCopy.value(QStringLiteral("excerpt")).toString();
    return {{QStringLiteral("title"), title},
            {QStringLiteral("description"), description},
            {QStringLiteral("link"), m_share.link},
            {QStringLiteral("app_id"), m_share.appId},
            {QStringLiteral("redirect"), m_share.link}};
}

HttpResponse FormRoute::answer(Submission::Kind kind, const HttpRequest &request) const
{
    if (request.method != "POST") {
        HttpResponse refused = HttpResponse::envelopeError(405, QStringLiteral("Only POST is allowed here."));
        refused.setHeader("Allow", "POST");
        return refused;
    }
    const QByteArray type = request.header("content-type").toLower();
    // Comparing only the start lets a parameter such as "; charset=UTF-8" follow the type.
    if (!type.startsWith("application/x-www-form-urlencoded"))
        return HttpResponse::envelopeError(415, QStringLiteral("Send the form as application/x-www-form-urlencoded."));

    QString error;
    const auto form = FormFields::decode(request.body, &error);
    if (!form)
        return HttpResponse::envelopeError(400, error);
    const auto submission = SubmissionCheck::check(kind, *form, &error);
    if (!submission)
        return HttpResponse::envelopeError(400, error);

    // The store, the outbox and the clean-up below must all use this one name, or a failed
    // submission could leave its message behind.
    const QString messageFile = Outbox::fileNameFor(*submission);
    const QByteArray message = MailMessage::compose(*submission, m_mailFrom);
    // The callback holds the message and its file name by reference, so it may run only while this
    // call lasts. A failed write is reported through deliverError.
    const bool stored = m_store.add(*submission, messageFile,
                                    [&](QString *deliverError) { return m_outbox.write(messageFile, message, deliverError); },
                                    &error);
    if (!stored) {
        // The message may already have been written when storing failed; removing it keeps mail
        // from going out for a submission the sender is told to repeat.
        m_outbox.remove(messageFile);
        Debugger::error(QStringLiteral("[Server] Submission %1 not kept: %2").arg(submission->id, error));
        return HttpResponse::envelopeError(500, QStringLiteral("Sorry, we could not send your list. Please try again later."));
    }
    Debugger::info(QStringLiteral("[Server] Stored %1 submission %2; its e-mail waits in %3")
                       .arg(submission->kindName(), submission->id, QDir(m_outbox.dir()).filePath(messageFile)));
    // The hook is optional, and calling an empty std::function would throw. It runs before the
    // answer is returned, so slow work in it would hold up the sender.
    if (m_stored)
        m_stored();
    return HttpResponse::json(200, {{QStringLiteral("status"), QStringLiteral("ok")},
                                    {QStringLiteral("share"), shareFor(*submission)}});
}
