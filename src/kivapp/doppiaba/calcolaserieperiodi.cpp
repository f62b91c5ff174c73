#include "calcolaserieperiodi.h"

#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "cdate.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "contbase.h"
#include "crealistaserie_parametri.h"
#include "cstringw.h"
#include "doppiatext.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "langmoduleinfo.h"
#include "lavoroinparti.h"
#include "listaconti.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "nomicampo.h"
#include "strutabella.h"
#include "strutotaligruppi.h"
#include "struvista.h"
#include "tableresetguard.h"
#include "tipocampoconparti.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

using namespace kiv::col;
using J = JournalBase;

namespace {

// Report-table columns.
constexpr int ColGroup = Accounts::Group;
constexpr int ColId = Accounts::Account;
constexpr int ColDescription = Accounts::Description;
constexpr int ColGr = Accounts::Gr;
constexpr int ColFlags = Accounts::ReportKeepRows;
// The index of a row's reference row for row percentages.
constexpr int ColReferenceRow = AccountsReport::ReferenceRow;
// Property of a column definition holding its code.
constexpr int PropertyCode = 210;
constexpr int ColumnWidth = 280;

// The two integer settings of the report tables: the source table and the display group.
constexpr int AccountsReportOrder = 98;
constexpr int CategoriesReportOrder = 99;

constexpr int ViewComplete = 2;
constexpr int ViewTotals = 201;
constexpr int ViewBalances = 202;
// More shown columns than this turn a view landscape.
constexpr int PortraitColumns = 8;

// Check columns of a journal year: 8 groups of 5 values from the year's first column.
constexpr int CheckGroups = 8;
constexpr int CheckValues = 5;

bool Step(long count = 1)
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step(count);
}

LangModuleInfo *LanguageOf(const ContBase *accounting)
{
    return accounting && accounting->GetDocument() ? accounting->GetDocument()->GetLanguageInfo()
                                                   : nullptr;
}

// Whether the amount text has no more decimals than the rule keeps: a sum of such amounts
// is already rounded, whatever the method.
bool IsRounded(const QString &text, int decimals)
{
    const int point = text.indexOf(QLatin1Char('.'));
    for (const QChar c : text) {
        if (c == QLatin1Char('e') || c == QLatin1Char('E'))
            return false;
    }
    return point < 0 || text.size() - point - 1 <= decimals;
}

QString Rounded(const CDecimal &value, const CArrotonda &rule)
{
    if (value.IsZero())
        return QString();
    return value.GetAsQString(rule, false);
}

// A date in display form; empty stays empty.
QString TestoData(const QString &date)
{
    CStringW text(date);
    if (!date.isEmpty())
        (void)text.ConvSNumToDate();
    return text;
}

CDecimal Parse(const QString &text)
{
    return CStringW(text).ConvToDecimal();
}

// value * 100 / base, rounded; empty when both are empty or the base is zero.
QString Percentuale(const QString &value, const QString &base, bool absoluteBase,
                    const CArrotonda &rule)
{
    if (value.isEmpty() && base.isEmpty())
        return QString();
    CDecimal b = Parse(base);
    if (b.IsZero())
        return QString();
    if (absoluteBase)
        b.AbsInPlace();
    CDecimal result = Parse(value);
    result *= CDecimal("100");
    result /= b;
    return Rounded(result.Arrotonda(rule), rule);
}

// The column definition of a report-table column, named from a catalogue entry whose XML
// and identifier names get "_" and the number appended.
TipoDefCampo Definizione(const MsgBase &entry, int id, int number, int code, const QString &header1,
                         const QString &header2, const CArrotonda &rule, LangModuleInfo *language)
{
    TipoDatoCampo type(TipoDatoCampo::Amount);
    type.Rounding = rule;
    const NomiCampo names = NomiCampo::FromCatalogue(entry, language);
    TipoDefCampo definition(names, id, type, ColumnWidth);
    const QString suffix = QLatin1Char('_') + QString::number(number);
    definition.XmlName += suffix;
    definition.Name += suffix;
    definition.Header1 = header1;
    definition.Header2 = header2;
    definition.Properties.SetString(PropertyCode, QString::number(code));
    return definition;
}

// The definitions of a table are set in one structure change per batch.
class Definizioni
{
public:
    explicit Definizioni(KDTabDati *table) : m_table(table)
    {
        if (m_table)
            m_structure = m_table->GetStruttura();
    }
    ~Definizioni()
    {
        if (m_table)
            m_table->SetStruttura(m_structure);
    }
    Definizioni(const Definizioni &) = delete;
    Definizioni &operator=(const Definizioni &) = delete;

    void Set(const TipoDefCampo &definition)
    {
        if (!m_table)
            return;
        // A column the structure lacks is added; one it holds is replaced.
        if (m_structure.GetColonne().HasColumn(definition.Number))
            m_structure.SetDefCampoAll(definition, false);
        else {
            StruVista one;
            one.InsertColumn(definition);
            m_structure.AppendColumnsAll(one);
        }
    }

private:
    KDTabDati *m_table;
    StruTabella m_structure;
};

// An amount text with no more decimals than the rule keeps, as an integer count of the
// smallest unit ("-12.5" with 2 decimals is -1250); false for any other text, which then
// takes the decimal path. Sums of such counts are exact and already rounded.
bool ScaledAmount(const QString &text, int decimals, qint64 &out)
{
    const int n = text.size();
    int i = 0;
    const bool negative = n > 0 && text.at(0) == QLatin1Char('-');
    if (negative)
        ++i;
    qint64 value = 0;
    int digits = 0;
    int fraction = -1;
    for (; i < n; ++i) {
        const ushort c = text.at(i).unicode();
        if (c == '.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        if (c < '0' || c > '9' || ++digits > 17)
            return false;
        value = value * 10 + (c - '0');
        if (fraction >= 0 && ++fraction > decimals)
            return false;
    }
    if (digits == 0)
        return false;
    for (int f = std::max(fraction, 0); f < decimals; ++f) {
        if (value > std::numeric_limits<qint64>::max() / 10)
            return false;
        value *= 10;
    }
    out = negative ? -value : value;
    return true;
}

// The count back as a decimal with the rule's decimals.
CDecimal FromScaled(qint64 value, int decimals)
{
    QString digits = QString::number(value < 0 ? -(value + 1) + 1ULL : quint64(value));
    if (decimals > 0) {
        if (digits.size() <= decimals)
            digits.prepend(QString(decimals - digits.size() + 1, QLatin1Char('0')));
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    }
    if (value < 0)
        digits.prepend(QLatin1Char('-'));
    return CDecimal(digits);
}

// A date as the number its eight digits spell, -1 for no date, -2 for any other text (which
// is then compared as text): eight-digit texts order as their numbers do.
int DateKey(const QString &date)
{
    if (date.isEmpty())
        return -1;
    if (date.size() != 8)
        return -2;
    int key = 0;
    for (const QChar c : date) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -2;
        key = key * 10 + (c.unicode() - '0');
    }
    return key;
}

// One cell of a series summed during a walk: an exact count while every amount fits one,
// else a decimal rounded after each addition as the table's amount operations do.
struct Cella
{
    qint64 conteggio = 0;
    bool decimale = false;
    CDecimal valore;
};

// The cells of a row of a report table during the walk of one series.
struct Accumulo
{
    Cella celle[5];
    bool toccato = false;
    // Some cell has left the counts.
    bool decimale = false;
};

// A series' period as the walks compare it.
struct PeriodoChiavi
{
    bool specificato = false;
    bool testo = false; // a bound that is no eight-digit date: compare as text
    bool conInizio = false;
    bool conFine = false;
    int inizio = 0;
    int fine = 0;

    explicit PeriodoChiavi(const DatiSelezionaPeriodo &period)
        : specificato(period.periodoSpecificato)
    {
        const QString &start = period.csPeriodo_DataInizio;
        const QString &end = period.csPeriodo_DataFine;
        conInizio = !start.isEmpty();
        conFine = !end.isEmpty();
        inizio = DateKey(start);
        fine = DateKey(end);
        testo = (conInizio && inizio < 0) || (conFine && fine < 0);
    }

    // As ClassificaRiga for a journal row, whether it is an opening and the key of its date;
    // the row itself is read only for a date that is no eight-digit date.
    [[nodiscard]] int Classe(const ListaRighe &journal, int row, bool opening, int dateKey,
                             const DatiSelezionaPeriodo &period) const
    {
        if (opening)
            return 2;
        if (!specificato)
            return 3;
        if (testo || dateKey == -2)
            return ClassificaRiga(journal.At(row).CampiValori().Valore(J::JCTransactionDate),
                                  J::OperationNormal, period);
        if (conInizio && dateKey < inizio)
            return 2;
        if (conFine && dateKey > fine)
            return 0;
        return 3;
    }
};

