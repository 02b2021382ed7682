/*
 * Gives each share outcome a fixed lower-case word; a value outside the four enumerators yields a
 * null string.
 */
#include "ShareService.h"

QString ShareService::outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Closed:
        return QStringLiteral("closed");
    case Outcome::Complete:
        return QStringLiteral("complete");
    case Outcome::Cancelled:
        return QStringLiteral("cancelled");
    case Outcome::Failed:
        return QStringLiteral("failed");
    }
    return {};
}
