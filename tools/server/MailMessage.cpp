/*
 * Writes a submission as a complete mail text, ready to be stored and sent later. The headers come
 * first, then the HTML part, then the attachments if the submission is a result, and last the
 * closing boundary. Client text passes through the escaping helpers on its way into the HTML and
 * through the word encoder on its way into the subject and the recipient's name. Each part's
 * content is Base64 in short lines, so it needs no further care about line length or special
 * bytes.
 */
#include "MailMessage.h"

#include <QJsonObject>
#include <QLocale>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {
// MIME allows at most 76 characters in an encoded line. Empty input gives no line at all.
QByteArray base64Lines(const QByteArray &bytes)
{
    const QByteArray text = bytes.toBase64();
    QByteArray lines;
    // Room for the text and a CRLF per line: 100 characters make two lines and 100 + 2 + 2 = 104
    // bytes.
    lines.reserve(text.size() + text.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < text.size(); i += 76)
        lines += text.mid(i, 76) + "\r\n";
    return lines;
}

QString escaped(const QJsonValue &value)
{
    return value.toString().toHtmlEscaped();
}

// A text whose line breaks are part of it, such as the rating copy: escaped
// first, so the <br> that stands for each break is the only markup.
QString withBreaks(const QJsonValue &value)
{
    QString text = value.toString();
    // CRLF has to be replaced before the lone CR; otherwise each CRLF would turn into two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

// The number of times a plant was placed, as the app sends it; one when absent.
int countOf(const QJsonObject &plant)
{
    // The count may come as a number or as a string. Text that is not a number reads as 0 and ends
    // up as 1, as do zero and negative counts.
    const QJsonValue value = plant.value(QStringLiteral("count"));
    const double count = value.isString() ? value.toString().toDouble() : value.toDouble(1);
    // The clamp comes before the conversion to int, so a count of 1e12 becomes 1000000 instead of
    // overflowing.
    return std::max(1, int(std::lround(std::clamp(count, 0.0, 1000000.0))));
}

// Takes a share from 0 to 1 and holds it in that range: 0.456 gives "46%", 1.7 gives "100%", and a
// missing value gives "0%".
QString percent(const QJsonValue &value)
{
    return QString::number(qRound(qBound(0.0, value.toDouble(), 1.0) * 100)) + QLatin1Char('%');
}

QString plantRows(const QJsonArray &plants)
{
    QString rows;
    for (const QJsonValue entry : plants) {
        const QJsonObject plant = entry.toObject();
        // Trimming removes the joining blank when the genus or the species is missing.
        const QString botanical = (plant.value(QStringLiteral("genus")).toString() + QLatin1Char(' ') +
                                   plant.value(QStringLiteral("species")).toString())
                                          .trimmed()
                                          .toHtmlEscaped();
        // The four values go into one arg() call, which fills all places in a single pass. With
        // chained calls, a "%3" inside a client's plant name would itself be replaced.
        rows += QStringLiteral("<tr><td>%1 &times;</td><td><b>%2</b><br><i>%3</i></td><td>%4</td></tr>\r\n")
                        .arg(QString::number(countOf(plant)), escaped(plant.value(QStringLiteral("name"))), botanical,
                             withBreaks(plant.value(QStringLiteral("description"))));
    }
    return rows;
}
} // namespace

// Collects whole characters in pending and closes a word when the next one would not fit. With 44
// bytes pending, a two-byte character would make 46, so the word ends at 44 and the character
// starts the next.
QByteArray MailMessage::encodedWords(const QString &text)
{
    // 45 bytes are 60 Base64 characters: a word of 72 with its markers. Words
    // hold whole characters, so each decodes on its own.
    constexpr qsizetype wordBytes = 45;
    QByteArray words;
    QByteArray pending;
    const auto flush = [&] {
        // The CRLF and blank fold the header. Readers drop the white space between neighbouring
        // encoded words, so the text joins up again without a gap.
        if (!words.isEmpty())
            words += "\r\n ";
        words += "=?utf-8?B?" + pending.toBase64() + "?=";
        pending.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane takes two UTF-16 units. Converted one by one, the
        // halves would not give valid UTF-8.
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, units).toUtf8();
        i += units - 1;
        if (pending.size() + character.size() > wordBytes)
            flush();
        pending += character;
    }
    // An empty text still yields one empty word, so the result is never blank.
    if (!pending.isEmpty() || words.isEmpty())
        flush();
    return words;
}

