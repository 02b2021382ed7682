/*
 * Turns form data into a callback that the popup runs with a name and an email when the user
 * sends. The callback first checks that the popup still exists and lets the test address answer
 * locally; otherwise it writes the data as JSON fields, encodes the body and passes it to post().
 * A look form is encoded on the spot, a result form on a worker because of its pictures. post()
 * owns the request's course and reports to the popup, which is held through guarded pointers since
 * it can close at any stage.
 */
#include "FormController.h"

#include "FormReceiver.h"
#include "data/SharedData.h"
#include "data/models/Filter.h"
#include "data/models/Plant.h"
#include "debug/Debugger.h"
#include "utils/Settings.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {
QString jsonText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString jsonText(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// A null image gives empty bytes, so its form field is still sent, with an empty value. It works
// on its arguments alone, which lets the worker thread call it.
QByteArray encoded(const QImage &image, const char *format, int quality)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    // Base64 is plain ASCII, which is why the callers can convert it with fromLatin1() without
    // loss.
    return bytes.toBase64();
}

} // namespace

QByteArray FormController::jpegBase64(const QImage &image)
{
    return encoded(image, "JPG", 100);
}

QByteArray FormController::pngBase64(const QImage &image)
{
    // -1 picks Qt's default compression; PNG is lossless, so this affects size and time but not
    // the picture.
    return encoded(image, "PNG", -1);
}

// Text that is no number, zero and negative values all fall back to the default: "15000" gives
// 15000, while "0" or "15s" gives 60000.
int FormController::sendDeadline()
{
    bool ok = false;
    const int configured = Settings::value("FORM_DEADLINE_MS", "").toInt(&ok);
    return ok && configured > 0 ? configured : SEND_DEADLINE_MS;
}

QByteArray FormController::newIdempotencyKey()
{
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

// Returns true when the popup has been answered and the caller must stop. The test address with
// any other name returns false, and the form is really sent.
bool FormController::answerTestAddress(FormReceiver *popup, const QString &name, const QString &email)
{
    const QString testEmail = Settings::testEmail();
    // Without a configured address the shortcut is off; the explicit check keeps an empty email
    // from matching an empty setting.
    if (testEmail.isEmpty() || email != testEmail)
        return false;
    if (name == TEST_OK) {
        // No server was asked, so the popup gets success without an answer object.
        popup->success(std::nullopt);
        return true;
    }
    if (name == TEST_ERROR) {
        popup->error(TEST_ERROR_MESSAGE);
        return true;
    }
    return false;
}

// The returned callback holds its own copy of the form data and builds the fields anew on each
// press. A missing look is sent as an empty object, "{}".
FormController::Submission FormController::sendLookFeelCallback(FormReceiver *popup, const LookFormData &data,
                                                                const QString &apiUrl)
{
    return [receiver = QPointer<FormReceiver>(popup), data, apiUrl](const QString &name, const QString &email) {
        if (!receiver || answerTestAddress(receiver, name, email))
            return;
        const Api::FormFields fields {
                {QStringLiteral("name"), name},
                {QStringLiteral("email"), email},
                {QStringLiteral("look"), jsonText(data.look ? data.look->toJson() : QJsonObject())},
                {QStringLiteral("plants"), jsonText(data.plants.toJson())},
                {QStringLiteral("filters"), jsonText(data.filters.toJson())},
        };
        // The fields go along a second time, unencoded, for the log entry after an error. The null
        // journey marks this as a look form.
        post(receiver, apiUrl, LOOK_ENDPOINT, Api::encodeForm(fields), newIdempotencyKey(), fields, nullptr);
    };
}

// Popup and journey are both guarded: the popup's end stops the sending, while a journey that is
// gone merely goes unmarked.
FormController::Submission FormController::sendResultsCallback(FormReceiver *popup, const ResultFormData &data,
                                                               const QString &apiUrl, SharedData *journey)
{
    return [receiver = QPointer<FormReceiver>(popup), data, apiUrl,
            journey = QPointer<SharedData>(journey)](const QString &name, const QString &email) {
        if (!receiver || answerTestAddress(receiver, name, email))
            return;
        // Plain values only go to the worker; the models stay on this thread.
        const Api::FormFields fields {
                {QStringLiteral("name"), name},
                {QStringLiteral("email"), email},
                {QStringLiteral("result"), jsonText(data.result.toJson())},
                {QStringLiteral("resultCopy"), jsonText(data.copy.toJson())},
                {QStringLiteral("plants"), jsonText(data.plants.toJson())},
                {QStringLiteral("filters"), jsonText(data.filters.toJson())},
        };
        // The pictures and the form body, megabytes for a large screen, are
        // made on a worker so the form keeps answering.
        auto *watcher = new QFutureWatcher<QByteArray>(receiver);
        // The watcher is a child of the popup, so closing it while the pictures are encoded means
        // nothing is posted. The key is made as this handler is created, once per press.
        QObject::connect(watcher, &QFutureWatcher<QByteArray>::finished, receiver,
                         [receiver, watcher, apiUrl, journey, key = newIdempotencyKey()] {
                             const QByteArray body = watcher->result();
                             watcher->deleteLater();
                             // The empty field list leaves post() nothing of the form to log, even
                             // if the journey has gone and arrives as null.
                             post(receiver, apiUrl, RESULT_ENDPOINT, body, key, {}, journey);
                         });
        // Only the field strings and two image handles are captured, not the whole of the form
        // data.
        watcher->setFuture(QtConcurrent::run([fields, screenshot = data.screenshot, gauge = data.gauge] {
            Api::FormFields all = fields;
            all.append({QStringLiteral("image"), QString::fromLatin1(jpegBase64(screenshot))});
            all.append({QStringLiteral("rating"), QString::fromLatin1(pngBase64(gauge))});
            return Api::encodeForm(all);
        }));
    };
}

void FormController::post(FormReceiver *popup, const QString &apiUrl, const char *endpoint, const QByteArray &body,
                          const QByteArray &idempotencyKey, const Api::FormFields &fields, SharedData *resultJourney)
{
    // The request lives with the popup: closing it drops the answer.
    auto *api = new Api(apiUrl, popup);
    api->setDeadline(sendDeadline());
    QPointer<FormReceiver> receiver(popup);
    QPointer<SharedData> journey(resultJourney);
    // Fixed now, because the guarded journey pointer may turn null before the answer arrives.
    const bool isResult = resultJourney != nullptr;
    api->postEncoded(
            QString::fromLatin1(endpoint), body,
            [api, receiver, journey](const QJsonObject &answer) {
                // Deferred deletion, as this callback can be running from inside the Api object it
                // frees; the error callback does the same.
                api->deleteLater();
                Debugger::info(lcApi(), "[API]", jsonText(answer));
                // The journey is marked before the popup hears of success, so the popup's handler
                // already sees the new state.
                if (journey)
                    journey->setListDownloaded(true);
                if (receiver)
                    receiver->success(answer);
            },
            [api, receiver, isResult, fields](const QString &message) {
                api->deleteLater();
                Debugger::error(lcApi(), "[API] Error: ", message);
                if (!isResult) {
                    // The person's name and address stay out of the log.
                    QJsonObject sent;
                    for (const auto &[name, value] : fields) {
                        // For a look form this leaves the look, the plants and the filters in the
                        // log.
                        if (name != QLatin1String("name") && name != QLatin1String("email"))
                            sent.insert(name, value);
                    }
                    Debugger::error(lcApi(), "[API] Fields: ", jsonText(sent));
                }
                if (receiver)
                    receiver->error(message);
            },
            idempotencyKey);
}
