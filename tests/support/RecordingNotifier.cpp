/*
 * Creates the notifier, passes its ownership to DeviceServices, and writes each report down as one
 * line of text.
 */
#include "RecordingNotifier.h"

#include "platform/DeviceServices.h"

#include <memory>

RecordingNotifier *RecordingNotifier::install()
{
    auto notifier = std::make_unique<RecordingNotifier>();
    // Taken before the move, which empties `notifier`.
    RecordingNotifier *raw = notifier.get();
    DeviceServices::setCrashNotifier(std::move(notifier));
    return raw;
}

void RecordingNotifier::notify(const QString &name, const QString &message, const QString &, const QString &)
{
    reports.append(name + QStringLiteral(": ") + message);
}
