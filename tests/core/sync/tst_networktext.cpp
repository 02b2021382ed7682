/*
 * Checks how text is made fit for the log: control, line-breaking and direction-changing
 * characters become visible escapes, and long values are cut. Each row carries an input, a length
 * limit and the exact line expected, and a single test function runs them all.
 */
#include "sync/NetworkText.h"

#include <QtTest>

class TestNetworkText : public QObject
{
    Q_OBJECT
private slots:
    void forLog_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("logged");
        QTest::newRow("plain text stays") << "plants/fern.png" << 200 << "plants/fern.png";
        QTest::newRow("non-ASCII letters stay")
                << QString::fromUtf8("Zoë 植物") << 200 << QString::fromUtf8("Zoë 植物");
        QTest::newRow("line break") << "a\nb\r\nc" << 200 << "a\\x0ab\\x0d\\x0ac";
        QTest::newRow("escape sequence") << "\x1b[31mred" << 200 << "\\x1b[31mred";
        // Escaping the backslash itself keeps a literal \x0a in the input distinct from an escaped
        // line break.
        QTest::newRow("backslash is escaped too") << "a\\x0ab" << 200 << "a\\\\x0ab";
        QTest::newRow("tab and DEL") << "a\tb\x7f" << 200 << "a\\x09b\\x7f";
        QTest::newRow("C1 next line") << QStringLiteral("a\u0085b") << 200 << "a\\x85b";
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << 200 << "a\\u2028b";
        QTest::newRow("right-to-left override") << QStringLiteral("gnp.\u202Eexe") << 200 << "gnp.\\u202eexe";
        QTest::newRow("long value is cut") << QString(60000, 'x') << 10 << "xxxxxxxxxx... (60000 characters)";
        // The last character takes two UTF-16 units, so the text is 5 long. A cut at 4 would keep
        // half of it, so only 3 units stay.
        QTest::newRow("cut never splits a pair") << QStringLiteral("abc\U0001F331") << 4 << "abc... (5 characters)";
        QTest::newRow("exactly the limit is whole") << "abcd" << 4 << "abcd";
    }
    void forLog()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(QString, logged);
        QCOMPARE(NetworkText::forLog(text, maxLength), logged);
    }
};

QTEST_GUILESS_MAIN(TestNetworkText)
#include "tst_networktext.moc"
