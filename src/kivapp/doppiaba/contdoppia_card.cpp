#include "contdoppia.h"

#include "appextention.h"
#include "appglobals.h"
#include "appmsg.h"
#include "carrotonda.h"
#include "cardrows.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "rowcolumns.h"
#include "lavoroinparti.h"
#include "msgmgr.h"
#include "schedaconto_parametri.h"
#include "strucampichiavisort.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipocampoconparti.h"
#include "tipodefcampo.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"
#include "tableresetguard.h"

#include <QThread>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <mutex>
#include <numeric>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>


using namespace kiv::col;

namespace {

// Card and Accounts columns.

constexpr int RecheckShortcut = 1;

const QString SysOpening = QStringLiteral("Opening");

CArrotonda CardBaseRounding(const KivCartella *document)
{
    if (!document)
        return CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    return CArrotonda(document->GetDatiBase().decimaliImporto, document->GetDatiBase().arrotonda);
}

// An amount of the book mostly stands in its rounded form already: it is then shared as it is
// instead of being read into a number and written out again (three cells per card row).
QString Rounded(const QString &amount, const CArrotonda &rounding)
{
    if (amount.isEmpty())
        return QString();
    return CDecimal::RoundedText(amount, rounding);
}

QString WithoutSign(const QString &amount)
{
    CStringW value(amount);
    value.SetPositivo();
    return value;
}

// Debit and credit of each currency, in rising column order.
constexpr int kCardAmountColumns[] = {AccountCard::Debit,          AccountCard::Credit,
                                      AccountCard::DebitCurrency,  AccountCard::CreditCurrency,
                                      AccountCard::DebitCurrency2, AccountCard::CreditCurrency2};
static_assert(AccountCard::Debit < AccountCard::Credit &&
                  AccountCard::Credit < AccountCard::DebitCurrency &&
                  AccountCard::DebitCurrency < AccountCard::CreditCurrency &&
                  AccountCard::CreditCurrency < AccountCard::DebitCurrency2 &&
                  AccountCard::DebitCurrency2 < AccountCard::CreditCurrency2,
              "card amount columns out of order");

// The balance cells the completion writes into each card row: basic, account and second
// currency.
constexpr int kCompletionCells = 3;

void RemoveCardAmounts(TipoRiga &row)
{
    for (int column :
         {AccountCard::Debit, AccountCard::DebitCurrency, AccountCard::DebitCurrency2,
          AccountCard::Credit, AccountCard::CreditCurrency, AccountCard::CreditCurrency2})
        row.RemoveCampo(column);
}

// What the row posts to its credit account: the registered amount with its sign inverted,
// so a negative amount (a refund) lands on the credit account as a debit and the row still
// balances. Nothing for an ignored row or an account in error.
bool CreditPosting(const TipoMovDoppia &record, QString &amount, QString &amountCurrency)
{
    if (!record.GetCreditAccountAmounts(amount, amountCurrency))
        return false;
    CStringW value(record.creditAmount);
    CStringW valueCurrency(record.creditAmountCurrency);
    amount = value.InvertiSegno();
    amountCurrency = valueCurrency.InvertiSegno();
    return true;
}

// The accounts that add up into the group through their Gr, at any depth. A chain that
// loops or runs deeper than any real chart stops there, so a broken chart cannot hang the
// card.
QSet<QString> GroupMembers(const ListaRighe &accounts, const QString &group)
{
    constexpr int MaxDepth = 100;
    QHash<QString, QString> parents;
    for (int i = 0; i < accounts.GetCount(); ++i) {
        const TipoRiga &row = accounts.At(i);
        const QString id = row.GetCampo(Accounts::Group);
        if (!id.isEmpty())
            parents.insert(id, row.GetCampo(Accounts::Gr));
    }
    QSet<QString> members;
    for (int i = 0; i < accounts.GetCount(); ++i) {
        const TipoRiga &row = accounts.At(i);
        const QString account = row.GetCampo(Accounts::Account);
        if (account.isEmpty())
            continue;
        QString parent = row.GetCampo(Accounts::Gr);
        for (int depth = 0; depth < MaxDepth && !parent.isEmpty(); ++depth) {
            if (parent == group) {
                members.insert(account);
                break;
            }
            parent = parents.value(parent);
        }
    }
    return members;
}

// A group id of the Accounts table (column Group), as the card's account text.
bool IsAccountGroup(KDTabDati *accounts, const QString &id)
{
    int row = -1;
    return accounts && !id.isEmpty() && accounts->GetRighe().FindValue(Accounts::Group, id, row);
}

// The opening of a group card: the openings of its accounts added up, in basic currency.
void AddGroupOpening(const ContDoppia &logic, const QString &group, ListaRighe &rows)
{
    KDTabDati *accounts = logic.GetTabConti();
    const QSet<QString> members = GroupMembers(accounts->GetRighe(), group);
    const CArrotonda rounding = CardBaseRounding(logic.GetDocument());
    QString opening;
    const ListaRighe &list = accounts->GetRighe();
    for (int i = 0; i < list.GetCount(); ++i) {
        const TipoRiga &row = list.At(i);
        if (members.contains(row.GetCampo(Accounts::Account)))
            kiv::card::AddAmount(opening, row.GetCampo(Accounts::Opening), rounding);
    }
    if (opening.isEmpty())
        return;
    TipoRiga row = logic.NewOpeningRow();
    row.SetCampo(AccountCard::Balance, opening);
    rows.AppendRiga(row, true);
}

// A card reads the base class, currency and description of the same accounts for row after
// row; the account cell cache keeps them while the card is built. It checks every kept cell
// against the table's row, so nothing read through it is ever stale.
class AccountCellCacheScope
{
public:
    explicit AccountCellCacheScope(ContBase &logic) : m_logic(logic)
    {
        m_logic.BeginAccountCellCache();
    }
    ~AccountCellCacheScope() { m_logic.EndAccountCellCache(); }
    AccountCellCacheScope(const AccountCellCacheScope &) = delete;
    AccountCellCacheScope &operator=(const AccountCellCacheScope &) = delete;

private:
    ContBase &m_logic;
};

bool Cancelled(WaitTool *tool)
{
    return tool && !tool->Step();
}

// How many threads read or make count rows of the cards' index at once.
int CardIndexParts(int count);

// Whether the stable sort of a card by its date would leave every row where it is and write
// the places it has already: each date empty or of eight digits (read as whole numbers by the
// sort, the empty one as zero, so that their texts order as their values), rising, and each
// row's place its own. The rows come in table order, which a book mostly keeps by date.
bool InCardDateOrder(const ListaRighe &rows)
{
    const QString *before = nullptr;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const ContCampo &cells = rows.At(i).CampiValori();
        if (cells.ordinale != i)
            return false;
        const QString &date = cells.Valore(AccountCard::CardDate);
        if (!date.isEmpty()) {
            if (date.size() != 8)
                return false;
            for (const QChar c : date) {
                if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                    return false;
            }
        }
        // An empty date after a dated one would be placed first.
        if (before && QString::compare(*before, date) > 0)
            return false;
        before = &date;
    }
    return true;
}

} // namespace

namespace kiv::doppiacard {

// A transaction spread over several rows of one date: the rows until their amounts balance
// form a group whose single-sided rows name the opening row's account. Its state depends on
// every row before, whatever the card, so each row must pass here in table order.
class MultiRowContra
{
public:
    // The contra text a single-sided row i shows; facts are the row's card facts (a type
    // private to the logic, hence taken as a template parameter).
    template <typename Facts>
    QString Next(int i, const TipoRiga &transaction, const Facts &facts,
                 const CArrotonda &rounding)
    {
        const QString date = transaction.GetCampo(Transactions::Date);
        if (m_sum.IsEmpty() || date != m_date)
            Clear();
        const bool hasDebit = !facts.debitAccount.isEmpty();
        const bool hasCredit = !facts.creditAccount.isEmpty();
        if (hasDebit && hasCredit) {
            Clear();
        } else if (hasDebit && m_sum.IsEmpty()) {
            m_contra = ContBase::BracketText(facts.debitText);
            m_first = i;
            m_date = date;
        } else if (hasCredit && m_sum.IsEmpty()) {
            m_contra = ContBase::BracketText(facts.creditText);
            m_first = i;
            m_date = date;
        }
        // Only whether the sum is zero matters: it is kept as a number, not a text.
        if (facts.debitPosted)
            m_sum.Add(facts.debitAmount, rounding);
        if (facts.creditPosted)
            m_sum.Add(facts.creditAmount, rounding);
        if (facts.vatPosted)
            m_sum.Add(facts.vatAmount, rounding);
        return m_first == i ? ContBase::AllText() : m_contra;
    }
    // No transaction open: the next row starts afresh but for the date last opened with,
    // which a row without a date is compared with.
    [[nodiscard]] bool Settled() const { return m_sum.IsEmpty(); }
    [[nodiscard]] const QString &Date() const { return m_date; }
    // Goes on after a settled row that left date.
    void Resume(const QString &date)
    {
        Clear();
        m_date = date;
    }

private:
    void Clear()
    {
        m_contra.clear();
        m_sum = kiv::card::RunningAmount();
        m_first = -1;
    }

    QString m_date;
    kiv::card::RunningAmount m_sum;
    QString m_contra;
    int m_first = -1;
};

} // namespace kiv::doppiacard

namespace {

void AppendRowIndex(QHash<QString, QVector<int>> &index, const QString &id, int row)
{
    if (id.isEmpty())
        return;
    QVector<int> &rows = index[id];
    if (rows.isEmpty() || rows.last() != row)
        rows.append(row);
}

} // namespace

