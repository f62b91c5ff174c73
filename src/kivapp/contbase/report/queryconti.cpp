#include "queryconti.h"

#include "appextention.h"
#include "carrotonda.h"
#include "contatext.h"
#include "columnids.h"
#include "contbase.h"
#include "cstringw.h"
#include "datiselezionaperiodo.h"
#include "journaltransactions.h"
#include "kivcartella.h"
#include "strucampichiavisort.h"
#include "calcolaserieperiodi.h"
#include "tipocampoconparti.h"
#include "wildcardmatcher.h"

#include <QSet>

#include <vector>

namespace {

using J = JournalBase;

// Alternatives compiled once per query; a repeated alternative is tested once.
class Alternatives
{
public:
    Alternatives() = default;
    explicit Alternatives(const QString &pattern)
    {
        QStringList pieces = pattern.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        pieces.removeDuplicates();
        m_matchers.reserve(size_t(pieces.size()));
        for (const QString &piece : pieces)
            m_matchers.emplace_back(piece);
    }

    [[nodiscard]] bool IsEmpty() const { return m_matchers.empty(); }
    [[nodiscard]] bool Matches(const QString &text) const
    {
        for (const WildcardMatcher &matcher : m_matchers) {
            if (matcher.ExactMatch(text))
                return true;
        }
        return false;
    }
    [[nodiscard]] bool MatchesAnyOf(const QString &list, QChar separator) const
    {
        const QStringList elements = list.split(separator, Qt::SkipEmptyParts);
        for (const QString &element : elements) {
            if (Matches(element))
                return true;
        }
        return false;
    }

private:
    std::vector<WildcardMatcher> m_matchers;
};

enum class Kind
{
    None,
    Group,
    Class,
    Map,
    Account,
    Segment
};

enum class ContraKind
{
    None,
    Group,
    Class,
    Account
};

struct Selector
{
    Kind kind = Kind::None;
    Alternatives main;
    int accountType = J::TypeAccount;
    int segmentLevel = 0;
    // Part j restricts the segment of level j + 1; an empty part restricts nothing.
    QVector<Alternatives> segmentParts;
    ContraKind contraKind = ContraKind::None;
    Alternatives contra;
};

QString AfterPrefix(const QString &part, int length)
{
    return part.mid(length).trimmed();
}

Selector ParseSelector(const QString &text)
{
    Selector selector;
    const QStringList pieces = text.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return selector;
    const QString main = pieces.at(0).trimmed();
    if (main.isEmpty())
        return selector;
    const TipoCampoConParti parts(QLatin1Char(':'));
    const QString firstPart = parts.GetPartByIndex(main, 0);
    QString pattern;
    bool withSegmentParts = true;
    if (main.startsWith(QLatin1String("Gr="))) {
        selector.kind = Kind::Group;
        pattern = AfterPrefix(firstPart, 3);
    } else if (main.startsWith(QLatin1String("BClass="))) {
        selector.kind = Kind::Class;
        pattern = AfterPrefix(firstPart, 7);
    } else if (main.startsWith(QLatin1String("Map="))) {
        selector.kind = Kind::Map;
        pattern = AfterPrefix(firstPart, 4);
    } else {
        withSegmentParts = false;
        switch (GetAccountIdKind(main)) {
        case 1:
            selector.kind = Kind::Account;
            pattern = firstPart;
            withSegmentParts = true;
            break;
        case 2:
            selector.kind = Kind::Account;
            selector.accountType = J::TypeCostCenter1;
            pattern = main;
            break;
        case 3:
        case 4:
            selector.kind = Kind::Account;
            selector.accountType = J::TypeCostCenter23;
            pattern = main;
            break;
        case 5:
            selector.kind = Kind::Segment;
            selector.segmentLevel = GetSegmentLevel(main);
            pattern = parts.GetPartByIndex(main, selector.segmentLevel);
            break;
        default:
            return Selector();
        }
    }
    selector.main = Alternatives(pattern);
    if (selector.main.IsEmpty())
        return Selector();
    if (withSegmentParts) {
        const int count = int(parts.GetPartCount(main)) - 1;
        for (int j = 1; j <= count; ++j)
            selector.segmentParts.append(Alternatives(parts.GetPartByIndex(main, j)));
    }
    if (pieces.size() > 1) {
        const QString contra = pieces.at(1).trimmed();
        if (contra.startsWith(QLatin1String("Gr="))) {
            selector.contraKind = ContraKind::Group;
            selector.contra = Alternatives(AfterPrefix(contra, 3));
        } else if (contra.startsWith(QLatin1String("BClass="))) {
            selector.contraKind = ContraKind::Class;
            selector.contra = Alternatives(AfterPrefix(contra, 7));
        } else if (!contra.isEmpty()) {
            selector.contraKind = ContraKind::Account;
            selector.contra = Alternatives(contra);
        }
    }
    return selector;
}

QString SegmentOf(const TipoRiga &row, int level)
{
    if (level < 1 || level > J::SegmentLevels)
        return QString();
    return row.GetCampo(J::JCSegment1 - 1 + level);
}

bool RowSelected(const Selector &selector, const QueryContiOpzioni &options, const TipoRiga &row)
{
    const int accountType = row.GetCampo(J::JCAccountType).toInt();
    switch (selector.kind) {
    case Kind::None:
        return false;
    case Kind::Group:
        if (!selector.main.MatchesAnyOf(row.GetCampo(J::JCAccountGr), QLatin1Char('/')))
            return false;
        break;
    case Kind::Account:
        if (accountType != selector.accountType ||
            !selector.main.Matches(row.GetCampo(J::JCAccountID)))
            return false;
        break;
    case Kind::Segment:
        if (accountType != J::TypeAccount ||
            !selector.main.Matches(SegmentOf(row, selector.segmentLevel)))
            return false;
        break;
    case Kind::Class:
        if (accountType != J::TypeAccount ||
            !selector.main.Matches(row.GetCampo(J::JCAccountClass)))
            return false;
        break;
    case Kind::Map: {
        if (accountType != J::TypeAccount)
            return false;
        const auto entry = options.tabellaMappatura.constFind(row.GetCampo(J::JCAccountID));
        if (entry == options.tabellaMappatura.cend() ||
            !selector.main.MatchesAnyOf(entry.value(), QLatin1Char(';')))
            return false;
        break;
    }
    }
    for (int j = 0; j < selector.segmentParts.size(); ++j) {
        const Alternatives &part = selector.segmentParts.at(j);
        if (!part.IsEmpty() && !part.Matches(SegmentOf(row, j + 1)))
            return false;
    }
    switch (selector.contraKind) {
    case ContraKind::None:
        return true;
    case ContraKind::Group:
        return selector.contra.MatchesAnyOf(row.GetCampo(J::JCContraAccountGr), QLatin1Char('/'));
    case ContraKind::Class:
        return selector.contra.Matches(row.GetCampo(J::JCContraAccountClass));
    case ContraKind::Account:
        return selector.contra.Matches(row.GetCampo(J::JCContraAccount));
    }
    return false;
}

struct Settings
{
    int decimals = 2;
    int rounding = CArrotonda::ARROT_HALF_UP;
    bool multiCurrency = false;
    LangModuleInfo *language = nullptr;
};

Settings SettingsOf(const JournalTransactions *journal)
{
    Settings settings;
    const ContBase *accounting = journal ? journal->GetAccounting() : nullptr;
    if (!accounting)
        return settings;
    settings.multiCurrency = accounting->GetDatiBaseConta().MultiValuta;
    if (KivCartella *document = accounting->GetDocument()) {
        settings.language = document->GetLanguageInfo();
        settings.decimals = document->GetDatiBase().decimaliImporto;
        settings.rounding = document->GetDatiBase().arrotonda;
    }
    return settings;
}

DatiSelezionaPeriodo PeriodOf(const QueryContiOpzioni &options)
{
    DatiSelezionaPeriodo period;
    period.SetPeriodo(options.dataInizio, options.dataFine);
    return period;
}

bool IsCredit(const QString &amount)
{
    return amount.startsWith(QLatin1Char('-'));
}

} // namespace

