// The archive of a whole accounting: its items and how commands and stored settings switch
// them, the blocks of a run read back from the XML form (VAT periods, account cards, the
// Transactions' columns), a cancel, the PDF converter on single tables and on a whole
// archive, checked with qpdf and poppler, and a device that refuses the bytes.
#include "kivtest.h"

#include "appglobals.h"
#include "cmdexecute_param.h"
#include "columnids.h"
#include "kdtabdati.h"
#include "kivdataunit.h"
#include "langmoduleinfo.h"
#include "listarighe.h"
#include "strufileinfo.h"
#include "kivclock.h"
#include "cprogrversion.h"
#include "datideftabstampa.h"
#include "documentnode.h"
#include "archiviato.h"
#include "cb_archiviato.h"
#include "cb_archiviato_parametri.h"
#include "convtopdf.h"
#include "documentexporter.h"
#include "esportatoriarchivia.h"
#include "ipreferiti.h"
#include "libroarchivio.h"
#include "msgmgr.h"
#include "paragraphnode.h"
#include "prospettoparam.h"
#include "strutabella.h"
#include "struvista.h"
#include "waittool.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

namespace {

using P = CB_ArchiviaTo_parametri;

QList<int> Ids(const P &params)
{
    QList<int> ids;
    for (const P::Item &item : params.exportItemList)
        ids << item.id;
    return ids;
}

QList<int> IdsOn(const P &params)
{
    QList<int> ids;
    for (const P::Item &item : params.exportItemList) {
        if (item.print)
            ids << item.id;
    }
    return ids;
}

// The tables of the rule's order that the document has.
QList<int> TablesPresent(KivCartella *document)
{
    QList<int> ids;
    for (const int id : {100, 101, 103, 150, 110, 105, 106}) {
        if (document->GetTabDati(id))
            ids << id;
    }
    return ids;
}

QString Run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A device that takes nothing.
class DeviceRifiuta final : public QIODevice
{
public:
    DeviceRifiuta() { setErrorString(QStringLiteral("disk full")); }
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override
    {
        setErrorString(QStringLiteral("disk full"));
        return -1;
    }
};

// A document language that gives the block names and the report caption words of its own.
class LinguaDocumento final : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        if (qstrcmp(context, "ReportBilancioText") == 0)
            return QStringLiteral("Doc ") + QString::fromUtf8(sourceText);
        return QString();
    }
};

} // namespace

class TestArchivioContabilita : public QObject
{
    Q_OBJECT

private:
    ContDoppia *m_book = nullptr;
    KivCartella *m_doc = nullptr;
    QTemporaryDir m_dir;

    QDomDocument ArchivioXml(const std::function<void(P &)> &configure, bool *ok = nullptr)
    {
        CB_ArchiviaTo driver(m_doc, 2);
        driver.ImpostaNomeFileDefault();
        driver.GetParametri()->ricalcolaTutto = false;
        configure(*driver.GetParametri());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const bool written = driver.Esegui(buffer);
        if (ok)
            *ok = written;
        QDomDocument xml;
        xml.setContent(buffer.data());
        return xml;
    }

    static int Count(const QDomDocument &xml, const QString &wrapper)
    {
        const QDomNodeList list = xml.elementsByTagName(wrapper);
        if (list.isEmpty())
            return -1;
        return list.at(0).toElement().elementsByTagName(QStringLiteral("Table")).count();
    }