void ContDoppia::NameAccountCardTable(const SchedaConto_Parametri &params, KDTabDati *card)
{
    ContBase::NameAccountCardTable(params, card);
    if (!card)
        return;
    int groupRow = -1;
    int accountRow = -1;
    KDTabDati *accounts = GetTabConti();
    if (!FindAccount(params.csConto, accountRow) && IsAccountGroup(accounts, params.csConto) &&
        accounts->GetRighe().FindValue(Accounts::Group, params.csConto, groupRow))
        card->SetName(params.csConto + QLatin1Char(' ') +
                      accounts->GetRighe().At(groupRow).GetCampo(Accounts::Description));
    QString currency;
    int row = -1;
    if (GetDatiBaseConta().MultiValuta && !params.csConto.isEmpty() &&
        FindAccount(params.csConto, row))
        GetAccountCell(kiv::tab::Accounts, row, Accounts::Currency, currency);
    const StruVista &columns = card->GetStruttura().GetColonne();
    for (int id :
         {AccountCard::DebitCurrency, AccountCard::CreditCurrency, AccountCard::BalanceCurrency}) {
        int index = -1;
        if (!columns.FindColumn(id, index))
            continue;
        StruTabella structure = card->GetStruttura();
        structure.SetHeader2All(id, currency);
        card->SetStruttura(structure);
        card->NotifyViewHeaderDataChanged(Qt::Horizontal, index);
    }
}

// ---- Card build -----------------------------------------------------------------------

KDTabDati *ContDoppia::BuildAccountCard(SchedaConto_Parametri &params, KDTabDati *card)
{
    if (!card)
        return nullptr;
    kiv::TableResetGuard reset(card);
    AccountCellCacheScope accountCells(*this);
    m_cardThreads = 1;
    PrepareCardParameters(params, card);
    ListaRighe rows = card->GetRighe();
    rows.RemoveAll();
    UpdateCurrency2Info();

    const int accountRow = AddOpeningRow(params, card, rows);
    const QString &id = params.csConto;
    const QChar first = id.isEmpty() ? QChar() : id.at(0);
    if (first == QLatin1Char(';'))
        FillCostCentreCard(params, card, Transactions::Cc3, rows);
    else if (first == QLatin1Char('.'))
        FillCostCentreCard(params, card, Transactions::Cc1, rows);
    else if (first == QLatin1Char(','))
        FillCostCentreCard(params, card, Transactions::Cc2, rows);
    else
        FillAccountCard(params, card, rows);
    // A segment's row keeps no balance of its own to compare the card with.
    const bool segmentCard = first == QLatin1Char(':');
    CompleteAccountCard(params, card, segmentCard ? -1 : accountRow, rows);

    card->SetRighe(rows);
    return card;
}

int ContDoppia::AddOpeningRow(SchedaConto_Parametri &params, KDTabDati *card, ListaRighe &rows)
{
    NameAccountCardTable(params, card);
    int accountRow = -1;
    if (!FindAccount(params.csConto, accountRow)) {
        if (IsAccountGroup(GetTabConti(), params.csConto))
            AddGroupOpening(*this, params.csConto, rows);
        return -1;
    }
    const bool multi = GetDatiBaseConta().MultiValuta;
    QString opening, currency, openingCurrency;
    GetAccountCell(kiv::tab::Accounts, accountRow, Accounts::Opening, opening);
    if (multi) {
        GetAccountCell(kiv::tab::Accounts, accountRow, Accounts::Currency, currency);
        GetAccountCell(kiv::tab::Accounts, accountRow, Accounts::OpeningCurrency, openingCurrency);
    }
    if (opening.isEmpty() && openingCurrency.isEmpty())
        return accountRow;
    TipoRiga row = NewOpeningRow();
    row.SetCampo(AccountCard::Balance, opening);
    if (multi) {
        row.SetCampo(AccountCard::BalanceCurrency, openingCurrency);
        QString second;
        ComputeCurrency2Amount(currency, openingCurrency, opening, second);
        row.SetCampo(AccountCard::BalanceCurrency2, second);
    }
    rows.AppendRiga(row, true);
    return accountRow;
}

void ContDoppia::FillAccountCard(SchedaConto_Parametri &params, KDTabDati * /*card*/,
                                 ListaRighe &rows)
{
    KDTabDati *transactions = GetTabMovimenti();
    if (!transactions)
        return;
    const QString &id = params.csConto;
    const ListaRighe &source = transactions->GetRighe();
    const CArrotonda rounding = CardBaseRounding(GetDocument());
    const CArrotonda currencyRounding = GetDatiBaseConta().DecimaliImportiDivisa;
    const TipoCampoConParti accountParts = NewTipoCampoConto();
    const QString vatText = ContaText(ContaText::TXT_TESTOIVASCHEDA).GetText(Language());
    // The card of a group collects the postings of every account that adds up into it; its
    // accounts may keep different currencies, so it shows the basic currency only.
    QSet<QString> ids{id};
    int found = -1;
    const bool group = !FindAccount(id, found) && IsAccountGroup(GetTabConti(), id);
    if (group)
        ids = GroupMembers(GetTabConti()->GetRighe(), id);
    // The card of a segment (":A1" for level 1, "::B2" for level 2) collects the postings of
    // every account entered with that segment.
    int segmentLevel = 0;
    while (segmentLevel < id.size() && id.at(segmentLevel) == QLatin1Char(':'))
        ++segmentLevel;
    const QString segment = id.mid(segmentLevel);
    auto onCard = [&](const QString &accountId, const QString &text) {
        if (accountId.isEmpty())
            return false;
        if (segmentLevel > 0)
            return !segment.isEmpty() && accountParts.GetPartByIndex(text, segmentLevel) == segment;
        return ids.contains(accountId);
    };

    // Without segments the index gives the rows that can post to the card; the others
    // cannot change it, as the contra of a multi-row transaction is kept per row.
    QVector<int> merged;
    CardRowIndex *index = nullptr;
    const QVector<int> *indexed = nullptr;
    if (segmentLevel == 0 && !group) {
        index = CardIndexBeforeReady(id, merged);
        if (index)
            indexed = &merged;
    }
    if (!index && segmentLevel == 0) {
        index = CardIndexInUse();
        indexed =
            index ? CardRows(index, QStringList(ids.cbegin(), ids.cend()), -1, merged) : nullptr;
    }
    const int walked = indexed ? indexed->size() : source.GetCount();
    // The rows of the card no card has read yet, all at once, on several threads when many.
    if (indexed)
        ReadCardRowFacts(*index, *indexed);

    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText() + QStringLiteral(" : ") + id,
                               walked);
    WaitTool *tool = WaitTool::Instance();

    const DatiSelezionaPeriodo &period = params.periodo;
    // The card row of transaction row i with its facts, or false when the row shows nothing on
    // the card. Reads the book only: rows of an indexed card are made on several threads.
    const auto makeRow = [&](int i, const CardRowFacts &facts, TipoRiga &row) {
        const TipoRiga &transaction = source.At(i);
        QString contra;
        QString vatDescription;
        bool error = false;

        const bool hasDebit = !facts.debitAccount.isEmpty();
        const bool hasCredit = !facts.creditAccount.isEmpty();
        const bool onDebit = onCard(facts.debitAccount, facts.debitText);
        const bool onCredit = onCard(facts.creditAccount, facts.creditText);
        const bool onVat = onCard(facts.vatAccount, facts.vatAccountText);
        if (!onDebit && !onCredit && !onVat)
            return false;

        // One row may post to the card more than once (an account that is also the VAT
        // account, two members of a group): the postings add up.
        QString sums[CardAmountCount];
        auto post = [&](const QString &amount, const QString &amountCurrency,
                        const QString &currency) {
            QString one[CardAmountCount];
            (void)CardAmountCells(amount, amountCurrency, currency, one);
            // A group's card shows the basic currency only: the first two.
            for (int c = 0; c < (group ? 2 : CardAmountCount); ++c) {
                const CArrotonda &rule = c < 2 ? rounding : currencyRounding;
                // Mostly the row's only posting: its cell, already rounded by the same rule,
                // is the sum, shared as it is instead of being read and written again.
                if (sums[c].isEmpty())
                    sums[c] = one[c];
                else
                    kiv::card::AddAmount(sums[c], one[c], rule);
            }
        };
        if (onDebit) {
            contra = hasCredit ? facts.creditText : facts.opened;
            error = error || facts.debitError;
            post(facts.debitAmount, facts.debitAmountCurrency, facts.debitCurrency);
        }
        if (onCredit) {
            contra = hasDebit ? facts.debitText : facts.opened;
            error = error || facts.creditError;
            post(facts.creditAmount, facts.creditAmountCurrency, facts.creditCurrency);
        }
        if (onVat) {
            if (facts.vatError) {
                error = true;
            } else {
                vatDescription = vatText + transaction.GetCampo(Transactions::Description);
                if (contra.isEmpty())
                    contra = facts.vatOnCredit ? facts.debitText : facts.creditText;
                post(facts.vatAmount, facts.vatAmountCurrency, facts.vatAccountCurrency);
            }
        }

        if (facts.ignored) {
            for (QString &sum : sums)
                sum.clear();
        }
        // The date that places the row, read as the row will hold it once its amount cells
        // are written (a period column is never one of them, but the rule stays the same).
        QString date;
        if (period.ncdCampoPerSort > 0) {
            const auto amountColumn =
                std::find(std::cbegin(kCardAmountColumns), std::cend(kCardAmountColumns),
                          period.ncdCampoPerSort);
            date = amountColumn == std::cend(kCardAmountColumns)
                       ? transaction.GetCampo(period.ncdCampoPerSort)
                       : sums[amountColumn - std::cbegin(kCardAmountColumns)];
        }
        if (date.isEmpty())
            date = transaction.GetCampo(Transactions::Date);
        if (period.DataDopoLaFine(date))
            return false;
        QString contraId = contra;
        while (contraId.startsWith(QLatin1Char('[')))
            contraId.remove(0, 1);
        while (contraId.endsWith(QLatin1Char(']')))
            contraId.chop(1);
        contraId = accountParts.GetPartByIndex(contraId, 0);
        int contraRow = -1;
        QString contraDescription;
        if (!contraId.isEmpty() && FindAccount(contraId, contraRow))
            GetAccountCell(kiv::tab::Accounts, contraRow, Accounts::Description, contraDescription);

        // The card row is the transaction with the card's cells, made in one allocation with
        // room for the balances the completion adds, instead of growing once per cell.
        static_assert(AccountCard::Description < AccountCard::ContraAccount &&
                          AccountCard::ContraAccount < AccountCard::ContraAccountDes &&
                          AccountCard::ContraAccountDes < AccountCard::Debit &&
                          AccountCard::CreditCurrency2 < AccountCard::CardDate,
                      "card cells out of column order");
        ContCampoVoce cells[3 + CardAmountCount + 1];
        int count = 0;
        if (!vatDescription.isEmpty())
            cells[count++] = ContCampoVoce{AccountCard::Description, vatDescription};
        cells[count++] = ContCampoVoce{AccountCard::ContraAccount, contra};
        cells[count++] = ContCampoVoce{AccountCard::ContraAccountDes, contraDescription};
        for (int c = 0; c < CardAmountCount; ++c)
            cells[count++] = ContCampoVoce{kCardAmountColumns[c], sums[c]};
        cells[count++] = ContCampoVoce{AccountCard::CardDate, date};
        ContCampo values;
        values.SetMerged(transaction.CampiValori(), cells, count, kCompletionCells);
        // Made with its cells in one step: a copy of the transaction written afterwards took
        // its cells and texts first only to drop them again.
        row = TipoRiga(transaction, std::move(values));
        row.SetProtezione(TipoRiga::PROT_PROTETTA);
        row.SetRigaOrigine(i);
        if (error)
            row.SetStato(2);
        return true;
    };
    const auto append = [&rows](TipoRiga &row) {
        // Its place, as a sort of the card writes it: rows found in date order need none.
        row.SetOrdinale(rows.GetCount());
        // Numbered here as AppendRiga would number it, so the list's copy shares the row
        // instead of copying it to write the number.
        rows.SetContatore(rows.GetContatore() + 1);
        row.SetNumero(rows.GetContatore());
        rows.AppendRiga(row, false);
    };

    const int parts = indexed ? CardIndexParts(walked) : 1;
    if (parts > 1) {
        // The contra texts of multi-row transactions in table order, here; then the rows made
        // on several threads, and taken in table order.
        int reached = 0;
        for (; reached < walked; ++reached) {
            if (Cancelled(tool))
                break;
            const int i = indexed->at(reached);
            const CardRowFacts &ids = index->facts.at(i);
            if (ids.debitAccount.isEmpty() != ids.creditAccount.isEmpty())
                TakeCardRowOpened(*index, i);
        }
        // As for reading the rows: every account's cells kept, so that the threads only look.
        PrepareConcurrentReading();
        FillAccountCellCache();
        std::vector<TipoRiga> made(static_cast<std::size_t>(reached));
        std::vector<char> shown(static_cast<std::size_t>(reached), 0);
        kiv::LavoroInParti(parts, [&](int part) {
            const int first = int(qint64(reached) * part / parts);
            const int last = int(qint64(reached) * (part + 1) / parts);
            for (int k = first; k < last; ++k) {
                const int i = indexed->at(k);
                shown[std::size_t(k)] = makeRow(i, index->facts.at(i), made[std::size_t(k)]);
            }
        });
        rows.Reserve(rows.GetCount() + reached);
        for (int k = 0; k < reached; ++k) {
            if (shown[std::size_t(k)])
                append(made[std::size_t(k)]);
        }
        m_cardRowsMadeOnThreads += reached;
        m_cardThreads = std::max(m_cardThreads, parts);
        return;
    }

    kiv::doppiacard::MultiRowContra multiRow;
    TipoMovDoppia record;
    CardRowFacts read;
    TipoRiga row;
    // The index's rows are the most the card can show: room for them at once instead of the
    // list growing as it fills. Without the index every row of the book is walked, most of
    // them for nothing, and the list grows.
    if (indexed)
        rows.Reserve(rows.GetCount() + walked);
    for (int k = 0; k < walked; ++k) {
        if (Cancelled(tool))
            break;
        const int i = indexed ? indexed->at(k) : k;
        if (!indexed) {
            const TipoRiga &transaction = source.At(i);
            ReadTransactionRow(i, transaction, record);
            TakeCardRowFacts(record, read);
            read.opened = multiRow.Next(i, transaction, read, rounding);
        } else {
            // Only a single-sided row shows the contra text of its transaction.
            const CardRowFacts &ids = index->facts.at(i);
            if (ids.debitAccount.isEmpty() != ids.creditAccount.isEmpty())
                TakeCardRowOpened(*index, i);
        }
        if (makeRow(i, indexed ? index->facts.at(i) : read, row))
            append(row);
    }
}

