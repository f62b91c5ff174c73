/*
 * Computes the figures of a balance sheet and checks them, leaving rows, class totals and results
 * in members for the print. Calcola drives it all: the journal must exist before the series are
 * registered, and the series before the calculator runs. The account rows then get their signs
 * turned and are summed by class, and the differences between classes give the two results to be
 * compared. Amounts are handled as decimal text, and a series id of -1 means that no such columns
 * exist.
 */
#include "stampabilancio.h"

#include "appextention.h"
#include "calcolaserieperiodi.h"
#include "carrotonda.h"
#include "columnids.h"
#include "contamsg.h"
#include "contdoppia.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "doppiamsg.h"
#include "journalfileinfo.h"
#include "journaltransactions.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "reportbilancioopzioni.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

namespace {

namespace Col = kiv::col::Accounts;

const QString CurrentFile = QStringLiteral("C");

bool Step()
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step(1);
}

// Rounding comes from the file's base data; without a document or file it falls back to two
// decimals, half to even, so 0.125 becomes 0.12.
CArrotonda FormatoImporti(const ContDoppia *document)
{
    const KivCartella *file = document ? document->GetDocument() : nullptr;
    if (!file)
        return CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    return CArrotonda(file->GetDatiBase().decimaliImporto, file->GetDatiBase().arrotonda);
}

// A plain account: an id that names no cost centre and no segment.
bool ContoNormale(const TipoRiga &row)
{
    return GetAccountIdKind(row.GetCampo(Col::Account)) == 1;
}

int Classe(const TipoRiga &row)
{
    return CStringW::ToInt(row.GetCampo(Col::BClass));
}

// Works on the text, so no digits are lost to a number conversion: "-120.50" becomes "120.50" and
// back. Empty text must stay empty, or it would turn into a lone minus sign.
void InvertiSegno(TipoRiga &row, int column)
{
    const QString text = row.GetCampo(column);
    if (text.isEmpty())
        return;
    row.SetCampo(column, text.startsWith(QLatin1Char('-')) ? text.mid(1) : QLatin1Char('-') + text);
}

QString Differenza(const QString &a, const QString &b, const CArrotonda &format)
{
    QString result = a;
    ApplyAmount(result, b, false, format);
    return result;
}

} // namespace

StampaBilancio::StampaBilancio(ContDoppia *document, ReportBilancioOpzioni *options)
    : m_document(document), m_opzioni(options),
      m_calcolatore(std::make_unique<CalcolaSeriePeriodi>(document))
{
}

StampaBilancio::~StampaBilancio() = default;

// Callers must test for a negative result before adding an offset: -1 plus an offset would look
// like a real column.
int StampaBilancio::GetColonnaBase(int serieId) const
{
    const auto found = m_calcolatore->GetSerie().constFind(serieId);
    return found == m_calcolatore->GetSerie().constEnd() ? -1 : found->primaColonna;
}

QList<int> StampaBilancio::ColonneImporti() const
{
    QList<int> columns;
    for (const int id : {m_serieCorrente, m_serieDivisa}) {
        const int base = GetColonnaBase(id);
        if (base >= 0)
            columns << base + SerieReport::Saldo << base + SerieReport::Movimento;
    }
    columns << Col::Balance << Col::Prior;
    return columns;
}

void StampaBilancio::AggiungiMessaggio(const MsgBase &message)
{
    m_messaggi.append(message);
    m_errori = true;
}

