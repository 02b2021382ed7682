/*
 * Draws a picture so that it covers the item, cropping the overflow evenly on both sides.
 * setPicture() marks the texture stale and asks for a repaint; updatePaintNode() then rebuilds the
 * node, while a mere resize only updates its rectangles.
 */
#include "ScreenshotView.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>

ScreenshotView::ScreenshotView(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void ScreenshotView::setPicture(const QImage &picture)
{
    // Equal cache keys mean the same shared pixels, so no new upload is needed.
    if (picture.cacheKey() == m_picture.cacheKey())
        return;
    m_picture = picture;
    m_textureStale = true;
    emit pictureChanged();
    update();
}

QRectF ScreenshotView::coverSource(const QSizeF &pictureSize, const QSizeF &boxSize)
{
    if (pictureSize.isEmpty() || boxSize.isEmpty())
        return QRectF(QPointF(), pictureSize);
    // The larger ratio makes the picture fill the box. For 400x300 in a 100x100 box it is 1/3, so
    // a 300x300 part starting at (50, 0) is shown.
    const double scale = std::max(boxSize.width() / pictureSize.width(), boxSize.height() / pictureSize.height());
    const QSizeF shown(std::min(pictureSize.width(), boxSize.width() / scale),
                       std::min(pictureSize.height(), boxSize.height() / scale));
    return QRectF(QPointF((pictureSize.width() - shown.width()) / 2, (pictureSize.height() - shown.height()) / 2),
                  shown);
}

void ScreenshotView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *ScreenshotView::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    if (m_picture.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        // The texture went with the node, so the next paint has to create both.
        m_textureStale = true;
        return nullptr;
    }
    if (node && m_textureStale) {
        // A new picture gets a new node; the old one takes its texture with it.
        delete node;
        node = nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // Ties the texture's lifetime to the node, so deleting the node frees it.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(window()->createTextureFromImage(m_picture));
        m_textureStale = false;
    }
    node->setRect(boundingRect());
    node->setSourceRect(coverSource(m_picture.size(), size()));
    return node;
}
