#include "TextureStore.h"

#include "debug/Debugger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>

namespace {
constexpr int kDecoderThreads = 3;
constexpr int kReleaseAfterHandOverMs = 1000;
} // namespace

#ifdef __GLIBC__
#include <malloc.h>
#endif

TextureStore::TextureStore(QObject *parent) : QObject(parent)
{
    m_decoders.setMaxThreadCount(kDecoderThreads);
    m_releaseAfterHandOver.setSingleShot(true);
    m_releaseAfterHandOver.setInterval(kReleaseAfterHandOverMs);
    connect(&m_releaseAfterHandOver, &QTimer::timeout, this, &TextureStore::releaseFreedMemory);
}

TextureStore::~TextureStore()
{
    // Decodes not yet started are dropped; waitForDone blocks until the
    // running ones have returned, so none of them outlives the store.
    m_decoders.clear();
    m_decoders.waitForDone();
}

TextureStore::Batch TextureStore::decodeFile(const QString &path)
{
    Batch batch;
    const QFileInfo info(path);
    const QString atlasPath = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".atlas.json");
    if (!QFile::exists(atlasPath)) {
        // A single picture is decoded when it is first asked for: most are
        // not on the first screens, and the measure is all they need till then.
        QImageReader reader(path);
        const QSize size = reader.size();
        if (!size.isValid()) {
            Debugger::warn(lcAssets(), "[Assets] Could not decode", path, reader.errorString());
            return batch;
        }
        batch.insert(info.completeBaseName(), Picture {QImage(), QString(), size, PictureSource(path, QRect())});
        return batch;
    }
    const QImage sheet = PictureSource::readSheet(path);
    if (sheet.isNull())
        return batch;
    QFile file(atlasPath);
    if (!file.open(QIODevice::ReadOnly)) {
        Debugger::warn(lcAssets(), "[Assets] Could not read atlas", atlasPath);
        return batch;
    }
    const QJsonObject frames =
            QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("frames")).toObject();
    for (auto it = frames.begin(); it != frames.end(); ++it) {
        const QJsonArray r = it.value().toArray();
        const QRect rect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt());
        if (rect.isEmpty() || !sheet.rect().contains(rect))
            continue;
        batch.insert(it.key(), Picture {subPicture(sheet, rect), info.completeBaseName(), rect.size(),
                                        PictureSource(path, rect)});
    }
    return batch;
}

QImage TextureStore::subPicture(const QImage &sheet, const QRect &rect)
{
    // A view into the sheet's pixels, not a copy: the sheet is held once, by
    // its sub-pictures, and goes with the last of them.
    auto *owner = new QImage(sheet);
    const uchar *first = owner->constBits() + qsizetype(rect.y()) * owner->bytesPerLine() +
                         qsizetype(rect.x()) * (owner->depth() / 8);
    return QImage(
            first, rect.width(), rect.height(), owner->bytesPerLine(), owner->format(),
            [](void *held) { delete static_cast<QImage *>(held); }, owner);
}

void TextureStore::loadFolder(const QString &folder, double assetScale)
{
    {
        QWriteLocker locker(&m_lock);
        m_assetScale = assetScale;
    }
    const QStringList files =
            QDir(folder).entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        QMetaObject::invokeMethod(
                this,
                [this] {
                    emit progress(1.0);
                    emit finished();
                },
                Qt::QueuedConnection);
        return;
    }
    // Files decode side by side, the largest first, so the hand-over waits
    // about as long as the largest sheet takes rather than for the sum of all;
    // on a few threads only, so the first frames are not kept waiting.
    QList<QFileInfo> infos;
    for (const QString &file : files)
        infos.append(QFileInfo(folder + QLatin1Char('/') + file));
    std::stable_sort(infos.begin(), infos.end(),
                     [](const QFileInfo &a, const QFileInfo &b) { return a.size() > b.size(); });
    const qsizetype total = infos.size();
    auto done = std::make_shared<qsizetype>(0);
    QPointer<TextureStore> self(this);
    for (const QFileInfo &info : std::as_const(infos)) {
        (void)QtConcurrent::run(&m_decoders, [self, path = info.filePath(), done, total] {
            if (!self)
                return;
            Batch batch = decodeFile(path);
            QMetaObject::invokeMethod(
                    self.data(),
                    [self, batch = std::move(batch), done, total] {
                        if (!self)
                            return;
                        self->add(batch);
                        const double ratio = double(++*done) / double(total);
                        emit self->progress(ratio);
                        if (*done == total) {
                            // The decoders' scratch is free by now.
                            releaseFreedMemory();
                            emit self->finished();
                        }
                    },
                    Qt::QueuedConnection);
        });
    }
}

