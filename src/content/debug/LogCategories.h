#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringView>

// The log's subsystems. Each category stands for the bracketed tag its lines
// begin with ("verdanta.sync" for "[Sync]"), so that QT_LOGGING_RULES
// ("verdanta.sync.debug=false") silences a subsystem in the log, the console
// and the trace alike, and the platform's log names where a line came from.
Q_DECLARE_LOGGING_CATEGORY(lcAlert)
Q_DECLARE_LOGGING_CATEGORY(lcAnalytics)
Q_DECLARE_LOGGING_CATEGORY(lcApi)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcAssets)
Q_DECLARE_LOGGING_CATEGORY(lcBugsnag)
Q_DECLARE_LOGGING_CATEGORY(lcCamera)
Q_DECLARE_LOGGING_CATEGORY(lcCameraRoll)
Q_DECLARE_LOGGING_CATEGORY(lcDb)
Q_DECLARE_LOGGING_CATEGORY(lcDragDrop)
Q_DECLARE_LOGGING_CATEGORY(lcDropArea)
Q_DECLARE_LOGGING_CATEGORY(lcEditorSave)
Q_DECLARE_LOGGING_CATEGORY(lcFacebook)
Q_DECLARE_LOGGING_CATEGORY(lcFirebase)
Q_DECLARE_LOGGING_CATEGORY(lcLocalStorage)
Q_DECLARE_LOGGING_CATEGORY(lcLocation)
Q_DECLARE_LOGGING_CATEGORY(lcLookFile)
Q_DECLARE_LOGGING_CATEGORY(lcMail)
Q_DECLARE_LOGGING_CATEGORY(lcNavigator)
Q_DECLARE_LOGGING_CATEGORY(lcQml)
Q_DECLARE_LOGGING_CATEGORY(lcScreen)
Q_DECLARE_LOGGING_CATEGORY(lcScreenshot)
Q_DECLARE_LOGGING_CATEGORY(lcSelfTest)
Q_DECLARE_LOGGING_CATEGORY(lcServer)
Q_DECLARE_LOGGING_CATEGORY(lcServices)
Q_DECLARE_LOGGING_CATEGORY(lcShare)
Q_DECLARE_LOGGING_CATEGORY(lcSharedData)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
Q_DECLARE_LOGGING_CATEGORY(lcSync)
Q_DECLARE_LOGGING_CATEGORY(lcTheme)
Q_DECLARE_LOGGING_CATEGORY(lcUserPhoto)
Q_DECLARE_LOGGING_CATEGORY(lcVersions)

// The table of categories and their tags.
class LogCategories
{
public:
    struct Entry
    {
        const QLoggingCategory &(*category)();
        QString tag;
    };

    static const QList<Entry> &all();
    // The tag of one of the categories above ("[Sync]"); empty for any other.
    static QString tagOf(const QLoggingCategory &category);
    // The category whose tag this is; the app's for a tag of no subsystem.
    static const QLoggingCategory &forTag(QStringView tag);
};
