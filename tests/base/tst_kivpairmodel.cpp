// Self-checks of the key/value pair model on nine in-memory pairs: insertion order, the fills
// from a record and from a list of records with their selection, the look-ups, the copy into
// a second model and the column count.
#include "kivtest.h"

#include "contcampo.h"
#include "kivpairmodel.h"
#include "listacontcampo.h"

#include <QItemSelection>
#include <QScopedPointer>

#include <memory>

// Fills the pair model by each of its routes and reads it back by row number. The nine fixture
// pairs are built once, before the first test, and no test changes them; each test makes a model
// of its own, so none depends on what another did to one. The rule behind nearly every loop is
// that row i of the filled model holds fixture pair i.
struct TestPairValue
{
    // In each initialiser the name outside the parentheses is the member and the one inside is the
    // parameter, so the equal names do not clash.
    TestPairValue(const QString &key, const QString &value, bool selected)
        : key(key), value(value), selected(selected)
    {
    }

    QString key;
    QString value;
    // Read only by the list fill test, which turns true into the text "1" in column 6 of a record.
    bool selected = false;
};

// Qt Test runs the private slots in the order declared, with initTestCase before them and
// cleanupTestCase after the last one.
class TestKivPairModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void testKivGetPair();
    void testKivFillContCampo();
    void testKivFillListaCc();
    void testKivFindRowFromKey();
    void testKivFindRowFromValue();
    void testKivSetPairs();
    void testColumnCount();
    void testData();
    void invalidIndexIsAskedWithoutWarning();

private:
    // The model every look-up test starts from: the fixture pairs in list order.
    std::unique_ptr<KivPairModel> MakeFilledModel() const;

    // The keys are out of ascending order ("5100" before "4100", "51" among four-digit
    // keys) and "Manutenzione" is a prefix of another value; all texts are distinct.
    QList<TestPairValue> testValues;
};

// The order of the appends fixes the expected row numbers: "1000" is row 0 and "4300" is row 8. A
// pair put in between shifts those after it, and the row numbers named in the tests' comments with
// them.
void TestKivPairModel::initTestCase()
{
    KIV_TEST_INIT();
    testValues.append(TestPairValue(QStringLiteral("1000"), QStringLiteral("Cassa"), false));
    testValues.append(
        TestPairValue(QStringLiteral("1020"), QStringLiteral("Conto corrente postale"), false));
    testValues.append(
        TestPairValue(QStringLiteral("1030"), QStringLiteral("Conto corrente bancario"), true));
    testValues.append(TestPairValue(
        QStringLiteral("2000"),
        QStringLiteral("Prestito ipotecario Banca Popolare di Sondrio (conto 44-1234.56)"), false));
    testValues.append(TestPairValue(QStringLiteral("5100"),
                                    QStringLiteral("Manutenzione bosco e sentieri"), true));
    testValues.append(
        TestPairValue(QStringLiteral("4100"), QStringLiteral("Cancelleria, ufficio"), false));
    testValues.append(TestPairValue(QStringLiteral("51"), QStringLiteral("Manutenzione"), true));
    testValues.append(
        TestPairValue(QStringLiteral("6850"), QStringLiteral("Interessi avere"), false));
    testValues.append(
        TestPairValue(QStringLiteral("4300"), QStringLiteral("Assicurazioni"), false));
}

void TestKivPairModel::cleanupTestCase()
{
    testValues.clear();
}

// Adds the pairs one at a time, so the model's row i is testValues[i]. The caller owns the result,
// and the model goes away at the end of its test.
std::unique_ptr<KivPairModel> TestKivPairModel::MakeFilledModel() const
{
    auto kivPairModel = std::make_unique<KivPairModel>();
    for (const TestPairValue &pair : testValues)
        kivPairModel->kivAddPair(pair.key, pair.value);
    return kivPairModel;
}

void TestKivPairModel::testKivGetPair()
{
    const std::unique_ptr<KivPairModel> kivPairModel = MakeFilledModel();
    // With an empty fixture the count comparison and the loop below would both pass without
    // checking a pair.
    QVERIFY(kivPairModel->rowCount() > 0);
    QCOMPARE(kivPairModel->rowCount(), testValues.count());

    for (int i = 0; i < kivPairModel->rowCount(); ++i) {
        // Fresh strings on each pass: a call that left them untouched would give empty texts,
        // which match no fixture pair.
        QString key;
        QString value;
        kivPairModel->kivGetPair(i, key, value);
        QCOMPARE(key, testValues[i].key);
        QCOMPARE(value, testValues[i].value);
    }
}

