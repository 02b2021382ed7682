#pragma once

#include "HttpRequest.h"
#include "HttpResponse.h"
#include "MailQueue.h"
#include "Submission.h"
#include "SubmissionStore.h"

#include <functional>

class QObject;
class QThreadPool;

// POST "/api-v2/look/" and "/api-v2/result/": checks the form, stores the
// submission, puts its e-mail into the outbox, and answers with the "share"
// object the confirmation offers. Nothing is stored or written for a refusal.
// A form with an Idempotency-Key already stored for its route is answered with
// the answer stored for it, and nothing new is stored or written.
class FormRoute
{
public:
    static constexpr const char *LookPath = "/api-v2/look/";
    static constexpr const char *ResultPath = "/api-v2/result/";

    struct Share
    {
        QString link;
        QString appId;
    };

    using Reply = std::function<void(const HttpResponse &response)>;

    // `stored` runs after each submission has been stored and written out.
    // Forms are decoded and their pictures checked on `checkers`, whose
    // threads bound how many run at once; their answers come back on the
    // thread of `context`, and are dropped once it is gone.
    FormRoute(SubmissionStore &store, const MailQueue &outbox, const QString &mailFrom, const Share &share,
              QThreadPool *checkers, QObject *context, std::function<void()> stored = {});

    // Calls `reply` once, on the context's thread.
    void answer(Submission::Kind kind, const HttpRequest &request, const Reply &reply) const;

    // Stores a checked submission and writes its e-mail, or answers its repeat.
    HttpResponse store(const Submission &submission) const;

private:
    QJsonObject shareFor(const Submission &submission) const;

    SubmissionStore &m_store;
    const MailQueue &m_outbox;
    QString m_mailFrom;
    Share m_share;
    QThreadPool *m_checkers;
    QObject *m_context;
    std::function<void()> m_stored;
};
