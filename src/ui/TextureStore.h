#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QReadWriteLock>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include "PictureSource.h"

// The app's store of interface pictures, by name. Pictures are decoded
// off the GUI thread; single files and atlases (a sheet plus a JSON list of its
// sub-pictures) are both read. Safe to read from the image provider's threads.
class TextureStore : public QObject
{
    Q_OBJECT
public:
    explicit TextureStore(QObject *parent = nullptr);
    ~TextureStore() override;

    // Decodes every picture in the folder on a worker thread. Progress from 0
    // to 1 arrives on the GUI thread, ending with finished().
    void loadFolder(const QString &folder, double assetScale);

    // The picture's pixels, kept by the store from now on.
    QImage image(const QString &name) const;
    // The picture with pixels of its own: an atlas picture is copied out of
    // its sheet, so that a picture on screen never keeps the whole sheet.
    QImage ownImage(const QString &name) const;
    // ownImage() for the scene graph, which becomes the picture's one holder:
    // the store keeps no pixels of a single file and decodes them again
    // should they be asked for once more. `source` tells where they come from.
    QImage handOver(const QString &name, PictureSource *source);
    QSize pixelSize(const QString &name) const;
    // Whether the store itself still holds the decoded pixels.
    bool holdsPixels(const QString &name) const;
    bool contains(const QString &name) const;
    // Pixel size divided by assetScale / 2: a 2x picture measures its pixels.
    QSizeF designSize(const QString &name) const;
    double assetScale() const;
    QStringList names(const QString &prefix = QString()) const;
    // Removes the atlases whose name starts with the prefix, with all their pictures.
    void removeAtlas(const QString &prefix = QString());
    QStringList atlases() const;
    void clear();

signals:
    void progress(double ratio);
    void finished();

private:
    struct Picture
    {
        QImage image; // null once handed over
        QString atlas;
        QSize size;
        PictureSource source;
    };
    using Batch = QHash<QString, Picture>;

    static Batch decodeFile(const QString &path);
    static QImage subPicture(const QImage &sheet, const QRect &rect);
    static QImage ownPixelsOf(const Picture &picture);
    // The picture, with its pixels decoded and kept when they were not yet.
    Picture held(const QString &name) const;
    // Hands memory freed by removed pictures back to the system.
    static void releaseFreedMemory();
    void add(const Batch &batch);

    QThreadPool m_decoders;
    // Pictures handed over are decoded on whichever thread asks and freed on
    // the render thread once uploaded; the memory goes back a little later.
    QTimer m_releaseAfterHandOver;
    mutable QReadWriteLock m_lock;
    mutable QHash<QString, Picture> m_pictures;
    double m_assetScale = 2;
};
