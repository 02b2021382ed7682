#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// A read-only file device for readers that seek before every small read (as
// the zip library does): a seek only moves the position, and reads are
// served from a window of the file read ahead in one call, so the file is
// read through with one system call per window and no seeks.
class WindowedFileReader : public QIODevice
{
public:
    explicit WindowedFileReader(const QString &path, qint64 windowBytes = 1024 * 1024);
    ~WindowedFileReader() override;

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QString m_path;
    qint64 m_windowBytes;
    int m_fd = -1;
    qint64 m_size = 0;
    QByteArray m_window;
    qint64 m_windowStart = 0;
    qint64 m_position = 0;
};
