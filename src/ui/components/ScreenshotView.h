#pragma once

#include <QImage>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// Shows a picture held in memory (the styled space's screenshot) as one
// texture, scaled to cover the item with its proportions kept and centred.
// Empty until it is given a picture.
class ScreenshotView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)

public:
    explicit ScreenshotView(QQuickItem *parent = nullptr);

    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    bool hasPicture() const { return !m_picture.isNull(); }

    // The part of a picture of `pictureSize` that covers a box of `boxSize`.
    static QRectF coverSource(const QSizeF &pictureSize, const QSizeF &boxSize);

signals:
    void pictureChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QImage m_picture;
    bool m_textureStale = false;
};