void StampaBilancio::Calcola()
{
    if (!m_document || !m_opzioni)
        return;
    if (!m_document->GetDatiBaseConta().MultiValuta)
        m_opzioni->conImportiInDivisa = false;

    // Totals add up and messages append, so a second run would pile onto the first unless all of
    // it is emptied here.
    m_messaggi.clear();
    m_errori = false;
    for (ContCampo &total : m_totali)
        total = ContCampo();
    m_base = m_utile = m_perdita = m_differenza = m_risultatoCE = ContCampo();
    m_righe = ListaRighe();
    m_serieCorrente = m_serieDivisa = -1;

    m_calcolatore->Reset();
    JournalTransactions &journal = m_calcolatore->Journal();
    journal.Reset();
    JournalTransactionsParam &options = journal.Param();
    options.addOpeningAmounts = true;
    options.addTransactions = true;
    options.addSegmenti = false;
    options.addSeparateLineForCostCenters = false;
    options.addBudget = false;
    options.addAccountInfo = true;
    options.includiAnnoPrecedente = true;
    journal.CreateJournal(m_document);

    // CreaSerie looks into the journal's file map, so it needs the finished journal, and Calcola
    // works on the series registered by then.
    CreaSerie();
    m_calcolatore->Calcola();
    // Only the journal's file information is read from here on; its rows go at once rather
    // than at the start of the next calculation.
    journal.ReleaseRows();
    if (const KDTabDati *accounts = m_calcolatore->GetTabConti())
        m_righe = accounts->GetRighe();

    CalcolaTotaliClassi();
    QList<int> columns;
    const int base = GetColonnaBase(m_serieCorrente);
    if (base >= 0)
        columns << base + SerieReport::Saldo << base + SerieReport::Movimento;
    columns << Col::Balance << Col::Prior;
    // The balance-sheet difference must be there for a column before CalcolaRisultatoCE compares
    // its own result with it. The currency series takes no part in the results.
    for (const int column : columns)
        CalcolaRisultatoBilancio(column);
    for (const int column : columns)
        CalcolaRisultatoCE(column);
    VerificaTotali();
    CalcolaPercentuali();
}

void StampaBilancio::CreaSerie()
{
    if (!m_calcolatore->Journal().GetFileMap().contains(CurrentFile))
        return;
    DatiSelezionaPeriodo range = m_opzioni->periodo;
    range.csPeriodID = QStringLiteral("0");
    // Fallback range for options without a chosen period: the accounting's default period. If it
    // cannot be added, no series is registered and both ids stay at -1.
    if (!range.AggiungiPeriodo(GetPeriodoContabilitaDefault(m_document, false), false))
        return;
    SerieReport serie;
    serie.tipoValori = 0;
    serie.periodo = m_opzioni->periodo.periodoSpecificato ? m_opzioni->periodo : range;
    serie.abbrevPeriodo = m_opzioni->periodo.AbbrevPeriodo_Get();
    serie.fileOrigine = CurrentFile;
    m_serieCorrente = m_calcolatore->RegistraSerie(serie);
    serie.tipoDivisa = 1;
    m_serieDivisa = m_calcolatore->RegistraSerie(serie);
}

void StampaBilancio::CalcolaTotaliClassi()
{
    const CArrotonda format = FormatoImporti(m_document);
    const QList<int> columns = ColonneImporti();
    for (int i = 0; i < m_righe.GetCount(); ++i) {
        // Works on a copy of the row and writes it back with SetRiga; without that the turned
        // signs would be lost for the print.
        TipoRiga row = m_righe.At(i);
        const bool normal = ContoNormale(row);
        const int classe = Classe(row);
        // Credit-side classes carry their amounts with the opposite sign; turning them lets the
        // print show positive figures: revenues of "-500.00" become "500.00", and a debit balance
        // there shows as negative.
        if ((normal && classe == 2) || classe == 4 || classe == 6) {
            for (const int column : columns)
                InvertiSegno(row, column);
        }
        if (!normal) {
            m_righe.SetRiga(i, row);
            continue;
        }
        // m_totali has ten entries, so a class outside 0 to 9 must not reach it.
        if (classe >= 0 && classe <= 9) {
            for (const int column : columns) {
                QString amount = row.GetCampo(column);
                if (!amount.isEmpty())
                    m_totali[classe].SetImporto(column, amount, format.decimals, format.method, 1);
            }
        }
        row.SetCampo(ColPercentualePrecedente,
                     PercentageText(row.GetCampo(Col::PriorDifference), row.GetCampo(Col::Prior), 1,
                                    1000));
        m_righe.SetRiga(i, row);
    }
}

// Decides column by column, so the current year can show a profit and the previous one a loss.
// Assets 800 and liabilities 1000 give d = -200: the loss is 200 on the asset side and both sides
// close at 1000. With perditaNeiPassivi the -200 stays in m_utile and both close at 800.
void StampaBilancio::CalcolaRisultatoBilancio(int column)
{
    const CArrotonda format = FormatoImporti(m_document);
    const QString assets = m_totali[1].Valore(column);
    const QString liabilities = m_totali[2].Valore(column);
    const QString d = Differenza(assets, liabilities, format);
    m_differenza.SetString(column, d);
    // The second test matters: without a series GetColonnaBase gives -1, and the sum could still
    // match a column number.
    const bool current = column == GetColonnaBase(m_serieCorrente) + SerieReport::Saldo &&
                         m_serieCorrente >= 0;
    if (d.startsWith(QLatin1Char('-')) && !m_opzioni->perditaNeiPassivi) {
        const QString loss = d.mid(1);
        m_perdita.SetString(column, loss);
        m_base.SetString(column, liabilities);
        if (current)
            m_perdita.SetString(ColPercentuale, PercentageText(loss, liabilities, 1, 1000));
    } else {
        m_utile.SetString(column, d);
        m_base.SetString(column, assets);
        if (current)
            m_utile.SetString(ColPercentuale, PercentageText(d, assets, 1, 1000));
    }
}

