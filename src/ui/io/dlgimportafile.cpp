/*
 * Lets the user pick a kind of data, a format and a source for an import, and keeps the answers
 * per combination. The chosen kind drives everything: AggiornaDatiDialog rebuilds the format list
 * in m_voci and selects a row, and CmSelChangeTipo loads that row's file name, encoding and
 * clipboard choice from m_copia. LeggiDatiDialog goes the other way, from the controls to the
 * result members and m_copia. Only CmOk writes to the document's system table. Rows of the view
 * serve as indexes into m_voci, so the two must stay in the same order.
 */
#include "dlgimportafile.h"

#include "appmsg.h"
#include "apptext.h"
#include "contatext.h"
#include "contbase.h"
#include "cprogrversion.h"
#include "dlggestiscifiltri.h"
#include "filetypefilter.h"
#include "filterlibrary.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "scriptfilter.h"
#include "tipofile.h"
#include "userdialogs.h"

#include <QItemSelectionModel>
#include <QSignalBlocker>

#include <iterator>
#include <vector>

namespace {

// Columns of a format entry.
constexpr int kId = 1;
constexpr int kTesto = 3;
constexpr int kOrdine = 4;
constexpr int kFiltro = 7;
constexpr int kMostraFile = 8;
constexpr int kMostraUtf8 = 9;
constexpr int kMostraAppunti = 10;
constexpr int kIdScript = 11;

// File types of the program's filter table.
constexpr int kTipoDocumento = 1;
constexpr int kTipoTesto = 3;
constexpr int kTipoMt940 = 16;
constexpr int kTipoIso20022 = 17;

// These strings are written into the accounting document as system keys; renaming one makes the
// choices already stored under it unreachable.
const QString kUltimoTipo = QStringLiteral("LASTCHOICE_TIPOBASE");
const QString kUltimaVoce = QStringLiteral("LASTCHOICE_TIPORESULT");
const QString kNomeFile = QStringLiteral("FILENAME");
const QString kUtf8 = QStringLiteral("UTF8");
const QString kAppunti = QStringLiteral("USECLIPBOARD");

// The C library's reading of a remembered number: leading digits, 0 when there are none.
// Wider than int, so that a huge value is not taken for 0.
qint64 ValoreIntero(const QString &text)
{
    // Examples: " 12ab" gives 12, "-3" gives -3, and "abc" or a lone "-" gives 0.
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    const int digits = end;
    // At most 18 digits are taken, which a qint64 can always hold. A longer run is cut there, as
    // toLongLong would return 0 on overflow.
    while (end < t.size() && t[end].isDigit() && end - digits < 18)
        ++end;
    return end > digits ? t.left(end).toLongLong() : 0;
}

// Appends one built-in format to the list. The id is the number the caller gets back as the
// format; tipoFiltro and conTutti only shape the filter string used when browsing for a file.
void AggiungiVoce(ListaContCampo &voci, int id, int testo, int ordine, int tipoFiltro,
                  bool conTutti, bool testoUtf8)
{
    ContCampo voce;
    voce.SetInt(kId, id);
    QString nome = ContaText(testo).GetText();
    // Only some texts have a place for the document extension; calling arg() on a text without a
    // marker makes Qt log a warning.
    if (nome.contains(QLatin1String("%1")))
        nome = nome.arg(GetDocumentExtension());
    voce.SetString(kTesto, nome);
    voce.SetInt(kOrdine, ordine);
    voce.SetString(kFiltro, FileTypeFilterString(FileTypeFilter(tipoFiltro), conTutti));
    voce.SetInt(kMostraFile, 1);
    // Only the text formats have an encoding and can come from the clipboard.
    voce.SetString(kMostraUtf8, testoUtf8 ? QStringLiteral("1") : QStringLiteral("0"));
    if (testoUtf8)
        voce.SetInt(kMostraAppunti, 1);
    voci.Append(voce);
}

} // namespace

