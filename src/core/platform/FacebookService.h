#pragma once

#include <QString>

// Facebook app events.
class FacebookService
{
public:
    virtual ~FacebookService() = default;
    virtual bool isSupported() const = 0;
    virtual void initialize(const QString &appId) = 0;
    virtual void logEvent(const QString &eventName) = 0;
};
