/*
 * Shows how the amount columns are subdivided and writes each choice into the parameters from the
 * widget's own slot. The constructor fills the combo models, connects the slots and only then
 * calls AggiornaDatiDialog, which relies on the connected combo slots to bring the fields in line
 * with the rows shown. Choosing a segment level runs CmSegmentiTitoli, which loads that level's
 * checkable list; ticking a row runs ListaSegmentiChanged, which brings the "(Select all)" row
 * into step and saves the level's ticks. The parameters hold the ticks as pairs of level text and
 * segment key.
 */
#include "tabselezionasuddivisioneperiodo.h"

#include "appextention.h"
#include "contbase.h"
#include "crealistaserie_parametri.h"
#include "kdtabdati.h"
#include "kivpairmodel.h"
#include "listaconti.h"
#include "strucampichiavisort.h"
#include "styletext.h"
#include "columnids.h"

#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

// Data kept on each row of the segment list: the level as decimal text and the segment key, the
// two halves of a pair in listaSegmenti.
constexpr int kRuoloLivello = Qt::UserRole;
constexpr int kRuoloChiave = Qt::UserRole + 1;

// The combo shows column 1 of the model; the slots never use that text but ask the model for the
// key of the current row.
KivPairModel *ModelloCombo(QComboBox *combo, QObject *owner)
{
    auto *model = new KivPairModel(owner);
    combo->setModel(model);
    combo->setModelColumn(1);
    return model;
}

// Selects the row of the key, the first row when none has it.
void SelezionaChiave(QComboBox *combo, const KivPairModel *model, const QString &key)
{
    // On an empty model Qt leaves the combo without a current row, so its index stays -1.
    const int row = model->kivFindRowFromKey(key);
    combo->setCurrentIndex(row >= 0 ? row : 0);
}

// The same for a combo whose slot writes its field: the slot runs whether or not the row
// changes, so the field always ends up holding what is shown.
void MostraChiave(QComboBox *combo, const KivPairModel *model, const QString &key)
{
    {
        // Qt emits currentIndexChanged only when the index differs. With row 0 shown and row 0
        // wanted, the index goes silently to -1 and then to 0, and this last step runs the slot.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(-1);
    }
    SelezionaChiave(combo, model, key);
}

QString ChiaveCorrente(const QComboBox *combo, const KivPairModel *model)
{
    // Without a row the key is empty, which the callers that read a number turn into 0.
    const int row = combo->currentIndex();
    return row >= 0 && row < model->rowCount() ? model->kivGetKey(row) : QString();
}

} // namespace