// Takes a snapshot of the system rows, restores the last kind confirmed, connects the controls and
// fills them at the end. Without a document or a system table m_copia stays empty and no choice is
// remembered.
DlgImportaFile::DlgImportaFile(ContBase &cont, QWidget *parent)
    : DlgBase(parent), m_cont(cont), m_sezione(QStringLiteral("DLG_IMPORTACONTA"))
{
    setupUi(this);
    m_useClipboard = false;
    if (KivCartella *document = Documento()) {
        if (KDTabDati *sistema = document->GetSystemTable())
            m_copia = sistema->GetRighe();
    }
    QString testo;
    m_copia.GetSystemKey(testo, m_sezione, kUltimoTipo, QString());
    const qint64 tipo = ValoreIntero(testo);
    // Out of range values are taken to the accounts by AggiornaDatiDialog.
    m_tipo = tipo == 0 ? TipoMovimenti : (tipo < 1 || tipo > 10 ? 0 : int(tipo));

    opContiRadioButton->setVisible(cont.GetTabConti() && !cont.IsCassaSemplice());
    opCatRadioButton->setVisible(cont.GetTabCategorie() != nullptr);
    opCambiRadioButton->setVisible(cont.GetTabCambi() != nullptr);
    opCodIvaRadioButton->setVisible(cont.GetTabCodiciIva() != nullptr);

    m_model = new KivPairModel(this);
    // The model has to be set before the connections below: setModel gives the view a new
    // selection model, and a connection made to the earlier one would not follow the list.
    tipoListView->setModel(m_model);
    tipoListView->setModelColumn(1);

    connect(opMovRadioButton, &QRadioButton::toggled, this, &DlgImportaFile::CmImportaMovimenti);
    connect(opContiRadioButton, &QRadioButton::toggled, this, &DlgImportaFile::CmImportaConti);
    connect(opCatRadioButton, &QRadioButton::toggled, this, &DlgImportaFile::CmImportaCat);
    connect(opCodIvaRadioButton, &QRadioButton::toggled, this, &DlgImportaFile::CmImportaCodIva);
    connect(opCambiRadioButton, &QRadioButton::toggled, this, &DlgImportaFile::CmImportaCambi);
    connect(fileNameBrowseButton, &QPushButton::clicked, this, &DlgImportaFile::CmButtonSfoglia);
    connect(tipoListView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DlgImportaFile::CmSelChangeTipo);
    connect(useClipboardCheckBox, &QCheckBox::stateChanged, this, &DlgImportaFile::CmUseClipboard);
    connect(manageFiltersButton, &QPushButton::clicked, this, &DlgImportaFile::CmGestisciFiltri);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgImportaFile::CmOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgImportaFile::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgImportaFile::helpRequested);
    AggiornaDatiDialog();
}

DlgImportaFile::~DlgImportaFile() = default;

// May be null, so the callers test the result before they use it.
KivCartella *DlgImportaFile::Documento() const
{
    return m_cont.GetDocument();
}

// The format takes the last five digits of the number and the kind those before them. Kind 4 with
// format 50 gives 4 * 100000 + 50, so "TIPOSEL400050". Scripts all share format 51, and the part
// taken from their id keeps them apart.
QString DlgImportaFile::ChiaveCombinazione(int tipo, int idFormato, const QString &idScript)
{
    return QStringLiteral("TIPOSEL") + QString::number(qint64(tipo) * 100000 + idFormato) +
           TipoFile::EstraiNomeFile(idScript);
}

QString DlgImportaFile::Chiave() const
{
    return ChiaveCombinazione(m_tipo, m_idFormato, m_idScript);
}

