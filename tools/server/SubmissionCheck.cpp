#include "SubmissionCheck.h"

#include "PictureCheck.h"
#include "utils/EmailAddress.h"

#include <QJsonDocument>
#include <QUuid>

namespace {
bool hasControl(const QString &text)
{
    for (const QChar c : text) {
        // The control category covers line feed, carriage return and tab. The two Unicode
        // separators also break lines but have categories of their own, so they are named.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

std::optional<QJsonDocument> parseJson(const FormFields &form, const QString &field, QString *error)
{
    // Tells a field that was not sent from one that was sent with unreadable content.
    if (!form.has(field)) {
        *error = QStringLiteral("The field \"%1\" is missing.").arg(field);
        return std::nullopt;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(form.value(field).toUtf8(), &parse);
    if (document.isNull()) {
        *error = QStringLiteral("The field \"%1\" is not JSON: %2.").arg(field, parse.errorString());
        return std::nullopt;
    }
    return document;
}

bool readObject(const FormFields &form, const QString &field, QJsonObject *out, QString *error)
{
    const auto document = parseJson(form, field, error);
    if (!document)
        return false;
    if (!document->isObject()) {
        *error = QStringLiteral("The field \"%1\" must be a JSON object.").arg(field);
        return false;
    }
    *out = document->object();
    return true;
}

bool readList(const FormFields &form, const QString &field, QJsonArray *out, QString *error)
{
    const auto document = parseJson(form, field, error);
    if (!document)
        return false;
    if (!document->isArray()) {
        *error = QStringLiteral("The field \"%1\" must be a JSON array.").arg(field);
        return false;
    }
    *out = document->array();
    if (out->size() > SubmissionCheck::MaxPlants) {
        *error =
                QStringLiteral("The field \"%1\" has more than %2 entries.").arg(field).arg(SubmissionCheck::MaxPlants);
        return false;
    }
    for (const QJsonValue entry : std::as_const(*out)) {
        if (!entry.isObject() || !entry.toObject().value(QStringLiteral("name")).isString()) {
            *error = QStringLiteral("Every entry of \"%1\" needs a name.").arg(field);
            return false;
        }
    }
    return true;
}

bool hasMembers(const QJsonObject &object, const QStringList &members, QJsonValue::Type type)
{
    for (const QString &member : members) {
        // A missing member has the type Undefined and fails like a wrong one. The text "0.8" is
        // refused where a number is wanted.
        if (object.value(member).type() != type)
            return false;
    }
    return true;
}

bool readPicture(const FormFields &form, const QString &field, const QByteArray &format, QByteArray *out,
                 QString *error)
{
    if (!form.has(field)) {
        *error = QStringLiteral("The field \"%1\" is missing.").arg(field);
        return false;
    }
    // decode gives the end of a sentence, completed below to, for example: The picture "image" is
    // not Base64 text.
    QString problem;
    const auto bytes = PictureCheck::decode(form.value(field), format, &problem);
    if (!bytes) {
        *error = QStringLiteral("The picture \"%1\" %2.").arg(field, problem);
        return false;
    }
    *out = *bytes;
    return true;
}

bool checkText(const QString &text, const QString &label, QString *out, QString *error)
{
    if (text.isEmpty() || text.size() > SubmissionCheck::MaxText) {
        *error = QStringLiteral("The %1 must be 1 to %2 characters.").arg(label).arg(SubmissionCheck::MaxText);
        return false;
    }
    if (hasControl(text)) {
        *error = QStringLiteral("The %1 must not hold line breaks or control characters.").arg(label);
        return false;
    }
    *out = text;
    return true;
}
} // namespace

std::optional<Submission> SubmissionCheck::check(Submission::Kind kind, const FormFields &form, QString *error)
{
    Submission submission;
    submission.kind = kind;
    submission.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    submission.received = QDateTime::currentDateTimeUtc();
    if (!checkText(form.value(QStringLiteral("name")), QStringLiteral("name"), &submission.name, error) ||
        !checkText(form.value(QStringLiteral("email")), QStringLiteral("e-mail address"), &submission.email, error))
        return std::nullopt;
    if (!EmailAddress::isValid(submission.email)) {
        *error = QStringLiteral("The e-mail address is not valid.");
        return std::nullopt;
    }
    if (!readList(form, QStringLiteral("plants"), &submission.plants, error) ||
        !readList(form, QStringLiteral("filters"), &submission.filters, error))
        return std::nullopt;

    if (kind == Submission::Kind::Look) {
        if (!readObject(form, QStringLiteral("look"), &submission.look, error))
            return std::nullopt;
        if (!submission.look.value(QStringLiteral("name")).isString()) {
            *error = QStringLiteral("The look needs a name.");
            return std::nullopt;
        }
        // It goes into the Subject, so it is held to the rules of the name.
        QString lookName;
        if (!checkText(submission.look.value(QStringLiteral("name")).toString(), QStringLiteral("look's name"),
                       &lookName, error))
            return std::nullopt;
        return submission;
    }

    if (!readObject(form, QStringLiteral("result"), &submission.result, error) ||
        !readObject(form, QStringLiteral("resultCopy"), &submission.resultCopy, error))
        return std::nullopt;
    if (!hasMembers(submission.result, {QStringLiteral("airQuality"), QStringLiteral("wellbeing")},
                    QJsonValue::Double)) {
        *error = QStringLiteral("The result needs the numbers airQuality and wellbeing.");
        return std::nullopt;
    }
    if (!hasMembers(submission.resultCopy,
                    {QStringLiteral("title"), QStringLiteral("description"), QStringLiteral("excerpt"),
                     QStringLiteral("tooltip")},
                    QJsonValue::String)) {
        *error = QStringLiteral("The result copy needs the texts title, description, excerpt and tooltip.");
        return std::nullopt;
    }
    if (!readPicture(form, QStringLiteral("image"), "jpeg", &submission.image, error) ||
        !readPicture(form, QStringLiteral("rating"), "png", &submission.rating, error))
        return std::nullopt;
    return submission;
}