TabSelezionaSuddivisionePeriodo::TabSelezionaSuddivisionePeriodo(
    ContBase *document, CreaListaSerie_Parametri *parametri, QWidget *parentDialog)
    : TabWidgetBase(parentDialog), document(document), parametri(parametri)
{
    setupUi(this);
    listaSuddivisioni = CreaListaFrequenzeSuddivisione();
    modelSuddivisioni = ModelloCombo(suddivisionicomboBox, this);
    // The models are filled before the slots are connected, so filling them cannot overwrite the
    // parameters with whatever row a combo shows meanwhile.
    modelSuddivisioni->kivFillListaCc(listaSuddivisioni, nullptr);
    modelSingoloSegmento = ModelloCombo(singoloSegmentoComboBox, this);
    CreaListaSingoloSegmento();
    modelTitoliSegmenti = ModelloCombo(titoliSegmentiComboBox, this);
    CreaListaTitoliSegmenti();
    modelTipiIntestazione = ModelloCombo(intestazioneSegmentiComboBox, this);
    CreaListaTipiIntestazioneSegmento();
    SelezionaIntestazione();

    modelSegmenti = new QStandardItemModel(segmentiListView);
    segmentiListView->setModel(modelSegmenti);
    segmentiListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    segmentiListView->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Reads listaTitoliSegmenti, so it must come after CreaListaTitoliSegmenti.
    suddivisioneSegmentiRadioButton->setEnabled(HaLivelliSegmento());
    segmentiGroupWidget->setVisible(HaLivelliSegmento());

    // The radio buttons use clicked, which Qt emits for a user's click but not for setChecked, so
    // AggiornaDatiDialog can set them without starting the slots that call it.
    connect(suddivisioneNessunaRadioButton, &QRadioButton::clicked, this,
            &TabSelezionaSuddivisionePeriodo::CmSuddivisione_Nessuna);
    connect(suddivisioneSpecifRadioButton, &QRadioButton::clicked, this,
            &TabSelezionaSuddivisionePeriodo::CmSuddivisione_Specificata);
    connect(suddivisioneSegmentiRadioButton, &QRadioButton::clicked, this,
            &TabSelezionaSuddivisionePeriodo::CmSuddivisione_Segmenti);
    connect(suddivisionicomboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TabSelezionaSuddivisionePeriodo::CmSuddivisione);
    connect(singoloSegmentoComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TabSelezionaSuddivisionePeriodo::CmSingoloSegmento);
    connect(titoliSegmentiComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TabSelezionaSuddivisionePeriodo::CmSegmentiTitoli);
    connect(conColonnaTotaleCheckBox, &QCheckBox::toggled, this,
            &TabSelezionaSuddivisionePeriodo::CmConColTotale);
    connect(periodoAnnoCompletocheckBox, &QCheckBox::toggled, this,
            &TabSelezionaSuddivisionePeriodo::CmAnnoCompleto);
    connect(maxNrPeriodiLineEdit, &QLineEdit::textChanged, this,
            &TabSelezionaSuddivisionePeriodo::CmMaxPeriodi);
    connect(conTotaleSegCheckBox, &QCheckBox::toggled, this,
            &TabSelezionaSuddivisionePeriodo::CmConColTotaleSegmenti);
    connect(modelSegmenti, &QStandardItemModel::itemChanged, this,
            &TabSelezionaSuddivisionePeriodo::ListaSegmentiChanged);

    // Must follow the connections: MostraChiave counts on the combo slots to write the fields and,
    // for the level combo, to load the segment list.
    AggiornaDatiDialog();
    CmSegmentiTitoli();
}

ListaContCampo TabSelezionaSuddivisionePeriodo::Segmenti(int kind, int livello) const
{
    ListaContCampo entries;
    if (!document)
        return entries;
    OpzioniListaSegmenti options;
    options.tabDopoId = false;
    options.tipo = kind;
    options.livello = livello;
    // One list over both tables, so an id both have is listed once.
    ListaConti list;
    list.CaricaSegmenti(document->GetTabellaConti(kiv::tab::Accounts), options);
    list.CaricaSegmenti(document->GetTabellaConti(kiv::tab::Categories), options);
    entries = list.GetEntries();
    // The tables were loaded one after the other; sorting afterwards gives their segments one
    // common order.
    StruCampiChiaviSort byId;
    byId.SetChiave(0, ListaConti::KeyId, true);
    entries.Sort(byId);
    return entries;
}

int TabSelezionaSuddivisionePeriodo::LivelloSelezionato() const
{
    // The level rows have keys made of colons, as many as the level: AggiornaDatiDialog looks for
    // "::" to show level 2.
    return GetSegmentLevel(ChiaveCorrente(titoliSegmentiComboBox, modelTitoliSegmenti));
}

void TabSelezionaSuddivisionePeriodo::CreaListaSingoloSegmento()
{
    listaSingoloSegmento.Clear();
    // No restriction first.
    listaSingoloSegmento.Append(ContCampo());
    // Level 0 takes the segments of every level. The blank entry stays in row 0, the row
    // SelezionaChiave falls back to, so a stored segment the document does not have ends as no
    // restriction.
    listaSingoloSegmento.AppendAll(Segmenti(OpzioniListaSegmenti::SoloValori, 0));
    modelSingoloSegmento->kivFillListaCc(listaSingoloSegmento, nullptr);
}

void TabSelezionaSuddivisionePeriodo::CreaListaTitoliSegmenti()
{
    // This list also answers HaLivelliSegmento: when it is empty the segment button is disabled
    // and a stored kind 2 is shown as no subdivision.
    listaTitoliSegmenti = Segmenti(OpzioniListaSegmenti::SoloLivelli, 0);
    modelTitoliSegmenti->kivFillListaCc(listaTitoliSegmenti, nullptr);
}

