// Values made of parts: segmented account ids, their remark, and editing one part by index
// or by character position.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "tipocampoconparti.h"

#include <QCoreApplication>

// Checks how TipoCampoConParti reads and edits text made of separated parts with an optional
// remark at the end. The first class goes through the methods one by one, often passing the same
// string from edit to edit, so the order of the statements matters. The second class runs single
// edits from a table and compares both the text and the reported position of the new part. The
// main function at the end runs the two classes in one program. Parts count from zero, and the
// separators in front of a part fix its index.
class TestTipoConPartiInfo : public QObject
{
    Q_OBJECT

private slots:
    void testGetRemark();
    void testSetRemark();
    void testRemoveRemark();
    void testConstructId();
    void testConstructIdNotAssigned();
    void testGetSegmentNotAssigned();
    void testGetPartCount();
    void testGetPartAtPos();
    void testGetPartId();
    void testGetPartById();
    void testSetPartAtPos();
    void testSetPartById();
    void testDeletePartAtPos();
    void testDeletePartById();
};

// Without a remark character the slash is plain text and the remark is empty for each input. With
// one, the remark is what follows the slash: "bbb:9ooo/aaa" gives "aaa", and a lone "/" gives an
// empty string. QCOMPARE treats null and empty strings as equal, so the test does not tell them
// apart.
void TestTipoConPartiInfo::testGetRemark()
{
    TipoCampoConParti defCampo(QLatin1Char(':'));
    TipoCampoConParti defCampoConCommento(QLatin1Char(':'), QLatin1Char('/'));
    QCOMPARE(defCampo.GetRemark(QString()), QString());
    QCOMPARE(defCampo.GetRemark("xxx"), QString());
    QCOMPARE(defCampo.GetRemark("/"), QString());
    QCOMPARE(defCampo.GetRemark("/a"), QString());
    QCOMPARE(defCampo.GetRemark("bbb:9ooo/aaa"), QString());
    QCOMPARE(defCampoConCommento.GetRemark(QString()), QString());
    QCOMPARE(defCampoConCommento.GetRemark("xxx"), QString());
    QCOMPARE(defCampoConCommento.GetRemark("/"), QString());
    QCOMPARE(defCampoConCommento.GetRemark("/a"), QString("a"));
    QCOMPARE(defCampoConCommento.GetRemark("bbb:9ooo/aaa"), QString("aaa"));
}

// SetRemark edits the string in place. Without a remark character it changes nothing, even when
// the text holds a slash.
void TestTipoConPartiInfo::testSetRemark()
{
    TipoCampoConParti plain(QLatin1Char(':'));
    TipoCampoConParti withRemark(QLatin1Char(':'), QLatin1Char('/'));
    QString text;
    plain.SetRemark(text, "xxx");
    QCOMPARE(text, QString());
    text = "xxx::zzz";
    plain.SetRemark(text, "mmm");
    QCOMPARE(text, QString("xxx::zzz"));
    text = "xxx::zzz/eee";
    plain.SetRemark(text, QString());
    QCOMPARE(text, QString("xxx::zzz/eee"));
    text = QString();
    // A remark can stand on an empty id, which gives "/xxx". Setting an empty remark also removes
    // the slash, so "xxx::zzz/eee" becomes "xxx::zzz" with no slash left at the end.
    withRemark.SetRemark(text, "xxx");
    QCOMPARE(text, QString("/xxx"));
    text = "xxx::zzz";
    withRemark.SetRemark(text, "mmm");
    QCOMPARE(text, QString("xxx::zzz/mmm"));
    text = "xxx::zzz/eee";
    withRemark.SetRemark(text, QString());
    QCOMPARE(text, QString("xxx::zzz"));
}

// An empty string is accepted and stays empty. The separators inside the id are kept, since only
// the slash and the text after it go.
void TestTipoConPartiInfo::testRemoveRemark()
{
    TipoCampoConParti withRemark(QLatin1Char(':'), QLatin1Char('/'));
    QString text;
    withRemark.RemoveRemark(text);
    QCOMPARE(text, QString());
    text = "xxx::zzz/eee";
    withRemark.RemoveRemark(text);
    QCOMPARE(text, QString("xxx::zzz"));
}

