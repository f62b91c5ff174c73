// The options of the reports by groups: the stored element, the defaults of a new record, the
// per-row options carried between the stored list and the report table, and the conversion of
// the options of version 6.

#include "kivtest.h"

#include "appglobals.h"
#include "columnids.h"
#include "datibasecartella.h"
#include "kivcartella.h"
#include "parametrinuovofile.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "reportbilancioopzioni2_versione6.h"
#include "reportbilanciopergruppi_parametri.h"
#include "tiporiga.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTest>
#include <QTextStream>

namespace {

using Record = ReportBilancioPerGruppi_Parametri;
namespace Accounts = kiv::col::Accounts;
// Column of the option cells. It has to equal the column a default Record uses, which
// newRecordDefaults checks; otherwise the helpers would look at cells that loading and saving do
// not touch.
constexpr int kOptions = 15000;

// An indent of -1 adds no white space, so two trees with the same content give the same text. The
// comparisons need this, because == on two QDomNode handles asks whether they refer to the same
// node.
QString Text(const QDomNode &node)
{
    QString text;
    QTextStream stream(&text);
    node.save(stream, -1);
    return text;
}

// Returns the document and not its element, since the tree lives only as long as a document
// handle. A temporary result lasts until the end of the full expression, which is enough for
// passing its element to a call.
QDomDocument Parse(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        qWarning("fixture XML does not parse");
    return document;
}

QStringList ChildNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// The pointers are not owned. The texts must stay alive until FillTable has copied them into the
// rows.
struct RowSpec
{
    const char *account;
    const char *group;
    const char *section;
    const char *description;
};

// Rows numbered 1, 2, 3 ... in order.
void FillTable(KDTabDati &table, const QVector<RowSpec> &specs)
{
    ListaRighe rows;
    for (const RowSpec &spec : specs) {
        TipoRiga row;
        row.SetCampo(Accounts::Account, QLatin1String(spec.account));
        row.SetCampo(Accounts::Group, QLatin1String(spec.group));
        row.SetCampo(Accounts::Section, QLatin1String(spec.section));
        row.SetCampo(Accounts::Description, QLatin1String(spec.description));
        rows.AppendRiga(row, true);
    }
    // The rows are collected first and handed to the table in one call, which replaces what the
    // table held.
    table.SetRighe(rows);
}

// Gives one text for each row in table order, empty where a row has no option. Index i belongs to
// the row numbered i + 1.
QStringList OptionsColumn(const KDTabDati &table)
{
    QStringList cells;
    const ListaRighe &rows = table.GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i)
        cells << rows.At(i).GetCampo(kOptions);
    return cells;
}

// Puts the entries under the root that the record expects in customRigaList. The caller has to
// keep the returned document or store it in the record.
QDomDocument Entries(const QString &entries)
{
    return Parse(QStringLiteral("<customRigaList>") + entries +
                 QStringLiteral("</customRigaList>"));
}

// Builds one stored entry. Account and group go into parametro1 and parametro2. The default number
// -2 is a marker for "no row number" and leaves that element out. The texts are inserted without
// escaping, so they must not contain markup.
QString Entry(const QString &tabId, const QString &options, const QString &account,
              const QString &group, const QString &section, const QString &description,
              int number = -2)
{
    QString xml = QStringLiteral("<customRiga>");
    // Only a null text leaves the table id out, which makes the entry valid for any table. An
    // empty text that is not null would write an empty element.
    if (!tabId.isNull())
        xml += QStringLiteral("<tabId>%1</tabId>").arg(tabId);
    if (number != -2)
        xml += QStringLiteral("<nrUnicoRiga>%1</nrUnicoRiga>").arg(number);
    // The arg() call with several texts replaces all places in one pass, so a percent sign with a
    // digit inside one text is not filled in by the next one.
    xml += QStringLiteral("<opzioni>%1</opzioni><parametro1>%2</parametro1>"
                          "<parametro2>%3</parametro2><sezione>%4</sezione>"
                          "<descrizione>%5</descrizione></customRiga>")
               .arg(options, account, group, section, description);
    return xml;
}

