/*
 * Lets the user set up a sheet of labels through three pages that share one layout object. Each
 * page loads its widgets from the layout when it is built and writes them back in LeggiDatiDialog,
 * which returns false only for a start position outside the sheet. The label text has two forms,
 * column ids in the layout and column names in the editor, and one scanner translates in both
 * directions with a different lookup for each. The layout has to outlive the dialog, while the
 * compose page keeps its own copy of the columns.
 */
#include "dlgrubricastampa.h"

#include "appglobals.h"
#include "msgmgr.h"
#include "rubrmsg.h"
#include "strustampaetichette.h"

#include <QCoreApplication>
#include <QStandardItemModel>

#include <cmath>
#include <functional>

namespace {

// A margin shown as 0.29 cm is 28.999999... hundredths in binary: the nearest whole hundredth
// is stored, so that what the user typed is what the file keeps.
double Hundredths(double centimetres)
{
    // lround takes halves away from zero, where a plain cast would cut 28.999999 down to 28.
    return double(std::lround(centimetres * 100));
}

// Reads a label text left to right, copying escapes and characters, and hands every marker
// text between "<" and the next ">" to convert; a converted marker is replaced by "<",
// the converted text, ">", any other marker is read on character by character.
QString ConvertMarkers(const QString &text, const std::function<QString(const QString &)> &convert)
{
    QString out;
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        // An escaped character is copied together with its backslash, so it can neither open a
        // marker nor escape what follows. In \<3> the bracket is plain text and 3 is not looked
        // up; in \\<3> the two backslashes form a pair and <3> is a marker again.
        if (c == QLatin1Char('\\') && i + 1 < length &&
            (text.at(i + 1) == QLatin1Char('<') || text.at(i + 1) == QLatin1Char('>') ||
             text.at(i + 1) == QLatin1Char('\\'))) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (c == QLatin1Char('<')) {
            const int close = text.indexOf(QLatin1Char('>'), i + 1);
            // This fails both for a missing ">", where indexOf gives -1, and for an empty "<>";
            // the "<" is then copied as text.
            if (close > i + 1) {
                const QString converted = convert(text.mid(i + 1, close - i - 1));
                // An empty result means the marker is unknown. Only its "<" is copied and reading
                // goes on right behind it, so in <<3> the text "<3" is refused first and the inner
                // <3> still gets its turn.
                if (!converted.isEmpty()) {
                    out += QLatin1Char('<') + converted + QLatin1Char('>');
                    // Continuing behind the ">" keeps the converted text from being scanned again.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

} // namespace

TabStampaLabel::TabStampaLabel(StruStampaEtichette *layout, QWidget *parent)
    : TabWidgetBase(parent), m_layout(layout)
{
    setupUi(this);
    AggiornaDatiDialog();
}

void TabStampaLabel::AggiornaDatiDialog()
{
    for (QSpinBox *box : {startPosHorizontalSpinBox, startPosVerticalSpinBox, copiesCountSpinBox}) {
        // The minimum of 1 guarantees that the positions, stored one lower, never become negative.
        box->setMinimum(1);
        box->setValue(1);
    }
    selectedRowsOnlyCheckBox->setChecked(m_layout->soloRigheSelezionate);
    // A bound of -1 stands for no selected rows, so the choice is open only when both ends are
    // set.
    selectedRowsOnlyCheckBox->setEnabled(m_layout->rigaSelezionataDa != -1 &&
                                         m_layout->rigaSelezionataA != -1);
    warnTextExceedLabelCheckBox->setChecked(m_layout->warnError);
}

bool TabStampaLabel::LeggiDatiDialog()
{
    m_layout->nrCopie = copiesCountSpinBox->value();
    // Positions are shown from 1 and stored from 0. On a sheet with 3 labels across, column 3 is
    // stored as 2 and passes the check below, while column 4 is stored as 3 and is refused.
    m_layout->colonnaInizio = startPosHorizontalSpinBox->value() - 1;
    m_layout->rigaInizio = startPosVerticalSpinBox->value() - 1;
    // The dialog closes even when the start lies outside the sheet, so the two choices are
    // kept in every case: the user's changes would otherwise be lost without a word.
    m_layout->soloRigheSelezionate = selectedRowsOnlyCheckBox->isChecked();
    m_layout->warnError = warnTextExceedLabelCheckBox->isChecked();
    if (m_layout->rigaInizio < m_layout->nrLabelVert &&
        m_layout->colonnaInizio < m_layout->nrLabelOriz)
        return true;
    ToolMgr::GetMsgMgr()->AddMsg(RubrMsg(RubrMsg::NOVALINIZIOLABEL));
    return false;
}

TabPageSettingsLabel::TabPageSettingsLabel(StruStampaEtichette *layout, QWidget *parent)
    : TabWidgetBase(parent), m_layout(layout)
{
    setupUi(this);
    // A sheet of no labels across or down divides by zero when it is printed.
    numberColumnsSpinBox->setMinimum(1);
    numberRowsSpinBox->setMinimum(1);
    // Loading comes after the minimums on purpose: a stored count of 0 is then raised to 1 by the
    // spin box and written back as 1.
    AggiornaDatiDialog();
}

void TabPageSettingsLabel::AggiornaDatiDialog()
{
    const StruStampaEtichette &l = *m_layout;
    pageLeftMarginSpinBox->setValue(l.margineFoglioSx / 100);
    pageRightMarginSpinBox->setValue(l.margineFoglioDx / 100);
    pageTopMarginSpinBox->setValue(l.margineFoglioAlto / 100);
    pageBottomMarginSpinBox->setValue(l.margineFoglioBasso / 100);
    numberColumnsSpinBox->setValue(l.nrLabelOriz);
    numberRowsSpinBox->setValue(l.nrLabelVert);
    printLandscapeCheckBox->setChecked(l.isLandscape);
    // Only the value 1 ticks the box; any other stored value shows as unticked and is saved as 0.
    arrangeLabelsRightToLeftCheckBox->setChecked(l.direzioneDiStampa == 1);
    labelLeftMarginSpinBox->setValue(l.margineLabelSx / 100);
    labelRightMarginSpinBox->setValue(l.margineLabelDx / 100);
    labelTopMarginSpinBox->setValue(l.margineLabelAlto / 100);
    labelBottomMarginSpinBox->setValue(l.margineLabelBasso / 100);
    textCenterHoriziontallyCheckBox->setChecked(l.isCenterTextOriz);
    textCenterVerticallyCheckBox->setChecked(l.isCenterTextVert);
    fontBaseSizeSpinBox->setValue(l.defaultFontSize);
    fontSizeReduceToFitCheckBox->setChecked(l.isCorpoAuto);
    fontMinSizeSpinBox->setValue(l.minFontSize);
    fontMinSizeSpinBox->setEnabled(l.isCorpoAuto);
}

bool TabPageSettingsLabel::LeggiDatiDialog()
{
    StruStampaEtichette &l = *m_layout;
    l.margineFoglioSx = Hundredths(pageLeftMarginSpinBox->value());
    l.margineFoglioDx = Hundredths(pageRightMarginSpinBox->value());
    l.margineFoglioAlto = Hundredths(pageTopMarginSpinBox->value());
    l.margineFoglioBasso = Hundredths(pageBottomMarginSpinBox->value());
    l.nrLabelOriz = numberColumnsSpinBox->value();
    l.nrLabelVert = numberRowsSpinBox->value();
    l.isLandscape = printLandscapeCheckBox->isChecked();
    l.direzioneDiStampa = arrangeLabelsRightToLeftCheckBox->isChecked() ? 1 : 0;
    l.margineLabelSx = Hundredths(labelLeftMarginSpinBox->value());
    l.margineLabelDx = Hundredths(labelRightMarginSpinBox->value());
    l.margineLabelAlto = Hundredths(labelTopMarginSpinBox->value());
    l.margineLabelBasso = Hundredths(labelBottomMarginSpinBox->value());
    l.isCenterTextOriz = textCenterHoriziontallyCheckBox->isChecked();
    l.isCenterTextVert = textCenterVerticallyCheckBox->isChecked();
    l.isCorpoAuto = fontSizeReduceToFitCheckBox->isChecked();
    // A size below 1 is ignored and the layout keeps the one it had; other sizes are rounded to a
    // whole number. The smallest size below follows the same rule.
    if (fontBaseSizeSpinBox->value() >= 1)
        l.defaultFontSize = int(std::lround(fontBaseSizeSpinBox->value()));
    if (fontMinSizeSpinBox->value() >= 1)
        l.minFontSize = int(std::lround(fontMinSizeSpinBox->value()));
    return true;
}

TabDisponiCampiLabel::TabDisponiCampiLabel(StruStampaEtichette *layout, const StruVista &columns,
                                           QWidget *parent)
    : TabWidgetBase(parent), m_layout(layout), m_columns(columns)
{
    setupUi(this);
    m_model = new QStandardItemModel(this);
    for (int i = 0; i < m_columns.GetCount(); ++i) {
        const TipoDefCampo &definition = m_columns.At(i);
        auto *item = new QStandardItem(definition.XmlName);
        // The id travels with the item, so inserting a field does not depend on the row it stands
        // in.
        item->setData(definition.Number, Qt::UserRole);
        item->setEditable(false);
        m_model->appendRow(item);
    }
    fieldsListView->setModel(m_model);
    fieldsListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fieldsListView->setDragDropMode(QAbstractItemView::NoDragDrop);
    labelCompositionTextEdit->setAcceptDrops(false);
    // Both ways of adding a field end in the overload that takes an index; the button has no index
    // of its own and uses the list's current item. The slot is overloaded, so qOverload has to
    // name the one that is meant.
    connect(fieldsListView, &QListView::doubleClicked, this,
            qOverload<const QModelIndex &>(&TabDisponiCampiLabel::CmAddCampoInLabel));
    connect(addFieldButton, &QPushButton::clicked, this,
            qOverload<>(&TabDisponiCampiLabel::CmAddCampoInLabel));
    AggiornaDatiDialog();
}

void TabDisponiCampiLabel::AggiornaDatiDialog()
{
    labelCompositionTextEdit->setPlainText(GetTestoLabel());
    preserveLinesSpacesCheckBox->setChecked(m_layout->preservaLineFeeds);
}

bool TabDisponiCampiLabel::LeggiDatiDialog()
{
    SetTestoLabel();
    m_layout->preservaLineFeeds = preserveLinesSpacesCheckBox->isChecked();
    return true;
}

void TabDisponiCampiLabel::CmAddCampoInLabel()
{
    CmAddCampoInLabel(fieldsListView->currentIndex());
}

void TabDisponiCampiLabel::CmAddCampoInLabel(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int id = index.data(Qt::UserRole).toInt();
    TipoDefCampo definition;
    // An item without data reads as 0, so this also covers a missing id. The name is fetched again
    // from the columns rather than taken from the item's text.
    if (id == 0 || !m_columns.GetDefCampo(id, definition))
        return;
    // As with typing, text selected in the editor is replaced by the marker.
    labelCompositionTextEdit->insertPlainText(QLatin1Char('<') + definition.XmlName +
                                              QLatin1Char('>'));
}

// Reads the layout, not the editor. With a column 12 named City, the stored <12> is shown as
// <City>; a marker that is no number, or whose id is not among the columns, is shown unchanged, so
// nothing is lost on the way back.
QString TabDisponiCampiLabel::GetTestoLabel()
{
    return ConvertMarkers(m_layout->testoLabel, [this](const QString &marker) {
        bool ok = false;
        const int id = marker.toInt(&ok, 10);
        TipoDefCampo definition;
        if (!ok || id <= 0 || !m_columns.GetDefCampo(id, definition))
            return QString();
        return definition.XmlName;
    });
}

// Reverse of GetTestoLabel, writing to the layout: <City> becomes <12> again. The comparison
// respects case, so <city> stays as typed, as does a number that names no column. If two columns
// share a name, the first one with a positive id is taken.
void TabDisponiCampiLabel::SetTestoLabel()
{
    m_layout->testoLabel =
        ConvertMarkers(labelCompositionTextEdit->toPlainText(), [this](const QString &marker) {
            for (int i = 0; i < m_columns.GetCount(); ++i) {
                const TipoDefCampo &definition = m_columns.At(i);
                if (definition.Number > 0 && definition.XmlName == marker)
                    return QString::number(definition.Number);
            }
            return QString();
        });
}

DlgRubricaStampa::DlgRubricaStampa(StruStampaEtichette *layout, const StruVista &columns,
                                   QWidget *parent)
    : DlgTabBase(parent)
{
    // All three pages get the same layout pointer, so what one page writes is what the others see
    // when they next read the layout.
    m_print = new TabStampaLabel(layout, this);
    m_settings = new TabPageSettingsLabel(layout, this);
    m_compose = new TabDisponiCampiLabel(layout, columns, this);
    AddTabUsingTitle(m_print);
    AddTabUsingTitle(m_settings);
    AddTabUsingTitle(m_compose);
    setWindowTitle(GetTitle());
}

QString DlgRubricaStampa::GetTitle()
{
    return QCoreApplication::translate("DlgRubricaStampa", "Labels");
}
