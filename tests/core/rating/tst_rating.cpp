/*
 * Checks how a number of plants and a room size turn into ratings for air quality and wellbeing,
 * and how a wellbeing value picks its band and texts. The tests write plant counts, room size and
 * space into the shared data, the rating controller computes from these, and the results are
 * compared as exact texts or by band. The data lives as long as the test object, so init() puts
 * the inputs back before a test runs. Several band limits sit so close to real results that a tiny
 * change in the arithmetic can move a rating into another band.
 */
#include "controllers/AlertPopup.h"
#include "data/DB.h"
#include "data/Enum.h"
#include "data/SharedData.h"
#include "data/models/Plant.h"
#include "rating/Equation.h"
#include "rating/RatingController.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// The shortest text that reads back as the same double: equal texts mean equal doubles.
QString exact(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Works backwards from the texts to the band: a band matches when both its upper-cased title and
// its description agree. Four empty texts mean that no band was chosen. Any other mismatch gives
// "mixed", so a copy put together from two bands does not pass for one of them.
QString bandOf(double value)
{
    // Band titles and descriptions are the same in either space.
    const RatingCopy copy = RatingController::ratingCopy(value, false);
    for (const RatingBand &band : Enum::ratingBands()) {
        if (copy.title == band.title.toUpper() && copy.description == band.description)
            return band.key;
    }
    return copy.title.isEmpty() && copy.description.isEmpty() && copy.excerpt.isEmpty() && copy.tooltip.isEmpty()
                   ? QStringLiteral("none")
                   : QStringLiteral("mixed");
}

// The ids run from 1 to count, so no two plants are of the same kind. The total plant count is set
// separately by the tests that rate the result.
void placeDistinctPlants(SharedData *data, int count)
{
    for (int i = 0; i < count; ++i) {
        auto plant = QSharedPointer<Plant>::create();
        plant->setId(i + 1);
        data->addListItem(0, 0, 1, plant);
    }
}
} // namespace

class TestRating : public QObject
{
    Q_OBJECT
    AlertPopup m_alerts;
    // From here on a member takes the address of one declared above it, so the order matters: what
    // is pointed to is built first and destroyed last.
    DB m_db {&m_alerts};
    SharedData m_journey {&m_db};
    SharedData *m_data = &m_journey;
    RatingController m_rating {&m_journey};

private slots:
    void init()
    {
        m_data->setSpace(Enum::INDOOR);
        m_data->setRoomSize(20);
        m_data->setTotalPlantsCount(0);
        m_data->setDiffPlantsCounter(0);
        m_data->removeAllItems();
    }

    void equation_data()
    {
        QTest::addColumn<double>("plants");
        QTest::addColumn<double>("room");
        // same says whether the plants are of one kind. It does not touch the air quality but cuts
        // the wellbeing to a fifth: 3 plants in 20 m2 give 0.1687 when they differ and 0.0337 when
        // they do not. Even without plants the wellbeing is not 0 but 0.01, or 0.002 as one kind.
        QTest::addColumn<bool>("same");
        QTest::addColumn<QString>("air");
        QTest::addColumn<QString>("wellbeing");
        QTest::newRow("no plants") << 0.0 << 20.0 << true << exact(0) << exact(0.002);
        QTest::newRow("no plants, not same") << 0.0 << 20.0 << false << exact(0) << exact(0.01);
        QTest::newRow("1 plant, 20 m2") << 1.0 << 20.0 << true << "0.25769866025222565"
                                        << "0.005344726197879046";
        QTest::newRow("1 plant, 9 m2") << 1.0 << 9.0 << true << "0.4842959487980496"
                                       << "0.017052574529713958";
        QTest::newRow("3 kinds, 20 m2") << 3.0 << 20.0 << false << "0.5909835893885931"
                                        << "0.16866478870682008";
        QTest::newRow("3 of one kind, 20 m2") << 3.0 << 20.0 << true << "0.5909835893885931"
                                              << "0.03373295774136402";
        QTest::newRow("5, 20 m2") << 5.0 << 20.0 << false << "0.7746273444605614"
                                  << "0.5998596018130348";
        QTest::newRow("7, 20 m2") << 7.0 << 20.0 << false << "0.875817124821539"
                                  << "0.9171986831394626";
        QTest::newRow("11, 20 m2") << 11.0 << 20.0 << false << "0.9622964113724997"
                                   << "0.9983492610663931";
        // 0 plants in 0 m2 is 0 / 0, which is not a number; both results have to come out as 0.
        QTest::newRow("room of 0 m2 gives no number: 0") << 0.0 << 0.0 << false << exact(0) << exact(0);
    }
    void equation()
    {
        QFETCH(double, plants);
        QFETCH(double, room);
        QFETCH(bool, same);
        QFETCH(QString, air);
        QFETCH(QString, wellbeing);
        const Equation equation(plants, room, same);
        QCOMPARE(exact(equation.airQuality()), air);
        QCOMPARE(exact(equation.wellbeing()), wellbeing);
    }

