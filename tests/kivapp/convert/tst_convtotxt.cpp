// The text export of a table: separators and value forms of the three formats, the header of
// XML names, the line ends, the columns left out, selections of rows and of blocks, and texts
// that the row import reads back unchanged.
#include "kivtest.h"

#include "applocaleinfo.h"
#include "ccmdexecute.h"
#include "cmdexecute_param.h"
#include "convtotxt.h"
#include "defstrutdatiexport.h"
#include "kivtestkind.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "righetestoreader.h"
#include "strutabella.h"
#include "struvista.h"
#include "tiporiga.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

constexpr int kDoc = 2001;
constexpr int kAmount = 2002;
constexpr int kDate = 2003;
constexpr int kHidden = 2004;
constexpr int kNoPrint = 2005;
constexpr int kNotes = 2006;

TipoDefCampo TxtColumn(const QString &name, int id, int type)
{
    TipoDefCampo column(name, id, TipoDatoCampo(type), 30);
    if (type == TipoDatoCampo::Amount)
        column.DatoCampo.SetDecimals(2);
    return column;
}

// A table with the view Doc, Amount, Date, Hidden (hidden), NoPrint (excluded from print),
// Notes, and its rows.
struct TxtFixture
{
    explicit TxtFixture(const QVector<QStringList> &rows)
    {
        table = new KDTabDati(&document, 20);
        table->SetIdName(QStringLiteral("Items"));
        StruVista view;
        view.Number = 1;
        view.InsertColumn(TxtColumn("Doc", kDoc, TipoDatoCampo::Text));
        view.InsertColumn(TxtColumn("Amount", kAmount, TipoDatoCampo::Amount));
        view.InsertColumn(TxtColumn("Date", kDate, TipoDatoCampo::Date));
        TipoDefCampo hidden = TxtColumn("Hidden", kHidden, TipoDatoCampo::Text);
        hidden.Visible = false;
        view.InsertColumn(hidden);
        TipoDefCampo noPrint = TxtColumn("NoPrint", kNoPrint, TipoDatoCampo::Text);
        noPrint.ExcludeFromPrint = true;
        view.InsertColumn(noPrint);
        view.InsertColumn(TxtColumn("Notes", kNotes, TipoDatoCampo::Text));
        StruTabella structure;
        structure.StoreView(view);
        table->SetStruttura(structure);
        document.AddDataUnit(table);
        ListaRighe list;
        list.SetTipo(ListaRighe::TIPO_RIGHE);
        const int ids[] = {kDoc, kAmount, kDate, kHidden, kNoPrint, kNotes};
        for (const QStringList &cells : rows) {
            TipoRiga row;
            for (int i = 0; i < cells.size() && i < 6; ++i)
                row.SetCampo(ids[i], cells.at(i));
            list.AppendRiga(row, false);
        }
        table->SetRighe(list);
    }

    QString Write(const ConvertTo_Parametri &options, int formato)
    {
        QString text;
        QTextStream out(&text);
        ConvToTxt writer(options, formato);
        if (!writer.ScriviTabella(out, table, 0))
            return QStringLiteral("failed");
        out.flush();
        return text;
    }

    KivCartella document;
    KDTabDati *table = nullptr;
};

const QVector<QStringList> TwoRows{
    {"A1", "1234.5", "20240131", "h", "p", "first"},
    {"A2", "-7.25", "", "h", "p", "second"},
};

} // namespace