// Every member away from its construction value.
Record Filled()
{
    Record r;
    r.ccTesti.SetString(1, QStringLiteral("Gewinn"));
    r.ccTestiOri.SetString(2, QStringLiteral("Verlust"));
    r.ccMargini.SetMargin1(12.5f);
    r.csFontName = QStringLiteral("Tahoma");
    // The umlaut, the ampersand and the angle brackets have to be escaped on writing and restored
    // on reading.
    r.csIntestazione1 = QStringLiteral("M\u00fcller & Co <AG>");
    r.csIntestazione2 = QStringLiteral("two");
    r.csIntestazione3 = QStringLiteral("three");
    r.csIntestazione4 = QStringLiteral("four");
    r.csIntestazione4Periodo = QStringLiteral("four by period");
    r.conData = true;
    // This flag and conMovimentoConto are true in a new record, so here false is the value that
    // shows whether they are stored.
    r.conIntestazionePeriodo = false;
    r.conMovimentoConto = false;
    r.conNumeriPagina = true;
    r.conPaginaIniziale = true;
    r.conSaldiAZero = true;
    r.visualizzaTabellaJournalCalc = true;
    r.visualizzaTabellaPeriodo = true;
    r.paramContiPeriodo.tipoSuddivisione = 1;
    r.paramContiPeriodo.contiPeriodiNrMesi = 3;
    r.parametriColonne.colonne << ColonnaReport::CreaColonna(
        QStringLiteral("ACTUAL"), QStringLiteral("PL"), nullptr, true);
    r.parametriStile.stileSelezionato = 4;
    r.parametriStile.nZoom = 80;
    r.usaReportContabile = true;
    r.tipoReportContabile = 3;
    r.segnalaMancaRagrReportContabile = true;
    r.ncdRaggruppamentoReportContabile = 1014;
    r.csNomeFileReportContabile = QStringLiteral("report.ac2");
    r.parametriReport.SetTestoFlags(QStringLiteral("XL;G2"));
    r.customRigaList = Entries(Entry("151", "XL", "1000", "", "", "Cash", 3));
    r.lastPage = 2;
    r.csDescrizioneParametri = QStringLiteral("mine");
    r.apriDialogoImpostazioni = false;
    return r;
}

// A failing QCOMPARE returns from this helper only. The calling slot is marked as failed but goes
// on with its next line.
void CompareMembers(const Record &a, const Record &b)
{
    QCOMPARE(a.ccTesti, b.ccTesti);
    QCOMPARE(a.ccTestiOri, b.ccTestiOri);
    // The cast selects the comparison of the base class, so the margins are compared by the fields
    // they hold.
    QCOMPARE(static_cast<const ContCampo &>(a.ccMargini), static_cast<const ContCampo &>(b.ccMargini));
    QCOMPARE(a.csFontName, b.csFontName);
    QCOMPARE(a.csIntestazione1, b.csIntestazione1);
    QCOMPARE(a.csIntestazione2, b.csIntestazione2);
    QCOMPARE(a.csIntestazione3, b.csIntestazione3);
    QCOMPARE(a.csIntestazione4, b.csIntestazione4);
    QCOMPARE(a.csIntestazione4Periodo, b.csIntestazione4Periodo);
    QCOMPARE(a.conData, b.conData);
    QCOMPARE(a.conIntestazionePeriodo, b.conIntestazionePeriodo);
    QCOMPARE(a.conMovimentoConto, b.conMovimentoConto);
    QCOMPARE(a.conNumeriPagina, b.conNumeriPagina);
    QCOMPARE(a.conPaginaIniziale, b.conPaginaIniziale);
    QCOMPARE(a.conSaldiAZero, b.conSaldiAZero);
    QCOMPARE(a.visualizzaTabellaJournalCalc, b.visualizzaTabellaJournalCalc);
    QCOMPARE(a.visualizzaTabellaPeriodo, b.visualizzaTabellaPeriodo);
    QVERIFY(a.paramContiPeriodo == b.paramContiPeriodo);
    QVERIFY(a.parametriColonne == b.parametriColonne);
    QVERIFY(a.parametriStile == b.parametriStile);
    QCOMPARE(a.usaReportContabile, b.usaReportContabile);
    QCOMPARE(a.tipoReportContabile, b.tipoReportContabile);
    QCOMPARE(a.segnalaMancaRagrReportContabile, b.segnalaMancaRagrReportContabile);
    QCOMPARE(a.ncdRaggruppamentoReportContabile, b.ncdRaggruppamentoReportContabile);
    QCOMPARE(a.csNomeFileReportContabile, b.csNomeFileReportContabile);
    QCOMPARE(a.GetTestoFlagsReport(), b.GetTestoFlagsReport());
    // Compared as text because the two records hold separate trees, which are equal in content but
    // not the same nodes.
    QCOMPARE(Text(a.customRigaList.documentElement()), Text(b.customRigaList.documentElement()));
    QCOMPARE(a.lastPage, b.lastPage);
    QCOMPARE(a.csDescrizioneParametri, b.csDescrizioneParametri);
    QCOMPARE(a.apriDialogoImpostazioni, b.apriDialogoImpostazioni);
}

} // namespace

