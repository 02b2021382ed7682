#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Lays pictures out on one labelled review sheet: each picture on a grey
// checkerboard (so white, black and translucent art all show), at its pixel
// size or shrunk to fit a cell, with its name and pixel size beneath.
class ContactSheet
{
public:
    explicit ContactSheet(QString title) : m_title(std::move(title)) { }

    void add(const QString &label, const QImage &image);
    bool isEmpty() const { return m_entries.isEmpty(); }
    QImage render() const;

    // Every picture of one folder (not its subfolders); atlases are shown
    // frame by frame. Returns the number of pictures added.
    int addFolder(const QString &dir);

private:
    struct Entry
    {
        QString label;
        QImage image;
    };
    QString m_title;
    QList<Entry> m_entries;
};
