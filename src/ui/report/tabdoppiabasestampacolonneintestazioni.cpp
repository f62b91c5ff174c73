/*
 * Edits three header rows of a report column, each through a combo box of kinds and a line edit. A
 * row is stored as one string, either a fixed key or free text. The line edit holds that string
 * even when hidden, so LeggiDatiDialog copies the three edits without asking the combo boxes. A
 * pick goes through EvSelChange, which saves the page, replaces the picked row and refills the
 * controls.
 */
#include "tabdoppiabasestampacolonneintestazioni.h"

#include "colonnareport.h"
#include "kivpairmodel.h"

#include <QSignalBlocker>

namespace {

const QString kNone = QStringLiteral("<none>");
const QString kColumnName = QStringLiteral("<columnname>");
const QString kPeriod = QStringLiteral("<period>");
const QString kText = QStringLiteral("<text>");

bool IsHeaderKey(const QString &text)
{
    // kText is not among the keys, as it only selects the free-text entry of the combo box. A
    // header such as "Total", or an empty one, gives false.
    return text == kNone || text == kColumnName || text == kPeriod;
}

// The account, description and text columns have no period of their own.
bool HasPeriod(const QString &id)
{
    // The first two ids have to match whole, the third is a prefix: "TEXT_COLUMN::5" has no
    // period.
    return id != QLatin1String("VIRTUAL_ACCOUNT") && id != QLatin1String("VIRTUAL_DESCRIPTION") &&
           !id.startsWith(QLatin1String("TEXT_COLUMN::"));
}

bool HasPeriodRow(const ColonnaReport &column)
{
    return column.intestazione1 == kPeriod || column.intestazione2 == kPeriod ||
           column.intestazione3 == kPeriod;
}

} // namespace

TabDoppiabaseStampaColonneIntestazioni::TabDoppiabaseStampaColonneIntestazioni(
    ColonnaReport *colonna, QWidget *parent)
    : TabWidgetBase(parent), colonna(colonna)
{
    setupUi(this);
    const QString name = colonna ? colonna->nomeColonna : QString();
    scelte << qMakePair(kNone, tr("None"))
           << qMakePair(kColumnName,
                        QString(tr("Column Name") + QStringLiteral(" [") + name + QLatin1Char(']')));
    if (!colonna || HasPeriod(colonna->idColonna))
        scelte << qMakePair(kPeriod, tr("Period"));
    scelte << qMakePair(kText, tr("Text"));

    righe[0] = {header1ComboBox, header1LineEdit, nullptr};
    righe[1] = {header2ComboBox, header2LineEdit, nullptr};
    righe[2] = {header3ComboBox, header3LineEdit, nullptr};
    for (Riga &riga : righe) {
        // Each combo box has its own model, owned by the page, though all three hold the same
        // pairs.
        riga.model = new KivPairModel(this);
        for (const auto &scelta : qAsConst(scelte))
            riga.model->kivAddPair(scelta.first, scelta.second);
        riga.combo->setModel(riga.model);
        riga.combo->setModelColumn(1);
    }
    connect(header1ComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TabDoppiabaseStampaColonneIntestazioni::EvSelChange_ComboBox1);
    connect(header2ComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TabDoppiabaseStampaColonneIntestazioni::EvSelChange_ComboBox2);
    connect(header3ComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TabDoppiabaseStampaColonneIntestazioni::EvSelChange_ComboBox3);
    AggiornaDatiDialog();
}

// Callers have to check colonna first. The result is a reference into the column, so EvSelChange
// can assign through it; any index other than 0 or 1 means the third row.
QString &TabDoppiabaseStampaColonneIntestazioni::Intestazione(int riga)
{
    return riga == 0 ? colonna->intestazione1
                     : riga == 1 ? colonna->intestazione2 : colonna->intestazione3;
}

void TabDoppiabaseStampaColonneIntestazioni::AggiornaDatiDialog()
{
    if (!colonna)
        return;
    for (int i = 0; i < 3; ++i) {
        const Riga &riga = righe[i];
        // Without the blocker, setCurrentIndex would call EvSelChange, which would write and
        // refill the page from inside this loop.
        const QSignalBlocker blocker(riga.combo);
        const QString &header = Intestazione(i);
        riga.edit->setText(header);
        // A hidden edit still holds the key, so writing back keeps it.
        const bool key = IsHeaderKey(header);
        riga.edit->setVisible(!key);
        // A key that is not offered, such as "<period>" on an account column, shows the first
        // entry, "None", while the edit still holds the stored key.
        const int row = riga.model->kivFindRowFromKey(key ? header : kText);
        riga.combo->setCurrentIndex(row >= 0 ? row : 0);
    }
    visibleCheckBox->setChecked(colonna->visibile);
    onlyTotalCheckBox->setChecked(colonna->stampaSoloTotale);
}

void TabDoppiabaseStampaColonneIntestazioni::EvSelChange(int riga)
{
    if (!colonna)
        return;
    // What was typed in every row is kept.
    LeggiDatiDialog();
    const int row = righe[riga].combo->currentIndex();
    const QString key = row >= 0 ? righe[riga].model->kivGetKey(row) : QString();
    // Has to come after LeggiDatiDialog, which has just copied the row's old edit text into this
    // field. Picking "Period" stores "<period>"; picking "Text" stores an empty string, so typing
    // starts from a blank edit.
    Intestazione(riga) = IsHeaderKey(key) ? key : QString();
    // The period flag follows the rows as they now are, not as they were before the pick.
    colonna->visualizzaTestoPeriodo = HasPeriodRow(*colonna);
    // Puts the new string into the edit, or the next LeggiDatiDialog would bring the old one back,
    // and shows or hides the edit to match.
    AggiornaDatiDialog();
}

void TabDoppiabaseStampaColonneIntestazioni::EvSelChange_ComboBox1()
{
    EvSelChange(0);
}

void TabDoppiabaseStampaColonneIntestazioni::EvSelChange_ComboBox2()
{
    EvSelChange(1);
}

void TabDoppiabaseStampaColonneIntestazioni::EvSelChange_ComboBox3()
{
    EvSelChange(2);
}

bool TabDoppiabaseStampaColonneIntestazioni::LeggiDatiDialog()
{
    if (!colonna)
        return true;
    colonna->intestazione1 = header1LineEdit->text();
    colonna->intestazione2 = header2LineEdit->text();
    colonna->intestazione3 = header3LineEdit->text();
    // Computed after the three assignments because it reads them; a "<period>" typed by hand
    // counts as well.
    colonna->visualizzaTestoPeriodo = HasPeriodRow(*colonna);
    colonna->visibile = visibleCheckBox->isChecked();
    colonna->stampaSoloTotale = onlyTotalCheckBox->isChecked();
    return true;
}
