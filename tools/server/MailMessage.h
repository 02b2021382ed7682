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

    // A header text as "=?utf-8?B?...?=" words of at most 75 characters, one
    // per folded line: nothing the client sends can break the header or grow a
    // line past the 998 bytes mail servers accept.
    static QByteArray encodedWords(const QString &text);
    static QString htmlBody(const Submission &submission);
};
