/*
 * Holds the settings of the balance sheet by groups: defaults, stored element, conversion from the
 * version 6 options, and the options attached to single table rows. Those row options live in two
 * places, as entries of customRigaList in the record and as texts in an options column of the
 * table. CaricaOpzioniRighe() fills the column from the entries, SalvaOpzioniRighe() rebuilds the
 * entries from the column, and CancellaOpzioniRighe() empties the column. A table must therefore
 * be loaded before it is saved, and saved before it is cleared, or its entries are lost. Copies of
 * a record never share the tree of the custom rows.
 */
#include "reportbilanciopergruppi_parametri.h"

#include "appglobals.h"
#include "columnids.h"
#include "contbase.h"
#include "datibasecartella.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "reportbilancioopzioni2_versione6.h"
#include "reportbilanciotext.h"
#include "tiporiga.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomElement>
#include <QHash>
#include <QVector>

const QString ReportBilancioPerGruppi_Parametri::Elemento =
    QStringLiteral("ReportBilancioPerGruppi_Parametri");

namespace {

const QString kParametriReport = QStringLiteral("parametriReport");
const QString kCustomRigaList = QStringLiteral("customRigaList");
const QString kCustomRiga = QStringLiteral("customRiga");
const QString kCcMargini = QStringLiteral("ccMargini");
const QString kCcTesti = QStringLiteral("ccTesti");
const QString kCcTestiOri = QStringLiteral("ccTestiOri");
const QString kParametriStile = QStringLiteral("parametriStile");
const QString kParametriColonne = QStringLiteral("parametriColonne");
const QString kParamContiPeriodo = QStringLiteral("paramContiPeriodo");
const QString kTabId = QStringLiteral("tabId");
const QString kNrUnicoRiga = QStringLiteral("nrUnicoRiga");
const QString kOpzioni = QStringLiteral("opzioni");
const QString kParametro1 = QStringLiteral("parametro1");
const QString kParametro2 = QStringLiteral("parametro2");
const QString kSezione = QStringLiteral("sezione");
const QString kDescrizione = QStringLiteral("descrizione");

using Record = ReportBilancioPerGruppi_Parametri;

struct BoolField
{
    const char *name;
    bool Record::*member;
};
struct TextField
{
    const char *name;
    QString Record::*member;
};

// Read and written by the same loop order. A new flag needs an entry here, and also a line in the
// copy constructor, in operator= and in ImpostaDefault(), which list the members by hand.
constexpr BoolField kBools[] = {
    {"conIntestazionePeriodo", &Record::conIntestazionePeriodo},
    {"conData", &Record::conData},
    {"conNumeriPagina", &Record::conNumeriPagina},
    {"conPaginaIniziale", &Record::conPaginaIniziale},
    {"conMovimentoConto", &Record::conMovimentoConto},
    {"conSaldiAZero", &Record::conSaldiAZero},
    {"visualizzaTabellaJournalCalc", &Record::visualizzaTabellaJournalCalc},
    {"visualizzaTabellaPeriodo", &Record::visualizzaTabellaPeriodo},
    {"usaReportContabile", &Record::usaReportContabile},
};
constexpr TextField kTexts[] = {
    {"csFontName", &Record::csFontName},
    {"csIntestazione1", &Record::csIntestazione1},
    {"csIntestazione2", &Record::csIntestazione2},
    {"csIntestazione3", &Record::csIntestazione3},
    {"csIntestazione4", &Record::csIntestazione4},
    {"csIntestazione4Periodo", &Record::csIntestazione4Periodo},
    {"csNomeFileReportContabile", &Record::csNomeFileReportContabile},
};
// These three stay outside the tables: two of them are integers, and the writer places the group
// between the flags and the texts.
const QString kTipoReportContabile = QStringLiteral("tipoReportContabile");
const QString kSegnalaManca = QStringLiteral("segnalaMancaRagrReportContabile");
const QString kNcdRaggruppamento = QStringLiteral("ncdRaggruppamentoReportContabile");

void AppendContCampo(QDomElement parent, const QString &name, const ContCampo &fields)
{
    // The holder element carries the member's name and the element of the ContCampo goes inside
    // it. That extra level lets three maps of the same type sit side by side under one parent.
    QDomDocument document = parent.ownerDocument();
    QDomElement holder = XmlSerialiser::AppendElement(parent, name, QString());
    holder.appendChild(fields.ToXml(document));
}

void ReadContCampo(const QDomElement &source, const QString &name, ContCampo &fields)
{
    // Passes the holder itself to FromXml(), matching what AppendContCampo() built; a missing
    // holder leaves the fields alone.
    const QDomElement holder = source.firstChildElement(name);
    if (!holder.isNull())
        fields.FromXml(holder);
}

// For records that write themselves into an element of their own document: the element is copied
// into the parent's document and placed under a holder with the member's name.
void AppendHolding(QDomElement parent, const QString &name, const QDomElement &inner)
{
    QDomElement holder = XmlSerialiser::AppendElement(parent, name, QString());
    holder.appendChild(parent.ownerDocument().importNode(inner, true));
}

// Clones the whole tree, since plain assignment of a QDomDocument only adds another handle to the
// same one. A null document gives a null document.
QDomDocument CopyOf(const QDomDocument &source)
{
    return source.cloneNode(true).toDocument();
}

// A missing child and an empty one both give an empty text, so the callers cannot tell them apart
// and treat both as "not given".
QString ChildText(const QDomElement &entry, const QString &name)
{
    return entry.firstChildElement(name).text();
}

// A unique row number is never negative; a text that is no number matches no row.
int EntryRowNumber(const QDomElement &entry)
{
    const QDomElement number = entry.firstChildElement(kNrUnicoRiga);
    if (number.isNull())
        return -1;
    bool ok = false;
    const int value = number.text().trimmed().toInt(&ok);
    // With these checks " 12 " gives 12, while "12a", an empty text and "-3" all give -1, which
    // the caller takes as no number at all.
    return ok && value >= 0 ? value : -1;
}

bool AnyAccountingHasBudget(const KivCartella *document)
{
    // One budget value in either table is enough. A table the document lacks is skipped, and the
    // same column id is tested in both.
    for (int id : {kiv::tab::Accounts, kiv::tab::Categories}) {
        const KDTabDati *table = document->GetTabDati(id);
        if (table && table->GetRighe().AnyRowHasCampo(kiv::col::Accounts::Budget))
            return true;
    }
    return false;
}

// Rows by the text of one column, for the lookups of the custom rows.
class ColumnIndex
{
public:
    // Row positions are collected in table order, so a text found in several rows keeps all of
    // them and the caller can see that it is ambiguous. Empty cells are indexed too, under the
    // empty text; lookups with an empty key must be ruled out by the caller.
    ColumnIndex(const ListaRighe &rows, int ncd)
    {
        for (int i = 0; i < rows.GetCount(); ++i) {
            const QString text = rows.At(i).GetCampo(ncd);
            m_rows[text].append(i);
        }
    }
    [[nodiscard]] const QVector<int> &Rows(const QString &text) const
    {
        // The shared empty list lets the method return a reference also for an unknown text.
        // References into the hash stay valid because the index is not changed after construction.
        static const QVector<int> none;
        const auto it = m_rows.constFind(text);
        return it == m_rows.constEnd() ? none : it.value();
    }

private:
    QHash<QString, QVector<int>> m_rows;
};

} // namespace

