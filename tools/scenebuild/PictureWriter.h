#pragma once

#include <QImage>
#include <QString>

// Writes a picture made at 2x as <dir>/2x/<name>.jpg and, at exactly half its
// pixel size, <dir>/1x/<name>.jpg.
class PictureWriter
{
public:
    static constexpr int kQuality = 90;

    bool write(const QImage &picture2x, const QString &dir, const QString &name);
    QString error() const { return m_error; }

private:
    QString m_error;
};
