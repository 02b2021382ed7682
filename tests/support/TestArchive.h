#pragma once

#include <QByteArray>
#include <QString>

#include <quazip/quazip.h>

// Writes ZIP archives for tests with QuaZip: plain files (stored or deflated),
// directory entries, symbolic links (through the Unix mode in the external
// attributes) and large incompressible files written in chunks.
class TestArchive
{
public:
    explicit TestArchive(const QString &path);
    ~TestArchive();

    bool addFile(const QString &name, const QByteArray &data, bool stored = true);
    bool addDirectory(const QString &name);
    bool addSymlink(const QString &name, const QString &target);
    // An entry whose data is written as given, already compressed with `method`.
    bool addRaw(const QString &name, int method, const QByteArray &compressed, quint32 crc, qint64 size);
    // `size` random bytes from `seed`, streamed without holding them in memory.
    bool addRandomFile(const QString &name, qint64 size, quint32 seed);
    bool close();

    // One archive of the given files, written at once.
    static bool write(const QString &path, const QList<std::pair<QString, QByteArray>> &files);
    // The archive with the compression method of one entry changed in its
    // local and central headers, as a damaged or exotic archive has it.
    static QByteArray withMethod(QByteArray zip, const QString &entry, quint16 method);

private:
    bool addEntry(const QString &name, quint32 unixMode, int method, const QByteArray &data);

    QuaZip m_zip;
    bool m_ok = false;
};
