#pragma once

#include "FacebookService.h"

// Facebook app events on a desktop: supported once an app id is configured;
// until the network back end exists it records what it would send in the log.
class DesktopFacebook : public FacebookService
{
public:
    bool isSupported() const override;
    void initialize(const QString &appId) override;
    void logEvent(const QString &eventName) override;

private:
    QString m_appId;
};
