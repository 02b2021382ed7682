#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Packs pictures into one sheet in rows and writes the sheet with its
// description "<name>.atlas.json" ({"frames": {"sub-name": [x, y, w, h]}}).
class AtlasPacker
{
public:
    void add(const QString &name, const QImage &image);
    bool write(const QString &dir, const QString &atlasName) const;

private:
    struct Entry
    {
        QString name;
        QImage image;
    };
    QList<Entry> m_entries;
};
