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
#include "tipomovbase.h"
#include "strucampichiavisort.h"
#include "calcolaserieperiodi.h"
#include "tipocampoconparti.h"
#include "wildcardmatcher.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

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

// The test on the account itself. For every kind but the segment selector it reads only the
// account type, number, class and group path of the row, which the index groups rows by.
bool MainSelected(const Selector &selector, const QueryContiOpzioni &options, const TipoRiga &row)
{
    // A VAT row of a code without VAT account (the journal's VAT option makes one) is no
    // movement of any account, whatever pattern is asked.
    if (row.GetCampo(J::JCAccountID).isEmpty())
        return false;
    const int accountType = row.GetCampo(J::JCAccountType).toInt();
    switch (selector.kind) {
    case Kind::None:
        return false;
    case Kind::Group:
        return selector.main.MatchesAnyOf(row.GetCampo(J::JCAccountGr), QLatin1Char('/'));
    case Kind::Account:
        return accountType == selector.accountType &&
               selector.main.Matches(row.GetCampo(J::JCAccountID));
    case Kind::Segment:
        return accountType == J::TypeAccount &&
               selector.main.Matches(SegmentOf(row, selector.segmentLevel));
    case Kind::Class:
        return accountType == J::TypeAccount &&
               selector.main.Matches(row.GetCampo(J::JCAccountClass));
    case Kind::Map: {
        if (accountType != J::TypeAccount)
            return false;
        const auto entry = options.tabellaMappatura.constFind(row.GetCampo(J::JCAccountID));
        return entry != options.tabellaMappatura.cend() &&
               selector.main.MatchesAnyOf(entry.value(), QLatin1Char(';'));
    }
    }
    return false;
}

// Whether anything beyond the account decides for each row on its own.
bool TestsEachRow(const Selector &selector)
{
    if (selector.kind == Kind::Segment || selector.contraKind != ContraKind::None)
        return true;
    for (const Alternatives &part : selector.segmentParts) {
        if (!part.IsEmpty())
            return true;
    }
    return false;
}

