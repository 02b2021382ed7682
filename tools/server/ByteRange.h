#pragma once

#include <QByteArray>

#include <optional>

// A single byte range of a "Range: bytes=..." header against a file of known
// size. Several ranges in one header are answered with the whole file, which
// HTTP allows.
struct ByteRange
{
    enum class Kind { Whole, Part, Unsatisfiable };

    Kind kind = Kind::Whole;
    qint64 first = 0;
    qint64 length = 0;

    static ByteRange parse(const QByteArray &header, qint64 size);
};