// The base Reset() is called by its qualified name since the override here is empty. Styles and
// column numbers are set in this constructor because ImpostaDefault() touches neither.
ReportBilancioPerGruppi_Parametri::ReportBilancioPerGruppi_Parametri(const KivCartella *document,
                                                                     int optionsColumn)
{
    ParametriDlgXML::Reset();
    RegistraStili();
    m_colonnaOpzioni = 15000;
    m_colonnaConto = kiv::col::Accounts::Account;
    m_colonnaGruppo = kiv::col::Accounts::Group;
    m_colonnaSezione = kiv::col::Accounts::Section;
    m_colonnaDescrizione = kiv::col::Accounts::Description;
    ImpostaDefault(document);
    m_colonnaOpzioni = optionsColumn;
}

// A null accounting is accepted and gives the same record as a null document: no texts, no header
// lines and no default columns.
ReportBilancioPerGruppi_Parametri::ReportBilancioPerGruppi_Parametri(const ContBase *accounting,
                                                                     int optionsColumn)
    : ReportBilancioPerGruppi_Parametri(accounting ? accounting->GetDocument() : nullptr,
                                        optionsColumn)
{
}

// Written out by hand for the sake of customRigaList, the one member that needs more than a plain
// copy. A member added to the class must be added here and in operator=, or copies would silently
// carry its default.
ReportBilancioPerGruppi_Parametri::ReportBilancioPerGruppi_Parametri(
    const ReportBilancioPerGruppi_Parametri &other)
    : ParametriDlgXML(other)
    , ccTesti(other.ccTesti)
    , ccTestiOri(other.ccTestiOri)
    , ccMargini(other.ccMargini)
    , csFontName(other.csFontName)
    , csIntestazione1(other.csIntestazione1)
    , csIntestazione2(other.csIntestazione2)
    , csIntestazione3(other.csIntestazione3)
    , csIntestazione4(other.csIntestazione4)
    , csIntestazione4Periodo(other.csIntestazione4Periodo)
    , conData(other.conData)
    , conIntestazionePeriodo(other.conIntestazionePeriodo)
    , conMovimentoConto(other.conMovimentoConto)
    , conNumeriPagina(other.conNumeriPagina)
    , conPaginaIniziale(other.conPaginaIniziale)
    , conSaldiAZero(other.conSaldiAZero)
    , visualizzaTabellaJournalCalc(other.visualizzaTabellaJournalCalc)
    , visualizzaTabellaPeriodo(other.visualizzaTabellaPeriodo)
    , paramContiPeriodo(other.paramContiPeriodo)
    , parametriColonne(other.parametriColonne)
    , righeEstrai(other.righeEstrai)
    , parametriStile(other.parametriStile)
    , usaReportContabile(other.usaReportContabile)
    , tipoReportContabile(other.tipoReportContabile)
    , segnalaMancaRagrReportContabile(other.segnalaMancaRagrReportContabile)
    , ncdRaggruppamentoReportContabile(other.ncdRaggruppamentoReportContabile)
    , csNomeFileReportContabile(other.csNomeFileReportContabile)
    , parametriReport(other.parametriReport)
    // A QDomDocument copy shares its tree: a copy of the record must not change the original.
    , customRigaList(CopyOf(other.customRigaList))
    , m_colonnaOpzioni(other.m_colonnaOpzioni)
    , m_colonnaConto(other.m_colonnaConto)
    , m_colonnaGruppo(other.m_colonnaGruppo)
    , m_colonnaSezione(other.m_colonnaSezione)
    , m_colonnaDescrizione(other.m_colonnaDescrizione)
{
}

