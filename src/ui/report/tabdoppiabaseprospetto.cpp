/*
 * Edits the parameters of a double-entry report: its kind, its row options, an external report
 * file and a grouping column. AggiornaListaCampi keeps the table's columns in listaCampi and
 * offers the groupable ones in the combo box; AggiornaDatiDialog then selects among them, so the
 * list has to be built first. The slots for kind and totals store their value and end in
 * AggiornaControlliAttivi, which for an external report checks the file to decide whether a
 * grouping column can be chosen. LeggiDatiDialog turns the chosen name back into a column number.
 */
#include "tabdoppiabaseprospetto.h"

#include "accountingreportvarianti.h"
#include "apptext.h"
#include "columnids.h"
#include "contdoppia.h"
#include "cstringtesto.h"
#include "filetypefilter.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "prospettoparam.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "userdialogs.h"

#include <QRadioButton>
#include <QStandardItem>
#include <QStandardItemModel>

namespace {

// The report kinds of the parameters.
constexpr int TipoComeConti = 0;
constexpr int TipoPerClasse = 1;
constexpr int TipoEsterno = 2;

// The table the report file's check fills in the document.
constexpr int TabellaLavoroVerifica = 1002;

// The grouping column when none of the table matches.
constexpr int ColonnaRaggruppamentoDefault = 1015;

// The account table columns that can group accounts, and text columns of the user's own.
bool ColonnaRaggruppamento(const TipoDefCampo &column)
{
    // The combo box shows this name and LeggiDatiDialog finds the column by it, so a column
    // without one cannot be offered.
    if (column.XmlName.isEmpty())
        return false;
    // Both ends are included, and the data type does not matter here: 1013 and 1017 pass, 1018
    // fails this test and the next.
    if (column.Number >= 1013 && column.Number <= 1017)
        return true;
    // Column 4097 passes if it holds text and fails if it holds anything else; 4096 itself fails.
    return column.Number > 4096 && column.DatoCampo.Datatype == TipoDatoCampo::Text;
}

} // namespace

TabDoppiabaseProspetto::TabDoppiabaseProspetto(ContDoppia *document, ProspettoParam *parametri,
                                               QWidget *parent)
    : TabWidgetBase(parent), document(document), parametri(parametri)
{
    setupUi(this);
    modelCampi = new QStandardItemModel(this);
    ncdContiComboBox->setModel(modelCampi);
    connect(fileProspettoButton, &QPushButton::clicked, this,
            &TabDoppiabaseProspetto::CmButtonSfoglia);
    connect(reportAccountsRadioButton, &QRadioButton::clicked, this,
            &TabDoppiabaseProspetto::CmButtonReportNormale);
    connect(reportByClassRadioButton, &QRadioButton::clicked, this,
            &TabDoppiabaseProspetto::CmButtonReportPerClasse);
    connect(reportExternalRadioButton, &QRadioButton::clicked, this,
            &TabDoppiabaseProspetto::CmButtonReportEsterno);
    connect(SoloTotCheckBox, &QCheckBox::clicked, this,
            &TabDoppiabaseProspetto::CmButtonSoloTotali);
    // Has to precede AggiornaDatiDialog, which looks up the stored grouping column in listaCampi.
    AggiornaListaCampi();
    AggiornaDatiDialog();
}

void TabDoppiabaseProspetto::AggiornaListaCampi()
{
    // Emptied before the checks, so a missing document, parameters object or table leaves no
    // columns from an earlier fill.
    listaCampi.clear();
    modelCampi->clear();
    if (!document || !parametri)
        return;
    // Any table id other than Accounts is treated as Categories.
    const int tableId =
        parametri->tabIdVisibile == kiv::tab::Accounts ? kiv::tab::Accounts : kiv::tab::Categories;
    const KDTabDati *table = document->GetTabellaConti(tableId);
    if (!table)
        return;
    const StruVista &columns = table->GetStruttura().GetColonne();
    listaCampi.reserve(columns.GetCount());
    for (int i = 0; i < columns.GetCount(); ++i) {
        const TipoDefCampo column = columns.GetDefCampoAt(i);
        // The list takes each column but the model only the groupable ones, so their positions
        // differ: if the third column is the first groupable one, it has index 2 here and row 0 in
        // the combo box. Lookups between the two therefore go through XmlName.
        listaCampi.append(column);
        if (ColonnaRaggruppamento(column))
            modelCampi->appendRow(new QStandardItem(column.XmlName));
    }
}