// The integer a cell holds, as TipoRiga::GetCampoInt reads it; plain digits are read here.
int CampoIntero(const TipoRiga &row, const QString &text, int column)
{
    const int n = text.size();
    if (n == 0)
        return 0;
    if (n > 9)
        return row.GetCampoInt(column);
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return row.GetCampoInt(column);
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// The text Rounded(FromScaled(value, decimals), rule) gives for a count of the smallest unit:
// the minus, the whole digits (a lone 0 before the point), the point and the decimals, empty
// for zero, as a decimal with that exponent prints. From seven decimals on, or beyond 18
// digits, the decimal writes it.
QString TestoConteggio(qint64 value, const CArrotonda &rule)
{
    const int decimals = rule.decimals;
    constexpr qint64 Limit = 1000000000000000000LL;
    if (value == 0)
        return QString();
    if (decimals < 0 || decimals > 6 || value >= Limit || value <= -Limit)
        return Rounded(FromScaled(value, decimals), rule);
    quint64 magnitude = value < 0 ? quint64(-value) : quint64(value);
    char digits[24];
    int count = 0;
    while (magnitude > 0 || count <= decimals) {
        digits[count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    }
    char text[32];
    int length = 0;
    if (value < 0)
        text[length++] = '-';
    for (int i = count - 1; i >= 0; --i) {
        text[length++] = digits[i];
        if (i == decimals && decimals > 0)
            text[length++] = '.';
    }
    return QString::fromLatin1(text, length);
}

// The report rows by id in one flat table, probed where it lies: every journal row asks it
// for its account, and the chained nodes of a QHash cost a memory read each, after the
// journal's rows have pushed them out of the cache. Each slot keeps its id's text itself.
class TabellaBersagli
{
public:
    explicit TabellaBersagli(const QHash<QString, int> &targets)
    {
        int size = 16;
        while (size < 2 * targets.size())
            size *= 2;
        m_mask = uint(size - 1);
        m_slots.resize(std::size_t(size));
        for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
            const uint hash = qHash(it.key());
            uint i = hash & m_mask;
            while (m_slots[i].target >= 0)
                i = (i + 1) & m_mask;
            m_slots[i] = {hash, it.value(), it.key()};
        }
    }

    // As QHash::value(id, -1).
    [[nodiscard]] int Value(const QString &id) const
    {
        const uint hash = qHash(id);
        for (uint i = hash & m_mask;; i = (i + 1) & m_mask) {
            const Slot &slot = m_slots[i];
            if (slot.target < 0)
                return -1;
            if (slot.hash == hash && slot.id == id)
                return slot.target;
        }
    }

private:
    struct Slot
    {
        uint hash = 0;
        // -1 for an empty slot: the rows' indexes are never negative.
        int target = -1;
        QString id;
    };
    std::vector<Slot> m_slots;
    uint m_mask = 0;
};

// How a large journal is taken apart: in parts of at least this many rows, at most this many
// parts (below zero, one per core, at most MaxParti). Tests lower them.
int g_righePerParte = CalcolaSeriePeriodi::RighePerParte;
int g_partiMassime = -1;
constexpr int MaxParti = 8;

int NumeroParti(int rows)
{
    int most = g_partiMassime;
    if (most < 0)
        most = std::min(MaxParti, QThread::idealThreadCount());
    return std::max(1, std::min(most, rows / std::max(1, g_righePerParte)));
}

} // namespace

struct CalcolaSeriePeriodi::VociJournal
{
    // A journal row as the walks read it. Kept small, since every series walks all rows of
    // its year: texts are read again from the row only on the rare paths (a date that is no
    // eight-digit date, an unknown account, an amount that is no exact count).
    struct Voce
    {
        // Per amount, the journal amount and its account-currency form: the exact count, or
        // else the index of its parsed value in valori.
        qint64 conteggio[2] = {0, 0};
        // The journal row's index.
        int riga = 0;
        int chiaveData = -1;
        int bersaglio = -1;
        // An opening row: the only operation the walks tell apart.
        bool apertura = false;
        bool vuoto[2] = {true, true};
        bool negativo[2] = {false, false};
        bool intero[2] = {false, false};
        bool arrotondato[2] = {true, true};
    };

    // A stretch of a group's rows, in the journal's order: one per part of the journal that
    // was taken apart on a thread of its own, the stretches of a group following each other.
    struct Tratto
    {
        std::vector<Voce> voci;
        // Per row and segment level (livelli entries per row), the report row of the
        // segment: -1 none, -2 a segment the report has no row for.
        std::vector<int> segmenti;
    };

    // The rows of the journal one series may take: those of one year and one value origin,
    // in the journal's order.
    struct Gruppo
    {
        QString file;
        int origine = 0;
        std::vector<Tratto> tratti;
        [[nodiscard]] int Righe() const
        {
            std::size_t count = 0;
            for (const Tratto &tratto : tratti)
                count += tratto.voci.size();
            return int(count);
        }
    };

    // What the parts below were taken from: the journal's generation, the decimals of the
    // counts, the segment levels and the report row of each id.
    quint64 generazione = 0;
    int decimali = 0;
    int livelli = 0;
    QHash<QString, int> bersagli;
    std::vector<Gruppo> gruppi;
    // The parsed amounts that are no exact count.
    QVector<CDecimal> valori;
};

int ClassificaRiga(const QString &date, int operationType, const DatiSelezionaPeriodo &period)
{
    if (operationType == J::OperationOpening)
        return 2;
    if (!period.periodoSpecificato)
        return 3;
    if (period.DataNelPeriodo(date))
        return 3;
    if (period.DataPrimaDellInizio(date))
        return 2;
    return 0;
}

CalcolaSeriePeriodi::CalcolaSeriePeriodi(ContBase *accounting)
    : m_accounting(accounting), m_journal(std::make_unique<JournalTransactions>(accounting))
{
    const KivCartella *document = accounting ? accounting->GetDocument() : nullptr;
    m_arrotondaPerc = CArrotonda(2, document ? document->GetDatiBase().arrotonda
                                             : int(CArrotonda::ARROT_HALF_UP));
}

CalcolaSeriePeriodi::~CalcolaSeriePeriodi() = default;

void CalcolaSeriePeriodi::SetParti(int rowsPerPart, int mostParts)
{
    g_righePerParte = std::max(1, rowsPerPart);
    g_partiMassime = mostParts;
}

void CalcolaSeriePeriodi::Reset()
{
    m_serie.clear();
    m_prossimaColonna = PrimaColonnaSerie;
    m_totaliConti.clear();
    m_totaliCategorie.clear();
    m_bilancio.clear();
    m_conto.clear();
    m_note.clear();
}

int CalcolaSeriePeriodi::RegistraSerie(SerieReport serie)
{
    serie.primaColonna = m_prossimaColonna;
    m_prossimaColonna += SerieReport::ColonnePerSerie;
    serie.id = m_serie.size() + 1;
    m_serie.insert(serie.id, serie);
    return serie.id;
}

QList<int> CalcolaSeriePeriodi::IdColonneSerie(int offset) const
{
    QList<int> ids;
    for (const SerieReport &serie : m_serie) {
        if (serie.tipoSerie == SerieReport::Semplice && serie.tipoDivisa == 0)
            ids.append(serie.primaColonna + offset);
    }
    return ids;
}

void CalcolaSeriePeriodi::ImpostaDescrizioneSegmento(int id, const QString &text)
{
    const auto found = m_serie.find(id);
    if (found != m_serie.end())
        found->descrizioneSegmento = text;
}

CArrotonda CalcolaSeriePeriodi::ArrotondaImporti() const
{
    const KivCartella *document = m_accounting ? m_accounting->GetDocument() : nullptr;
    if (!document)
        return CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    return CArrotonda(document->GetDatiBase().decimaliImporto, document->GetDatiBase().arrotonda);
}

QString CalcolaSeriePeriodi::TestoTotale() const
{
    if (LangModuleInfo *language = LanguageOf(m_accounting))
        return language->Translate("CalcolaSeriePeriodi", "Total");
    return QCoreApplication::translate("CalcolaSeriePeriodi", "Total");
}

QString CalcolaSeriePeriodi::DescrizioneRiga(const QString &id) const
{
    if (id.isEmpty())
        return QString();
    for (const KDTabDati *table : {m_tabConti, m_tabCategorie}) {
        if (!table)
            continue;
        const ListaRighe &rows = table->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i) {
            if (rows.At(i).IsCampoEqual(ColId, id))
                return rows.At(i).GetCampo(ColDescription);
        }
    }
    return QString();
}

QString CalcolaSeriePeriodi::Periodo(const SerieReport &serie) const
{
    return serie.periodo.GetTestoPeriodo();
}

KDTabDati *CalcolaSeriePeriodi::PreparaTabella(int tableId, KDTabDati *source,
                                               const ListaRighe &rows)
{
    KivCartella *document = m_accounting ? m_accounting->GetDocument() : nullptr;
    if (!document || !source)
        return nullptr;
    KDTabDati *table = document->GetTabDati(tableId);
    if (table) {
        const ContCampo properties = table->GetProperties();
        for (int key = properties.GetNextColonna(0); key > 0; key = properties.GetNextColonna(key))
            table->SetProperty(key, QString());
    } else {
        const bool categories = tableId == kiv::tab::CategoriesReport;
        table = new KDTabDati(document, tableId);
        table->SetKeyColumn(source->GetKeyColumn());
        table->SetKeyColumn2(source->GetKeyColumn2());
        table->SetFirstInteger(categories ? kiv::tab::Categories : kiv::tab::Accounts);
        table->SetDisplayGroup(categories ? CategoriesReportOrder : AccountsReportOrder);
        table->SetNames(
            NomiCampo::FromCatalogue(ContaText(categories ? ContaText::PROSP_CATEGORIE_NOMETAB
                                                          : ContaText::PROSP_CONTI_NOMETAB),
                                     document->GetLanguageInfo()));
        table->SetPersistent(false);
        table->SetPersistentRows(false);
        document->AddDataUnit(table);
    }
    kiv::TableResetGuard reset(table);
    table->SetStruttura(source->GetStruttura());
    ListaRighe copies = rows;
    copies.SetTipo(ListaRighe::TIPO_RIGHE);
    table->SetRighe(copies);
    return table;
}