void TabSelezionaSuddivisionePeriodo::CreaListaTipiIntestazioneSegmento()
{
    listaTipiIntestazione.Clear();
    // The position in this array becomes the key and the value of intestazioneSegmenti: 0 code, 1
    // description, 2 alternative text. Reordering it would change the meaning of values already
    // held in the parameters.
    const StyleText::Code kinds[] = {StyleText::SEGMENT_HEADER_CODE,
                                     StyleText::SEGMENT_HEADER_DESCRIPTION,
                                     StyleText::SEGMENT_HEADER_ALTTEXT};
    for (int i = 0; i < 3; ++i) {
        ContCampo entry;
        // Field 1 takes the key that SelezionaIntestazione looks up, field 3 the text to show.
        entry.SetString(1, QString::number(i));
        entry.SetString(3, StyleText(kinds[i]).GetText());
        listaTipiIntestazione.Append(entry);
    }
    modelTipiIntestazione->kivFillListaCc(listaTipiIntestazione, nullptr);
}

void TabSelezionaSuddivisionePeriodo::SelezionaIntestazione()
{
    SelezionaChiave(intestazioneSegmentiComboBox, modelTipiIntestazione,
                    QString::number(parametri ? parametri->intestazioneSegmenti : 0));
}

void TabSelezionaSuddivisionePeriodo::LimitaTipiIntestazioneSegmento()
{
    CreaListaTipiIntestazioneSegmento();
    // Removing from the end keeps keys 0 and 1 on their rows. A stored 2 then has no row, the
    // first one is shown instead, and LeggiDatiDialog writes 0.
    while (listaTipiIntestazione.GetCount() > 2)
        listaTipiIntestazione.RemoveAt(listaTipiIntestazione.GetCount() - 1);
    modelTipiIntestazione->kivFillListaCc(listaTipiIntestazione, nullptr);
    SelezionaIntestazione();
}

void TabSelezionaSuddivisionePeriodo::AggiornaDatiDialog()
{
    if (!parametri)
        return;
    {
        // Without the blockers, setting the check boxes would run their slots, which write the
        // parameters and announce a change the user did not make.
        const QSignalBlocker none(suddivisioneNessunaRadioButton);
        const QSignalBlocker periods(suddivisioneSpecifRadioButton);
        const QSignalBlocker segments(suddivisioneSegmentiRadioButton);
        const QSignalBlocker totals(conColonnaTotaleCheckBox);
        const QSignalBlocker year(periodoAnnoCompletocheckBox);
        const QSignalBlocker segmentTotals(conTotaleSegCheckBox);
        // The kinds are 0 for none, 1 for periods and 2 for segments. Just one of the two groups
        // of widgets shows, or neither.
        if (parametri->tipoSuddivisione == 1) {
            suddivisioneSpecifRadioButton->setChecked(true);
            periodoGroupWidget->show();
            segmentiGroupWidget->hide();
        } else if (parametri->tipoSuddivisione == 2 && HaLivelliSegmento()) {
            suddivisioneSegmentiRadioButton->setChecked(true);
            periodoGroupWidget->hide();
            segmentiGroupWidget->show();
        } else {
            // A stored kind the document cannot show stays stored.
            suddivisioneNessunaRadioButton->setChecked(true);
            periodoGroupWidget->hide();
            segmentiGroupWidget->hide();
        }
        // The combos' and the edit's slots stay connected: a value no row has leaves the
        // first row's in the field, also when the first row was already shown.
        MostraChiave(suddivisionicomboBox, modelSuddivisioni,
                        QString::number(parametri->contiPeriodiNrMesi));
        MostraChiave(singoloSegmentoComboBox, modelSingoloSegmento,
                        parametri->csSegmentoPeriodi);
        // Level 3 is looked up as ":::"; a negative level counts as 0, an empty key. Showing the
        // row runs CmSegmentiTitoli, which stores the level of the row actually shown and loads
        // its segments.
        MostraChiave(titoliSegmentiComboBox, modelTitoliSegmenti,
                        QString(qMax(0, parametri->nrLivelloSegmento), QLatin1Char(':')));
        conColonnaTotaleCheckBox->setChecked(parametri->colonnaTotalePeriodi);
        periodoAnnoCompletocheckBox->setChecked(parametri->periodiAnnoCompleto);
        conTotaleSegCheckBox->setChecked(parametri->colonnaTotaleSegmenti);
        maxNrPeriodiLineEdit->setText(QString::number(parametri->maxNrPeriodi));
    }
    AbilitaPeriodoAnnoCompleto();
}