void TestKivPairModel::testKivFillContCampo()
{
    QVERIFY(testValues.size() > 0);
    ContCampo contCampo;
    // Columns count from 1, so fixture pair 0 goes to column 1 and pair 8 to column 9.
    for (int i = 0; i < testValues.size(); ++i)
        contCampo.SetString(i + 1, testValues[i].value);

    const auto kivPairModel = std::make_unique<KivPairModel>();
    kivPairModel->kivFillContCampo(contCampo);
    QVERIFY(kivPairModel->rowCount() > 0);
    QCOMPARE(kivPairModel->rowCount(), testValues.size());

    // One pair per column id, ascending; the key is the id in decimal.
    for (int i = 0; i < kivPairModel->rowCount(); ++i) {
        QString key;
        QString value;
        kivPairModel->kivGetPair(i, key, value);
        // toInt() gives 0 for a text that is not a number, and the expected ids start at 1, so a
        // malformed key cannot pass.
        QCOMPARE(key.toInt(), i + 1);
        QCOMPARE(value, testValues[i].value);
    }
}

void TestKivPairModel::testKivFillListaCc()
{
    ListaContCampo listaContCampo;
    // as_const keeps the range loop from detaching the implicitly shared list.
    for (const TestPairValue &pair : std::as_const(testValues)) {
        ContCampo contCampo;
        // Column 3 is written before column 1, and 2, 4 and 5 stay unset; the pairs must not
        // depend on the order of writing or on the gaps.
        contCampo.SetString(3, pair.value);
        contCampo.SetString(1, pair.key);
        // An unselected record has no column 6 at all, rather than one with another text.
        if (pair.selected)
            contCampo.SetString(6, QStringLiteral("1"));
        listaContCampo.Append(contCampo);
    }

    QScopedPointer<QItemSelection> multiSelection(new QItemSelection);
    const auto kivPairModel = std::make_unique<KivPairModel>();
    // The fill writes its ranges into the selection through a borrowed pointer; the QScopedPointer
    // keeps ownership.
    kivPairModel->kivFillListaCc(listaContCampo, multiSelection.data());
    QVERIFY(kivPairModel->rowCount() > 0);
    QCOMPARE(kivPairModel->rowCount(), listaContCampo.GetCount());

    // Key from column 1, value from column 3, in list order.
    for (int i = 0; i < kivPairModel->rowCount(); ++i) {
        QString key;
        QString value;
        kivPairModel->kivGetPair(i, key, value);
        QCOMPARE(key, testValues[i].key);
        QCOMPARE(value, testValues[i].value);
    }

    QVERIFY(kivPairModel->rowCount() > 0);
    QCOMPARE(kivPairModel->rowCount(), listaContCampo.GetCount());

    for (const QItemSelectionRange &selRange : std::as_const(*multiSelection))
        QVERIFY(selRange.isValid());

    // Rows 2, 4 and 6 have column 6 set.
    int selIndexes = 0;
    for (int i = 0; i < testValues.size(); ++i) {
        if (testValues[i].selected) {
            // Asks about column 0 only, so the check holds whether a range spans one column or
            // two.
            QVERIFY(multiSelection->contains(kivPairModel->index(i, 0)));
            ++selIndexes;
        }
    }
    // Reaches 3 with this fixture; anything above zero shows that the check in the loop ran.
    QVERIFY(selIndexes > 0);
}

void TestKivPairModel::testKivFindRowFromKey()
{
    const std::unique_ptr<KivPairModel> kivPairModel = MakeFilledModel();
    QVERIFY(kivPairModel->rowCount() > 0);
    QCOMPARE(kivPairModel->rowCount(), testValues.size());

    for (int i = 0; i < testValues.size(); ++i) {
        const QString key = testValues[i].key;
        // The default match is the whole key: "51" must give row 6, although "5100" in row 4
        // starts with it.
        QCOMPARE(kivPairModel->kivFindRowFromKey(key), i);
    }
    QCOMPARE(kivPairModel->kivFindRowFromValue(QStringLiteral("xxxx")), -1);
    QCOMPARE(kivPairModel->kivFindRowFromValue(QStringLiteral("10")), -1);
    QCOMPARE(kivPairModel->kivFindRowFromValue(QString()), -1);
}