    void densityOfTheThreeRoomSizes()
    {
        // For one plant the values follow 20 / room: 20 / 9, the same as 10 / 4.5, is about 2.222,
        // 20 / 20 is 1 and 20 / 64 is 0.3125.
        QCOMPARE(exact(Equation(1, 9, false).density()), exact(10 / 4.5));
        QCOMPARE(Equation(1, 20, false).density(), 1.0);
        QCOMPARE(Equation(1, 64, false).density(), 0.3125);
    }

    void ratingOfTheRatingJourney()
    {
        // Two small plants and one large: two size columns, three plants.
        m_data->setTotalPlantsCount(3);
        // A counter of 2 makes the plants count as different, so the wellbeing is that of the "3
        // kinds" row and not a fifth of it. It lies a hair above the limit 0.1686647887, which
        // makes the band better rather than start.
        m_data->setDiffPlantsCounter(2);
        const RatingResult rating = m_rating.rating();
        QCOMPARE(exact(rating.airQuality()), exact(0.5909835893885931));
        QCOMPARE(exact(rating.wellbeing()), exact(0.16866478870682008));
        QCOMPARE(bandOf(rating.wellbeing()), QStringLiteral("better"));
        QCOMPARE(m_rating.getRatingCopy(rating.wellbeing()).title, QStringLiteral("SO SO"));
    }

    void ratingOfStyledPlants()
    {
        m_data->setTotalPlantsCount(3);
        // init() left the counter at 0, so here the ids of the placed plants decide: 1, 2 and 3
        // rate as different kinds, three times id 9 as one kind. That has a fifth of the wellbeing
        // and drops the band from better to start.
        placeDistinctPlants(m_data, 3);
        QCOMPARE(exact(m_rating.rating().wellbeing()), exact(0.16866478870682008));
        m_data->removeAllItems();
        for (int i = 0; i < 3; ++i) { // three copies of one plant
            auto plant = QSharedPointer<Plant>::create();
            plant->setId(9);
            m_data->addListItem(0, 0, 1, plant);
        }
        QCOMPARE(exact(m_rating.rating().wellbeing()), exact(0.03373295774136402));
        QCOMPARE(bandOf(m_rating.rating().wellbeing()), QStringLiteral("start"));
    }

    void outdoorAirIsAlwaysClean()
    {
        m_data->setSpace(Enum::OUTDOOR);
        const RatingResult empty = m_rating.rating();
        QCOMPARE(empty.airQuality(), 1.0);
        // With nothing placed the plants count as one kind, hence 0.002 and not 0.01.
        QCOMPARE(exact(empty.wellbeing()), exact(0.002));
        QCOMPARE(bandOf(empty.wellbeing()), QStringLiteral("minimal"));
        QCOMPARE(m_rating.getRatingCopy(empty.wellbeing()).tooltip,
                 QStringLiteral("Wellbeing takes time to grow, but keep adding and it will really take off."));
        m_data->setTotalPlantsCount(6);
        QCOMPARE(m_rating.rating().airQuality(), 1.0);
    }