ReportBilancioPerGruppi_Parametri &
ReportBilancioPerGruppi_Parametri::operator=(const ReportBilancioPerGruppi_Parametri &other)
{
    if (this != &other) {
        // The copy constructor has already cloned the custom rows, so the plain assignments below
        // are enough: once this local copy is gone, its tree belongs to this record alone.
        ReportBilancioPerGruppi_Parametri copy(other);
        ParametriDlgXML::operator=(copy);
        ccTesti = copy.ccTesti;
        ccTestiOri = copy.ccTestiOri;
        ccMargini = copy.ccMargini;
        csFontName = copy.csFontName;
        csIntestazione1 = copy.csIntestazione1;
        csIntestazione2 = copy.csIntestazione2;
        csIntestazione3 = copy.csIntestazione3;
        csIntestazione4 = copy.csIntestazione4;
        csIntestazione4Periodo = copy.csIntestazione4Periodo;
        conData = copy.conData;
        conIntestazionePeriodo = copy.conIntestazionePeriodo;
        conMovimentoConto = copy.conMovimentoConto;
        conNumeriPagina = copy.conNumeriPagina;
        conPaginaIniziale = copy.conPaginaIniziale;
        conSaldiAZero = copy.conSaldiAZero;
        visualizzaTabellaJournalCalc = copy.visualizzaTabellaJournalCalc;
        visualizzaTabellaPeriodo = copy.visualizzaTabellaPeriodo;
        paramContiPeriodo = copy.paramContiPeriodo;
        parametriColonne = copy.parametriColonne;
        righeEstrai = copy.righeEstrai;
        parametriStile = copy.parametriStile;
        usaReportContabile = copy.usaReportContabile;
        tipoReportContabile = copy.tipoReportContabile;
        segnalaMancaRagrReportContabile = copy.segnalaMancaRagrReportContabile;
        ncdRaggruppamentoReportContabile = copy.ncdRaggruppamentoReportContabile;
        csNomeFileReportContabile = copy.csNomeFileReportContabile;
        parametriReport = copy.parametriReport;
        customRigaList = copy.customRigaList;
        m_colonnaOpzioni = copy.m_colonnaOpzioni;
        m_colonnaConto = copy.m_colonnaConto;
        m_colonnaGruppo = copy.m_colonnaGruppo;
        m_colonnaSezione = copy.m_colonnaSezione;
        m_colonnaDescrizione = copy.m_colonnaDescrizione;
    }
    return *this;
}

