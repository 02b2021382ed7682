// Every app event the app can send, built the way its screens and controls
// build them, with the shipped catalogue's looks, plants, objects and filters,
// must reach the app-events service under a name of its own that the service
// takes: at most 40 characters of [A-Za-z0-9_ -], starting with a letter,
// digit or "_".
#include "QueryReply.h"

#include "controllers/AlertPopup.h"
#include "controllers/Analytics.h"
#include "data/DB.h"
#include "data/models/Filter.h"
#include "data/models/Item.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"
#include "platform/AppEventsFormat.h"
#include "utils/AppPaths.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {
struct Event
{
    QString category;
    QString action;
    QString label;
};

// Puts the prefix before each suffix with nothing in between, so the suffixes bring their own
// comma or space: "Style" and ", Im Done" give "Style, Im Done".
QStringList prefixed(const QString &prefix, const QStringList &suffixes)
{
    QStringList out;
    for (const QString &suffix : suffixes)
        out << prefix + suffix;
    return out;
}
} // namespace

class TestFacebookNames : public QObject
{
    Q_OBJECT

    AlertPopup m_alerts;
    // Takes the address of m_alerts, so m_alerts has to stay declared above it: members are built
    // in order of declaration and destroyed in reverse.
    DB m_db {&m_alerts};
    QStringList m_looks, m_plants, m_objects, m_filters;

    // Runs one catalogue query to its end and returns the names it found, without repeats. The
    // caller has to name List, since it can't be deduced from the argument; the argument only
    // passes the reply's callback on to the DB. A failed read aborts the run with qFatal, because
    // QVERIFY leaves its function with a plain return and so doesn't compile in one that returns a
    // list.
    template<typename List, typename Call> QStringList namesOf(Call call)
    {
        QueryReply<List> reply;
        call(reply.callback());
        if (!reply.wait() || !reply.error.isEmpty())
            qFatal("catalogue read failed: %s", qPrintable(reply.error));
        QStringList out;
        for (const auto &model : reply.result)
            out << model->name();
        out.removeDuplicates();
        return out;
    }