// Rebuilds the dialog for m_tipo: radio buttons, format list, selected row and the values of that
// row. It runs at opening, after a change of kind and after the script filters were managed.
void DlgImportaFile::AggiornaDatiDialog()
{
    QRadioButton *const bottoni[] = {opMovRadioButton, opContiRadioButton, opCatRadioButton,
                                     opCodIvaRadioButton, opCambiRadioButton};
    // The blockers last until the method returns. Without them setChecked would reach CambiaTipo,
    // which calls this method again, and changing the list would run CmSelChangeTipo on a
    // half-built state.
    const QSignalBlocker bloccoLista(tipoListView);
    const QSignalBlocker bloccoSelezione(tipoListView->selectionModel());
    std::vector<QSignalBlocker> blocchi;
    blocchi.reserve(std::size(bottoni));
    for (QRadioButton *bottone : bottoni)
        blocchi.emplace_back(bottone);

    // A kind whose table the accounting lacks, or a number outside 1 to 10, falls back to the
    // accounts. The document may have been confirmed with a kind that no longer applies.
    if ((m_tipo == TipoCambi && !m_cont.GetTabCambi()) ||
        (m_tipo == TipoCodiciIva && !m_cont.GetTabCodiciIva()) || m_tipo < 1 || m_tipo > 10)
        m_tipo = TipoConti;

    // Unchecking one by one needs the group's exclusivity off for a moment.
    for (QRadioButton *bottone : bottoni) {
        bottone->setAutoExclusive(false);
        bottone->setChecked(false);
        bottone->setAutoExclusive(true);
    }
    m_voci.Clear();
    switch (m_tipo) {
    case TipoConti:
        opContiRadioButton->setChecked(true);
        RiempiLista_TipoConti();
        break;
    case TipoCategorie:
        opCatRadioButton->setChecked(true);
        RiempiLista_TipoCat();
        break;
    case TipoMovimenti:
        opMovRadioButton->setChecked(true);
        RiempiLista_TipoMov();
        break;
    case TipoCambi:
        opCambiRadioButton->setChecked(true);
        RiempiLista_TipoCambi();
        break;
    case TipoCodiciIva:
        opCodIvaRadioButton->setChecked(true);
        RiempiLista_TipoCodIva();
        break;
    // The numbers without a case, 1 and 7 to 10, check no button and add no built-in format; only
    // scripts with that task can fill the list.
    default:
        break;
    }
    RiempiLista_Scripts();
    // Sorting must come before the model is filled, since the row selected in the view is later
    // looked up in m_voci by its number.
    m_voci.SortByKey(true);
    m_model->kivFillListaCc(m_voci, nullptr);

    QString ultima;
    // The last entry is kept separately for each kind and read from the document, not from
    // m_copia. Changing kind or coming back from the filters therefore returns to the entry last
    // confirmed, not to the one last clicked.
    if (KivCartella *document = Documento())
        document->GetSystemKey(ultima, m_sezione, kUltimaVoce, QString::number(m_tipo));
    int row = m_model->kivFindRowFromKey(ultima);
    // The remembered entry can be missing, for instance when its script is no longer enabled; the
    // first row is taken then.
    if (row < 0)
        row = 0;
    tipoListView->setCurrentIndex(m_model->index(row, 1));
    // The selection model's signal is blocked: the row's values are loaded here.
    CmSelChangeTipo(tipoListView->currentIndex());
}

void DlgImportaFile::RiempiLista_TipoConti()
{
    AggiungiVoce(m_voci, 200, ContaText::CDIMPORTA_CONTI_CDAC2, 1, kTipoDocumento, false, false);
    AggiungiVoce(m_voci, 50, ContaText::CDIMPORTA_TXT_COLHEADER, 2, kTipoTesto, true, true);
}

void DlgImportaFile::RiempiLista_TipoCat()
{
    AggiungiVoce(m_voci, 200, ContaText::CDIMPORTA_CONTI_CDAC2, 1, kTipoDocumento, true, false);
    AggiungiVoce(m_voci, 50, ContaText::CDIMPORTA_TXT_COLHEADER, 2, kTipoTesto, true, true);
}

void DlgImportaFile::RiempiLista_TipoCodIva()
{
    AggiungiVoce(m_voci, 310, ContaText::CDIMPORTA_CONTI_CDAC2, 1, kTipoDocumento, true, false);
    AggiungiVoce(m_voci, 50, ContaText::CDIMPORTA_TXT_COLHEADER, 2, kTipoTesto, true, true);
}