// The segment parts and the contra filter.
bool RestSelected(const Selector &selector, const TipoRiga &row)
{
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

bool RowSelected(const Selector &selector, const QueryContiOpzioni &options, const TipoRiga &row)
{
    return MainSelected(selector, options, row) && RestSelected(selector, row);
}

// An absent origin reads as 0, the transactions.
QString ValueOriginOf(const TipoRiga &row)
{
    const QString origin = row.GetCampo(J::JCValueOrigin);
    return origin.isEmpty() ? QStringLiteral("0") : origin;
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

// An amount text of the plain form: an optional "-", digits, and after a point at most nine
// decimals; eighteen digits at most. Its value is valore / 10^decimali exactly.
struct ImportoSemplice
{
    static constexpr int kMaxDecimali = 9;
    qint64 valore = 0;
    int decimali = 0;
};

bool LeggiImportoSemplice(const QString &text, ImportoSemplice &amount)
{
    constexpr int kMaxDigits = 18;
    const QChar *c = text.constData();
    const QChar *end = c + text.size();
    const bool negative = c != end && *c == QLatin1Char('-');
    if (negative)
        ++c;
    qint64 value = 0;
    int digits = 0;
    for (; c != end && c->unicode() >= '0' && c->unicode() <= '9'; ++c, ++digits) {
        if (digits == kMaxDigits)
            return false;
        value = value * 10 + (c->unicode() - '0');
    }
    if (digits == 0)
        return false;
    int decimals = 0;
    if (c != end) {
        if (*c != QLatin1Char('.'))
            return false;
        for (++c; c != end && c->unicode() >= '0' && c->unicode() <= '9'; ++c, ++decimals) {
            if (digits + decimals == kMaxDigits || decimals == ImportoSemplice::kMaxDecimali)
                return false;
            value = value * 10 + (c->unicode() - '0');
        }
        if (c != end || decimals == 0)
            return false;
    }
    amount.valore = negative ? -value : value;
    amount.decimali = decimals;
    return true;
}

// A date of eight digits as a number, which orders as the text does; -1 for any other text.
int DataNumerica(const QString &text)
{
    if (text.size() != 8)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// One column of sums as ContCampo::SetImporto leaves it after adding or subtracting amount
// texts one after the other, each step rounded to the document's decimals. While every amount
// is a plain decimal text (an optional "-", digits, at most that many decimals after a point)
// each step is exact and its rounding changes nothing, so the sum is kept in whole units of
// the last decimal. Any other text hands the sum so far to SetImporto, which goes on from there
// as it would have from the start; so does a sum grown near the decimal type's precision.
class SommaImporti
{
public:
    SommaImporti(int decimals, int method) : m_decimals(decimals), m_method(method)
    {
        m_exact = decimals >= 0 && decimals <= kMaxDecimals;
    }

    void Add(const QString &amount, bool subtract)
    {
        if (amount.isEmpty())
            return;
        if (m_exact) {
            ImportoSemplice plain;
            if (LeggiImportoSemplice(amount, plain) && plain.decimali <= m_decimals &&
                AddUnits(plain, subtract))
                return;
            HandOver();
        }
        QString text = amount;
        m_general.SetImporto(1, text, m_decimals, m_method, subtract ? 2 : 1);
    }

    // A plain amount read before; false, with nothing added, when the sum cannot take it
    // exactly: the caller then adds its text.
    bool AddUnits(const ImportoSemplice &amount, bool subtract)
    {
        if (!m_exact || amount.decimali > m_decimals)
            return false;
        __int128 units = amount.valore;
        for (int d = amount.decimali; d < m_decimals; ++d)
            units *= 10;
        const __int128 next = subtract ? m_units - units : m_units + units;
        if (next >= kLimit || next <= -kLimit)
            return false;
        m_units = next;
        return true;
    }

    // The sum into the column; absent when it is zero or nothing was added.
    void Store(ContCampo &sums, int column) const
    {
        if (!m_exact) {
            sums.SetString(column, m_general.Valore(1));
            return;
        }
        if (m_units == 0)
            return;
        ContCampo rounded;
        QString text = UnitsText();
        rounded.SetImporto(1, text, m_decimals, m_method, 1);
        sums.SetString(column, rounded.Valore(1));
    }

private:
    static constexpr int kMaxDecimals = ImportoSemplice::kMaxDecimali;
    // Far below the 34 digits of the decimal type, and below the overflow of the units.
    static constexpr __int128 kLimit = __int128(1000000000000000000LL) * 1000000000000LL;

    // The exact sum as a plain decimal text.
    QString UnitsText() const
    {
        __int128 value = m_units < 0 ? -m_units : m_units;
        QString digits;
        do {
            digits.prepend(QChar(char16_t(u'0' + int(value % 10))));
            value /= 10;
        } while (value != 0);
        if (m_decimals > 0) {
            if (digits.size() <= m_decimals)
                digits = QString(m_decimals + 1 - digits.size(), QLatin1Char('0')) + digits;
            digits.insert(digits.size() - m_decimals, QLatin1Char('.'));
        }
        return m_units < 0 ? QLatin1Char('-') + digits : digits;
    }

    void HandOver()
    {
        m_exact = false;
        if (m_units != 0) {
            QString text = UnitsText();
            m_general.SetImporto(1, text, m_decimals, m_method, 1);
        }
    }

    int m_decimals;
    int m_method;
    bool m_exact = true;
    __int128 m_units = 0;
    ContCampo m_general;
};

// What the test on the account reads of a row, besides the row's origins: rows alike in all
// of it form one group of the index.
struct AccountKey
{
    QString valueOrigin;
    QString fileOrigin;
    QString type;
    QString id;
    QString accountClass;
    QString groups;
};

// The columns of a journal row the index reads, and the place of each among them.
constexpr int kCellColumns[] = {
    J::JCValueOrigin,     J::JCFileOrigin,    J::JCAccountType,    J::JCAccountClass,
    J::JCAccountGr,       J::JCAccountID,     J::JCAmount,         J::JCAmountCurrency,
    J::JCTransactionDate, J::JCOperationType, J::JCAccountCurrency};
constexpr int kCellCount = int(sizeof(kCellColumns) / sizeof(kCellColumns[0]));

constexpr int CellBound(bool last)
{
    int bound = kCellColumns[0];
    for (const int column : kCellColumns)
        bound = last ? std::max(bound, column) : std::min(bound, column);
    return bound;
}
constexpr int kFirstCell = CellBound(false);
constexpr int kLastCell = CellBound(true);
using CellSlotTable = std::array<qint8, size_t(kLastCell - kFirstCell + 1)>;

// For each column from kFirstCell to kLastCell its place in kCellColumns, -1 where none.
constexpr CellSlotTable MakeCellSlots()
{
    CellSlotTable table{};
    for (size_t c = 0; c < table.size(); ++c)
        table[c] = -1;
    for (int k = 0; k < kCellCount; ++k)
        table[size_t(kCellColumns[k] - kFirstCell)] = qint8(k);
    return table;
}
constexpr CellSlotTable kCellSlots = MakeCellSlots();

} // namespace

// The journal's rows grouped by account: within a group every row has the same value and file
// origin, account type, number, class and group path, so the test on the account is made once
// per group. Positions rise within a group. Beside them, what the sums read of every row, in
// a compact form that a large selection reads without visiting the rows themselves.
struct QueryConti::Indice
{
    struct Gruppo
    {
        QString valueOrigin;
        QString fileOrigin;
        int accountType; // as MainSelected reads it
        QVector<int> positions;
    };

    // An amount of a row: plain (its value), absent, or a text of another form that the sums
    // take from the row itself.
    struct Importo
    {
        enum Forma : qint8
        {
            Semplice,
            Vuoto,
            Altro
        };
        qint64 valore = 0;
        qint8 decimali = 0;
        Forma forma = Vuoto;
        bool negativo = false;
    };

    struct Riga
    {
        Importo importo;
        Importo importoDivisa;
        int data = -1; // DataNumerica of the date
        int operazione = 0;
        int divisa = 0; // index of the account currency among those met
    };

    // The cells of a row the index reads, found in one walk over its entries, which rise by
    // column, instead of a search for each of them; a cell the row lacks reads empty, as
    // ContCampo::Valore gives it.
    class Celle
    {
    public:
        explicit Celle(const ContCampo &cells)
        {
            static const QString empty;
            m_cells.fill(&empty);
            for (const ContCampoVoce &entry : cells) {
                if (entry.colonna < kFirstCell)
                    continue;
                if (entry.colonna > kLastCell)
                    break;
                const int slot = kCellSlots[size_t(entry.colonna - kFirstCell)];
                if (slot >= 0)
                    m_cells[size_t(slot)] = &entry.valore;
            }
        }
        // One of the columns of kCellColumns.
        const QString &Valore(int column) const
        {
            Q_ASSERT(column >= kFirstCell && column <= kLastCell &&
                     kCellSlots[size_t(column - kFirstCell)] >= 0);
            return *m_cells[size_t(kCellSlots[size_t(column - kFirstCell)])];
        }

    private:
        std::array<const QString *, kCellCount> m_cells;
    };

    Indice(const ListaRighe &rows, quint64 generation) : generazione(generation)
    {
        // The groups of each account id, with their keys: a row's cells are compared by
        // reference with the keys of its id's groups, and copied only into a new group's key.
        QHash<QString, QVector<int>> &byId = gruppiPerConto;
        std::vector<AccountKey> keys;
        const QString defaultOrigin = QStringLiteral("0");
        QHash<QString, int> currencies;
        compatte.resize(size_t(rows.GetCount()));
        for (int i = 0; i < rows.GetCount(); ++i) {
            const Celle cells(rows.At(i).CampiValori());
            const QString &originText = cells.Valore(J::JCValueOrigin);
            // As ValueOriginOf.
            const QString &origin = originText.isEmpty() ? defaultOrigin : originText;
            const QString &file = cells.Valore(J::JCFileOrigin);
            const QString &type = cells.Valore(J::JCAccountType);
            const QString &accountClass = cells.Valore(J::JCAccountClass);
            const QString &groups = cells.Valore(J::JCAccountGr);
            QVector<int> &candidates = byId[cells.Valore(J::JCAccountID)];
            int group = -1;
            for (const int candidate : qAsConst(candidates)) {
                const AccountKey &key = keys[size_t(candidate)];
                if (key.type == type && key.groups == groups && key.accountClass == accountClass &&
                    key.valueOrigin == origin && key.fileOrigin == file) {
                    group = candidate;
                    break;
                }
            }
            if (group < 0) {
                group = int(gruppi.size());
                candidates.append(group);
                keys.push_back(AccountKey{origin, file, type, cells.Valore(J::JCAccountID),
                                          accountClass, groups});
                gruppi.push_back(Gruppo{origin, file, type.toInt(), {}});
            }
            gruppi[size_t(group)].positions.append(i);

            Riga &compact = compatte[size_t(i)];
            compact.importo = Leggi(cells.Valore(J::JCAmount));
            compact.importoDivisa = Leggi(cells.Valore(J::JCAmountCurrency));
            compact.data = DataNumerica(cells.Valore(J::JCTransactionDate));
            compact.operazione = cells.Valore(J::JCOperationType).toInt();
            const QString &currency = cells.Valore(J::JCAccountCurrency);
            auto known = currencies.constFind(currency);
            if (known == currencies.cend())
                known = currencies.insert(currency, currencies.size());
            compact.divisa = known.value();
        }
    }

    static Importo Leggi(const QString &text)
    {
        Importo amount;
        if (text.isEmpty())
            return amount;
        amount.negativo = IsCredit(text);
        ImportoSemplice plain;
        if (!LeggiImportoSemplice(text, plain)) {
            amount.forma = Importo::Altro;
            return amount;
        }
        amount.forma = Importo::Semplice;
        amount.valore = plain.valore;
        amount.decimali = qint8(plain.decimali);
        return amount;
    }

    // The journal's generation of the rows indexed: while it stays the index is good. The rows
    // themselves are read from the journal, so that rows it has let go are not kept here.
    quint64 generazione;
    std::vector<Gruppo> gruppi;
    // The groups of each account number, in the order they were made.
    QHash<QString, QVector<int>> gruppiPerConto;
    std::vector<Riga> compatte;
};

QueryConti::QueryConti(const JournalTransactions *journal) : m_journal(journal) {}
QueryConti::~QueryConti() = default;
QueryConti::QueryConti(const QueryConti &other) = default;
QueryConti &QueryConti::operator=(const QueryConti &other) = default;

const QueryConti::Indice *QueryConti::IndiceCorrente() const
{
    if (!m_journal)
        return nullptr;
    const quint64 generation = m_journal->GetGeneration();
    if (!m_indice || m_indice->generazione != generation) {
        // The old index goes before the new one is made, not after.
        m_indice.reset();
        m_indice = std::make_shared<const Indice>(m_journal->GetRighe(), generation);
    }
    return m_indice.get();
}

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
    const Selector selector = ParseSelector(options.selettore);
    if (selector.kind == Kind::None)
        return;
    const Indice *index = IndiceCorrente();
    if (!index)
        return;
    const QString origin = QString::number(options.origineValori);
    const ListaRighe &rows = m_journal->GetRighe();
    const bool eachRow = TestsEachRow(selector);
    const bool accountDecides = selector.kind != Kind::Segment;
    QVector<int> taken;
    int groupsTaken = 0;
    for (const Indice::Gruppo &group : index->gruppi) {
        if (group.valueOrigin != origin || group.fileOrigin != options.origineFile)
            continue;
        if (accountDecides && !MainSelected(selector, options, rows.At(group.positions.first())))
            continue;
        const int before = taken.size();
        if (!eachRow) {
            taken += group.positions;
        } else {
            for (const int position : group.positions) {
                const TipoRiga &row = rows.At(position);
                if ((accountDecides || MainSelected(selector, options, row)) &&
                    RestSelected(selector, row))
                    taken.append(position);
            }
        }
        if (taken.size() > before)
            ++groupsTaken;
    }
    // Each group's positions rise: rows of several groups are put back in journal order.
    if (groupsTaken > 1)
        std::sort(taken.begin(), taken.end());
    positions += taken;
}

void QueryConti::accountPositions(const QString &accountId, int valueOrigin,
                                  const QString &fileOrigin, QVector<int> &positions) const
{
    const Indice *index = IndiceCorrente();
    if (!index)
        return;
    const auto found = index->gruppiPerConto.constFind(accountId);
    if (found == index->gruppiPerConto.cend())
        return;
    // The groups queryAccountBalance takes for a plain number: rows of type account whose
    // number is the text itself and whose origins are the asked ones.
    const QString origin = QString::number(valueOrigin);
    QVector<int> taken;
    int groupsTaken = 0;
    for (const int number : found.value()) {
        const Indice::Gruppo &group = index->gruppi[size_t(number)];
        if (group.accountType != J::TypeAccount || group.valueOrigin != origin ||
            group.fileOrigin != fileOrigin)
            continue;
        // The first list is shared, not copied.
        taken += group.positions;
        ++groupsTaken;
    }
    if (groupsTaken > 1)
        std::sort(taken.begin(), taken.end());
    positions += taken;
}

void QueryConti::queryAccountBalanceFullScan(const QueryContiOpzioni &options,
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
        if (ValueOriginOf(row) != origin || row.GetCampo(J::JCFileOrigin) != options.origineFile)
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
    const Indice *index = IndiceCorrente();
    if (!index)
        return sums;
    const Settings settings = SettingsOf(m_journal);
    const DatiSelezionaPeriodo period = PeriodOf(options);
    const ListaRighe &rows = m_journal->GetRighe();
    const auto apply = [&sums, &settings](int column, QString amount, int operation) {
        if (!amount.isEmpty())
            sums.SetImporto(column, amount, settings.decimals, settings.rounding, operation);
    };
    SommaImporti opening(settings.decimals, settings.rounding);
    SommaImporti debit = opening;
    SommaImporti credit = opening;
    SommaImporti openingCurrency = opening;
    SommaImporti debitCurrency = opening;
    SommaImporti creditCurrency = opening;
    // The period's bounds as numbers, when the compact dates can be compared with them.
    const int start = DataNumerica(period.csPeriodo_DataInizio);
    const int end = DataNumerica(period.csPeriodo_DataFine);
    const bool numericPeriod = (period.csPeriodo_DataInizio.isEmpty() || start >= 0) &&
                               (period.csPeriodo_DataFine.isEmpty() || end >= 0);
    const auto classify = [&](const Indice::Riga &compact, int position) {
        if (compact.operazione == J::OperationOpening)
            return 2;
        if (!period.periodoSpecificato)
            return 3;
        if (compact.data < 0 || !numericPeriod)
            return ClassificaRiga(rows.At(position).GetCampo(J::JCTransactionDate),
                                  compact.operazione, period);
        if (start >= 0 && compact.data < start)
            return 2;
        if (end >= 0 && compact.data > end)
            return 0;
        return 3;
    };
    // A plain amount is added by its value, any other by its text.
    const auto add = [&](SommaImporti &sum, const Indice::Importo &amount, bool subtract,
                         int position, int column) {
        if (amount.forma == Indice::Importo::Vuoto)
            return;
        if (amount.forma == Indice::Importo::Semplice &&
            sum.AddUnits(ImportoSemplice{amount.valore, amount.decimali}, subtract))
            return;
        sum.Add(rows.At(position).GetCampo(column), subtract);
    };
    QSet<int> currencies;
    int lastCurrency = -1;
    for (const int position : positions) {
        if (!rows.IsValidIndex(position))
            continue;
        const Indice::Riga &compact = index->compatte[size_t(position)];
        const int kind = classify(compact, position);
        if (kind != 2 && kind != 3)
            continue;
        if (compact.divisa != lastCurrency) {
            currencies.insert(compact.divisa);
            lastCurrency = compact.divisa;
        }
        if (kind == 2) {
            add(opening, compact.importo, false, position, J::JCAmount);
            add(openingCurrency, compact.importoDivisa, false, position, J::JCAmountCurrency);
            continue;
        }
        if (compact.importo.negativo)
            add(credit, compact.importo, true, position, J::JCAmount);
        else
            add(debit, compact.importo, false, position, J::JCAmount);
        if (settings.multiCurrency) {
            if (compact.importoDivisa.negativo)
                add(creditCurrency, compact.importoDivisa, true, position, J::JCAmountCurrency);
            else
                add(debitCurrency, compact.importoDivisa, false, position, J::JCAmountCurrency);
        }
    }
    opening.Store(sums, ColApertura);
    debit.Store(sums, ColDare);
    credit.Store(sums, ColAvere);
    openingCurrency.Store(sums, ColAperturaDivisa);
    debitCurrency.Store(sums, ColDareDivisa);
    creditCurrency.Store(sums, ColAvereDivisa);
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

ContCampo QueryConti::CalcolaSaldiIva(const QueryContiOpzioni &options,
                                      ContBase &accounting) const
{
    ContCampo sums;
    if (!m_journal)
        return sums;
    const Alternatives codes(options.selettore.trimmed());
    if (codes.IsEmpty())
        return sums;
    std::unique_ptr<TipoMovBase> record = accounting.NewTipoMov();
    if (!record)
        return sums;
    const Settings settings = SettingsOf(m_journal);
    const DatiSelezionaPeriodo period = PeriodOf(options);
    const QString origin = QString::number(options.origineValori);
    const auto add = [&sums, &settings](int column, QString amount) {
        if (!amount.isEmpty())
            sums.SetImporto(column, amount, settings.decimals, settings.rounding, 1);
    };
    namespace T = kiv::col::Transactions;
    const ListaRighe &rows = m_journal->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        if (!row.IsCampoEqual(J::JCVatIsVatOperation, QStringLiteral("1")) ||
            ValueOriginOf(row) != origin || row.GetCampo(J::JCFileOrigin) != options.origineFile)
            continue;
        QString code = row.GetCampo(T::VatCode);
        const bool reversed = StripMinusSign(code);
        if (code.isEmpty() || !codes.Matches(code) ||
            !period.DataNelPeriodo(row.GetCampo(J::JCTransactionDate)))
            continue;
        // The journal row is a copy of its transaction with the journal's own columns: the
        // accounting reads it as it reads the transaction.
        accounting.DispatchReadTransactionRow(row.GetCampoInt(J::JCTransactionRowNumber) - 1, row,
                                              record.get());
        if (record->ignored)
            continue;
        // As the VAT summary counts a transaction: a code with a minus takes the taxable
        // amount and the VAT back; the VAT posted goes to the due or the recoverable side by
        // the code's kind.
        CStringW taxable(row.GetCampo(T::VatTaxable));
        CStringW posted(row.GetCampo(T::VatPosted));
        posted.SetPositivo();
        if (reversed) {
            taxable.SetNegativo();
            posted.SetNegativo();
        }
        add(ColIvaImponibile, taxable);
        add(ColIvaImporto, row.GetCampo(T::VatAmount));
        add(row.GetCampo(T::VatIsDue).isEmpty() ? ColIvaRecuperabile : ColIvaDovuta, posted);
    }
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
    QVector<int> positions;
    queryAccountBalance(options, positions);
    return SchedaConto(options, positions);
}

ListaRighe QueryConti::SchedaConto(const QueryContiOpzioni &options,
                                   const QVector<int> &positions) const
{
    ListaRighe card;
    const Settings settings = SettingsOf(m_journal);
    const CArrotonda rounding(settings.decimals, settings.rounding);
    const DatiSelezionaPeriodo period = PeriodOf(options);

    ListaRighe work;
    QSet<QString> currencies;
    if (m_journal) {
        const ListaRighe &rows = m_journal->GetRighe();
        for (const int position : positions) {
            if (!rows.IsValidIndex(position))
                continue;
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
