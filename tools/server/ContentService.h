#pragma once

#include "FileRoute.h"
#include "FormRoute.h"
#include "HttpConnection.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "InfoRoute.h"

// Sends each request to its route. Paths that climb ("..") or hide a
// separator in an escape are refused before any route sees them.
class ContentService
{
public:
    ContentService(InfoRoute info, FileRoute files, FormRoute forms);

    // Answers through `reply`, at once or, for a form, once it is checked.
    void handle(const HttpRequest &request, const HttpConnection::Reply &reply) const;

    // Empty when the decoded path is safe to route.
    static QString unsafePath(const HttpRequest &request);

private:
    InfoRoute m_info;
    FileRoute m_files;
    FormRoute m_forms;
};
