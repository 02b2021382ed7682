// Feeds each input, as the server's bytes and as text, to everything that reads
// text from outside: the answer envelope and the info answer, the address and
// redirect rules, the log escaping, the archive entry names, the content paths
// and the e-mail form's rules. Each must hold its promise for any input.
#include "FuzzRequire.h"
#include "forms/EmailRule.h"
#include "forms/LengthRule.h"
#include "sync/AddressPolicy.h"
#include "sync/ArchiveUnpacker.h"
#include "sync/InfoAnswer.h"
#include "sync/NetworkText.h"
#include "sync/ServerEnvelope.h"
#include "utils/AppPaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Points both content roots at temporary folders for the whole process. The folders are members,
// so they exist before the constructor body runs and last as long as the one static instance.
struct Roots
{
    QTemporaryDir install;
    QTemporaryDir storage;
    Roots()
    {
        AppPaths::setInstallDirForTesting(install.path());
        qputenv("VERDANTA_DATA_DIR", storage.path().toUtf8());
    }
};

bool isUnder(const QString &path, const QString &root)
{
    // The added slash keeps a sibling out: "/tmp/ab" starts with "/tmp/a" but does not lie under
    // it. Only text is compared, so callers pass cleaned roots.
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

void checkLogText(const QString &text)
{
    const QString logged = NetworkText::forLog(text, 64);
    for (const QChar c : logged) {
        const char16_t u = c.unicode();
        // Refuses control characters, DEL and the Unicode line and paragraph separators, which
        // could split or garble a log line.
        require(u >= 0x20 && u != 0x7f && !(u >= 0x80 && u < 0xa0) && u != 0x2028 && u != 0x2029);
    }
    // Each kept character grows to six at most, plus the note on the cut.
    require(logged.size() <= 64 * 6 + 40);
    // Text within the limit needs no cut, and escaping can only lengthen it, so the result may not
    // be shorter.
    if (text.size() <= 64 && !text.contains(QLatin1Char('\\')))
        require(logged.size() >= text.size());
}

void checkEntryName(const QString &name)
{
    const QString relative = ArchiveUnpacker::safeRelativePath(name);
    // An empty result means the name was refused, which is an acceptable answer for any input.
    if (relative.isEmpty())
        return;
    require(!QDir::isAbsolutePath(relative) && !relative.contains(QLatin1Char('\\')));
    for (const QString &part : relative.split(QLatin1Char('/'))) {
        require(part != QLatin1String(".."));
        // The limit is on encoded bytes, not characters: in UTF-8 an "é" takes two.
        require(QFile::encodeName(part).size() <= ArchiveUnpacker::MAX_NAME_BYTES);
    }
    for (const QChar c : relative)
        require(c.unicode() >= 0x20 && c.unicode() != 0x7f);
}

void checkContentPath(const QString &path)
{
    const QString resolved = AppPaths::resolve(path);
    if (resolved.isEmpty())
        return;
    require(isUnder(resolved, QDir::cleanPath(AppPaths::installDir())) ||
            isUnder(resolved, QDir::cleanPath(AppPaths::privateStorage())));
}

void checkAddresses(const QString &text)
{
    const QUrl url(text);
    for (const char *base : {"http://api.example", "https://api.example"}) {
        if (AddressPolicy::downloadRefusal(QUrl(QString::fromLatin1(base)), url).isEmpty()) {
            require(AddressPolicy::isWebScheme(url) && !url.host().isEmpty());
            // An http base may lead to either scheme, while an https base must not be downgraded
            // to http.
            require(QByteArray(base).startsWith("http:") ||
                    url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0);
        }
        if (AddressPolicy::redirectRefusal(QUrl(QString::fromLatin1(base)), url).isEmpty())
            require(AddressPolicy::isWebScheme(url));
    }
}

void checkForms(const QString &text)
{
    static EmailRule email;
    static LengthRule length;
    const bool valid = email.validate(text) == ValidationRule::Result::Valid;
    // Checked in one direction: a valid address must have these traits, but a refused one may have
    // them too.
    if (valid)
        require(text.count(QLatin1Char('@')) == 1 && !text.contains(QLatin1Char(' ')));
    const bool fits = length.validate(text) == ValidationRule::Result::Valid;
    // Checked both ways, so an empty text and one of 256 UTF-16 units must be refused, and 1 and
    // 255 accepted.
    require(fits == (text.size() >= 1 && text.size() <= 255));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Roots roots;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    QString error;
    const QJsonObject answer = ServerEnvelope::open(bytes, &error);
    // Exactly one of the two is filled: an empty answer needs a reason, and a reason rules out an
    // answer.
    require(answer.isEmpty() == !error.isEmpty());
    const InfoAnswer info = InfoAnswer::read(answer);
    require(!info.assets() || info.database());
    if (info.database())
        checkAddresses(info.database()->file);

    // Malformed UTF-8 turns into replacement characters, so any bytes yield some text to check.
    const QString text = QString::fromUtf8(bytes);
    checkLogText(text);
    checkEntryName(text);
    checkContentPath(text);
    // The prefixes take the input straight to the two storage schemes, which random bytes would
    // rarely spell out.
    checkContentPath(QStringLiteral("app-storage:/") + text);
    checkContentPath(QStringLiteral("app:/") + text);
    checkAddresses(text);
    checkForms(text);
    return 0;
}