// The id is the part with as many colons in front as its index, so "A" at index 2 is "::A". The
// method is static and takes no separator, so the result uses the colon.
void TestTipoConPartiInfo::testConstructId()
{
    QCOMPARE(TipoCampoConParti::ConstructId(QString(), 0), QString());
    // An empty part still gets its separators, so index 1 gives ":" and not an empty string.
    QCOMPARE(TipoCampoConParti::ConstructId(QString(), 1), QString(":"));
    QCOMPARE(TipoCampoConParti::ConstructId(QString(), 2), QString("::"));
    QCOMPARE(TipoCampoConParti::ConstructId(QString(), 6), QString("::::::"));
    QCOMPARE(TipoCampoConParti::ConstructId("A", 0), QString("A"));
    QCOMPARE(TipoCampoConParti::ConstructId("A", 1), QString(":A"));
    QCOMPARE(TipoCampoConParti::ConstructId("A", 2), QString("::A"));
    QCOMPARE(TipoCampoConParti::ConstructId("A", 6), QString("::::::A"));
    QCOMPARE(TipoCampoConParti::ConstructId("ZZZZ", 1), QString(":ZZZZ"));
    QCOMPARE(TipoCampoConParti::ConstructId("AJUIMKNSHTZUJHZIMNSWLO", 3),
             QString(":::AJUIMKNSHTZUJHZIMNSWLO"));
}

// Same rule as ConstructId, with the "*" of GetSegmentNotAssigned as the part: index 2 gives
// "::*".
void TestTipoConPartiInfo::testConstructIdNotAssigned()
{
    QCOMPARE(TipoCampoConParti::ConstructIdNotAssigned(0), QString("*"));
    QCOMPARE(TipoCampoConParti::ConstructIdNotAssigned(1), QString(":*"));
    QCOMPARE(TipoCampoConParti::ConstructIdNotAssigned(2), QString("::*"));
    QCOMPARE(TipoCampoConParti::ConstructIdNotAssigned(6), QString("::::::*"));
}

void TestTipoConPartiInfo::testGetSegmentNotAssigned()
{
    QCOMPARE(TipoCampoConParti::GetSegmentNotAssigned(), QString("*"));
}

// The count is the number of separators plus one, except that an empty string has no parts. A lone
// ":" therefore counts as two empty parts.
void TestTipoConPartiInfo::testGetPartCount()
{
    TipoCampoConParti defCampo(QLatin1Char(':'));
    QCOMPARE(defCampo.GetPartCount(QString()), 0u);
    QCOMPARE(defCampo.GetPartCount("xxx"), 1u);
    QCOMPARE(defCampo.GetPartCount(":"), 2u);
    QCOMPARE(defCampo.GetPartCount("xxx:yyy"), 2u);
    // This object has no remark character, so "/rrr" belongs to the second part and does not
    // change the count.
    QCOMPARE(defCampo.GetPartCount("xxx:yyy/rrr"), 2u);
    QCOMPARE(defCampo.GetPartCount("::zzz"), 3u);
}

// The argument is a character position, like a cursor between characters. A position at the end of
// a part still belongs to it: in "xxx:yyy" position 3, just before the colon, gives "xxx".
void TestTipoConPartiInfo::testGetPartAtPos()
{
    TipoCampoConParti defCampo(QLatin1Char(':'));
    QCOMPARE(defCampo.GetPartAtPos(QString(), 0), QString());
    QCOMPARE(defCampo.GetPartAtPos("xxx", 0), QString("xxx"));
    QCOMPARE(defCampo.GetPartAtPos("xxx", 3), QString("xxx"));
    QCOMPARE(defCampo.GetPartAtPos("xxx:yyy", 3), QString("xxx"));
    // In "xxx::zzz" position 4 lies between the two colons, which is the empty middle part.
    // Position 5 is already the start of "zzz".
    QCOMPARE(defCampo.GetPartAtPos("xxx::zzz", 4), QString());
    QCOMPARE(defCampo.GetPartAtPos("xxx::zzz", 5), QString("zzz"));
}

