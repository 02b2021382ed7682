#pragma once

#include "data/models/ContentRecord.h"

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSharedPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// One plant or object placed on the editor's photo: its picture and, while it
// is active, a confirm and cancel pair on one side of it with the pinch and
// move hints. The item is as large as the picture's box; its frame is that box
// scaled about its centre by the picture's scale, which a pinch changes.
// The look (PlantDropItemSkin.qml) is given by the drop area that shows it;
// the area also sends the analytics of its buttons.
class PlantDropItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Placed items are made in C++ by the lists and the drop area.")
    Q_PROPERTY(ContentRecord *plant READ plantObject NOTIFY plantChanged)
    Q_PROPERTY(QString source READ source NOTIFY sourceChanged)
    Q_PROPERTY(QUrl pictureUrl READ pictureUrl NOTIFY sourceChanged)
    Q_PROPERTY(bool pictureMissing READ isPictureMissing NOTIFY sourceChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool wasDragged READ wasDragged WRITE setWasDragged NOTIFY wasDraggedChanged)
    Q_PROPERTY(QQuickItem *image READ image CONSTANT)
    Q_PROPERTY(double brightness READ brightness NOTIFY brightnessChanged)
    Q_PROPERTY(QRectF frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(int controlsAlignment READ controlsAlignment NOTIFY controlsAlignmentChanged)
    Q_PROPERTY(int pinchCorners READ pinchCorners NOTIFY pinchCornersChanged)
    // The hints sit top left and bottom right, their pictures mirrored.
    Q_PROPERTY(bool pinchMirrored READ isPinchMirrored NOTIFY pinchCornersChanged)
    Q_PROPERTY(QString confirmPicture READ confirmPicture CONSTANT)
    Q_PROPERTY(QString cancelPicture READ cancelPicture CONSTANT)
    // Where each side's pair and the two pinch hints sit, in the item's
    // coordinates, following its frame.
    Q_PROPERTY(QList<QRectF> confirmRects READ confirmRects NOTIFY frameChanged)
    Q_PROPERTY(QList<QRectF> cancelRects READ cancelRects NOTIFY frameChanged)
    Q_PROPERTY(QRectF pinchTopRect READ pinchTopRect NOTIFY pinchHintsMoved)
    Q_PROPERTY(QRectF pinchBottomRect READ pinchBottomRect NOTIFY pinchHintsMoved)
    Q_PROPERTY(QString pinchTopPicture READ pinchTopPicture CONSTANT)
    // The picture is flipped horizontally.
    Q_PROPERTY(bool mirrored READ isMirrored WRITE setMirrored NOTIFY mirroredChanged)
    // The duplicate and mirror buttons sit in line with the confirm and
    // cancel pair, one at each end of it.
    Q_PROPERTY(QList<QRectF> duplicateRects READ duplicateRects NOTIFY frameChanged)
    Q_PROPERTY(QList<QRectF> mirrorRects READ mirrorRects NOTIFY frameChanged)
    Q_PROPERTY(QString duplicatePicture READ duplicatePicture CONSTANT)
    Q_PROPERTY(QString mirrorPicture READ mirrorPicture CONSTANT)
    Q_PROPERTY(QString pinchBottomPicture READ pinchBottomPicture CONSTANT)

public:
    static constexpr int CONTROLS_POSITION_TOP = 0;
    static constexpr int CONTROLS_POSITION_RIGHT = 1;
    static constexpr int CONTROLS_POSITION_BOTTOM = 2;
    static constexpr int CONTROLS_POSITION_LEFT = 3;
    static inline const QString ERROR_UNKNOWN_ALIGNMENT = QStringLiteral("Unknown controls alignment.");
    static inline const QString CONFIRM_PICTURE = QStringLiteral("btn-drag-ok");
    static inline const QString CANCEL_PICTURE = QStringLiteral("btn-drag-cancel");
    static inline const QString DUPLICATE_PICTURE = QStringLiteral("btn-drag-duplicate");
    static inline const QString MIRROR_PICTURE = QStringLiteral("btn-drag-mirror");
    static inline const QString PINCH_TOP_PICTURE = QStringLiteral("btn-pinch-top");
    static inline const QString PINCH_BOTTOM_PICTURE = QStringLiteral("btn-pinch-bottom");
    // The corners of the frame that the two pinch hints sit in: the top one
    // top right and the bottom one bottom left, or mirrored.
    static constexpr int PINCH_TOP_RIGHT = 0;
    static constexpr int PINCH_TOP_LEFT = 1;
    // The picture's box in design units, doubled after scaling.
    static constexpr double BOX_WIDTH = 137;
    static constexpr double BOX_HEIGHT = 172;
    // Gap between the top pair and the frame, in design units.
    static constexpr double TOP_GAP = 50;

    explicit PlantDropItem(QQuickItem *parent = nullptr);
    ~PlantDropItem() override;

    // The box of a placed picture in points: 137 by 172 design units, each scaled, then doubled.
    static QSizeF boxSize();

    QSharedPointer<ContentRecord> plant() const { return m_plant; }
    ContentRecord *plantObject() const { return m_plant.data(); }
    void setPlant(const QSharedPointer<ContentRecord> &plant);
    bool isPlant() const;
    QString name() const;

    // A content path (ListItem::file()); a missing file shows an empty box.
    QString source() const { return m_source; }
    void setSource(const QString &source);
    QUrl pictureUrl() const { return m_pictureUrl; }
    bool isPictureMissing() const { return m_pictureMissing; }

    bool isActive() const { return m_active; }
    void setActive(bool active);
    bool wasDragged() const { return m_wasDragged; }
    void setWasDragged(bool wasDragged);

    // The picture's holder; its scale is the one a pinch changes.
    QQuickItem *image() const { return m_image; }
    qreal pictureScale() const;
    void setPictureScale(qreal scale);

    double brightness() const { return m_brightness; }
    void setBrightness(double brightness);
    // The brightness matched to the photo at the drop, as an offset from the
    // journey's brightness; the drop area keeps it.
    double lightOffset() const { return m_lightOffset; }
    void setLightOffset(double offset) { m_lightOffset = offset; }

    QRectF frame() const;
    int controlsAlignment() const { return m_alignment; }
    int pivotAlignment() const { return m_pivot; }
    int pinchCorners() const { return m_pinchCorners; }
    bool isPinchMirrored() const { return m_pinchCorners == PINCH_TOP_LEFT; }
    // The sizes of the confirm and cancel pictures and of the two pinch
    // hints, in points (the drop area measures them when it places the item).
    void setControlSizes(const QSizeF &confirm, const QSizeF &cancel);
    void setHintSizes(const QSizeF &pinchTop, const QSizeF &pinchBottom);
    // Where the confirm and cancel buttons of a pair sit, in the item's coordinates.
    QString confirmPicture() const { return CONFIRM_PICTURE; }
    QString cancelPicture() const { return CANCEL_PICTURE; }
    QString pinchTopPicture() const { return PINCH_TOP_PICTURE; }
    QString pinchBottomPicture() const { return PINCH_BOTTOM_PICTURE; }
    // Above and below the frame the pair sits side by side, beside it one over the other.
    Q_INVOKABLE static bool isSideBySide(int alignment)
    {
        return alignment == CONTROLS_POSITION_TOP || alignment == CONTROLS_POSITION_BOTTOM;
    }
    Q_INVOKABLE QRectF confirmRect(int alignment) const;
    Q_INVOKABLE QRectF cancelRect(int alignment) const;
    QList<QRectF> confirmRects() const;
    QString duplicatePicture() const { return DUPLICATE_PICTURE; }
    QString mirrorPicture() const { return MIRROR_PICTURE; }
    Q_INVOKABLE QRectF duplicateRect(int alignment) const;
    Q_INVOKABLE QRectF mirrorRect(int alignment) const;
    QList<QRectF> duplicateRects() const;
    QList<QRectF> mirrorRects() const;
    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    QList<QRectF> cancelRects() const;
    // Where a pinch hint sits in the corners given, in the item's coordinates.
    Q_INVOKABLE QRectF pinchHintRect(bool top, int corners) const;
    QRectF pinchTopRect() const { return pinchHintRect(true, m_pinchCorners); }
    QRectF pinchBottomRect() const { return pinchHintRect(false, m_pinchCorners); }
    // Moves the controls to a side where they stay on the stage (the parent's
    // area), measured where the item is now: first by the edges of the stage,
    // then, if that side would cover a rectangle that must stay clear (the
    // screen's own buttons, in the parent's coordinates) or leave the stage,
    // to the side that covers least. The pinch hints take the pair of
    // opposite corners that covers least in the same way.
    Q_INVOKABLE void updateControlsPosition(const QList<QRectF> &keepClear = {});

    // A touch ended on the picture: an inactive item asks to be activated.
    void pictureTouchEnded();
    // The buttons of the pair in use.
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void duplicate();
    Q_INVOKABLE void mirror();

    // Whether the look has been given (the drop area gives it once).
    bool hasSkin() const { return m_skin != nullptr; }
    void setSkin(QQuickItem *skin);

signals:
    void plantChanged();
    void sourceChanged();
    void activeChanged();
    void wasDraggedChanged();
    void brightnessChanged();
    void frameChanged();
    void controlsAlignmentChanged();
    void pinchCornersChanged();
    void pinchHintsMoved();
    // A touch ended on the picture while the item was inactive.
    void activated();
    void plantConfirmed();
    void plantRemoved();
    void duplicateRequested();
    void mirrorRequested();
    void mirroredChanged();
    // The item has applied its changes for the coming frame.
    void redrawn();

protected:
    void updatePolish() override;

private:
    QRectF controlRect(int alignment, const QSizeF &size, int side) const;
    // The side the edges of the stage give, from the pivot pair's corner.
    int sideByStageEdges();
    // How much of the rectangles (item coordinates) lies off the stage or over a keep-clear one.
    qreal coveredArea(const QList<QRectF> &rects, const QList<QRectF> &keepClear) const;
    void showControls(int alignment);
    void setPinchCorners(int corners);

    QSharedPointer<ContentRecord> m_plant;
    QString m_source;
    QUrl m_pictureUrl;
    bool m_pictureMissing = false;
    bool m_active = false;
    bool m_wasDragged = false;
    bool m_mirrored = false;
    double m_brightness = 0;
    double m_lightOffset = 0;
    int m_alignment = CONTROLS_POSITION_TOP;
    int m_pivot = CONTROLS_POSITION_TOP;
    int m_pinchCorners = PINCH_TOP_RIGHT;
    QQuickItem *m_image = nullptr;
    QPointer<QQuickItem> m_skin;
    QSizeF m_confirmSize;
    QSizeF m_cancelSize;
    QSizeF m_pinchTopSize;
    QSizeF m_pinchBottomSize;
};
