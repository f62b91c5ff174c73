// Label texts of an address list of eight addresses: the default layout with empty lines
// dropped and with every line kept, markers that name no column, and fixed text around
// markers.
//
// The fixture is written here, before the class runs, into a temporary folder that then
// serves as the suite's test-data folder: an address list whose rows cover what the checks
// need (an empty company, address line 2 or salutation, a company with a trailing blank, a
// row without first name, one without family name, and a company holding marker-like text).
#include "appglobals.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivrubrica.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "strustampaetichette.h"
#include "testdocumentholder.h"
#include "tiporiga.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

using R = KivRubrica;
constexpr int NCD_BEGIN_TEXT = StruStampaEtichette::NCD_BEGIN_TEXT;

// The position of a row here is the position of its label in the test, so the expected values
// below depend on this order. A column left out of a map stays unset in the row.
const std::vector<std::map<int, QString>> kAddresses = {
    {{R::Salutation, "Herr"}, {R::FirstName, "Hans"}, {R::LastName, "Muster"},
     {R::Address1, "Bahnhofstrasse 1"}, {R::Zip, "8001"}, {R::Town, "Zurich"},
     {R::Country, "CH"}},
    {{R::Salutation, "Frau"}, {R::FirstName, "Anna"}, {R::LastName, "Beispiel"},
     {R::Zip, "3000"}, {R::Town, "Bern"}},
    {{R::Salutation, "Frau"}, {R::FirstName, "Eva"}, {R::LastName, "Roth"},
     {R::Company, "Roth Consulting"}, {R::Address1, "Ringweg 7"}, {R::Zip, "9000"},
     {R::Town, "St. Gallen"}, {R::Country, "CH"}},
    {{R::Salutation, "Herr"}, {R::FirstName, "Urs"}, {R::LastName, "Weber"},
     {R::Address1, "Dorfstrasse 2"}, {R::Address2, "Haus B"}, {R::Zip, "5000"},
     {R::Town, "Aarau"}},
    {{R::Salutation, "Herr"}, {R::FirstName, "Peter"}, {R::LastName, "Meier"},
     {R::Company, "Meier AG "}, {R::Address1, "Seestrasse 5"}, {R::Address3, "c/o Max Frei"},
     {R::Zip, "6000"}, {R::Town, "Luzern"}, {R::Country, "CH"}},
    {{R::LastName, "Fam. Keller"}, {R::Address1, "Hauptstrasse 12"}, {R::Address2, "Postfach"},
     {R::Zip, "4000"}, {R::Town, "Basel"}},
    {{R::Salutation, "Herr"}, {R::FirstName, "Luca"}, {R::Address1, "Via Roma 3"},
     {R::Zip, "6900"}, {R::Town, "Lugano"}},
    {{R::Company, "Druck <1012>"}, {R::Zip, "1000"}, {R::Town, "Lausanne"}},
};

// The address list under folder/unittest/; needs the application globals.
bool WriteFixture(const QString &folder)
{
    // Appended without a separator, so the folder must end with a slash. Subfolder and file name
    // must match the path the test opens.
    const QString unittest = folder + QLatin1String("unittest/");
    if (!QDir().mkpath(unittest))
        return false;
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(
        ParametriNuovoFile(IdApplicazione(400, 120, 100)), false);
    // Nothing has to be released yet, since no document was made.
    if (!document)
        return false;
    // The rows are gathered first and handed to the table in one call.
    ListaRighe rows;
    for (const auto &fields : kAddresses) {
        TipoRiga row;
        for (const auto &[id, text] : fields)
            row.SetCampo(id, text);
        rows.AppendRiga(row, true);
    }
    document->GetTabDati(R::MainTableId)->SetRighe(rows);
    // The outcome is kept instead of returned at once, so that the document goes back to the
    // manager after a failed save too.
    const bool saved = FileCartella::SaveAs(
        *document, unittest + QLatin1String("test_etichette_indirizzi.ac2"), false, false);
    ToolMgr::GetCartMgr()->Release(document, false);
    return saved;
}

} // namespace

// Builds label lists from the eight fixture rows with one layout object and one list, which the
// steps of the single slot share. A step sets the text or the line-feed flag, clears the list,
// builds and compares. The order matters: a step that does not set the text again works with the
// one left by the step before. The slot needs the file and the data path that main() prepares.
class TestStruStampaEtichette : public QObject
{
    Q_OBJECT

private slots:
    void testTrasformaRigaInCCTestoEtichetta();
};

