/*
 * Fills a tree of checkable columns from the accounting file's tables and the predefined amounts,
 * then turns the difference between the boxes and the list into additions and removals. The source
 * nodes carry the id -1 and their children the column id and number, which is all that saving
 * needs. Loading sets each box from the list, and accepting the dialog compares box and list
 * again, node by node. The group given to the constructor decides which sources appear and limits
 * every lookup and change in the list.
 */
#include "dlgdoppiabasestampacolonne.h"

#include "colonnareport.h"
#include "contatext.h"
#include "contbase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "langmoduleinfo.h"
#include "listacolonnereport.h"
#include "nomicampo.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"

#include <QStandardItemModel>

namespace {

// Must stay equal to the context in the QT_TRANSLATE_NOOP marks below, otherwise the lookup in the
// file's language would not find the texts.
const char *const kContesto = "DlgDoppiabaseStampaColonne";

// The columns a source node shows in bold: the main amount of each kind.
bool InGrassetto(const QString &id)
{
    // Built once, at the first call; the comparison is exact, so an id such as ACTUAL_YTD needs
    // its own entry beside ACTUAL.
    static const QStringList principali = {QStringLiteral("ACTUAL"),
                                           QStringLiteral("ACTUAL_FOREIGNCURRENCY"),
                                           QStringLiteral("ACTUAL_OPENING"),
                                           QStringLiteral("ACTUAL_PREVPERIOD"),
                                           QStringLiteral("ACTUAL_PREVYEAR"),
                                           QStringLiteral("ACTUAL_PREV2YEARS"),
                                           QStringLiteral("ACTUAL_YTD"),
                                           QStringLiteral("BUDGET"),
                                           QStringLiteral("BUDGET_PREVPERIOD"),
                                           QStringLiteral("BUDGET_PREVYEAR")};
    return principali.contains(id);
}

QString NomeXml(int entry)
{
    return NomiCampo::FromCatalogue(ContaText(entry)).XmlName;
}

} // namespace

DlgDoppiabaseStampaColonne::DlgDoppiabaseStampaColonne(ContBase *contabilita,
                                                       ListaColonneReport *lista,
                                                       const QString &gruppo, QWidget *parent)
    : DlgBase(parent), contabilita(contabilita), lista(lista), gruppo(gruppo)
{
    setupUi(this);
    model = new QStandardItemModel(columnsTreeView);
    columnsTreeView->setModel(model);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgDoppiabaseStampaColonne::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgDoppiabaseStampaColonne::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this,
            &DlgDoppiabaseStampaColonne::helpRequested);
    // The list is written on the accepted signal, which follows accept(); closing with Cancel
    // never reaches it.
    connect(this, &QDialog::accepted, this, &DlgDoppiabaseStampaColonne::LeggiDatiDialog);
    // Loading comes after the model is attached to the view, because it also expands nodes through
    // the view.
    CaricaColonne();
    SelezionaPrimoNodo();
}

const LangModuleInfo *DlgDoppiabaseStampaColonne::Lingua() const
{
    // Null when there is no accounting or no file; the translations then fall back to the
    // program's own language.
    KivCartella *cartella = contabilita ? contabilita->GetDocument() : nullptr;
    return cartella ? cartella->GetLanguageInfo() : nullptr;
}

void DlgDoppiabaseStampaColonne::SelezionaPrimoNodo()
{
    if (model->rowCount() > 0)
        columnsTreeView->setCurrentIndex(model->index(0, 0));
}

void DlgDoppiabaseStampaColonne::AggiornaDatiDialog()
{
    // The boxes are set again from the list, so ticks not yet saved are lost here.
    CaricaColonne();
    SelezionaPrimoNodo();
}

QString DlgDoppiabaseStampaColonne::GetTranslation(const char *text,
                                                   const LangModuleInfo *langModule)
{
    // The language of the accounting file wins over that of the user interface, which tr() would
    // use.
    if (langModule)
        return langModule->Translate(kContesto, text);
    return GetTranslation(text);
}

QString DlgDoppiabaseStampaColonne::GetTranslation(const char *text)
{
    return tr(text);
}