bool CalcolaSeriePeriodi::PreparaTabelle()
{
    if (!m_accounting || (!m_accounting->GetTabConti() && !m_accounting->GetTabCategorie()))
        return false;
    m_tabConti = PreparaTabella(kiv::tab::AccountsReport, m_accounting->GetTabConti(),
                                m_journal->GetAccountList());
    m_tabCategorie = PreparaTabella(kiv::tab::CategoriesReport, m_accounting->GetTabCategorie(),
                                    m_journal->GetCategoryList());
    return true;
}

void CalcolaSeriePeriodi::DefinisciColonneSerie(const SerieReport &serie)
{
    LangModuleInfo *language = LanguageOf(m_accounting);
    const CArrotonda rule = ArrotondaImporti();
    const bool budget = serie.tipoValori == 1;
    const bool currency = serie.tipoDivisa == 1;
    const QString divisa = m_accounting ? m_accounting->GetDatiBaseConta().DivisaBase : QString();
    const MsgBase entries[5] = {
        ContaText(ContaText::CD_CONTI_IMP_APER), DoppiaText(DoppiaText::CD_CONTI_IMP_PERIODO_DARE),
        DoppiaText(DoppiaText::CD_CONTI_IMP_PERIODO_AVERE),
        ContaText(ContaText::CD_CONTI_IMP_SALDO), ContaText(ContaText::CD_CONTI_IMP_MOV)};
    const int codes[5] = {Accounts::PeriodBegin, Accounts::PeriodDebit, Accounts::PeriodCredit,
                          Accounts::PeriodEnd, Accounts::PeriodTotal};
    KDTabDati *tables[2] = {m_tabConti, m_tabCategorie};
    QMap<int, CArrotonda> *totals[2] = {&m_totaliConti, &m_totaliCategorie};
    for (int t = 0; t < 2; ++t) {
        if (!tables[t])
            continue;
        Definizioni definitions(tables[t]);
        for (int offset = 0; offset < 5; ++offset) {
            QString header = NomiCampo::FromCatalogue(entries[offset], language).Header;
            if (budget)
                header.prepend(QStringLiteral("Budget "));
            if (currency)
                header += QStringLiteral(" Currency");
            else
                header += QLatin1Char(' ') + divisa;
            const int id = serie.primaColonna + offset;
            definitions.Set(Definizione(entries[offset], id, serie.id, codes[offset], header,
                                        Periodo(serie), rule, language));
            if (!currency)
                totals[t]->insert(id, rule);
        }
    }
}

void CalcolaSeriePeriodi::DefinisciColonneDifferenza(const SerieReport &serie, KDTabDati *table,
                                                     QMap<int, CArrotonda> &totals)
{
    LangModuleInfo *language = LanguageOf(m_accounting);
    const CArrotonda rule = ArrotondaImporti();
    const MsgBase entries[4] = {ContaText(ContaText::CD_CONTI_IMP_PERIODO_FINESALDO_DIFF),
                                ContaText(ContaText::CD_CONTI_IMP_PERIODO_FINESALDO_DIFF_PERC),
                                ContaText(ContaText::CD_CONTI_IMP_PERIODO_FINEMOV_DIFF),
                                ContaText(ContaText::CD_CONTI_IMP_PERIODO_FINEMOV_DIFF_PERC)};
    Definizioni definitions(table);
    for (int offset = 0; offset < 4; ++offset) {
        QString header = NomiCampo::FromCatalogue(entries[offset], language).Header;
        if (serie.tipoValori == 1)
            header.prepend(QStringLiteral("B. "));
        const int id = serie.primaColonna + offset;
        const bool percentage = offset % 2 == 1;
        definitions.Set(Definizione(entries[offset], id, serie.id, offset, header, Periodo(serie),
                                    percentage ? m_arrotondaPerc : rule, language));
        if (!percentage)
            totals.insert(id, rule);
    }
}

void CalcolaSeriePeriodi::DefinisciColonnePercentuali()
{
    LangModuleInfo *language = LanguageOf(m_accounting);
    const MsgBase entries[3] = {ContaText(ContaText::CD_CONTI_IMP_PERIODO_APER_RIGAPERC),
                                ContaText(ContaText::CD_CONTI_IMP_PERIODO_FINESALDO_RIGAPERC),
                                ContaText(ContaText::CD_CONTI_IMP_PERIODO_FINEMOV_RIGAPERC)};
    for (KDTabDati *table : {m_tabConti, m_tabCategorie}) {
        if (!table)
            continue;
        Definizioni definitions(table);
        for (const SerieReport &serie : m_serie) {
            for (int i = 0; i < 3; ++i) {
                QString header = NomiCampo::FromCatalogue(entries[i], language).Header;
                if (serie.tipoValori == 1)
                    header.prepend(QStringLiteral("B. "));
                const int offset = SerieReport::PercApertura + i;
                definitions.Set(Definizione(entries[i], serie.primaColonna + offset, serie.id,
                                            offset, header, Periodo(serie), m_arrotondaPerc,
                                            language));
            }
        }
    }
}

void CalcolaSeriePeriodi::DefinisciColonneControllo(KDTabDati *table)
{
    if (!table || !m_journal->Param().addClosingEntries)
        return;
    LangModuleInfo *language = LanguageOf(m_accounting);
    const CArrotonda rule = ArrotondaImporti();
    static const char *const values[CheckValues] = {"Opening", "Period Debit", "Period Credit",
                                                    "Balance", "Movement"};
    Definizioni definitions(table);
    for (const JournalFileInfo &year : m_journal->GetFileMap()) {
        for (int group = 0; group < CheckGroups; ++group) {
            const ContaText entry(ContaText::CD_CONTI_JOURNALCALC_CONTROLLOSALDI + group);
            const QString header = NomiCampo::FromCatalogue(entry, language).Header;
            for (int value = 0; value < CheckValues; ++value) {
                const int id = year.baseColumn + group * CheckValues + value;
                definitions.Set(Definizione(entry, id, id, group * CheckValues, header,
                                            QString::fromLatin1(values[value]), rule, language));
            }
        }
    }
}

