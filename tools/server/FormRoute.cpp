#include "FormRoute.h"

#include "FormFields.h"
#include "MailMessage.h"
#include "Outbox.h"
#include "SubmissionCheck.h"
#include "debug/Debugger.h"

#include <QDir>
#include <QMetaObject>
#include <QThreadPool>

FormRoute::FormRoute(SubmissionStore &store, const MailQueue &outbox, const QString &mailFrom, const Share &share,
                     QThreadPool *checkers, QObject *context, std::function<void()> stored)
    : m_store(store), m_outbox(outbox), m_mailFrom(mailFrom), m_share(share), m_checkers(checkers), m_context(context),
      m_stored(std::move(stored))
{ }

QJsonObject FormRoute::shareFor(const Submission &submission) const
{
    const bool look = submission.kind == Submission::Kind::Look;
    const QString title =
            look ? QStringLiteral("My %1 look").arg(submission.look.value(QStringLiteral("name")).toString())
                 : submission.resultCopy.value(QStringLiteral("title")).toString();
    const QString description = look ? submission.look.value(QStringLiteral("description")).toString()
                                     : submission.resultCopy.value(QStringLiteral("excerpt")).toString();
    return {{QStringLiteral("title"), title},
            {QStringLiteral("description"), description},
            {QStringLiteral("link"), m_share.link},
            {QStringLiteral("app_id"), m_share.appId},
            {QStringLiteral("redirect"), m_share.link}};
}

namespace {
constexpr qsizetype MAX_KEY = 128;

// Empty when the key is absent or usable: 1 to MAX_KEY visible ASCII characters.
QString keyProblem(const HttpRequest &request)
{
    if (!request.headers.contains("idempotency-key"))
        return {};
    const QByteArray key = request.header("idempotency-key");
    bool visible = !key.isEmpty() && key.size() <= MAX_KEY;
    for (const char c : key)
        visible = visible && c > 0x20 && c < 0x7f;
    return visible ? QString() : QStringLiteral("The Idempotency-Key must be 1 to %1 visible characters.").arg(MAX_KEY);
}

HttpResponse repeated(const QByteArray &answer)
{
    HttpResponse response = HttpResponse::json(200, {});
    response.body = answer;
    return response;
}
} // namespace

void FormRoute::answer(Submission::Kind kind, const HttpRequest &request, const Reply &reply) const
{
    if (request.method != "POST") {
        HttpResponse refused = HttpResponse::envelopeError(405, QStringLiteral("Only POST is allowed here."));
        refused.setHeader("Allow", "POST");
        reply(refused);
        return;
    }
    const QByteArray type = request.header("content-type").toLower();
    if (!type.startsWith("application/x-www-form-urlencoded")) {
        reply(HttpResponse::envelopeError(415, QStringLiteral("Send the form as application/x-www-form-urlencoded.")));
        return;
    }
    const QString problem = keyProblem(request);
    if (!problem.isEmpty()) {
        reply(HttpResponse::envelopeError(400, problem));
        return;
    }
    const QString key = QString::fromLatin1(request.header("idempotency-key"));
    // A resent form is answered as it was the first time, before any work.
    if (const auto first = m_store.answerFor(kind, key)) {
        Debugger::info(
                lcServer(),
                QStringLiteral("[Server] Repeat of %1 form with key %2: first answer given again")
                        .arg(kind == Submission::Kind::Look ? QStringLiteral("look") : QStringLiteral("result"), key));
        reply(repeated(*first));
        return;
    }
    // Decoding the pictures takes long enough to hold up every other client,
    // so it runs on a worker; only the result comes back to this thread.
    // The server waits for its checkers before it goes, so the context outlives each job.
    QObject *context = m_context;
    const FormRoute *route = this;
    m_checkers->start([kind, body = request.body, key, context, route, reply] {
        QString error;
        std::optional<Submission> submission;
        if (const auto form = FormFields::decode(body, &error))
            submission = SubmissionCheck::check(kind, *form, &error);
        QMetaObject::invokeMethod(
                context,
                [route, submission = std::move(submission), error, key, reply]() mutable {
                    if (!submission) {
                        reply(HttpResponse::envelopeError(400, error));
                        return;
                    }
                    submission->idempotencyKey = key;
                    reply(route->store(*submission));
                },
                Qt::QueuedConnection);
    });
}

HttpResponse FormRoute::store(const Submission &submission) const
{
    QString error;
    const HttpResponse answer = HttpResponse::json(
            200, {{QStringLiteral("status"), QStringLiteral("ok")}, {QStringLiteral("share"), shareFor(submission)}});
    const QString messageFile = Outbox::fileNameFor(submission);
    const QByteArray message = MailMessage::compose(submission, m_mailFrom);
    const SubmissionStore::Added added = m_store.add(
            submission, messageFile, answer.body,
            [&](QString *deliverError) { return m_outbox.put(messageFile, message, deliverError); }, &error);
    if (added == SubmissionStore::Added::Repeat) {
        // Its twin, checked at the same time, was stored first.
        if (const auto first = m_store.answerFor(submission.kind, submission.idempotencyKey))
            return repeated(*first);
        error = QStringLiteral("a repeat whose first answer is missing");
    }
    if (added != SubmissionStore::Added::Stored) {
        m_outbox.remove(messageFile);
        Debugger::error(lcServer(), QStringLiteral("[Server] Submission %1 not kept: %2").arg(submission.id, error));
        return HttpResponse::envelopeError(
                500, QStringLiteral("Sorry, we could not send your list. Please try again later."));
    }
    Debugger::info(lcServer(), QStringLiteral("[Server] Stored %1 submission %2; its e-mail waits in %3")
                                       .arg(submission.kindName(), submission.id, m_outbox.describe(messageFile)));
    if (m_stored)
        m_stored();
    return answer;
}
