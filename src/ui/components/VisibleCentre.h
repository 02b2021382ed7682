#pragma once

#include <QObject>
#include <QPointF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QImage;

// Where the drawn part of a picture file sits: the centre of its non-transparent
// pixels, off the picture's own centre, as fractions of its width and height.
// Plants and objects stand at the bottom of tall transparent boxes, so a box
// centred beside a text shows its picture low; shifting it by -offset times
// the painted size centres what is drawn instead.
class VisibleCentre : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QPointF offset READ offset NOTIFY sourceChanged)
public:
    using QObject::QObject;

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    QPointF offset() const { return m_offset; }

    static QPointF offsetOf(const QImage &picture);

signals:
    void sourceChanged();

private:
    QUrl m_source;
    QPointF m_offset;
};
