// Files of the program's old versions: the "3.00" and "4.00" readers and conversions, the
// version-2 stream and conversion, their dispatch in the document manager, the passwords they
// carry, and damaged files (cut at every byte, bits flipped) that must be refused, never crash.
// Every fixture is written here from a description of the old formats, record by record.
#include "vecchifixture.h"

#include "appglobals.h"
#include "appmsg.h"
#include "contcassa.h"
#include "contprosp1.h"
#include "contdoppia.h"
#include "conversionefilevecchi.h"
#include "datibasecartella.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "intestazionefile.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivrubrica.h"
#include "kivtest.h"
#include "lettoreversione2.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "stileriga.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tipofile.h"
#include "tipofileparsec.h"
#include "tipofileparsecver2.h"
#include "tiporiga.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using vecchi::AggiungiTabella;
using vecchi::Descrizione;
using vecchi::DoppiaVecchia;
using vecchi::Riga;
using vecchi::Tabella;

namespace {

// Gives the textual id of each message the manager holds at this moment, in the manager's own
// order. The list keeps growing until ClearList, so a check is only as exact as the last clearing
// before it.
QStringList MessageIds()
{
    QStringList ids;
    const MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (const qulonglong id : messages->GetMessageIds())
        ids << messages->GetMessage(id).msgId;
    return ids;
}

// Turns a message code into the same textual id that MessageIds collects, so the two can be
// compared without depending on the wording of the message.
QString Id(int code)
{
    return AppMsg(code).GetMsgId();
}

// The conversion messages posted, by their version argument.
QStringList Conversioni()
{
    QStringList versioni;
    const MsgMgr *messages = ToolMgr::GetMsgMgr();
    // The message is built once with "@" as its argument, and what stands before the "@" is the
    // fixed part of the text. Searching for that part keeps the check independent of the wording:
    // whatever follows it in a posted message is the version, for instance "4.00".
    const QString testo = AppMsg(AppMsg::CONVERSIONE_VER).AddArg(QStringLiteral("@")).GetText();
    const QString prima = testo.left(testo.indexOf(QLatin1Char('@')));
    for (const qulonglong id : messages->GetMessageIds()) {
        const QString messaggio = messages->GetMessage(id).GetFullText(false, false);
        const int inizio = messaggio.indexOf(prima);
        // Messages of other kinds lack the fixed part and are skipped. The part may start later
        // than position 0, so text put in front of it does no harm.
        if (inizio >= 0)
            versioni << messaggio.mid(inizio + prima.size()).trimmed();
    }
    return versioni;
}

// A "4.00" cash book without VAT: its table 100 holds the categories of old.
Descrizione CassaVecchia()
{
    Descrizione d;
    d.Apri(1102, 0);
    d.Add(1, 1, {{1, "103"}});
    d.Apri(1103, 1);
    d.Add(1, 2, {{10, "Cash"}, {20, "2"}});
    // The conversion must move these categories to table 101, where column 11 is read back as
    // 1011.
    Tabella categorie{100, "Categories", {Riga({{10, "R"}, {11, "Rent"}})}, {{11, "Category"}}};
    AggiungiTabella(d, categorie, true);
    // Only the second transaction has a value in column 20. That single "C1" is enough for the
    // cost centre options checked in conversion400CashBook.
    Tabella movimenti{103, "Transactions",
                      {Riga({{10, "20240105"}, {12, "Rent"}}),
                       Riga({{10, "20240106"}, {12, "Repair"}, {20, "C1"}})},
                      {{10, "Date"}, {12, "Description"}, {20, "Cc1"}}};
    AggiungiTabella(d, movimenti, true);
    AggiungiTabella(d, Tabella{120, "AccountCard", {}, {{12, "Description"}}}, true);
    d.Add(9999, 1);
    return d;
}

// A version-2 double entry with VAT (old kind 100.100): accounts in table 100, transactions
// in table 101 with the old VAT columns 13 (code) and 9 (rate).
Descrizione DoppiaVersione2(int liste = 2, bool fine = true, bool valori = true)
{
    // The parameters leave out one part each: liste is the number of 1102 row lists written per
    // table, fine writes the closing 9999 record, and valori writes the values record of each row.
    // The defaults give a complete book.
    Descrizione d;
    // A version-2 file is recognised by this opening: type 1114 at level 0. The dispatch tests
    // change either the type or the level and expect the file to be left alone.
    d.Add(1114, 0);
    d.Add(1, 0, {{1, "100"}, {2, "100"}});
    d.Add(1113, 0);
    // Field 10 and field 11 are the two VAT accounts: a code made from a positive rate ends with
    // 2200, one from a negative rate with 1170. Field 12 at "0" makes the conversion mark new
    // codes in column 1018.
    d.Add(1, 1, {{10, "2200"}, {11, "1170"}, {12, "0"}});
    d.Add(1115, 1);
    d.Add(5, 2, {{1, "2"}});
    d.Add(1111, 2);
    d.Add(11, 3, {{1, "Gamma AG"}, {2, "1995"}});
    // Appends one complete table to d: its number, its row lists, then its views with their
    // columns. It captures d by reference, so the order of the calls is the order of the tables in
    // the file.
    const auto tabella = [&d, liste, valori](int id, const QVector<ContCampo> &righe,
                                             const QVector<QPair<int, QString>> &colonne) {
        d.Add(1108, 2);
        d.Add(1, 3, {{1, QString::number(id)}});
        d.Add(1107, 3);
        for (int lista = 0; lista < liste; ++lista) {
            d.Add(1102, 4);
            d.Add(1, 5, {{1, "0"}});
            // The first list stands for the memorized rows and stays empty; rows are written from
            // the second list on. With liste at 1 the table therefore has a first list but no list
            // of rows.
            if (lista == 0)
                continue;
            for (const ContCampo &riga : righe) {
                d.Add(1103, 5);
                // Field 5 is the old row style; the reader turns this "7" into the code 140 with
                // the first flag set and the second clear, which version2Reader checks.
                d.Add(1, 6, {{5, "7"}});
                // Without this record the row keeps its head but has no cell values, the case
                // version2RowWithoutValuesFails needs.
                if (valori)
                    d.AddMappa(2, 6, riga);
            }
        }
        d.Add(1106, 4);
        d.Add(1104, 5);
        // The views have numbers 5 and 30 to cover both cases of the reader: 5 is read as 15, 30
        // is kept.
        d.Add(1, 6, {{1, "Base"}, {2, "5"}});
        for (const auto &colonna : colonne) {
            d.Add(1105, 6);
            // The pair holds the number first and the name second, while the record holds the name
            // in field 1 and the number in field 10.
            d.Add(1, 7, {{1, colonna.second}, {10, QString::number(colonna.first)}, {12, "1"}});
        }
        d.Add(1104, 5);
        d.Add(1, 6, {{1, "Other"}, {2, "30"}});
    };
    // The blanks around 1000 check that accounts are trimmed, since version2DoubleEntry looks for
    // "1000". Column 12 has no place in the accounts of today and must vanish, and column 200 lies
    // in the range that the reader shifts.
    tabella(100,
            {Riga({{1, " 1000 "}, {2, "Cash"}, {12, "dropped"}}), Riga({{1, "1170"}, {2, "VAT in"}}),
             Riga({{1, "2200"}, {2, "VAT out"}}), Riga({{1, "3000"}, {2, "Sales"}}),
             Riga({{1, "4000"}, {2, "Purchases"}})},
            {{1, "Account"}, {200, "Wide"}});
    // The first row has a rate but no code, the second a code and a rate, and their signs differ.
    // Together they cover both ways a VAT code is named and both VAT accounts.
    tabella(101,
            {Riga({{1, "19950105"}, {3, "Sale"}, {4, "1000"}, {5, "3000"}, {6, "100"}, {9, "-7.6"}}),
             Riga({{1, "19950106"}, {3, "Buy"}, {4, "4000"}, {5, "1000"}, {6, "50"}, {13, "B"},
                   {9, "2.5"}})},
            {{1, "Date"}});
    // With fine false the file ends after its last table without 9999, which has to count as an
    // incomplete book.
    if (fine)
        d.Add(9999, 0, {{1, "9999"}});
    return d;
}

// A "3.00" or "4.00" address list: one name in table 100 and the two old label print settings
// in the records of types 11 to 14 of the settings section (11 and 13 the layouts, 12 and 14
// the field arrangements naming old columns).
Descrizione RubricaVecchia(bool formato400)
{
    // The same content is laid out for either format, so that both conversions can be held against
    // one list of expected results.
    Descrizione d;
    d.Apri(1102, 0);
    d.Add(1, 1, {{1, "100"}});
    d.Apri(1103, 1);
    d.Add(1, 2, {{10, "Gamma SA"}, {11, "Contacts"}, {20, "2"}});
    d.Add(11, 2, {{1, "3"}, {5, "Arial"}, {27, "10"}, {28, "6"}});
    // The numbers are old column references and the last field is plain text. They cover different
    // shifts of the renumbering, a number that names no old column, and a value that is not a
    // number at all.
    d.Add(12, 2, {{1, "10"}, {2, "600"}, {3, "1005"}, {4, "300"}, {5, "Name"}});
    d.Add(13, 2, {{2, "4"}});
    // The values sit on the edges of the renumbered ranges: 1030 is still shifted while 1031 is
    // not, and 9 lies just below 10, the number of the first old column used in this table.
    d.Add(14, 2, {{1, "255"}, {2, "512"}, {3, "999"}, {4, "1030"}, {5, "1031"}, {6, "9"}});
    Tabella indirizzi{100, "Addresses", {Riga({{10, "ROS"}, {18, "Lugano"}})},
                      {{10, "Acronym"}, {18, "Town"}}};
    AggiungiTabella(d, indirizzi, formato400);
    // Only the "4.00" form gets a system table here; it holds the heading as a row keyed by
    // section, key and subkey.
    if (formato400) {
        Tabella sistema{50, "System", {}, {{10, "Section"}, {11, "Key"}, {12, "SubKey"}, {20, "Value"}}};
        sistema.righe = {Riga(
            {{10, "CARTELLA"}, {11, "DATIBASECARTELLA"}, {12, "Intestazione1"}, {20, "Gamma SA"}})};
        AggiungiTabella(d, sistema, formato400);
    }
    d.Add(9999, 1);
    return d;
}

// Writes a record as text such as "1=3 5=Arial", so that a failed comparison shows the differing
// field. The walk starts from 0 and stops when 0 comes back, so column 0 cannot appear, and an
// empty record gives an empty string.
QString Testo(const ContCampo &campi)
{
    QStringList parti;
    for (int c = campi.GetNextColonna(0); c != 0; c = campi.GetNextColonna(c))
        parti << QStringLiteral("%1=%2").arg(c).arg(campi[c]);
    return parti.join(QLatin1Char(' '));
}

// The address book's four label settings records, in member order.
QStringList ImpostazioniRubrica(KivCartella *cartella)
{
    // When the document has another logic the cast gives null; the single text returned then makes
    // the comparison fail with a readable reason instead of using a null pointer.
    const auto *rubrica = dynamic_cast<const KivRubrica *>(cartella->GetAction());
    if (!rubrica)
        return {QStringLiteral("not an address book")};
    return {Testo(rubrica->CcStampa()[0]), Testo(rubrica->CcStampa()[1]),
            Testo(rubrica->CcDisposizioneCampi()[0]), Testo(rubrica->CcDisposizioneCampi()[1])};
}

QStringList RigheTesto(const KDTabDati *tabella)
{
    // A null table gives an empty list, because the loop condition tests the pointer before each
    // use. Callers that need rows have to check the table themselves.
    QStringList righe;
    for (int i = 0; tabella && i < tabella->GetRighe().GetCount(); ++i)
        righe << Testo(tabella->GetRighe().At(i).CampiValori());
    return righe;
}

QVector<int> NumeriColonne(const StruVista &vista)
{
    // The numbers come in the order of the view, not sorted, so the tests can check where a column
    // was inserted as well as whether it exists.
    QVector<int> numeri;
    for (int i = 0; i < vista.GetCount(); ++i)
        numeri << vista.At(i).Number;
    return numeri;
}

QString SistemaChiave(KivCartella *cartella, const char *sezione, const char *chiave,
                      const char *sottochiave)
{
    // The result of the lookup is not used, so a comparison with an empty string cannot tell a key
    // that is gone from one with an empty value.
    QString valore;
    cartella->GetSystemKey(valore, QLatin1String(sezione), QLatin1String(chiave),
                           QLatin1String(sottochiave));
    return valore;
}

} // namespace