bool TabSelezionaSuddivisionePeriodo::LeggiDatiDialog()
{
    // The other fields were written by their slots as they changed. With no row selected the empty
    // key reads as 0.
    if (parametri)
        parametri->intestazioneSegmenti =
            ChiaveCorrente(intestazioneSegmentiComboBox, modelTipiIntestazione).toInt();
    return true;
}

void TabSelezionaSuddivisionePeriodo::AbilitaPeriodoAnnoCompleto()
{
    // The full-year box shows only for subdivision by period and while the report has no period of
    // its own. It depends on tipoSuddivisione, so AggiornaDatiDialog calls this after every change
    // of kind.
    periodoAnnoCompletocheckBox->setVisible(parametri && parametri->tipoSuddivisione == 1 &&
                                            !parametri->periodo.periodoSpecificato);
}

void TabSelezionaSuddivisionePeriodo::CaricaListaSegmenti(int livello)
{
    if (!parametri)
        return;
    const QString livelloTesto = QString::number(livello);
    {
        // Changing the state of a row already in the model emits itemChanged. That stays quiet
        // here, and ListaSegmentiChanged is called by hand in the one case that needs it.
        const QSignalBlocker blocker(modelSegmenti);
        modelSegmenti->clear();
        if (document && document->GetTabellaConti(kiv::tab::Accounts) && livello > 0) {
            const ListaContCampo segments = Segmenti(OpzioniListaSegmenti::SoloValori, livello);
            for (int i = 0; i < segments.GetCount(); ++i) {
                const QString id = segments.At(i).Valore(ListaConti::KeyId);
                // Cuts the leading colons off the id: "::10" has level 2 and key "10". An id of
                // colons alone has an empty key and is shown as "*".
                const QString key = id.mid(GetSegmentLevel(id));
                auto *item = new QStandardItem((key.isEmpty() ? QStringLiteral("*") : key) +
                                               QLatin1Char(' ') +
                                               segments.At(i).Valore(ListaConti::KeyOrigine));
                item->setCheckable(true);
                item->setData(livelloTesto, kRuoloLivello);
                item->setData(key, kRuoloChiave);
                item->setCheckState(
                    parametri->listaSegmenti.count({livelloTesto, key}) ? Qt::Checked
                                                                         : Qt::Unchecked);
                modelSegmenti->appendRow(item);
            }
        }
        auto *selectAll = new QStandardItem(tr("(Select all)"));
        selectAll->setCheckable(true);
        selectAll->setData(livelloTesto, kRuoloLivello);
        selectAll->setData(chiaveSelectAll, kRuoloChiave);
        // Goes in as row 0, above the segments. The loops that count or save segments start at row
        // 1 and depend on this place.
        modelSegmenti->insertRow(0, selectAll);

        // A level with no entry yet, or whose entry is true, gets all its rows ticked, including
        // segments that were not there when the entry was stored. Only an entry of false lets the
        // single ticks read from listaSegmenti stand.
        const auto all = parametri->listaSelezionaTuttiSegmenti.constFind(livello);
        if (all == parametri->listaSelezionaTuttiSegmenti.constEnd() || all.value()) {
            selectAll->setCheckState(Qt::Checked);
            ListaSegmentiChanged(selectAll);
        } else {
            bool anyChecked = false;
            for (int row = 1; row < modelSegmenti->rowCount(); ++row)
                anyChecked = anyChecked || modelSegmenti->item(row)->checkState() == Qt::Checked;
            selectAll->setCheckState(anyChecked ? Qt::PartiallyChecked : Qt::Unchecked);
        }
    }
}