QStandardItem *DlgDoppiabaseStampaColonne::NuovoNodo(const QString &testo)
{
    auto *nodo = new QStandardItem(testo);
    // Marks a source node: LeggiDatiDialog saves only the children of top-level nodes with this
    // value.
    nodo->setData(-1, RuoloId);
    nodo->setEditable(false);
    model->appendRow(nodo);
    return nodo;
}

QStandardItem *DlgDoppiabaseStampaColonne::NuovoFiglio(QStandardItem *nodo, const QString &testo,
                                                       const QString &id, int ncd)
{
    auto *figlio = new QStandardItem(testo);
    figlio->setData(id, RuoloId);
    figlio->setData(ncd, RuoloNcd);
    // Setting the flags as a whole leaves out ItemIsEditable, so the user can tick the box but not
    // retype the name.
    figlio->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    // The same id may be in the list for another group; only the pair of id and group counts. With
    // no list the box starts unchecked.
    const bool presente = lista && lista->EsisteColonna(id, gruppo);
    figlio->setCheckState(presente ? Qt::Checked : Qt::Unchecked);
    nodo->appendRow(figlio);
    return figlio;
}

void DlgDoppiabaseStampaColonne::CaricaColonne()
{
    if (!contabilita)
        return;
    model->clear();
    const LangModuleInfo *lingua = Lingua();
    const bool bilancio = gruppo == ColonnaReport::GruppoBilancio;
    const bool conto = gruppo == ColonnaReport::GruppoConto;

    if (KDTabDati *conti = contabilita->GetTabConti()) {
        // Double entry offers the accounts table to any group, a cash book only to the balance
        // sheet group.
        if (contabilita->IsContDoppia() || (contabilita->IsTipoCassa() && bilancio)) {
            QStandardItem *nodo = NuovoNodo(GetTranslation(
                QT_TRANSLATE_NOOP("DlgDoppiabaseStampaColonne", "Accounts Table Columns"), lingua));
            CaricaColonneTabella(nodo, conti);
            // For the notes group this is the only node built, so it is opened at once.
            if (gruppo == ColonnaReport::GruppoNote)
                columnsTreeView->expand(nodo->index());
        }
    }
    if (KDTabDati *categorie = contabilita->GetTabCategorie()) {
        // Needs both a cash book and the account group; the categories take the place that the
        // accounts table has in the other cases.
        if (contabilita->IsTipoCassa() && conto) {
            QStandardItem *nodo = NuovoNodo(GetTranslation(
                QT_TRANSLATE_NOOP("DlgDoppiabaseStampaColonne", "Categories Table Columns"),
                lingua));
            CaricaColonneTabella(nodo, categorie);
        }
    }
    const QList<ColonnaReport> predefinite =
        ListaColonneDisponibili(contabilita->GetDatiBaseConta().MultiValuta, lingua);
    // Amounts make sense for these two groups only; the notes group gets table columns and nothing
    // else.
    if (bilancio || conto) {
        CaricaColonneGruppo(
            NuovoNodo(GetTranslation(
                QT_TRANSLATE_NOOP("DlgDoppiabaseStampaColonne", "Accounting Amounts [A]"), lingua)),
            predefinite, ColonnaReport::FamigliaActual);
        CaricaColonneGruppo(
            NuovoNodo(GetTranslation(
                QT_TRANSLATE_NOOP("DlgDoppiabaseStampaColonne", "Budget Amounts [B]"), lingua)),
            predefinite, ColonnaReport::FamigliaBudget);
    }
}

