/*
 * Runs tables of labels through the MnemonicLabel functions and compares the results as plain
 * strings. Labels go in as written, ampersands included, except for removeBracketedAccelerator(),
 * which gets text without markers. underlined() works on the text made by workingText(), so a
 * position in the label first has to go through workingPosition(). Qt Test pairs a test slot with
 * the slot of the same name plus _data, and QFETCH finds a column by name and type, so both halves
 * have to change together.
 */
#include "quilloratest.h"

#include "input/mnemoniclabel_p.h"

#include <set>

using namespace MnemonicLabel;

namespace
{
// "F250*,i49": character, weight, "*" when a marker chose it; highest first.
QString describe(const std::vector<Candidate> &candidates)
{
    // Without candidates the list stays empty and joins to an empty string, which the rows with no
    // letter or digit expect.
    QStringList parts;
    for (const Candidate &candidate : candidates) {
        // Nothing separates character and weight, so 295 in an expected string is the digit 2 with
        // weight 95.
        parts << QString(candidate.character) + QString::number(candidate.weight) + (candidate.marked ? QStringLiteral("*") : QString());
    }
    return parts.join(QLatin1Char(','));
}
} // namespace

class TestMnemonicLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A weight is 1, plus 50 less the position but not below 0, plus 50 at a word start and 150
    // for a marked character. Positions count the ampersands too: in "Open &File" the F stands at
    // 6, which gives the 44.
    void weights_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");

        // The marker at 0 keeps the word start, so F gets 1 + 50 + 150 + 49.
        QTest::newRow("&File") << "&File"
                               << "F250*,i49,l48,e47";
        // The marker clears the word start: F gets 1 + 150 + 44 and still beats O.
        QTest::newRow("Open &File") << "Open &File"
                                    << "F195*,O101,p100,e49,n48,i44,l43,e42";
        // The second character still counts as a word start.
        QTest::newRow("Save") << "Save"
                              << "S101,a100,v49,e48";
        // Equal letters stay separate candidates: the two t stand at 2 and 3 and get 1 + 48 and 1
        // + 47.
        QTest::newRow("Settings") << "Settings"
                                  << "S101,e100,t49,t48,i47,n46,g45,s44";
        // A lone "&" takes no weight and ends no word; it is no marker.
        QTest::newRow("A & B") << "A & B"
                               << "A101,B97";
        // "&&" is a literal "&"; the second one marks x.
        QTest::newRow("&&x") << "&&x"
                             << "x199*";
        QTest::newRow("trailing marker") << "File&"
                                         << "F101,i100,l49,e48";
        QTest::newRow("non-ASCII letters and digits") << QStringLiteral("Ärger 2") << QStringLiteral("Ä101,r100,295,g49,e48,r47");
        QTest::newRow("punctuation only") << "...!? -"
                                          << "";
        QTest::newRow("empty") << ""
                               << "";
        // Before a full stop the ampersand marks nothing, but a is still a word start: 1 + 50 + 48
        // is 99.
        QTest::newRow("marker before punctuation") << "&.a"
                                                   << "a99";
    }

    void weights()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        QCOMPARE(describe(computeWeights(label)), expected);
    }

    // Past position 50 every character starts at weight 1 and moves up to the next free one.
    void weightsOfLongLabel()
    {
        // Positions 0 and 1 take 101 and 100, positions 2 to 50 take 49 down to 1. Position 51
        // starts at 1, finds 1 to 49 taken and gets 50; 52 to 54 follow with 51 to 53.
        const std::vector<Candidate> candidates = computeWeights(QString(55, QLatin1Char('x')));
        QCOMPARE(int(candidates.size()), 55);
        const std::vector<std::pair<int, int>> expected = {{101, 0}, {100, 1}, {53, 54}, {52, 53}, {51, 52}, {50, 51}, {49, 2}};
        for (size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(candidates[i].weight, expected[i].first);
            QCOMPARE(candidates[i].position, expected[i].second);
        }
        QCOMPARE(candidates.back().weight, 1);
        QCOMPARE(candidates.back().position, 50);

        // Weights stay unique however many characters compete for them.
        const QString label = QString(20000, QLatin1Char('y')) + QStringLiteral(" z");
        // The y at 101 finds 100 and 101 taken and gets 102. From there on a weight is the
        // position plus 1, so the y at 19999 has 20000.
        const std::vector<Candidate> many = computeWeights(label);
        QCOMPARE(int(many.size()), 20001);
        // A set drops duplicates, so a size equal to the number of candidates proves that no
        // weight occurs twice.
        std::set<int> weights;
        for (const Candidate &candidate : many) {
            weights.insert(candidate.weight);
        }
        QCOMPARE(int(weights.size()), 20001);
        // z starts at 51 and climbs past every y; the last y climbed past 100 and 101 too.
        QCOMPARE(many[0].weight, 20001);
        QCOMPARE(many[0].position, 20001);
        QCOMPARE(many[1].weight, 20000);
        QCOMPARE(many[1].position, 19999);
    }

    // A marker goes, a doubled ampersand becomes one, and a bracketed accelerator goes with its
    // brackets where no word follows or none precedes it. An ampersand before a space, punctuation
    // or the end stays.
    void stripMarkers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("marker at start") << "&File"
                                         << "File";
        QTest::newRow("marker inside") << "Open &File"
                                       << "Open File";
        QTest::newRow("doubled ampersand") << "A && B"
                                           << "A & B";
        QTest::newRow("ampersand before space") << "A & B"
                                                << "A & B";
        QTest::newRow("ampersand before punctuation") << "a&.b"
                                                      << "a&.b";
        QTest::newRow("final ampersand") << "File&"
                                         << "File&";
        QTest::newRow("lone ampersand") << "&"
                                        << "&";
        // Read from the left, the first two make one literal ampersand and the third marks x.
        QTest::newRow("three ampersands") << "&&&x"
                                          << "&x";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("bracketed marker at end") << "Open (&O)"
                                                 << "Open";
        QTest::newRow("bracketed marker before dots") << "Open (&O)..."
                                                      << "Open...";
        QTest::newRow("bracketed marker at start") << "(&O) Open"
                                                   << "Open";
        QTest::newRow("bracketed marker between words") << "Save (&S) as"
                                                        << "Save (S) as";
        // The doubled ampersand counts as punctuation after the group, so the group still goes and
        // one ampersand is left.
        QTest::newRow("marker after bracket group") << "Open (&O)&&"
                                                    << "Open&";
        QTest::newRow("bracket without marker, Latin") << "Open (O)"
                                                       << "Open (O)";
        QTest::newRow("bracket without marker, wide script") << QStringLiteral("打开(O)") << QStringLiteral("打开");
        QTest::newRow("bracket with marker, wide script") << QStringLiteral("打开(&O)") << QStringLiteral("打开");
        QTest::newRow("only the last group ends the text") << QStringLiteral("文件(F) 编辑(E)") << QStringLiteral("文件(F) 编辑");
        QTest::newRow("wide script, marker elsewhere keeps brackets") << QStringLiteral("&打开 (O)") << QStringLiteral("打开 (O)");
    }

    void stripMarkers()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The namespace has to be spelled out, because inside the class the slot of the same name
        // hides the function.
        QCOMPARE(MnemonicLabel::stripMarkers(text), expected);
    }

    // The position is that of the letter between the brackets: in "Open (O)..." the O stands at 6.
    // The text comes back unchanged when no letter in round brackets stands there, or when there
    // are words on both sides.
    void removeBracketedAccelerator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");

        QTest::newRow("group ends the text") << "Open (O)..." << 6 << "Open...";
        QTest::newRow("group before any word") << "(O) Open" << 1 << "Open";
        QTest::newRow("group between words") << "Save (S) as" << 6 << "Save (S) as";
        QTest::newRow("position 0") << "(O)" << 0 << "(O)";
        QTest::newRow("no closing bracket") << "(O" << 1 << "(O";
        QTest::newRow("not a letter") << "a (.)" << 3 << "a (.)";
        QTest::newRow("other brackets") << "a [O]" << 3 << "a [O]";
        QTest::newRow("negative position") << "(O)" << -4 << "(O)";
        QTest::newRow("past the end") << "(O)" << 9 << "(O)";
    }

    void removeBracketedAccelerator()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, expected);
        QCOMPARE(MnemonicLabel::removeBracketedAccelerator(text, position), expected);
    }

    // labelPosition counts in the label as written; -1 means no position, and then the first
    // occurrence is underlined, marked or not. In "A & &B b" the B at 5 moves to 6 in the working
    // text, because the lone ampersand before it is doubled.
    void underlined_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("labelPosition");
        QTest::addColumn<QString>("expected");

        QTest::newRow("first character") << "&File" << QChar('F') << -1 << "<u>F</u>ile";
        QTest::newRow("first occurrence, case-sensitive") << "Settings" << QChar('e') << -1 << "S<u>e</u>ttings";
        QTest::newRow("literal ampersand stays") << "A & B" << QChar('B') << -1 << "A & <u>B</u>";
        QTest::newRow("doubled ampersand") << "&&x" << QChar('x') << -1 << "&<u>x</u>";
        QTest::newRow("marked occurrence") << "Open (&O)" << QChar('O') << 7 << "Open (<u>O</u>)";
        QTest::newRow("marked after a lone ampersand") << "A & &B b" << QChar('B') << 5 << "A & <u>B</u> b";
        QTest::newRow("first occurrence without position") << "Open (&O)" << QChar('O') << -1 << "<u>O</u>pen (O)";
    }

    void underlined()
    {
        QFETCH(QString, label);
        QFETCH(QChar, character);
        QFETCH(int, labelPosition);
        QFETCH(QString, expected);
        const int position = labelPosition >= 0 ? workingPosition(label, labelPosition) : -1;
        QCOMPARE(MnemonicLabel::underlined(MnemonicLabel::workingText(label), character, position), expected);
    }

    // A lone ampersand before the position shifts it by one: in "& & x" two of them move x from 4
    // to 6. A marker, or an ampersand behind the position, shifts nothing.
    void workingText_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("labelPosition");
        QTest::addColumn<int>("expectedPosition");

        QTest::newRow("lone ampersand doubled") << "A & B"
                                                << "A && B" << 4 << 5;
        QTest::newRow("two of them") << "& & x"
                                     << "&& && x" << 4 << 6;
        QTest::newRow("marker untouched") << "Open (&O)"
                                          << "Open (&O)" << 7 << 7;
        QTest::newRow("after the character") << "x & y"
                                             << "x && y" << 0 << 0;
    }

    void workingText()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        QFETCH(int, labelPosition);
        QFETCH(int, expectedPosition);
        QCOMPARE(MnemonicLabel::workingText(label), expected);
        QCOMPARE(workingPosition(label, labelPosition), expectedPosition);
    }
};

QUILLORA_TEST_MAIN(TestMnemonicLabel)

#include "tst_mnemoniclabel.moc"