void TabSelezionaSuddivisionePeriodo::ListaSegmentiChanged(QStandardItem *item)
{
    if (!item || !parametri)
        return;
    {
        // The states set below would emit itemChanged and run this slot again for each row.
        const QSignalBlocker blocker(modelSegmenti);
        const int livello = item->data(kRuoloLivello).toString().toInt();
        if (item->data(kRuoloChiave).toString() == chiaveSelectAll) {
            // Anything but a full tick clears the whole list, so a partial state on this row is
            // never passed on to the segments.
            const Qt::CheckState state =
                item->checkState() == Qt::Checked ? Qt::Checked : Qt::Unchecked;
            for (int row = 0; row < modelSegmenti->rowCount(); ++row)
                modelSegmenti->item(row)->setCheckState(state);
            parametri->listaSelezionaTuttiSegmenti[livello] = state == Qt::Checked;
        } else {
            // Row 0 is not a segment. With three segments, two ticks make "(Select all)" partial
            // and store false for the level; the third tick makes it full and stores true.
            const int segments = modelSegmenti->rowCount() - 1;
            int checked = 0;
            for (int row = 1; row < modelSegmenti->rowCount(); ++row) {
                if (modelSegmenti->item(row)->checkState() == Qt::Checked)
                    ++checked;
            }
            const Qt::CheckState state = checked == segments
                                             ? Qt::Checked
                                             : checked > 0 ? Qt::PartiallyChecked : Qt::Unchecked;
            if (QStandardItem *selectAll = modelSegmenti->item(0))
                selectAll->setCheckState(state);
            parametri->listaSelezionaTuttiSegmenti[livello] = state == Qt::Checked;
        }
        // Saved before the signal below, so whoever listens finds the parameters already up to
        // date.
        SalvaListaSegmenti();
    }
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::SalvaListaSegmenti()
{
    // The level comes from the combo, not from the items, so the list must be the one loaded for
    // the combo's current row. Without a level nothing is saved.
    const int livello = LivelloSelezionato();
    if (!parametri || livello <= 0)
        return;
    const QString livelloTesto = QString::number(livello);
    auto &segments = parametri->listaSegmenti;
    // Drops only this level's pairs before the ticked ones are added back; the pairs of other
    // levels keep their choices.
    for (auto it = segments.begin(); it != segments.end();) {
        if (it->first == livelloTesto)
            it = segments.erase(it);
        else
            ++it;
    }
    // Starting at row 0 would store the key of "(Select all)" as if it were a segment.
    for (int row = 1; row < modelSegmenti->rowCount(); ++row) {
        const QStandardItem *item = modelSegmenti->item(row);
        if (item->checkState() == Qt::Checked)
            segments.insert({livelloTesto, item->data(kRuoloChiave).toString()});
    }
}

void TabSelezionaSuddivisionePeriodo::CmSuddivisione_Nessuna(bool)
{
    if (!parametri)
        return;
    // Set before the refresh, which reads the kind to decide which widgets to show. The refresh
    // also runs the combo slots, so one click can send suddivisioneChanged several times; the last
    // one comes when all is set.
    parametri->tipoSuddivisione = 0;
    AggiornaDatiDialog();
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmSuddivisione_Specificata(bool)
{
    if (!parametri)
        return;
    parametri->tipoSuddivisione = 1;
    AggiornaDatiDialog();
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmSuddivisione_Segmenti(bool)
{
    if (!parametri)
        return;
    parametri->tipoSuddivisione = 2;
    AggiornaDatiDialog();
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmSuddivisione()
{
    if (!parametri)
        return;
    // The key of the row is a number in text form; without a row the field becomes 0.
    parametri->contiPeriodiNrMesi = ChiaveCorrente(suddivisionicomboBox, modelSuddivisioni).toInt();
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmSingoloSegmento()
{
    if (!parametri)
        return;
    parametri->csSegmentoPeriodi = ChiaveCorrente(singoloSegmentoComboBox, modelSingoloSegmento);
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmConColTotale(bool checked)
{
    if (!parametri)
        return;
    parametri->colonnaTotalePeriodi = checked;
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmAnnoCompleto(bool checked)
{
    if (!parametri)
        return;
    parametri->periodiAnnoCompleto = checked;
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmConColTotaleSegmenti(bool checked)
{
    if (!parametri)
        return;
    parametri->colonnaTotaleSegmenti = checked;
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmMaxPeriodi(const QString &text)
{
    if (!parametri)
        return;
    // Text that is not a whole number counts as 0: "12" gives 12, while "" and "12a" give 0. The
    // typed text itself is left as it is.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    parametri->maxNrPeriodi = ok ? value : 0;
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmSegmentiTitoli()
{
    // With no current row, as when the document has no segment levels, the stored level is kept.
    if (!parametri || titoliSegmentiComboBox->currentIndex() < 0)
        return;
    const int livello = LivelloSelezionato();
    // Stored before the list is loaded, because loading can already send suddivisioneChanged and
    // listeners would otherwise read the old level.
    parametri->nrLivelloSegmento = livello;
    CaricaListaSegmenti(livello);
    emit suddivisioneChanged();
}
