/*
 * Replaces letter-spaced text elements with one element per visible character. apply() finds the
 * elements, attributesOf() splits their attributes and spaced() measures the text and places the
 * characters; everything between the matches is copied as it stands. Measuring uses the fonts
 * registered at that moment, so application fonts must be loaded before the call.
 */
#include "SvgTextSpacer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMap>
#include <QRegularExpression>
#include <QString>

namespace {
QMap<QString, QString> attributesOf(const QString &text)
{
    static const QRegularExpression attribute(QStringLiteral("([A-Za-z][\\w:-]*)\\s*=\\s*\"([^\"]*)\""));
    QMap<QString, QString> result;
    for (auto it = attribute.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Values stay in their escaped form, so spaced() can write them back without escaping them
        // again.
        result.insert(m.captured(1), m.captured(2));
    }
    return result;
}

QString unescape(QString text)
{
    // The ampersand goes last: "&amp;lt;" must become the text "&lt;", and replacing it first
    // would turn it into "<".
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

QString spaced(const QMap<QString, QString> &attrs, const QString &content)
{
    const double size = attrs.value(QStringLiteral("font-size"), QStringLiteral("16")).toDouble();
    const double spacing = attrs.value(QStringLiteral("letter-spacing")).toDouble();
    const double x0 = attrs.value(QStringLiteral("x")).toDouble();
    const QString anchor = attrs.value(QStringLiteral("text-anchor"), QStringLiteral("start"));

    // Measure at a large size for precision, then scale down.
    constexpr int reference = 1000;
    QFont font(attrs.value(QStringLiteral("font-family"), QStringLiteral("sans-serif")));
    font.setPixelSize(reference);
    const QString weight = attrs.value(QStringLiteral("font-weight"));
    // "bold" has no numeric value and needs its own case. "600" is used as a number, while
    // "normal" converts to 0 and leaves the default weight.
    if (weight == QLatin1String("bold"))
        font.setWeight(QFont::Bold);
    else if (weight.toInt() > 0)
        font.setWeight(QFont::Weight(weight.toInt()));
    const QFontMetricsF metrics(font);
    const double k = size / reference;

    const QString text = unescape(content);
    // Gaps lie between characters, one fewer than the characters: five letters with spacing 2 add
    // 8, not 10. Counting a trailing gap would push centred text off its middle.
    const double total = metrics.horizontalAdvance(text) * k + spacing * (text.size() - 1);
    double start = x0;
    // With x 100 and a total of 60, "middle" starts at 70 and "end" at 40.
    if (anchor == QLatin1String("middle"))
        start -= total / 2;
    else if (anchor == QLatin1String("end"))
        start -= total;

    QString common;
    // These three are already worked into the start position. A second x would make the XML
    // malformed, and a kept text-anchor would shift each character again.
    for (auto it = attrs.begin(); it != attrs.end(); ++it) {
        if (it.key() == QLatin1String("x") || it.key() == QLatin1String("letter-spacing") ||
            it.key() == QLatin1String("text-anchor"))
            continue;
        common += QStringLiteral(" %1=\"%2\"").arg(it.key(), it.value());
    }
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A space draws nothing, but it still counts in i and in the measured prefix, so the gap
        // remains.
        if (text.at(i).isSpace())
            continue;
        // At font size 20, k is 0.02: a prefix of two characters measuring 1200 puts the third at
        // start + 24 + two spacings.
        const double x = start + metrics.horizontalAdvance(text.left(i)) * k + spacing * double(i);
        out += QStringLiteral("<text x=\"%1\"%2>%3</text>")
                       .arg(x, 0, 'f', 3)
                       .arg(common, QString(text.at(i)).toHtmlEscaped());
    }
    return out;
}
} // namespace

QByteArray SvgTextSpacer::apply(const QByteArray &svg)
{
    static const QRegularExpression element(QStringLiteral("<text\\b([^>]*)>([^<]*)</text>"));
    const QString source = QString::fromUtf8(svg);
    if (!source.contains(QLatin1String("letter-spacing")))
        return svg;
    QString result;
    qsizetype last = 0;
    for (auto it = element.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QMap<QString, QString> attrs = attributesOf(m.captured(1));
        // last stays put, so the skipped element is copied along with the next stretch of source.
        if (!attrs.contains(QStringLiteral("letter-spacing")))
            continue;
        result += source.mid(last, m.capturedStart() - last);
        result += spaced(attrs, m.captured(2));
        last = m.capturedEnd();
    }
    result += source.mid(last);
    return result.toUtf8();
}