// The journal taken apart once for every series: its rows grouped by year and value origin,
// each group in the journal's order, so that a series walks only the rows it may take and adds
// them to each cell in the same order as a walk over the whole journal. A large journal is
// taken apart in parts on threads of their own: a row's cells lie wherever the journal's
// workers made them, and one thread waiting for each row in turn spent most of its time so.
// Each part keeps its stretch of every group; the stretches follow each other in the order of
// the parts, so the rows of a group stay in the journal's order.
std::unique_ptr<CalcolaSeriePeriodi::VociJournal>
CalcolaSeriePeriodi::PreparaVoci(const CArrotonda &rule, int levels,
                                 const QHash<QString, int> &targets) const
{
    const ListaRighe &journal = m_journal->GetRighe();
    // The segment targets: per level, the not-assigned row when it exists.
    QVector<int> notAssigned(levels + 1, -1);
    for (int level = 1; level <= levels; ++level)
        notAssigned[level] = targets.value(TipoCampoConParti::ConstructIdNotAssigned(level), -1);
    const int amountColumns[2] = {J::JCAmount, J::JCAmountCurrency};
    auto voci = std::make_unique<VociJournal>();
    voci->generazione = m_journal->GetGeneration();
    voci->decimali = rule.decimals;
    voci->livelli = levels;
    voci->bersagli = targets;
    const TabellaBersagli accounts(targets);
    const int rowCount = journal.GetCount();

    // An amount that is no exact count, met in a part: parsed afterwards on the calling
    // thread, in the order of the rows (the decimal library's context is shared).
    struct Decimale
    {
        int gruppo;
        std::size_t voce;
        int importo;
    };
    struct Parte
    {
        // Each with one stretch, in the order the part met them.
        std::vector<VociJournal::Gruppo> gruppi;
        std::vector<Decimale> decimali;
    };
    const int parts = NumeroParti(rowCount);
    std::vector<Parte> results(std::size_t(std::max(parts, 1)));

    const auto takeApart = [&](int part) {
        const int first = int(qint64(rowCount) * part / parts);
        const int last = int(qint64(rowCount) * (part + 1) / parts);
        std::vector<VociJournal::Gruppo> &groups = results[std::size_t(part)].gruppi;
        std::vector<Decimale> &pending = results[std::size_t(part)].decimali;
        int lastGroup = -1;
        // The rows are read in blocks, a block ahead: the cells of the next block's rows are
        // found and their texts fetched while the rows of this block are taken apart, so that
        // the memory reads of many rows overlap instead of each row waiting for its own in
        // turn. The records of the block after that are fetched before.
        constexpr int Block = 32;
        struct Celle
        {
            const QString *file;
            const QString *origin;
            const QString *date;
            const QString *operation;
            const QString *account;
            const QString *amounts[2];
        };
        Celle found[2][Block];
        const auto fetch = [&](int from, Celle *into) {
            const int to = std::min(from + Block, last);
            for (int r = to; r < std::min(to + Block, last); ++r)
                __builtin_prefetch(&journal.At(r).CampiValori());
            // The journal's own cells of a row lie just before the end of its entries.
            for (int r = from; r < to; ++r) {
                const ContCampoVoce *end = journal.At(r).CampiValori().end().operator->();
                for (int back = 1; back <= 24; back += 4)
                    __builtin_prefetch(end - back);
            }
            for (int r = from; r < to; ++r) {
                const ContCampo &cells = journal.At(r).CampiValori();
                Celle &c = into[r - from];
                c.file = &cells.Valore(J::JCFileOrigin);
                c.origin = &cells.Valore(J::JCValueOrigin);
                c.date = &cells.Valore(J::JCTransactionDate);
                c.operation = &cells.Valore(J::JCOperationType);
                c.account = &cells.Valore(J::JCAccountID);
                c.amounts[0] = &cells.Valore(amountColumns[0]);
                c.amounts[1] = &cells.Valore(amountColumns[1]);
            }
            for (int r = from; r < to; ++r) {
                const Celle &c = into[r - from];
                for (const QString *text : {c.date, c.account, c.amounts[0], c.amounts[1]})
                    __builtin_prefetch(text->constData());
            }
        };
        if (first < last)
            fetch(first, found[0]);
        // The rows of a transaction share the text of its date: its key is worked out once.
        const QString *lastDate = nullptr;
        int lastDateKey = -1;
        for (int i = first; i < last; ++i) {
            const int slot = (i - first) % Block;
            const int block = ((i - first) / Block) % 2;
            if (slot == 0 && i + Block < last)
                fetch(i + Block, found[1 - block]);
            const Celle &c = found[block][slot];
            const TipoRiga &row = journal.At(i);
            const ContCampo &cells = row.CampiValori();
            const QString &file = *c.file;
            const int origin = CampoIntero(row, *c.origin, J::JCValueOrigin);
            // The rows of a year share the text of its key: a pointer comparison mostly
            // decides.
            if (lastGroup < 0 || groups[lastGroup].origine != origin ||
                (groups[lastGroup].file.constData() != file.constData() &&
                 groups[lastGroup].file != file)) {
                lastGroup = -1;
                for (int g = 0; g < int(groups.size()); ++g) {
                    if (groups[g].origine == origin && groups[g].file == file)
                        lastGroup = g;
                }
                if (lastGroup < 0) {
                    lastGroup = int(groups.size());
                    groups.push_back(VociJournal::Gruppo{file, origin, {}});
                    groups.back().tratti.resize(1);
                    // Room for every row of the part still to come, so that the rows are never
                    // moved: pages a group does not fill are never touched.
                    const std::size_t rest = std::size_t(last - i);
                    groups.back().tratti[0].voci.reserve(rest);
                    groups.back().tratti[0].segmenti.reserve(rest * std::size_t(levels));
                }
            }
            VociJournal::Tratto &stretch = groups[lastGroup].tratti[0];
            VociJournal::Voce voce;
            voce.riga = i;
            if (!lastDate || !c.date->isSharedWith(*lastDate)) {
                lastDate = c.date;
                lastDateKey = DateKey(*c.date);
            }
            voce.chiaveData = lastDateKey;
            voce.apertura =
                CampoIntero(row, *c.operation, J::JCOperationType) == J::OperationOpening;
            voce.bersaglio = accounts.Value(*c.account);
            for (int a = 0; a < 2; ++a) {
                const QString &text = *c.amounts[a];
                if (text.isEmpty())
                    continue;
                voce.vuoto[a] = false;
                voce.negativo[a] = text.startsWith(QLatin1Char('-'));
                voce.intero[a] = ScaledAmount(text, rule.decimals, voce.conteggio[a]);
                // An exact count is rounded already; its decimal is needed only when a sum
                // leaves the counts, and is parsed then.
                if (!voce.intero[a])
                    pending.push_back({lastGroup, stretch.voci.size(), a});
            }
            stretch.voci.push_back(voce);
            for (int level = 1; level <= levels; ++level) {
                const QString &segment = cells.Valore(J::JCSegment1 - 1 + level);
                stretch.segmenti.push_back(
                    segment.isEmpty()
                        ? notAssigned[level]
                        : targets.value(TipoCampoConParti::ConstructId(segment, level), -2));
            }
        }
    };
    kiv::LavoroInParti(parts, takeApart);

    // The parts in order: each stretch goes to its group (made at its first row in the
    // journal), and the amounts that are no exact count are parsed in the order of the rows.
    std::vector<VociJournal::Gruppo> &groups = voci->gruppi;
    QVector<CDecimal> &decimals = voci->valori;
    for (Parte &part : results) {
        // Where each group's stretch of this part now lies: moving a vector keeps its rows.
        std::vector<VociJournal::Voce *> stretches;
        for (VociJournal::Gruppo &own : part.gruppi) {
            VociJournal::Gruppo *group = nullptr;
            for (VociJournal::Gruppo &candidate : groups) {
                if (candidate.origine == own.origine && candidate.file == own.file)
                    group = &candidate;
            }
            if (!group) {
                groups.push_back(VociJournal::Gruppo{own.file, own.origine, {}});
                group = &groups.back();
            }
            group->tratti.push_back(std::move(own.tratti[0]));
            stretches.push_back(group->tratti.back().voci.data());
        }
        for (const Decimale &amount : part.decimali) {
            VociJournal::Voce &voce = stretches[std::size_t(amount.gruppo)][amount.voce];
            const QString &text =
                journal.At(voce.riga).CampiValori().Valore(amountColumns[amount.importo]);
            voce.conteggio[amount.importo] = decimals.size();
            decimals.append(Parse(text));
            voce.arrotondato[amount.importo] = IsRounded(text, rule.decimals);
        }
    }
    return voci;
}