void ContDoppia::FillCostCentreCard(SchedaConto_Parametri &params, KDTabDati * /*card*/, int column,
                                    ListaRighe &rows)
{
    KDTabDati *transactions = GetTabMovimenti();
    if (!transactions)
        return;
    const int level = column - Transactions::Cc1;
    if (level < 0 || level > 2)
        return;
    const QString &id = params.csConto;
    const ListaRighe &source = transactions->GetRighe();
    QVector<int> merged;
    const CardRowIndex *index = CardIndexInUse();
    const QVector<int> *indexed = index ? CardRows(index, QStringList{id}, level, merged) : nullptr;
    const int walked = indexed ? indexed->size() : source.GetCount();
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), walked);
    WaitTool *tool = WaitTool::Instance();

    TipoMovDoppia record;
    for (int k = 0; k < walked; ++k) {
        if (Cancelled(tool))
            break;
        const int i = indexed ? indexed->at(k) : k;
        const TipoRiga &transaction = source.At(i);
        ReadTransactionRow(i, transaction, record);
        const TipoMovBase::CentroCosto &centre = record.cc[level];
        if (centre.ccId.isEmpty() || centre.ccId != id)
            continue;
        QString amount, amountCurrency;
        switch (level) {
        case 0:
            record.GetCc1Amounts(amount, amountCurrency);
            break;
        case 1:
            record.GetCc2Amounts(amount, amountCurrency);
            break;
        default:
            record.GetCc3Amounts(amount, amountCurrency);
            break;
        }
        TipoRiga row = transaction;
        if (!centre.ccError)
            SetCardAmounts(row, amount, amountCurrency, centre.ccCurrency);
        if (record.ignored)
            RemoveCardAmounts(row);
        if (!kiv::card::AcceptCardRow(row, params.periodo))
            continue;
        row.SetRigaOrigine(i);
        if (centre.ccError)
            row.SetStato(2);
        rows.AppendRiga(row, true);
    }
}

// ---- Row index for many cards ---------------------------------------------------------

void ContDoppia::TakeCardRowFacts(const TipoMovDoppia &record, CardRowFacts &facts)
{
    facts.debitAccount = record.debitAccount;
    facts.creditAccount = record.creditAccount;
    facts.vatAccount = record.vatAccount;
    facts.debitText = record.debitText;
    facts.creditText = record.creditText;
    facts.vatAccountText = record.vatAccountText;
    facts.debitCurrency = record.debitCurrency;
    facts.creditCurrency = record.creditCurrency;
    facts.vatAccountCurrency = record.vatAccountCurrency;
    facts.debitPosted = record.GetDebitAccountAmounts(facts.debitAmount, facts.debitAmountCurrency);
    facts.creditPosted = CreditPosting(record, facts.creditAmount, facts.creditAmountCurrency);
    facts.vatPosted = record.GetVatAccountAmounts(facts.vatAmount, facts.vatAmountCurrency);
    facts.debitError = record.debitError;
    facts.creditError = record.creditError;
    facts.vatError = record.vatAccountError || record.errContoIvaNonTrovato;
    facts.vatOnCredit = record.vatOnCredit;
    facts.ignored = record.ignored;
    facts.opened.clear();
    for (int level = 0; level < 3; ++level)
        facts.centreIds[level] = record.cc[level].ccId;
    facts.read = true;
    facts.ids = true;
}

void ContDoppia::TakeCardRowIds(const TipoRiga &row, bool vat, const TipoCampoConParti &parts,
                                CardRowFacts &facts)
{
    facts.ids = true;
    // A row the program generated posts nothing.
    if (IsGeneratedRow(row))
        return;
    enum Column
    {
        CDebit,
        CCredit,
        CVatAccount,
        CCc1,
        CCount = CCc1 + 3
    };
    static const kiv::RowColumns<CCount> columns({
        Transactions::AccountDebit,
        Transactions::AccountCredit,
        Transactions::VatAccount,
        Transactions::Cc1,
        Transactions::Cc2,
        Transactions::Cc3,
    });
    std::array<const QString *, CCount> value;
    columns.Read(row.CampiValori(), value);
    // As the row's reader takes them: a bracketed text names no account, and only the first
    // part of a text with segments is the account. Ids are short: a plain look for the
    // separator costs less than the library's search.
    const auto account = [&parts](const QString &column) {
        const QString text = GetTextNotBracketed(column);
        const QChar *at = text.constData();
        const QChar *end = at + text.size();
        for (; at != end; ++at) {
            if (*at == parts.separator)
                return parts.GetPartByIndex(text, 0);
        }
        return text;
    };
    facts.debitAccount = account(*value[CDebit]);
    facts.creditAccount = account(*value[CCredit]);
    if (vat && !value[CVatAccount]->isEmpty())
        facts.vatAccount = parts.GetPartByIndex(GetTextNotBracketed(*value[CVatAccount]), 0);
    static const QChar prefixes[3] = {QLatin1Char('.'), QLatin1Char(','), QLatin1Char(';')};
    for (int level = 0; level < 3; ++level) {
        QString id = GetTextNotBracketed(*value[CCc1 + level]);
        if (!id.isEmpty())
            (void)StripMinusSign(id, prefixes[level]);
        facts.centreIds[level] = id;
    }
}