// The argument is an index, and the result carries the separators in front of the part, as
// ConstructId would write it: index 1 of "xxx:yyy" gives ":yyy".
void TestTipoConPartiInfo::testGetPartId()
{
    TipoCampoConParti defCampo(QLatin1Char(':'));
    QCOMPARE(defCampo.GetPartId(QString(), 0), QString());
    QCOMPARE(defCampo.GetPartId("xxx", 0), QString("xxx"));
    // An index past the last part gives an empty part at that index, so index 3 gives three colons
    // and not an empty string.
    QCOMPARE(defCampo.GetPartId("xxx", 3), QString(":::"));
    QCOMPARE(defCampo.GetPartId("xxx:yyy", 1), QString(":yyy"));
    QCOMPARE(defCampo.GetPartId("xxx::zzz", 5), QString(":::::"));
    QCOMPARE(defCampo.GetPartId("xxx::zzz", 2), QString("::zzz"));
}

// An index past the end gives an empty string, as does a part that exists but is empty: indexes 1
// and 3 of "xxx::zzz" look alike here. GetPartCount tells them apart.
void TestTipoConPartiInfo::testGetPartById()
{
    TipoCampoConParti defCampo(QLatin1Char(':'));
    QCOMPARE(defCampo.GetPartByIndex(QString(), 0), QString());
    QCOMPARE(defCampo.GetPartByIndex("xxx", 0), QString("xxx"));
    QCOMPARE(defCampo.GetPartByIndex("xxx", 1), QString());
    QCOMPARE(defCampo.GetPartByIndex("xxx:yyy", 1), QString("yyy"));
    QCOMPARE(defCampo.GetPartByIndex("xxx::zzz", 1), QString());
    QCOMPARE(defCampo.GetPartByIndex("xxx::zzz", 2), QString("zzz"));
    QCOMPARE(defCampo.GetPartByIndex("xxx::zzz", 3), QString());
}

// Each edit works on the result of the previous one unless text is assigned again. The first half
// uses an object without a remark character, and the second repeats the steps with one.
void TestTipoConPartiInfo::testSetPartAtPos()
{
    TipoCampoConParti plain(QLatin1Char(':'));
    TipoCampoConParti withRemark(QLatin1Char(':'), QLatin1Char('/'));
    TipoCampoConParti::PartPosInfo defPartInfo;
    QString text;

    plain.SetPartAtPos(text, 0, "xxx");
    QCOMPARE(text, QString("xxx"));
    plain.SetPartAtPos(text, 0, "zzz");
    QCOMPARE(text, QString("zzz"));
    // Position 3 is the end of "zzz", so the whole part is replaced; nothing is appended.
    plain.SetPartAtPos(text, 3, "nnn");
    QCOMPARE(text, QString("nnn"));
    text = QString();
    withRemark.SetPartAtPos(text, 0, "xxx");
    QCOMPARE(text, QString("xxx"));
    withRemark.SetPartAtPos(text, 0, "zzz");
    QCOMPARE(text, QString("zzz"));
    withRemark.SetPartAtPos(text, 3, "nnn");
    QCOMPARE(text, QString("nnn"));

    text = "xxx::zzz";
    plain.SetPartAtPos(text, 5, "xxx");
    QCOMPARE(text, QString("xxx::xxx"));
    // The text has 8 characters, so position 10 is outside and the edit is ignored. Position 8,
    // tried next, is the end of the text and still reaches the last part.
    plain.SetPartAtPos(text, 10, "xxx");
    QCOMPARE(text, QString("xxx::xxx"));
    plain.SetPartAtPos(text, 8, "nnn");
    QCOMPARE(text, QString("xxx::nnn"));
    // Has no effect on this object, so the expected text below has no remark. The same call on
    // withRemark adds "/ss", which must then survive the edits.
    plain.SetRemark(text, "ss");
    // Position 4 is the empty middle part, index 1. The reported range is that of the new text,
    // with the end exclusive: "b" stands at 4, so start is 4 and end is 5.
    plain.SetPartAtPos(text, 4, "b", &defPartInfo);
    QCOMPARE(text, QString("xxx:b:nnn"));
    QCOMPARE(defPartInfo.id, 1);
    QCOMPARE(defPartInfo.start, 4);
    QCOMPARE(defPartInfo.end, 5);
    plain.SetPartAtPos(text, 0, "a");
    QCOMPARE(text, QString("a:b:nnn"));

    // Cleared so that the checks below cannot pass on values left over from the first half.
    defPartInfo = TipoCampoConParti::PartPosInfo();
    text = "xxx::zzz";
    withRemark.SetPartAtPos(text, 5, "xxx");
    QCOMPARE(text, QString("xxx::xxx"));
    withRemark.SetPartAtPos(text, 10, "xxx");
    QCOMPARE(text, QString("xxx::xxx"));
    withRemark.SetPartAtPos(text, 8, "nnn");
    QCOMPARE(text, QString("xxx::nnn"));
    withRemark.SetRemark(text, "ss");
    withRemark.SetPartAtPos(text, 4, "b", &defPartInfo);
    QCOMPARE(text, QString("xxx:b:nnn/ss"));
    QCOMPARE(defPartInfo.id, 1);
    QCOMPARE(defPartInfo.start, 4);
    QCOMPARE(defPartInfo.end, 5);
    withRemark.SetPartAtPos(text, 0, "a");
    QCOMPARE(text, QString("a:b:nnn/ss"));
}