    // The events of the screens and controls, label by label.
    QList<Event> everyEvent() const
    {
        QList<Event> events;
        const auto add = [&events](const QString &category, const QString &action, const QStringList &labels) {
            for (const QString &label : labels)
                events.append({category, action, label});
        };
        add("Home Screen", "Click",
            {"Home, Style my space", "Home, Rate my space", "Home, Verdanta Logo", "Home, Logo, Got it",
             "Home, Logo, Close"});
        // Twelve screens with two labels each give 24 events. "HomeScreen" here and "Home Screen"
        // above both lead to names that start with HomeScreen_Click_, so only the labels keep
        // those events apart.
        for (const char *screen : {"LoadingScreen", "IntroScreen", "HomeScreen", "LookAndFeelScreen",
                                   "ChooseVisualScreen", "ChooseSpaceScreen", "CameraScreen", "PlantEditorScreen",
                                   "ResultScreen", "RoomSizeScreen", "ChoosePlantsScreen", "ImproveRatingScreen"})
            add(screen, "Click", {"Back", "Home"});
        add("Style My Space", "Swipe", {"Looks, Swipe Left", "Looks, Swipe Right"});

        // Both flows share these labels. The word goes in front of each label and into the
        // category, so ", Im Done" becomes "Style, Im Done" under "Style My Space" and "Rate, Im
        // Done" under "Rate My Space".
        for (const QString &word : {QStringLiteral("Style"), QStringLiteral("Rate")}) {
            QStringList labels {", Use Our Photo",
                                ", Take Your Own",
                                ", rate my space",
                                ", your rating, add new",
                                ", your rating, Air Quality",
                                ", your rating, Wellbeing",
                                ", Indoor/Outdoor, Indoor",
                                ", Indoor/Outdoor, Outdoor",
                                ", Take Your Own, Corner",
                                ", Take Your Own, Flat",
                                ", Take Your Own, Take a photo",
                                ", Take Your Own, Take again",
                                ", Take Your Own, Continue",
                                ", Take Your Own, Camera Roll",
                                ", brightness control",
                                ", Add Plant Button",
                                ", Add Object Button",
                                ", Im Done",
                                ", Double Click",
                                ", Results screen, info"};
            // Each size adds four labels, for small: ", size, small", ", number small, plus", the
            // same with minus, and one with a question mark. That mark is not among the characters
            // the service takes, so it must be gone from the name that is sent.
            for (const char *key : {"small", "medium", "large"})
                labels << QStringLiteral(", size, ") + key
                       << QStringLiteral(", number %1, plus").arg(QLatin1String(key))
                       << QStringLiteral(", number %1, minus").arg(QLatin1String(key))
                       << QStringLiteral(", number %1, ?").arg(QLatin1String(key));
            labels << prefixed(", Results screen, ", {"Air Quality", "Wellbeing", "Share and Save", "Nursery Popup",
                                                      "Nursery Open", "Nursery Close", "Email", "Home"});
            labels << prefixed(", Add Plant, Filter by ", m_filters);
            // A plant or object name is the start of its own "click info" label, so the two names
            // differ only at the end. Shortening has to keep that difference.
            for (const QString &plant : m_plants)
                labels << ", Add Plant " + plant << ", Add Plant " + plant + ", click info";
            for (const QString &object : m_objects)
                labels << ", Add Object " + object << ", Add Object " + object + ", click info";
            add(word + " My Space", "Click", prefixed(word, labels));
        }
        QStringList styleLabels;
        // These labels exist for the "Style" flow only. A name that is both a plant and an object
        // yields the same labels twice, which does no harm because the test removes repeated names
        // before it compares.
        for (const QString &name : m_plants + m_objects)
            styleLabels << "Style, " + name + ", tick"
                        << "Style, " + name + ", close"
                        << "Style, Results screen, " + name + " info";
        add("Style My Space", "Click", styleLabels);

        // The look name comes last in three labels and in the middle of the other five. Long look
        // names therefore push the distinguishing words to either side of the name.
        for (const QString &look : m_looks) {
            add("Style My Space", "Click",
                {"Looks, try look, " + look, "Looks, see plants, " + look, "Looks, email plants, " + look,
                 "Looks, " + look + ", Try Look", "Looks, " + look + ", Email Look", "Looks, " + look + ", Close",
                 "Looks, " + look + ", Left Arrow", "Looks, " + look + ", Right Arrow"});
        }
        // The e-mail forms of a look and of a styled space (no look name).
        for (const QString &look : m_looks + QStringList {QString()}) {
            // With a look the label reads "Form, Urban jungle, Send, Agree"; the empty entry at
            // the end of the list gives "Form, , Send, Agree".
            add("Email Form", "Click",
                prefixed("Form, " + look, {", Send, Agree", ", Send, Disagree", ", Send, Send it", ", Send, Name",
                                           ", Send, Email", ", Close"}));
            add("Email Form", "Click",
                prefixed("Form end screen, " + look, {", Start again", ", FB Like", ", FB Share", ", Close"}));
        }
        return events;
    }

private slots:
    void initTestCase()
    {
        // Both spies are in place before init() so that a signal sent during the call is counted
        // too. Waiting for either one lets a failed setup end the wait at once, with setupError()
        // as the message, instead of using up the five seconds.
        QSignalSpy opened(&m_db, &DB::databaseSetupSuccess);
        QSignalSpy failed(&m_db, &DB::databaseSetupError);
        m_db.init(AppPaths::installDir() + QStringLiteral("/assets/database.sqlite"));
        QVERIFY(QTest::qWaitFor([&] { return !opened.isEmpty() || !failed.isEmpty(); }, 5000));
        QVERIFY2(!opened.isEmpty(), qPrintable(m_db.setupError()));
        m_looks = namesOf<LookList>([this](auto callback) { m_db.getLooks(callback, 0); });
        // The two calls differ only in the last flag. Their results are joined, and names found by
        // both are then reduced to one.
        m_plants = namesOf<PlantList>([this](auto callback) { m_db.findPlants(0, callback, 0, true); }) +
                   namesOf<PlantList>([this](auto callback) { m_db.findPlants(0, callback, 0, false); });
        m_plants.removeDuplicates();
        m_objects = namesOf<ItemList>([this](auto callback) { m_db.getItems(callback, true); }) +
                    namesOf<ItemList>([this](auto callback) { m_db.getItems(callback, false); });
        m_objects.removeDuplicates();
        m_filters = namesOf<FilterList>([this](auto callback) { m_db.getFilters(callback); });
        // An empty list would make the matching loops in everyEvent() add nothing, and the test
        // would pass without having tried those names.
        QVERIFY(!m_looks.isEmpty() && !m_plants.isEmpty() && !m_objects.isEmpty() && !m_filters.isEmpty());
    }

