#pragma once

#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The containment mask of a placed item's picture: a point counts as on the
// picture only where the picture is not fully transparent, so a tap there
// goes to what shows beneath. The picture fits its area keeping its aspect;
// its alpha is decoded once per file, on the first question, and shared.
class PictureHitMask : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit PictureHitMask(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);

    // point is in the mask's own coordinates (those of the item it masks).
    bool contains(const QPointF &point) const override;

signals:
    void sourceChanged();

private:
    const QImage &alpha() const;

    QUrl m_source;
    mutable QImage m_alpha;
    mutable bool m_decoded = false;
};