void CalcolaSeriePeriodi::CalcolaSerieSemplici()
{
    const CArrotonda rule = ArrotondaImporti();
    // Rows of both tables as one list of targets: accounts first, then categories.
    KDTabDati *tables[2] = {m_tabConti, m_tabCategorie};
    ListaRighe rows[2];
    int firstTarget[2] = {0, 0};
    QHash<QString, int> targets;
    int count = 0;
    for (int t = 0; t < 2; ++t) {
        firstTarget[t] = count;
        if (!tables[t])
            continue;
        rows[t] = tables[t]->GetRighe();
        for (int i = 0; i < rows[t].GetCount(); ++i) {
            const QString &id = rows[t].At(i).CampiValori().Valore(ColId);
            if (!id.isEmpty() && !targets.contains(id))
                targets.insert(id, count + i);
        }
        count += rows[t].GetCount();
    }

    const ListaRighe &journal = m_journal->GetRighe();
    const int levels =
        m_journal->Param().addSegmenti ? std::min(m_journal->GetMaxSegmentLevel(), 10) : 0;
    if (!m_voci || m_voci->generazione != m_journal->GetGeneration() ||
        m_voci->decimali != rule.decimals || m_voci->livelli != levels ||
        m_voci->bersagli != targets) {
        m_voci.reset();
        m_voci = PreparaVoci(rule, levels, targets);
    }
    const std::vector<VociJournal::Gruppo> &groups = m_voci->gruppi;
    const QVector<CDecimal> &decimals = m_voci->valori;
    const int amountColumns[2] = {J::JCAmount, J::JCAmountCurrency};

    MsgMgr *messages = ToolMgr::GetMsgMgr();
    KivCartella *document = m_accounting ? m_accounting->GetDocument() : nullptr;
    const QString noId;
    // What the walk of one series gives: the cells of every target and the ids of the accounts
    // and segments the report lacks, in the order met (each one message).
    struct Somme
    {
        QVector<Accumulo> accumuli;
        QStringList mancanti;
    };

    // target -1 without message: an empty segment without a not-assigned row.
    const auto add = [&](Somme &out, int target, const QString &id, const VociJournal::Voce &voce,
                         int c, int cls) {
        if (voce.vuoto[c])
            return;
        if (target < 0) {
            if (!id.isEmpty())
                out.mancanti.append(id);
            return;
        }
        Accumulo &sum = out.accumuli.data()[target];
        sum.toccato = true;
        // The common case at once: every cell of the row and the amount are counts. On an
        // overflow nothing is written here, and the cells go one by one as below.
        if (!sum.decimale && voce.intero[c]) {
            const qint64 amount = voce.conteggio[c];
            Cella *cells = sum.celle;
            qint64 balance = 0;
            qint64 second = 0;
            qint64 third = 0;
            bool overflow =
                __builtin_add_overflow(cells[SerieReport::Saldo].conteggio, amount, &balance);
            if (cls == 2) {
                overflow |=
                    __builtin_add_overflow(cells[SerieReport::Apertura].conteggio, amount, &second);
            } else if (cls == 3) {
                overflow |= __builtin_add_overflow(cells[SerieReport::Movimento].conteggio, amount,
                                                   &second);
                overflow |= voce.negativo[c]
                                ? __builtin_sub_overflow(cells[SerieReport::Avere].conteggio,
                                                         amount, &third)
                                : __builtin_add_overflow(cells[SerieReport::Dare].conteggio, amount,
                                                         &third);
            }
            if (!overflow) {
                cells[SerieReport::Saldo].conteggio = balance;
                if (cls == 2) {
                    cells[SerieReport::Apertura].conteggio = second;
                } else if (cls == 3) {
                    cells[SerieReport::Movimento].conteggio = second;
                    cells[voce.negativo[c] ? SerieReport::Avere : SerieReport::Dare].conteggio =
                        third;
                }
                return;
            }
        }
        const auto apply = [&](Cella &cell, bool subtract) {
            if (!cell.decimale && voce.intero[c]) {
                qint64 result = 0;
                const bool overflow =
                    subtract ? __builtin_sub_overflow(cell.conteggio, voce.conteggio[c], &result)
                             : __builtin_add_overflow(cell.conteggio, voce.conteggio[c], &result);
                if (!overflow) {
                    cell.conteggio = result;
                    return;
                }
            }
            if (!cell.decimale) {
                cell.valore = FromScaled(cell.conteggio, rule.decimals);
                cell.decimale = true;
                sum.decimale = true;
            }
            const CDecimal value =
                !voce.intero[c]
                    ? decimals.at(int(voce.conteggio[c]))
                    : Parse(journal.At(voce.riga).CampiValori().Valore(amountColumns[c]));
            if (subtract)
                cell.valore -= value;
            else
                cell.valore += value;
            if (!voce.arrotondato[c])
                cell.valore.ArrotondaInPlace(rule);
        };
        apply(sum.celle[SerieReport::Saldo], false);
        if (cls == 2) {
            apply(sum.celle[SerieReport::Apertura], false);
        } else if (cls == 3) {
            apply(sum.celle[SerieReport::Movimento], false);
            if (voce.negativo[c])
                apply(sum.celle[SerieReport::Avere], true);
            else
                apply(sum.celle[SerieReport::Dare], false);
        }
    };

    QList<int> plain;
    for (const SerieReport &serie : m_serie) {
        if (serie.tipoSerie == SerieReport::Semplice)
            plain.append(serie.id);
    }
    std::vector<const SerieReport *> series;
    for (int id : plain)
        series.push_back(&m_serie.constFind(id).value());

    // One series' walk over the rows of its year and origin, in the journal's order. With
    // progress, a step per journal row of its own (the rows of other years and origins count
    // as passed at once).
    const auto walkSeries = [&](const SerieReport &serie, Somme &out, bool progress) {
        out.accumuli.fill(Accumulo(), count);
        const int c = serie.tipoDivisa == 1 ? 1 : 0;
        const int level = std::clamp(serie.livelloSegmento, 0, 10);
        const bool withStar = serie.segmenti.contains(TipoCampoConParti::GetSegmentNotAssigned());
        const QSet<QString> segments(serie.segmenti.cbegin(), serie.segmenti.cend());
        const PeriodoChiavi period(serie.periodo);
        const VociJournal::Gruppo *group = nullptr;
        for (const VociJournal::Gruppo &candidate : groups) {
            if (candidate.origine == serie.tipoValori && candidate.file == serie.fileOrigine)
                group = &candidate;
        }
        std::unique_ptr<WaitToolOperation> walk;
        if (progress)
            walk = std::make_unique<WaitToolOperation>(journal.GetCount());
        const int walked = group ? group->Righe() : 0;
        int pending = 0;
        const std::vector<VociJournal::Tratto> none;
        for (const VociJournal::Tratto &stretch : group ? group->tratti : none) {
            const int stretchRows = int(stretch.voci.size());
            for (int v = 0; v < stretchRows; ++v) {
                if (progress && ++pending == 1024) {
                    Step(pending);
                    pending = 0;
                }
                const VociJournal::Voce &voce = stretch.voci[std::size_t(v)];
                if (serie.condizione.attiva &&
                    !serie.condizione.condizione.CondizioneVera(
                        journal.At(voce.riga).GetCampo(serie.condizione.condizione.colonna)))
                    continue;
                const int cls = period.Classe(journal, voce.riga, voce.apertura, voce.chiaveData,
                                              serie.periodo);
                if (cls == 0)
                    continue;
                if (level > 0) {
                    const QString &segment =
                        journal.At(voce.riga).CampiValori().Valore(J::JCSegment1 - 1 + level);
                    if (segment.isEmpty() ? !withStar : !segments.contains(segment))
                        continue;
                }
                // The account id is read only for the message on an account the report lacks.
                add(out, voce.bersaglio,
                    voce.bersaglio >= 0
                        ? noId
                        : journal.At(voce.riga).CampiValori().Valore(J::JCAccountID),
                    voce, c, cls);
                const int *segmentTargets = stretch.segmenti.data() + std::size_t(v) * levels;
                for (int l = 1; l <= levels; ++l) {
                    const int target = segmentTargets[l - 1];
                    if (target >= 0) {
                        add(out, target, noId, voce, c, cls);
                    } else if (target == -2 && !voce.vuoto[c]) {
                        const QString &segment =
                            journal.At(voce.riga).CampiValori().Valore(J::JCSegment1 - 1 + l);
                        add(out, -1, TipoCampoConParti::ConstructId(segment, l), voce, c, cls);
                    }
                }
            }
        }
        if (progress)
            Step(pending + (journal.GetCount() - walked));
    };

    // The series of a large journal are walked at once, each on a thread, when every amount is
    // an exact count and no series has a condition: a walk then adds counts, and decimals only
    // exactly (the decimal library keeps one context for all), and reads nothing but the parts
    // taken apart and the rows. Each series still adds its rows in the journal's order.
    const bool condition =
        std::any_of(series.cbegin(), series.cend(),
                    [](const SerieReport *serie) { return serie->condizione.attiva; });
    const bool together = series.size() > 1 && decimals.isEmpty() && !condition &&
                          NumeroParti(journal.GetCount()) > 1;
    std::vector<Somme> results(series.size());
    if (together) {
        std::atomic<int> next{0};
        const int threads =
            std::min(int(series.size()), NumeroParti(std::numeric_limits<int>::max()));
        kiv::LavoroInParti(threads, [&](int) {
            for (int k = next++; k < int(series.size()); k = next++)
                walkSeries(*series[std::size_t(k)], results[std::size_t(k)], false);
        });
    }

    // The cells of every series, per target row, in rising columns (the plain series' blocks
    // rise with their ids): each row is written once after the last series.
    QVector<QVector<ContCampoVoce>> written(count);
    WaitToolOperation operation(2L * plain.size());
    for (std::size_t k = 0; k < series.size(); ++k) {
        const SerieReport &serie = *series[k];
        DefinisciColonneSerie(serie);
        Step();

        Somme &out = results[k];
        if (together) {
            WaitToolOperation walk(journal.GetCount());
            Step(journal.GetCount());
        } else {
            walkSeries(serie, out, true);
        }
        if (messages) {
            for (const QString &id : qAsConst(out.mancanti))
                messages->AddMsgText(ContaMsg(ContaMsg::CONTONONTR), id, document);
        }

        for (int target = 0; target < count; ++target) {
            const Accumulo &sum = out.accumuli.at(target);
            if (!sum.toccato)
                continue;
            QVector<ContCampoVoce> &cells = written[target];
            for (int o = 0; o < 5; ++o) {
                const Cella &cell = sum.celle[o];
                cells.append({serie.primaColonna + o, cell.decimale
                                                          ? Rounded(cell.valore, rule)
                                                          : TestoConteggio(cell.conteggio, rule)});
            }
        }
        // Let go of at once: a large report holds a few series of cells each.
        out = Somme();
        Step();
    }
    for (int t = 0; t < 2; ++t) {
        if (!tables[t])
            continue;
        for (int i = 0; i < rows[t].GetCount(); ++i) {
            const QVector<ContCampoVoce> &cells = written.at(firstTarget[t] + i);
            if (cells.isEmpty())
                continue;
            TipoRiga row = rows[t].At(i);
            row.SetCampi(cells.constData(), cells.size());
            rows[t].SetRiga(i, row);
        }
        kiv::TableResetGuard reset(tables[t], kiv::TableResetGuard::Kind::AllData);
        tables[t]->SetRighe(rows[t]);
    }
}

void CalcolaSeriePeriodi::TotalizzaGruppi(KDTabDati *table, const QMap<int, CArrotonda> &totals)
{
    if (!table)
        return;
    const CArrotonda rule = ArrotondaImporti();
    StruTotaliGruppi totaliser(rule.decimals, rule);
    totaliser.groupColumn = ColGroup;
    totaliser.parentColumn = ColGr;
    totaliser.flagsColumn = ColFlags;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        totaliser.AggiungiColonnaParam(it.key(), it->decimals, *it);
    totaliser.TotalizzaTabella(table);
}