class TestConvToTxt : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DeleteAppLocaleInfo(); }

    // The text export's defaults (format 1, header, data only), visible columns only as the
    // export dialog offers by default.
    void defaults()
    {
        TxtFixture f(TwoRows);
        ConvertTo_Parametri options(6);
        QCOMPARE(f.Write(options, 1),
                 QStringLiteral("Doc\tAmount\tDate\tHidden\tNoPrint\tNotes\r\n"
                                "A1\t1234.5\t2024-01-31\th\tp\tfirst\r\n"
                                "A2\t-7.25\t\th\tp\tsecond\r\n\n"));
        options.soloColonneVisibili = true;
        QCOMPARE(f.Write(options, 1), QStringLiteral("Doc\tAmount\tDate\tNotes\r\n"
                                                     "A1\t1234.5\t2024-01-31\tfirst\r\n"
                                                     "A2\t-7.25\t\tsecond\r\n\n"));
        // Not data only: the table's XML name first.
        options.esportaComeDati = false;
        options.conTitoliColonne = false;
        QCOMPARE(f.Write(options, 1), QStringLiteral("Items\n"
                                                     "A1\t1234.5\t2024-01-31\tfirst\r\n"
                                                     "A2\t-7.25\t\tsecond\r\n\n"));
        ConvToTxt writer(options, 1);
        QString none;
        QTextStream out(&none);
        QVERIFY(!writer.ScriviTabella(out, nullptr, 0));
    }

    // Under a decimal comma, format 2 quotes every amount with decimals; dates take the
    // locale's short form with a four-digit year.
    void commaFormatUnderDecimalComma()
    {
        CreateAppLocaleInfo()->Leggi(QLocale(QLocale::German, QLocale::Germany));
        TxtFixture f(TwoRows);
        ConvertTo_Parametri options(6);
        options.soloColonneVisibili = true;
        options.conTitoliColonne = false;
        const QString text = f.Write(options, 2);
        QVERIFY2(text.startsWith(QLatin1String("A1,\"1234,5\",31.01.2024,first\r\n")),
                 qPrintable(text));
        QVERIFY(text.endsWith(QLatin1String("A2,\"-7,25\",,second\r\n\n")));
    }

    void emptyTable()
    {
        TxtFixture f({});
        ConvertTo_Parametri options(6);
        options.soloColonneVisibili = true;
        QCOMPARE(f.Write(options, 1), QStringLiteral("Doc\tAmount\tDate\tNotes\r\n\n"));
        options.conTitoliColonne = false;
        QCOMPARE(f.Write(options, 1), QStringLiteral("\n"));
    }

    // Rows 2..3 of four, whole rows: every column of the list.
    void wholeRowSelection()
    {
        TxtFixture f({{"r1"}, {"r2"}, {"r3"}, {"r4"}});
        ConvertTo_Parametri options(6);
        options.soloColonneVisibili = true;
        options.conTitoliColonne = false;
        options.soloSelezione = true;
        options.primaRiga = 1;
        options.ultimaRiga = 2;
        QCOMPARE(f.Write(options, 1), QStringLiteral("r2\r\nr3\r\n\n"));
        // A range running past the last row ends there.
        options.ultimaRiga = 99;
        QCOMPARE(f.Write(options, 1), QStringLiteral("r2\r\nr3\r\nr4\r\n\n"));
    }

    // A block's column positions count among the shown columns (Doc 0, Amount 1, Date 2,
    // NoPrint 3, Notes 4); the excluded column inside the block is dropped, and positions past
    // the list are never read.
    void blockSelection_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Amount..Notes, NoPrint inside") << 1 << 4
                                                      << "Amount\tDate\tNotes\r\n"
                                                         "-7.25\t\tsecond\r\n\n";
        QTest::newRow("Date..NoPrint") << 2 << 3 << "Date\r\n\r\n\n";
        QTest::newRow("Notes and past the list") << 4 << 40 << "Notes\r\nsecond\r\n\n";
        QTest::newRow("wholly past the list") << 9 << 12 << "\r\n\r\n\n";
    }
    void blockSelection()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, expected);
        TxtFixture f(TwoRows);
        ConvertTo_Parametri options(6);
        options.soloSelezione = true;
        options.selezioneColonne = true;
        options.primaRiga = 1;
        options.ultimaRiga = 1;
        options.primaColonna = first;
        options.ultimaColonna = last;
        QCOMPARE(f.Write(options, 1), expected);
    }

    // Quotes and separators inside values come back unchanged through the row import. A TAB
    // is written quoted and read back into the text record; the import's conversion of stored
    // texts then drops it, as it drops every control character typed into a text.
    void readsBackThroughTheRowImport()
    {
        {
            TxtFixture f({{"a\tb", "", "", "", "", "say \"hi\""}});
            ConvertTo_Parametri options(6);
            options.soloColonneVisibili = true;
            options.conTitoliColonne = false;
            const QString text = f.Write(options, 1);
            // A double quote makes a field quoted too, its inner quotes written \".
            QCOMPARE(text, QStringLiteral("\"a\tb\"\t\t\t\"say \\\"hi\\\"\"\r\n\n"));
            QTemporaryDir dir;
            DefStrutDatiExport reading;
            reading.csFileName = dir.filePath(QStringLiteral("tab.txt"));
            {
                QFile out(reading.csFileName);
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write(text.toUtf8());
            }
            reading.unicode = true;
            reading.separatore = QLatin1Char('\t');
            ListaContCampo records;
            QVERIFY(DefStrutDatiExport::LeggiRighe(reading, records));
            QCOMPARE(records.GetCount(), 1);
            QCOMPARE(records.At(0)[1], QStringLiteral("a\tb"));
            QCOMPARE(records.At(0)[4], QStringLiteral("say \"hi\""));
        }
        RigheTestoReader::Installa();
        KivTestDocument source;
        QVERIFY(source.created);
        const QStringList notes{QStringLiteral("say \"hi\""), QStringLiteral("a;b, c"),
                                QStringLiteral("x, \"y\"; z")};
        source.SetColumnRows(KivTestKind::COL_NOTES, notes);
        QTemporaryDir dir;
        for (const int formato : {1, 2, 3}) {
            const QString file = dir.filePath(QStringLiteral("back%1.txt").arg(formato));
            {
                QFile out(file);
                QVERIFY(out.open(QIODevice::WriteOnly));
                QTextStream stream(&out);
                stream.setCodec("UTF-8");
                ConvToTxt writer(ConvertTo_Parametri(6), formato);
                QVERIFY(writer.ScriviTabella(stream, source.mov, 0));
            }
            KivTestDocument target;
            target.mov->SetRighe(ListaRighe());
            CCmdExecute executor;
            CmdExecute_param p(&target.document, target.mov);
            DefStrutDatiExport options;
            options.csFileName = file;
            options.formato = formato;
            executor.ImportaRighe(p, options);
            QCOMPARE(p.errorCode, 0);
            QStringList back;
            for (int row = 0; row < target.mov->GetRowCount(); ++row) {
                QString text;
                target.mov->GetCampo(row, KivTestKind::COL_NOTES, text);
                back << text;
            }
            QCOMPARE(back, notes);
        }
        RigheTestoReader::Disinstalla();
    }
};

QTEST_GUILESS_MAIN(TestConvToTxt)
#include "tst_convtotxt.moc"
