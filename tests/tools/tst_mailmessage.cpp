/*
 * Checks the HTML body of the message without a server or a window. A helper builds a result
 * submission around the texts or plants of a data row, MailMessage::htmlBody() renders it, and the
 * test looks for an exact fragment in the output.
 */
#include "MailMessage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {
// The ratings, name and address are fixed filler; only the title, description and plants vary
// between rows.
Submission resultWith(const QString &title, const QString &description, const QJsonArray &plants)
{
    Submission submission;
    submission.kind = Submission::Kind::Result;
    submission.id = QStringLiteral("id");
    submission.received = QDateTime::currentDateTimeUtc();
    submission.name = QStringLiteral("Ada");
    submission.email = QStringLiteral("ada@example.org");
    submission.result = {{"airQuality", 0.5}, {"wellbeing", 0.5}};
    submission.resultCopy = {{"title", title}, {"description", description}, {"excerpt", ""}, {"tooltip", ""}};
    submission.plants = plants;
    return submission;
}
} // namespace

class TestMailMessage : public QObject
{
    Q_OBJECT
private slots:
    void ratingTextKeepsItsLineBreaks_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");

        QTest::newRow("break in the title") << "GOOD\nSTART"
                                            << ""
                                            << "<h1>GOOD<br>START</h1>";
        QTest::newRow("breaks in the description") << "Fine"
                                                   << "One.\nTwo.\nThree."
                                                   << "<p>One.<br>Two.<br>Three.</p>";
        // The pair counts as one break: a <br> for each of the two characters would fail here.
        QTest::newRow("carriage return and line feed") << "Fine"
                                                       << "One.\r\nTwo."
                                                       << "<p>One.<br>Two.</p>";
        // Fixes the order of work: the text is escaped first and the breaks added after, or the
        // <br> itself would come out as &lt;br&gt;.
        QTest::newRow("markup beside a break stays text") << "<b>GOOD</b>\nSTART"
                                                          << ""
                                                          << "<h1>&lt;b&gt;GOOD&lt;/b&gt;<br>START</h1>";
    }
    void ratingTextKeepsItsLineBreaks()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, expected);
        const QString html = MailMessage::htmlBody(resultWith(title, description, {}));
        QVERIFY2(html.contains(expected), qPrintable(html));
    }

    void everyPlantIsListedWithItsCount_data()
    {
        QTest::addColumn<QJsonValue>("count");
        QTest::addColumn<QString>("shown");

        QTest::newRow("placed once") << QJsonValue(1) << "1 &times;";
        QTest::newRow("placed three times") << QJsonValue(3) << "3 &times;";
        // Undefined stands for "leave the key out", which the test does below.
        QTest::newRow("no count: one") << QJsonValue(QJsonValue::Undefined) << "1 &times;";
        QTest::newRow("count as text") << QJsonValue("4") << "4 &times;";
    }
    void everyPlantIsListedWithItsCount()
    {
        QFETCH(QJsonValue, count);
        QFETCH(QString, shown);
        QJsonObject plant {{"name", "Fern"}, {"genus", "Nephrolepis"}, {"species", "exaltata"}, {"description", ""}};
        if (!count.isUndefined())
            plant.insert("count", count);
        const QString html = MailMessage::htmlBody(resultWith("Fine", "", {plant}));
        // Matching both cells together ties the count to its own plant.
        QVERIFY2(html.contains("<td>" + shown + "</td><td><b>Fern</b>"), qPrintable(html));
    }
};

// Needs no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestMailMessage)
#include "tst_mailmessage.moc"
