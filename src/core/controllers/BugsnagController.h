#pragma once

#include <QString>

// Crash reporting: sets the process's installed notifier up at start and
// reports handled errors from anywhere in the app. Never fails for its caller.
class BugsnagController
{
public:
    // Sets up the notifier with the API key and routes uncaught errors to it.
    static void init(const QString &key);
    // Without a stack trace, the caller's stack is captured and sent.
    [[gnu::noinline]] static void notifyError(const QString &name, const QString &message,
                                              const QString &stackTrace = QString());
};
