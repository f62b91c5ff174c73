// The bytes of a saved double-entry book. A book of a few thousand transactions, built from a
// fixed seed under a fixed clock, is saved and its file compared by SHA-256 with the digest of
// the same save made before the row storage and the file reader were reworked: the file
// format must not move by a single byte. The file opened again holds the same rows.
#include "contdoppia.h"

#include "appglobals.h"
#include "cdate.h"
#include "columnids.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "kivdataunit.h"
#include "kivtest.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "tipofile.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;

namespace {

constexpr int kAccounts = 60;
constexpr int kTransactions = 3000;

// A generator of our own: the standard distributions differ between libraries, and the file's
// digest must not.
class Lcg
{
public:
    explicit Lcg(quint64 seed) : m_state(seed) {}
    // 0 to n - 1.
    int Next(int n)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((m_state >> 33) % quint64(n));
    }

private:
    quint64 m_state;
};

QString Amount(int cents)
{
    return QString::number(cents / 100) + QLatin1Char('.')
           + QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
}

ListaRighe Rows(const QVector<TipoRiga> &rows)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    return list;
}

// Accounts 1000..1056, 1170, 1998 and 1999 under four groups (one in USD every tenth), rates for USD, two VAT codes
// on account 1170, and transactions in francs, in dollars and with VAT.
void Fill(ContDoppia *logic)
{
    Lcg random(20261214);
    ContaDatiBase &data = logic->DatiBaseConta();
    data.DivisaBase = QStringLiteral("CHF");
    data.DataInizio = QStringLiteral("20240101");
    data.DataFine = QStringLiteral("20241231");
    data.ContoUtiliDiCambio = QStringLiteral("1998");
    data.ContoPerditeDiCambio = QStringLiteral("1999");

    TipoRiga rate;
    rate.SetCampo(ExchangeRates::Currency, QStringLiteral("USD"));
    rate.SetCampo(ExchangeRates::Multiplier, QStringLiteral("1"));
    rate.SetCampo(ExchangeRates::Rate, QStringLiteral("0.90"));
    rate.SetCampo(ExchangeRates::RateOpening, QStringLiteral("0.90"));
    logic->GetTabCambi()->SetRighe(Rows({rate}));

    QVector<TipoRiga> codes;
    for (int c = 0; c < 2; ++c) {
        TipoRiga row;
        row.SetCampo(VatCodes::VatCode, QStringLiteral("V%1").arg(c + 1));
        row.SetCampo(VatCodes::VatRate, QString::number(4 + c * 4));
        row.SetCampo(VatCodes::VatAccount, QStringLiteral("1170"));
        codes.append(row);
    }
    logic->GetTabCodiciIva()->SetRighe(Rows(codes));

    QVector<TipoRiga> chart;
    QStringList ids;
    for (int a = 0; a < kAccounts; ++a) {
        TipoRiga row;
        const QString id = QString::number(a == kAccounts - 3   ? 1170
                                           : a == kAccounts - 2 ? 1998
                                           : a == kAccounts - 1 ? 1999
                                                                : 1000 + a);
        ids.append(id);
        row.SetCampo(Accounts::Account, id);
        row.SetCampo(Accounts::Description, QStringLiteral("Account %1 \u00e9").arg(a));
        row.SetCampo(Accounts::BClass, QString::number(a % 4 + 1));
        row.SetCampo(Accounts::Gr, QStringLiteral("G%1").arg(a % 4));
        row.SetCampo(Accounts::Currency,
                     a % 10 == 3 ? QStringLiteral("USD") : QStringLiteral("CHF"));
        if (a % 3 == 0)
            row.SetCampo(Accounts::OpeningCurrency, Amount(1 + random.Next(500000)));
        chart.append(row);
    }
    for (int g = 0; g < 4; ++g) {
        TipoRiga row;
        row.SetCampo(Accounts::Group, QStringLiteral("G%1").arg(g));
        row.SetCampo(Accounts::Gr, QStringLiteral("ALL"));
        chart.append(row);
    }
    TipoRiga all;
    all.SetCampo(Accounts::Group, QStringLiteral("ALL"));
    chart.append(all);
    logic->GetTabConti()->SetRighe(Rows(chart));
    logic->RebuildAccountIndexes(true);

    // Francs accounts are those whose index is not 3 modulo 10, the last three excluded.
    const auto franc = [](int a) { return a % 10 == 3 ? a + 1 : a; };
    QVector<TipoRiga> moves;
    for (int t = 0; t < kTransactions; ++t) {
        const int kind = random.Next(100);
        TipoRiga row;
        row.SetCampo(Transactions::Date,
                     CDate::AggiungiGiorni(QStringLiteral("20240101"), random.Next(366)));
        row.SetCampo(Transactions::Doc, QString::number(t + 1));
        row.SetCampo(Transactions::Description, QStringLiteral("Transaction %1").arg(t));
        const QString amount = Amount(1 + random.Next(999999));
        if (kind < 10) {
            const int debit = random.Next(5) * 10 + 3;
            const int credit = (debit + 10 * (1 + random.Next(4))) % 50;
            row.SetCampo(Transactions::AccountDebit, ids.at(debit));
            row.SetCampo(Transactions::AccountCredit, ids.at(credit));
            row.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("USD"));
            row.SetCampo(Transactions::AmountCurrency, amount);
            // Rate, multiplier and francs from the rate table, as an import completes its rows:
            // a dollar amount alone posts no francs and is refused as an inexact rate.
            TipoMovDoppia record;
            logic->ReadTransactionRow(t, row, record);
            logic->CompleteCurrencyFields(row, record);
        } else {
            int debit = franc(random.Next(kAccounts - 4));
            int credit = franc(random.Next(kAccounts - 4));
            if (kind < 30) {
                // Purchases with recoverable VAT: an expense (class 3, index 2 modulo 4)
                // against an asset (class 1, index 0 modulo 4), both kept in francs.
                debit = debit / 4 * 4 + 2;
                credit = credit / 4 * 4;
                row.SetCampo(Transactions::VatCode, QStringLiteral("V%1").arg(kind % 2 + 1));
            } else if (credit == debit) {
                credit = franc((credit + 1) % (kAccounts - 4));
            }
            row.SetCampo(Transactions::AccountDebit, ids.at(debit));
            row.SetCampo(Transactions::AccountCredit, ids.at(credit));
            row.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("CHF"));
            row.SetCampo(Transactions::AmountCurrency, amount);
            row.SetCampo(Transactions::Amount, amount);
        }
        moves.append(row);
    }
    logic->GetTabMovimenti()->SetRighe(Rows(moves));
    logic->RecheckAll();
}