// Runs each test slot between init() and cleanup(), so every case gets new application globals and
// a reset dialog, while the temporary directory is shared by the whole run. Most cases write a
// fixture with Scrivi, open it through the document manager with Apri, look at the document and
// the posted messages, and give the document back with Chiudi. Others call the readers or
// ConvertiVersione2 directly and own the resulting document themselves. A file is therefore tested
// both as a conversion alone and as the user's open command meets it.
class TestFileVecchi : public QObject
{
    Q_OBJECT

private:
    QString Percorso(const QString &nome) const { return m_dir.filePath(nome); }
    // Scratch path handed to the "3.00" and "4.00" fixture builders. It has one fixed name, so two
    // fixtures must not be built at the same time.
    QString Temporaneo() const { return m_dir.filePath(QStringLiteral("header.tmp")); }
    // Writes the fixture into the shared directory and returns its full path, or an empty string
    // when the write failed. A name used again replaces the earlier file, which is what lets data
    // rows share one name.
    QString Scrivi(const QString &nome, const QByteArray &bytes)
    {
        const QString percorso = Percorso(nome);
        if (!vecchi::ScriviBytes(percorso, bytes))
            return QString();
        return percorso;
    }
    // Opens through the document manager, so the full dispatch takes part: header check,
    // converters, statement import and messages. Null means the file was refused. A document
    // obtained here is given back with Chiudi and must not be put in a unique_ptr.
    static KivCartella *Apri(const QString &percorso)
    {
        return ToolMgr::GetCartMgr()->ApriFile(percorso, QString(), false, true, false, false, true);
    }
    // Accepts null, so it may be called after a refused open.
    static void Chiudi(KivCartella *cartella)
    {
        if (cartella)
            ToolMgr::GetCartMgr()->Chiudi(cartella, false);
    }
    // Gives null when the document has no table with that number; the document itself must not be
    // null.
    static const KDTabDati *Tab(KivCartella *cartella, int id) { return cartella->GetTabDati(id); }
    // A file refused by the open, reported as "Invalid file format", with nothing left open.
    static void VerificaRifiutato(const QString &percorso)
    {
        // Messages of an earlier step are cleared first, or an old ERR_FILENONVALIDO could satisfy
        // the check below. A failing QVERIFY leaves only this helper and not the test that called
        // it, so calls to it belong at the end of a test.
        ToolMgr::GetMsgMgr()->ClearList(true);
        KivCartella *cartella = Apri(percorso);
        QVERIFY(!cartella);
        QVERIFY(MessageIds().contains(Id(AppMsg::ERR_FILENONVALIDO)));
        QVERIFY(ToolMgr::GetCartMgr()->GetDocuments().isEmpty());
    }