void CalcolaSeriePeriodi::CalcolaDifferenze(KDTabDati *table)
{
    if (!table)
        return;
    const CArrotonda rule = ArrotondaImporti();
    QMap<int, CArrotonda> &totals = table == m_tabCategorie ? m_totaliCategorie : m_totaliConti;
    ListaRighe rows = table->GetRighe();
    bool changed = false;
    for (const SerieReport &serie : qAsConst(m_serie)) {
        if (serie.tipoSerie != SerieReport::Differenza)
            continue;
        const auto first = m_serie.constFind(serie.primaSerie);
        const auto second = m_serie.constFind(serie.secondaSerie);
        if (first == m_serie.cend() || second == m_serie.cend() || first->primaColonna == 0 ||
            second->primaColonna == 0)
            continue;
        DefinisciColonneDifferenza(serie, table, totals);
        WaitToolOperation operation(rows.GetCount());
        for (int i = 0; i < rows.GetCount(); ++i) {
            Step();
            TipoRiga row = rows.At(i);
            const auto difference = [&](int offset) {
                CDecimal value = Parse(row.GetCampo(first->primaColonna + offset));
                value -= Parse(row.GetCampo(second->primaColonna + offset));
                return Rounded(value.Arrotonda(rule), rule);
            };
            const QString balance = difference(SerieReport::Saldo);
            const QString movement = difference(SerieReport::Movimento);
            ContCampoVoce cells[4];
            cells[0] = {serie.primaColonna + SerieReport::DiffSaldo, balance};
            cells[1] = {serie.primaColonna + SerieReport::DiffSaldoPerc,
                        Percentuale(balance,
                                    row.GetCampo(second->primaColonna + SerieReport::Saldo), true,
                                    m_arrotondaPerc)};
            cells[2] = {serie.primaColonna + SerieReport::DiffMovimento, movement};
            cells[3] = {serie.primaColonna + SerieReport::DiffMovimentoPerc,
                        Percentuale(movement,
                                    row.GetCampo(second->primaColonna + SerieReport::Movimento),
                                    true, m_arrotondaPerc)};
            row.SetCampi(cells, 4);
            rows.SetRiga(i, row);
            changed = true;
        }
    }
    if (changed) {
        kiv::TableResetGuard reset(table, kiv::TableResetGuard::Kind::AllData);
        table->SetRighe(rows);
    }
}

bool CalcolaSeriePeriodi::Calcola()
{
    if (!PreparaTabelle())
        return false;
    WaitToolOperation operation(AppMsg(AppMsg::RICALCOLOINCORSO).GetText(LanguageOf(m_accounting)),
                                4);
    CalcolaSerieSemplici();
    Step();
    TotalizzaGruppi(m_tabConti, m_totaliConti);
    Step();
    TotalizzaGruppi(m_tabCategorie, m_totaliCategorie);
    Step();
    CalcolaDifferenze(m_tabConti);
    // After the group totals, so that a group's difference is that of its totals.
    CalcolaDifferenze(m_tabCategorie);
    Step();
    DefinisciColonneControllo(m_tabConti);
    DefinisciColonneControllo(m_tabCategorie);
    // The row percentages are computed on demand, but the views show their columns from
    // the start.
    DefinisciColonnePercentuali();
    CreaVisteTabella(m_tabConti);
    CreaVisteTabella(m_tabCategorie);
    AssegnaTestiColonne(m_bilancio);
    AssegnaTestiColonne(m_conto);
    AssegnaTestiColonne(m_note);
    return true;
}

void CalcolaSeriePeriodi::RicalcolaTabelle()
{
    KivCartella *document = m_accounting ? m_accounting->GetDocument() : nullptr;
    if (!document)
        return;
    // The document may have dropped a table since the run.
    m_tabConti = document->GetTabDati(kiv::tab::AccountsReport);
    m_tabCategorie = document->GetTabDati(kiv::tab::CategoriesReport);
    TotalizzaGruppi(m_tabConti, m_totaliConti);
    TotalizzaGruppi(m_tabCategorie, m_totaliCategorie);
}

void CalcolaSeriePeriodi::CalcolaPercentualiRiga()
{
    WaitToolOperation operation(AppMsg(AppMsg::RICALCOLOINCORSO).GetText(LanguageOf(m_accounting)),
                                2);
    for (KDTabDati *table : {m_tabConti, m_tabCategorie}) {
        if (table) {
            ListaRighe rows = table->GetRighe();
            const int count = rows.GetCount();
            for (int i = 0; i < count; ++i) {
                const int reference = rows.At(i).GetCampoInt(ColReferenceRow);
                if (reference <= 0 || reference >= count)
                    continue;
                TipoRiga row = rows.At(i);
                const TipoRiga &base = rows.At(reference);
                for (const SerieReport &serie : qAsConst(m_serie)) {
                    const int b = serie.primaColonna;
                    const int from[3] = {SerieReport::Apertura, SerieReport::Saldo,
                                         SerieReport::Movimento};
                    for (int k = 0; k < 3; ++k) {
                        row.SetCampo(b + SerieReport::PercApertura + k,
                                     Percentuale(row.GetCampo(b + from[k]),
                                                 base.GetCampo(b + from[k]), false,
                                                 m_arrotondaPerc));
                    }
                }
                rows.SetRiga(i, row);
            }
            kiv::TableResetGuard reset(table, kiv::TableResetGuard::Kind::AllData);
            table->SetRighe(rows);
        }
        Step();
    }
    DefinisciColonnePercentuali();
}

QStringList CalcolaSeriePeriodi::ListaSegmenti(const CreaListaSerie_Parametri &parameters) const
{
    QStringList result;
    const int level = parameters.nrLivelloSegmento;
    if (level < 1 || !m_accounting)
        return result;
    // The segment values of the level, from the accounts and then the categories.
    ListaConti segments;
    OpzioniListaSegmenti options;
    options.tipo = OpzioniListaSegmenti::SoloValori;
    options.livello = level;
    segments.CaricaSegmenti(m_accounting->GetTabConti(), options);
    segments.CaricaSegmenti(m_accounting->GetTabCategorie(), options);
    QStringList collected;
    segments.IdPerPrefisso(collected, QStringLiteral(":"));
    collected.removeDuplicates();
    const auto all = parameters.listaSelezionaTuttiSegmenti.constFind(level);
    if (all == parameters.listaSelezionaTuttiSegmenti.cend() || *all)
        return collected;
    const QString levelText = QString::number(level);
    for (const QString &segment : qAsConst(collected)) {
        if (parameters.listaSegmenti.count(CreaListaSerie_Parametri::Segmento(levelText, segment)))
            result.append(segment);
    }
    return result;
}

void CalcolaSeriePeriodi::AssegnaTestiColonne(QList<ColonnaReport> &columns) const
{
    for (ColonnaReport &column : columns) {
        if (column.idSerie < 0)
            continue;
        const auto found = m_serie.constFind(column.idSerie);
        if (found == m_serie.cend())
            continue;
        const SerieReport &serie = *found;
        column.ncd = column.ncdIncrPeriodo + serie.primaColonna;
        if (!serie.segmenti.isEmpty() && serie.periodo.intFrequency < 1) {
            if (serie.segmenti.size() == 1) {
                const QString segment = serie.segmenti.first();
                column.segmentoSerie =
                    segment.isEmpty() ? TipoCampoConParti::GetSegmentNotAssigned() : segment;
                column.descrizioneSegmento = serie.descrizioneSegmento;
                column.intestazioneSegmento = serie.intestazioneSegmento;
            } else {
                column.segmentoSerie = TestoTotale();
                column.descrizioneSegmento = column.segmentoSerie;
            }
        }
        if (!column.visualizzaTestoPeriodo) {
            column.intestazionePeriodo.clear();
        } else if (serie.tipoSerie == SerieReport::Differenza) {
            column.intestazionePeriodo = serie.periodo.GetTestoPeriodo();
        } else if (column.ncdIncrPeriodo != 0) {
            const int o = column.ncdIncrPeriodo;
            if (column.grColonna == ColonnaReport::GruppoBilancio || o == SerieReport::Saldo)
                column.intestazionePeriodo = TestoData(serie.periodo.GetDataFine());
            else if (column.grColonna == ColonnaReport::GruppoConto ||
                     o == SerieReport::Movimento || o == SerieReport::Avere ||
                     o == SerieReport::Dare)
                column.intestazionePeriodo = serie.periodo.GetTestoPeriodo();
        } else {
            column.intestazionePeriodo = TestoData(serie.periodo.GetDataInizio());
        }
    }
}

QList<ColonnaReport> *CalcolaSeriePeriodi::ListaGruppo(const QString &group)
{
    if (group == ColonnaReport::GruppoBilancio)
        return &m_bilancio;
    if (group == ColonnaReport::GruppoConto)
        return &m_conto;
    if (group == ColonnaReport::GruppoNote)
        return &m_note;
    return nullptr;
}

void CalcolaSeriePeriodi::DividiColonneTesto(const ListaColonneReport &columns)
{
    for (const ColonnaReport &column : columns.colonne) {
        if (!column.visibile || (column.gr2Colonna != ColonnaReport::FamigliaTesto &&
                                 column.gr2Colonna != ColonnaReport::FamigliaVirtual))
            continue;
        if (QList<ColonnaReport> *list = ListaGruppo(column.grColonna))
            list->append(column);
    }
}