void TabDoppiabaseProspetto::AggiornaDatiDialog()
{
    if (!parametri)
        return;
    SoloTotCheckBox->setChecked(parametri->opzioneSoloTotali);
    conMovCheckBox->setChecked(parametri->opzioneConMovimento);
    saldoZeroCheckBox->setChecked(parametri->opzioneSaldoZero);
    gruppiSenzaContiCheckBox->setChecked(parametri->opzioneEscludiGruppiSenzaConti);
    mancaRagrCheckBox->setChecked(parametri->opzioneSegnalaMancaRagr);

    // The stored number is first turned into a column name and the name into a combo box row. Row
    // 0 remains if the number is not in the list or its column cannot group.
    int row = 0;
    for (const TipoDefCampo &column : qAsConst(listaCampi)) {
        if (column.Number != parametri->ncdGRConti)
            continue;
        for (int i = 0; i < modelCampi->rowCount(); ++i) {
            if (modelCampi->item(i)->text() == column.XmlName) {
                row = i;
                break;
            }
        }
        break;
    }
    // With an empty model, -1 leaves the combo box without a selection.
    ncdContiComboBox->setCurrentIndex(modelCampi->rowCount() > 0 ? row : -1);

    fileProspettoLineEdit->setText(parametri->csFileProsp);

    // Exclusive buttons cannot all be cleared while one is checked.
    const QList<QRadioButton *> buttons = {reportAccountsRadioButton, reportByClassRadioButton,
                                           reportExternalRadioButton};
    for (QRadioButton *button : buttons) {
        button->setAutoExclusive(false);
        button->setChecked(false);
    }
    // A kind other than 1 or 2 checks the accounts button; the stored value is not changed by
    // that.
    if (parametri->tipoProspetto == TipoPerClasse)
        reportByClassRadioButton->setChecked(true);
    else if (parametri->tipoProspetto == TipoEsterno)
        reportExternalRadioButton->setChecked(true);
    else
        reportAccountsRadioButton->setChecked(true);
    for (QRadioButton *button : buttons)
        button->setAutoExclusive(true);
    // Comes last because it reads the file path from the line edit filled above.
    AggiornaControlliAttivi();
}

void TabDoppiabaseProspetto::AggiornaControlliAttivi()
{
    if (!parametri)
        return;
    const bool accounts = !parametri->opzioneSoloTotali;
    saldoZeroCheckBox->setEnabled(accounts);
    conMovCheckBox->setEnabled(accounts);
    const bool external = parametri->tipoProspetto == TipoEsterno;
    fileProspettoLineEdit->setEnabled(external);
    fileProspettoButton->setEnabled(external);
    mancaRagrCheckBox->setEnabled(external);
    // Returning here also spares the other kinds the check of the report file.
    if (!external) {
        ncdContiComboBox->setEnabled(false);
        return;
    }
    // A report file that lists the accounts itself needs no grouping column.
    ProspettoParam prova;
    // The check runs on temporary parameters holding only the path now in the edit, so text not
    // yet stored is taken into account and the page's own parameters stay out of it.
    prova.csFileProsp = fileProspettoLineEdit->text();
    KivCartella *file = document ? document->GetDocument() : nullptr;
    // Has to be noted before VerificaConti runs: afterwards a table that was already there could
    // not be told from one the check created.
    const bool hadWorkTable = file && file->GetTabDati(TabellaLavoroVerifica);
    AccountingReportDoppia report(document, prova);
    const bool listsAccounts = report.VerificaConti();
    // The check leaves its work table behind; the document must not keep what only this page
    // asked for.
    if (file && !hadWorkTable) {
        if (KDTabDati *work = file->GetTabDati(TabellaLavoroVerifica))
            (void)file->RemoveDataUnit(work);
    }
    ncdContiComboBox->setEnabled(!listsAccounts);
}