// Leaves the record as it is. To get the defaults back, call ImpostaDefault().
void ReportBilancioPerGruppi_Parametri::Reset()
{
}

void ReportBilancioPerGruppi_Parametri::RegistraStili()
{
    parametriStile.RegistraStiliStandard();
}

// Puts the listed members back to their defaults, with or without a document. The registered
// styles and the column numbers are not changed, and of parametriReport only the five options
// named below are set; its other options keep their state.
void ReportBilancioPerGruppi_Parametri::ImpostaDefault(const KivCartella *document)
{
    ccTesti = ContCampo();
    ccMargini = FormatoPagina();
    csFontName.clear();
    // Without application settings the font name stays empty, as cleared just above.
    if (const ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
        csFontName = settings->FontName;
    csIntestazione1.clear();
    csIntestazione2.clear();
    csIntestazione3.clear();
    csIntestazione4.clear();
    csIntestazione4Periodo.clear();
    conData = false;
    conIntestazionePeriodo = true;
    conMovimentoConto = true;
    conNumeriPagina = false;
    conPaginaIniziale = false;
    conSaldiAZero = false;
    visualizzaTabellaJournalCalc = false;
    visualizzaTabellaPeriodo = false;
    paramContiPeriodo.Reset();
    parametriColonne.Reset();
    righeEstrai = StruRigheEstrai();
    usaReportContabile = false;
    tipoReportContabile = 0;
    segnalaMancaRagrReportContabile = false;
    ncdRaggruppamentoReportContabile = -1;
    csNomeFileReportContabile.clear();
    customRigaList = QDomDocument();

    // The first four options are set to an explicit "false" rather than left unset, and only the
    // exclusion of empty rows starts as "true".
    parametriReport.SetEscludiConti(TriStateBool(false));
    parametriReport.SetFlagM0(TriStateBool(false));
    parametriReport.SetFlagB0(TriStateBool(false));
    parametriReport.SetFlagD0(TriStateBool(false));
    parametriReport.SetEscludiVuote(TriStateBool(true));

    // The texts depend on the language of the document and the header lines on its base data, so
    // without a document they stay empty and the columns stay as parametriColonne.Reset() left
    // them.
    if (document) {
        LangModuleInfo *language = document->GetLanguageInfo();
        ccTesti.SetString(TestoUtile,
                          ReportBilancioText(ReportBilancioText::REP_NCD_TXT_UTILE).GetText(language));
        ccTesti.SetString(
            TestoPerdita,
            ReportBilancioText(ReportBilancioText::REP_NCD_TXT_PERDITA).GetText(language));
        ccTesti.SetString(
            TestoUtilePerdita,
            ReportBilancioText(ReportBilancioText::REP_NCD_TXT_UTILEPERDITA).GetText(language));
        const DatiBaseCartella &data = document->GetDatiBase();
        csIntestazione1 = data.intestazione1;
        csIntestazione2 = data.intestazione2;

        // Stays false unless the document's logic is an accounting that is both multi-currency and
        // of double-entry kind; a multi-currency file of another kind counts as single currency
        // here.
        bool multiCurrency = false;
        if (const auto *logic = qobject_cast<const ContBase *>(document->GetAction())) {
            const ContaDatiBase &base = logic->GetDatiBaseConta();
            multiCurrency = base.MultiValuta &&
                            base.TipoContabilita == ContaDatiBase::KindDoubleEntry;
        }
        // Replaces the whole list, so columns set before this call do not survive it.
        parametriColonne.colonne =
            ListaColonneDefault(multiCurrency, AnyAccountingHasBudget(document), language);
    }
    // Comes last, after the texts have been filled, so that both maps start out equal.
    ccTestiOri = ccTesti;
}

QString ReportBilancioPerGruppi_Parametri::GetTestoFlagsReport() const
{
    return parametriReport.GetTestoFlags();
}

void ReportBilancioPerGruppi_Parametri::SetTestoFlagsReport(const QString &flags)
{
    parametriReport.SetTestoFlags(flags);
}

// Lays the stored values over the current ones. The column numbers and righeEstrai are not part of
// the element, so reading leaves them untouched.
void ReportBilancioPerGruppi_Parametri::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    // Accepts either the parent of the record's element or the element itself. A node that is no
    // element and has no such child ends as a null element, in which no child is found.
    QDomElement source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node.toElement();
    ParametriDlgXML::LeggiDaXml(source);
    for (const BoolField &field : kBools)
        XmlSerialiser::XmlToBool(source, QLatin1String(field.name), this->*field.member);
    XmlSerialiser::XmlToInt(source, kTipoReportContabile, tipoReportContabile);
    XmlSerialiser::XmlToBool(source, kSegnalaManca, segnalaMancaRagrReportContabile);
    XmlSerialiser::XmlToInt(source, kNcdRaggruppamento, ncdRaggruppamentoReportContabile);
    for (const TextField &field : kTexts)
        XmlSerialiser::XmlToString(source, QLatin1String(field.name), this->*field.member);

    // Unlike the plain balance sheet's options, a record without report flags has none.
    QString flags;
    XmlSerialiser::XmlToString(source, kParametriReport, flags);
    parametriReport.SetTestoFlags(flags);

    ReadContCampo(source, kCcMargini, ccMargini);
    ReadContCampo(source, kCcTesti, ccTesti);
    ReadContCampo(source, kCcTestiOri, ccTestiOri);

    // Each nested record is read only if its holder exists; otherwise it keeps its present
    // content, unlike the report flags above and the custom rows below.
    const QDomElement series = source.firstChildElement(kParamContiPeriodo);
    if (!series.isNull())
        paramContiPeriodo.LeggiDaXml(series);
    const QDomElement style = source.firstChildElement(kParametriStile);
    if (!style.isNull())
        parametriStile.LeggiDaXml(style);
    const QDomElement columns = source.firstChildElement(kParametriColonne);
    if (!columns.isNull())
        parametriColonne.LeggiDaXml(columns);

    // The old rows go in any case, so an element without rows leaves the record without rows.
    // Assigning a new document avoids mixing old entries with those read.
    customRigaList = QDomDocument(kCustomRigaList);
    const QDomElement rows = source.firstChildElement(kCustomRigaList);
    if (!rows.isNull())
        customRigaList.appendChild(customRigaList.importNode(rows, true));
}

