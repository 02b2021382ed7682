#pragma once

#include <QString>

// Facebook app events and, where the app is installed, its link-share dialog.
class FacebookService
{
public:
    virtual ~FacebookService() = default;
    virtual bool isSupported() const = 0;
    virtual void initialize(const QString &appId) = 0;
    virtual void logEvent(const QString &eventName) = 0;
    // Whether the device's social-network app can show its share dialog.
    virtual bool canShareLink() const { return false; }
    virtual void shareLink(const QString &title, const QString &description, const QString &link)
    {
        Q_UNUSED(title)
        Q_UNUSED(description)
        Q_UNUSED(link)
    }
};
