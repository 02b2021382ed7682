#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// Where a picture's pixels come from: a file, or a part of an atlas sheet.
// Enough to decode the picture again once its pixels have been let go.
class PictureSource
{
public:
    PictureSource() = default;
    PictureSource(const QString &path, const QRect &part) : m_path(path), m_part(part) { }

    bool isNull() const { return m_path.isEmpty(); }
    QString path() const { return m_path; }
    QRect part() const { return m_part; }

    // The file's pixels, premultiplied; a null image, logged, when it cannot be read.
    static QImage readSheet(const QString &path);
    // The picture with pixels of its own, scaled to `size` when one is given.
    QImage decode(const QSize &size = QSize()) const;
    // The picture scaled to `size` unless it has that size already or none is given.
    static QImage scaled(const QImage &image, const QSize &size);

private:
    QString m_path;
    QRect m_part; // empty: the whole file
};