QueryConti::QueryConti(const JournalTransactions *journal) : m_journal(journal) {}

bool QueryConti::Corrisponde(const QStringList &alternatives, WildcardMatcher &matcher,
                             const QString &text)
{
    for (const QString &alternative : alternatives) {
        matcher.SetPattern(alternative);
        if (matcher.ExactMatch(text))
            return true;
    }
    return false;
}

void QueryConti::queryAccountBalance(const QueryContiOpzioni &options,
                                     QVector<int> &positions) const
{
    if (!m_journal)
        return;
    const Selector selector = ParseSelector(options.selettore);
    if (selector.kind == Kind::None)
        return;
    const QString origin = QString::number(options.origineValori);
    const ListaRighe &rows = m_journal->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        // An absent origin reads as 0, the transactions.
        const QString rowOrigin = row.GetCampo(J::JCValueOrigin);
        if ((rowOrigin.isEmpty() ? QStringLiteral("0") : rowOrigin) != origin)
            continue;
        if (row.GetCampo(J::JCFileOrigin) != options.origineFile)
            continue;
        if (RowSelected(selector, options, row))
            positions.append(i);
    }
}

ContCampo QueryConti::CalcolaSaldi(const QueryContiOpzioni &options,
                                   const QVector<int> &positions) const
{
    ContCampo sums;
    if (!m_journal)
        return sums;
    const Settings settings = SettingsOf(m_journal);
    const DatiSelezionaPeriodo period = PeriodOf(options);
    const ListaRighe &rows = m_journal->GetRighe();
    QSet<QString> currencies;
    const auto apply = [&sums, &settings](int column, QString amount, int operation) {
        if (!amount.isEmpty())
            sums.SetImporto(column, amount, settings.decimals, settings.rounding, operation);
    };
    for (const int position : positions) {
        if (!rows.IsValidIndex(position))
            continue;
        const TipoRiga &row = rows.At(position);
        const int kind = ClassificaRiga(row.GetCampo(J::JCTransactionDate),
                                        row.GetCampo(J::JCOperationType).toInt(), period);
        if (kind != 2 && kind != 3)
            continue;
        currencies.insert(row.GetCampo(J::JCAccountCurrency));
        const QString amount = row.GetCampo(J::JCAmount);
        const QString amountCurrency = row.GetCampo(J::JCAmountCurrency);
        if (kind == 2) {
            apply(ColApertura, amount, 1);
            apply(ColAperturaDivisa, amountCurrency, 1);
            continue;
        }
        if (IsCredit(amount))
            apply(ColAvere, amount, 2);
        else
            apply(ColDare, amount, 1);
        if (settings.multiCurrency) {
            if (IsCredit(amountCurrency))
                apply(ColAvereDivisa, amountCurrency, 2);
            else
                apply(ColDareDivisa, amountCurrency, 1);
        }
    }
    apply(ColSaldo, sums.Valore(ColApertura), 1);
    apply(ColMovimento, sums.Valore(ColDare), 1);
    apply(ColSaldo, sums.Valore(ColDare), 1);
    apply(ColMovimento, sums.Valore(ColAvere), 2);
    apply(ColSaldo, sums.Valore(ColAvere), 2);
    if (settings.multiCurrency) {
        apply(ColSaldoDivisa, sums.Valore(ColAperturaDivisa), 1);
        apply(ColMovimentoDivisa, sums.Valore(ColDareDivisa), 1);
        apply(ColSaldoDivisa, sums.Valore(ColDareDivisa), 1);
        apply(ColMovimentoDivisa, sums.Valore(ColAvereDivisa), 2);
        apply(ColSaldoDivisa, sums.Valore(ColAvereDivisa), 2);
    }
    if (currencies.size() > 1)
        sums.CancellaColonne(ColAperturaDivisa, ColMovimentoDivisa);
    return sums;
}

