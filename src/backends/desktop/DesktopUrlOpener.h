#pragma once

#include "platform/UrlOpener.h"

// The desktop's default browser, through QDesktopServices.
class DesktopUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};
