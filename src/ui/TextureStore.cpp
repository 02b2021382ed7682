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
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

TextureStore::Batch TextureStore::decodeFile(const QString &path)
{
    Batch batch;
    const QFileInfo info(path);
    QImageReader reader(path);
    QImage sheet = reader.read();
    if (sheet.isNull()) {
        Debugger::warn("[Assets] Could not decode", path, reader.errorString());
        return batch;
    }
    sheet = sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    const QString atlasPath = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".atlas.json");
    if (!QFile::exists(atlasPath)) {
        batch.insert(info.completeBaseName(), Picture{sheet, QString()});
        return batch;
    }
    QFile file(atlasPath);
    if (!file.open(QIODevice::ReadOnly)) {
        Debugger::warn("[Assets] Could not read atlas", atlasPath);
        return batch;
    }
    const QJsonObject frames = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("frames")).toObject();
    for (auto it = frames.begin(); it != frames.end(); ++it) {
        const QJsonArray r = it.value().toArray();
        const QRect rect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt());
        if (rect.isEmpty() || !sheet.rect().contains(rect))
            continue;
        batch.insert(it.key(), Picture{sheet.copy(rect), info.completeBaseName()});
    }
    return batch;
}

void TextureStore::loadFolder(const QString &folder, double assetScale)
{
    {
        QWriteLocker locker(&m_lock);
        m_assetScale = assetScale;
    }
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")},
                                                     QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        QMetaObject::invokeMethod(this, [this] { emit progress(1.0); emit finished(); }, Qt::QueuedConnection);
        return;
    }
    QPointer<TextureStore> self(this);
    (void)QtConcurrent::run([self, folder, files] {
        const qsizetype total = files.size();
        for (qsizetype i = 0; i < total; ++i) {
            Batch batch = decodeFile(folder + QLatin1Char('/') + files.at(i));
            const double ratio = double(i + 1) / double(total);
            if (!self)
                return;
            QMetaObject::invokeMethod(self.data(), [self, batch = std::move(batch), ratio] {
                if (!self)
                    return;
                self->add(batch);
                emit self->progress(ratio);
                if (ratio >= 1.0)
                    emit self->finished();
            }, Qt::QueuedConnection);
        }
    });
}

void TextureStore::add(const Batch &batch)
{
    QWriteLocker locker(&m_lock);
    for (auto it = batch.begin(); it != batch.end(); ++it)
        m_pictures.insert(it.key(), it.value());
}

QImage TextureStore::image(const QString &name) const
{
    QReadLocker locker(&m_lock);
    return m_pictures.value(name).image;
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
    return QSizeF(it->image.width() / factor, it->image.height() / factor);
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
    QWriteLocker locker(&m_lock);
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (!it->atlas.isEmpty() && it->atlas.startsWith(prefix))
            it = m_pictures.erase(it);
        else
            ++it;
    }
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