void ContDoppia::BuildCardRowIndex()
{
    m_cardIndex.reset();
    if (!GetTabMovimenti())
        return;
    UpdateCurrency2Info();
    m_cardIndex = ReadCardRowIndex();
}

namespace {

int g_cardIndexFrom = 4096;
// Below zero: as many as the cores allow, up to the few that pay.
int g_cardIndexWorkers = -1;
// Reading a row takes most of the pass, but the calling thread still takes each row's facts
// into the lists in table order: more workers than this wait for it.
constexpr int kCardIndexMostWorkers = 3;
// With fewer cores handing the rows between threads costs more than the workers gain.
constexpr int kCardIndexFewestCores = 4;
// Rows read by the threads between two steps of progress (the threads have stopped by then:
// a step may let events run).
constexpr int kCardIndexChunk = 4096;
// Fewer rows than this per thread are read by fewer threads.
int g_cardIndexLeastRows = 512;
// A book of fewer transactions has its pass read in idle parts in a few milliseconds.
int g_cardIndexBackgroundFrom = 16384;
// Rows the pass's own thread reads between two looks at whether a card waits for the pass:
// a fraction of a millisecond.
int g_cardIndexBackgroundRows = 256;
bool g_cardIndexBackgroundAnyCores = false;


// The workers of the index's pass: the calling thread takes each row's ids into the lists in
// table order, and on a small machine it waits for them more than they gain.
int CardIndexWorkerCount(int transactions)
{
    if (transactions < g_cardIndexFrom || g_cardIndexWorkers == 0)
        return 0;
    if (g_cardIndexWorkers > 0)
        return g_cardIndexWorkers;
    const int cores = kiv::UsableProcessors();
    return cores >= kCardIndexFewestCores ? std::min(kCardIndexMostWorkers, cores - 1) : 0;
}

// The workers that find, read and make the rows of the cards: each thread works on rows of
// its own, with nothing handed between threads, so a second processor pays already. With two
// or three processors the rows are still cut into as many parts as with four: a processor
// that something else holds for a moment (the memory of the last book or card given back)
// then leaves the others more parts instead of one long wait for its own.
int CardWorkerCount(int rows)
{
    if (rows < g_cardIndexFrom || g_cardIndexWorkers == 0)
        return 0;
    if (g_cardIndexWorkers > 0)
        return g_cardIndexWorkers;
    return kiv::UsableProcessors() > 1 ? kCardIndexMostWorkers : 0;
}

int CardIndexParts(int count)
{
    return std::max(1, std::min(CardWorkerCount(count) + 1, count / g_cardIndexLeastRows));
}

} // namespace

struct ContDoppia::CardIndexPass
{
    std::unique_ptr<CardRowIndex> index;
    // What the rows' reading depended on when the pass began.
    CardSourceKey key;
    // The next row to read; read by others while the pass's own thread reads.
    std::atomic<int> next{0};
};

struct ContDoppia::CardIndexReader
{
    std::shared_ptr<CardIndexPass> pass;
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    // Written by the thread, read once it was joined.
    qint64 rowsRead = 0;
    std::thread thread;
    // For tests: the row at which the thread holds until it is stopped; -1: none.
    int holdAt = -1;
    std::mutex holdMutex;
    std::condition_variable holdChanged;
    bool held = false;

    void Hold()
    {
        std::unique_lock<std::mutex> lock(holdMutex);
        held = true;
        holdChanged.notify_all();
        holdChanged.wait(lock, [this] { return stop.load(std::memory_order_relaxed); });
    }
};

void ContDoppia::SetCardIndexWorkers(int fromRows, int workers, int leastRows)
{
    g_cardIndexFrom = std::max(0, fromRows);
    g_cardIndexWorkers = workers;
    g_cardIndexLeastRows = std::max(1, leastRows);
}

void ContDoppia::SetCardIndexBackground(int fromRows, int rows, bool anyCores)
{
    g_cardIndexBackgroundFrom = fromRows;
    g_cardIndexBackgroundRows = std::max(1, rows);
    g_cardIndexBackgroundAnyCores = anyCores;
}

std::shared_ptr<ContDoppia::CardIndexPass> ContDoppia::BeginCardIndexPass(const CardSourceKey *key)
{
    KDTabDati *transactions = GetTabMovimenti();
    if (!transactions)
        return nullptr;
    UpdateCurrency2Info();
    auto pass = std::make_shared<CardIndexPass>();
    pass->key = key ? *key : CurrentCardSourceKey();
    pass->index = std::make_unique<CardRowIndex>();
    CardRowIndex &index = *pass->index;
    // The rows as they are now, shared: later writes to the table leave them as they were.
    index.source = transactions->GetRighe();
    const int count = index.source.GetCount();
    index.rowCount = count;
    index.facts.Reset(count);
    index.contra.resize(count);
    index.dates.Reset(count);
    return pass;
}

bool ContDoppia::ReadCardIndexPass(CardIndexPass &pass, int end, bool progress)
{
    CardRowIndex &index = *pass.index;
    const ListaRighe &source = index.source;
    end = std::min(end, source.GetCount());
    if (pass.next >= end)
        return true;
    std::optional<WaitToolOperation> operation;
    WaitTool *tool = nullptr;
    if (progress) {
        operation.emplace(AppMsg(AppMsg::PREPARADATI).GetText(), end - pass.next);
        tool = WaitTool::Instance();
    }
    const bool vat = GetDatiBaseConta().ConIva;
    const TipoCampoConParti parts = NewTipoCampoConto();
    while (pass.next < end) {
        const int from = pass.next;
        const int to = std::min(end, from + kCardIndexChunk);
        // A half-built index would leave rows out of the cards.
        if (tool && !tool->Step(to - from))
            return false;
        const int threads = std::max(
            1, std::min(CardIndexWorkerCount(to - from) + 1, (to - from) / g_cardIndexLeastRows));
        ReadCardIndexRows(pass, to, vat, parts, threads);
    }
    return true;
}

void ContDoppia::ReadCardIndexRows(CardIndexPass &pass, int end, bool vat,
                                   const TipoCampoConParti &parts, int threads)
{
    CardRowIndex &index = *pass.index;
    const ListaRighe &source = index.source;
    auto &facts = index.facts;
    const int from = pass.next;
    const int to = std::min(end, source.GetCount());
    if (from >= to)
        return;
    // A row's ids come from its own cells only: threads may take them while this one waits,
    // then this one adds them to the lists in table order.
    if (threads > 1) {
        for (int i = from; i < to; i += CardIndexChunkRows)
            facts.Make(i);
    }
    const auto readPart = [&](int part) {
        const int size = to - from;
        const int first = from + int(qint64(size) * part / threads);
        const int last = from + int(qint64(size) * (part + 1) / threads);
        for (int i = first; i < last; ++i) {
            // The pass's facts are new; a row taken in again had its own cleared.
            TakeCardRowIds(source.At(i), vat, parts, facts.Write(i));
        }
    };
    if (threads > 1)
        kiv::LavoroInParti(threads, readPart);
    else
        readPart(0);
    for (int i = from; i < to; ++i) {
        const CardRowFacts &read = facts.at(i);
        AppendRowIndex(index.accounts, read.debitAccount, i);
        AppendRowIndex(index.accounts, read.creditAccount, i);
        AppendRowIndex(index.accounts, read.vatAccount, i);
        for (int level = 0; level < 3; ++level)
            AppendRowIndex(index.centres[level], read.centreIds[level], i);
    }
    pass.next = to;
}

bool ContDoppia::StartCardIndexReader()
{
    if (m_cardIndexReader)
        return true;
    if (!m_keptCardPass)
        return false;
    const int count = m_keptCardPass->index->rowCount;
    if (g_cardIndexBackgroundFrom < 0 || count < g_cardIndexBackgroundFrom ||
        m_keptCardPass->next >= count)
        return false;
    // On a single processor the thread would take the time of the window and the user.
    if (!g_cardIndexBackgroundAnyCores && kiv::UsableProcessors() < 2)
        return false;
    auto reader = std::make_shared<CardIndexReader>();
    reader->pass = m_keptCardPass;
    reader->holdAt = std::exchange(m_cardIndexReaderHoldAt, -1);
    CardIndexReader *const own = reader.get();
    const bool vat = GetDatiBaseConta().ConIva;
    const int rows = g_cardIndexBackgroundRows;
    try {
        // The thread reads the pass's own copy of the rows and writes only the pass: nothing
        // else touches the pass until the thread is joined.
        reader->thread = std::thread([own, vat, parts = NewTipoCampoConto(), rows] {
            CardIndexPass &pass = *own->pass;
            const int end = pass.index->rowCount;
            while (!own->stop.load(std::memory_order_relaxed) && pass.next < end) {
                const int from = pass.next;
                if (from == own->holdAt) {
                    own->Hold();
                    continue;
                }
                int to = from + rows;
                if (own->holdAt > from)
                    to = std::min(to, own->holdAt);
                ReadCardIndexRows(pass, to, vat, parts, 1);
                own->rowsRead += pass.next - from;
            }
            own->done.store(true, std::memory_order_release);
        });
    } catch (const std::system_error &) {
        return false;
    }
    m_cardIndexReader = std::move(reader);
    return true;
}