    static bool HasTable(const QDomDocument &xml, const QString &id)
    {
        const QDomNodeList tables = xml.elementsByTagName(QStringLiteral("Table"));
        for (int i = 0; i < tables.count(); ++i) {
            if (tables.at(i).toElement().attribute(QStringLiteral("ID")) == id)
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        m_book = libroarchivio::NuovoLibro();
        QVERIFY(m_book);
        m_doc = m_book->GetDocument();
    }

    void cleanupTestCase()
    {
        if (m_doc)
            ToolMgr::GetCartMgr()->Release(m_doc, false);
        DeleteAppGlobals();
    }

    void cleanup()
    {
        ToolMgr::GetMsgMgr()->ClearList();
    }

    // The enhanced balance sheet items are named in the program's language, as the report's
    // own dialog is, whatever the document's language.
    void balanceSheetItemNamedInTheProgramLanguage()
    {
        LangModuleInfo language(QStringLiteral("kiv7000de.qm"),
                                std::make_unique<LinguaDocumento>());
        LangModuleInfo *previous = m_doc->GetLanguageInfo();
        m_doc->SetLanguageInfo(&language);
        const auto restore = qScopeGuard([this, previous] { m_doc->SetLanguageInfo(previous); });
        const P pdf(5, m_doc);
        QVERIFY(pdf.TrovaElemento(10006));
        QCOMPARE(pdf.TrovaElemento(10006)->descr, QStringLiteral("Enhanced balance sheet"));
    }

    // The items prepare the file information with a record whose three options are off, so
    // the table is not marked as a derived one.
    void fileInformationItemLeavesTheTableUnmarked()
    {
        if (KDTabDati *existing = m_doc->GetTabDati(1000))
            existing->SetDerived(true);
        const P params(1, m_doc);
        QVERIFY(params.TrovaElemento(10000));
        const KDTabDati *info = m_doc->GetTabDati(1000);
        QVERIFY(info);
        QVERIFY(!info->IsDerived());
    }

    // Items of a double entry with VAT: as PDF with two compositions of its enhanced balance
    // sheet the two report items first; as XHTML without them; the rule's table order, then
    // the VAT report, the VAT periods, the accounts by periods, the cards, the file
    // information.
    void itemsOfTheBook()
    {
        const QList<int> tail = {111, 10005, 10001, 10003, 10000};
        const P html(1, m_doc);
        QCOMPARE(Ids(html), TablesPresent(m_doc) + tail);
        QCOMPARE(html.TrovaElemento(111)->descr, QStringLiteral("VAT report"));
        QCOMPARE(html.TrovaElemento(10001)->descr, QStringLiteral("Accounts periods"));
        QVERIFY(html.TrovaElemento(10001)->listaViste.GetCount() == 0);
        QVERIFY(html.TrovaElemento(10001)->viewSelected.isEmpty());
        // The work table is gone again.
        QVERIFY(!m_doc->GetTabDati(1002));

        IPreferiti store = m_book->GetPreferiti(QStringLiteral("ReportEnhancedGruppiJC"));
        ProspettoParam composition;
        QVERIFY(store.SalvaPreferito(QStringLiteral("Zeta"), composition));
        QVERIFY(store.Salva(false));
        P pdfOne(5, m_doc);
        QCOMPARE(Ids(pdfOne), QList<int>{10006} + TablesPresent(m_doc) + tail);
        QVERIFY(store.SalvaPreferito(QStringLiteral("Alfa"), composition));
        QVERIFY(store.Salva(false));
        const P pdf(5, m_doc);
        QCOMPARE(Ids(pdf), (QList<int>{10006, 10007} + TablesPresent(m_doc) + tail));
        QVERIFY(!pdf.TrovaElemento(10006)->print);
        // "Default" first, then the names sorted.
        const ListaContCampo &choices = pdf.TrovaElemento(10006)->listaViste;
        QCOMPARE(choices.GetCount(), 3);
        QCOMPARE(choices.At(0)[1], QStringLiteral("__default__"));
        QCOMPARE(choices.At(1)[1], QStringLiteral("Alfa"));
        QCOMPARE(choices.At(2)[1], QStringLiteral("Zeta"));
        // Page setup and the VAT options by format.
        QCOMPARE(pdf.formatoPagina, QStringLiteral("A4"));
        QVERIFY(pdf.numerazionePagineProgressiva);
        const P xml(2, m_doc);
        QVERIFY(xml.parametriIva.includiMov);
        QVERIFY(!xml.parametriIva.includiPerc);
    }

    void exportInclude_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QList<int>>("on");
        QTest::addColumn<bool>("wholeYears");
        QTest::addColumn<bool>("recheck");
        QList<int> all = Ids(P(1, m_doc));
        all.removeAll(106);
        QList<int> without103 = all;
        without103.removeAll(103);
        // Every item on but 106, which has no letter; the whole-years flag keeps its value.
        QTest::newRow("empty") << "" << all << true << true;
        QTest::newRow("letters outside") << "xyz!" << all << true << true;
        QTest::newRow("aBcdefghilmn") << "aBcdefghilmn" << QList<int>{10000} << false << false;
        QTest::newRow("lower wins") << "Cc" << without103 << true << true;
    }

    void exportInclude()
    {
        QFETCH(QString, letters);
        QFETCH(QList<int>, on);
        QFETCH(bool, wholeYears);
        QFETCH(bool, recheck);
        P params(1, m_doc);
        params.LeggiDaParametriComando({{QStringLiteral("export_include"), letters}});
        QCOMPARE(IdsOn(params), on);
        QCOMPARE(params.periodiAnnoCompleto, wholeYears);
        QCOMPARE(params.ricalcolaTutto, recheck);
        QVERIFY(params.includiStat);
    }