// Follows the same two halves as testSetPartAtPos, but chooses the part by index. Here an index
// past the end extends the text, while a position past the end is ignored.
void TestTipoConPartiInfo::testSetPartById()
{
    TipoCampoConParti plain(QLatin1Char(':'));
    TipoCampoConParti withRemark(QLatin1Char(':'), QLatin1Char('/'));
    TipoCampoConParti::PartPosInfo defPartInfo;
    QString text;

    plain.SetPartById(text, 0, "xxx");
    QCOMPARE(text, QString("xxx"));
    plain.SetPartById(text, 0, "zzz");
    QCOMPARE(text, QString("zzz"));
    plain.SetPartById(text, 1, "nnn");
    QCOMPARE(text, QString("zzz:nnn"));
    plain.SetPartById(text, 0, "x");
    QCOMPARE(text, QString("x:nnn"));
    plain.SetRemark(text, "ss");
    // "x:nnn" has one separator and index 4 needs four, so three are added before the part. The
    // new "z" then stands at character 8 of "x:nnn:::z", which gives the range 8 to 9.
    plain.SetPartById(text, 4, "z", &defPartInfo);
    QCOMPARE(text, QString("x:nnn:::z"));
    QCOMPARE(defPartInfo.id, 4);
    QCOMPARE(defPartInfo.start, 8);
    QCOMPARE(defPartInfo.end, 9);
    text = QString();
    plain.SetPartById(text, 3, "xxx");
    QCOMPARE(text, QString(":::xxx"));

    defPartInfo = TipoCampoConParti::PartPosInfo();
    text = QString();
    withRemark.SetPartById(text, 0, "xxx");
    QCOMPARE(text, QString("xxx"));
    withRemark.SetPartById(text, 0, "zzz");
    QCOMPARE(text, QString("zzz"));
    withRemark.SetPartById(text, 1, "nnn");
    QCOMPARE(text, QString("zzz:nnn"));
    withRemark.SetPartById(text, 0, "x");
    QCOMPARE(text, QString("x:nnn"));
    withRemark.SetRemark(text, "ss");
    // The separators and the new part go in front of the remark, so the reported range is the same
    // as without one.
    withRemark.SetPartById(text, 4, "z", &defPartInfo);
    QCOMPARE(text, QString("x:nnn:::z/ss"));
    QCOMPARE(defPartInfo.id, 4);
    QCOMPARE(defPartInfo.start, 8);
    QCOMPARE(defPartInfo.end, 9);
    text = QString();
    withRemark.SetPartById(text, 3, "xxx");
    QCOMPARE(text, QString(":::xxx"));
}

// Deleting empties a part and keeps the separators that later parts need. Removing "xxx" from
// "xxx::zzz" gives "::zzz", where "zzz" still has index 2. An empty text accepts any of the tried
// positions.
void TestTipoConPartiInfo::testDeletePartAtPos()
{
    TipoCampoConParti plain(QLatin1Char(':'));
    QString text;
    plain.DeletePartAtPos(text, 0);
    QCOMPARE(text, QString());
    plain.DeletePartAtPos(text, 6);
    QCOMPARE(text, QString());
    text = "xxx::zzz";
    plain.DeletePartAtPos(text, 1);
    QCOMPARE(text, QString("::zzz"));
    // Positions 0 and 1 now fall on the two empty parts, so these deletions leave the text
    // unchanged.
    plain.DeletePartAtPos(text, 0);
    QCOMPARE(text, QString("::zzz"));
    plain.DeletePartAtPos(text, 1);
    QCOMPARE(text, QString("::zzz"));
    // Position 2 is the start of "zzz". Once it is gone, no part follows the two separators, so
    // they are removed as well and the text becomes empty.
    plain.DeletePartAtPos(text, 2);
    QCOMPARE(text, QString());
}