void ContDoppia::StopCardIndexReader()
{
    if (!m_cardIndexReader)
        return;
    m_cardIndexReader->stop.store(true, std::memory_order_relaxed);
    if (m_cardIndexReader->holdAt >= 0) {
        // Taken so that a thread about to hold sees the stop or is woken by it.
        const std::lock_guard<std::mutex> lock(m_cardIndexReader->holdMutex);
        m_cardIndexReader->holdChanged.notify_all();
    }
    m_cardIndexReader->thread.join();
    m_cardRowsReadInBackground += m_cardIndexReader->rowsRead;
    m_cardIndexReader.reset();
}

bool ContDoppia::WaitForCardIndexReaderHeld(int seconds)
{
    if (!m_cardIndexReader)
        return false;
    CardIndexReader &reader = *m_cardIndexReader;
    std::unique_lock<std::mutex> lock(reader.holdMutex);
    return reader.holdChanged.wait_for(lock, std::chrono::seconds(seconds),
                                       [&reader] { return reader.held; });
}

bool ContDoppia::BeginCardIndexInBackground()
{
    if (m_cardIndexReader)
        return true;
    KDTabDati *transactions = GetTabMovimenti();
    if (!m_keepCardIndex || m_cardIndex || m_keptCardIndex || !transactions ||
        g_cardIndexBackgroundFrom < 0 || transactions->GetRowCount() < g_cardIndexBackgroundFrom)
        return false;
    UpdateCurrency2Info();
    const CardSourceKey key = CurrentCardSourceKey();
    if (!KeepCardPassFor(key))
        return false;
    return StartCardIndexReader();
}

bool ContDoppia::KeepCardPassFor(const CardSourceKey &key)
{
    if (m_keptCardPass && !(m_keptCardPass->key == key))
        m_keptCardPass.reset();
    if (!m_keptCardPass)
        m_keptCardPass = BeginCardIndexPass(&key);
    return m_keptCardPass != nullptr;
}

bool ContDoppia::CardIndexReadInBackground() const
{
    return m_cardIndexReader && !m_cardIndexReader->done.load(std::memory_order_acquire);
}

void ContDoppia::ReadCardRowFacts(CardRowIndex &index, const QVector<int> &rows)
{
    QVector<int> unread;
    for (const int i : rows) {
        if (!index.facts.at(i).read)
            unread.append(i);
    }
    if (unread.isEmpty())
        return;
    // Within a card build the card's own cache stays on; filled whole, reading only looks.
    std::optional<AccountCellCacheScope> accountCells;
    if (!m_accountCellsOn)
        accountCells.emplace(*this);
    const int count = unread.size();
    const int parts =
        std::max(1, std::min(CardWorkerCount(count) + 1, count / g_cardIndexLeastRows));
    if (parts > 1) {
        // As for the recheck's readers: the indexes reading looks through brought up to date
        // and every account's cells kept, so that the threads only look.
        PrepareConcurrentReading();
        FillAccountCellCache();
    }
    const ListaRighe &source = index.source;
    const bool vat = GetDatiBaseConta().ConIva;
    const TipoCampoConParti accountParts = NewTipoCampoConto();
    auto &facts = index.facts;
    if (parts > 1) {
        for (const int i : unread)
            facts.Make(i);
    }
    const auto readPart = [&](int part) {
        TipoMovDoppia record;
        const int first = int(qint64(count) * part / parts);
        const int last = int(qint64(count) * (part + 1) / parts);
        for (int k = first; k < last; ++k) {
            const int i = unread.at(k);
            ReadTransactionRow(i, source.At(i), record);
            CardRowFacts &read = facts.Write(i);
            // A row the pass has not reached yet, of a card asked before it.
            if (!read.ids)
                TakeCardRowIds(source.At(i), vat, accountParts, read);
            // The lists were made from the ids the cells give: they must be the reader's.
            Q_ASSERT(read.debitAccount == record.debitAccount &&
                     read.creditAccount == record.creditAccount &&
                     read.vatAccount == record.vatAccount &&
                     read.centreIds[0] == record.cc[0].ccId &&
                     read.centreIds[1] == record.cc[1].ccId &&
                     read.centreIds[2] == record.cc[2].ccId);
            TakeCardRowFacts(record, read);
        }
    };
    if (parts > 1)
        kiv::LavoroInParti(parts, readPart);
    else
        readPart(0);
    m_cardThreads = std::max(m_cardThreads, parts);
    m_cardRowsReadWhole += count;
}

void ContDoppia::TakeCardRowOpened(CardRowIndex &index, int row)
{
    if (index.contra.at(row) != CardContraUnknown)
        return;
    std::optional<AccountCellCacheScope> accountCells;
    if (!m_accountCellsOn)
        accountCells.emplace(*this);
    const ListaRighe &source = index.source;
    const CArrotonda rounding = CardBaseRounding(GetDocument());
    const bool vat = GetDatiBaseConta().ConIva;
    const TipoCampoConParti accountParts = NewTipoCampoConto();
    const auto readOne = [&](int i) {
        if (!index.facts.at(i).read)
            ReadCardRowFacts(index, QVector<int>{i});
    };
    const auto sides = [&](int i) {
        // Rows the pass has not reached yet, of a card asked before it.
        TakeCardRowIdsOnce(index, i, vat, accountParts);
        const CardRowFacts &facts = index.facts.at(i);
        return int(!facts.debitAccount.isEmpty()) + int(!facts.creditAccount.isEmpty());
    };
    // Back to a row the contra texts can start from as they would at the first row.
    kiv::doppiacard::MultiRowContra multiRow;
    int start = row;
    for (; start > 0; --start) {
        const char before = index.contra.at(start - 1);
        if (before == CardContraSettled) {
            multiRow.Resume(index.dates.at(start - 1));
            break;
        }
        // A row on both sides clears what was open and leaves its own postings open; when
        // they balance, a single-sided row after it opens a transaction whatever came before.
        if (before == CardContraUnknown && sides(start) == 1 && sides(start - 1) == 2) {
            readOne(start - 1);
            kiv::doppiacard::MultiRowContra alone;
            (void)alone.Next(start - 1, source.At(start - 1), index.facts.at(start - 1),
                             rounding);
            if (alone.Settled())
                break;
        }
    }
    // On in table order to the row and on until no transaction is open, so that the rows
    // after it find where to start.
    const int count = source.GetCount();
    for (int i = start; i < count; ++i) {
        readOne(i);
        CardRowFacts &facts = index.facts.Write(i);
        facts.opened = multiRow.Next(i, source.At(i), facts, rounding);
        index.contra[i] = multiRow.Settled() ? CardContraSettled : CardContraOpen;
        index.dates.Write(i) = multiRow.Date();
        if (i >= row && multiRow.Settled())
            break;
    }
}

std::unique_ptr<ContDoppia::CardRowIndex> ContDoppia::ReadCardRowIndex()
{
    std::shared_ptr<CardIndexPass> pass = BeginCardIndexPass();
    if (!pass || !ReadCardIndexPass(*pass, pass->index->rowCount, true))
        return nullptr;
    // Many cards read nearly every row: all of them at once, on several threads.
    CardRowIndex &index = *pass->index;
    WaitToolOperation operation(AppMsg(AppMsg::PREPARADATI).GetText(), index.rowCount);
    WaitTool *tool = WaitTool::Instance();
    QVector<int> rows;
    for (int from = 0; from < index.rowCount; from += kCardIndexChunk) {
        const int to = std::min(index.rowCount, from + kCardIndexChunk);
        if (tool && !tool->Step(to - from))
            return nullptr;
        rows.resize(to - from);
        std::iota(rows.begin(), rows.end(), from);
        ReadCardRowFacts(index, rows);
    }
    return std::move(pass->index);
}

void ContDoppia::ClearCardRowIndex()
{
    m_cardIndex.reset();
}

namespace {

// The Accounts columns the recheck writes (the opening in the basic currency too, from the
// one in the account's currency): no reading of a transaction row looks at them, and a kept
// index would otherwise be read again after every edit.
bool IsRecheckedAccountColumn(int column)
{
    switch (column) {
    case Accounts::Opening:
    case Accounts::OpeningCurrency2:
    case Accounts::Balance:
    case Accounts::BalanceCalculated:
    case Accounts::BalanceCalculatedCurrency2:
    case Accounts::BalanceCurrency:
    case Accounts::BalanceCurrency2:
    case Accounts::Budget:
    case Accounts::BudgetDifference:
    case Accounts::Credit:
    case Accounts::CreditCurrency:
    case Accounts::CreditCurrency2:
    case Accounts::Debit:
    case Accounts::DebitCurrency:
    case Accounts::DebitCurrency2:
    case Accounts::ExchangeDifference:
    case Accounts::PeriodBegin:
    case Accounts::PeriodCredit:
    case Accounts::PeriodDebit:
    case Accounts::PeriodEnd:
    case Accounts::PeriodTotal:
    case Accounts::Prior:
    case Accounts::PriorDifference:
        return true;
    default:
        return false;
    }
}

// Every row's cells but those left out.
QVector<QVector<ContCampoVoce>> CellsOf(const KDTabDati *table, bool (*leftOut)(int))
{
    QVector<QVector<ContCampoVoce>> out;
    if (!table)
        return out;
    const ListaRighe &rows = table->GetRighe();
    out.resize(rows.GetCount());
    for (int i = 0; i < rows.GetCount(); ++i) {
        QVector<ContCampoVoce> &cells = out[i];
        for (const ContCampoVoce &cell : rows.At(i).CampiValori()) {
            if (!leftOut || !leftOut(cell.colonna))
                cells.append(cell);
        }
    }
    return out;
}

bool SameCells(const QVector<QVector<ContCampoVoce>> &a, const QVector<QVector<ContCampoVoce>> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const QVector<ContCampoVoce> &x = a.at(i);
        const QVector<ContCampoVoce> &y = b.at(i);
        if (x.size() != y.size())
            return false;
        for (int k = 0; k < x.size(); ++k) {
            if (x.at(k).colonna != y.at(k).colonna || x.at(k).valore != y.at(k).valore)
                return false;
        }
    }
    return true;
}