    void bandsOfA20m2Room_data()
    {
        // Three of the limits are the wellbeing of 3, 5 and 7 different plants cut after ten
        // digits, so those counts land just above them: 7 plants give 0.91719868313946, more than
        // 0.9171986831. One plant gives at most 0.026723630989, five times 0.0053447, which is
        // just under 0.02672363099 and stays minimal. 11 plants reach 0.99835, past 0.998.
        QTest::addColumn<int>("plants");
        QTest::addColumn<QString>("band");
        QTest::newRow("0 plants -> minimal") << 0 << "minimal";
        QTest::newRow("1 plant -> minimal") << 1 << "minimal";
        QTest::newRow("2 plants -> start") << 2 << "start";
        QTest::newRow("3 plants, just above 0.1686647887 -> better") << 3 << "better";
        QTest::newRow("4 plants -> better") << 4 << "better";
        QTest::newRow("5 plants, just above 0.5998596018 -> good") << 5 << "good";
        QTest::newRow("6 plants -> good") << 6 << "good";
        QTest::newRow("7 plants, just above 0.9171986831 -> great") << 7 << "great";
        QTest::newRow("8 plants -> great") << 8 << "great";
        QTest::newRow("10 plants -> great") << 10 << "great";
        QTest::newRow("11 plants -> perfect") << 11 << "perfect";
        QTest::newRow("30 plants -> perfect") << 30 << "perfect";
    }
    void bandsOfA20m2Room()
    {
        QFETCH(int, plants);
        QFETCH(QString, band);
        m_data->setTotalPlantsCount(plants);
        placeDistinctPlants(m_data, plants);
        QCOMPARE(bandOf(m_rating.rating().wellbeing()), band);
    }

    void wellbeingAboveGreatShowsAsOne()
    {
        m_data->setTotalPlantsCount(11);
        m_data->setDiffPlantsCounter(3);
        const RatingResult rating = m_rating.rating();
        // storedWellbeing() keeps the computed number, while wellbeing() reads 1 for a result
        // above 0.998. The limit itself is not raised; nextafter() gives the very next double, the
        // smallest value that is.
        QCOMPARE(exact(rating.storedWellbeing()), QStringLiteral("0.9983492610663931"));
        QCOMPARE(rating.wellbeing(), 1.0);
        QCOMPARE(RatingResult(0.5, 0.998).wellbeing(), 0.998);
        QCOMPARE(RatingResult(0.5, std::nextafter(0.998, 1.0)).wellbeing(), 1.0);
    }