// Builds the element in a document of its own; NuovoElemento() supplies both, and each part that
// comes from another document is imported before it is appended.
QDomElement ReportBilancioPerGruppi_Parametri::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    QDomDocument document = element.ownerDocument();
    for (const BoolField &field : kBools)
        XmlSerialiser::BoolToXml(QLatin1String(field.name), this->*field.member, element);
    XmlSerialiser::LongToXml(kTipoReportContabile, tipoReportContabile, element);
    XmlSerialiser::BoolToXml(kSegnalaManca, segnalaMancaRagrReportContabile, element);
    XmlSerialiser::LongToXml(kNcdRaggruppamento, ncdRaggruppamentoReportContabile, element);
    for (const TextField &field : kTexts)
        XmlSerialiser::StringToXml(QLatin1String(field.name), this->*field.member, element);
    XmlSerialiser::StringToXml(kParametriReport, parametriReport.GetTestoFlags(), element);

    // The root goes in under its own tag, without a holder. It is deep-copied, because appending
    // the node itself would move it out of customRigaList and this const method would empty the
    // record.
    const QDomElement rows = customRigaList.documentElement();
    if (!rows.isNull())
        element.appendChild(document.importNode(rows, true));

    AppendContCampo(element, kCcMargini, ccMargini);
    AppendContCampo(element, kCcTesti, ccTesti);
    AppendContCampo(element, kCcTestiOri, ccTestiOri);
    AppendHolding(element, kParametriStile, parametriStile.ScriviInXml());
    AppendHolding(element, kParametriColonne, parametriColonne.ScriviInXml());
    AppendHolding(element, kParamContiPeriodo, paramContiPeriodo.ScriviInXml());

    // The base class writes an element of its own, which becomes a child of this one; a null
    // element is simply left out.
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        element.appendChild(document.importNode(base, true));
    return element;
}

