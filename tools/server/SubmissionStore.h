#pragma once

#include "StoreAddress.h"
#include "Submission.h"

#include <QString>

#include <functional>
#include <optional>

// The store of accepted submissions, an SQLite file or a shared PostgreSQL
// database: one row each, with the fields, the pictures, the name of its
// message in the outbox, and the client's key with the answer it was given. A
// key is unique per form, so a repeat of one submission is never stored twice,
// even when two instances take it at once. On PostgreSQL the store also holds
// the outbox table. Values are always bound.
class SubmissionStore
{
public:
    enum class Added { Stored, Repeat, Failed };

    // `location` is a file or a postgresql:// URL (see StoreAddress).
    explicit SubmissionStore(const QString &location);
    ~SubmissionStore();
    SubmissionStore(const SubmissionStore &) = delete;
    SubmissionStore &operator=(const SubmissionStore &) = delete;

    // Opens the file, creating it and its table when missing.
    bool open(QString *error);
    const StoreAddress &address() const { return m_address; }
    // The open connection, for what must share its transactions.
    QString connectionName() const { return m_connection; }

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
    bool createSqliteTables(QString *error) const;
    bool createPostgresTables(QString *error) const;

    StoreAddress m_address;
    QString m_addressError;
    QString m_connection;
};