ContCampo QueryConti::GetSaldi(const QueryContiOpzioni &options) const
{
    QVector<int> positions;
    queryAccountBalance(options, positions);
    return CalcolaSaldi(options, positions);
}

ListaRighe QueryConti::SchedaConto(const QueryContiOpzioni &options) const
{
    ListaRighe card;
    QVector<int> positions;
    queryAccountBalance(options, positions);
    const Settings settings = SettingsOf(m_journal);
    const CArrotonda rounding(settings.decimals, settings.rounding);
    const DatiSelezionaPeriodo period = PeriodOf(options);

    ListaRighe work;
    QSet<QString> currencies;
    if (m_journal) {
        const ListaRighe &rows = m_journal->GetRighe();
        for (const int position : positions) {
            work.AppendRiga(rows.At(position), false);
            currencies.insert(rows.At(position).GetCampo(J::JCAccountCurrency));
        }
    }
    StruCampiChiaviSort byDate;
    byDate.SetChiave(0, J::JCTransactionDate, true, true, 0);
    work.Sort(byDate);

    const bool inCurrency = settings.multiCurrency && currencies.size() == 1;
    CStringW balance;
    CStringW balanceCurrency;
    for (int i = 0; i < work.GetCount(); ++i) {
        TipoRiga row = work.At(i);
        balance.ImportoAddiziona(row.GetCampo(J::JCAmount), rounding);
        row.SetCampo(J::JCBalance, balance);
        if (inCurrency) {
            balanceCurrency.ImportoAddiziona(row.GetCampo(J::JCAmountCurrency), rounding);
            row.SetCampo(J::JCBalanceCurrency, balanceCurrency);
        }
        work.SetRiga(i, row);
    }

    TipoRiga previous;
    bool firstInPeriod = true;
    CStringW debit;
    CStringW credit;
    CStringW debitCurrency;
    CStringW creditCurrency;
    const int description = kiv::col::Accounts::Description;
    for (int i = 0; i < work.GetCount(); ++i) {
        const TipoRiga &row = work.At(i);
        const int kind = ClassificaRiga(row.GetCampo(J::JCTransactionDate),
                                        row.GetCampo(J::JCOperationType).toInt(), period);
        if (kind == 2) {
            previous = row;
            continue;
        }
        if (kind != 3)
            break;
        if (firstInPeriod && i > 0 && options.rigaRiporto) {
            TipoRiga carry;
            carry.SetCampo(J::JCTransactionDate, options.dataInizio);
            carry.SetCampo(description, ContaText(ContaText::TXT_RIPORTOPRECEDENTE)
                                            .GetText(settings.language));
            carry.SetCampo(J::JCBalance, previous.GetCampo(J::JCBalance));
            if (inCurrency)
                carry.SetCampo(J::JCBalanceCurrency, previous.GetCampo(J::JCBalanceCurrency));
            card.AppendRiga(carry, true);
        }
        firstInPeriod = false;
        if (options.rigaTotali) {
            const QString amount = row.GetCampo(J::JCAmount);
            if (IsCredit(amount))
                credit.ImportoSottrai(amount, rounding);
            else
                debit.ImportoAddiziona(amount, rounding);
            const QString amountCurrency = row.GetCampo(J::JCAmountCurrency);
            if (IsCredit(amountCurrency))
                creditCurrency.ImportoSottrai(amountCurrency, rounding);
            else
                debitCurrency.ImportoAddiziona(amountCurrency, rounding);
        }
        card.AppendRiga(row, false);
        previous = row;
    }

    if (options.rigaTotali) {
        TipoRiga totals;
        totals.SetCampo(J::JCTransactionDate, options.dataFine.isEmpty()
                                                  ? previous.GetCampo(J::JCTransactionDate)
                                                  : options.dataFine);
        totals.SetCampo(description,
                        ContaText(ContaText::TXT_TOTALEMOVIMENTI).GetText(settings.language));
        totals.SetCampo(J::JCDebit, debit);
        totals.SetCampo(J::JCCredit, credit);
        totals.SetCampo(J::JCBalance, previous.GetCampo(J::JCBalance));
        if (inCurrency) {
            totals.SetCampo(J::JCDebitCurrency, debitCurrency);
            totals.SetCampo(J::JCCreditCurrency, creditCurrency);
            totals.SetCampo(J::JCBalanceCurrency, previous.GetCampo(J::JCBalanceCurrency));
        }
        card.AppendRiga(totals, true);
    }
    return card;
}
