/*
 * Offers three fixed room sizes and stores the chosen floor area in the journey before moving on
 * to the plant choice. One table drives both directions: sizes() turns it into entries for the
 * view, and chooseSize() maps the key that comes back to an area.
 */
#include "RoomSizeScreen.h"
#include "ChoosePlantsScreen.h"

#include "AppServices.h"
#include "data/Enum.h"
#include "data/SharedData.h"

namespace {
// The area is the caption's product in square metres, 4x5m giving 20, so the two must change
// together. The suffix completes the picture name: "btn-space-indoor" and "-m" give
// "btn-space-indoor-m".
struct RoomSize
{
    const char *key;
    const char *title;
    const char *caption;
    const char *suffix;
    double area;
};

constexpr RoomSize ROOM_SIZES[] = {
        {"small", "SMALL", "3x3m", "-s", 9},
        {"medium", "MEDIUM", "4x5m", "-m", 20},
        {"large", "LARGE", "8x8m", "-l", 64},
};
} // namespace

RoomSizeScreen::RoomSizeScreen(QQuickItem *parent) : JourneyScreen(parent)
{
    setTitle(QStringLiteral("How big is your space?"));
    setIsInverted(true);
}

QString RoomSizeScreen::pictureBase(int space)
{
    return space == Enum::OUTDOOR ? QStringLiteral("btn-space-outdoor") : QStringLiteral("btn-space-indoor");
}

double RoomSizeScreen::areaFor(const QString &key)
{
    for (const RoomSize &size : ROOM_SIZES) {
        if (key == QLatin1String(size.key))
            return size.area;
    }
    // Zero marks an unknown key; chooseSize() then leaves the journey untouched and stays on this
    // screen.
    return 0;
}

QVariantList RoomSizeScreen::sizes() const
{
    const QString base = pictureBase(services()->journey()->space());
    QVariantList list;
    for (const RoomSize &size : ROOM_SIZES) {
        list.append(QVariantMap {{QStringLiteral("key"), QString::fromLatin1(size.key)},
                                 {QStringLiteral("title"), QString::fromLatin1(size.title)},
                                 {QStringLiteral("caption"), QString::fromLatin1(size.caption)},
                                 {QStringLiteral("picture"), base + QLatin1String(size.suffix)}});
    }
    return list;
}

void RoomSizeScreen::chooseSize(const QString &key)
{
    const double area = areaFor(key);
    if (area <= 0)
        return;
    services()->journey()->setRoomSize(area);
    sendJourneyEvent(QStringLiteral(", size, ") + key);
    raise(ChoosePlantsScreen::ID);
}