// Beyond this many rows to read again, one pass over every row costs about the same.
constexpr int kMaxCardRowsTakenIn = 4096;

// Inserts row into the rising rows of id, once.
void InsertRowIndex(QHash<QString, QVector<int>> &index, const QString &id, int row)
{
    if (id.isEmpty())
        return;
    QVector<int> &rows = index[id];
    const auto at = std::lower_bound(rows.begin(), rows.end(), row);
    if (at == rows.end() || *at != row)
        rows.insert(at, row);
}

void RemoveRowIndex(QHash<QString, QVector<int>> &index, const QString &id, int row)
{
    if (id.isEmpty())
        return;
    const auto it = index.find(id);
    if (it == index.end())
        return;
    QVector<int> &rows = it.value();
    const auto at = std::lower_bound(rows.begin(), rows.end(), row);
    if (at != rows.end() && *at == row)
        rows.erase(at);
    if (rows.isEmpty())
        index.erase(it);
}

} // namespace

bool ContDoppia::CardSourceKey::operator==(const CardSourceKey &other) const
{
    return std::equal(std::begin(present), std::end(present), std::begin(other.present)) &&
           vatCodes == other.vatCodes && rates == other.rates && rounding == other.rounding &&
           data == other.data && SameCells(accounts, other.accounts) &&
           SameCells(categories, other.categories);
}

ContDoppia::CardSourceKey ContDoppia::CurrentCardSourceKey() const
{
    CardSourceKey key;
    key.data = GetDatiBaseConta();
    // What the recheck and the commands write into the settings, none of it read with a row.
    key.data.DeveRicalcolareTotali = false;
    key.data.DeveRicalcolareTutto = false;
    key.data.DifferenzaSaldiIniziali.clear();
    key.data.DifferenzaDareAvere.clear();
    key.data.BudgetDifferenzaDareAvere.clear();
    key.data.DifferenzaMovimenti.clear();
    key.data.TestoImpostazioni.clear();
    key.data.schedaContoTutte = SchedaConto_Parametri();
    key.data.periodoGiornale = DatiSelezionaPeriodo();
    key.rounding = CardBaseRounding(GetDocument());
    key.accounts = CellsOf(GetTabConti(), IsRecheckedAccountColumn);
    key.categories = CellsOf(GetTabCategorie(), nullptr);
    key.present[0] = GetTabConti() != nullptr;
    key.present[1] = GetTabCategorie() != nullptr;
    if (const KDTabDati *codes = GetTabCodiciIva()) {
        key.present[2] = true;
        key.vatCodes = codes->GetRighe().GetStamp();
    }
    if (const KDTabDati *rates = GetTabCambi()) {
        key.present[3] = true;
        key.rates = rates->GetRighe().GetStamp();
    }
    return key;
}

void ContDoppia::KeepCardIndex(bool keep)
{
    m_keepCardIndex = keep;
    if (!keep) {
        StopCardIndexReader();
        m_keptCardIndex.reset();
        m_keptCardKey.reset();
        m_keptCardPass.reset();
    }
}

bool ContDoppia::PrepareCardIndexPart(int rows)
{
    if (m_cardIndexReader) {
        // The pass's own thread goes on; what it read is taken over once it is done.
        if (!m_cardIndexReader->done.load(std::memory_order_acquire))
            return true;
        StopCardIndexReader();
    }
    if (!m_keepCardIndex || m_cardIndex || !GetTabMovimenti()) {
        m_keptCardPass.reset();
        return false;
    }
    UpdateCurrency2Info();
    // A change of what the rows' reading looks at (an account, a VAT code, a rate, a setting)
    // makes the rows read so far stale: the pass begins again. Changed transaction rows are
    // not read here: the pass reads the rows as they were when it began, and the first card
    // takes in what changed since, as after any edit.
    const CardSourceKey key = CurrentCardSourceKey();
    if (m_keptCardIndex) {
        if (m_keptCardKey && *m_keptCardKey == key) {
            // The amounts of the rows no card has read yet, ahead of the cards.
            CardRowIndex &index = *m_keptCardIndex;
            const int count = index.facts.size();
            QVector<int> unread;
            while (m_keptCardFactsNext < count && unread.size() < std::max(1, rows)) {
                if (!index.facts.at(m_keptCardFactsNext).read)
                    unread.append(m_keptCardFactsNext);
                ++m_keptCardFactsNext;
            }
            ReadCardRowFacts(index, unread);
            return m_keptCardFactsNext < count;
        }
        m_keptCardIndex.reset();
        m_keptCardKey.reset();
    }
    if (!KeepCardPassFor(key))
        return false;
    CardIndexPass &pass = *m_keptCardPass;
    if (StartCardIndexReader())
        return true;
    (void)ReadCardIndexPass(pass, pass.next + std::max(1, rows), false);
    if (pass.next < pass.index->rowCount)
        return true;
    m_keptCardIndex = std::move(pass.index);
    m_keptCardKey = std::make_unique<CardSourceKey>(std::move(pass.key));
    m_keptCardFactsNext = 0;
    ++m_keptCardIndexReads;
    m_keptCardPass.reset();
    return m_keptCardIndex->rowCount > 0;
}

void ContDoppia::PrepareCardIndex()
{
    if (m_keepCardIndex && !m_cardIndex)
        (void)CardIndexInUse();
}

ContDoppia::CardRowIndex *ContDoppia::CardIndexInUse()
{
    if (m_cardIndex)
        return m_cardIndex.get();
    KDTabDati *transactions = GetTabMovimenti();
    if (!m_keepCardIndex || !transactions)
        return nullptr;
    UpdateCurrency2Info();
    CardSourceKey key = CurrentCardSourceKey();
    const ListaRighe &rows = transactions->GetRighe();
    if (m_keptCardIndex && m_keptCardKey && *m_keptCardKey == key) {
        CardRowIndex &index = *m_keptCardIndex;
        if (index.source.GetStamp() == rows.GetStamp() &&
            index.source.GetCount() == rows.GetCount())
            return &index;
        if (TakeInCardRows(index, rows))
            return &index;
    }
    m_keptCardIndex.reset();
    m_keptCardKey.reset();
    // A pass begun in idle moments is finished, unless what its rows were read with changed.
    StopCardIndexReader();
    std::shared_ptr<CardIndexPass> pass = std::move(m_keptCardPass);
    if (pass && !(pass->key == key))
        pass.reset();
    if (!pass)
        pass = BeginCardIndexPass(&key);
    if (!pass || !ReadCardIndexPass(*pass, pass->index->rowCount, true))
        return nullptr;
    ++m_keptCardIndexReads;
    // Progress may have let events run: the index holds only if nothing it was read with
    // changed meanwhile.
    if (!(pass->key == CurrentCardSourceKey()))
        return nullptr;
    m_keptCardIndex = std::move(pass->index);
    m_keptCardKey = std::make_unique<CardSourceKey>(std::move(pass->key));
    m_keptCardFactsNext = 0;
    if (m_keptCardIndex->source.GetStamp() != rows.GetStamp() ||
        m_keptCardIndex->source.GetCount() != rows.GetCount()) {
        // Rows written since the pass began (or during its progress) are taken in as after
        // any edit.
        if (!TakeInCardRows(*m_keptCardIndex, transactions->GetRighe())) {
            m_keptCardIndex.reset();
            m_keptCardKey.reset();
            return nullptr;
        }
    }
    return m_keptCardIndex.get();
}