void TabDoppiabaseProspetto::SetTipo(int tipo)
{
    // Stored before the refresh, which reads tipoProspetto to decide what to enable.
    if (parametri)
        parametri->tipoProspetto = tipo;
    AggiornaControlliAttivi();
}

void TabDoppiabaseProspetto::CmButtonReportNormale()
{
    SetTipo(TipoComeConti);
}

void TabDoppiabaseProspetto::CmButtonReportPerClasse()
{
    SetTipo(TipoPerClasse);
}

void TabDoppiabaseProspetto::CmButtonReportEsterno()
{
    SetTipo(TipoEsterno);
}

void TabDoppiabaseProspetto::CmButtonSoloTotali()
{
    if (parametri)
        parametri->opzioneSoloTotali = SoloTotCheckBox->isChecked();
    AggiornaControlliAttivi();
}

void TabDoppiabaseProspetto::CmButtonSfoglia()
{
    if (!parametri)
        return;
    (void)LeggiDatiDialog();
    const KivCartella *file = document ? document->GetDocument() : nullptr;
    // Without a document the path is used as typed, and the chosen one is stored as it comes.
    const QString start =
        file ? file->AggiungiPathCartella(fileProspettoLineEdit->text()) : fileProspettoLineEdit->text();
    const QString chosen = kiv::GetUserDialogs().ChooseOpenFile(
        AppText(AppText::CAPTION_APRI_FILE).GetText(), start,
        FileTypeFilterString(FileTypeFilter(1), true));
    // Cancelling keeps the file path, but the values LeggiDatiDialog wrote above are already in
    // the parameters.
    if (chosen.isEmpty())
        return;
    parametri->csFileProsp = file ? file->RimuoviPathCartella(chosen) : chosen;
    // Refills the whole page from the parameters; edits in the other controls survive because
    // LeggiDatiDialog stored them at the start of this slot.
    AggiornaDatiDialog();
}

bool TabDoppiabaseProspetto::LeggiDatiDialog()
{
    if (!parametri)
        return true;
    const QString selected = ncdContiComboBox->currentText();
    // Stays in force when nothing is selected or no name matches, so an empty combo box stores
    // 1015.
    int id = ColonnaRaggruppamentoDefault;
    for (const TipoDefCampo &column : qAsConst(listaCampi)) {
        // The test for an empty selection keeps it from matching a column that has no name. The
        // first match wins.
        if (!selected.isEmpty() && CStringTesto::compareString(column.XmlName, selected) == 0) {
            id = column.Number;
            break;
        }
    }
    // Written for each report kind, even while the combo box is disabled.
    parametri->ncdGRConti = id;
    // Under the other kinds the stored path is left alone, even if the edit was changed before the
    // kind was switched.
    if (parametri->tipoProspetto == TipoEsterno)
        parametri->csFileProsp = fileProspettoLineEdit->text();
    // Disabled boxes keep and write the state they show.
    parametri->opzioneSoloTotali = SoloTotCheckBox->isChecked();
    parametri->opzioneConMovimento = conMovCheckBox->isChecked();
    parametri->opzioneSaldoZero = saldoZeroCheckBox->isChecked();
    parametri->opzioneEscludiGruppiSenzaConti = gruppiSenzaContiCheckBox->isChecked();
    parametri->opzioneSegnalaMancaRagr = mancaRagrCheckBox->isChecked();
    return true;
}
