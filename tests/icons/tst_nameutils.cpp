/*
 * Table-driven checks of how a person's name becomes an avatar: the initials to draw, whether the
 * name suits initials at all, and the colour behind them. Qt Test runs each private slot once per
 * row of the slot with the same name plus "_data", and QFETCH reads the columns by name and type.
 * The rows share no state, so a new rule usually means just a new row. Expected colours are fixed
 * values, so a changed hash or palette order fails here.
 */
#include "quilloratest.h"

#include "icons/nameinitials_p.h"

#include <QSet>

using namespace NameInitials;

class NameUtilsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows cover two paths. Ordinary names yield the upper-cased first character of the first and
    // last word, without accents; names containing Han or Hangul yield just their first character,
    // without upper-casing.
    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");

        QTest::newRow("two words") << "ab cd"
                                   << "AC";
        QTest::newRow("one word") << "ab"
                                  << "A";
        QTest::newRow("one letter") << "a"
                                    << "A";
        // É decomposes into E plus a combining acute, and only the base letter is kept.
        QTest::newRow("accent decomposed away") << QString::fromUtf8("Émile Zola") << "EZ";
        QTest::newRow("lower-case accent") << QString::fromUtf8("élan") << "E";
        QTest::newRow("number sign skipped") << "#ab"
                                             << "A";
        QTest::newRow("commercial at skipped") << "@ab"
                                               << "A";
        // One leading sign is dropped, so "##ab" becomes "#ab", whose first character is the
        // second sign.
        QTest::newRow("only one sign skipped") << "##ab"
                                               << "#";
        QTest::newRow("five words: first and last") << "one two three four five"
                                                    << "OF";
        QTest::newRow("two spaces like one") << "ab  cd"
                                             << "AC";
        QTest::newRow("surrounding white space") << "  ab cd \t"
                                                 << "AC";
        // Tabs are trimmed at the ends, as in the row above, but inside a name only spaces
        // separate words. This counts as one word and gives one initial.
        QTest::newRow("a tab is no word break") << "ab\tcd"
                                                << "A";
        // A single Han character anywhere switches the rule for the whole name, so x is not
        // upper-cased.
        QTest::newRow("Han anywhere: first character unchanged") << QString::fromUtf8("x李") << "x";
        QTest::newRow("Han name") << QString::fromUtf8("李小龍") << QString::fromUtf8("李");
        QTest::newRow("Han after a sign") << QString::fromUtf8("@王 五") << QString::fromUtf8("王");
        // Decomposition splits a syllable into its letters; the initial is the whole syllable.
        QTest::newRow("Hangul syllable") << QString::fromUtf8("김민수") << QString::fromUtf8("김");
        QTest::newRow("Hangul two words") << QString::fromUtf8("한 국") << QString::fromUtf8("한");
        // The three letters compose to one syllable, U+AE40, so input in either form gives the
        // same initial.
        QTest::newRow("Hangul given as letters") << QString::fromUtf8("\u1100\u1175\u11b7") << QString::fromUtf8("김");
        // Contrast with "Émile Zola": here the accent stays because the name contains Han.
        QTest::newRow("Han accent kept composed") << QString::fromUtf8("É李") << QString::fromUtf8("É");
        // Outside the Basic Multilingual Plane a character is two code units.
        QTest::newRow("Han beyond the BMP") << QString::fromUtf8("\U00020000abc") << QString::fromUtf8("\U00020000");
        QTest::newRow("emoji word") << QString::fromUtf8("\U0001F600 smile") << QString::fromUtf8("\U0001F600S");
        QTest::newRow("emoji alone") << QString::fromUtf8("\U0001F600") << QString::fromUtf8("\U0001F600");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("a lone number sign") << "#"
                                            << "";
        QTest::newRow("spaces only") << "   "
                                     << "";
        // Once the sign and the spaces are gone no word remains, so the result is empty.
        QTest::newRow("sign and spaces") << "@  "
                                         << "";
        // U+D800 followed by b is not a valid pair. The replacement character stands in for it,
        // keeping the result well-formed UTF-16.
        QTest::newRow("lone high surrogate") << QString(QChar(0xd800)) + QStringLiteral("bc")
                                             << QString(QChar(QChar::ReplacementCharacter));
        QTest::newRow("lone low surrogate last")
            << QStringLiteral("ab ") + QString(QChar(0xdc00)) << QStringLiteral("A") + QString(QChar(QChar::ReplacementCharacter));
    }

    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        const QString result = initialsFromString(name);
        QCOMPARE(result, initials);
        // QString can hold a null character and counts it in its length, so a missing initial must
        // add nothing.
        QVERIFY(!result.contains(QChar(0)));
    }

    void unsuitable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unsuitable");

        QTest::newRow("empty") << "" << true;
        QTest::newRow("integer") << "42" << true;
        QTest::newRow("decimal") << "3.14" << true;
        QTest::newRow("exponent") << "-1e5" << true;
        QTest::newRow("number with spaces") << " 7 " << true;
        QTest::newRow("Cyrillic") << QString::fromUtf8("Иван Петров") << true;
        QTest::newRow("Arabic") << QString::fromUtf8("محمد") << true;
        // One letter of an unsupported script is enough to reject the whole name.
        QTest::newRow("Greek letter in a Latin name") << QString::fromUtf8("Anna Ω") << true;
        QTest::newRow("Latin two words") << "Ann Smith" << false;
        QTest::newRow("Han") << QString::fromUtf8("李小龍") << false;
        QTest::newRow("Hangul") << QString::fromUtf8("김민수") << false;
        QTest::newRow("combining marks are inherited") << QString::fromUtf8("E\u0301mile") << false;
        // Digits count against a name only when the whole string parses as a number, as "-1e5"
        // does and "R2-D2" does not.
        QTest::newRow("digits and punctuation are common") << "R2-D2" << false;
        QTest::newRow("emoji is common") << QString::fromUtf8("Ann \U0001F600") << false;
        // Names, even though the number parser reads them as not-a-number and infinity.
        QTest::newRow("Nan") << "Nan" << false;
        QTest::newRow("Inf") << "Inf" << false;
        QTest::newRow("lone surrogate") << QString(QChar(0xd800)) << true;
    }

    void unsuitable()
    {
        QFETCH(QString, name);
        QFETCH(bool, unsuitable);
        QCOMPARE(isStringUnsuitableForInitials(name), unsuitable);
    }

    void colors_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("listSize");

        // qHash("abc", 0) is 96354: index 6 of 12, index 2 of 16.
        QTest::newRow("default") << ""
                                 << "abc"
                                 << "#3dd425" << 12;
        QTest::newRow("unknown style") << "Fusion"
                                       << "abc"
                                       << "#3dd425" << 12;
        QTest::newRow("Material") << "Material"
                                  << "abc"
                                  << "#9c27b0" << 16;
        // "material" matches no known style, so it gets the 12 default colours and index 6 again,
        // not the Material list.
        QTest::newRow("style names are case-sensitive") << "material"
                                                        << "abc"
                                                        << "#3dd425" << 12;
    }

    void colors()
    {
        QFETCH(QString, style);
        QFETCH(QString, name);
        QFETCH(QString, color);
        QFETCH(int, listSize);

        // name() gives "#rrggbb" without alpha; the rgba() values collected below include it.
        QCOMPARE(colorFromString(name, style).name(), color);
        QCOMPARE(colorList(style).size(), listSize);
        QCOMPARE(colorFromString(name, style), colorFromString(QString(name), style));

        // Every colour of the list is reachable.
        QSet<QRgb> seen;
        // Stops as soon as every entry has turned up; 2000 names is the upper limit. A list with a
        // repeated colour would fail as well, since the set could never grow to listSize.
        for (int i = 0; i < 2000 && seen.size() < listSize; ++i) {
            const QColor c = colorFromString(QStringLiteral("person %1").arg(i), style);
            QVERIFY(colorList(style).contains(c));
            seen.insert(c.rgba());
        }
        QCOMPARE(seen.size(), listSize);
    }

    void colorListOrder()
    {
        // The hash picks a position, so reordering or inserting entries would give existing names
        // other colours. Both ends are pinned, and for Material also index 9.
        const QVector<QColor> &defaults = colorList(QString());
        QCOMPARE(defaults.constFirst().name(), QStringLiteral("#e93a9a"));
        QCOMPARE(defaults.constLast().name(), QStringLiteral("#926ee4"));
        const QVector<QColor> &material = colorList(QStringLiteral("Material"));
        QCOMPARE(material.constFirst().name(), QStringLiteral("#f44336"));
        QCOMPARE(material.at(9).name(), QStringLiteral("#4caf50"));
        QCOMPARE(material.constLast().name(), QStringLiteral("#ff5722"));
    }
};

// Q_OBJECT in a .cpp file needs its moc output included after the class definition, as the next
// line does.
QUILLORA_TEST_MAIN(NameUtilsTest)
#include "tst_nameutils.moc"