ContDoppia::CardRowIndex *ContDoppia::CardIndexBeforeReady(const QString &id, QVector<int> &rows)
{
    rows.clear();
    // The pass's own thread hands over the rows it has read.
    StopCardIndexReader();
    KDTabDati *transactions = GetTabMovimenti();
    // A kept index is brought in step with the rows, or read again, the usual way.
    if (m_cardIndex || m_keptCardIndex || !m_keepCardIndex || !transactions || id.isEmpty())
        return nullptr;
    UpdateCurrency2Info();
    const CardSourceKey key = CurrentCardSourceKey();
    if (m_keptCardPass && !(m_keptCardPass->key == key))
        m_keptCardPass.reset();
    const ListaRighe &current = transactions->GetRighe();
    // A pass over rows edited since it began is finished and the edits taken in, as after
    // any edit: its rows are not the table's.
    if (m_keptCardPass && (m_keptCardPass->index->source.GetStamp() != current.GetStamp() ||
                           m_keptCardPass->index->rowCount != current.GetCount()))
        return nullptr;
    if (!m_keptCardPass) {
        m_keptCardPass = BeginCardIndexPass(&key);
        if (!m_keptCardPass)
            return nullptr;
    }
    CardIndexPass &pass = *m_keptCardPass;
    CardRowIndex &index = *pass.index;
    // The rows the pass has read are in its lists.
    rows = index.accounts.value(id);
    const int from = pass.next;
    const int count = index.rowCount - from;
    if (count <= 0)
        return &index;
    // The rest: a row whose account cells do not hold the id cannot name it, as the account a
    // cell names is a part of its text; the others have their ids taken as the pass takes
    // them, and are the card's when these name it.
    const bool vat = GetDatiBaseConta().ConIva;
    const TipoCampoConParti parts = NewTipoCampoConto();
    const ListaRighe &source = index.source;
    auto &facts = index.facts;
    static const kiv::RowColumns<3> columns(
        {Transactions::AccountDebit, Transactions::AccountCredit, Transactions::VatAccount});
    // Ids and account texts are short: a plain look costs less than the library's search.
    const QChar *const idFirst = id.constData();
    const QChar *const idEnd = idFirst + id.size();
    const auto holds = [&](const QString &text) {
        if (text.size() < id.size())
            return false;
        const QChar *at = text.constData();
        const QChar *const last = at + text.size() - id.size();
        for (; at <= last; ++at) {
            if (*at == *idFirst && std::equal(idFirst + 1, idEnd, at + 1))
                return true;
        }
        return false;
    };
    const int threads =
        std::max(1, std::min(CardWorkerCount(count) + 1, count / g_cardIndexLeastRows));
    // The rows whose cells hold the text, then (their storage made here) their ids.
    std::vector<QVector<int>> found(static_cast<std::size_t>(threads));
    const auto scanPart = [&](int part) {
        const int first = from + int(qint64(count) * part / threads);
        const int last = from + int(qint64(count) * (part + 1) / threads);
        QVector<int> &mine = found[std::size_t(part)];
        std::array<const QString *, 3> value;
        for (int i = first; i < last; ++i) {
            columns.Read(source.At(i).CampiValori(), value);
            if (holds(*value[0]) || holds(*value[1]) || (vat && holds(*value[2])))
                mine.append(i);
        }
    };
    const auto namePart = [&](int part) {
        QVector<int> &mine = found[std::size_t(part)];
        int kept = 0;
        for (int k = 0; k < mine.size(); ++k) {
            const int i = mine.at(k);
            if (!facts.at(i).ids)
                TakeCardRowIds(source.At(i), vat, parts, facts.Write(i));
            const CardRowFacts &one = facts.at(i);
            if (one.debitAccount == id || one.creditAccount == id || one.vatAccount == id)
                mine[kept++] = i;
        }
        mine.resize(kept);
    };
    m_cardThreads = std::max(m_cardThreads, threads);
    if (threads > 1) {
        kiv::LavoroInParti(threads, scanPart);
        for (const QVector<int> &part : found) {
            for (const int i : part)
                facts.Make(i);
        }
        kiv::LavoroInParti(threads, namePart);
    } else {
        scanPart(0);
        namePart(0);
    }
    for (const QVector<int> &part : found)
        rows += part;
    return &index;
}

void ContDoppia::TakeCardRowIdsOnce(CardRowIndex &index, int row, bool vat,
                                    const TipoCampoConParti &parts)
{
    if (!index.facts.at(row).ids)
        TakeCardRowIds(index.source.At(row), vat, parts, index.facts.Write(row));
}

int ContDoppia::CardIndexPassRows() const
{
    return m_keptCardPass ? m_keptCardPass->next.load() : -1;
}

int ContDoppia::CardIndexChunksMade() const
{
    if (m_keptCardPass)
        return m_keptCardPass->index->facts.ChunksMade();
    return m_keptCardIndex ? m_keptCardIndex->facts.ChunksMade() : -1;
}

bool ContDoppia::TakeInCardRows(CardRowIndex &index, const ListaRighe &rows)
{
    const ListaRighe &kept = index.source;
    const int count = rows.GetCount();
    const int keptCount = kept.GetCount();
    const auto same = [](const TipoRiga &a, const TipoRiga &b) {
        return a.IsSameDataAs(b) || (a == b && a.GetTrailing() == b.GetTrailing());
    };
    // The rows that differ lie between a common head and a common tail.
    const int shorter = qMin(count, keptCount);
    int head = 0;
    while (head < shorter && same(rows.At(head), kept.At(head)))
        ++head;
    int tail = 0;
    while (tail < shorter - head && same(rows.At(count - 1 - tail), kept.At(keptCount - 1 - tail)))
        ++tail;
    const int removed = keptCount - head - tail;
    const int added = count - head - tail;
    if (removed + added > kMaxCardRowsTakenIn)
        return false;

    // The rows that went leave the lists of their ids; the rows after them move along.
    for (int i = head; i < head + removed; ++i) {
        const CardRowFacts &facts = index.facts.at(i);
        RemoveRowIndex(index.accounts, facts.debitAccount, i);
        RemoveRowIndex(index.accounts, facts.creditAccount, i);
        RemoveRowIndex(index.accounts, facts.vatAccount, i);
        for (int level = 0; level < 3; ++level)
            RemoveRowIndex(index.centres[level], facts.centreIds[level], i);
    }
    const int delta = added - removed;
    if (delta != 0) {
        const auto shift = [&](QHash<QString, QVector<int>> &map) {
            for (auto it = map.begin(); it != map.end(); ++it) {
                QVector<int> &list = it.value();
                for (auto at = std::lower_bound(list.begin(), list.end(), head + removed);
                     at != list.end(); ++at)
                    *at += delta;
            }
        };
        shift(index.accounts);
        for (auto &map : index.centres)
            shift(map);
        index.facts.Replace(head, removed, added);
        index.contra.remove(head, removed);
        index.contra.insert(head, added, CardContraUnknown);
        index.dates.Replace(head, removed, added);
    }

    // The rows that came name their ids; the rest is read when a card needs it.
    const bool vat = GetDatiBaseConta().ConIva;
    const TipoCampoConParti parts = NewTipoCampoConto();
    for (int i = head; i < head + added; ++i) {
        CardRowFacts &facts = index.facts.Write(i);
        facts = CardRowFacts();
        TakeCardRowIds(rows.At(i), vat, parts, facts);
        InsertRowIndex(index.accounts, facts.debitAccount, i);
        InsertRowIndex(index.accounts, facts.creditAccount, i);
        InsertRowIndex(index.accounts, facts.vatAccount, i);
        for (int level = 0; level < 3; ++level)
            InsertRowIndex(index.centres[level], facts.centreIds[level], i);
    }

    // The contra texts of multi-row transactions from the change on depend on the rows that
    // changed: worked out again when a card needs them.
    std::fill(index.contra.begin() + head, index.contra.end(), CardContraUnknown);
    index.rowCount = count;
    index.source = rows;
    return true;
}

const QVector<int> *ContDoppia::CardRows(const CardRowIndex *index, const QStringList &ids,
                                         int centreLevel, QVector<int> &merged) const
{
    KDTabDati *transactions = GetTabMovimenti();
    if (!index || !transactions || index->rowCount != transactions->GetRowCount())
        return nullptr;
    if (centreLevel > 2)
        return nullptr;
    const QHash<QString, QVector<int>> &map =
        centreLevel < 0 ? index->accounts : index->centres[centreLevel];
    merged.clear();
    if (ids.size() == 1) {
        const auto it = map.constFind(ids.first());
        return it == map.cend() ? &merged : &it.value();
    }
    for (const QString &one : ids)
        merged += map.value(one);
    std::sort(merged.begin(), merged.end());
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
    return &merged;
}

KDTabDati *ContDoppia::PreparePrintData(SchedaConto_Parametri &params)
{
    if (params.listaConti.GetEntries().GetCount() < 2)
        return ContBase::PreparePrintData(params);
    // The index must not outlive the cards: later edits would leave it stale.
    struct Clear
    {
        ContDoppia *logic;
        ~Clear() { logic->ClearCardRowIndex(); }
    } clear{this};
    BuildCardRowIndex();
    return ContBase::PreparePrintData(params);
}

int ContDoppia::CardAmountCells(const QString &amount, const QString &currencyAmount,
                                const QString &currency, QString cells[CardAmountCount]) const
{
    for (int c = 0; c < CardAmountCount; ++c)
        cells[c].clear();
    // The sign of the basic amount decides the side; without one, that of the currency
    // amount, so a posting known only in its currency still lands on the right side.
    const QString &signedText = amount.isEmpty() ? currencyAmount : amount;
    const bool negative = signedText.startsWith(QLatin1Char('-'));
    // Positions in kCardAmountColumns: debit, credit, then each currency's debit and credit.
    const int side = negative ? 1 : 0;
    const QString base = negative ? WithoutSign(amount) : amount;
    const QString inCurrency = negative ? WithoutSign(currencyAmount) : currencyAmount;
    cells[side] = Rounded(base, CardBaseRounding(GetDocument()));
    const ContaDatiBase &data = GetDatiBaseConta();
    if (!data.MultiValuta)
        return 1 << side;
    cells[2 + side] = Rounded(inCurrency, data.DecimaliImportiDivisa);
    QString second;
    ComputeCurrency2Amount(currency, inCurrency, base, second);
    cells[4 + side] = Rounded(second, data.DecimaliImportiDivisa);
    return (1 << side) | (1 << (2 + side)) | (1 << (4 + side));
}

void ContDoppia::SetCardAmounts(TipoRiga &row, const QString &amount, const QString &currencyAmount,
                                const QString &currency) const
{
    QString cells[CardAmountCount];
    const int written = CardAmountCells(amount, currencyAmount, currency, cells);
    for (int c = 0; c < CardAmountCount; ++c) {
        if (written & (1 << c))
            row.SetCampo(kCardAmountColumns[c], cells[c]);
    }
}