// The slots share no records or tables. The two slots that need the application globals create
// them and delete them again; the others build their records without creating any.
class TestGroupsOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void withDocument()
    {
        QVERIFY(CreateAppGlobals());
        {
            // The inner block makes sure that the document and the record are destroyed before the
            // globals they were built with are deleted.
            ParametriNuovoFile creation;
            KivCartella document(creation);
            DatiBaseCartella data = document.GetDatiBase();
            data.intestazione1 = QStringLiteral("Muster AG");
            data.intestazione2 = QStringLiteral("Year 2005");
            // The base data is edited in a local copy, so it has to be set back before the record
            // is built. The record takes its first two headings from the document during
            // construction.
            document.SetDatiBase(data, nullptr);
            const Record r(&document, 15000);
            QCOMPARE(r.csIntestazione1, QStringLiteral("Muster AG"));
            QCOMPARE(r.csIntestazione2, QStringLiteral("Year 2005"));
            QVERIFY(r.csIntestazione3.isEmpty());
            QCOMPARE(r.ccTesti.Valore(1), QStringLiteral("Profit"));
            QCOMPARE(r.ccTesti.Valore(2), QStringLiteral("Loss"));
            QCOMPARE(r.ccTesti.Valore(3), QStringLiteral("Profit and Loss"));
            // Three texts are filled in when a document is given, and the original texts start as
            // an equal copy. A record without a document has none, as newRecordDefaults checks.
            QCOMPARE(r.ccTesti.count(), 3);
            QCOMPARE(r.ccTestiOri, r.ccTesti);
            QVERIFY(!r.parametriColonne.colonne.isEmpty());
            // No budget anywhere, no currency accounting: neither column is offered first.
            for (const ColonnaReport &column : r.parametriColonne.colonne) {
                QVERIFY(column.idColonna != QLatin1String("BUDGET"));
                QVERIFY(!column.idColonna.contains(QLatin1String("CURRENCY")));
            }
        }
        DeleteAppGlobals();
    }

    void newRecordDefaults()
    {
        QVERIFY(CreateAppGlobals());
        // The font has to be set before the record is built, because the constructor takes it from
        // the settings.
        ToolMgr::GetImpostazioni()->FontName = QStringLiteral("Verdana");
        const Record r;
        // The globals are gone before the checks start, so the record must hold its own copies and
        // its getters must work without them.
        DeleteAppGlobals();
        QCOMPARE(r.GetTestoFlagsReport(), QStringLiteral("XE"));
        QVERIFY(r.conIntestazionePeriodo);
        QVERIFY(r.conMovimentoConto);
        QVERIFY(!r.conData && !r.conNumeriPagina && !r.conPaginaIniziale && !r.conSaldiAZero);
        QCOMPARE(r.ncdRaggruppamentoReportContabile, -1);
        QCOMPARE(r.csFontName, QStringLiteral("Verdana"));
        QCOMPARE(r.parametriStile.stileSelezionato, 2);
        QCOMPARE(r.parametriStile.GetBuilders().keys(), (QList<int>{0, 1, 2, 3, 4, 5}));
        // FormatoPagina's own defaults: top 25, left 25 mm.
        QCOMPARE(r.ccMargini.GetMargin1(), 25.0f);
        QCOMPARE(r.ccMargini.GetMargin3(), 25.0f);
        QVERIFY(r.parametriColonne.colonne.isEmpty());
        QCOMPARE(r.ccTesti.count(), 0);
        QVERIFY(r.apriDialogoImpostazioni);
        QVERIFY(r.customRigaList.documentElement().isNull());
        QCOMPARE(r.GetColonnaOpzioni(), 15000);
        // The second argument is the options column and comes back unchanged. A null document is
        // accepted, and here the record is built without globals as well.
        QCOMPARE(Record(static_cast<const KivCartella *>(nullptr), 14000).GetColonnaOpzioni(), 14000);
        QCOMPARE(r.GetColonnaConto(), 1011);
        QCOMPARE(r.GetColonnaGruppo(), 1010);
        QCOMPARE(r.GetColonnaSezione(), 4);
        QCOMPARE(r.GetColonnaDescrizione(), 1012);
    }

    void writeOrderAndReadBack()
    {
        const Record filled = Filled();
        const QDomElement written = filled.ScriviInXml();
        QCOMPARE(written.tagName(), QStringLiteral("ReportBilancioPerGruppi_Parametri"));
        // The exact order is compared, so a new element has to be placed here on purpose. The
        // settings of nested objects, such as parametriStile, appear as one element each.
        QCOMPARE(ChildNames(written),
                 (QStringList{"conIntestazionePeriodo", "conData", "conNumeriPagina",
                              "conPaginaIniziale", "conMovimentoConto", "conSaldiAZero",
                              "visualizzaTabellaJournalCalc", "visualizzaTabellaPeriodo",
                              "usaReportContabile", "tipoReportContabile",
                              "segnalaMancaRagrReportContabile",
                              "ncdRaggruppamentoReportContabile", "csFontName",
                              "csIntestazione1", "csIntestazione2", "csIntestazione3",
                              "csIntestazione4", "csIntestazione4Periodo",
                              "csNomeFileReportContabile", "parametriReport", "customRigaList",
                              "ccMargini", "ccTesti", "ccTestiOri", "parametriStile",
                              "parametriColonne", "paramContiPeriodo",
                              "ParametriDlgCC_default"}));
        // False is an empty element.
        QVERIFY(written.firstChildElement(QStringLiteral("conIntestazionePeriodo")).text().isEmpty());
        // Reading starts from a new record, whose values differ from those of Filled, so a member
        // that is not read keeps its default and fails the comparison. lastPage,
        // csDescrizioneParametri and apriDialogoImpostazioni have no element of their own in the
        // list above, yet they have to come back too.
        Record reread;
        reread.LeggiDaXml(written);
        CompareMembers(reread, filled);

        // The parent node reads the same as the element.
        QDomDocument holder;
        QDomElement parent = holder.createElement(QStringLiteral("composition"));
        holder.appendChild(parent);
        // A node belongs to the document that made it, so it is imported before it is appended.
        // The argument true copies the children as well; without it only an empty element would
        // arrive.
        parent.appendChild(holder.importNode(written, true));
        Record viaParent;
        viaParent.LeggiDaXml(parent);
        CompareMembers(viaParent, filled);
    }

    void readingRules()
    {
        // Starting from a filled record shows the difference between a member that is kept and one
        // that is emptied when its element is missing.
        Record r = Filled();
        r.LeggiDaXml(Parse(QStringLiteral("<ReportBilancioPerGruppi_Parametri>"
                                          "<conData>0</conData><conMovimentoConto/>"
                                          "</ReportBilancioPerGruppi_Parametri>"))
                         .documentElement());
        QVERIFY(r.conData);             // "0" is a text, so true
        QVERIFY(!r.conMovimentoConto);  // empty is false
        QCOMPARE(r.csFontName, QStringLiteral("Tahoma")); // missing: kept
        QCOMPARE(r.csIntestazione3, QStringLiteral("three"));
        QCOMPARE(r.tipoReportContabile, 3);
        QCOMPARE(r.parametriStile.nZoom, 80);
        QVERIFY(r.GetTestoFlagsReport().isEmpty());                 // missing: emptied
        QVERIFY(r.customRigaList.documentElement().isNull());       // missing: no rows
        // A null node changes nothing.
        Record untouched = Filled();
        untouched.LeggiDaXml(QDomNode());
        CompareMembers(untouched, Filled());
    }

    void copiesOwnTheirRows()
    {
        Record a = Filled();
        // One copy is made by the constructor and one by assignment, since both have to give the
        // new record its own rows. Copying a QDomDocument alone only shares the tree.
        Record b(a);
        Record c;
        c = a;
        KDTabDati table(nullptr, kiv::tab::AccountsReport);
        FillTable(table, {{"2000", "", "", "Bank"}});
        // GetRighe gives read access only, so the slots change a copy of the rows and set it back
        // into the table. Without SetRighe the new option would not reach the table.
        ListaRighe rows = table.GetRighe();
        rows.SetCampo(0, kOptions, QStringLiteral("XS"));
        table.SetRighe(rows);
        a.SalvaOpzioniRighe(&table);
        // Saving replaced the entry of account 1000 in this record by one for account 2000. The
        // two copies must still hold the old entry.
        QVERIFY(Text(a.customRigaList).contains(QStringLiteral("2000")));
        QCOMPARE(Text(b.customRigaList.documentElement()),
                 Text(Filled().customRigaList.documentElement()));
        QCOMPARE(Text(c.customRigaList.documentElement()),
                 Text(Filled().customRigaList.documentElement()));
    }

    void loadChoosesRow_data()
    {
        QTest::addColumn<QString>("entry");
        // One expected option for each of the eight rows that loadChoosesRow builds, in row order.
        // An entry that finds no row leaves all of them empty.
        QTest::addColumn<QStringList>("expected");
        // Rows: 1 "1000" Cash in group-less section 1; 2 and 3 both account "1020"; 4 group
        // "10"; 5 and 6 section "2"; 7 description "Loans" alone.
        const QString n;
        // Account 1000 occurs once, so the row is taken even though its description is now "Cash".
        QTest::newRow("account single, description changed")
            << Entry("151", "A", "1000", "", "", "Old cash")
            << QStringList{"A", "", "", "", "", "", "", ""};
        // Account 1020 is in rows 2 and 3, so the account alone does not decide. "Bank B" picks
        // row 3.
        QTest::newRow("account twice, description decides")
            << Entry("151", "A", "1020", "", "", "Bank B")
            << QStringList{"", "", "A", "", "", "", "", ""};
        // With no description to tell rows 2 and 3 apart, the stored row number 2 is the last
        // means.
        QTest::newRow("account twice, only the number decides")
            << Entry("151", "A", "1020", "", "", "", 2)
            << QStringList{"", "A", "", "", "", "", "", ""};
        QTest::newRow("group")
            << Entry("151", "A", "", "10", "", "")
            << QStringList{"", "", "", "A", "", "", "", ""};
        // Section 2 covers rows 5 and 6, and the description "Second" picks row 6 between them.
        QTest::newRow("section two rows, with description")
            << Entry("151", "A", "", "", "2", "Second")
            << QStringList{"", "", "", "", "", "A", "", ""};
        // Only row 1 has section 1, so the description is not needed and may differ.
        QTest::newRow("section single")
            << Entry("151", "A", "", "", "1", "whatever")
            << QStringList{"A", "", "", "", "", "", "", ""};
        // A known section decides alone: a row of that description in another section is
        // not taken, the row number is.
        QTest::newRow("section two rows, description elsewhere")
            << Entry("151", "A", "", "", "2", "Loans")
            << QStringList{"", "", "", "", "", "", "", ""};
        // The same entry with number 5 reaches row 5. The number is used after section and
        // description have found no single row.
        QTest::newRow("section two rows, description elsewhere, row number")
            << Entry("151", "A", "", "", "2", "Loans", 5)
            << QStringList{"", "", "", "", "A", "", "", ""};
        // No row has section 9. Only then is the description searched in the whole table, where
        // "Loans" is row 7.
        QTest::newRow("section missing, description single")
            << Entry("151", "A", "", "", "9", "Loans")
            << QStringList{"", "", "", "", "", "", "A", ""};
        QTest::newRow("description only")
            << Entry("151", "A", "", "", "", "Loans")
            << QStringList{"", "", "", "", "", "", "A", ""};
        // The null text leaves the table id out, so the entry fits any table.
        QTest::newRow("any table")
            << Entry(n, "A", "1000", "", "", "")
            << QStringList{"A", "", "", "", "", "", "", ""};
        // Table 152 is not the table being loaded, which is saved as 151. A fitting account and a
        // fitting row number must not override that.
        QTest::newRow("other table never")
            << Entry("152", "A", "1000", "", "", "", 1)
            << QStringList{"", "", "", "", "", "", "", ""};
        // The id must be a number as a whole. "151x" is neither cut down to 151 nor treated as a
        // missing id.
        QTest::newRow("garbage table id")
            << Entry("151x", "A", "1000", "", "", "")
            << QStringList{"", "", "", "", "", "", "", ""};
        // A negative id is a table that does not match and not a sign for "any table".
        QTest::newRow("negative table id")
            << Entry("-1", "A", "1000", "", "", "")
            << QStringList{"", "", "", "", "", "", "", ""};
        QTest::newRow("no keys, row number")
            << Entry("151", "A", "", "", "", "", 8)
            << QStringList{"", "", "", "", "", "", "", "A"};
        // Two rows fit and nothing tells them apart, so the option is dropped and not given to the
        // first row found.
        QTest::newRow("unmatched and no number is dropped")
            << Entry("151", "A", "1020", "", "", "")
            << QStringList{"", "", "", "", "", "", "", ""};
        QTest::newRow("row number not a number")
            << QStringLiteral("<customRiga><nrUnicoRiga>abc</nrUnicoRiga><opzioni>A</opzioni>"
                              "</customRiga>")
            << QStringList{"", "", "", "", "", "", "", ""};
        // The number 10^20 does not fit into 64 bits. It must count as no row number and not wrap
        // around to some row.
        QTest::newRow("row number too big")
            << QStringLiteral("<customRiga><nrUnicoRiga>100000000000000000000</nrUnicoRiga>"
                              "<opzioni>A</opzioni></customRiga>")
            << QStringList{"", "", "", "", "", "", "", ""};
        QTest::newRow("entry without children") << QStringLiteral("<customRiga/>")
                                                << QStringList{"", "", "", "", "", "", "", ""};
        // Entries are recognised by their children and not by their own tag. The nested list
        // inside the entry must not be mistaken for the list itself.
        QTest::newRow("entry of another name, nested list")
            << QStringLiteral("<other><parametro1>1000</parametro1><opzioni>A</opzioni>"
                              "<customRigaList/></other>")
            << QStringList{"A", "", "", "", "", "", "", ""};
    }
    void loadChoosesRow()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, expected);
        KDTabDati table(nullptr, kiv::tab::AccountsReport);
        FillTable(table, {{"1000", "", "1", "Cash"},
                          {"1020", "", "", "Bank A"},
                          {"1020", "", "", "Bank B"},
                          {"", "10", "", "Current assets"},
                          {"", "", "2", "First"},
                          {"", "", "2", "Second"},
                          {"2400", "", "", "Loans"},
                          {"", "", "", "Notes"}});
        // A stale option of an earlier run is removed first.
        ListaRighe rows = table.GetRighe();
        // Index 7 is row 8, which the entries leave empty except for the one with row number 8. An
        // option that was not cleared before loading would show up there.
        rows.SetCampo(7, kOptions, QStringLiteral("stale"));
        table.SetRighe(rows);
        Record r;
        r.customRigaList = Entries(entry);
        r.CaricaOpzioniRighe(&table);
        QCOMPARE(OptionsColumn(table), expected);
    }

    void saveKeepsOtherTablesFirst()
    {
        KDTabDati table(nullptr, kiv::tab::AccountsReport);
        FillTable(table, {{"1000", "", "1", "Cash"}, {"", "10", "", "Assets"}, {"2000", "", "", "B"}});
        Record r;
        // Two entries of other tables stand around two that belong to this table, one by its id
        // 151 and one because it names no table. Saving has to keep the first kind and write the
        // second kind anew from the rows.
        const QString other1 = Entry("152", "X1", "3000", "", "", "", 5);
        const QString other2 = Entry("7", "X2", "", "", "", "D", 1);
        r.customRigaList = Entries(other1 + Entry("151", "old", "1000", "", "", "") +
                                   Entry(QString(), "any", "2000", "", "", "") + other2);
        r.CaricaOpzioniRighe(&table);
        QCOMPARE(OptionsColumn(table), (QStringList{"old", "", "any"}));

        ListaRighe rows = table.GetRighe();
        // Row 1 loses its option and row 2 gets one, while row 3 keeps "any". After saving, rows 2
        // and 3 each give one entry and row 1 gives none.
        rows.SetCampo(0, kOptions, QString());
        rows.SetCampo(1, kOptions, QStringLiteral("XS;G1"));
        table.SetRighe(rows);
        r.SalvaOpzioniRighe(&table);
        const QDomElement root = r.customRigaList.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("customRigaList"));
        // Two kept entries and two written from the rows make four. If the entry without a table
        // id were also kept as a foreign one, there would be five.
        QCOMPARE(ChildNames(root), (QStringList{"customRiga", "customRiga", "customRiga", "customRiga"}));
        QDomElement e = root.firstChildElement();
        // The kept entries come first, in their old order and with unchanged content, although
        // they stood apart in the list before.
        QCOMPARE(Text(e), Text(Parse(other1).documentElement()));
        e = e.nextSiblingElement();
        QCOMPARE(Text(e), Text(Parse(other2).documentElement()));
        // Row 2 of the table, number 2: every column written, empty ones too.
        e = e.nextSiblingElement();
        QCOMPARE(ChildNames(e), (QStringList{"tabId", "nrUnicoRiga", "opzioni", "parametro1",
                                             "parametro2", "sezione", "descrizione"}));
        QCOMPARE(e.firstChildElement(QStringLiteral("tabId")).text(), QStringLiteral("151"));
        QCOMPARE(e.firstChildElement(QStringLiteral("nrUnicoRiga")).text(), QStringLiteral("2"));
        QCOMPARE(e.firstChildElement(QStringLiteral("opzioni")).text(), QStringLiteral("XS;G1"));
        QCOMPARE(e.firstChildElement(QStringLiteral("parametro2")).text(), QStringLiteral("10"));
        QCOMPARE(e.firstChildElement(QStringLiteral("descrizione")).text(), QStringLiteral("Assets"));
        e = e.nextSiblingElement();
        // The entry that had no table id is now written from row 3, after row 2, so the new
        // entries follow the order of the rows.
        QCOMPARE(e.firstChildElement(QStringLiteral("parametro1")).text(), QStringLiteral("2000"));

        // The round trip through the table gives the same options back.
        r.CancellaOpzioniRighe(&table);
        QCOMPARE(OptionsColumn(table), (QStringList{"", "", ""}));
        // Loading uses the entries just saved: row 1 stays empty because its old entry was not
        // written again.
        r.CaricaOpzioniRighe(&table);
        QCOMPARE(OptionsColumn(table), (QStringList{"", "XS;G1", "any"}));

        // Without options only the other tables' entries stay; none gives an empty list.
        r.CancellaOpzioniRighe(&table);
        r.SalvaOpzioniRighe(&table);
        // The rows are empty now, so nothing is written for this table, and the entries of tables
        // 152 and 7 remain.
        QCOMPARE(r.customRigaList.documentElement().childNodes().count(), 2);
        Record lone;
        // A record that had no list at all gets a root element even when there is nothing to
        // store, so the element is written empty.
        lone.SalvaOpzioniRighe(&table);
        QCOMPARE(Text(lone.ScriviInXml().firstChildElement(QStringLiteral("customRigaList"))),
                 QStringLiteral("<customRigaList/>"));
        // No table: nothing happens.
        lone.SalvaOpzioniRighe(nullptr);
        lone.CaricaOpzioniRighe(nullptr);
        lone.CancellaOpzioniRighe(nullptr);
    }

    void manyEntriesLoad()
    {
        KDTabDati table(nullptr, kiv::tab::AccountsReport);
        // Owns the account texts that the row descriptions point to. The pointers are taken in a
        // second loop, when the list no longer grows, and the list lives until the table has been
        // filled.
        QVector<QByteArray> texts;
        QVector<RowSpec> specs;
        texts.reserve(1000);
        for (int i = 0; i < 1000; ++i)
            texts << QByteArray::number(1000 + i);
        for (int i = 0; i < 1000; ++i)
            specs.append({texts[i].constData(), "", "", ""});
        FillTable(table, specs);
        QString xml;
        // Each of the 1000 accounts gets 100 entries. Comparing each entry with each row would
        // take 100 million comparisons, so loading needs a faster way to find the row.
        for (int i = 0; i < 100000; ++i)
            xml += QStringLiteral("<customRiga><tabId>151</tabId><opzioni>O%1</opzioni>"
                                  "<parametro1>%2</parametro1></customRiga>")
                       .arg(i)
                       .arg(1000 + i % 1000);
        Record r;
        r.customRigaList = Entries(xml);
        r.CaricaOpzioniRighe(&table);
        // The last entry for account 1000 + k is entry 99000 + k.
        const QStringList cells = OptionsColumn(table);
        // Later entries overwrite earlier ones. Account 1000 gets entries 0, 1000, 2000 and so on
        // up to 99000, and the last one stays.
        QCOMPARE(cells.first(), QStringLiteral("O99000"));
        QCOMPARE(cells.last(), QStringLiteral("O99999"));
    }

    void convertFromVersion6()
    {
        ReportBilancioOpzioni2_Versione6 old;
        old.conNumeriConto = true;
        old.conSaldoPrecedente = true;
        old.conPercentuali = true;
        old.conBudget = true;
        old.conImportiInDivisa = false;
        old.conData = true;
        old.csIntestazione2 = QStringLiteral("2005");
        old.parametriReport.SetTestoFlags(QStringLiteral("XL"));
        old.parametriStile.stileSelezionato = 3;
        old.parametriStile.nZoom = 90;
        old.parametriStile.csOrientamento = QStringLiteral("landscape");
        old.customRigaList = Entries(Entry("151", "A", "1000", "", "", ""));
        // Converting into a filled record shows which members the conversion replaces and which it
        // leaves alone.
        Record r = Filled();
        r.ConvertiDaVersione6(old, nullptr);
        QStringList columns;
        for (const ColonnaReport &column : r.parametriColonne.colonne)
            columns << column.grColonna + QLatin1Char(' ') + column.idColonna;
        // The order of the columns follows from the options. Account numbers come first in BALANCE
        // and PL, the opening balance appears only in BALANCE, and the budget only in PL. A
        // percentage column follows each opening and actual column but not the budget, and NOTES
        // gets the description alone. The column that Filled had set is gone.
        QCOMPARE(columns,
                 (QStringList{"BALANCE VIRTUAL_ACCOUNT", "BALANCE VIRTUAL_DESCRIPTION",
                              "BALANCE ACTUAL_OPENING", "BALANCE ACTUAL_OPENING_ROWPERCENTAGE",
                              "BALANCE ACTUAL", "BALANCE ACTUAL_ROWPERCENTAGE",
                              "PL VIRTUAL_ACCOUNT", "PL VIRTUAL_DESCRIPTION", "PL ACTUAL",
                              "PL ACTUAL_ROWPERCENTAGE", "PL BUDGET", "NOTES VIRTUAL_DESCRIPTION"}));
        QVERIFY(!r.apriDialogoImpostazioni);
        QVERIFY(r.conData);
        QCOMPARE(r.csIntestazione2, QStringLiteral("2005"));
        QCOMPARE(r.parametriStile.stileSelezionato, 3);
        QCOMPARE(r.parametriStile.nZoom, 90);
        QCOMPARE(r.parametriStile.csOrientamento, QStringLiteral("landscape"));
        // The flags are sorted because their order in the text does not matter here. XL comes from
        // the old record, XE stands beside it, and the G2 that Filled had set is no longer there.
        QStringList flags = r.GetTestoFlagsReport().split(QLatin1Char(';'));
        flags.sort();
        QCOMPARE(flags, (QStringList{"XE", "XL"}));
        // The stored row options are taken over with unchanged content, so they can be loaded into
        // the table like those of a current record.
        QCOMPARE(Text(r.customRigaList.documentElement()),
                 Text(old.customRigaList.documentElement()));
        // Not taken from the old record.
        QCOMPARE(r.csFontName, QStringLiteral("Tahoma"));
        QCOMPARE(r.csIntestazione4Periodo, QStringLiteral("four by period"));
        QVERIFY(!r.conMovimentoConto);
        QCOMPARE(r.csNomeFileReportContabile, QStringLiteral("report.ac2"));
        QCOMPARE(r.ccTesti.Valore(1), QStringLiteral("Gewinn"));

        // The currency column when the old record had it, without numbers or percentages.
        ReportBilancioOpzioni2_Versione6 plain;
        plain.conPercentuali = false;
        plain.conImportiInDivisa = true;
        Record p;
        p.ConvertiDaVersione6(plain, nullptr);
        columns.clear();
        for (const ColonnaReport &column : p.parametriColonne.colonne)
            columns << column.grColonna + QLatin1Char(' ') + column.idColonna;
        // The currency column stands before the actual one and only in BALANCE. Nothing is left of
        // the account, percentage, opening and budget columns, whose options are off in this
        // record.
        QCOMPARE(columns, (QStringList{"BALANCE VIRTUAL_DESCRIPTION",
                                       "BALANCE ACTUAL_FOREIGNCURRENCY", "BALANCE ACTUAL",
                                       "PL VIRTUAL_DESCRIPTION", "PL ACTUAL",
                                       "NOTES VIRTUAL_DESCRIPTION"}));
    }
};

QTEST_GUILESS_MAIN(TestGroupsOptions)
#include "tst_groupsoptions.moc"