void TestKivPairModel::testKivFindRowFromValue()
{
    const std::unique_ptr<KivPairModel> kivPairModel = MakeFilledModel();
    QVERIFY(kivPairModel->rowCount() > 0);
    QCOMPARE(kivPairModel->rowCount(), testValues.size());

    // The default match is the whole text: "Manutenzione" finds row 6, not row 4.
    for (int i = 0; i < testValues.size(); ++i) {
        const QString key = testValues[i].value;
        QCOMPARE(kivPairModel->kivFindRowFromValue(key), i);
    }
    QCOMPARE(kivPairModel->kivFindRowFromValue(QStringLiteral("xxxx")), -1);
    QCOMPARE(kivPairModel->kivFindRowFromValue(QStringLiteral("10")), -1);
    // No fixture value is empty, so a whole-text match finds nothing for a null QString.
    QCOMPARE(kivPairModel->kivFindRowFromValue(QString()), -1);
}

void TestKivPairModel::testKivSetPairs()
{
    const std::unique_ptr<KivPairModel> kivPairModel = MakeFilledModel();
    QVERIFY(kivPairModel->rowCount() > 0);
    QCOMPARE(kivPairModel->rowCount(), testValues.size());

    const auto copyKivPairModel = std::make_unique<KivPairModel>();
    // The target is empty beforehand, so its rows can only come from this call.
    copyKivPairModel->kivSetPairs(*kivPairModel);
    QCOMPARE(copyKivPairModel->columnCount(), kivPairModel->columnCount());
    QCOMPARE(copyKivPairModel->rowCount(), kivPairModel->rowCount());

    for (int i = 0; i < testValues.size(); ++i) {
        const int rowIndex = copyKivPairModel->kivFindRowFromKey(testValues[i].key);
        // A missing key gives -1, which the lower bound catches.
        QVERIFY(rowIndex >= 0 && rowIndex < copyKivPairModel->rowCount());
        const QString value =
            kivPairModel->data(kivPairModel->index(i, 1), Qt::DisplayRole).toString();
        QCOMPARE(value, testValues[i].value);
    }
}

void TestKivPairModel::testColumnCount()
{
    // The column count follows the key-only setting and not the content: this model has no pairs
    // and still reports 2 columns, then 1.
    const auto kivPairModel = std::make_unique<KivPairModel>();
    QCOMPARE(kivPairModel->columnCount(), 2);
    kivPairModel->kivSetKeyOnly(true);
    QCOMPARE(kivPairModel->columnCount(), 1);
}

void TestKivPairModel::testData()
{
    const std::unique_ptr<KivPairModel> kivPairModel = MakeFilledModel();
    QVERIFY(kivPairModel->rowCount() > 0);
    QCOMPARE(kivPairModel->rowCount(), testValues.size());

    // Reads through Qt's item interface, as a view would, with the key in column 0 and the value
    // in column 1.
    for (int i = 0; i < kivPairModel->rowCount(); ++i) {
        const QString key =
            kivPairModel->data(kivPairModel->index(i, 0), Qt::DisplayRole).toString();
        const QString value =
            kivPairModel->data(kivPairModel->index(i, 1), Qt::DisplayRole).toString();
        QCOMPARE(key, testValues[i].key);
        QCOMPARE(value, testValues[i].value);
    }
}

// A combo box without a current entry asks the model for the invalid index's text and icon
// (QComboBox::itemIcon(-1)): the answer is nothing, and no warning about an invalid index, which
// the test watch turns into a failure.
void TestKivPairModel::invalidIndexIsAskedWithoutWarning()
{
    KivPairModel model;
    model.kivAddPair(QStringLiteral("1"), QStringLiteral("One"));
    // The casts make this a list of int, the type in which data() takes a role.
    for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::DecorationRole)})
        QCOMPARE(model.data(QModelIndex(), role), QVariant());
    // Shows that the same model does answer a valid index, so the empty results above come from
    // the index.
    QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("One"));
}

// Runs under a QCoreApplication without a GUI, which is enough because QItemSelection belongs to
// Qt Core.
QTEST_GUILESS_MAIN(TestKivPairModel)
#include "tst_kivpairmodel.moc"