void DlgImportaFile::RiempiLista_TipoCambi()
{
    AggiungiVoce(m_voci, 300, ContaText::CDIMPORTA_CAMBI_AC2, 1, kTipoDocumento, true, false);
    AggiungiVoce(m_voci, 50, ContaText::CDIMPORTA_TXT_COLHEADER, 2, kTipoTesto, true, true);
}

// The formats depend on the accounting type, and ordine grows only when an entry is added, so the
// numbers have no gaps. Double entry gets 102, 101, 100, 112, 113, 104 and 50 as 1 to 7; income
// and expense accounting lacks 100 and ends at 6; the others start with 101 and end at 5.
void DlgImportaFile::RiempiLista_TipoMov()
{
    const bool entrateUscite = m_cont.IsContDoppia() || m_cont.IsEntrateUscite();
    const bool doppia = m_cont.IsContDoppia();
    int ordine = 1;
    if (entrateUscite)
        AggiungiVoce(m_voci, 102, ContaText::CDIMPORTA_MOV_SEMPLICEAC2, ordine++, kTipoDocumento,
                     true, false);
    AggiungiVoce(m_voci, 101, ContaText::CDIMPORTA_MOV_CASSAAC2, ordine++, kTipoDocumento, true,
                 false);
    if (doppia)
        AggiungiVoce(m_voci, 100, ContaText::CDIMPORTA_MOV_CDAC2, ordine++, kTipoDocumento, true,
                     false);
    AggiungiVoce(m_voci, 112, ContaText::CDIMPORTA_MOV_MT940, ordine++, kTipoMt940, true, false);
    AggiungiVoce(m_voci, 113, ContaText::CDIMPORTA_MOV_ISO20022, ordine++, kTipoIso20022, true,
                 false);
    AggiungiVoce(m_voci, 104, ContaText::CDIMPORTA_MOV_TXT_CONTO, ordine++, kTipoTesto, true, true);
    AggiungiVoce(m_voci, 50, ContaText::CDIMPORTA_TXT_COLHEADER, ordine++, kTipoTesto, true, true);
}

// Adds the scripts of the current kind that are enabled in the settings. Without settings the
// enabled list is empty and no script appears. It must run after the built-in formats were added
// and before the sort in AggiornaDatiDialog.
void DlgImportaFile::RiempiLista_Scripts()
{
    const ImpostazioniBase *settings = GetImpostazioniBase();
    const QStringList abilitati = settings ? settings->GetFileList(3) : QStringList();
    SystemFilterLibrary libreria;
    const QList<ScriptFilter *> filtri = libreria.GetFilters(m_tipo);
    for (ScriptFilter *filtro : filtri) {
        // Task 0 would list every filter: only those of the kind itself.
        if (!filtro || filtro->GetTask() != m_tipo)
            continue;
        const QString id = filtro->GetId();
        if (!abilitati.contains(id))
            continue;
        ContCampo voce;
        // The id starts with the common format number, FormatoScript, followed by the script's own
        // id after a semicolon. LeggiVoce splits it at that semicolon.
        voce.SetString(kId, id.isEmpty() ? QStringLiteral("51") : QStringLiteral("51;") + id);
        voce.SetString(kTesto, filtro->GetDescrizione());
        voce.SetString(kOrdine, filtro->GetDescrizione());
        voce.SetString(kFiltro, filtro->GetInputFileFilter());
        voce.SetInt(kMostraFile, 1);
        voce.SetString(kMostraUtf8, QStringLiteral("0"));
        voce.SetString(kIdScript, id);
        m_voci.Append(voce);
    }
}

// Copies an entry into the result members. The row must be valid, which both callers check first.
// An id of "104" gives format 104, while "51;abc" gives 51, with the whole text kept in m_idVoce.
void DlgImportaFile::LeggiVoce(int row)
{
    const ContCampo &voce = m_voci.At(row);
    m_idVoce = voce[kId];
    m_idFormato = int(ValoreIntero(m_idVoce.section(QLatin1Char(';'), 0, 0)));
    m_filtroFile = voce[kFiltro];
    m_idScript = voce[kIdScript];
}