void TextureStore::add(const Batch &batch)
{
    QWriteLocker locker(&m_lock);
    for (auto it = batch.begin(); it != batch.end(); ++it)
        m_pictures.insert(it.key(), it.value());
}

QImage TextureStore::ownPixelsOf(const Picture &picture)
{
    // Decoded from its source, an atlas picture has pixels of its own already.
    if (picture.image.isNull())
        return picture.source.decode();
    return picture.atlas.isEmpty() ? picture.image : picture.image.copy();
}

TextureStore::Picture TextureStore::held(const QString &name) const
{
    PictureSource source;
    {
        QReadLocker locker(&m_lock);
        const Picture picture = m_pictures.value(name);
        if (!picture.image.isNull() || picture.source.isNull())
            return picture;
        source = picture.source;
    }
    const QImage pixels = source.decode();
    QWriteLocker locker(&m_lock);
    const auto it = m_pictures.find(name);
    if (it == m_pictures.end())
        return Picture();
    if (it->image.isNull())
        it->image = pixels;
    return *it;
}

QImage TextureStore::image(const QString &name) const
{
    return held(name).image;
}

QImage TextureStore::ownImage(const QString &name) const
{
    return ownPixelsOf(held(name));
}

QImage TextureStore::handOver(const QString &name, PictureSource *source)
{
    QWriteLocker locker(&m_lock);
    const auto it = m_pictures.find(name);
    if (it == m_pictures.end())
        return QImage();
    const Picture picture = *it;
    // An atlas picture stays: decoding it again means the whole sheet, and
    // the sheet goes with its atlas anyway.
    if (picture.atlas.isEmpty())
        it->image = QImage();
    locker.unlock();
    QMetaObject::invokeMethod(&m_releaseAfterHandOver, qOverload<>(&QTimer::start), Qt::AutoConnection);
    if (source)
        *source = picture.source;
    return ownPixelsOf(picture);
}

QSize TextureStore::pixelSize(const QString &name) const
{
    QReadLocker locker(&m_lock);
    return m_pictures.value(name).size;
}

bool TextureStore::holdsPixels(const QString &name) const
{
    QReadLocker locker(&m_lock);
    return !m_pictures.value(name).image.isNull();
}

bool TextureStore::contains(const QString &name) const
{
    QReadLocker locker(&m_lock);
    return m_pictures.contains(name);
}

QSizeF TextureStore::designSize(const QString &name) const
{
    QReadLocker locker(&m_lock);
    const auto it = m_pictures.constFind(name);
    if (it == m_pictures.constEnd())
        return QSizeF();
    const double factor = m_assetScale / 2.0;
    return QSizeF(it->size.width() / factor, it->size.height() / factor);
}

double TextureStore::assetScale() const
{
    QReadLocker locker(&m_lock);
    return m_assetScale;
}

QStringList TextureStore::names(const QString &prefix) const
{
    QReadLocker locker(&m_lock);
    QStringList result;
    for (auto it = m_pictures.constBegin(); it != m_pictures.constEnd(); ++it) {
        if (it.key().startsWith(prefix))
            result.append(it.key());
    }
    std::sort(result.begin(), result.end());
    return result;
}

void TextureStore::removeAtlas(const QString &prefix)
{
    {
        QWriteLocker locker(&m_lock);
        m_pictures.removeIf([&prefix](const auto &entry) {
            return !entry.value().atlas.isEmpty() && entry.value().atlas.startsWith(prefix);
        });
    }
    // Views still showing a removed picture let go of it once the current
    // event is done.
    QTimer::singleShot(0, this, &TextureStore::releaseFreedMemory);
}

void TextureStore::releaseFreedMemory()
{
#ifdef __GLIBC__
    // Pictures are large blocks, decoded on worker threads: once freed they
    // stay in the allocator's pools unless it is asked to give them back.
    malloc_trim(0);
#endif
}

QStringList TextureStore::atlases() const
{
    QReadLocker locker(&m_lock);
    QStringList result;
    for (const Picture &p : m_pictures) {
        if (!p.atlas.isEmpty() && !result.contains(p.atlas))
            result.append(p.atlas);
    }
    std::sort(result.begin(), result.end());
    return result;
}

void TextureStore::clear()
{
    QWriteLocker locker(&m_lock);
    m_pictures.clear();
}
