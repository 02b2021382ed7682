#pragma once

#include "Submission.h"

#include <QString>

#include <functional>
#include <optional>

// The SQLite file of accepted submissions: one row each, with the fields, the
// pictures, the name of its message in the outbox, and the client's key with
// the answer it was given. A key is unique per form, so a repeat of one
// submission is never stored twice. Values are always bound.
class SubmissionStore
{
public:
    enum class Added { Stored, Repeat, Failed };

    explicit SubmissionStore(const QString &file);
    ~SubmissionStore();
    SubmissionStore(const SubmissionStore &) = delete;
    SubmissionStore &operator=(const SubmissionStore &) = delete;

    // Opens the file, creating it and its table when missing.
    bool open(QString *error);
    QString file() const { return m_file; }

    // Stores the row with `answer`, then runs `deliver` (which writes the
    // outbox message) inside the same transaction: either both happen or
    // neither does. A submission whose key is already stored for its form is
    // a Repeat: nothing is stored or delivered.
    Added add(const Submission &submission, const QString &messageFile, const QByteArray &answer,
              const std::function<bool(QString *)> &deliver, QString *error);
    // The answer stored with the key on that form's submission, if any.
    std::optional<QByteArray> answerFor(Submission::Kind kind, const QString &key) const;
    int count() const;

private:
    QString m_file;
    QString m_connection;
};