    QTemporaryDir m_dir;
    // Takes the place of the new-file dialogs: it answers according to accetta and records how
    // often it was called and what it was shown. The manager holds its address, so it must live as
    // long as the manager does.
    vecchi::DialogoConversione m_dialogo;

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        // The globals come first, because the message and document managers used in the next lines
        // are reached through ToolMgr. The logics and converters are installed before any file is
        // opened, since a conversion needs a registered logic for the kind it produces.
        QVERIFY(CreateAppGlobals());
        // With the display off the messages stay in the manager's list, where the tests read them.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        ToolMgr::GetMsgMgr()->ClearList(true);
        RegisterContDoppia();
        RegisterContCassa();
        RegisterKivRubrica();
        RegisterContProsp1();
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        ConversioneFileVecchi::Installa(*manager);
        // Assigning a new value clears the counters and the refusal set by an earlier test but
        // keeps the object at the same address.
        m_dialogo = vecchi::DialogoConversione();
        manager->SetNewFileDialogs(&m_dialogo);
    }

    // Qt Test calls this after a failed test too, so a test that stopped halfway does not leave
    // its manager behind for the next one. The logics are registered by group outside these
    // globals, which is why each of the four is replaced by an empty one.
    void cleanup()
    {
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::KivRubrica), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContProsp1), {});
    }

    // ---- Dispatch ------------------------------------------------------------------------

    void minorVersionIsNotConverted()
    {
        const QString percorso = Scrivi(
            QStringLiteral("minor.ac2"),
            vecchi::File300(100, 120, DoppiaVecchia(false), Temporaneo(), 300, 1));
        QVERIFY(!Apri(percorso));
        // No dialog and no conversion message: the file has to be turned away before the
        // conversion begins, not given up halfway.
        QCOMPARE(m_dialogo.chiamate, 0);
        QCOMPARE(Conversioni(), QStringList());
        // The load refused it silently; the manager names the file as invalid.
        QCOMPARE(MessageIds(), QStringList(Id(AppMsg::ERR_FILENONVALIDO)));
    }

    // Each row misses the version-2 opening in one respect only: the first has the wrong type at
    // the right level, the second the right type at the wrong level.
    void headerlessFileNotOfVersion2GoesOn_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("livello");
        QTest::newRow("first record 1") << 1 << 0;
        QTest::newRow("1114 at level 1") << 1114 << 1;
    }
    void headerlessFileNotOfVersion2GoesOn()
    {
        QFETCH(int, tipo);
        QFETCH(int, livello);
        Descrizione d;
        d.Add(tipo, livello, {{1, "100"}});
        d.Add(9999, 0, {{1, "9999"}});
        const QString percorso = Scrivi(QStringLiteral("plain.txt"), vecchi::FileVersione2(d));
        // Called directly first, to show that the converter itself declines the file; the open
        // below then shows where the manager sends it next.
        QVERIFY(!ConversioneFileVecchi::ConvertiVersione2(percorso));
        int importazioni = 0;
        // The importer only counts its calls and reports failure, so the open still returns null,
        // while a count of 1 proves that the file reached it. It refers to a local variable, so no
        // file may be opened with this manager after the test returns.
        ToolMgr::GetCartMgr()->SetStatementImporter([&importazioni](KivCartella *, const QString &) {
            ++importazioni;
            return false;
        });
        QVERIFY(!Apri(percorso));
        QCOMPARE(importazioni, 1);
        QCOMPARE(m_dialogo.chiamate, 0);
    }

    void withoutConvertersOldFilesAreRefused()
    {
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        // Both hooks installed by init() are emptied. Nothing has to be restored, because the next
        // init() creates a new manager and installs them again.
        manager->SetOldFormatConverter({});
        manager->SetOldFileReader({});
        const QString percorso = Scrivi(QStringLiteral("noconv.ac2"),
                                        vecchi::File400(100, 130, DoppiaVecchia(true), Temporaneo()));
        VerificaRifiutato(percorso);
    }

    // ---- The old readers and the renumbering ---------------------------------------------

    void readers300AndRenumbering()
    {
        const QString percorso = Scrivi(QStringLiteral("read300.ac2"),
                                        vecchi::File300(100, 120, DoppiaVecchia(false), Temporaneo()));
        // This document is filled by the loader directly and held by the test, so the unique_ptr
        // frees it and Chiudi is not used.
        std::unique_ptr<KivCartella> cartella(
            ToolMgr::GetCartMgr()->NuovaCartella(ParametriNuovoFile(IdApplicazione(100, 120, 100))));
        QVERIFY(cartella);
        TipoFileParsec file(percorso);
        QVERIFY(file.Apri(0, false));
        IntestazioneFile testata;
        // The order matters: the header is read first, its format version is handed to the parser,
        // and only then is the first record read. The loader below starts from that record.
        QVERIFY(IntestazioneFile::LeggiIntestazione(file, testata));
        file.SetVersioneFormato(testata.versioneFormato);
        QVERIFY(file.LeggiRecord());
        FileCartella loader(cartella.get(), &file);
        QVERIFY(loader.LeggiCartella300());
        QCOMPARE(cartella->GetMainTableId(), 103);
        QCOMPARE(cartella->GetDatiBase().intestazione1, QStringLiteral("Alpha Ltd"));
        QCOMPARE(cartella->GetDatiBase().decimaliImporto, 2);
        // Old records without a direct place in the document are kept by the loader under their
        // record type, for the conversion to use later; here field 30 of type 10.
        QCOMPARE(loader.GetCampiVecchi(10)[30], QStringLiteral("CHF"));
        QString sinistra;
        // The old system keys are kept apart in the loader as well, not written to the document,
        // so the conversion can choose which ones to carry over.
        QVERIFY(loader.GetRigheChiaviVecchie().GetSystemKey(
            sinistra, QStringLiteral("MAINWINDOW"), QStringLiteral("PLACEMENT"),
            QStringLiteral("PosLeft")));
        QCOMPARE(sinistra, QStringLiteral("11"));

        const KDTabDati *movimenti = Tab(cartella.get(), 103);
        QVERIFY(movimenti);
        // Column 130 of a "3.00" column record is read as 514; views 2 and 30.
        QCOMPARE(NumeriColonne(movimenti->GetStruttura().GetColonne()).last(), 514);
        // View 2 is read as 12, in the same way as 5 becomes 15 in a version-2 file; 30 keeps its
        // number.
        QVERIFY(movimenti->GetStruttura().HasView(12));
        QVERIFY(movimenti->GetStruttura().HasView(30));
        QCOMPARE(movimenti->GetStruttura().GetCurrentView(), 12);
        // The first list is the memorized rows (empty), the second the rows.
        QCOMPARE(movimenti->GetRighe().GetCount(), 1);
        const TipoRiga &riga = movimenti->GetRighe().At(0);
        QCOMPARE(riga.GetStile(), StileRiga::MakeCode(140, true, false));
        QCOMPARE(riga.GetProtezione(), 0);

        // The checks up to here see the columns as the reader left them, and those below see the
        // combined result of both renumberings. The general one runs before the accounting one.
        FileCartella::RinumeraColonne(*cartella);
        ConversioneFileVecchi::RinumeraColonneConta(*cartella);
        // The row is fetched again instead of using the reference taken before the renumbering.
        const TipoRiga &rinumerata = Tab(cartella.get(), 103)->GetRighe().At(0);
        QCOMPARE(rinumerata.GetCampo(1010), QStringLiteral("2024010512"));
        QCOMPARE(rinumerata.GetCampo(1355), QStringLiteral("x"));
        QCOMPARE(rinumerata.GetCampo(100), QStringLiteral("kept"));
        // User columns move up by 3584: an old 600 becomes 4184, and the 514 read above becomes
        // 4098.
        QCOMPARE(rinumerata.GetCampo(4184), QStringLiteral("user"));
        QVERIFY(Tab(cartella.get(), 103)->GetStruttura().GetColonne().HasColumn(4098));
        // 55 is 1355, and 1055 in the double entry's accounts.
        QCOMPARE(Tab(cartella.get(), 100)->GetRighe().At(0).GetCampo(1055), QStringLiteral("EUR"));
        const TipoRiga &chiave = Tab(cartella.get(), 50)->GetRighe().At(0);
        // In the system table the section is found under 32010, not under 1010 as the first column
        // of the other tables.
        QCOMPARE(chiave.GetCampo(32010), QStringLiteral("OLDSECTION"));
        QCOMPARE(chiave.GetCampo(32020), QStringLiteral("kept"));
        QCOMPARE(Tab(cartella.get(), 50)->GetDisplayGroup(), 900);
    }

    // ---- "3.00" --------------------------------------------------------------------------

    void conversion300DoubleEntry()
    {
        // The bytes are kept so that the end of the test can prove that opening did not change the
        // file on disk.
        const QByteArray bytes = vecchi::File300(100, 120, DoppiaVecchia(false), Temporaneo());
        const QString percorso = Scrivi(QStringLiteral("double300.ac2"), bytes);
        KivCartella *cartella = Apri(percorso);
        QVERIFY(cartella);
        // A "3.00" book needs the dialog once, with the decimals hidden, while the "4.00"
        // conversion below runs without it.
        QCOMPARE(m_dialogo.chiamate, 1);
        QVERIFY(m_dialogo.nascondeDecimali);
        QCOMPARE(m_dialogo.mostrati.tipoFile, IdApplicazione(100, 120, 100));
        QCOMPARE(m_dialogo.mostrati.arrotondamento, 1);
        QCOMPARE(Conversioni(), QStringList(QStringLiteral("3.00")));
        QVERIFY(cartella->IsConverted());
        // The converted book exists only in memory at this point. Marking it as modified tells
        // that there is something to save, and it keeps the name of the old file.
        QVERIFY(cartella->IsModified());
        QCOMPARE(cartella->GetFileName(), TipoFile::NormalizzaPath(percorso));

        QCOMPARE(cartella->GetDatiBase().intestazione1, QStringLiteral("Alpha Ltd"));
        QCOMPARE(cartella->GetDatiBase().intestazione2, QStringLiteral("Books 2024"));
        QCOMPARE(cartella->GetDatiBase().decimaliImporto, 2);
        auto *logica = dynamic_cast<ContDoppia *>(cartella->GetAction());
        // The fields read below belong to the double entry logic, so the cast also proves that the
        // right logic was attached to the converted book.
        QVERIFY(logica);
        const ContaDatiBase &conta = logica->GetDatiBaseConta();
        QCOMPARE(conta.DivisaBase, QStringLiteral("CHF"));
        QCOMPARE(conta.ContoUtiliDiCambio, QStringLiteral("6900"));
        QCOMPARE(conta.ContoPerditeDiCambio, QStringLiteral("6950"));
        QCOMPARE(conta.DataInizio, QStringLiteral("20240101"));
        QCOMPARE(conta.DataFine, QStringLiteral("20241231"));
        QCOMPARE(logica->Variabili()[1], QStringLiteral("variables"));
        QCOMPARE(logica->Margini()[1], QStringLiteral("margins"));
        QCOMPARE(logica->Testi()[1], QStringLiteral("texts"));
        QCOMPARE(SistemaChiave(cartella, "MAINWINDOW", "PLACEMENT", "PosLeft"), QStringLiteral("11"));
        QCOMPARE(SistemaChiave(cartella, "MAINWINDOW", "PLACEMENT", "IsMaximized"),
                 QStringLiteral("1"));

        // The rates of old had the other sign; a zero rate is -1 today.
        const KDTabDati *cambi = Tab(cartella, 105);
        QVERIFY(cambi);
        // FindValue gives the row index through its last argument. Looking the currencies up by
        // code keeps the check independent of where the conversion put the rows.
        int eur = -1;
        int usd = -1;
        QVERIFY(cambi->GetRighe().FindValue(1010, QStringLiteral("EUR"), eur));
        QVERIFY(cambi->GetRighe().FindValue(1010, QStringLiteral("USD"), usd));
        QCOMPARE(cambi->GetRighe().At(eur).GetCampo(1013), QStringLiteral("-1.25"));
        QCOMPARE(cambi->GetRighe().At(usd).GetCampo(1013), QStringLiteral("-1"));
        QCOMPARE(cambi->GetRighe().At(eur).GetCampo(1019), QString());

        // The old file was only read; saving writes the current format under its name.
        QFile vecchio(percorso);
        QVERIFY(vecchio.open(QIODevice::ReadOnly));
        QCOMPARE(vecchio.readAll(), bytes);
        // The reading handle is closed before Save writes to the same path.
        vecchio.close();
        QVERIFY(FileCartella::Save(*cartella));
        QVERIFY(!cartella->IsModified());
        TipoFileParsec salvato(percorso);
        // The header is read with the parser itself and not by opening the document, so the check
        // sees the version number really written to disk.
        QVERIFY(salvato.Apri(0, false));
        IntestazioneFile testata;
        QVERIFY(IntestazioneFile::LeggiIntestazione(salvato, testata));
        QCOMPARE(testata.versioneFormato, 500);
        // The parser lets go of the file before the document that bears the same path is closed.
        salvato.Chiudi();
        Chiudi(cartella);
    }

    // Each row has a single cause for the refusal: in the first the dialog would accept but the
    // transactions table is absent, in the second the book is complete and the dialog says no.
    void conversion300Refused_data()
    {
        QTest::addColumn<bool>("conMovimenti");
        QTest::addColumn<bool>("accetta");
        QTest::newRow("accounting without transactions") << false << true;
        QTest::newRow("dialog refused") << true << false;
    }
    void conversion300Refused()
    {
        QFETCH(bool, conMovimenti);
        QFETCH(bool, accetta);
        // Must be set before the open, since the conversion asks the dialog during that call.
        m_dialogo.accetta = accetta;
        const QString percorso =
            Scrivi(QStringLiteral("refused300.ac2"),
                   vecchi::File300(100, 120, DoppiaVecchia(false, QString(), conMovimenti),
                                   Temporaneo(), 0));
        VerificaRifiutato(percorso);
    }

    void password300IsAskedOnceAndStoredHashed()
    {
        const QString percorso = Scrivi(
            QStringLiteral("secret300.ac2"),
            vecchi::File300(100, 120, DoppiaVecchia(false, QStringLiteral("Sesame")), Temporaneo()));
        KivCartella *cartella = nullptr;
        {
            // The inner block ends the life of this script before the second one further down is
            // created.
            ScriptedDialogs dialoghi;
            // The password is asked before the conversion announces itself, and only once.
            dialoghi.ExpectPassword(QStringLiteral("sesame")).ExpectNotice();
            cartella = Apri(percorso);
            QVERIFY(cartella);
            QCOMPARE(dialoghi.RemainingAnswers(), 0);
        }
        // Only the salted hash form may remain in the document, and the next check makes sure that
        // the readable word is not part of it in any case.
        const QString memorizzata = cartella->GetDatiBase().GetStoredPassword();
        QVERIFY(memorizzata.startsWith(QStringLiteral("pbkdf2-sha256$")));
        QVERIFY(!memorizzata.contains(QStringLiteral("Sesame"), Qt::CaseInsensitive));
        QVERIFY(FileCartella::Save(*cartella));
        Chiudi(cartella);

        ScriptedDialogs dialoghi;
        // Only a password is expected this time and no notice, because the saved file has the
        // current format. The upper-case answer shows that the hash, too, was made without regard
        // to case.
        dialoghi.ExpectPassword(QStringLiteral("SESAME"));
        cartella = Apri(percorso);
        QVERIFY(cartella);
        QVERIFY(!cartella->IsConverted());
        QVERIFY(SistemaChiave(cartella, "CARTELLA", "DATIBASECARTELLA", "PW")
                    .startsWith(QStringLiteral("pbkdf2-sha256$")));
        Chiudi(cartella);
    }

    void password400IsAskedOnOpeningAndStoredHashed()
    {
        const QString percorso = Scrivi(
            QStringLiteral("secret400.ac2"),
            vecchi::File400(100, 150, DoppiaVecchia(true, QStringLiteral("Sesame")), Temporaneo()));
        ScriptedDialogs dialoghi;
        // The order is the reverse of the "3.00" one: here the notice of the conversion comes
        // first and the password is asked after it.
        dialoghi.ExpectNotice().ExpectPassword(QStringLiteral("SESAME"));
        KivCartella *cartella = Apri(percorso);
        QVERIFY(cartella);
        QCOMPARE(dialoghi.RemainingAnswers(), 0);
        QVERIFY(cartella->GetDatiBase().GetStoredPassword().startsWith(
            QStringLiteral("pbkdf2-sha256$")));
        // The hash must also stand in the system key, not only in the document's base data, as
        // that key is what a later opening of a saved file finds.
        QVERIFY(SistemaChiave(cartella, "CARTELLA", "DATIBASECARTELLA", "PW")
                    .startsWith(QStringLiteral("pbkdf2-sha256$")));
        Chiudi(cartella);
    }

    // ---- "4.00" --------------------------------------------------------------------------

    void conversion400DoubleEntryWithSecondCurrency()
    {
        const QString percorso = Scrivi(QStringLiteral("double400.ac2"),
                                        vecchi::File400(100, 150, DoppiaVecchia(true), Temporaneo()));
        KivCartella *cartella = Apri(percorso);
        QVERIFY(cartella);
        QCOMPARE(m_dialogo.chiamate, 0);
        QCOMPARE(Conversioni(), QStringList(QStringLiteral("4.00")));
        QVERIFY(cartella->IsConverted());
        QVERIFY(cartella->IsModified());
        // The old kind 100.150 has no number of its own today and becomes 100.130; the second
        // currency lives on as a row of the exchange rate table.
        QCOMPARE(cartella->GetIdApplicazione(), IdApplicazione(100, 130, 100));
        QCOMPARE(cartella->GetVersionCreated(), QStringLiteral("40000"));
        QCOMPARE(cartella->GetDatiBase().intestazione1, QStringLiteral("Beta SA"));

        const KDTabDati *cambi = Tab(cartella, 105);
        QVERIFY(cambi);
        // Checked before taking row 0, which does not exist in an empty table.
        QVERIFY(cambi->GetRowCount() >= 1);
        // The second currency of old is now the first row of table 105: CHF as the reference, EUR
        // as the currency and the one old rate 0.95 in both rate columns.
        const TipoRiga &prima = cambi->GetRighe().At(0);
        QCOMPARE(prima.GetCampo(1018), QStringLiteral("CHF"));
        QCOMPARE(prima.GetCampo(1010), QStringLiteral("EUR"));
        QCOMPARE(prima.GetCampo(1014), QStringLiteral("0.95"));
        QCOMPARE(prima.GetCampo(1015), QStringLiteral("0.95"));
        QCOMPARE(prima.GetCampo(1020), QStringLiteral("1"));
        // The three old keys must be gone, because their content moved to the row above; left in
        // place they would be a second source for the same values.
        QCOMPARE(SistemaChiave(cartella, "CONTADATIBASE", "DIVISA", "DecimaliImportiDivisa2"),
                 QString());
        QCOMPARE(SistemaChiave(cartella, "CONTADATIBASE", "DIVISA", "Divisa2_Molt"), QString());
        QCOMPARE(SistemaChiave(cartella, "CONTADATIBASE", "DIVISA", "Divisa2_Cambio"), QString());

        // Of the old system keys only the main window's placement is left.
        QCOMPARE(SistemaChiave(cartella, "MAINWINDOW", "PLACEMENT", "PosLeft"), QStringLiteral("7"));
        QCOMPARE(SistemaChiave(cartella, "OLDSECTION", "OLDKEY", "Old"), QString());

        const KDTabDati *movimenti = Tab(cartella, 103);
        QVERIFY(movimenti);
        QCOMPARE(movimenti->GetRighe().At(0).GetCampo(1010), QStringLiteral("20240105"));
        // Without column 1015 the four date columns follow 1025 in order.
        const QVector<int> colonne = NumeriColonne(movimenti->GetStruttura().GetColonne());
        const int dopo = colonne.indexOf(1025);
        // Without this check an indexOf of -1 would make the following comparison start from the
        // wrong place and fail for a misleading reason.
        QVERIFY(dopo >= 0);
        QCOMPARE(colonne.mid(dopo, 5), (QVector<int>{1025, 1015, 1016, 1017, 1018}));
        Chiudi(cartella);
    }

    void conversion400CashBook()
    {
        const QString percorso =
            Scrivi(QStringLiteral("cash400.ac2"), vecchi::File400(130, 100, CassaVecchia(), Temporaneo()));
        KivCartella *cartella = Apri(percorso);
        QVERIFY(cartella);
        QVERIFY(cartella->IsConverted());
        const KDTabDati *categorie = Tab(cartella, 101);
        QVERIFY(categorie);
        QCOMPARE(categorie->GetRighe().At(0).GetCampo(1011), QStringLiteral("Rent"));
        QVERIFY(Tab(cartella, 100));
        // Today's table 100 is another table than the categories. Comparing the pointers proves
        // that the old one was moved to 101 and not merely made visible under both numbers.
        QVERIFY(Tab(cartella, 100) != categorie);
        QCOMPARE(Conversioni(), QStringList(QStringLiteral("4.00")));
        // A transaction with a cost centre switches the cost centres' VAT options on; the
        // book keeps its kind without VAT.
        auto *logica = dynamic_cast<ContCassa *>(cartella->GetAction());
        QVERIFY(logica);
        const ContaDatiBase &conta = logica->GetDatiBaseConta();
        QCOMPARE(conta.CC1_RegIva_usaImporto, 1);
        QCOMPARE(conta.CC3_RegIva_usaImporto, 1);
        QVERIFY(!conta.segnoCCisSegnoImporto);
        QVERIFY(!conta.ConIva);
        Chiudi(cartella);
    }

    void conversion300IncomeAndExpense()
    {
        // Old columns 50 to 53: a, b (income text), c (expense text), d.
        Descrizione d;
        d.Apri(1102, 0);
        d.Add(1, 1, {{1, "103"}});
        d.Apri(1103, 1);
        // Field 20 gives the number of decimals, which is why the amounts 100 and 50 below come
        // out as 100.00 and -50.00.
        d.Add(1, 2, {{10, "Club"}, {20, "2"}});
        AggiungiTabella(d, Tabella{100, "Accounts", {Riga({{11, "Bank"}})}, {{11, "Account"}}}, false);
        AggiungiTabella(d, Tabella{101, "Categories", {Riga({{11, "INC"}}), Riga({{11, "EXP"}})},
                                   {{11, "Category"}}},
                        false);
        // The two rows are the two directions of the old layout: the first has its text in column
        // 51 and leaves 52 empty, the second does the opposite.
        AggiungiTabella(d,
                        Tabella{103,
                                "Transactions",
                                {Riga({{10, "20240105"}, {50, "100"}, {51, "Sale"}, {53, "INC"}}),
                                 Riga({{10, "20240106"}, {50, "50"}, {52, "Rent"}, {53, "EXP"}})},
                                {{10, "Date"}, {50, "A"}, {51, "B"}, {52, "C"}, {53, "D"}}},
                        false);
        d.Add(9999, 1);
        const QString percorso =
            Scrivi(QStringLiteral("club300.ac2"), vecchi::File300(110, 100, d, Temporaneo()));
        KivCartella *cartella = Apri(percorso);
        QVERIFY(cartella);
        QCOMPARE(Conversioni(), QStringList(QStringLiteral("3.00")));
        const ListaRighe &righe = Tab(cartella, 103)->GetRighe();
        int entrata = -1;
        int uscita = -1;
        // The rows are found by their date, so the checks hold whatever order the conversion
        // leaves them in.
        QVERIFY(righe.FindValue(1010, QStringLiteral("20240105"), entrata));
        QVERIFY(righe.FindValue(1010, QStringLiteral("20240106"), uscita));
        // b set: the text is b, d stays (c is empty), a as it was: 100 with 2 decimals.
        QCOMPARE(righe.At(entrata).GetCampo(1357), QStringLiteral("Sale"));
        QCOMPARE(righe.At(entrata).GetCampo(1350), QStringLiteral("INC"));
        QCOMPARE(righe.At(entrata).GetCampo(1351), QStringLiteral("100.00"));
        // b empty, c set: the text is c and a turns negative: -50.00.
        QCOMPARE(righe.At(uscita).GetCampo(1357), QStringLiteral("Rent"));
        QCOMPARE(righe.At(uscita).GetCampo(1350), QStringLiteral("EXP"));
        QCOMPARE(righe.At(uscita).GetCampo(1351), QStringLiteral("-50.00"));
        QCOMPARE(righe.At(uscita).GetCampo(1352), QString());
        Chiudi(cartella);
    }

    // The old label print settings land in the address book's members: the layouts of
    // settings 0 and 1 from the records of types 11 and 13, the field arrangements from 12
    // and 14, whose old column numbers are renumbered by both conversions.
    void addressBookPrintSettings_data()
    {
        QTest::addColumn<bool>("formato400");
        QTest::newRow("3.00") << false;
        QTest::newRow("4.00") << true;
    }
    void addressBookPrintSettings()
    {
        QFETCH(bool, formato400);
        const QString percorso = Scrivi(
            QStringLiteral("address.ac2"),
            formato400 ? vecchi::File400(400, 120, RubricaVecchia(true), Temporaneo())
                       : vecchi::File300(400, 120, RubricaVecchia(false), Temporaneo()));
        KivCartella *cartella = Apri(percorso);
        QVERIFY(cartella);
        QVERIFY(cartella->IsConverted());
        QVERIFY(cartella->IsModified());
        QCOMPARE(Conversioni(), QStringList(formato400 ? QStringLiteral("4.00")
                                                       : QStringLiteral("3.00")));
        QCOMPARE(cartella->GetIdApplicazione(), IdApplicazione(400, 120, 100));
        // One list serves both data rows: whichever format the file had, the address book must end
        // with the same four records.
        const QStringList attese = {
            // Keys 27 and 28 of both layouts become the default and the minimum font size,
            // 12 and 8, whatever the file held.
            QStringLiteral("1=3 5=Arial 27=12 28=8"), QStringLiteral("2=4 27=12 28=8"),
            // 10 + 1000 = 1010, 600 + 3584 = 4184, 1005 + 300 = 1305; 300 names no old
            // column and a text stays.
            QStringLiteral("1=1010 2=4184 3=1305 4=300 5=Name"),
            // 255 + 1000 = 1255, 512 + 3584 = 4096, 999 + 3584 = 4583, 1030 + 300 = 1330;
            // 1031 and 9 name no old column.
            QStringLiteral("1=1255 2=4096 3=4583 4=1330 5=1031 6=9")};
        QCOMPARE(ImpostazioniRubrica(cartella), attese);
        // The old columns 10 and 18 are the acronym and the town of today.
        const KDTabDati *indirizzi = Tab(cartella, 100);
        QVERIFY(indirizzi);
        QCOMPARE(indirizzi->GetRighe().GetCount(), 1);
        QCOMPARE(indirizzi->GetRighe().At(0).GetCampo(KivRubrica::Acronym), QStringLiteral("ROS"));
        QCOMPARE(indirizzi->GetRighe().At(0).GetCampo(KivRubrica::Town), QStringLiteral("Lugano"));
        // Taken before saving and compared after reopening, so that the rows as a whole are
        // checked and not only the two columns above.
        const QStringList righe = RigheTesto(indirizzi);

        QVERIFY(FileCartella::Save(*cartella));
        Chiudi(cartella);
        KivCartella *riaperta = Apri(percorso);
        QVERIFY(riaperta);
        // The saved file has to be recognised as current. Were it converted again, the column
        // numbers in the settings would be shifted a second time.
        QVERIFY(!riaperta->IsConverted());
        QCOMPARE(ImpostazioniRubrica(riaperta), attese);
        QCOMPARE(RigheTesto(Tab(riaperta, 100)), righe);
        Chiudi(riaperta);
    }

    // ---- Version 2 -----------------------------------------------------------------------

    void version2Inversion()
    {
        // abc under column 1, stored inverted after 900; the 900's own payload (stored plain,
        // a marker of column 9) is read and dropped.
        Descrizione d;
        d.Add(1, 0, {{1, "plain"}});
        d.Add(900, 0, {{9, "switch"}});
        d.Add(2, 0, {{1, "abc"}});
        d.Add(901, 0);
        // The record after 901 is stored plain again, so the last read below proves that 901
        // really switches the inversion off.
        d.Add(3, 0, {{1, "again"}});
        const QString percorso = Scrivi(QStringLiteral("inv.v2"), vecchi::FileVersione2(d));
        QFile grezzo(percorso);
        QVERIFY(grezzo.open(QIODevice::ReadOnly));
        // Makes sure that the fixture did invert the text; with "abc" stored plain, the reads
        // below would prove nothing about the inversion.
        QVERIFY(!grezzo.readAll().contains("abc"));
        TipoFileParsecVer2 file(percorso);
        QVERIFY(file.Apri(0, false));
        QVERIFY(file.LeggiRecord());
        QCOMPARE(file.campi[1], QStringLiteral("plain"));
        QVERIFY(file.LeggiRecord());
        // The read passes over the 900 and comes back with the record behind it: a caller does not
        // see the switches as records of their own.
        QCOMPARE(file.tipo, 2);
        QCOMPARE(file.campi[1], QStringLiteral("abc"));
        QCOMPARE(file.campi[9], QString());
        QVERIFY(file.LeggiRecord());
        QCOMPARE(file.tipo, 3);
        QCOMPARE(file.campi[1], QStringLiteral("again"));
        // The end of the file is a failed read in this format.
        QVERIFY(!file.LeggiRecord());
    }

    // Each row gives an old group and number and the pair that replaces them; the third part of
    // the new kind is 100 throughout. The group may change together with the number: 105.100
    // becomes 100.130.
    void version2Kinds_data()
    {
        QTest::addColumn<int>("gruppo");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("nuovoGruppo");
        QTest::addColumn<int>("nuovoNumero");
        QTest::newRow("100.100") << 100 << 100 << 100 << 110;
        QTest::newRow("105.100") << 105 << 100 << 100 << 130;
        QTest::newRow("110.100") << 110 << 100 << 110 << 110;
        QTest::newRow("105.120") << 105 << 120 << 100 << 500;
        QTest::newRow("400.300") << 400 << 300 << 400 << 100;
        QTest::newRow("200.200") << 200 << 200 << 410 << 100;
        QTest::newRow("130.100") << 130 << 100 << 130 << 100;
    }
    void version2Kinds()
    {
        QFETCH(int, gruppo);
        QFETCH(int, numero);
        QFETCH(int, nuovoGruppo);
        QFETCH(int, nuovoNumero);
        QCOMPARE(LettoreVersione2::TipoDaVecchio(gruppo, numero),
                 IdApplicazione(nuovoGruppo, nuovoNumero, 100));
    }

    void version2KindWithoutLogicIsNotConverted()
    {
        Descrizione d;
        d.Add(1114, 0);
        // The kind 200.200 maps to 410.100, for which init() registers no logic. The conversion
        // has to stop before it asks the dialog about a book it could not build.
        d.Add(1, 0, {{1, "200"}, {2, "200"}});
        d.Add(9999, 0, {{1, "9999"}});
        const QString percorso = Scrivi(QStringLiteral("multi.v2"), vecchi::FileVersione2(d));
        QVERIFY(!ConversioneFileVecchi::ConvertiVersione2(percorso));
        QCOMPARE(m_dialogo.chiamate, 0);
    }

    void version2Reader()
    {
        const QString percorso = Scrivi(QStringLiteral("read.v2"), vecchi::FileVersione2(DoppiaVersione2()));
        TipoFileParsecVer2 file(percorso);
        QVERIFY(file.Apri(0, false));
        LettoreVersione2 lettore(file);
        int gruppo = 0;
        int numero = 0;
        // The two reads go together: this one takes the kind from the start of the file, and
        // LeggiContenuti goes on from where it stopped. The caller needs the kind in between to
        // create a document of the right type.
        QVERIFY(lettore.LeggiInformazioni(gruppo, numero));
        QCOMPARE(gruppo, 100);
        QCOMPARE(numero, 100);
        // The new kind for the old 100.100, written out by hand. The document lives on the stack
        // and is unknown to the manager.
        KivCartella cartella(ParametriNuovoFile(IdApplicazione(100, 110, 100)));
        ContCampo record;
        QVERIFY(lettore.LeggiContenuti(cartella, record));
        // The record of type 1113 is handed back to the caller instead of being stored in the
        // document, since it holds the VAT accounts needed later by the conversion.
        QCOMPARE(record[10], QStringLiteral("2200"));
        QCOMPARE(cartella.GetDatiBase().intestazione1, QStringLiteral("Gamma AG"));
        QCOMPARE(cartella.GetDatiBase().decimaliImporto, 2);
        QCOMPARE(cartella.GetMainTableId(), 100);
        const KDTabDati *conti = cartella.GetTabDati(100);
        QVERIFY(conti);
        // Column 200 of a column record is 584; view 5 is 15, view 30 stays.
        QCOMPARE(NumeriColonne(conti->GetStruttura().GetColonne()), (QVector<int>{1, 584}));
        QVERIFY(conti->GetStruttura().HasView(15));
        QVERIFY(conti->GetStruttura().HasView(30));
        QCOMPARE(cartella.GetTabDati(101)->GetRighe().At(0).GetStile(),
                 StileRiga::MakeCode(140, true, false));
    }

    void version2DoubleEntry()
    {
        const QString percorso = Scrivi(QStringLiteral("double.v2"), vecchi::FileVersione2(DoppiaVersione2()));
        KivCartella *cartella = Apri(percorso);
        QVERIFY(cartella);
        QCOMPARE(m_dialogo.chiamate, 1);
        QVERIFY(m_dialogo.nascondeDecimali);
        QCOMPARE(m_dialogo.mostrati.arrotondamento, 3);
        QCOMPARE(Conversioni(), QStringList(QStringLiteral("2.02")));
        QVERIFY(cartella->IsConverted());
        QVERIFY(cartella->IsModified());
        QCOMPARE(cartella->GetIdApplicazione(), IdApplicazione(100, 110, 100));
        QCOMPARE(cartella->GetDatiBase().intestazione1, QStringLiteral("Gamma AG"));
        QCOMPARE(cartella->GetFileName(), TipoFile::NormalizzaPath(percorso));

        const KDTabDati *conti = Tab(cartella, 100);
        int riga = -1;
        // The file holds this account as " 1000 ", so finding it proves that the blanks were
        // removed.
        QVERIFY(conti->GetRighe().FindValue(1011, QStringLiteral("1000"), riga));
        QCOMPARE(conti->GetRighe().At(riga).GetCampo(1012), QStringLiteral("Cash"));
        // Old column 12 is named by no mapping of the accounts: it is gone.
        QVERIFY(!conti->GetRighe().At(riga).CampiValori().HasAnyValue(12, 0, 0));

        // The old transactions table 101 is table 103 today, and the old date in column 1 is
        // column 1010.
        const KDTabDati *movimenti = Tab(cartella, 103);
        QCOMPARE(movimenti->GetRowCount(), 2);
        // The code is made from the old code and the rate without its sign. The first row has no
        // code, so "V" is used: "V" and 7.6 give V7.6. The second has "B" and 2.5, which give
        // B2.5.
        QCOMPARE(movimenti->GetRighe().At(0).GetCampo(1111), QStringLiteral("V7.6"));
        QCOMPARE(movimenti->GetRighe().At(1).GetCampo(1111), QStringLiteral("B2.5"));
        const KDTabDati *codici = Tab(cartella, 110);
        int v = -1;
        int b = -1;
        // The transactions refer to these codes, so each must exist as a row in the VAT code
        // table, or the reference would lead nowhere.
        QVERIFY(codici->GetRighe().FindValue(1011, QStringLiteral("V7.6"), v));
        QVERIFY(codici->GetRighe().FindValue(1011, QStringLiteral("B2.5"), b));
        const TipoRiga &negativo = codici->GetRighe().At(v);
        // The sign of the old rate is kept as the mark "X" while the rate itself is stored
        // positive: -7.6 becomes "X" and 7.6. It also selects the account, 1170 here and 2200 for
        // the positive B2.5.
        QCOMPARE(negativo.GetCampo(1015), QStringLiteral("X"));
        QCOMPARE(negativo.GetCampo(1016), QStringLiteral("7.6"));
        QCOMPARE(negativo.GetCampo(1017), QStringLiteral("1170"));
        // Document record column 12 is 0: new codes are marked in 1018.
        QCOMPARE(negativo.GetCampo(1018), QStringLiteral("1"));
        QCOMPARE(codici->GetRighe().At(b).GetCampo(1015), QString());
        QCOMPARE(codici->GetRighe().At(b).GetCampo(1017), QStringLiteral("2200"));
        Chiudi(cartella);
    }

    // A table without lists is simply empty and converts. A table with one list has the memorized
    // rows but not the rows themselves, and that counts as damage.
    void version2RowLists_data()
    {
        QTest::addColumn<int>("liste");
        QTest::addColumn<bool>("converte");
        QTest::newRow("none") << 0 << true;
        QTest::newRow("one") << 1 << false;
    }
    void version2RowLists()
    {
        QFETCH(int, liste);
        QFETCH(bool, converte);
        const QString percorso =
            Scrivi(QStringLiteral("lists.v2"), vecchi::FileVersione2(DoppiaVersione2(liste)));
        // The converter is called without the manager, so the unique_ptr owns the document; null
        // means that the conversion was refused.
        std::unique_ptr<KivCartella> cartella(ConversioneFileVecchi::ConvertiVersione2(percorso));
        QCOMPARE(bool(cartella), converte);
        if (cartella) {
            // The fixture writes no rows when there are no lists, so no date may turn up in the
            // converted transactions.
            QVERIFY(!cartella->GetTabDati(103)->GetRighe().AnyRowHasCampo(1010));
        }
    }

    void version2WithoutClosingRecordFails()
    {
        const QString percorso =
            Scrivi(QStringLiteral("open.v2"), vecchi::FileVersione2(DoppiaVersione2(2, false)));
        QVERIFY(!ConversioneFileVecchi::ConvertiVersione2(percorso));
        // The file is read to its end before the dialog is shown, so an incomplete book is refused
        // without a question to the user.
        QCOMPARE(m_dialogo.chiamate, 0);
    }

    // A row of the old file without its values record would come in emptied of its amounts.
    void version2RowWithoutValuesFails()
    {
        const QString percorso = Scrivi(QStringLiteral("novalues.v2"),
                                        vecchi::FileVersione2(DoppiaVersione2(2, true, false)));
        QVERIFY(!ConversioneFileVecchi::ConvertiVersione2(percorso));
        VerificaRifiutato(percorso);
    }

    void version2WithJunkIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray buono = vecchi::FileVersione2(DoppiaVersione2());
        // The rows below replace everything after byte 100, so the good file must be clearly
        // longer than that for the damage to matter.
        QVERIFY(buono.size() > 200);
        // Bytes of no meaning after the closing record: the file is not what was written.
        for (quint32 seed = 1; seed <= 5; ++seed) {
            // The seeds are fixed, so a failing row can be repeated with exactly the same bytes.
            QRandomGenerator generatore(seed);
            QByteArray bytes = buono;
            for (int i = 0; i < 64; ++i)
                bytes.append(char(generatore.bounded(256)));
            QTest::newRow(qPrintable(QStringLiteral("junk after the end, seed %1").arg(seed)))
                << bytes;
        }
        // Records after the closing one: a second book's rows would be silently dropped.
        QTest::newRow("a second book after the end") << buono + buono;
        // The first 100 bytes, then junk in place of the rest.
        for (quint32 seed = 1; seed <= 5; ++seed) {
            QRandomGenerator generatore(seed);
            QByteArray bytes = buono.left(100);
            // Filled up to the old length, so the damage cannot be noticed from the size of the
            // file.
            while (bytes.size() < buono.size())
                bytes.append(char(generatore.bounded(256)));
            QTest::newRow(qPrintable(QStringLiteral("junk after 100 bytes, seed %1").arg(seed)))
                << bytes;
        }
        // A record whose level reads below the outermost one (two junk bytes in its head),
        // before the second table: that table would be lost without a word.
        int posizione = 0;
        int tabelle = 0;
        // Walks the records by their heads: six bytes with type, level and length of the payload,
        // two bytes each. The condition makes sure that a whole head is left to read.
        while (posizione + 6 <= buono.size()) {
            const auto parola = [&buono](int at) {
                // The low byte comes first: 0x54 and 0x04 give 84 + 1024 = 1108. The cast to
                // qint16 makes FF FF read as -1.
                return qint16(quint8(buono[at]) | (quint8(buono[at + 1]) << 8));
            };
            // The count goes up only on records of type 1108, and the loop stops with posizione at
            // the head of the second one, the place where the bad record goes in.
            if (parola(posizione) == 1108 && ++tabelle == 2)
                break;
            // Head and payload are skipped together. A negative length counts as 0, so each turn
            // moves on by at least six bytes and the loop comes to an end.
            posizione += 6 + qMax<int>(parola(posizione + 4), 0);
        }
        QCOMPARE(tabelle, 2);
        QTest::newRow("negative level before a table")
            << buono.left(posizione) + QByteArray("\x01\x00\xFF\xFF\x00\x00", 6) +
                   buono.mid(posizione);
    }
    // Whatever the damage reads as, the book is refused with a message, never opened with the
    // part that came before it.
    void version2WithJunkIsRefused()
    {
        QFETCH(QByteArray, bytes);
        const QString percorso = Scrivi(QStringLiteral("junk.v2"), bytes);
        // The converter alone must decline the bytes, and the open that follows must then refuse
        // the file with its message instead of passing it on to something that accepts it.
        QVERIFY(!ConversioneFileVecchi::ConvertiVersione2(percorso));
        VerificaRifiutato(percorso);
    }

    void version2AddressBook()
    {
        Descrizione d;
        d.Add(1114, 0);
        d.Add(1, 0, {{1, "400"}, {2, "300"}});
        d.Add(1113, 0);
        d.Add(1115, 1);
        d.Add(1108, 2);
        d.Add(1, 3, {{1, "100"}});
        d.Add(1107, 3);
        // Two lists in a row at the same level: the first, for the memorized rows, is left empty,
        // and the row that follows belongs to the second.
        d.Add(1102, 4);
        d.Add(1102, 4);
        d.Add(1103, 5);
        // The row names the user column directly as 513, while the column record below writes it
        // as 129. Both must meet under one new number, or the value would lose its column.
        d.AddMappa(2, 6, Riga({{1, "Rossi"}, {2, "Lugano"}, {513, "user"}}));
        d.Add(1106, 4);
        d.Add(1104, 5);
        d.Add(1, 6, {{1, "Base"}, {2, "1"}});
        for (const auto &colonna : {QPair<int, QString>(1, "Name"), QPair<int, QString>(2, "City"),
                                    QPair<int, QString>(129, "Own")}) {
            d.Add(1105, 6);
            d.Add(1, 7, {{1, colonna.second}, {10, QString::number(colonna.first)}});
        }
        d.Add(9999, 0, {{1, "9999"}});
        const QString percorso = Scrivi(QStringLiteral("address.v2"), vecchi::FileVersione2(d));
        KivCartella *cartella = Apri(percorso);
        QVERIFY(cartella);
        QVERIFY(cartella->IsConverted());
        QCOMPARE(cartella->GetIdApplicazione(), IdApplicazione(400, 100, 100));
        QVERIFY(dynamic_cast<KivRubrica *>(cartella->GetAction()));
        const KDTabDati *tabella = cartella->GetTabDati(100);
        QVERIFY(tabella);
        QCOMPARE(tabella->GetRowCount(), 1);
        const TipoRiga &riga = tabella->GetRighe().At(0);
        // Column 129 of the column record is 513 (the byte form's code 130); like the columns
        // 1 and 2 it is below 4096 and takes the next free number from 4096, in list order.
        // The column 1 of today is the data list's own index column, not the old "Name".
        const StruVista &vista = tabella->GetStruttura().GetColonne();
        const QVector<int> colonne = NumeriColonne(vista);
        QVERIFY(!colonne.contains(513));
        // Taking everything from 4096 to the end of the list also proves that no further column
        // follows the three old ones.
        QCOMPARE(colonne.mid(colonne.indexOf(4096)), (QVector<int>{4096, 4097, 4098}));
        QCOMPARE(vista.At(colonne.indexOf(4096)).Name, QStringLiteral("Name"));
        QCOMPARE(vista.At(colonne.indexOf(4098)).Name, QStringLiteral("Own"));
        QVERIFY(vista.At(colonne.indexOf(1)).Name != QStringLiteral("Name"));
        QCOMPARE(riga.GetCampo(4096), QStringLiteral("Rossi"));
        QCOMPARE(riga.GetCampo(4097), QStringLiteral("Lugano"));
        QCOMPARE(riga.GetCampo(4098), QStringLiteral("user"));
        QCOMPARE(riga.GetCampo(1), QString());
        QCOMPARE(riga.GetCampo(513), QString());
        // A version-2 file keeps no label print settings, and a data list has none of its
        // own: the four records stay empty through saving and reopening.
        const QStringList vuote = {QString(), QString(), QString(), QString()};
        QCOMPARE(ImpostazioniRubrica(cartella), vuote);
        const QStringList righe = RigheTesto(tabella);

        // Saved under a new name with the current extension, so the version-2 fixture stays as it
        // was and the reopening reads only what was saved.
        const QString salvato = Percorso(QStringLiteral("address-v2.ac2"));
        QVERIFY(FileCartella::SaveAs(*cartella, salvato, false, false));
        Chiudi(cartella);
        KivCartella *riaperta = Apri(salvato);
        QVERIFY(riaperta);
        QVERIFY(!riaperta->IsConverted());
        QCOMPARE(ImpostazioniRubrica(riaperta), vuote);
        QCOMPARE(RigheTesto(Tab(riaperta, 100)), righe);
        // The order of the columns is compared too, since the new numbers were given out in that
        // order.
        QCOMPARE(NumeriColonne(Tab(riaperta, 100)->GetStruttura().GetColonne()), colonne);
        Chiudi(riaperta);
    }

    // An old report layout (kind 105.120) becomes a report layout of today: its table 100
    // takes the old columns 31, 2, 33, 35 and 36 as 1010, 1012, 1014, 1018 and 1019, any
    // other old column is dropped.
    void version2ReportLayout()
    {
        Descrizione d;
        d.Add(1114, 0);
        d.Add(1, 0, {{1, "105"}, {2, "120"}});
        d.Add(1113, 0);
        d.Add(1115, 1);
        d.Add(1108, 2);
        d.Add(1, 3, {{1, "100"}});
        d.Add(1107, 3);
        // Again an empty first list before the one with the row. This file has no view or column
        // records at all, which must not stop the conversion.
        d.Add(1102, 4);
        d.Add(1102, 4);
        d.Add(1103, 5);
        d.AddMappa(2, 6,
                   Riga({{31, "A1"}, {2, "Sales"}, {33, "3000"}, {35, "x"}, {36, "y"}, {5, "gone"}}));
        d.Add(9999, 0, {{1, "9999"}});
        const QString percorso = Scrivi(QStringLiteral("report.v2"), vecchi::FileVersione2(d));
        KivCartella *cartella = Apri(percorso);
        QVERIFY(cartella);
        QVERIFY(cartella->IsConverted());
        QCOMPARE(cartella->GetIdApplicazione(), IdApplicazione(100, 500, 100));
        QVERIFY(dynamic_cast<ContProsp1 *>(cartella->GetAction()));
        const KDTabDati *tabella = Tab(cartella, 100);
        QVERIFY(tabella);
        int indice = -1;
        // The row is searched by its converted key, so it is found wherever it stands in the new
        // table.
        QVERIFY(tabella->GetRighe().FindValue(1010, QStringLiteral("A1"), indice));
        const TipoRiga &riga = tabella->GetRighe().At(indice);
        QCOMPARE(riga.GetCampo(1012), QStringLiteral("Sales"));
        QCOMPARE(riga.GetCampo(1014), QStringLiteral("3000"));
        QCOMPARE(riga.GetCampo(1018), QStringLiteral("x"));
        QCOMPARE(riga.GetCampo(1019), QStringLiteral("y"));
        // Column 5 has no successor, while the value of 31 moved to 1010. Neither old number may
        // still hold a value.
        QCOMPARE(riga.GetCampo(5), QString());
        QCOMPARE(riga.GetCampo(31), QString());
        Chiudi(cartella);
    }

    // ---- Damaged files -------------------------------------------------------------------

    void damagedFilesAreRefusedNeverCrash_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The same scratch path serves the four "3.00" and "4.00" fixtures, which are built one
        // after the other. The bytes are kept in the data rows, so the scratch file is not needed
        // afterwards.
        const QString temporaneo = Temporaneo();
        QTest::newRow("3.00") << vecchi::File300(100, 120, DoppiaVecchia(false), temporaneo);
        QTest::newRow("4.00") << vecchi::File400(100, 150, DoppiaVecchia(true), temporaneo);
        QTest::newRow("version 2") << vecchi::FileVersione2(DoppiaVersione2());
        QTest::newRow("3.00 address book")
            << vecchi::File300(400, 120, RubricaVecchia(false), temporaneo);
        QTest::newRow("4.00 address book")
            << vecchi::File400(400, 120, RubricaVecchia(true), temporaneo);
    }
    void damagedFilesAreRefusedNeverCrash()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(bytes.size() > 100);
        const QString percorso = Percorso(QStringLiteral("damaged.bin"));
        // Returns an empty text for the two accepted results: the file opened as a converted book,
        // or it was refused with the invalid-file message and no document left open. Opening is
        // allowed because a flipped bit may change only a value, such as a letter in a name. Any
        // other result is returned as a text that tells which damage caused it.
        const auto prova = [&percorso](const QByteArray &danneggiato,
                                       const QByteArray &nome) -> QString {
            // Cleared for each damaged copy, or the message of an earlier refusal would hide a
            // silent one.
            ToolMgr::GetMsgMgr()->ClearList(true);
            if (!vecchi::ScriviBytes(percorso, danneggiato))
                return QStringLiteral("cannot write");
            KivCartella *cartella = Apri(percorso);
            if (cartella) {
                // Read before the document is closed, because the pointer must not be used after
                // Chiudi.
                const bool convertita = cartella->IsConverted();
                ToolMgr::GetCartMgr()->Chiudi(cartella, false);
                return convertita ? QString() : QStringLiteral("opened unconverted: ") + QString::fromLatin1(nome);
            }
            if (!MessageIds().contains(Id(AppMsg::ERR_FILENONVALIDO)))
                return QStringLiteral("refused without message: ") + QString::fromLatin1(nome);
            if (!ToolMgr::GetCartMgr()->GetDocuments().isEmpty())
                return QStringLiteral("left a document open: ") + QString::fromLatin1(nome);
            return QString();
        };
        // Runs from the empty file up to the file short of its last byte; the complete file is not
        // among the cuts.
        for (int taglio = 0; taglio < bytes.size(); ++taglio) {
            const QString esito = prova(bytes.left(taglio), "cut at " + QByteArray::number(taglio));
            // Checked outside the lambda, because QVERIFY2 leaves the function it stands in with a
            // plain return, which a lambda returning a QString does not allow.
            QVERIFY2(esito.isEmpty(), qPrintable(esito));
        }
        // A fixed seed gives the same 300 flips in each run, so a failure can be repeated; the bit
        // number in the message names the flip.
        QRandomGenerator generatore(20261214);
        for (int prova_ = 0; prova_ < 300; ++prova_) {
            // Each round starts from the undamaged bytes, so exactly one bit is wrong at a time
            // and the damage does not add up.
            QByteArray danneggiato = bytes;
            const int bit = int(generatore.bounded(quint32(bytes.size() * 8)));
            // The bit number is split into byte and position: bit 21 is in byte 2 at position 5,
            // with the mask 1 << 5 = 32. The exclusive or turns just that bit over.
            danneggiato[bit / 8] = char(quint8(danneggiato[bit / 8]) ^ quint8(1u << (bit % 8)));
            const QString esito = prova(danneggiato, "bit " + QByteArray::number(bit));
            QVERIFY2(esito.isEmpty(), qPrintable(esito));
        }
    }
};

// Runs with a core application and no windows, so each question a conversion asks has to be
// answered by the dialog objects set up in the tests.
QTEST_GUILESS_MAIN(TestFileVecchi)

#include "tst_filevecchi.moc"
