/*
 * Presents a file as a read-only, seekable QIODevice that holds one window of it in memory.
 * readData copies from the window and refills it with pread at m_position whenever that position
 * falls outside. The size is taken once in open(), and reading stops there even if the file grows
 * later.
 */
#include "WindowedFileReader.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

WindowedFileReader::WindowedFileReader(const QString &path, qint64 windowBytes)
    : m_path(path), m_windowBytes(windowBytes)
{ }

WindowedFileReader::~WindowedFileReader()
{
    WindowedFileReader::close();
}

bool WindowedFileReader::open(OpenMode mode)
{
    // Any mode that includes writing is refused, as is opening twice.
    if (isOpen() || (mode & WriteOnly) || !(mode & ReadOnly))
        return false;
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info = {};
    if (::fstat(m_fd, &info) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_size = info.st_size;
    m_window.clear();
    m_windowStart = 0;
    m_position = 0;
    // Read once from start to end: the kernel may read ahead further still.
    ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // Unbuffered keeps QIODevice from holding a second copy of the data beside the window.
    return QIODevice::open(mode | Unbuffered);
}

void WindowedFileReader::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_window.clear();
    if (isOpen())
        QIODevice::close();
}

bool WindowedFileReader::seek(qint64 pos)
{
    // The end itself is a valid position; a read there returns 0.
    if (pos < 0 || pos > m_size)
        return false;
    m_position = pos;
    return QIODevice::seek(pos);
}

qint64 WindowedFileReader::readData(char *data, qint64 maxSize)
{
    qint64 done = 0;
    while (done < maxSize && m_position < m_size) {
        const qint64 inWindow = m_position - m_windowStart;
        // A seek inside the window costs no new read. With a window of 4096 bytes from 1000,
        // position 5095 is served from memory and 5096 refills it.
        if (inWindow < 0 || inWindow >= m_window.size()) {
            m_window.resize(m_windowBytes);
            qint64 got;
            do {
                got = ::pread(m_fd, m_window.data(), size_t(m_windowBytes), off_t(m_position));
            } while (got < 0 && errno == EINTR);
            if (got <= 0) {
                m_window.clear();
                if (got < 0)
                    setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
                // Bytes already copied are returned first; the next call tries the read again and
                // reports an error if it persists.
                return done > 0 ? done : (got < 0 ? -1 : 0);
            }
            m_window.resize(got);
            m_windowStart = m_position;
            continue;
        }
        const qint64 take = qMin(maxSize - done, qint64(m_window.size()) - inWindow);
        std::memcpy(data + done, m_window.constData() + inWindow, size_t(take));
        done += take;
        m_position += take;
    }
    return done;
}
