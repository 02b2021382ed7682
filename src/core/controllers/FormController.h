#pragma once

#include "LookFormData.h"
#include "ResultFormData.h"
#include "sync/Api.h"

#include <QString>

#include <functional>

class FormReceiver;
class SharedData;

// Builds the submissions of the e-mail form: the look form and the result
// form, each posted through a new Api on `apiUrl` and answered to the popup
// that asked. A sent result marks the journey's list as e-mailed.
class FormController
{
public:
    using Submission = std::function<void(const QString &name, const QString &email)>;

    static constexpr const char *LOOK_ENDPOINT = "/api-v2/look/";
    static constexpr const char *RESULT_ENDPOINT = "/api-v2/result/";
    static inline const QString TEST_OK = QStringLiteral("ok");
    static inline const QString TEST_ERROR = QStringLiteral("err");
    static inline const QString TEST_ERROR_MESSAGE = QStringLiteral("Testing error message.");
    // However the server trickles, a send ends by then and the form can be sent again.
    static constexpr int SEND_DEADLINE_MS = 60000;

    static Submission sendLookFeelCallback(FormReceiver *popup, const LookFormData &data, const QString &apiUrl);
    // The pictures are encoded on a worker thread once the submission runs.
    static Submission sendResultsCallback(FormReceiver *popup, const ResultFormData &data, const QString &apiUrl,
                                          SharedData *journey);

    // Base64 of a JPEG at quality 100, and of a PNG.
    static QByteArray jpegBase64(const QImage &image);
    static QByteArray pngBase64(const QImage &image);

private:
    // The reserved test address answers "ok" and "err" without sending anything.
    static bool answerTestAddress(FormReceiver *popup, const QString &name, const QString &email);
    // SEND_DEADLINE_MS, or VERDANTA_FORM_DEADLINE_MS when set.
    static int sendDeadline();
    // A key of its own for each press of the send button: the request and
    // every resend of it by the network stack carry it, so the server stores
    // and mails one press once.
    static QByteArray newIdempotencyKey();
    // `fields` are what a refused look form logs; a result form logs none.
    static void post(FormReceiver *popup, const QString &apiUrl, const char *endpoint, const QByteArray &body,
                     const QByteArray &idempotencyKey, const Api::FormFields &fields, SharedData *resultJourney);
};