// Goes from the opened document to its table and then through four groups of checks: the address
// layout without and with empty lines, markers without a column, and fixed text around markers.
void TestStruStampaEtichette::testTrasformaRigaInCCTestoEtichetta()
{
    TestDocumentHolder holder;
    KivCartella *kivCartella =
        holder.Open(TestSuite::Instance()->GetTestDataPath() +
                    QLatin1String("unittest/test_etichette_indirizzi.ac2"));
    QVERIFY(kivCartella);
    // The cast gives null when the document's logic is of another class; the check below ends the
    // test before the pointer is used.
    auto *rubrica = qobject_cast<KivRubrica *>(kivCartella->GetAction());
    QVERIFY(rubrica);
    KDTabDati *tabDati = rubrica->GetTabella();
    QVERIFY(tabDati);

    StruStampaEtichette struStampaEtichette;
    ListaContCampo listaEtichette;
    // A kept empty line is stored as one blank, not as an empty string.
    const QString emptyRow = QStringLiteral(" ");

    // Empty lines dropped, every line trimmed.
    struStampaEtichette.ImpostaTestoIndirizzi();
    struStampaEtichette.preservaLineFeeds = false;
    // A build appends to the list, so without clearing it a second build would leave sixteen
    // labels instead of eight.
    listaEtichette.Clear();
    QVERIFY(struStampaEtichette.CreaListaEtichette(*tabDati, listaEtichette));
    QCOMPARE(listaEtichette.GetCount(), 8);
    // count() is the number of columns in use. Label 0 has its five lines and nothing else,
    // because the row number 0 is not stored.
    QCOMPARE(listaEtichette.At(0).count(), 5);
    // Three lines, plus one column for the row number, which is stored from row 1 on.
    QCOMPARE(listaEtichette.At(1).count(), 3 + 1);
    QCOMPARE(listaEtichette.At(2).count(), 6 + 1);
    QCOMPARE(listaEtichette.At(3).count(), 5 + 1);
    // The fullest row: salutation, name, company, addresses 1 and 3, town and country make seven
    // lines; the empty address 2 is dropped.
    QCOMPARE(listaEtichette.At(4).count(), 7 + 1);
    QCOMPARE(listaEtichette.At(5).count(), 4 + 1);
    QCOMPARE(listaEtichette.At(6).count(), 4 + 1);
    // Without a salutation and both names the first two layout lines are blank and vanish, which
    // leaves company and town.
    QCOMPARE(listaEtichette.At(7).count(), 2 + 1);
    QCOMPARE(listaEtichette.At(0)[NCD_BEGIN_TEXT], QString("Herr"));
    QCOMPARE(listaEtichette.At(0)[NCD_BEGIN_TEXT + 1], QString("Hans Muster"));
    QCOMPARE(listaEtichette.At(0)[NCD_BEGIN_TEXT + 2], QString("Bahnhofstrasse 1"));
    QCOMPARE(listaEtichette.At(0)[NCD_BEGIN_TEXT + 3], QString("8001 Zurich"));
    QCOMPARE(listaEtichette.At(0)[NCD_BEGIN_TEXT + 4], QString("CH"));
    QCOMPARE(listaEtichette.At(1)[NCD_BEGIN_TEXT], QString("Frau"));
    QCOMPARE(listaEtichette.At(1)[NCD_BEGIN_TEXT + 1], QString("Anna Beispiel"));
    // Company and the three address lines are empty, so the town moves up to the third position.
    QCOMPARE(listaEtichette.At(1)[NCD_BEGIN_TEXT + 2], QString("3000 Bern"));
    QCOMPARE(listaEtichette.At(4)[NCD_BEGIN_TEXT], QString("Herr"));
    QCOMPARE(listaEtichette.At(4)[NCD_BEGIN_TEXT + 1], QString("Peter Meier"));
    // The company is stored as "Meier AG " and loses its trailing blank here; the checks with kept
    // lines expect it back.
    QCOMPARE(listaEtichette.At(4)[NCD_BEGIN_TEXT + 2], QString("Meier AG"));
    QCOMPARE(listaEtichette.At(4)[NCD_BEGIN_TEXT + 3], QString("Seestrasse 5"));
    QCOMPARE(listaEtichette.At(4)[NCD_BEGIN_TEXT + 4], QString("c/o Max Frei"));
    QCOMPARE(listaEtichette.At(4)[NCD_BEGIN_TEXT + 5], QString("6000 Luzern"));
    QCOMPARE(listaEtichette.At(4)[NCD_BEGIN_TEXT + 6], QString("CH"));
    // With no first name the layout line yields " Fam. Keller", and trimming removes the blank
    // that stood between the two names.
    QCOMPARE(listaEtichette.At(5)[NCD_BEGIN_TEXT], QString("Fam. Keller"));
    QCOMPARE(listaEtichette.At(5)[NCD_BEGIN_TEXT + 1], QString("Hauptstrasse 12"));
    QCOMPARE(listaEtichette.At(5)[NCD_BEGIN_TEXT + 2], QString("Postfach"));
    QCOMPARE(listaEtichette.At(5)[NCD_BEGIN_TEXT + 3], QString("4000 Basel"));
    QCOMPARE(listaEtichette.At(6)[NCD_BEGIN_TEXT], QString("Herr"));
    QCOMPARE(listaEtichette.At(6)[NCD_BEGIN_TEXT + 1], QString("Luca"));
    QCOMPARE(listaEtichette.At(6)[NCD_BEGIN_TEXT + 2], QString("Via Roma 3"));
    QCOMPARE(listaEtichette.At(6)[NCD_BEGIN_TEXT + 3], QString("6900 Lugano"));
    // The company's own text looks like a marker but comes out unchanged, because inserted values
    // are not searched again.
    QCOMPARE(listaEtichette.At(7)[NCD_BEGIN_TEXT], QString("Druck <1012>"));
    QCOMPARE(listaEtichette.At(7)[NCD_BEGIN_TEXT + 1], QString("1000 Lausanne"));

    // Every layout line kept, untrimmed; an empty one as a single blank.
    struStampaEtichette.ImpostaTestoIndirizzi();
    struStampaEtichette.preservaLineFeeds = true;
    listaEtichette.Clear();
    QVERIFY(struStampaEtichette.CreaListaEtichette(*tabDati, listaEtichette));
    QCOMPARE(listaEtichette.GetCount(), 8);
    // The layout has eight lines and none is dropped now, so the counts no longer depend on the
    // data: 8 for label 0, and 9 with the row number for the rest.
    QCOMPARE(listaEtichette.At(0).count(), 8);
    for (int i = 1; i < 8; ++i)
        QCOMPARE(listaEtichette.At(i).count(), 8 + 1);
    // "-" stands for an empty line, stored as emptyRow.
    const QVector<QStringList> kept = {
        {"Herr", "Hans Muster", "-", "Bahnhofstrasse 1", "-", "-", "8001 Zurich", "CH"},
        {"Frau", "Anna Beispiel", "-", "-", "-", "-", "3000 Bern", "-"},
        {},
        {},
        {"Herr", "Peter Meier", "Meier AG ", "Seestrasse 5", "-", "c/o Max Frei", "6000 Luzern",
         "CH"},
        {"-", " Fam. Keller", "-", "Hauptstrasse 12", "Postfach", "-", "4000 Basel", "-"},
        {"Herr", "Luca ", "-", "Via Roma 3", "-", "-", "6900 Lugano", "-"},
        {"-", " ", "Druck <1012>", "-", "-", "-", "1000 Lausanne", "-"},
    };
    // Labels 2 and 3 have empty lists in kept, so the inner loop skips them; only their counts are
    // checked.
    for (int i = 0; i < kept.size(); ++i) {
        for (int k = 0; k < kept.at(i).size(); ++k) {
            // A failure names the label and the line it compared, as a written-out check would.
            const QString &line = kept.at(i).at(k);
            // Label 7 has " " instead of "-" for its name line: with both names missing, the blank
            // between the two markers is what remains. It equals emptyRow all the same.
            const bool empty = line == QLatin1String("-");
            const QByteArray actualText = "listaEtichette[" + QByteArray::number(i) +
                                          "][NCD_BEGIN_TEXT + " + QByteArray::number(k) + ']';
            const QByteArray expectedText =
                empty ? QByteArray("emptyRow") : "QString(\"" + line.toUtf8() + "\")";
            // QCOMPARE would print the loop expressions, the same for each line. The direct call
            // takes the two descriptions built above, but does not leave the function by itself,
            // hence the return.
            if (!QTest::qCompare(listaEtichette.At(i)[NCD_BEGIN_TEXT + k], empty ? emptyRow : line,
                                 actualText.constData(), expectedText.constData(), __FILE__,
                                 __LINE__))
                return;
        }
    }

    // Markers that name no column: the build still succeeds and posts a message.
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    int nrMessaggi = 0;
    // Four kinds of marker without a column: a word, a number the table does not have, a blank and
    // nothing at all.
    for (const char *text : {"<1011>\n<XXXXX>\n<1009>", "<1011>\n<25033>\n<1009>",
                             "<1011>\n< >\n<1009>", "<1011>\n<>\n<1009>"}) {
        // Taken anew before each build, since messages of earlier builds stay in the list; only a
        // rise shows that this build posted one.
        nrMessaggi = messages->GetMessageIds(kivCartella).size();
        struStampaEtichette.testoLabel = QString::fromLatin1(text);
        struStampaEtichette.preservaLineFeeds = false;
        listaEtichette.Clear();
        QVERIFY(struStampaEtichette.CreaListaEtichette(*tabDati, listaEtichette));
        QVERIFY(messages->GetMessageIds(kivCartella).size() > nrMessaggi);
    }

    // Fixed text around markers, the empty line dropped.
    struStampaEtichette.testoLabel = QStringLiteral("Nome: <1011>\n\nCognome: <1009>");
    // 1011 is the first-name column and 1009 the family name, so row 0 gives "Nome: Hans" and
    // "Cognome: Muster".
    struStampaEtichette.preservaLineFeeds = false;
    listaEtichette.Clear();
    QVERIFY(struStampaEtichette.CreaListaEtichette(*tabDati, listaEtichette));
    QVERIFY(messages->GetMessageIds(kivCartella).size() > nrMessaggi);
    QVERIFY(messages->GetMessageIds(kivCartella).size() > nrMessaggi);
    QCOMPARE(listaEtichette.At(0).count(), 2);
    QCOMPARE(listaEtichette.At(0)[NCD_BEGIN_TEXT], QString("Nome: Hans"));
    QCOMPARE(listaEtichette.At(0)[NCD_BEGIN_TEXT + 1], QString("Cognome: Muster"));

    // The same with the empty line kept.
    struStampaEtichette.preservaLineFeeds = true;
    listaEtichette.Clear();
    QVERIFY(struStampaEtichette.CreaListaEtichette(*tabDati, listaEtichette));
    QVERIFY(messages->GetMessageIds(kivCartella).size() > nrMessaggi);
    QCOMPARE(listaEtichette.At(0).count(), 3);
    QCOMPARE(listaEtichette.At(0)[NCD_BEGIN_TEXT], QString("Nome: Hans"));
    QCOMPARE(listaEtichette.At(0)[NCD_BEGIN_TEXT + 1], emptyRow);
    QCOMPARE(listaEtichette.At(0)[NCD_BEGIN_TEXT + 2], QString("Cognome: Muster"));
}

// Written out instead of using a QTest main macro, because the fixture file must exist before the
// test class runs. The order is globals, registration, fixture, data path, tests, and last the
// release of the globals.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // The folder is removed when this object goes out of scope, so it has to live until the tests
    // have run.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        qCritical("no temporary folder for the fixture");
        return 1;
    }
    // The slash is added here because the users of this path append names to it directly.
    const QString folder = dir.path() + QLatin1Char('/');
    if (!CreateAppGlobals()) {
        qCritical("the application globals could not be made");
        return 1;
    }
    RegisterKivRubrica();
    // The marker checks cause messages on purpose. With the display off they are still counted by
    // GetMessageIds().
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    const bool written = WriteFixture(folder);
    // Starts as a failure, so a fixture that could not be written ends in a non-zero exit code
    // while the globals are still released below.
    int result = 1;
    if (!written) {
        qCritical("the fixture file could not be written");
    } else {
        // Must come before the run, because the test asks the suite for this path when it opens
        // the file.
        TestSuite::Instance()->SetTestDataPath(folder);
        result = kivtest::RunTestClasses<TestStruStampaEtichette>(argc, argv);
    }
    DeleteAppGlobals();
    return result;
}

#include "tst_selfcheck_etichette.moc"
