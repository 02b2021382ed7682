/*
 * Defines the logging categories of the app's subsystems and ties each one to the bracketed tag
 * its log lines carry. One table, built on first use and shared by reference, holds the pairs.
 * Both lookups walk that table from the top: one goes from a category to its tag, the other from a
 * tag back to its category. Names and tags are distinct across the rows, so at most one row
 * matches and the row order has no effect on the result.
 */
#include "LogCategories.h"

#include <cstring>

// Each macro defines a function that returns its category object. A new subsystem needs a
// definition here, a declaration in the header and a row in the table; without the row its tag
// comes back empty.
Q_LOGGING_CATEGORY(lcAlert, "verdanta.alert")
Q_LOGGING_CATEGORY(lcAnalytics, "verdanta.analytics")
Q_LOGGING_CATEGORY(lcApi, "verdanta.api")
Q_LOGGING_CATEGORY(lcApp, "verdanta.app")
Q_LOGGING_CATEGORY(lcAssets, "verdanta.assets")
Q_LOGGING_CATEGORY(lcBugsnag, "verdanta.bugsnag")
Q_LOGGING_CATEGORY(lcCamera, "verdanta.camera")
Q_LOGGING_CATEGORY(lcCameraRoll, "verdanta.cameraroll")
Q_LOGGING_CATEGORY(lcDb, "verdanta.db")
Q_LOGGING_CATEGORY(lcDragDrop, "verdanta.dragdrop")
Q_LOGGING_CATEGORY(lcDropArea, "verdanta.droparea")
Q_LOGGING_CATEGORY(lcEditorSave, "verdanta.editorsave")
Q_LOGGING_CATEGORY(lcFacebook, "verdanta.fb")
Q_LOGGING_CATEGORY(lcFirebase, "verdanta.firebase")
Q_LOGGING_CATEGORY(lcLocalStorage, "verdanta.localstorage")
Q_LOGGING_CATEGORY(lcLocation, "verdanta.location")
Q_LOGGING_CATEGORY(lcLookFile, "verdanta.lookfile")
Q_LOGGING_CATEGORY(lcMail, "verdanta.mail")
Q_LOGGING_CATEGORY(lcNavigator, "verdanta.navigator")
Q_LOGGING_CATEGORY(lcQml, "verdanta.qml")
Q_LOGGING_CATEGORY(lcScreen, "verdanta.screen")
Q_LOGGING_CATEGORY(lcScreenshot, "verdanta.screenshot")
Q_LOGGING_CATEGORY(lcSelfTest, "verdanta.selftest")
Q_LOGGING_CATEGORY(lcServer, "verdanta.server")
Q_LOGGING_CATEGORY(lcServices, "verdanta.services")
Q_LOGGING_CATEGORY(lcShare, "verdanta.share")
Q_LOGGING_CATEGORY(lcSharedData, "verdanta.shareddata")
Q_LOGGING_CATEGORY(lcStartup, "verdanta.startup")
Q_LOGGING_CATEGORY(lcSync, "verdanta.sync")
Q_LOGGING_CATEGORY(lcTheme, "verdanta.theme")
Q_LOGGING_CATEGORY(lcUserPhoto, "verdanta.userphoto")
Q_LOGGING_CATEGORY(lcVersions, "verdanta.versions")

const QList<LogCategories::Entry> &LogCategories::all()
{
    // The rows store the category functions uncalled. The tags are spelled out because they can't
    // be derived from the names: "verdanta.db" goes with "[Database]" and "verdanta.cameraroll"
    // with "[Camera Roll]".
    static const QList<Entry> entries {
            {lcAlert, QStringLiteral("[Alert]")},
            {lcAnalytics, QStringLiteral("[Analytics]")},
            {lcApi, QStringLiteral("[API]")},
            {lcApp, QStringLiteral("[App]")},
            {lcAssets, QStringLiteral("[Assets]")},
            {lcBugsnag, QStringLiteral("[Bugsnag]")},
            {lcCamera, QStringLiteral("[Camera]")},
            {lcCameraRoll, QStringLiteral("[Camera Roll]")},
            {lcDb, QStringLiteral("[Database]")},
            {lcDragDrop, QStringLiteral("[DragDrop]")},
            {lcDropArea, QStringLiteral("[DropArea]")},
            {lcEditorSave, QStringLiteral("[EditorSave]")},
            {lcFacebook, QStringLiteral("[FB]")},
            {lcFirebase, QStringLiteral("[Firebase]")},
            {lcLocalStorage, QStringLiteral("[LocalStorage]")},
            {lcLocation, QStringLiteral("[Location]")},
            {lcLookFile, QStringLiteral("[Look file]")},
            {lcMail, QStringLiteral("[Mail]")},
            {lcNavigator, QStringLiteral("[Navigator]")},
            {lcQml, QStringLiteral("[QML]")},
            {lcScreen, QStringLiteral("[Screen]")},
            {lcScreenshot, QStringLiteral("[Screenshot]")},
            {lcSelfTest, QStringLiteral("[SelfTest]")},
            {lcServer, QStringLiteral("[Server]")},
            {lcServices, QStringLiteral("[Services]")},
            {lcShare, QStringLiteral("[Share]")},
            {lcSharedData, QStringLiteral("[SharedData]")},
            {lcStartup, QStringLiteral("[Startup]")},
            {lcSync, QStringLiteral("[Sync]")},
            {lcTheme, QStringLiteral("[Theme]")},
            {lcUserPhoto, QStringLiteral("[UserPhoto]")},
            {lcVersions, QStringLiteral("[Versions]")},
    };
    return entries;
}

QString LogCategories::tagOf(const QLoggingCategory &category)
{
    for (const Entry &entry : all()) {
        // Compares the text of the names, since == on two char pointers would compare addresses. A
        // separate category object created with the same name therefore finds its tag too.
        if (std::strcmp(entry.category().categoryName(), category.categoryName()) == 0)
            return entry.tag;
    }
    // Qt's own "default" category, for one, has no row and ends up here.
    return {};
}

const QLoggingCategory &LogCategories::forTag(QStringView tag)
{
    for (const Entry &entry : all()) {
        // The match is exact, with brackets and case: "[Sync]" finds lcSync, while "Sync" and
        // "[sync]" fall through to the app's category.
        if (entry.tag == tag)
            return entry.category();
    }
    // The fallback keeps the returned reference valid for whatever text comes in, but a caller
    // can't tell an unknown tag from "[App]".
    return lcApp();
}