void CalcolaSeriePeriodi::AggiungiSerie(const DatiSelezionaPeriodo &period,
                                        const ListaColonneReport &columns,
                                        const CondizioneSerie &condition, bool total,
                                        bool includeText, int segmentLevel,
                                        const QStringList &segments)
{
    const QString key = m_journal->FindFileForPeriod(period);
    if (key.isEmpty())
        return;

    // The accounting period reads every transaction date: only a year-to-date column needs it.
    const bool toDate = std::any_of(columns.colonne.cbegin(), columns.colonne.cend(),
                                    [](const ColonnaReport &column) {
                                        return column.idColonna == QLatin1String("ACTUAL_YTD");
                                    });
    const DatiSelezionaPeriodo accountingPeriod =
        m_accounting && toDate ? GetPeriodoContabilitaDefault(m_accounting, false)
                               : DatiSelezionaPeriodo();
    // A derived period is the given one with other dates: its length and number stay, so
    // that the quarter of a subdivision is headed as a period in every series it derives.
    const auto moved = [&](const CDate::Periodo &dates) {
        DatiSelezionaPeriodo result = period;
        result.periodoSpecificato = true;
        result.csPeriodo_DataInizio = dates.first;
        result.csPeriodo_DataFine = dates.second;
        return result;
    };
    const DatiSelezionaPeriodo ytd =
        moved(CDate::Periodo(accountingPeriod.GetDataInizio(), period.GetDataFine()));
    const DatiSelezionaPeriodo previousPeriod =
        moved(CDate::PeriodoPrecedente(period.GetDataInizio(), period.GetDataFine()));
    const DatiSelezionaPeriodo previousYear =
        moved(CDate::GetPeriodoDaDate(period.GetDataInizio(), period.GetDataFine(), 1));
    const DatiSelezionaPeriodo twoYears =
        moved(CDate::GetPeriodoDaDate(period.GetDataInizio(), period.GetDataFine(), 2));

    const auto candidate = [&](int kind, const DatiSelezionaPeriodo &p, const QString &file) {
        SerieReport serie;
        serie.tipoValori = kind;
        serie.periodo = p;
        serie.abbrevPeriodo = p.AbbrevPeriodo_Get();
        serie.condizione = condition;
        if (segmentLevel > 0)
            serie.livelloSegmento = segmentLevel;
        if (!segments.isEmpty())
            serie.segmenti = segments;
        serie.fileOrigine = file;
        return serie;
    };
    enum Candidate
    {
        Current,
        AccountCurrency,
        YearToDate,
        Budget,
        PrevPeriod,
        PrevPeriodBudget,
        PrevYear,
        PrevYearBudget,
        TwoYears,
        Count
    };
    SerieReport candidates[Count] = {
        candidate(0, period, key),
        candidate(0, period, key),
        candidate(0, ytd, key),
        candidate(1, period, key),
        candidate(0, previousPeriod, m_journal->FindFileForPeriod(previousPeriod)),
        candidate(1, previousPeriod, m_journal->FindFileForPeriod(previousPeriod)),
        candidate(0, previousYear, m_journal->FindFileForPeriod(previousYear)),
        candidate(1, previousYear, m_journal->FindFileForPeriod(previousYear)),
        candidate(0, twoYears, m_journal->FindFileForPeriod(twoYears)),
    };
    candidates[AccountCurrency].tipoDivisa = 1;
    int ids[Count] = {};

    const auto use = [&](int which) {
        if (ids[which] == 0)
            ids[which] = RegistraSerie(candidates[which]);
        return ids[which];
    };
    // Difference series of this call, by their two sources.
    QMap<QPair<int, int>, int> differences;
    const auto difference = [&](int first, int second, const DatiSelezionaPeriodo &p) {
        const int a = use(first);
        const int b = use(second);
        const auto found = differences.constFind(qMakePair(first, second));
        if (found != differences.cend())
            return *found;
        // A difference against a budget is a budget series: its headers say so.
        const int kind = std::max(candidates[first].tipoValori, candidates[second].tipoValori);
        SerieReport serie = candidate(kind, p, candidates[first].fileOrigine);
        serie.tipoSerie = SerieReport::Differenza;
        serie.primaSerie = a;
        serie.secondaSerie = b;
        const int id = RegistraSerie(serie);
        differences.insert(qMakePair(first, second), id);
        return id;
    };

    for (ColonnaReport column : columns.colonne) {
        if (column.stampaSoloTotale && !total)
            continue;
        const QString &k = column.idColonna;
        int id = -1;
        if (k == QLatin1String("ACTUAL") || k == QLatin1String("ACTUAL_ROWPERCENTAGE") ||
            k == QLatin1String("ACTUAL_OPENING") ||
            k == QLatin1String("ACTUAL_OPENING_ROWPERCENTAGE"))
            id = use(Current);
        else if (k == QLatin1String("ACTUAL_FOREIGNCURRENCY"))
            id = use(AccountCurrency);
        else if (k == QLatin1String("ACTUAL_PREVPERIOD") ||
                 k == QLatin1String("ACTUAL_PREVPERIOD_ROWPERCENTAGE"))
            id = use(PrevPeriod);
        else if (k == QLatin1String("ACTUAL_DIFF_PREVPERIOD") ||
                 k == QLatin1String("ACTUAL_DIFFPERC_PREVPERIOD"))
            id = difference(Current, PrevPeriod, period);
        else if (k == QLatin1String("ACTUAL_PREVYEAR") ||
                 k == QLatin1String("ACTUAL_PREVYEAR_ROWPERCENTAGE"))
            id = use(PrevYear);
        else if (k == QLatin1String("ACTUAL_DIFF_PREVYEAR") ||
                 k == QLatin1String("ACTUAL_DIFFPERC_PREVYEAR"))
            id = difference(Current, PrevYear, period);
        else if (k == QLatin1String("ACTUAL_PREV2YEARS") ||
                 k == QLatin1String("ACTUAL_PREV2YEARS_ROWPERCENTAGE"))
            id = use(TwoYears);
        else if (k == QLatin1String("ACTUAL_PREVYEAR_DIFF_PREV2YEARS") ||
                 k == QLatin1String("ACTUAL_PREVYEAR_DIFFPERC_PREV2YEARS"))
            id = difference(PrevYear, TwoYears, previousYear);
        else if (k == QLatin1String("ACTUAL_YTD"))
            id = use(YearToDate);
        else if (k == QLatin1String("BUDGET"))
            id = use(Budget);
        else if (k == QLatin1String("BUDGET_DIFF_ACTUAL") ||
                 k == QLatin1String("BUDGET_DIFFPERC_ACTUAL"))
            id = difference(Current, Budget, period);
        else if (k == QLatin1String("BUDGET_PREVPERIOD"))
            id = use(PrevPeriodBudget);
        else if (k == QLatin1String("BUDGET_DIFF_PREVPERIOD") ||
                 k == QLatin1String("BUDGET_DIFFPERC_PREVPERIOD"))
            id = difference(PrevPeriod, PrevPeriodBudget, previousPeriod);
        else if (k == QLatin1String("BUDGET_PREVYEAR"))
            id = use(PrevYearBudget);
        else if (k == QLatin1String("BUDGET_DIFF_PREVYEAR") ||
                 k == QLatin1String("BUDGET_DIFFPERC_PREVYEAR"))
            // Headed by the previous year's period, like every other difference series.
            id = difference(PrevYear, PrevYearBudget, previousYear);

        if (id > 0)
            column.idSerie = id;
        else if (!includeText)
            continue;
        if (QList<ColonnaReport> *list = ListaGruppo(column.grColonna))
            list->append(column);
    }
}

void CalcolaSeriePeriodi::CreaVista(const StruVista &fields, StruVista &view,
                                    const QList<ColonnaReport> &columns) const
{
    int shown = 0;
    for (const ColonnaReport &column : columns) {
        TipoDefCampo definition;
        if (!fields.GetDefCampo(column.ncd, definition))
            continue;
        definition.Visible = column.visibile;
        const QString heading = !column.descrizioneSegmento.isEmpty() ? column.descrizioneSegmento
                                : !column.segmentoSerie.isEmpty()     ? column.segmentoSerie
                                                                      : column.intestazionePeriodo;
        if (!heading.isEmpty())
            definition.Header2 = heading;
        if (view.HasColumn(definition.Number))
            view.SetDefCampo(definition, false);
        else
            view.InsertColumn(definition);
    }
    for (int i = 0; i < view.GetCount(); ++i)
        shown += view.At(i).Visible ? 1 : 0;
    if (shown > PortraitColumns)
        view.DatiStampa.stampaOrizzontale = true;
}

