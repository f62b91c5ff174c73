#include "bigdatabook.h"

#include "appglobals.h"
#include "bigledger.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "cstringw.h"
#include "contdoppia.h"
#include "fileatomico.h"
#include "filecartella.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "tiporiga.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <cstring>
#include <random>

#include <unistd.h>

namespace bigdatabook {

namespace {

// Chart index of the expense account that becomes "330000", and of the expense account that
// takes its transactions over 500; both in francs, neither a VAT nor an exchange account.
constexpr int kRenamed = 2;
constexpr int kSpare = 6;

QString Id(int index)
{
    return QString::number(1000 + index);
}

// The rows of a table, in order, to rearrange and set back.
QVector<TipoRiga> Copy(const ListaRighe &rows)
{
    QVector<TipoRiga> copy;
    copy.reserve(rows.GetCount());
    for (int i = 0; i < rows.GetCount(); ++i)
        copy.append(rows.At(i));
    return copy;
}

// Chart index of the liability account in francs that takes the openings' difference.
constexpr int kBalancing = 1;

// The generated openings are drawn at random for assets and liabilities alike, so they do not
// balance, which every balance sheet of the book would rightly report. A kept book opens
// balanced: the liability account takes the difference, in francs. Empty when they balance,
// else why not.
QString BalanceOpenings(ContDoppia *logic)
{
    logic->RecheckAll();
    const QString difference = logic->GetDatiBaseConta().DifferenzaSaldiIniziali;
    if (!CStringW(difference).ConvToDecimal().IsZero()) {
        QVector<TipoRiga> chart = Copy(logic->GetTabConti()->GetRighe());
        int at = 0;
        while (at < chart.size() && chart.at(at).GetCampo(1011) != Id(kBalancing))
            ++at;
        if (at == chart.size())
            return QStringLiteral("Account %1 is missing.").arg(Id(kBalancing));
        TipoRiga &row = chart[at];
        if (row.GetCampo(1050) != QLatin1String("CHF"))
            return QStringLiteral("Account %1 is not kept in francs.").arg(row.GetCampo(1011));
        CStringW opening(row.GetCampo(1051));
        opening.ImportoSottrai(difference, CArrotonda(2, CArrotonda::ARROT_HALF_UP));
        row.SetCampo(1051, opening);
        logic->GetTabConti()->SetRighe(bigledger::Rows(chart));
        logic->RebuildAccountIndexes(true);
        logic->RecheckAll();
    }
    const QString left = logic->GetDatiBaseConta().DifferenzaSaldiIniziali;
    if (!CStringW(left).ConvToDecimal().IsZero())
        return QStringLiteral("The generated openings do not balance: %1.").arg(left);
    return QString();
}

bool Uses(const TipoRiga &row, const QString &account)
{
    return row.GetCampo(1350) == account || row.GetCampo(1351) == account;
}

void MakeAccount(ContDoppia *logic, int transactions)
{
    const QString renamed = Id(kRenamed);
    const QString target = QString::fromLatin1(Account);
    QVector<TipoRiga> chart = Copy(logic->GetTabConti()->GetRighe());
    chart[kRenamed].SetCampo(1011, target);
    chart[kRenamed].SetCampo(1012, QStringLiteral("Expenses 330000"));
    logic->GetTabConti()->SetRighe(bigledger::Rows(chart));

    QVector<TipoRiga> moves = Copy(logic->GetTabMovimenti()->GetRighe());
    QVector<int> using330;
    QVector<int> free;
    for (int t = 0; t < moves.size(); ++t) {
        TipoRiga &row = moves[t];
        for (const int column : {1350, 1351}) {
            if (row.GetCampo(column) == renamed)
                row.SetCampo(column, target);
        }
        if (Uses(row, target))
            using330.append(t);
        // Francs without VAT: any account of the chart may take either side.
        else if (row.GetCampo(1370) == QLatin1String("CHF") && row.GetCampo(1111).isEmpty())
            free.append(t);
    }
    const int need = AccountTransactions - using330.size();
    if (need > 0) {
        // Spread over the year's rows rather than bunched at the start.
        for (int k = 0; k < need && k < free.size(); ++k)
            moves[free.at(int(qint64(k) * free.size() / need))].SetCampo(1350, target);
    } else {
        const QString spare = Id(kSpare);
        int excess = -need;
        for (int i = using330.size() - 1; i >= 0 && excess > 0; --i) {
            TipoRiga &row = moves[using330.at(i)];
            if (Uses(row, spare))
                continue;
            for (const int column : {1350, 1351}) {
                if (row.GetCampo(column) == target)
                    row.SetCampo(column, spare);
            }
            --excess;
        }
    }
    const int document = qMin(DocumentTransaction, transactions) - 1;
    moves[document].SetCampo(1011, QString::fromLatin1(DocumentText));
    logic->GetTabMovimenti()->SetRighe(bigledger::Rows(moves));
    logic->RebuildAccountIndexes(true);
}

// The chart as a kept book has it: a heading over the balance sheet and one over the profit
// and loss statement, a heading over each base class with its accounts below it (in their
// order), the accounts of a class totalled in groups of 25 and the groups into the class's
// total, the classes into the balance and the result, both into the difference group "00".
// The headings carry no section code: those are what the program offers to add. The
// accounts, and so every transaction and opening, stay as they were.
void ArrangeAsKept(ContDoppia *logic)
{
    constexpr int kPerGroup = 25;
    const QVector<TipoRiga> current = Copy(logic->GetTabConti()->GetRighe());
    QVector<TipoRiga> byClass[4];
    for (const TipoRiga &row : current) {
        const int cls = row.GetCampo(1013).toInt();
        if (!row.GetCampo(1011).isEmpty() && cls >= 1 && cls <= 4)
            byClass[cls - 1].append(row);
    }
    QVector<TipoRiga> chart;
    chart.reserve(current.size() + 16);
    const auto text = [&chart](const QString &description) {
        TipoRiga row;
        row.SetCampo(1012, description);
        chart.append(row);
    };
    const auto group = [&chart](const QString &id, const QString &description, const QString &gr) {
        TipoRiga row;
        row.SetCampo(1010, id);
        row.SetCampo(1012, description);
        if (!gr.isEmpty())
            row.SetCampo(1014, gr);
        chart.append(row);
    };
    struct ClassPart
    {
        const char *id;
        const char *title;
        const char *total;
    };
    static const ClassPart parts[4] = {{"A", "Assets", "BAL"},
                                       {"L", "Liabilities", "BAL"},
                                       {"E", "Expenses", "PL"},
                                       {"I", "Revenue", "PL"}};
    for (int cls = 0; cls < 4; ++cls) {
        if (cls == 0)
            text(QStringLiteral("BALANCE SHEET"));
        if (cls == 2)
            text(QStringLiteral("PROFIT AND LOSS STATEMENT"));
        const QString classId = QString::fromLatin1(parts[cls].id);
        const QString title = QString::fromLatin1(parts[cls].title);
        text(title);
        QVector<TipoRiga> &accounts = byClass[cls];
        for (int first = 0; first < accounts.size(); first += kPerGroup) {
            const QString id = classId + QString::number(first / kPerGroup + 1).rightJustified(2, QLatin1Char('0'));
            for (int a = first; a < qMin(first + kPerGroup, int(accounts.size())); ++a) {
                accounts[a].SetCampo(1014, id);
                chart.append(accounts.at(a));
            }
            group(id, title + QLatin1Char(' ') + id, classId);
        }
        group(classId, QStringLiteral("Total ") + title.toLower(),
              QString::fromLatin1(parts[cls].total));
        if (cls == 1)
            group(QStringLiteral("BAL"), QStringLiteral("Difference of the balance sheet"),
                  QStringLiteral("00"));
        if (cls == 3)
            group(QStringLiteral("PL"), QStringLiteral("Result of the year"), QStringLiteral("00"));
    }
    group(QStringLiteral("00"), QStringLiteral("Difference, should be zero"), QString());
    logic->GetTabConti()->SetRighe(bigledger::Rows(chart));
    logic->RebuildAccountIndexes(true);
}

// "Account", "Opening", "OpeningCurrency", then every account with a new opening balance:
// in the account's currency, and in francs at the opening rate of 0.90 for dollar accounts.
QByteArray Openings(const ContDoppia *logic, unsigned seed)
{
    std::mt19937 random(seed ^ 0x0BE1u);
    std::uniform_int_distribution<int> cents(1, 999999);
    QByteArray text("Account\tOpening\tOpeningCurrency\n");
    const ListaRighe &chart = logic->GetTabConti()->GetRighe();
    for (int i = 0; i < chart.GetCount(); ++i) {
        const TipoRiga &row = chart.At(i);
        const QString account = row.GetCampo(1011);
        if (account.isEmpty())
            continue;
        const int amount = cents(random);
        const bool dollars = row.GetCampo(1050) == QLatin1String("USD");
        const int francs = dollars ? int((qint64(amount) * 90 + 50) / 100) : amount;
        text += account.toUtf8() + '\t' + bigledger::Amount(francs).toUtf8() + '\t' +
                bigledger::Amount(amount).toUtf8() + '\n';
    }
    return text;
}

QString SystemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

QString BookName(const QString &name)
{
    return QStringLiteral("unittest/test_bigdata_") + name + QStringLiteral(".ac2");
}

QString OpeningsName(const QString &name)
{
    return QStringLiteral("unittest/test_bigdata_") + name + QStringLiteral("_aperture.txt");
}

QString Write(const QString &folder, const QString &name, const Counts &counts)
{
    if (counts.accounts < 100 || counts.accounts % 100 != 0)
        return QStringLiteral("The number of accounts must be a multiple of 100.");
    if (counts.transactions < AccountTransactions)
        return QStringLiteral("At least %1 transactions are needed.").arg(AccountTransactions);
    const QFileInfo base(folder);
    if (!base.isDir())
        return QStringLiteral("The folder %1 does not exist.").arg(folder);
    QDir dir(base.absoluteFilePath());
    if (!dir.exists(QStringLiteral("unittest")) && !dir.mkdir(QStringLiteral("unittest")))
        return QStringLiteral("The folder %1 takes no new folder.").arg(folder);
    const QString bookPath = dir.filePath(BookName(name));
    const QString openingsPath = dir.filePath(OpeningsName(name));

    ContDoppia *logic = bigledger::NewBook(counts.seed, counts.transactions, counts.accounts);
    if (!logic)
        return QStringLiteral("No multi-currency double-entry document could be made.");
    KivCartella *document = logic->GetDocument();
    const auto release = [document] { ToolMgr::GetCartMgr()->Release(document, false); };
    MakeAccount(logic, counts.transactions);
    ArrangeAsKept(logic);
    logic->WritePrintSettings();
    const QString unbalanced = BalanceOpenings(logic);
    if (!unbalanced.isEmpty()) {
        release();
        return unbalanced;
    }
    const QString difference = logic->GetDatiBaseConta().DifferenzaDareAvere;
    if (!difference.isEmpty() && difference != QLatin1String("0") &&
        difference != QLatin1String("0.00")) {
        release();
        return QStringLiteral("The generated book does not balance: %1.").arg(difference);
    }

    // The openings are written first but put in place only after the book: a failure of
    // either leaves neither file new.
    FileAtomico openings(openingsPath);
    if (!openings.Prepara()) {
        release();
        return QStringLiteral("%1 cannot be written: %2").arg(openingsPath, SystemError(openings.errore));
    }
    {
        QFile file(openings.NomeTemporaneo());
        const QByteArray text = Openings(logic, counts.seed);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(text) != text.size() || !file.flush() || ::fsync(file.handle()) != 0) {
            release();
            return QStringLiteral("%1 cannot be written.").arg(openingsPath);
        }
    }
    const bool bookExisted = QFile::exists(bookPath);
    const bool saved = FileCartella::ScriviFile(*document, bookPath);
    release();
    if (!saved)
        return QStringLiteral("%1 cannot be written.").arg(bookPath);
    if (!openings.Conferma()) {
        // The book alone would pair with an older openings file.
        if (!bookExisted)
            QFile::remove(bookPath);
        return QStringLiteral("%1 cannot be written: %2").arg(openingsPath, SystemError(openings.errore));
    }
    return QString();
}

} // namespace bigdatabook