// Shows the controls the entry needs and loads the values remembered for it. Text typed but not
// yet stored by LeggiDatiDialog is replaced by the remembered name.
void DlgImportaFile::CmSelChangeTipo(const QModelIndex &index)
{
    const int row = index.isValid() ? index.row() : -1;
    if (m_voci.IsValidIndex(row)) {
        LeggiVoce(row);
        const ContCampo &voce = m_voci.At(row);
        const bool file = voce.GetInt(kMostraFile) != 0;
        fileNameGroupBox->setVisible(file);
        fileNameLineEdit->setVisible(file);
        fileNameBrowseButton->setVisible(file);
        Utf8CheckBox->setVisible(voce.GetInt(kMostraUtf8) != 0);
        useClipboardCheckBox->setVisible(voce.GetInt(kMostraAppunti) != 0);
    } else {
        fileNameGroupBox->setVisible(false);
        fileNameLineEdit->setVisible(false);
        fileNameBrowseButton->setVisible(false);
        Utf8CheckBox->setVisible(false);
        useClipboardCheckBox->setVisible(false);
    }

    // Chiave() is built from the format and script that LeggiVoce has just set, so it can be asked
    // for only after the block above.
    const QString chiave = Chiave();
    QString valore;
    m_copia.GetSystemKey(valore, m_sezione, chiave, kNomeFile);
    fileNameLineEdit->setText(valore);
    m_copia.GetSystemKey(valore, m_sezione, chiave, kUtf8);
    m_utf8 = ValoreIntero(valore) != 0;
    m_copia.GetSystemKey(valore, m_sezione, chiave, kAppunti);
    m_useClipboard = ValoreIntero(valore) != 0;
    {
        // Loading the state is no choice of the user's.
        const QSignalBlocker blocco(useClipboardCheckBox);
        useClipboardCheckBox->setChecked(m_useClipboard);
    }
    Utf8CheckBox->setChecked(m_utf8);

    // With the clipboard in use the file name and the encoding are disabled but not cleared, so
    // they are there again when the box is unchecked.
    const bool file = !m_useClipboard;
    fileNameGroupBox->setEnabled(file);
    fileNameLineEdit->setEnabled(file);
    fileNameBrowseButton->setEnabled(file);
    Utf8CheckBox->setEnabled(file);
}

// A change of radio button sends two signals, one from the button switched off and one from the
// button switched on. Only the second rebuilds the dialog.
void DlgImportaFile::CambiaTipo(int tipo, bool checked)
{
    if (!checked)
        return;
    m_tipo = tipo;
    AggiornaDatiDialog();
}

void DlgImportaFile::CmImportaMovimenti(bool checked)
{
    CambiaTipo(TipoMovimenti, checked);
}

void DlgImportaFile::CmImportaConti(bool checked)
{
    CambiaTipo(TipoConti, checked);
}

void DlgImportaFile::CmImportaCat(bool checked)
{
    CambiaTipo(TipoCategorie, checked);
}

void DlgImportaFile::CmImportaCodIva(bool checked)
{
    CambiaTipo(TipoCodiciIva, checked);
}

void DlgImportaFile::CmImportaCambi(bool checked)
{
    CambiaTipo(TipoCambi, checked);
}