// Same rules as deletion by position. Index 1 of "xxx::zzz" is already empty, so deleting it
// changes nothing, and "zzz" does not move up.
void TestTipoConPartiInfo::testDeletePartById()
{
    TipoCampoConParti plain(QLatin1Char(':'));
    QString text;
    plain.DeletePartById(text, 0);
    QCOMPARE(text, QString());
    plain.DeletePartById(text, 6);
    QCOMPARE(text, QString());
    text = "xxx::zzz";
    plain.DeletePartById(text, 1);
    QCOMPARE(text, QString("xxx::zzz"));
    plain.DeletePartById(text, 0);
    QCOMPARE(text, QString("::zzz"));
    plain.DeletePartById(text, 0);
    QCOMPARE(text, QString("::zzz"));
    plain.DeletePartById(text, 2);
    QCOMPARE(text, QString());
}

// Single edits from a fresh value, as one table: what the self-checks above reach only
// through a chain of edits, plus the "-" separator documents may use and a remark that
// itself holds separators.
class TestTipoCampoConPartiEdits : public QObject
{
    Q_OBJECT

private slots:
    void edits_data();
    void edits();
};

// One row is one call: the settings of the object, the operation by name, its input, and the
// expected text and range. An empty remarkChar means that the object has no remark character.
void TestTipoCampoConPartiEdits::edits_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("remarkChar");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("arg");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("outId");
    QTest::addColumn<int>("outStart");
    // The three out columns are compared only for the two Set operations. The zeros in the Delete
    // and RemoveRemark rows just fill the cells.
    QTest::addColumn<int>("outEnd");

    const QString c(":"), m("-"), none, sl("/");
    QTest::newRow("by index past the end adds separators") << c << none << "SetPartById"
                                                           << "x:nnn" << 4 << "z"
                                                           << "x:nnn:::z" << 4 << 8 << 9;
    // Index 3 on an empty text needs three separators, so "xxx" covers characters 3 to 6.
    QTest::newRow("by index on empty creates leading parts") << c << none << "SetPartById"
                                                             << "" << 3 << "xxx"
                                                             << ":::xxx" << 3 << 3 << 6;
    QTest::newRow("by index, remark kept behind the new part") << c << sl << "SetPartById"
                                                               << "x:nnn/ss" << 4 << "z"
                                                               << "x:nnn:::z/ss" << 4 << 8 << 9;
    QTest::newRow("at pos fills the empty middle part") << c << none << "SetPartAtPos"
                                                        << "xxx::nnn" << 4 << "b"
                                                        << "xxx:b:nnn" << 1 << 4 << 5;
    // When nothing is changed, the id, start and end are all expected to be -1.
    QTest::newRow("at pos beyond the end changes nothing") << c << none << "SetPartAtPos"
                                                           << "xxx::zzz" << 10 << "xxx"
                                                           << "xxx::zzz" << -1 << -1 << -1;
    // The remark starts at the slash, so the id is just "a" and the colon in "b:c" does not create
    // a part. Index 1 is added behind "a", which puts "x" at character 2.
    QTest::newRow("by index, separator in the remark is not a part") << c << sl << "SetPartById"
                                                                     << "a/b:c" << 1 << "x"
                                                                     << "a:x/b:c" << 1 << 2 << 3;
    QTest::newRow("by index before a remark on an empty id") << c << sl << "SetPartById"
                                                             << "/ss" << 0 << "x"
                                                             << "x/ss" << 0 << 0 << 1;
    // Position 5 of "a:b/old" lies behind the slash, so the remark is replaced instead of a part.
    // The id -2 marks this case, and the range 4 to 7 covers "new" without the slash.
    QTest::newRow("at pos in the remark replaces the remark") << c << sl << "SetPartAtPos"
                                                              << "a:b/old" << 5 << "new"
                                                              << "a:b/new" << -2 << 4 << 7;
    QTest::newRow("at pos, separator in the remark does not end the part")
        << c << sl << "SetPartAtPos"
        << "a/b:c" << 0 << "x"
        << "x/b:c" << 0 << 0 << 1;
    // The separator comes from the object, so the two added here are minus signs: "1000--A" has
    // "A" at character 6.
    QTest::newRow("minus separator, set by index") << m << none << "SetPartById"
                                                   << "1000" << 2 << "A"
                                                   << "1000--A" << 2 << 6 << 7;
    // With the minus as separator, "1000:01" is a single part of 7 characters. The new separator
    // takes character 7 and "B" takes character 8.
    QTest::newRow("minus separator, colon is plain text") << m << none << "SetPartById"
                                                          << "1000:01" << 1 << "B"
                                                          << "1000:01-B" << 1 << 8 << 9;
    // Without "zzz" the text would end in two separators. They are trimmed, which leaves "xxx".
    QTest::newRow("delete by index trims emptied tail") << c << none << "DeletePartById"
                                                        << "xxx::zzz" << 2 << ""
                                                        << "xxx" << 0 << 0 << 0;
    QTest::newRow("delete by index keeps separators") << c << none << "DeletePartById"
                                                      << "xxx::zzz" << 0 << ""
                                                      << "::zzz" << 0 << 0 << 0;
    QTest::newRow("delete at pos keeps separators") << c << none << "DeletePartAtPos"
                                                    << "xxx::zzz" << 0 << ""
                                                    << "::zzz" << 0 << 0 << 0;
    QTest::newRow("delete with minus separator") << m << none << "DeletePartById"
                                                 << "1-2-3" << 2 << ""
                                                 << "1-2" << 0 << 0 << 0;
    // Taking off "/eee" leaves "xxx::", whose separators no longer lead to a part. They are
    // removed too, as after a deletion.
    QTest::newRow("remove remark then trailing separators") << c << sl << "RemoveRemark"
                                                            << "xxx::/eee" << 0 << ""
                                                            << "xxx" << 0 << 0 << 0;
}