// Adds one child for each column of the table, with the XML name as its text. Three columns
// (account, description, currency) are not stored under their own name but under a VIRTUAL_ id;
// the account column also yields a second child for the account group, so a table of ten columns
// that includes it gives eleven children.
void DlgDoppiabaseStampaColonne::CaricaColonneTabella(QStandardItem *item, KDTabDati *tabDati)
{
    if (!contabilita || !item || !tabDati)
        return;
    const LangModuleInfo *lingua = Lingua();
    // The names come from the catalogue of fields, so the comparisons below do not depend on a
    // spelling fixed in this code.
    const QString conto = NomeXml(ContaText::CD_CONTI_ID_CONTO);
    const QString descrizione = NomeXml(ContaText::CD_CONTI_DES);
    const QString divisa = NomeXml(ContaText::CD_CONTI_SIGLA_DIVISA);
    const StruVista &colonne = tabDati->GetStruttura().GetColonne();
    for (int i = 0; i < colonne.GetCount(); ++i) {
        const TipoDefCampo &definizione = colonne.At(i);
        const QString &xml = definizione.XmlName;
        QString virtuale;
        if (xml == conto)
            virtuale = QStringLiteral("VIRTUAL_ACCOUNT");
        else if (xml == descrizione)
            virtuale = QStringLiteral("VIRTUAL_DESCRIPTION");
        else if (xml == divisa)
            virtuale = QStringLiteral("VIRTUAL_CURRENCY");
        // An ordinary column gets the text prefix followed by its XML name as id, and the number
        // from the table's definition.
        if (virtuale.isEmpty()) {
            NuovoFiglio(item, xml, ColonnaReport::PrefissoTesto + xml, definizione.Number);
            continue;
        }
        // CreaColonna supplies the final id and number of a virtual column; taking the id from its
        // result keeps the box consistent with what is saved.
        const ColonnaReport colonna = ColonnaReport::CreaColonna(virtuale, gruppo, lingua, true);
        NuovoFiglio(item, xml, colonna.idColonna, colonna.ncd);
        // The account group has no column of its own in this comparison, so it is offered right
        // after the account.
        if (virtuale == QLatin1String("VIRTUAL_ACCOUNT")) {
            const ColonnaReport gruppoConto = ColonnaReport::CreaColonna(
                QStringLiteral("VIRTUAL_ACCOUNTGROUP"), gruppo, lingua, true);
            NuovoFiglio(item, gruppoConto.nomeColonna, gruppoConto.idColonna, gruppoConto.ncd);
        }
    }
}

void DlgDoppiabaseStampaColonne::CaricaColonneGruppo(QStandardItem *item,
                                                     const QList<ColonnaReport> &listColonnaReport,
                                                     const QString &gruppo2)
{
    if (!item)
        return;
    for (const ColonnaReport &colonna : listColonnaReport) {
        // The predefined list mixes groups and families; both must match, or a budget column would
        // appear under the actual amounts.
        if (colonna.grColonna != gruppo || colonna.gr2Colonna != gruppo2)
            continue;
        QStandardItem *figlio =
            NuovoFiglio(item, colonna.nomeColonna, colonna.idColonna, colonna.ncd);
        if (InGrassetto(colonna.idColonna)) {
            // The font is copied, changed and set back, because the item returns it by value.
            QFont font = figlio->font();
            font.setWeight(QFont::Bold);
            figlio->setFont(font);
        }
    }
    if (gruppo2 == ColonnaReport::FamigliaActual || gruppo2 == ColonnaReport::FamigliaBudget)
        columnsTreeView->expand(item->index());
}

bool DlgDoppiabaseStampaColonne::LeggiDatiDialog()
{
    for (int i = 0; i < model->rowCount(); ++i) {
        QStandardItem *nodo = model->item(i);
        // The role must hold exactly the integer -1; other top-level items are passed over.
        if (nodo && nodo->data(RuoloId) == QVariant(-1))
            SalvaColonne(nodo);
    }
    return true;
}

// Applies the boxes of one node to the list. Of the four combinations only two change anything:
// listed but unchecked removes, unlisted but checked adds. When box and list agree the entry is
// not touched, which is how a column keeps its headers, colours and position.
void DlgDoppiabaseStampaColonne::SalvaColonne(QStandardItem *item)
{
    if (!item || !lista)
        return;
    for (int i = 0; i < item->rowCount(); ++i) {
        const QStandardItem *figlio = item->child(i);
        const QString id = figlio ? figlio->data(RuoloId).toString() : QString();
        // A child without an id cannot be matched with the list and is skipped.
        if (id.isEmpty())
            continue;
        const bool presente = lista->EsisteColonna(id, gruppo);
        const bool scelta = figlio->checkState() == Qt::Checked;
        if (presente && !scelta) {
            lista->EliminaColonna(id, gruppo);
        } else if (!presente && scelta) {
            // The column is created visible, then takes the number kept in the item, since for a
            // table column that number came from the table's definition and not from CreaColonna.
            ColonnaReport colonna = ColonnaReport::CreaColonna(id, gruppo, Lingua(), true);
            colonna.ncd = figlio->data(RuoloNcd).toInt();
            lista->ImpostaColonna(colonna);
        }
    }
}
