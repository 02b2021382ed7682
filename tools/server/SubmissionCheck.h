#pragma once

#include "FormFields.h"
#include "Submission.h"

#include <QString>

#include <optional>

// Checks the fields of an e-mail request as the app sends them: a name and an
// address of 1 to 255 characters (the address valid, neither with control
// characters), a look name held to the same rules, JSON that parses to the
// expected shapes, and for a styled space a JPEG and a PNG no larger than the
// app sends. The error is a sentence for people. Safe to run on any thread.
class SubmissionCheck
{
public:
    static constexpr int MaxText = 255;
    static constexpr int MaxPlants = 500;

    static std::optional<Submission> check(Submission::Kind kind, const FormFields &form, QString *error);
};
