#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QReadWriteLock>
#include <QStringList>
#include <QThreadPool>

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

    QImage image(const QString &name) const;
    // The picture with pixels of its own: an atlas picture is copied out of
    // its sheet, so that a picture on screen never keeps the whole sheet.
    QImage ownImage(const QString &name) const;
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
        QImage image;
        QString atlas;
    };
    using Batch = QHash<QString, Picture>;

    static Batch decodeFile(const QString &path);
    static QImage subPicture(const QImage &sheet, const QRect &rect);
    // Hands memory freed by removed pictures back to the system.
    static void releaseFreedMemory();
    void add(const Batch &batch);

    QThreadPool m_decoders;
    mutable QReadWriteLock m_lock;
    QHash<QString, Picture> m_pictures;
    double m_assetScale = 2;
};