    void getRatingCopy_data()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // A band excludes its lower limit and includes its upper one, so a value exactly on a
        // limit belongs to the band below. The nextafter() rows test the nearest double on the
        // other side. Values under 0 still fall into the lowest band, but above 1 and for NaN
        // there is no band and the texts are empty.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("band");
        QTest::newRow("1 -> perfect") << 1.0 << "perfect";
        QTest::newRow("just below 1 -> perfect") << std::nextafter(1.0, 0.0) << "perfect";
        QTest::newRow("exactly 0.998 -> great") << 0.998 << "great";
        QTest::newRow("exactly 0.9171986831 -> good") << 0.9171986831 << "good";
        QTest::newRow("just above 0.9171986831 -> great") << std::nextafter(0.9171986831, 1.0) << "great";
        QTest::newRow("exactly 0.5998596018 -> better") << 0.5998596018 << "better";
        QTest::newRow("exactly 0.1686647887 -> start") << 0.1686647887 << "start";
        QTest::newRow("just above 0.1686647887 -> better") << std::nextafter(0.1686647887, 1.0) << "better";
        QTest::newRow("exactly 0.02672363099 -> minimal") << 0.02672363099 << "minimal";
        QTest::newRow("just above 0.02672363099 -> start") << std::nextafter(0.02672363099, 1.0) << "start";
        QTest::newRow("0 -> minimal") << 0.0 << "minimal";
        QTest::newRow("negative -> minimal") << -3.0 << "minimal";
        QTest::newRow("above 1 -> no band") << 1.5 << "none";
        QTest::newRow("NaN -> no band") << nan << "none";
    }
    void getRatingCopy()
    {
        QFETCH(double, value);
        QFETCH(QString, band);
        QCOMPARE(bandOf(value), band);
    }

    void bandTexts_data()
    {
        QTest::addColumn<double>("value");
        // The space is 1 for indoors, 2 for outdoors and 0 for none chosen, which is handled as
        // outdoors. In these rows it changes the tooltip of the better and start bands. Line
        // breaks and closing spaces are part of the texts and are compared too.
        QTest::addColumn<int>("space");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("excerpt");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("good: title on two lines")
                << 0.9 << 1 << "VERY\nGOOD"
                << "Wow! You're doing well. Just a few more green friends will make your space perfect."
                << "Your rating is starting to look great, keep adding. ";
        QTest::newRow("better indoors: typographic apostrophe")
                << 0.5 << 1 << "SO SO"
                << QString::fromUtf8(
                           "Good work, you\u2019re getting there. Try again and see if you can get that rating up.")
                << "Try mixing it up to create complexity. It really helps wellbeing. ";
        QTest::newRow("better outdoors") << 0.5 << 2 << "SO SO"
                                         << QString::fromUtf8("Good work, you\u2019re getting there. Try again and see "
                                                              "if you can get that rating up.")
                                         << "Have you got lots of different shapes and sizes in there? ";
        QTest::newRow("start indoors") << 0.1 << 1 << "GOOD\nSTART"
                                       << "There's seeds of goodness here. A few more plants could really boost your "
                                          "health and wellbeing."
                                       << "Breathe easy, you just made your air cleaner!";
        QTest::newRow("start with no space chosen: outdoor tooltip")
                << 0.1 << 0 << "GOOD\nSTART"
                << "There's seeds of goodness here. A few more plants could really boost your health and wellbeing."
                << "Try mixing it up to create complexity. It really helps wellbeing. ";
        QTest::newRow("perfect") << 1.0 << 2 << "PERFECT"
                                 << "Great work green guru. Your space is among the best we've seen. Why not style "
                                    "another space too? "
                                 << "Boom! That's the perfect space.";
        QTest::newRow("minimal") << 0.0 << 1 << "A BIT\nBARE"
                                 << "Minimalist is an understatement. Try again and see if you can get that rating up."
                                 << "Wellbeing takes time to grow, but keep adding and it will really take off.";
    }
    void bandTexts()
    {
        QFETCH(double, value);
        QFETCH(int, space);
        QFETCH(QString, title);
        QFETCH(QString, excerpt);
        QFETCH(QString, tooltip);
        m_data->setSpace(space);
        const RatingCopy copy = m_rating.getRatingCopy(value);
        QCOMPARE(copy.title, title);
        QCOMPARE(copy.excerpt, excerpt);
        QCOMPARE(copy.tooltip, tooltip);
    }

    void descriptions()
    {
        QCOMPARE(
                m_rating.getRatingCopy(0.95).description,
                QStringLiteral("Hey green guru, you've got the look and the green love. See what you can do to make it "
                               "100% awesome.\n\nGo for perfect. Try adding some plants now. "));
        QCOMPARE(m_rating.getRatingCopy(0.5).description,
                 QString::fromUtf8(
                         "Good work, you\u2019re really getting there. Now get a look and see how adding a few "
                         "more plants can really boost your health and happiness.\n\nImprove your rating. "
                         "Try adding some plants now. "));
        QCOMPARE(m_rating.getRatingCopy(1).description,
                 QStringLiteral(
                         "Great work green guru. Your space is among the best we've seen. Now arrange those green "
                         "goodies into an amazing new look.\nOr try styling a different space.\nTry our "
                         "interactive styling tool."));
    }

    void serialisedForTheResultMail()
    {
        m_data->setTotalPlantsCount(3);
        m_data->setDiffPlantsCounter(2);
        const QJsonObject result = m_rating.rating().toJson();
        // A QJsonObject returns its keys sorted, so these lists are alphabetical whatever order
        // toJson() fills them in.
        QCOMPARE(result.keys(), (QStringList {"airQuality", "wellbeing"}));
        QCOMPARE(result["wellbeing"].toDouble(), 0.16866478870682008);
        // 0.1686 is just below the limit 0.1686647887, so it gives the start title.
        const QJsonObject copy = m_rating.getRatingCopy(0.1686).toJson();
        QCOMPARE(copy.keys(), (QStringList {"description", "excerpt", "title", "tooltip"}));
        QCOMPARE(copy["title"].toString(), QStringLiteral("GOOD\nSTART"));
    }

    void ratingChangesWithItsInputs()
    {
        // Five inputs are changed, one per line, and five signals are expected: a change must be
        // announced once, neither swallowed nor doubled. The last one comes from adding a plant to
        // the list. Reading the property afterwards gives the current rating, with air at 1
        // because the space is now outdoors.
        QSignalSpy changed(&m_rating, &RatingController::ratingChanged);
        m_data->setTotalPlantsCount(4);
        m_data->setRoomSize(9);
        m_data->setSpace(Enum::OUTDOOR);
        m_data->setDiffPlantsCounter(1);
        placeDistinctPlants(m_data, 1);
        QCOMPARE(changed.size(), 5);
        QCOMPARE(m_rating.property("rating").value<RatingResult>().airQuality(), 1.0);
    }
};

QTEST_GUILESS_MAIN(TestRating)
#include "tst_rating.moc"