void ReportBilancioPerGruppi_Parametri::CaricaOpzioniRighe(KDTabDati *table) const
{
    // A null or empty table is left alone, and the record is not changed in any case.
    if (!table || table->GetRighe().GetCount() == 0)
        return;
    ListaRighe rows = table->GetRighe();
    // The column is emptied before the entries are applied, so that a row without an entry ends up
    // with no options instead of keeping those of an earlier load.
    rows.RemoveCampoAll(m_colonnaOpzioni);

    const QDomElement root = customRigaList.documentElement();
    // Without usable entries the rows are still handed back, as the clearing of the column must
    // reach the table.
    if (root.isNull() || root.tagName() != kCustomRigaList) {
        table->SetRighe(rows);
        return;
    }
    const QString id = QString::number(table->GetId());

    // Built once: a long list of entries must not scan the table per entry.
    const ColumnIndex byAccount(rows, m_colonnaConto);
    // The positions in all four indexes stay valid throughout the loop, which adds or removes no
    // row and writes only to the options column. That column must therefore differ from the four
    // that are indexed.
    const ColumnIndex byGroup(rows, m_colonnaGruppo);
    const ColumnIndex bySection(rows, m_colonnaSezione);
    const ColumnIndex byDescription(rows, m_colonnaDescrizione);

    for (QDomElement entry = root.firstChildElement(); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        // An entry without a table id is applied to whichever table is being loaded; one with
        // another table's id is skipped.
        const QString tabId = ChildText(entry, kTabId);
        if (!tabId.isEmpty() && tabId != id)
            continue;
        const QString options = ChildText(entry, kOpzioni);
        const QString account = ChildText(entry, kParametro1);
        const QString group = ChildText(entry, kParametro2);
        const QString section = ChildText(entry, kSezione);
        const QString description = ChildText(entry, kDescrizione);

        int chosen = -1;
        // The row is searched by content first, in the order account, group, section, description,
        // and by its number only if that fails. An entry with none of these texts goes straight to
        // the number.
        if (!account.isEmpty() || !group.isEmpty() || !section.isEmpty() ||
            !description.isEmpty()) {
            // The lists for an empty account, group or section hold the rows with an empty cell
            // there, so each use below also tests that the text is not empty.
            const QVector<int> &a = byAccount.Rows(account);
            const QVector<int> &b = byGroup.Rows(group);
            const QVector<int> &c = bySection.Rows(section);
            static const QVector<int> none;
            const QVector<int> &d = description.isEmpty() ? none : byDescription.Rows(description);
            // Only a unique match counts. If account "1000" stands in two rows and group "A" in
            // one, the account is passed over and the row of the group is chosen.
            if (!account.isEmpty() && a.size() == 1) {
                chosen = a.first();
            } else if (!group.isEmpty() && b.size() == 1) {
                chosen = b.first();
            } else if (!section.isEmpty()) {
                // A known section decides alone: a row of the same description in another
                // section is not this entry's row (the row number may still find it).
                if (c.size() == 1) {
                    chosen = c.first();
                } else if (c.isEmpty()) {
                    // The section is no longer in the table, so the description may decide,
                    // provided that exactly one row has it.
                    if (d.size() == 1)
                        chosen = d.first();
                } else {
                    // Several rows share the section, so the description must single out one of
                    // them. With the section in rows 4, 7 and 9 and the description only in row 7,
                    // row 7 is chosen; if 7 and 9 both have it, count is 2 and none is.
                    int match = -1;
                    int count = 0;
                    for (int row : c)
                        if (rows.At(row).IsCampoEqual(m_colonnaDescrizione, description)) {
                            match = row;
                            ++count;
                        }
                    if (count == 1)
                        chosen = match;
                }
            } else if (!description.isEmpty() && d.size() == 1) {
                chosen = d.first();
            }
        }
        if (chosen < 0) {
            // The last resort for entries whose texts matched no row or too many. A number that is
            // missing or unknown to the table leaves the entry without effect, but it stays in
            // customRigaList.
            const int number = EntryRowNumber(entry);
            int index = -1;
            if (number >= 0 && rows.FindRowId(number, index))
                chosen = index;
        }
        // If two entries lead to the same row, the later one in the list overwrites the earlier.
        if (chosen >= 0)
            rows.SetCampo(chosen, m_colonnaOpzioni, options);
    }
    table->SetRighe(rows);
}

