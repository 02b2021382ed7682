/*
 * Tests two String2 functions through data tables: replaceTags(), which turns markup characters
 * into entities, and URL(), the expression that finds an address in running text. For each row
 * that a _data() slot fills in, QtTest calls the slot of the same name once, and QFETCH reads the
 * columns by name and type. The rows share no state, so one can be added without touching the
 * others.
 */
#include "utils/String2.h"

#include <QtTest>

class TestString2 : public QObject
{
    Q_OBJECT
private slots:
    void replaceTags_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bold tag is escaped") << "<b>word</b>"
                                             << "&lt;b&gt;word&lt;/b&gt;";
        QTest::newRow("double quotes become entities") << "say \"hi\""
                                                       << "say &quot;hi&quot;";
        // An ampersand is left alone, so text that already holds entities is not escaped a second
        // time: &amp; does not become &amp;amp;.
        QTest::newRow("ampersand and entities pass through") << "a &amp; b & c"
                                                             << "a &amp; b & c";
        QTest::newRow("empty stays empty") << ""
                                           << "";
        // QCOMPARE takes a null and an empty QString as equal, so this row accepts either.
        QTest::newRow("null gives empty") << QString() << "";
    }
    void replaceTags()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(String2::replaceTags(input), expected);
        QVERIFY(!String2::replaceTags(input).isNull() || expected.isEmpty());
    }

    void url_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("match");
        QTest::newRow("web address with path") << "see https://example.org/a/b?c=1 now"
                                               << "https://example.org/a/b?c=1";
        QTest::newRow("scheme in capitals") << "HTTP://EXAMPLE.ORG"
                                            << "HTTP://EXAMPLE.ORG";
        QTest::newRow("two backslashes after the colon") << "file:\\\\server\\share"
                                                         << "file:\\\\server\\share";
        QTest::newRow("ftp") << "ftp://host/file.txt"
                             << "ftp://host/file.txt";
        QTest::newRow("no scheme, no match") << "www.example.org/path"
                                             << "";
        QTest::newRow("escaped > after an address joins it") << "http://a.b/c&gt; x"
                                                             << "http://a.b/c&gt;";
        // Inside a character class, + to = is a range from 0x2B to 0x3D, which covers the comma
        // (0x2C) and < (0x3C) as well as digits, colon and semicolon.
        QTest::newRow("range +-= takes in comma and angle") << "http://a.b/x,y<z=1"
                                                            << "http://a.b/x,y<z=1";
    }
    void url()
    {
        QFETCH(QString, text);
        QFETCH(QString, match);
        const QRegularExpressionMatch m = String2::URL().match(text);
        // The address is read from the first capture group, not from the whole match. Without a
        // match the null string equals the empty one in the row.
        QCOMPARE(m.hasMatch() ? m.captured(1) : QString(), match);
    }
};

QTEST_GUILESS_MAIN(TestString2)
#include "tst_string2.moc"
