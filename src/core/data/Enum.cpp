/*
 * Holds the fixed table of rating bands, with their thresholds and the texts shown for them, and
 * hands on four service settings. The table is built once, on first use, and shared by reference;
 * the lookup by key walks that same list, so its results point into it. The settings calls keep no
 * copy: each asks Settings again whenever it is called.
 */
#include "Enum.h"

#include "utils/Settings.h"

const QList<RatingBand> &Enum::ratingBands()
{
    // Each entry fills RatingBand by position: key, threshold, title, excerpt, description, indoor
    // tooltip, outdoor tooltip. All but the threshold are texts, so swapping two of them still
    // compiles and shows the wrong wording. Entries run from the highest threshold, 1, down to
    // 0.02672363099, and a new band has to keep that order. Literals split over several lines are
    // joined without a gap, so the space at the end of a piece belongs to the sentence.
    static const QList<RatingBand> bands = {
            {QStringLiteral("perfect"), 1, QStringLiteral("Perfect"),
             QStringLiteral("Great work green guru. Your space is among the best we've seen. Why not style another "
                            "space too? "),
             QStringLiteral(
                     "Great work green guru. Your space is among the best we've seen. Now arrange those green goodies "
                     "into an amazing new look.\nOr try styling a different space.\nTry our interactive styling tool."),
             QStringLiteral("Boom! That's the perfect space."), QStringLiteral("Boom! That's the perfect space.")},
            {QStringLiteral("great"), 0.998, QStringLiteral("Great"),
             QStringLiteral("Hey green guru, you've got the look and the green love. Add a few more plants to make it "
                            "100% awesome."),
             QStringLiteral(
                     "Hey green guru, you've got the look and the green love. See what you can do to make it 100% "
                     "awesome.\n\nGo for perfect. Try adding some plants now. "),
             QStringLiteral("Your space is almost perfect, try just one more! "),
             QStringLiteral("Your space is almost perfect, try just one more! ")},
            {QStringLiteral("good"), 0.9171986831, QStringLiteral("Very\nGood"),
             QStringLiteral("Wow! You're doing well. Just a few more green friends will make your space perfect."),
             QStringLiteral(
                     "Wow! You're doing well. Just a few more green friends will make your space perfect.\n\nGo for "
                     "perfect. Try adding some plants now. "),
             QStringLiteral("Your rating is starting to look great, keep adding. "),
             QStringLiteral("Your rating is starting to look great, keep adding. ")},
            {QStringLiteral("better"), 0.5998596018, QStringLiteral("So so"),
             QStringLiteral("Good work, you\u2019re getting there. Try again and see if you can get that rating up."),
             QStringLiteral(
                     "Good work, you\u2019re really getting there. Now get a look and see how adding a few more plants "
                     "can really boost your health and happiness.\n\nImprove your rating. Try adding some plants "
                     "now. "),
             QStringLiteral("Try mixing it up to create complexity. It really helps wellbeing. "),
             QStringLiteral("Have you got lots of different shapes and sizes in there? ")},
            {QStringLiteral("start"), 0.1686647887, QStringLiteral("Good\nstart"),
             QStringLiteral(
                     "There's seeds of goodness here. A few more plants could really boost your health and wellbeing."),
             QStringLiteral(
                     "Seeds of goodness here. A few more plants could really boost your health and wellbeing.\n\n"
                     "Improve your rating. Try adding some plants now. "),
             QStringLiteral("Breathe easy, you just made your air cleaner!"),
             QStringLiteral("Try mixing it up to create complexity. It really helps wellbeing. ")},
            {QStringLiteral("minimal"), 0.02672363099, QStringLiteral("A bit\nbare"),
             QStringLiteral("Minimalist is an understatement. Try again and see if you can get that rating up."),
             QStringLiteral("Minimalist is an understatement. Try again and see if you can get that rating up."),
             QStringLiteral("Wellbeing takes time to grow, but keep adding and it will really take off."),
             QStringLiteral("Wellbeing takes time to grow, but keep adding and it will really take off.")},
    };
    return bands;
}

// The match is exact and case-sensitive: "great" finds the entry with 0.998, "Great" finds
// nothing. The result belongs to the static list, so callers must not delete it, and it stays
// valid until the program shuts down.
const RatingBand *Enum::ratingBand(const QString &key)
{
    // The loop variable has to stay a reference: with a copy, the returned address would dangle as
    // soon as the loop ends.
    for (const RatingBand &band : ratingBands()) {
        if (band.key == key)
            return &band;
    }
    // An unknown key ends here, so callers need a null check before they read the band.
    return nullptr;
}

QString Enum::apiUrl()
{
    return Settings::apiUrl();
}

QString Enum::bugsnagKey()
{
    return Settings::bugsnagKey();
}

QString Enum::gaMeasurementId()
{
    return Settings::gaMeasurementId();
}

QString Enum::facebookAppId()
{
    return Settings::facebookAppId();
}
