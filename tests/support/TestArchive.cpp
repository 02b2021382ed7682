#include "TestArchive.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <zlib.h>

namespace {
// Unix modes in octal: the file type in the high digits, the permissions in the last three.
constexpr quint32 REGULAR = 0100644;
constexpr quint32 DIRECTORY = 0040755;
constexpr quint32 SYMLINK = 0120777;

quint16 le16(const QByteArray &bytes, qsizetype at)
{
    // Zip fields are little-endian. The quint8 casts stop bytes from 0x80 up from being
    // sign-extended. The caller must make sure that `at + 1` is inside the array.
    return quint16(quint8(bytes[at])) | quint16(quint8(bytes[at + 1])) << 8;
}

QuaZipNewInfo infoFor(const QString &name, quint32 unixMode)
{
    QuaZipNewInfo info(name);
    // A fixed time keeps the headers the same from run to run.
    info.dateTime = QDateTime(QDate(2024, 5, 1), QTime(12, 0));
    // Zip keeps the Unix mode in the upper half of the external attributes: 0100644 becomes
    // 0x81A40000.
    info.externalAttr = unixMode << 16;
    return info;
}
} // namespace

TestArchive::TestArchive(const QString &path) : m_zip(path)
{
    m_ok = m_zip.open(QuaZip::mdCreate);
}

TestArchive::~TestArchive()
{
    // Covers archives given up early, as when write() returns after a failed entry.
    if (m_zip.isOpen())
        m_zip.close();
}

bool TestArchive::addEntry(const QString &name, quint32 unixMode, int method, const QByteArray &data)
{
    if (!m_ok)
        return false;
    QuaZipFile file(&m_zip);
    if (!file.open(QIODevice::WriteOnly, infoFor(name, unixMode), nullptr, 0, method,
                   method == 0 ? 0 : Z_DEFAULT_COMPRESSION))
        return false;
    const bool written = file.write(data) == data.size();
    file.close();
    return written && file.getZipError() == ZIP_OK;
}

bool TestArchive::addFile(const QString &name, const QByteArray &data, bool stored)
{
    return addEntry(name, REGULAR, stored ? 0 : Z_DEFLATED, data);
}

bool TestArchive::addDirectory(const QString &name)
{
    // A trailing slash marks a directory in a zip, so "images" is stored as "images/".
    return addEntry(name.endsWith('/') ? name : name + '/', DIRECTORY, 0, {});
}

bool TestArchive::addSymlink(const QString &name, const QString &target)
{
    // A symlink entry holds its target path as its content.
    return addEntry(name, SYMLINK, 0, target.toUtf8());
}

bool TestArchive::addRaw(const QString &name, int method, const QByteArray &compressed, quint32 crc, qint64 size)
{
    if (!m_ok)
        return false;
    QuaZipFile file(&m_zip);
    QuaZipNewInfo info = infoFor(name, REGULAR);
    info.uncompressedSize = quint64(size);
    // The final `true` selects raw mode: QuaZip stores the bytes untouched and records the given
    // `crc` and `size` instead of computing them, so they need not match the data.
    if (!file.open(QIODevice::WriteOnly, info, nullptr, crc, method, 0, true))
        return false;
    const bool written = file.write(compressed) == compressed.size();
    file.close();
    return written && file.getZipError() == ZIP_OK;
}

bool TestArchive::addRandomFile(const QString &name, qint64 size, quint32 seed)
{
    if (!m_ok)
        return false;
    QuaZipFile file(&m_zip);
    if (!file.open(QIODevice::WriteOnly, infoFor(name, REGULAR), nullptr, 0, 0, 0))
        return false;
    // The same seed and size give the same content. It is stored uncompressed and written in
    // chunks, so a large entry never sits in memory whole.
    QRandomGenerator random(seed);
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qint64 left = size;
    bool written = true;
    while (left > 0 && written) {
        // A size of 100000 is written as 65536 and then 34464 bytes; a size of 0 leaves an empty
        // entry.
        const qint64 n = std::min<qint64>(left, chunk.size());
        random.fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
        written = file.write(chunk.constData(), n) == n;
        left -= n;
    }
    file.close();
    return written && file.getZipError() == ZIP_OK;
}

bool TestArchive::close()
{
    if (!m_ok)
        return false;
    // Writes the central directory, without which readers cannot list the entries.
    m_zip.close();
    return m_zip.getZipError() == ZIP_OK;
}

bool TestArchive::write(const QString &path, const QList<std::pair<QString, QByteArray>> &files)
{
    TestArchive archive(path);
    for (const auto &[name, data] : files) {
        if (!archive.addFile(name, data))
            return false;
    }
    return archive.close();
}

QByteArray TestArchive::withMethod(QByteArray zip, const QString &entry, quint16 method)
{
    const QByteArray name = entry.toUtf8();
    // Local headers name the entry at 30 and hold the method at 8; central ones at 46 and 10.
    const struct
    {
        QByteArray signature;
        int nameLength;
        int nameAt;
        int methodAt;
    } headers[] = {{QByteArray("PK\x03\x04", 4), 26, 30, 8}, {QByteArray("PK\x01\x02", 4), 28, 46, 10}};
    for (const auto &header : headers) {
        for (qsizetype at = zip.indexOf(header.signature); at >= 0; at = zip.indexOf(header.signature, at + 4)) {
            if (at + header.nameAt + name.size() > zip.size() || le16(zip, at + header.nameLength) != name.size() ||
                zip.mid(at + header.nameAt, name.size()) != name)
                continue;
            zip[at + header.methodAt] = char(method & 0xff);
            zip[at + header.methodAt + 1] = char(method >> 8);
        }
    }
    return zip;
}
