#pragma once

#include <QUrl>

// Opens a web address in the device's browser.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const QUrl &url) = 0;
};