// Takes the options from the table's column as the whole truth for that table: an entry whose row
// no longer has options disappears. Called on a table whose column was never loaded, it would drop
// all the entries of that table.
void ReportBilancioPerGruppi_Parametri::SalvaOpzioniRighe(const KDTabDati *table)
{
    if (!table)
        return;
    const QString id = QString::number(table->GetId());

    // The new list is built apart from the old one and replaces it at the end, so the old entries
    // can still be read while it grows.
    QDomDocument rebuilt(kCustomRigaList);
    QDomElement root = rebuilt.createElement(kCustomRigaList);
    rebuilt.appendChild(root);
    const QDomElement oldRoot = customRigaList.documentElement();
    if (!oldRoot.isNull()) {
        for (QDomElement entry = oldRoot.firstChildElement(); !entry.isNull();
             entry = entry.nextSiblingElement()) {
            const QString tabId = ChildText(entry, kTabId);
            // Entries of other tables are carried over unchanged and keep their order. Those of
            // this table are dropped, as the rows below supply them anew; those without a table id
            // are dropped too, since loading had applied them to this table.
            if (!tabId.isEmpty() && tabId != id)
                root.appendChild(rebuilt.importNode(entry, true));
        }
    }

    const ListaRighe &rows = table->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        // Only rows with options get an entry, which keeps the list short; a table without any
        // leaves just the root and the entries of other tables.
        const QString options = row.GetCampo(m_colonnaOpzioni);
        if (options.isEmpty())
            continue;
        QDomElement entry = rebuilt.createElement(kCustomRiga);
        XmlSerialiser::StringToXml(kTabId, id, entry);
        // The row number is stored next to the four identifying texts, because
        // CaricaOpzioniRighe() falls back on it when the texts do not single out a row. The texts
        // come from the same columns that the loader indexes.
        XmlSerialiser::LongToXml(kNrUnicoRiga, row.GetNumero(), entry);
        XmlSerialiser::StringToXml(kOpzioni, options, entry);
        XmlSerialiser::StringToXml(kParametro1, row.GetCampo(m_colonnaConto), entry);
        XmlSerialiser::StringToXml(kParametro2, row.GetCampo(m_colonnaGruppo), entry);
        XmlSerialiser::StringToXml(kSezione, row.GetCampo(m_colonnaSezione), entry);
        XmlSerialiser::StringToXml(kDescrizione, row.GetCampo(m_colonnaDescrizione), entry);
        root.appendChild(entry);
    }
    customRigaList = rebuilt;
}

void ReportBilancioPerGruppi_Parametri::CancellaOpzioniRighe(KDTabDati *table) const
{
    // Removes only the texts in the table's column. The entries in customRigaList remain, so a
    // later CaricaOpzioniRighe() can bring the options back.
    if (!table)
        return;
    ListaRighe rows = table->GetRighe();
    rows.RemoveCampoAll(m_colonnaOpzioni);
    table->SetRighe(rows);
}