QString MailMessage::htmlBody(const Submission &submission)
{
    QString intro;
    if (submission.kind == Submission::Kind::Look) {
        intro = QStringLiteral("<h1>%1</h1>\r\n<p>%2</p>\r\n")
                        .arg(escaped(submission.look.value(QStringLiteral("name"))),
                             withBreaks(submission.look.value(QStringLiteral("description"))));
    } else {
        intro = QStringLiteral("<h1>%1</h1>\r\n<p>%2</p>\r\n<p>Air quality: %3 &middot; Wellbeing: %4</p>\r\n"
                               "<p>Your styled space and its rating are attached.</p>\r\n")
                        .arg(withBreaks(submission.resultCopy.value(QStringLiteral("title"))),
                             withBreaks(submission.resultCopy.value(QStringLiteral("description"))),
                             percent(submission.result.value(QStringLiteral("airQuality"))),
                             percent(submission.result.value(QStringLiteral("wellbeing"))));
    }
    // The intro and the rows are finished HTML and go in as they are; only the name still needs
    // escaping here.
    return QStringLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"></head><body>\r\n"
                          "<p>Hello %1,</p>\r\n%2<h2>Your plant list</h2>\r\n<table>\r\n"
                          "<tr><th>How many</th><th>Plant</th><th>About it</th></tr>\r\n%3</table>\r\n"
                          "</body></html>\r\n")
            .arg(submission.name.toHtmlEscaped(), intro, plantRows(submission.plants));
}

QByteArray MailMessage::compose(const Submission &submission, const QString &from)
{
    // Each part's content is Base64, which has no hyphen, so no content line can be taken for this
    // boundary.
    const QByteArray boundary = "verdanta-" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    const QByteArray subject = submission.kind == Submission::Kind::Look
                                       ? encodedWords(QStringLiteral("Your plant list: ") +
                                                      submission.look.value(QStringLiteral("name")).toString())
                                       : encodedWords(QStringLiteral("Your plant list and rating"));
    QByteArray message;
    message += "From: " + from.toUtf8() + "\r\n";
    // The address stays unencoded between angle brackets because OutboxSender::recipientOf reads
    // it back from this field.
    message += "To: " + encodedWords(submission.name) + " <" + submission.email.toLatin1() + ">\r\n";
    message += "Subject: " + subject + "\r\n";
    // The C locale gives the English day and month names that mail requires. The offset is fixed
    // text and nothing here converts the time, so received must be in UTC.
    message +=
            "Date: " +
            QLocale::c().toString(submission.received, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss +0000")).toLatin1() +
            "\r\n";
    message += "Message-ID: <" + submission.id.toLatin1() + "@verdanta-server>\r\n";
    message += "MIME-Version: 1.0\r\n";
    // The blank line ends the headers, and recipientOf looks for it to know where to stop.
    message += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    message += "--" + boundary + "\r\n";
    message += "Content-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    message += base64Lines(htmlBody(submission).toUtf8());
    // Type and name are put into the headers unescaped, so they must stay fixed texts like those
    // below.
    const auto attach = [&](const QByteArray &bytes, const QByteArray &type, const QByteArray &name) {
        message += "--" + boundary + "\r\n";
        message += "Content-Type: " + type + "; name=\"" + name + "\"\r\n";
        message += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
        message += "Content-Transfer-Encoding: base64\r\n\r\n";
        message += base64Lines(bytes);
    };
    if (submission.kind == Submission::Kind::Result) {
        attach(submission.image, "image/jpeg", "my-space.jpg");
        attach(submission.rating, "image/png", "my-rating.png");
    }
    // The two hyphens after the boundary mark the end of the last part.
    message += "--" + boundary + "--\r\n";
    return message;
}
