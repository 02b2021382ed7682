#pragma once

#include "JourneyScreen.h"
#include "ScreenIds.h"

#include <QVariantList>

// How big the space is: small, medium or large, each a growing room picture.
class RoomSizeScreen : public JourneyScreen
{
    Q_OBJECT
    QML_ELEMENT
    // One entry per size: key, title, caption and picture name.
    Q_PROPERTY(QVariantList sizes READ sizes CONSTANT)

public:
    static inline const QString ID = ScreenIds::ROOM_SIZE;

    explicit RoomSizeScreen(QQuickItem *parent = nullptr);

    // "btn-space-outdoor" for an outdoor space, "btn-space-indoor" otherwise.
    static QString pictureBase(int space);
    static double areaFor(const QString &key);
    QVariantList sizes() const;

    Q_INVOKABLE void chooseSize(const QString &key);
};