    // Sends each full name through AppEventsFormat::eventName and remembers which full name
    // produced which result. A result seen before means that two different names have collapsed
    // into one.
    void everyEventKeepsANameOfItsOwnThatTheServiceTakes()
    {
        // One leading character plus up to 39 more makes the limit of 40. A space or hyphen is
        // allowed everywhere but in first place.
        static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_ -]{0,39}$"));
        QHash<QString, QString> fullNameOf;
        // The standard events have fixed names that do not come from a category, action and label,
        // so they are added by hand.
        QStringList names = {Analytics::FB_ACTIVATE_APP, Analytics::FB_DEACTIVATE_APP,
                             Analytics::FB_COMPLETE_REGISTRATION};
        for (const Event &event : everyEvent())
            names << Analytics::facebookEventName(event.category, event.action, event.label);
        // Without this, an event listed twice would look like a collision with itself, since the
        // loop below expects each full name once.
        names.removeDuplicates();
        int shortened = 0;
        for (const QString &full : std::as_const(names)) {
            const QString sent = AppEventsFormat::eventName(full);
            QVERIFY2(valid.match(sent).hasMatch(), qPrintable(sent));
            QVERIFY2(!fullNameOf.contains(sent),
                     qPrintable(full + " and " + fullNameOf.value(sent) + " both arrive as " + sent));
            fullNameOf.insert(sent, full);
            if (sent != full)
                ++shortened;
        }
        // The catalogue has names long enough to need it.
        QVERIFY(shortened > 0);
    }

    // Covers a name of exactly 40 characters, the longest that must stay untouched, and an
    // ordinary click name of 33.
    void aNameWithinTheLimitIsSentAsItIs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("standard event") << Analytics::FB_ACTIVATE_APP;
        QTest::newRow("exactly 40") << QString(40, QChar('a'));
        QTest::newRow("short click") << "HomeScreen_Click_HomeStylemyspace";
    }
    void aNameWithinTheLimitIsSentAsItIs()
    {
        QFETCH(QString, name);
        QCOMPARE(AppEventsFormat::eventName(name), name);
    }

    // The sample name has 48 characters and must come out with 40. The start
    // "EmailForm_Click_Form-" takes 21 and the hash with its underscore 8, which leaves 11 in
    // between for the end of the name, enough for "SendName".
    void aLongerNameKeepsItsStartAndEndAndIsStable()
    {
        const QString name = "EmailForm_Click_FormMediterraneanterraceSendName";
        const QString sent = AppEventsFormat::eventName(name);
        QCOMPARE(sent.size(), AppEventsFormat::MAX_NAME_LENGTH);
        QVERIFY2(sent.startsWith("EmailForm_Click_Form-"), qPrintable(sent));
        QVERIFY2(sent.contains("SendName_"), qPrintable(sent));
        static const QRegularExpression hashed(QStringLiteral("_[0-9a-z]{7}$"));
        QVERIFY(hashed.match(sent).hasMatch());
        QCOMPARE(AppEventsFormat::eventName(name), sent);
        // The two names differ only in their last word, Name or Email, and must still be sent as
        // different names.
        QVERIFY(AppEventsFormat::eventName("EmailForm_Click_FormMediterraneanterraceSendEmail") != sent);
    }
};

// Runs the tests on a QCoreApplication, which gives the waits an event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestFacebookNames)
#include "tst_facebooknames.moc"