// The operation is chosen by name, and value, a local copy of the row's input, is edited in place.
void TestTipoCampoConPartiEdits::edits()
{
    QFETCH(QString, separator);
    QFETCH(QString, remarkChar);
    QFETCH(QString, operation);
    QFETCH(QString, value);
    QFETCH(int, arg);
    QFETCH(QString, part);
    QFETCH(QString, expected);
    QFETCH(int, outId);
    QFETCH(int, outStart);
    QFETCH(int, outEnd);

    // A null QChar stands for no remark character. The separator cell must not be empty, because
    // its first character is read without a check.
    const TipoCampoConParti parts(separator.at(0),
                                  remarkChar.isEmpty() ? QChar() : remarkChar.at(0));
    // Created anew for each row, so a range reported in one row cannot carry over to the next.
    TipoCampoConParti::PartPosInfo info;
    bool hasInfo = true;
    if (operation == QLatin1String("SetPartById")) {
        parts.SetPartById(value, arg, part, &info);
    } else if (operation == QLatin1String("SetPartAtPos")) {
        parts.SetPartAtPos(value, arg, part, &info);
    } else {
        // The remaining operations are called without a position argument, so there is no range to
        // compare after them.
        hasInfo = false;
        if (operation == QLatin1String("DeletePartById"))
            parts.DeletePartById(value, arg);
        else if (operation == QLatin1String("DeletePartAtPos"))
            parts.DeletePartAtPos(value, arg);
        else if (operation == QLatin1String("RemoveRemark"))
            parts.RemoveRemark(value);
        else
            QFAIL(qPrintable(QStringLiteral("unknown operation ") + operation));
    }
    QCOMPARE(value, expected);
    if (hasInfo) {
        QCOMPARE(info.id, outId);
        QCOMPARE(info.start, outStart);
        QCOMPARE(info.end, outEnd);
    }
}

// A hand-written main is used because the Qt Test main macros take a single test class. The
// application object is created before the tests and outlives them, and the result of the run
// becomes the exit code.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestTipoConPartiInfo, TestTipoCampoConPartiEdits>(argc, argv);
}

#include "tst_tipocampoconparti.moc"