    // As PDF, "O" and "P" switch the balance sheets, which are off by default.
    void exportIncludeBalanceSheets()
    {
        P params(5, m_doc);
        QVERIFY(params.TrovaElemento(10006));
        params.LeggiDaParametriComando({{QStringLiteral("export_include"), QString()}});
        QVERIFY(!params.TrovaElemento(10006)->print);
        params.LeggiDaParametriComando({{QStringLiteral("export_include"), QStringLiteral("O")}});
        QVERIFY(params.TrovaElemento(10006)->print);
    }

    void monthsFromCommands_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("accounts");
        QTest::addColumn<int>("vat");
        QTest::addColumn<int>("periods");
        QTest::newRow("ma x") << "export_include_ma" << "x" << 1 << 3 << 36;
        QTest::newRow("ma 0") << "export_include_ma" << "0" << 1 << 3 << 36;
        QTest::newRow("ma -3") << "export_include_ma" << "-3" << 1 << 3 << 36;
        QTest::newRow("ma 2") << "export_include_ma" << "2" << 2 << 3 << 36;
        QTest::newRow("mv 0") << "export_include_mv" << "0" << 1 << 3 << 36;
        QTest::newRow("mv 1") << "export_include_mv" << "1" << 1 << 1 << 36;
        QTest::newRow("mm -5") << "export_include_mm" << "-5" << 1 << 3 << 36;
        QTest::newRow("mm 20 digits") << "export_include_mm" << "12345678901234567890" << 1 << 3
                                      << 36;
        QTest::newRow("mm 4") << "export_include_mm" << "4" << 1 << 3 << 4;
    }

    void monthsFromCommands()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, accounts);
        QFETCH(int, vat);
        QFETCH(int, periods);
        P params(1, m_doc);
        params.LeggiDaParametriComando({{key, value}});
        QCOMPARE(params.contiPeriodiNrMesi, accounts);
        QCOMPARE(params.ivaPeriodiNrMesi, vat);
        QCOMPARE(params.maxNrPeriodi, periods);
    }

    // Stored settings only switch and choose among the items the document gives: print and
    // the chosen view come back, the choices are rebuilt, unknown and repeated ids are
    // ignored, a garbled text changes nothing.
    void storedSettings()
    {
        P params(1, m_doc);
        params.TrovaElemento(103)->print = false;
        const QString view = params.TrovaElemento(100)->listaViste.At(
            params.TrovaElemento(100)->listaViste.GetCount() - 1)[1];
        params.TrovaElemento(100)->viewSelected = view;
        params.contiPeriodiNrMesi = 2;
        params.periodiAnnoCompleto = false;
        QDomDocument doc;
        doc.appendChild(doc.importNode(params.ScriviInXml(), true));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("ArchiviaOpzioniCB"));
        QStringList children;
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement())
            children << e.tagName();
        QCOMPARE(children, (QStringList{"contiPeriodiNrMesi", "periodiAnnoCompleto",
                                        "ivaPeriodiNrMesi", "exportItemList", "periodo",
                                        "parametriIva", "ArchiviaOpzioni",
                                        "ParametriDlgCC_default"}));

        P read(1, m_doc);
        read.LeggiDaXml(doc);
        QCOMPARE(Ids(read), Ids(params));
        for (int i = 0; i < params.GetNrElementi(); ++i) {
            QCOMPARE(read.GetElemento(i)->print, params.GetElemento(i)->print);
            QCOMPARE(read.GetElemento(i)->viewSelected, params.GetElemento(i)->viewSelected);
            QCOMPARE(read.GetElemento(i)->listaViste, params.GetElemento(i)->listaViste);
        }
        QCOMPARE(read.contiPeriodiNrMesi, 2);
        QVERIFY(!read.periodiAnnoCompleto);

        // An unknown id 160 and a second entry of 100 after the first.
        const QByteArray stored =
            "<ArchiviaOpzioniCB><exportItemList>"
            "<exportItem><ExportItem><id>160</id><print>1</print></ExportItem></exportItem>"
            "<exportItem><ExportItem><id>100</id><print></print></ExportItem></exportItem>"
            "<exportItem><ExportItem><id>100</id><print>1</print></ExportItem></exportItem>"
            "</exportItemList></ArchiviaOpzioniCB>";
        QDomDocument other;
        QVERIFY(other.setContent(stored));
        P merged(1, m_doc);
        merged.LeggiDaXml(other);
        QVERIFY(!merged.TrovaElemento(160));
        QVERIFY(!merged.TrovaElemento(100)->print);
        QVERIFY(merged.TrovaElemento(103)->print);

        QDomDocument garbled;
        (void)garbled.setContent(QByteArray("<ArchiviaOpzioniCB><exportItemList><exp"));
        P untouched(1, m_doc);
        untouched.LeggiDaXml(garbled);
        QCOMPARE(IdsOn(untouched), IdsOn(P(1, m_doc)));
    }

    // The table's current view is hidden: not offered, but still the one chosen; a choice
    // naming a view the table no longer has exports the base view.
    void hiddenCurrentView()
    {
        KDTabDati *accounts = m_doc->GetTabDati(100);
        const StruTabella before = accounts->GetStruttura();
        StruTabella structure = before;
        const int current = structure.GetCurrentView();
        StruVista view;
        structure.GetView(current, view);
        view.Visible = false;
        structure.StoreView(view);
        structure.SetCurrentView(current);
        accounts->SetStruttura(structure);
        const P::Item item(accounts);
        accounts->SetStruttura(before);
        QCOMPARE(item.viewSelected, view.XmlName);
        QCOMPARE(item.listaViste.FindByValue(1, view.XmlName), -1);

        CB_ArchiviaTo driver(m_doc, 2);
        driver.GetParametri()->TrovaElemento(100)->viewSelected = QStringLiteral("NoSuchView");
        QCOMPARE(driver.GetVistaTabella(accounts), 0);
    }

    // VAT periods: four quarters of 2024 with the defaults, two with at most two periods,
    // April to June by months without whole years, one for a range that ends inside the
    // first quarter. One account card per account; the blocks are off with their items.
    void vatPeriodsAndCards_data()
    {
        QTest::addColumn<int>("maxPeriods");
        QTest::addColumn<bool>("wholeYears");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("reports");
        QTest::newRow("quarters") << 36 << true << "" << "" << 3 << 4;
        QTest::newRow("at most two") << 2 << true << "" << "" << 3 << 2;
        QTest::newRow("whole years, any period") << 36 << true << "20240401" << "20240630" << 3
                                                 << 4;
        QTest::newRow("April to June by months") << 36 << false << "20240401" << "20240630" << 1
                                                 << 3;
        QTest::newRow("ends early") << 36 << false << "20240101" << "20240115" << 3 << 1;
    }

    void vatPeriodsAndCards()
    {
        QFETCH(int, maxPeriods);
        QFETCH(bool, wholeYears);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, months);
        QFETCH(int, reports);
        bool ok = false;
        const QDomDocument xml = ArchivioXml(
            [&](P &p) {
                p.maxNrPeriodi = maxPeriods;
                p.periodiAnnoCompleto = wholeYears;
                p.ivaPeriodiNrMesi = months;
                if (!start.isEmpty())
                    p.periodo.SetPeriodo(start, end);
            },
            &ok);
        QVERIFY(ok);
        QCOMPARE(Count(xml, QStringLiteral("VatReportPeriods")), reports);
        QCOMPARE(Count(xml, QStringLiteral("AccountsCards")), libroarchivio::Conti);
    }

    // The archive computes the VAT report for itself, quarter by quarter: afterwards the
    // document's own VAT report table holds what it held before (here: nothing), not the last
    // quarter, and a book that had nothing to save still has nothing to save.
    void vatReportTableLeftAsItWas()
    {
        KDTabDati *vat = m_doc->GetTabDati(111);
        QVERIFY(vat);
        vat->SetRighe(ListaRighe());
        const StruTabella structure = vat->GetStruttura();
        const ContCampo properties = vat->GetProperties();
        m_doc->SetModified(false);
        bool ok = false;
        const QDomDocument xml = ArchivioXml(
            [](P &p) {
                p.maxNrPeriodi = 36;
                p.periodiAnnoCompleto = true;
                p.ivaPeriodiNrMesi = 3;
            },
            &ok);
        QVERIFY(ok);
        // The archive itself holds the computed quarters (four, as in vatPeriodsAndCards).
        QCOMPARE(Count(xml, QStringLiteral("VatReportPeriods")), 4);
        QCOMPARE(vat->GetRowCount(), 0);
        QCOMPARE(vat->GetStruttura(), structure);
        QCOMPARE(vat->GetProperties(), properties);
        QVERIFY(!m_doc->IsModified());
    }

    void itemsOff()
    {
        KDTabDati *transactions = m_doc->GetTabDati(103);
        const StruTabella before = transactions->GetStruttura();
        bool ok = false;
        QDomDocument xml = ArchivioXml(
            [](P &p) {
                p.TrovaElemento(103)->print = false;
                p.TrovaElemento(10003)->print = false;
                p.TrovaElemento(10004) ? void(p.TrovaElemento(10004)->print = true) : void();
                p.TrovaElemento(10005)->print = false;
            },
            &ok);
        QVERIFY(ok);
        QVERIFY(!HasTable(xml, QStringLiteral("Transactions")));
        QVERIFY(HasTable(xml, QStringLiteral("Accounts")));
        QCOMPARE(Count(xml, QStringLiteral("AccountsCards")), -1);
        QCOMPARE(Count(xml, QStringLiteral("VatReportPeriods")), -1);
        QVERIFY(transactions->GetStruttura() == before);

        // With the Transactions on they carry the card columns only while written.
        xml = ArchivioXml([](P &) {}, &ok);
        QVERIFY(ok);
        QVERIFY(HasTable(xml, QStringLiteral("Transactions")));
        QVERIFY(transactions->GetStruttura() == before);
        for (int row = 0; row < transactions->GetRowCount(); ++row) {
            QString value;
            transactions->GetCampo(row, 1200, value);
            QVERIFY(value.isEmpty());
        }
    }

    // The archive's file information describes the book as archived: rechecked once by the
    // run when its options ask for it, else as it stands, never rechecked behind their back.
    void fileInformationFollowsTheRecheckOption_data()
    {
        QTest::addColumn<bool>("recheck");
        QTest::newRow("book as it stands") << false;
        QTest::newRow("recheck asked") << true;
    }
    void fileInformationFollowsTheRecheckOption()
    {
        QFETCH(bool, recheck);
        KDTabDati *accounts = m_doc->GetTabDati(kiv::tab::Accounts);
        QVERIFY(accounts);
        int row = -1;
        QString balance;
        for (int i = 0; i < accounts->GetRowCount() && row < 0; ++i) {
            if (accounts->GetCampo(i, kiv::col::Accounts::Balance, balance) &&
                !balance.isEmpty() && balance != QLatin1String("1.00"))
                row = i;
        }
        QVERIFY(row >= 0);
        ListaRighe rows = accounts->GetRighe();
        rows.SetCampo(row, kiv::col::Accounts::Balance, QStringLiteral("1.00"));
        accounts->SetRighe(rows);
        const auto restore = qScopeGuard([this] { m_book->RecheckAll(); });

        bool ok = false;
        ArchivioXml(
            [recheck](P &p) {
                p.ricalcolaTutto = recheck;
                p.TrovaElemento(P::ID_INFOFILE)->print = true;
            },
            &ok);
        QVERIFY(ok);
        QString written;
        QVERIFY(accounts->GetCampo(row, kiv::col::Accounts::Balance, written));
        QCOMPARE(written, recheck ? balance : QStringLiteral("1.00"));
        KDTabDati *info = m_doc->GetTabDati(KivDataUnit::ID_EXTRACT);
        QVERIFY(info);
        QString recalculated;
        for (int i = 0; i < info->GetRowCount(); ++i) {
            QString id;
            info->GetCampo(i, StruFileInfo::COL_ID_XML, id);
            if (id == QLatin1String("Recalculate"))
                info->GetCampo(i, StruFileInfo::COL_VALUE_XML, recalculated);
        }
        QCOMPARE(recalculated, recheck ? QStringLiteral("Yes") : QStringLiteral("No"));
    }

    // A cancel while the tables are written: nothing in the device, false, no message, and
    // the Transactions' columns are back.
    void cancelDuringTables()
    {
        KDTabDati *transactions = m_doc->GetTabDati(103);
        const StruTabella before = transactions->GetStruttura();
        const QString trigger = m_doc->GetTabDati(100)->GetDisplayName();
        qint64 now = 0;
        WaitTool *tool = WaitTool::Instance();
        QVERIFY(tool);
        tool->SetClock([&now] { return now += 1000; });
        tool->SetShowStatusDetails(true);
        const QMetaObject::Connection connection =
            connect(tool, &WaitTool::stateChanged, this, [&](const QString &text) {
                if (text.contains(trigger))
                    tool->Cancel();
            });
        const auto restore = qScopeGuard([&] {
            disconnect(connection);
            tool->SetShowStatusDetails(false);
            tool->SetClock(WaitTool::ClockFunction());
        });
        CB_ArchiviaTo driver(m_doc, 2);
        driver.GetParametri()->ricalcolaTutto = false;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(!driver.Esegui(buffer));
        QVERIFY(driver.IsAnnullato());
        QVERIFY(buffer.data().isEmpty());
        QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), 0);
        QVERIFY(transactions->GetStruttura() == before);
    }

    // A single table as PDF: no cover, one document titled with the table's name, its period
    // after it when it has one; a view printing in landscape gives landscape pages.
    void singleTablePdf()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils are not installed");
        KDTabDati *accounts = m_doc->GetTabDati(100);
        const StruTabella before = accounts->GetStruttura();
        accounts->SetProperty(8, QStringLiteral("2024"));
        StruTabella structure = before;
        StruVista view;
        structure.GetView(0, view);
        view.DatiStampa.stampaOrizzontale = true;
        structure.StoreView(view);
        accounts->SetStruttura(structure);

        ArchiviaToSingolaTabella driver(accounts, 5);
        driver.ImpostaNomeFileDefault();
        driver.Opzioni()->ricalcolaTutto = false;
        const QString path = m_dir.filePath(QStringLiteral("accounts.pdf"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(driver.Esegui(file));
        }
        accounts->SetStruttura(before);
        accounts->SetProperty(8, QString());

        int code = -1;
        Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &code);
        QCOMPARE(code, 0);
        const QString info = Run(QStringLiteral("pdfinfo"), {path});
        const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"));
        const QRegularExpressionMatch m = size.match(info);
        QVERIFY(m.hasMatch());
        QVERIFY(m.captured(1).toDouble() > m.captured(2).toDouble());
        const QString text =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"), path,
                                              QStringLiteral("-")});
        QVERIFY(!text.contains(QStringLiteral("Cover")));
        QVERIFY2(text.contains(accounts->GetDisplayName()), qPrintable(text));
        // The document's title shows in the outline when there is one.
        ConvertTo_Parametri options(5);
        options.conCopertina = false;
        options.opzioneReportPdf = true;
        const QString titled = m_dir.filePath(QStringLiteral("titled.pdf"));
        {
            accounts->SetProperty(8, QStringLiteral("2024"));
            ConvToPdf pdf(options);
            QTextStream none;
            QVERIFY(pdf.ScriviTabella(none, accounts, 0));
            accounts->SetProperty(8, QString());
            QVERIFY(pdf.ScriviTabella(none, accounts, 0));
            QFile file(titled);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(pdf.ScriviFile(file, m_doc));
        }
        const QString outline = Run(QStringLiteral("qpdf"),
                                    {QStringLiteral("--json"),
                                     QStringLiteral("--json-key=outlines"), titled});
        const QJsonArray entries =
            QJsonDocument::fromJson(outline.toUtf8()).object().value("outlines").toArray();
        QVERIFY2(entries.size() == 2, qPrintable(outline));
        QCOMPARE(entries.at(0).toObject().value("title").toString(),
                 accounts->GetDisplayName() + QStringLiteral(" [2024]"));
        QCOMPARE(entries.at(1).toObject().value("title").toString(), accounts->GetDisplayName());
    }

    // A table in a PDF is laid out with the report generator's own page setup: only the
    // page-number and date switches come from the export's options. The page setup a view keeps
    // for printing (here a caption of its own) does not reach the export.
    void pdfTableIgnoresViewPageSetup()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        KDTabDati *accounts = m_doc->GetTabDati(100);
        const StruTabella before = accounts->GetStruttura();
        StruTabella structure = before;
        StruVista view;
        structure.GetView(0, view);
        view.DatiStampa.testi[DatiDefTabStampa::titoloTabella] = QStringLiteral("Qzx caption");
        structure.StoreView(view);
        accounts->SetStruttura(structure);
        const auto restore = qScopeGuard([&] { accounts->SetStruttura(before); });

        ConvertTo_Parametri options(5);
        options.conCopertina = false;
        const QString path = m_dir.filePath(QStringLiteral("pagesetup.pdf"));
        {
            ConvToPdf pdf(options);
            QTextStream none;
            QVERIFY(pdf.ScriviTabella(none, accounts, 0));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(pdf.ScriviFile(file, m_doc));
        }
        const QString text =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"), path,
                                              QStringLiteral("-")});
        QVERIFY2(!text.contains(QStringLiteral("Qzx caption")), qPrintable(text));
        QVERIFY2(text.contains(accounts->GetDisplayName()), qPrintable(text));
    }

    // The whole book as PDF: cover first, one outline entry per document in the run's order,
    // the cards as one document, the header texts in the title, the program as creator.
    void archivePdf()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils are not installed");
        CB_ArchiviaTo driver(m_doc, 5);
        driver.ImpostaNomeFileDefault();
        driver.GetParametri()->ricalcolaTutto = false;
        const QString path = m_dir.filePath(QStringLiteral("books.pdf"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(driver.Esegui(file));
        }
        int code = -1;
        Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &code);
        QCOMPARE(code, 0);
        const QString info = Run(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Acme Ltd 2024"))),
                 qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(
            QStringLiteral("Creator:\\s+") +
            QRegularExpression::escape(GetAppName() + QLatin1Char(' ') +
                                       GetProgramVersionString()))));
        const QString first =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"), path,
                                              QStringLiteral("-")});
        QVERIFY(first.contains(QStringLiteral("Acme Ltd")));
        QVERIFY(first.contains(QStringLiteral("2024")));
        const QString outline = Run(QStringLiteral("qpdf"),
                                    {QStringLiteral("--json"),
                                     QStringLiteral("--json-key=outlines"), path});
        const QJsonArray entries =
            QJsonDocument::fromJson(outline.toUtf8()).object().value("outlines").toArray();
        QStringList titles;
        for (const QJsonValue &entry : entries)
            titles << entry.toObject().value("title").toString();
        QVERIFY(titles.size() > 3);
        QCOMPARE(titles.first(), QStringLiteral("Cover"));
        QVERIFY2(titles.contains(QStringLiteral("Account cards (in account number order)")),
                 qPrintable(titles.join('|')));
        QVERIFY(titles.indexOf(m_doc->GetTabDati(100)->GetDisplayName()) <
                titles.indexOf(QStringLiteral("Account cards (in account number order)")));
    }

    // The PDF archive's account cards take in the accounts without transactions too: an idle
    // account of the chart has its card, headed with its number and description, although no
    // transaction names it (the other formats write a card for every account of the list
    // anyway).
    void pdfCardsOfIdleAccounts()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        ContDoppia *book = libroarchivio::NuovoLibro(7);
        QVERIFY(book);
        KivCartella *document = book->GetDocument();
        const auto release =
            qScopeGuard([document] { ToolMgr::GetCartMgr()->Release(document, false); });
        ListaRighe chart = book->GetTabConti()->GetRighe();
        TipoRiga idle;
        idle.SetCampo(kiv::col::Accounts::Account, QStringLiteral("1500"));
        idle.SetCampo(kiv::col::Accounts::Description, QStringLiteral("Idle fixtures"));
        idle.SetCampo(kiv::col::Accounts::BClass, QStringLiteral("1"));
        idle.SetCampo(kiv::col::Accounts::Currency, QStringLiteral("CHF"));
        chart.AppendRiga(idle, true);
        book->GetTabConti()->SetRighe(chart);
        book->RecheckAll();
        int idleRow = -1;
        QVERIFY(book->GetTabMovimenti()->GetRowCount() == libroarchivio::Movimenti);
        QVERIFY(!book->GetTabMovimenti()->FindRiga(kiv::col::Transactions::AccountDebit,
                                                    QStringLiteral("1500"), idleRow));
        QVERIFY(!book->GetTabMovimenti()->FindRiga(kiv::col::Transactions::AccountCredit,
                                                    QStringLiteral("1500"), idleRow));

        CB_ArchiviaTo driver(document, 5);
        driver.ImpostaNomeFileDefault();
        P &options = *driver.GetParametri();
        options.ricalcolaTutto = false;
        // The cards alone: the accounts table would name the idle account too.
        for (P::Item &item : options.exportItemList)
            item.print = item.id == 10003;
        const QString path = m_dir.filePath(QStringLiteral("idle.pdf"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(driver.Esegui(file));
        }
        const QString text = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("Idle fixtures")), qPrintable(text.left(2000)));
        for (const QString &id : libroarchivio::IdConti())
            QVERIFY2(text.contains(QStringLiteral("Account ") + id), qPrintable(id));
    }

    // An enhanced balance sheet goes in first, through the builder, titled with its item's
    // description for the default composition.
    void enhancedBalanceSheet()
    {
        QStringList built;
        const CB_ArchiviaTo::CreaReportBilancio previous = CB_ArchiviaTo::SetCreaReportBilancio(
            [&built](ContBase &, const QString &composition, Report::DocumentNode *report,
                     Report::CssStyleSheet *, const QSizeF &) {
                built << composition << report->GetTitle();
                report->AddParagraph(QStringLiteral("Balance sheet of the test"));
                return true;
            });
        CB_ArchiviaTo driver(m_doc, 5);
        driver.GetParametri()->ricalcolaTutto = false;
        P::Item *item = driver.GetParametri()->TrovaElemento(10006);
        QVERIFY(item);
        item->print = true;
        item->viewSelected = QStringLiteral("__default__");
        const QString path = m_dir.filePath(QStringLiteral("balance.pdf"));
        bool ok = false;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            ok = driver.Esegui(file);
        }
        CB_ArchiviaTo::SetCreaReportBilancio(previous);
        QVERIFY(ok);
        QCOMPARE(built, (QStringList{"__default__", "Enhanced balance sheet"}));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return;
        const QString text =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"),
                                              QStringLiteral("-l"), QStringLiteral("2"), path,
                                              QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Balance sheet of the test")));
    }

    // The document's export with command parameters runs the archive: the same bytes as a
    // direct run with the same options.
    void commandWritesTheSameBytes()
    {
        EsportatoriArchivia::Installa();
        const auto uninstall = qScopeGuard([] { EsportatoriArchivia::Disinstalla(); });
        // The file information carries the time it was built.
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2024, 12, 31), QTime(18, 0)));
        const QString direct = m_dir.filePath(QStringLiteral("direct.xml"));
        const QString command = m_dir.filePath(QStringLiteral("command.xml"));
        {
            CB_ArchiviaTo driver(m_doc, 2);
            driver.ImpostaNomeFileDefault();
            driver.GetParametri()->shellExecute = false;
            driver.GetParametri()->LeggiDaParametriComando(
                {{QStringLiteral("cmd_p1"), direct}});
            QFile file(direct);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(driver.Esegui(file));
        }
        CmdExecute_param params;
        params.cmd_p1 = command;
        params.cmd_p2 = QStringLiteral("xml");
        QVERIFY(m_book->ExportWithParams(params));
        QFile a(direct);
        QFile b(command);
        QVERIFY(a.open(QIODevice::ReadOnly));
        QVERIFY(b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        QVERIFY(bytes.contains("VatReportPeriods"));
        const QByteArray other = b.readAll();
        QVERIFY(bytes == other);
    }

    // A device that refuses the bytes: false, and the message names the file and the reason.
    void refusedWrites()
    {
        ConvertTo_Parametri options(5);
        options.conCopertina = false;
        ConvToPdf pdf(options);
        QTextStream none;
        QVERIFY(pdf.ScriviTabella(none, m_doc->GetTabDati(100), 0));
        DeviceRifiuta device;
        device.open(QIODevice::WriteOnly);
        QVERIFY(!pdf.ScriviFile(device, m_doc));
        QVERIFY(!pdf.TestoErrore().isEmpty());

        // Through the exporter: AppMsg 3 with the name and the converter's reason.
        auto driver = std::make_unique<ArchiviaToSingolaTabella>(m_doc->GetTabDati(100), 5);
        driver->ImpostaNomeFileDefault();
        driver->Opzioni()->csFileName = m_dir.filePath(QStringLiteral("refused.pdf"));
        const std::unique_ptr<kiv::DocumentExporter> exporter =
            EsportatoriArchivia::Esportatore(std::move(driver));
        QFile closed(m_dir.filePath(QStringLiteral("refused.pdf")));
        QVERIFY(!exporter->Esegui(closed));
        MsgMgr *messages = ToolMgr::GetMsgMgr();
        QCOMPARE(messages->GetMessageCount(), 1);
        const QString text =
            messages->GetMessage(messages->GetMessageIds(nullptr).value(0)).extraText;
        QVERIFY2(text.contains(QStringLiteral("refused.pdf")), qPrintable(text));
        QVERIFY2(text.split(QLatin1Char('\n')).size() >= 2, qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestArchivioContabilita)
#include "tst_cb_archiviato.moc"
