#pragma once

#include "Submission.h"

#include <QString>

#include <functional>

// The SQLite file of accepted submissions: one row each, with the fields, the
// pictures and the name of its message in the outbox. Values are always bound.
class SubmissionStore
{
public:
    explicit SubmissionStore(const QString &file);
    ~SubmissionStore();
    SubmissionStore(const SubmissionStore &) = delete;
    SubmissionStore &operator=(const SubmissionStore &) = delete;

    // Opens the file, creating it and its table when missing.
    bool open(QString *error);
    QString file() const { return m_file; }

    // Stores the row, then runs `deliver` (which writes the outbox message)
    // inside the same transaction: either both happen or neither does.
    bool add(const Submission &submission, const QString &messageFile, const std::function<bool(QString *)> &deliver,
             QString *error);
    int count() const;

private:
    QString m_file;
    QString m_connection;
};