QString ContDoppia::ContraAccountId(const QString &text)
{
    if (text.isEmpty() || text == AllText())
        return QString();
    QString id = text;
    id.remove(QLatin1Char('['));
    id.remove(QLatin1Char(']'));
    return id;
}

// ---- Completion -----------------------------------------------------------------------

void ContDoppia::CompleteAccountCard(SchedaConto_Parametri &params, KDTabDati *card, int accountRow,
                                     ListaRighe &rows)
{
    const DatiSelezionaPeriodo &period = params.periodo;
    if (period.ncdCampoPerSort > 0 && !InCardDateOrder(rows)) {
        StruCampiChiaviSort keys;
        // Dates are compared as dates; a stable sort keeps the table order within a day.
        keys.SetChiave(0, AccountCard::CardDate, true, true, 3);
        rows.Sort(keys);
        ++m_cardRowSorts;
    }
    params.schedaConMovimenti = false;

    const bool multi = GetDatiBaseConta().MultiValuta;
    const CArrotonda rounding = CardBaseRounding(GetDocument());
    const CArrotonda currencyRounding = GetDatiBaseConta().DecimaliImportiDivisa;
    TipoRiga totals = NewTotalsRow(params);
    TipoRiga carryForward = NewCarryForwardRow(params);
    bool carryForwardNeeded = false;

    KDTabDati *transactions = GetTabMovimenti();
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(),
                               transactions ? transactions->GetRowCount() : 0);
    WaitTool *tool = WaitTool::Instance();

    // Kept as numbers: each row writes its balances' texts once instead of reading them
    // back for the next addition.
    using kiv::card::RunningAmount;
    RunningAmount balance, balanceCurrency, balanceCurrency2;
    RunningAmount totalDebit, totalCredit, totalDebitCurrency, totalCreditCurrency, totalDebit2,
        totalCredit2;
    QHash<int, RunningAmount> userTotals;
    // The rows the card shows, with their running balances as numbers: their texts are
    // written once every sum is known, on several threads for a large card.
    struct Balances
    {
        RunningAmount base, currency, currency2;
    };
    QVector<TipoRiga> shown;
    std::vector<Balances> shownBalances;
    shown.reserve(rows.GetCount() + 2);
    shownBalances.reserve(std::size_t(rows.GetCount()));
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (Cancelled(tool))
            break;
        const TipoRiga &row = rows.At(i);
        // The cells the completion reads, taken in one walk over the row instead of a search
        // per column.
        QString date, sysCod, debit, credit, debitCurrency, creditCurrency, debit2, credit2;
        QString opening, openingCurrency, openingCurrency2;
        QVarLengthArray<const ContCampoVoce *, 8> userCells;
        for (const ContCampoVoce &cell : row.CampiValori()) {
            switch (cell.colonna) {
            case AccountCard::CardDate:
                date = cell.valore;
                break;
            case Base::SysCod:
                sysCod = cell.valore;
                break;
            case AccountCard::Debit:
                debit = cell.valore;
                break;
            case AccountCard::Credit:
                credit = cell.valore;
                break;
            case AccountCard::DebitCurrency:
                debitCurrency = cell.valore;
                break;
            case AccountCard::CreditCurrency:
                creditCurrency = cell.valore;
                break;
            case AccountCard::DebitCurrency2:
                debit2 = cell.valore;
                break;
            case AccountCard::CreditCurrency2:
                credit2 = cell.valore;
                break;
            case AccountCard::Balance:
                opening = cell.valore;
                break;
            case AccountCard::BalanceCurrency:
                openingCurrency = cell.valore;
                break;
            case AccountCard::BalanceCurrency2:
                openingCurrency2 = cell.valore;
                break;
            default:
                // User columns (4096 to 8192); the balance cells written below are not among
                // them.
                if (cell.colonna >= 4096 && cell.colonna <= 8192)
                    userCells.append(&cell);
                break;
            }
        }
        const bool inPeriod = !period.periodoSpecificato || period.DataNelPeriodo(date);
        // The opening row carries its balances instead of movements.
        if (sysCod == SysOpening) {
            balance.Add(opening, rounding);
            if (multi) {
                balanceCurrency.Add(openingCurrency, currencyRounding);
                balanceCurrency2.Add(openingCurrency2, currencyRounding);
            }
        }
        balance.Add(debit, rounding);
        balance.Subtract(credit, rounding);
        if (inPeriod) {
            totalDebit.Add(debit, rounding);
            totalCredit.Add(credit, rounding);
        }
        if (multi) {
            balanceCurrency.Add(debitCurrency, currencyRounding);
            balanceCurrency.Subtract(creditCurrency, currencyRounding);
            balanceCurrency2.Add(debit2, currencyRounding);
            balanceCurrency2.Subtract(credit2, currencyRounding);
            if (inPeriod) {
                totalDebitCurrency.Add(debitCurrency, currencyRounding);
                totalCreditCurrency.Add(creditCurrency, currencyRounding);
                totalDebit2.Add(debit2, currencyRounding);
                totalCredit2.Add(credit2, currencyRounding);
            }
        }
        if (inPeriod) {
            for (const ContCampoVoce *cell : userCells) {
                if (IsUserAmountColumn(card, cell->colonna))
                    userTotals[cell->colonna].Add(cell->valore, rounding);
            }
        }
        if (period.periodoSpecificato && period.DataPrimaDellInizio(date)) {
            carryForward.SetCampo(AccountCard::Balance, balance.Text());
            carryForward.SetCampo(AccountCard::BalanceCurrency, balanceCurrency.Text());
            carryForward.SetCampo(AccountCard::BalanceCurrency2, balanceCurrency2.Text());
            carryForwardNeeded = true;
            continue;
        }
        if (!inPeriod)
            continue;
        // Only a transaction counts as a movement; an opening balance alone does not.
        if (!IsGeneratedRow(row))
            params.schedaConMovimenti = true;
        shown.append(row);
        shownBalances.push_back(Balances{balance, balanceCurrency, balanceCurrency2});
    }
    // The list lets its rows go, so that each shown row is the only holder of its cells and
    // takes its balances in place, into the room the fill left for them, without a copy.
    ListaRighe kept = rows;
    rows = ListaRighe();
    kept.RemoveAll();
    const int shownCount = shown.size();
    TipoRiga *const shownRows = shown.data();
    const auto writeBalances = [&](int part, int parts) {
        static_assert(AccountCard::Balance < AccountCard::BalanceCurrency &&
                          AccountCard::BalanceCurrency < AccountCard::BalanceCurrency2,
                      "balance cells out of column order");
        const int first = int(qint64(shownCount) * part / parts);
        const int last = int(qint64(shownCount) * (part + 1) / parts);
        for (int k = first; k < last; ++k) {
            const Balances &sums = shownBalances[std::size_t(k)];
            const ContCampoVoce balances[kCompletionCells] = {
                {AccountCard::Balance, sums.base.Text()},
                {AccountCard::BalanceCurrency, multi ? sums.currency.Text() : QString()},
                {AccountCard::BalanceCurrency2, multi ? sums.currency2.Text() : QString()}};
            shownRows[k].SetCampi(balances, multi ? kCompletionCells : 1);
        }
    };
    const int parts = CardIndexParts(shownCount);
    if (parts > 1) {
        kiv::LavoroInParti(parts, [&](int part) { writeBalances(part, parts); });
        m_cardThreads = std::max(m_cardThreads, parts);
    } else {
        writeBalances(0, 1);
    }
    kept.AppendRighe(shown);

    totals.SetCampo(AccountCard::Debit, totalDebit.Text());
    totals.SetCampo(AccountCard::Credit, totalCredit.Text());
    totals.SetCampo(AccountCard::Balance, balance.Text());
    if (multi) {
        totals.SetCampo(AccountCard::DebitCurrency, totalDebitCurrency.Text());
        totals.SetCampo(AccountCard::CreditCurrency, totalCreditCurrency.Text());
        totals.SetCampo(AccountCard::DebitCurrency2, totalDebit2.Text());
        totals.SetCampo(AccountCard::CreditCurrency2, totalCredit2.Text());
        totals.SetCampo(AccountCard::BalanceCurrency, balanceCurrency.Text());
        totals.SetCampo(AccountCard::BalanceCurrency2, balanceCurrency2.Text());
    }
    for (auto it = userTotals.cbegin(); it != userTotals.cend(); ++it)
        totals.SetCampo(it.key(), it.value().Text());
    kept.AppendRiga(totals, true);
    if (carryForwardNeeded)
        kept.InsertAt(0, carryForward, true);
    rows = kept;

    if (accountRow < 0 || period.periodoSpecificato)
        return;
    QString account, stored, storedCurrency;
    GetAccountCell(kiv::tab::Accounts, accountRow, Accounts::Account, account);
    GetAccountCell(kiv::tab::Accounts, accountRow, Accounts::Balance, stored);
    GetAccountCell(kiv::tab::Accounts, accountRow, Accounts::BalanceCurrency, storedCurrency);
    // Both sides are amounts of the same decimals, an empty text meaning zero; comparing
    // their values keeps "0.00" and "" from raising a false alarm.
    auto differs = [](const QString &a, const QString &b) {
        return CStringW(a).ConvToDecimal() != CStringW(b).ConvToDecimal();
    };
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    auto report = [&]() {
        DatiBaseConta().DeveRicalcolareTutto = true;
        if (messages)
            messages->AddMsgTextRowType1(
                ContaMsg(ContaMsg::SALCOSCHEDADIVERSO).AddArg(GetShortcutText(RecheckShortcut)),
                account, GetTabConti(), accountRow, 0);
    };
    if (differs(balance.Text(), stored))
        report();
    if (multi && differs(balanceCurrency.Text(), storedCurrency))
        report();
}