void CalcolaSeriePeriodi::CreaVisteTabella(KDTabDati *table)
{
    if (!table)
        return;
    LangModuleInfo *language = LanguageOf(m_accounting);
    const StruTabella old = table->GetStruttura();
    const StruVista fields = old.GetColonne();

    static const int fixed[] = {Base::Section,         Accounts::Group,  Accounts::Account,
                                Accounts::Description, Accounts::BClass, Accounts::Gr,
                                Accounts::Currency};
    QList<ColonnaReport> complete;
    QList<ColonnaReport> balances;
    QList<ColonnaReport> totals;
    for (int id : fixed) {
        complete.append(ColonnaReport(id, true));
        balances.append(ColonnaReport(id, true));
        totals.append(ColonnaReport(id, true));
    }
    bool firstBasic = true;
    for (const SerieReport &serie : qAsConst(m_serie)) {
        const int s = serie.id;
        const bool shown = serie.tipoDivisa != 1;
        const bool opening = shown && firstBasic;
        if (shown)
            firstBasic = false;
        balances << ColonnaReport(s, 0, opening) << ColonnaReport(s, 3, shown);
        totals << ColonnaReport(s, 4, shown);
        complete << ColonnaReport(s, 0, opening) << ColonnaReport(s, 3, shown)
                 << ColonnaReport(s, 1, shown) << ColonnaReport(s, 2, shown)
                 << ColonnaReport(s, 4, shown) << ColonnaReport(s, 5, shown)
                 << ColonnaReport(s, 6, shown) << ColonnaReport(s, 7, shown);
    }

    StruTabella structure;
    structure.SetHeaderLines(old.GetHeaderLines());
    structure.Properties = old.Properties;
    structure.AppendColumnsAll(fields);

    const struct
    {
        int number;
        MsgBase names;
        QList<ColonnaReport> *list;
    } views[] = {
        {ViewComplete, AppText(AppText::NOMEVISTACOMPLETA), &complete},
        {ViewBalances, ContaText(ContaText::CONTI_VISTA_SALDI), &balances},
        {ViewTotals, ContaText(ContaText::CONTI_VISTA_TOTALI), &totals},
    };
    for (const auto &entry : views) {
        StruVista view(NomiCampo::FromCatalogue(entry.names, language));
        view.Number = entry.number;
        AssegnaTestiColonne(*entry.list);
        CreaVista(fields, view, *entry.list);
        structure.InsertViewAt(structure.GetViewCount(), view);
    }
    kiv::TableResetGuard reset(table);
    table->SetStruttura(structure);
    if (m_journal->Param().addClosingEntries)
        CreaVisteControlloJC(table, fields);
    if (table->GetStruttura().GetViewCount() > 0) {
        StruTabella current = table->GetStruttura();
        current.SetCurrentView(ViewComplete);
        table->SetStruttura(current);
    }
}

void CalcolaSeriePeriodi::CreaVisteControlloJC(KDTabDati *table, const StruVista &fields)
{
    if (!table)
        return;
    static const char *const names[4] = {"JC Balances ", "Opening Difference Check ",
                                         "Balance Difference Check ",
                                         "Next Year Difference Check "};
    const LangModuleInfo *language = LanguageOf(m_accounting);
    QVector<StruVista> made;
    for (auto it = m_journal->GetFileMap().cbegin(); it != m_journal->GetFileMap().cend(); ++it) {
        const int b = it->baseColumn;
        // The year as a user names it ("2024"), not the journal's key of the file ("C",
        // "P1"); a period that is no whole year by its dates.
        QString header = it->period.GetDescrizionePeriodo(false, language);
        if (header.isEmpty())
            header = it->period.GetTestoPeriodo();
        for (int v = 0; v < 4; ++v) {
            QList<ColonnaReport> columns;
            for (int id :
                 {int(Base::Section), Accounts::Group, Accounts::Account, Accounts::Description})
                columns.append(ColonnaReport(id, true));
            for (int c = b + 10 * v; c < b + 10 * v + 10; ++c)
                columns.append(ColonnaReport(c, true));
            StruVista view;
            view.Number = b + v;
            view.SetName(QString::fromLatin1(names[v]) + header, false);
            CreaVista(fields, view, columns);
            made.append(view);
        }
    }
    // A view of the same number is replaced in its place; the table's column list stays.
    const StruTabella old = table->GetStruttura();
    StruTabella structure;
    structure.SetHeaderLines(old.GetHeaderLines());
    structure.Properties = old.Properties;
    structure.AppendColumnsAll(old.GetColonne());
    for (int i = 0; i < old.GetViewCount(); ++i) {
        StruVista view = old.ViewAt(i);
        for (int m = 0; m < made.size(); ++m) {
            if (made.at(m).Number == view.Number) {
                view = made.takeAt(m);
                break;
            }
        }
        structure.InsertViewAt(structure.GetViewCount(), view);
    }
    for (const StruVista &view : qAsConst(made))
        structure.InsertViewAt(structure.GetViewCount(), view);
    structure.SetCurrentView(old.GetCurrentView());
    table->SetStruttura(structure);
}

QString CalcolaSeriePeriodi::TestoSuddivisione(const CreaListaSerie_Parametri &parameters,
                                               bool shortForm) const
{
    LangModuleInfo *language = LanguageOf(m_accounting);
    QStringList parts;
    const auto part = [&parts](const QString &text) {
        if (!text.isEmpty())
            parts.append(text);
    };
    if (parameters.periodo.periodoSpecificato) {
        QString text = parameters.periodo.GetDescrizionePeriodo(shortForm, language);
        if (text.isEmpty())
            text = parameters.periodo.GetTestoPeriodo();
        part(text);
    }
    if (!parameters.csSegmentoPeriodi.isEmpty() && parameters.tipoSuddivisione == 1) {
        const QString &segment = parameters.csSegmentoPeriodi;
        QString text = segment;
        const bool separatorsOnly = std::all_of(segment.cbegin(), segment.cend(),
                                                [](QChar c) { return c == QLatin1Char(':'); });
        if (separatorsOnly) {
            text += QLatin1Char(' ') + ContaText(ContaText::TXT_NON_ASSEGNATO).GetText(language);
        } else {
            const QString description = DescrizioneRiga(segment);
            if (!description.isEmpty())
                text += QLatin1Char(' ') + description;
        }
        part(text);
    }
    if (parameters.tipoSuddivisione == 1) {
        DatiSelezionaPeriodo frequency;
        frequency.intFrequency = parameters.contiPeriodiNrMesi;
        if (shortForm)
            part(frequency.GetFrequenzaTesto());
        else
            part(ContaText(ContaText::TXT_SUDDIVSIONE_PER).GetText(language) + QLatin1Char(' ') +
                 frequency.GetNomeFrequenza(language));
    } else if (parameters.tipoSuddivisione == 2) {
        const int level = parameters.nrLivelloSegmento;
        const QString levelId = TipoCampoConParti::ConstructId(QString(), level);
        QString description = DescrizioneRiga(levelId);
        if (description.isEmpty())
            description = ContaText(ContaText::LIVELLO_SEGMENTO).GetText(language).arg(levelId);
        part(ContaText(shortForm ? ContaText::TXT_SUDDIVSIONE_PER_CORTO
                                 : ContaText::TXT_SUDDIVSIONE_PER)
                 .GetText(language) +
             QLatin1Char(' ') + description);
    }
    return parts.join(QStringLiteral("; "));
}

void CalcolaSeriePeriodi::CompletaTabella(KDTabDati *table,
                                          const CreaListaSerie_Parametri &parameters) const
{
    if (!table || !m_accounting)
        return;
    LangModuleInfo *language = LanguageOf(m_accounting);

    const DatiSelezionaPeriodo &period = parameters.periodo;
    period.ScriviInProprietaTabella(table);
    table->SetProperty(3, period.periodoSpecificato ? QStringLiteral("1") : QString());
    if (!parameters.csSegmentoPeriodi.isEmpty() && parameters.tipoSuddivisione == 1) {
        const QString &segment = parameters.csSegmentoPeriodi;
        table->SetProperty(11, segment);
        table->SetProperty(12, DescrizioneRiga(segment));
        const QString part =
            m_accounting->NewTipoCampoConto().GetPartId(segment, parameters.nrLivelloSegmento);
        table->SetProperty(13, DescrizioneRiga(part));
    }
    for (int key : {14, 15, 16})
        table->SetProperty(key, QString());
    if (parameters.tipoSuddivisione == 1) {
        table->SetProperty(9, QStringLiteral("1"));
        table->SetProperty(2, QString::number(parameters.contiPeriodiNrMesi));
        table->SetProperty(7, parameters.periodoComplessivo.GetNomeFrequenza(language));
    } else if (parameters.tipoSuddivisione == 2) {
        const int level = parameters.nrLivelloSegmento;
        table->SetProperty(9, QStringLiteral("2"));
        table->SetProperty(2, QString::number(level));
        QString description = DescrizioneRiga(TipoCampoConParti::ConstructId(QString(), level));
        if (description.isEmpty())
            description = ContaText(ContaText::LIVELLO_SEGMENTO).GetText(language).arg(level);
        table->SetProperty(7, description);
    } else {
        table->SetProperty(9, QString());
        table->SetProperty(2, QString());
    }

    const QString name =
        NomiCampo::FromCatalogue(ContaText(table->GetId() == kiv::tab::CategoriesReport
                                               ? ContaText::PROSP_CATEGORIE_NOMETAB
                                               : ContaText::PROSP_CONTI_NOMETAB),
                                 language)
            .Header;
    const QString longText = TestoSuddivisione(parameters, false);
    StruTabella structure = table->GetStruttura();
    if (!longText.isEmpty()) {
        const QString shortText = TestoSuddivisione(parameters, true);
        table->SetName(QStringLiteral("%1 [%2]").arg(name, shortText));
        table->SetProperty(17, longText);
        structure.SetPrintTitlesAll(table->GetHeaderName(), longText);
    } else {
        table->SetName(name);
        table->SetProperty(17, QString());
        structure.SetPrintTitlesAll(table->GetHeaderName(), QString());
    }
    table->SetStruttura(structure);
}
