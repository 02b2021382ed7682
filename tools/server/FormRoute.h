#pragma once

#include "HttpRequest.h"
#include "HttpResponse.h"
#include "Outbox.h"
#include "Submission.h"
#include "SubmissionStore.h"

#include <functional>

// POST "/api-v2/look/" and "/api-v2/result/": checks the form, stores the
// submission, writes its e-mail into the outbox, and answers with the "share"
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

    // `stored` runs after each submission has been stored and written out.
    FormRoute(SubmissionStore &store, const Outbox &outbox, const QString &mailFrom, const Share &share,
              std::function<void()> stored = {});

    HttpResponse answer(Submission::Kind kind, const HttpRequest &request) const;

    // Stores a checked submission and writes its e-mail, or answers its repeat.
    HttpResponse store(const Submission &submission) const;

private:
    QJsonObject shareFor(const Submission &submission) const;

    SubmissionStore &m_store;
    Outbox m_outbox;
    QString m_mailFrom;
    Share m_share;
    std::function<void()> m_stored;
};
