#pragma once

#include "Submission.h"

#include <QByteArray>
#include <QString>

// The e-mail of a submission as a MIME message: the plant list as HTML and,
// for a styled space, its picture and its rating attached. Every text from
// the client is escaped for HTML and encoded for headers, so none of it can
// add a header or markup.
class MailMessage
{
public:
    static QByteArray compose(const Submission &submission, const QString &from);

    // "=?utf-8?B?...?=": a header text that stays one line whatever it holds.
    static QByteArray encodedWord(const QString &text);
    static QString htmlBody(const Submission &submission);
};
