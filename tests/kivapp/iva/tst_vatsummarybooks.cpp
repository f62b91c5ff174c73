// The VAT summary over whole books: the same table after a save and reopen through the
// document manager, its rows in the XML form as an outside reader finds them, and, on generated
// books, totals that equal independent sums over the transactions.
#include "kivtest.h"

#include "riassuntoiva.h"
#include "riassuntoiva_parametri.h"
#include "vatbook.h"

#include "appextention.h"
#include "archiviato.h"
#include "cb_archiviato.h"
#include "bigledger.h"
#include "cdecimal.h"
#include "waittool.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kiv::col;
using namespace vattest;

namespace {

QString Cell(KDTabDati *report, const QString &key, int column)
{
    for (int i = 0; i < report->GetRowCount(); ++i) {
        const TipoRiga &row = report->GetRighe().At(i);
        if (row.GetCampo(VatReport::Group) == key)
            return row.GetCampo(column);
    }
    return QStringLiteral("<none>");
}

// A sum written as the table writes amounts: two decimals, empty for zero.
QString Text(const CDecimal &sum)
{
    return sum.GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP));
}

// One XPath answer of xmllint over the file; "<failed>" when it did not run.
QString XPath(const QString &file, const QString &expression)
{
    QProcess process;
    process.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--xpath"), expression, file});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("<failed>");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

class TestVatSummaryBooks : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    // The book written to a file and read back: the accounting's VAT summary gives the table
    // worked out by hand; the XML form of the table with the options the VAT returns ask
    // ("abCdefg": totals per code only) holds no transaction and the figures they read.
    void savedBookAndItsXml()
    {
        QVERIFY(m_globals->ok);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("vat.ac2"));
        {
            Holder book(IdApplicazione(100, 110, 100));
            ContBase *logic = FillDoubleEntry(book.Logic());
            QVERIFY(logic);
            logic->WritePrintSettings();
            QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));
        }
        Holder reopened(ToolMgr::GetCartMgr()->Apri(path, QString(), false));
        ContBase *logic = reopened.Logic();
        QVERIFY(logic);
        KivDataUnit *table = logic->CreateVatSummaryTable(RiassuntoIva_Parametri());
        QCOMPARE(table, static_cast<KivDataUnit *>(logic->GetTabRiassuntoIva()));
        QCOMPARE(Lines(logic->GetTabRiassuntoIva()), DefaultTable());

        if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
            QSKIP("xmllint is not installed (scripts/install-deps.sh installs it)");
        RiassuntoIva_Parametri options;
        options.LeggiDaParametriComando({{QStringLiteral("vat_op"), QStringLiteral("abCdefg")}});
        QVERIFY(!options.includiMov && options.includiCodici && !options.includiPerc);
        // The archive of the whole document computes the table itself with the options of
        // its command.
        const QString xml = dir.filePath(QStringLiteral("vat.xml"));
        {
            QFile file(xml);
            QVERIFY(file.open(QIODevice::WriteOnly));
            CB_ArchiviaTo archive(reopened.document, 2);
            archive.ImpostaNomeFileDefault();
            archive.GetParametri()->LeggiDaParametriComando(
                {{QStringLiteral("vat_op"), QStringLiteral("abCdefg")}});
            QVERIFY(archive.Esegui(file));
        }
        // The table of the whole year; the archive adds one per period after it.
        const QString rows = QStringLiteral("//Table[@ID='VatReport' and not(@Period)]/RowList/Row");
        QCOMPARE(XPath(xml, QStringLiteral("count(//Table[@ID='VatReport']//Row[Date])")),
                 QStringLiteral("0"));
        // The blank row first, then per side its code total, the side and its blank row, and the
        // overall total: 1 + 3 + 3 + 1.
        QCOMPARE(XPath(xml, QStringLiteral("count(%1)").arg(rows)), QStringLiteral("8"));
        // Every row is a total row or a blank one: none carries a date.
        QCOMPARE(XPath(xml, QStringLiteral("count(%1[Date])").arg(rows)), QStringLiteral("0"));
        QCOMPARE(XPath(xml, QStringLiteral("number(%1[Group='_c_V1']/VatTaxable)").arg(rows)),
                 QStringLiteral("900"));
        QCOMPARE(XPath(xml, QStringLiteral("number(%1[Group='_c_V1']/VatBalance)").arg(rows)),
                 QStringLiteral("-72"));
        QCOMPARE(XPath(xml, QStringLiteral("number(%1[Group='_tot_']/VatBalance)").arg(rows)),
                 QStringLiteral("-32"));
        QCOMPARE(XPath(xml, QStringLiteral("count(%1[Group='_tot_']/VatTaxable)").arg(rows)),
                 QStringLiteral("0"));
    }

    // Generated books: the overall and per-code VAT equal sums taken straight from the
    // transactions' VAT columns, the balance is recoverable minus due, and a second run gives
    // the same table.
    void totalsEqualTransactionSums_data()
    {
        QTest::addColumn<uint>("seed");
        for (uint seed : {1u, 7u, 2027u, 424242u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }

    void totalsEqualTransactionSums()
    {
        QFETCH(uint, seed);
        QVERIFY(m_globals->ok);
        ContDoppia *made = bigledger::NewBook(seed, 1500);
        QVERIFY(made);
        Holder book(made->GetDocument());
        auto *logic = qobject_cast<ContDoppia *>(book.Logic());
        QVERIFY(logic);
        logic->RecheckAll();

        CDecimal due, recoverable;
        QHash<QString, CDecimal> dueByCode, recoverableByCode;
        const ListaRighe &moves = logic->GetTabMovimenti()->GetRighe();
        int withVat = 0;
        for (int i = 0; i < moves.GetCount(); ++i) {
            const TipoRiga &row = moves.At(i);
            QString code = row.GetCampo(Transactions::VatCode);
            const bool negative = StripMinusSign(code);
            if (code.isEmpty())
                continue;
            ++withVat;
            CDecimal amount = CDecimal(row.GetCampo(Transactions::VatPosted)).Abs();
            if (negative)
                amount = amount.Negativo();
            if (row.GetCampo(Transactions::VatIsDue).isEmpty()) {
                recoverable += amount;
                recoverableByCode[code] += amount;
            } else {
                due += amount;
                dueByCode[code] += amount;
            }
        }
        QVERIFY(withVat > 100);
        QVERIFY(!due.IsZero() && !recoverable.IsZero());

        KDTabDati *report = logic->GetTabRiassuntoIva();
        QVERIFY(logic->CreateVatSummaryTable(RiassuntoIva_Parametri()));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatDue), Text(due));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatRecoverable), Text(recoverable));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatBalance), Text(recoverable - due));
        QCOMPARE(Cell(report, "_due_", VatReport::VatDue), Text(due));
        for (auto it = dueByCode.cbegin(); it != dueByCode.cend(); ++it)
            QCOMPARE(Cell(report, QStringLiteral("_c_") + it.key(), VatReport::VatDue),
                     Text(it.value()));
        for (auto it = recoverableByCode.cbegin(); it != recoverableByCode.cend(); ++it)
            QCOMPARE(Cell(report, QStringLiteral("_c_") + it.key(), VatReport::VatRecoverable),
                     Text(it.value()));
        // Every transaction with a known code is shown once.
        int shown = 0;
        for (int i = 0; i < report->GetRowCount(); ++i) {
            const TipoRiga &row = report->GetRighe().At(i);
            if (!row.GetCampo(Transactions::Date).isEmpty())
                ++shown;
        }
        QCOMPARE(shown, withVat);

        const QStringList first = Lines(report);
        QVERIFY(logic->CreateVatSummaryTable(RiassuntoIva_Parametri()));
        QCOMPARE(Lines(report), first);
    }

private:
    std::unique_ptr<Globals> m_globals;
};

QTEST_MAIN(TestVatSummaryBooks)

#include "tst_vatsummarybooks.moc"