void StampaBilancio::CalcolaRisultatoCE(int column)
{
    const CArrotonda format = FormatoImporti(m_document);
    const QString revenues = m_totali[4].Valore(column);
    const QString r = Differenza(revenues, m_totali[3].Valore(column), format);
    m_risultatoCE.SetString(column, r);
    const int base = GetColonnaBase(m_serieCorrente);
    if (base >= 0 && column == base + SerieReport::Movimento)
        m_risultatoCE.SetString(ColPercentuale, PercentageText(r, revenues, 1, 1000));
    // Compares texts, which works because both sides come from Differenza with the same rounding.
    // A difference is reported for the current balance, and for the previous year only if that
    // column is shown; other columns differ silently.
    if (m_differenza.Valore(column) == r)
        return;
    if (base >= 0 && column == base + SerieReport::Saldo) {
        AggiungiMessaggio(DoppiaMsg(DoppiaMsg::REP_ERR_DIFFUTILEATTUALE));
    } else if (column == Col::Prior && m_opzioni->conSaldoPrecedente &&
               !m_opzioni->periodo.periodoSpecificato) {
        AggiungiMessaggio(DoppiaMsg(DoppiaMsg::REP_ERR_DIFFUTILEPREC));
    }
}

// Compares the current balance-sheet result, as text, with the Balance in the third row of the
// Totals table. A missing series or a shorter table counts as empty text, so a figure on one side
// alone raises the message.
void StampaBilancio::VerificaTotali()
{
    if (m_opzioni->periodo.periodoSpecificato)
        return;
    const int base = GetColonnaBase(m_serieCorrente);
    const QString d = base >= 0 ? m_differenza.Valore(base + SerieReport::Saldo) : QString();
    const KDTabDati *totals = m_document->GetTabTotali();
    const QString profit = totals && totals->GetRowCount() > 2
                               ? totals->GetRighe().At(2).GetCampo(Col::Balance)
                               : QString();
    if (d != profit)
        AggiungiMessaggio(DoppiaMsg(DoppiaMsg::REP_ERR_DIFFUTILETOT));
}

void StampaBilancio::CalcolaPercentuali()
{
    WaitToolOperation operation(QString(), m_righe.GetCount());
    const int base = GetColonnaBase(m_serieCorrente);
    for (int i = 0; i < m_righe.GetCount(); ++i) {
        Step();
        if (base < 0)
            continue;
        TipoRiga row = m_righe.At(i);
        if (!ContoNormale(row))
            continue;
        const int classe = Classe(row);
        const int column = base + GetOffsetColonna(classe);
        QString reference;
        // Assets and liabilities are measured against the balanced total, not their class sum:
        // with assets 1000 and liabilities 800, a liability of 200 is set against 1000. The other
        // classes use their own total.
        if (classe == 1 || classe == 2)
            reference = m_base.Valore(column);
        else if (classe >= 0 && classe <= 9)
            reference = m_totali[classe].Valore(column);
        else
            continue;
        row.SetCampo(ColPercentuale, PercentageText(row.GetCampo(column), reference, 1, 1000));
        m_righe.SetRiga(i, row);
    }
}

bool StampaBilancio::VerificaSerie() const
{
    if (m_errori)
        return true;
    const QMap<QString, JournalFileInfo> &files = m_calcolatore->Journal().GetFileMap();
    const auto found = files.constFind(CurrentFile);
    return found != files.constEnd() && found->transactionWithoutDate;
}

QList<MsgBase> StampaBilancio::GetMessaggi() const
{
    QList<MsgBase> messages = m_messaggi;
    const QMap<QString, JournalFileInfo> &files = m_calcolatore->Journal().GetFileMap();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.key() == CurrentFile && it->transactionWithoutDate)
            messages.append(ContaMsg(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa));
    }
    return messages;
}