// Takes the controls into the result members and stores them in m_copia under the current
// combination. Returns false only when there is neither a file name nor the clipboard; the values
// are stored even then.
bool DlgImportaFile::LeggiDatiDialog()
{
    KivCartella *document = Documento();
    m_nomeFile = fileNameLineEdit->text();
    // A name that was typed gets the document's folder through AggiungiPathCartella. An empty one
    // is left empty, as the result of this method depends on it.
    if (!m_nomeFile.isEmpty() && document)
        m_nomeFile = document->AggiungiPathCartella(m_nomeFile);

    m_filtroFile.clear();
    m_idFormato = 0;
    const int row =
        tipoListView->currentIndex().isValid() ? tipoListView->currentIndex().row() : -1;
    if (m_voci.IsValidIndex(row))
        LeggiVoce(row);

    m_utf8 = Utf8CheckBox->isChecked();
    m_useClipboard = useClipboardCheckBox->isChecked();

    // The key has to follow LeggiVoce: the format was reset to 0 above, and a key made earlier
    // would file the values under the wrong combination.
    const QString chiave = Chiave();
    m_copia.SetSystemKey(m_nomeFile, m_sezione, chiave, kNomeFile);
    m_copia.SetSystemKey(m_utf8 ? QStringLiteral("1") : QStringLiteral("0"), m_sezione, chiave,
                         kUtf8);
    m_copia.SetSystemKey(m_useClipboard ? QStringLiteral("1") : QStringLiteral("0"), m_sezione,
                         chiave, kAppunti);
    return m_useClipboard || !m_nomeFile.isEmpty();
}

// LeggiDatiDialog runs first to bring m_filtroFile in line with the selected entry; its result
// does not matter, as a name may still be lacking. A cancelled choice leaves the name as it was.
void DlgImportaFile::CmButtonSfoglia()
{
    (void)LeggiDatiDialog();
    KivCartella *document = Documento();
    const QString testo = fileNameLineEdit->text();
    const QString inizio = document ? document->AggiungiPathCartella(testo) : testo;
    const QString scelto = kiv::GetUserDialogs().ChooseOpenFile(
        AppText(AppText::CAPTION_APRI_FILE).GetText(), inizio, m_filtroFile);
    if (scelto.isEmpty())
        return;
    fileNameLineEdit->setText(document ? document->RimuoviPathCartella(scelto) : scelto);
}

// The new state must reach m_copia first. CmSelChangeTipo reloads the box from there and would
// otherwise undo the user's click.
void DlgImportaFile::CmUseClipboard(int)
{
    (void)LeggiDatiDialog();
    CmSelChangeTipo(tipoListView->currentIndex());
}

void DlgImportaFile::CmGestisciFiltri()
{
    DlgGestisciFiltri dialog(m_tipo, this);
    (void)dialog.exec();
    // The list is rebuilt however the dialog was closed, so that it shows the scripts enabled now.
    AggiornaDatiDialog();
}

// Without a source the user is told and the dialog stays open. Otherwise the values confirmed go
// to the document, if there is one, and the dialog closes.
void DlgImportaFile::CmOk()
{
    if (!LeggiDatiDialog()) {
        (void)kiv::GetUserDialogs().Ask(AppMsg(AppMsg::ERR_MANCANOMEFILE).GetText(),
                                        kiv::UserDialogs::Ok, kiv::UserDialogs::Ok, GetAppCaption(),
                                        kiv::UserDialogs::Information);
        return;
    }
    KivCartella *document = Documento();
    if (document) {
        // Called before the table is fetched, because a document may have none yet.
        document->EnsureSystemTable();
        if (KDTabDati *sistema = document->GetSystemTable()) {
            ListaRighe &righe = sistema->RigheInPlace();
            // Only the rows of the confirmed combination are taken from m_copia, and the document
            // counts as modified only when the merge reports a change.
            if (righe.MergeSystemKeys(m_copia, m_sezione, Chiave(), QString()))
                document->SetModified(true);
            // The last choice is a convenience, not a change of the books.
            righe.SetSystemKey(QString::number(m_tipo), m_sezione, kUltimoTipo, QString());
            // Filed under the kind, where AggiornaDatiDialog looks for it. The whole entry id is
            // kept, since the number alone would not tell one script from another.
            righe.SetSystemKey(m_idVoce, m_sezione, kUltimaVoce, QString::number(m_tipo));
            // The rows were changed in place, so the views of the table have to be told.
            sistema->NotifyViewResetTable();
        }
    }
    accept();
}