// Turns the old yes/no column flags into an explicit list of columns and takes over the settings
// that both records have in common. Members not assigned here, such as csFontName and ccTesti,
// keep the values they had before the call.
void ReportBilancioPerGruppi_Parametri::ConvertiDaVersione6(
    const ReportBilancioOpzioni2_Versione6 &old, const LangModuleInfo *language)
{
    apriDialogoImpostazioni = false;
    conData = old.conData;
    conNumeriPagina = old.conNumeriPagina;
    conPaginaIniziale = old.conPaginaIniziale;
    csIntestazione1 = old.csIntestazione1;
    csIntestazione2 = old.csIntestazione2;
    csIntestazione3 = old.csIntestazione3;
    csIntestazione4 = old.csIntestazione4;
    paramContiPeriodo = old.paramContiPeriodo;
    ccMargini = old.ccMargini;

    // The style record is taken over field by field, so the styles registered in this record stay
    // and only the selection and the display settings come from the old one.
    parametriStile.stileSelezionato = old.parametriStile.stileSelezionato;
    parametriStile.rimuoviFormattazioneBase = old.parametriStile.rimuoviFormattazioneBase;
    parametriStile.rimuoviEsclusioneRighe = old.parametriStile.rimuoviEsclusioneRighe;
    parametriStile.csOrientamento = old.parametriStile.csOrientamento;
    parametriStile.nZoom = old.parametriStile.nZoom;

    parametriReport = old.parametriReport;
    // Must come after the assignment above, which would otherwise bring back the old record's
    // setting for empty rows.
    parametriReport.SetEscludiVuote(TriStateBool(true));
    // A clone, so that later changes to the rows of this record do not reach the old one.
    customRigaList = CopyOf(old.customRigaList);

    const QString balance = QStringLiteral("BALANCE");
    const QString pl = QStringLiteral("PL");
    const QString notes = QStringLiteral("NOTES");
    // The order of the calls below is the order of the columns in the list. With every flag off
    // there are five columns: two for the balance, two for profit and loss, one for the notes.
    // With every flag on there are thirteen: seven, five and one.
    QList<ColonnaReport> &columns = parametriColonne.colonne;
    columns.clear();
    const auto add = [&columns, language](const char *kind, const QString &group) {
        columns.append(ColonnaReport::CreaColonna(QLatin1String(kind), group, language, true));
    };
    if (old.conNumeriConto)
        add("VIRTUAL_ACCOUNT", balance);
    add("VIRTUAL_DESCRIPTION", balance);
    // The percentage of the opening column depends on two flags: without the opening balance it is
    // left out even if percentages are on.
    if (old.conSaldoPrecedente) {
        add("ACTUAL_OPENING", balance);
        if (old.conPercentuali)
            add("ACTUAL_OPENING_ROWPERCENTAGE", balance);
    }
    if (old.conImportiInDivisa)
        add("ACTUAL_FOREIGNCURRENCY", balance);
    add("ACTUAL", balance);
    if (old.conPercentuali)
        add("ACTUAL_ROWPERCENTAGE", balance);
    // The account, percentage and description choices are repeated for this group, while the
    // opening and foreign currency columns exist only for the balance and the budget only here.
    if (old.conNumeriConto)
        add("VIRTUAL_ACCOUNT", pl);
    add("VIRTUAL_DESCRIPTION", pl);
    add("ACTUAL", pl);
    if (old.conPercentuali)
        add("ACTUAL_ROWPERCENTAGE", pl);
    if (old.conBudget)
        add("BUDGET", pl);
    add("VIRTUAL_DESCRIPTION", notes);
}

QDebug operator<<(QDebug debug, const ReportBilancioPerGruppi_Parametri &record)
{
    // Restores the stream's settings on return, so that nospace() does not affect what the caller
    // prints next.
    QDebugStateSaver saver(debug);
    // The record is printed in its stored form, without indentation or line breaks, so what is not
    // written to the element does not show up here either.
    QDomDocument document;
    document.appendChild(document.importNode(record.ScriviInXml(), true));
    debug.nospace() << "ReportBilancioPerGruppi_Parametri(" << document.toString(-1) << ')';
    return debug;
}