QByteArray Sha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// Every table's rows, by table id.
QMap<int, QVector<TipoRiga>> AllRows(const KivCartella *document)
{
    QMap<int, QVector<TipoRiga>> rows;
    for (int i = 0; i < document->GetDataUnitCount(); ++i) {
        const auto *table = qobject_cast<const KDTabDati *>(document->DataUnitAt(i));
        if (!table)
            continue;
        QVector<TipoRiga> list;
        for (int r = 0; r < table->GetRowCount(); ++r)
            list.append(table->GetRighe().At(r));
        rows.insert(table->GetId(), list);
    }
    return rows;
}

} // namespace

class TestSaveBytes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savedBytesAreUnchanged();

private:
    QTemporaryDir m_dir;
};

void TestSaveBytes::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
}

void TestSaveBytes::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
}

void TestSaveBytes::cleanup()
{
    DeleteAppGlobals();
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
}

void TestSaveBytes::savedBytesAreUnchanged()
{
    // The digest of this save, first taken from the writer before its row storage changed
    // and taken again when the dollar rows of the book were completed with rate and francs.
    // The header holds the program's version: a new version number needs the digest again.
    const QByteArray expected = "6ff7859f20ed52aa6aab1a8f06cdf3ea825ac4c087a6b5579b9bcdb2615c0798";

    const kiv::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(10, 30), Qt::UTC));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("book.ac2")));

    QMap<int, QVector<TipoRiga>> before;
    {
        ParametriNuovoFile params(IdApplicazione(100, 130, 100));
        params.decimaliImporti = 2;
        params.decimaliImportiDivisa = 2;
        KivCartella *document = manager->CreaKivCartella(params, false);
        QVERIFY(document);
        auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
        QVERIFY(logic);
        Fill(logic);
        QCOMPARE(logic->GetTabMovimenti()->GetRowCount(), kTransactions);
        // A book the checks find nothing wrong with: the bytes are those of a sound file.
        QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), 0);
        const bool saved = FileCartella::SaveAs(*document, path, false, false);
        // As saved: the save fills the system table.
        before = AllRows(document);
        manager->Release(document, false);
        QVERIFY(saved);
    }
    QCOMPARE(Sha256(path), expected);

    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(opened);
    const QMap<int, QVector<TipoRiga>> after = AllRows(opened);
    manager->Release(opened, false);
    QCOMPARE(after.keys(), before.keys());
    for (const int id : before.keys()) {
        const QVector<TipoRiga> &a = before.value(id);
        const QVector<TipoRiga> &b = after.value(id);
        QVERIFY2(b.size() == a.size(), qPrintable(QStringLiteral("table %1: %2 rows, then %3")
                                                      .arg(id)
                                                      .arg(a.size())
                                                      .arg(b.size())));
        for (int r = 0; r < a.size(); ++r) {
            // A load numbers the rows afresh from the list's stored counter; everything
            // else comes back as it was.
            TipoRiga read = b.at(r);
            read.SetNumero(a.at(r).GetNumero());
            QVERIFY2(read == a.at(r),
                     qPrintable(QStringLiteral("table %1 row %2").arg(id).arg(r)));
        }
    }
}

QTEST_GUILESS_MAIN(TestSaveBytes)
#include "tst_savebytes.moc"
