#include "dlgkivcartellacreanuova.h"

#include "gruppiapplicazioni.h"
#include "impostazionibase.h"
#include "kivpairmodel.h"
#include "langmoduleinfo.h"
#include "languagedll.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int kKey = 1;

// The ';'-separated parts of a country key, empty ones dropped.
QStringList Codici(const QString &key)
{
    QStringList codes;
    for (const QString &part : key.split(QLatin1Char(';'))) {
        const QString code = part.trimmed();
        if (!code.isEmpty())
            codes << code;
    }
    return codes;
}

// Makes the row current without the view's selection signals: the caller runs what follows.
void RendiCorrente(QListView *view, KivPairModel *model, int row)
{
    const QSignalBlocker blocker(view->selectionModel());
    if (row >= 0 && row < model->rowCount())
        view->setCurrentIndex(model->index(row, 1));
    else
        view->setCurrentIndex(QModelIndex());
}

// The width at which a list shows the longest of the texts without eliding it.
int ListWidthFor(const QListView *view, const QStringList &texts)
{
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    return widest + 2 * view->frameWidth() + scrollBar + 16;
}

// The first country one of whose codes of at least four characters is the locale's name, or
// (byLanguage) begins with the two letters of a language; -1 for none. Case is ignored.
int FirstCountry(const ListaContCampo &countries, const QString &wanted, bool byLanguage)
{
    for (int i = 0; i < countries.GetCount(); ++i) {
        for (const QString &code : Codici(countries.At(i)[kKey])) {
            if (code.size() < 4)
                continue;
            const QString compared = byLanguage ? code.left(2) : code;
            if (compared.compare(wanted, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return -1;
}

// The locale of the language the program shows its texts in.
QLocale ProgramLocale()
{
    if (LanguageDll *languages = LanguageDll::Instance()) {
        if (LangModuleInfo *module = languages->CurrentModule())
            return module->GetLocale();
    }
    return QLocale();
}

QStringList ShownTexts(const KivPairModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row, 1), Qt::DisplayRole).toString();
    return texts;
}

} // namespace

DlgKivCartellaCreaNuova::DlgKivCartellaCreaNuova(const ListaContCampo &templates, QWidget *parent)
    : DlgBase(parent), m_modelli(templates)
{
    setupUi(this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgKivCartellaCreaNuova::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgKivCartellaCreaNuova::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this,
            &DlgKivCartellaCreaNuova::helpRequested);

    m_modelGruppi = new KivPairModel(this);
    m_modelApplicazioni = new KivPairModel(this);
    m_modelNazioni = new KivPairModel(this);
    m_modelEsempi = new KivPairModel(this);
    groupsListView->setModel(m_modelGruppi);
    groupsListView->setModelColumn(1);
    fileListView->setModel(m_modelApplicazioni);
    fileListView->setModelColumn(1);
    landsComboBox->setModel(m_modelNazioni);
    landsComboBox->setModelColumn(1);
    examplesListView->setModel(m_modelEsempi);
    examplesListView->setModelColumn(1);

    m_gruppo = 0;
    AggiornaListBoxNazioni();
    AggiornaListBoxGruppi();
    AggiornaListBoxApp();
    AggiornaListBoxEsempi();

    // Kinds of one group differ only at the end of their names ("Double-entry with VAT" and
    // "Double-entry with VAT and multi-currency"): the lists are as wide as their longest entry
    // of any group, so that none is cut to look like another.
    QStringList kinds;
    for (int row = 0; row < m_modelGruppi->rowCount(); ++row) {
        ListaContCampo groupKinds;
        GruppiApplicazioni::TipiDelGruppo(m_modelGruppi->kivGetKey(row).toInt(), groupKinds);
        KivPairModel texts;
        texts.kivFillListaCc(groupKinds, nullptr);
        kinds << ShownTexts(texts);
    }
    groupsListView->setMinimumWidth(ListWidthFor(groupsListView, ShownTexts(*m_modelGruppi)));
    fileListView->setMinimumWidth(ListWidthFor(fileListView, kinds));
    resize(std::max(width(), sizeHint().width()), height());

    // Only now: filling the lists is no choice of the user's.
    connect(groupsListView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DlgKivCartellaCreaNuova::CmSelChangeListaGruppi);
    connect(fileListView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DlgKivCartellaCreaNuova::CmSelChangeListaApp);
    connect(examplesListView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DlgKivCartellaCreaNuova::CmSelChangeListaEsempi);
    connect(landsComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DlgKivCartellaCreaNuova::CmSelChangeListaNazioni);
    connect(examplesListView, &QListView::doubleClicked, this,
            &DlgKivCartellaCreaNuova::CmDblClickListaEsempi);
}

DlgKivCartellaCreaNuova::~DlgKivCartellaCreaNuova() = default;

void DlgKivCartellaCreaNuova::AggiornaListBoxNazioni()
{
    GruppiApplicazioni::ListaNazioni(m_modelli, m_nazioni);
    // A country line without a key offers nothing to choose.
    for (int i = m_nazioni.GetCount() - 1; i >= 0; --i) {
        if (Codici(m_nazioni.At(i)[kKey]).isEmpty())
            m_nazioni.RemoveAt(i);
    }
    {
        const QSignalBlocker blocker(landsComboBox);
        m_modelNazioni->kivFillListaCc(m_nazioni, nullptr);
    }

    ImpostazioniBase *settings = GetImpostazioniBase();
    m_chiaveNazione = settings ? settings->CountryExamples : QString();
    // A country the user chose before wins. Else the program's language decides, in the
    // system's country where the list has the pair, else in the language's own country; only
    // then the system's locale: a program running in English under a system without regional
    // settings offers English templates, not the first country of the list by name.
    const QLocale system;
    const QLocale program = ProgramLocale();
    int scelta = -1;
    for (int i = 0; i < m_nazioni.GetCount() && !m_chiaveNazione.isEmpty(); ++i) {
        if (m_nazioni.At(i)[kKey].compare(m_chiaveNazione, Qt::CaseInsensitive) == 0) {
            scelta = i;
            break;
        }
    }
    const auto byLocale = [&](const QString &name) {
        if (scelta < 0 && name.size() >= 4)
            scelta = FirstCountry(m_nazioni, name, false);
    };
    const auto byLanguage = [&](const QString &name) {
        if (scelta < 0 && name.size() >= 2 && name.at(0).isLower())
            scelta = FirstCountry(m_nazioni, name.left(2), true);
    };
    if (system.country() != QLocale::AnyCountry && program.language() != QLocale::C)
        byLocale(QLocale(program.language(), system.country()).name());
    byLocale(program.name());
    byLanguage(program.name());
    byLocale(system.name());
    byLanguage(system.name());
    if (scelta < 0)
        scelta = 0;
    if (m_nazioni.IsValidIndex(scelta)) {
        const QSignalBlocker blocker(landsComboBox);
        landsComboBox->setCurrentIndex(scelta);
        m_chiaveNazione = m_nazioni.At(scelta)[kKey];
    }
    if (settings)
        settings->CountryExamples = m_chiaveNazione;
}

void DlgKivCartellaCreaNuova::AggiornaListBoxGruppi()
{
    GruppiApplicazioni::ListaGruppi(m_gruppi);
    m_modelGruppi->kivFillListaCc(m_gruppi, nullptr);
    RendiCorrente(groupsListView, m_modelGruppi, 0);
    CmSelChangeListaGruppi(groupsListView->currentIndex());
}

void DlgKivCartellaCreaNuova::CmSelChangeListaGruppi(const QModelIndex &index)
{
    m_gruppo = index.isValid() ? m_modelGruppi->kivGetKey(index.row()).toInt() : 0;
    AggiornaListBoxApp();
    AggiornaListBoxEsempi();
}

void DlgKivCartellaCreaNuova::AggiornaListBoxApp()
{
    m_applicazioni.Clear();
    GruppiApplicazioni::TipiDelGruppo(m_gruppo, m_applicazioni);
    {
        const QSignalBlocker blocker(fileListView->selectionModel());
        m_modelApplicazioni->kivFillListaCc(m_applicazioni, nullptr);
    }
    const int row = m_modelApplicazioni->kivFindRowFromKey(m_tipoFile.ToString());
    if (row >= 0) {
        RendiCorrente(fileListView, m_modelApplicazioni, row);
        return;
    }
    RendiCorrente(fileListView, m_modelApplicazioni, 0);
    CmSelChangeListaApp(fileListView->currentIndex());
}

void DlgKivCartellaCreaNuova::CmSelChangeListaApp(const QModelIndex &index)
{
    m_tipoFile = index.isValid()
                     ? IdApplicazione::FromString(m_modelApplicazioni->kivGetKey(index.row()))
                     : IdApplicazione();
    AggiornaListBoxEsempi();
}

void DlgKivCartellaCreaNuova::CmSelChangeListaNazioni(int row)
{
    m_chiaveNazione = m_modelNazioni->kivGetKey(row);
    if (!m_chiaveNazione.isEmpty()) {
        if (ImpostazioniBase *settings = GetImpostazioniBase())
            settings->CountryExamples = m_chiaveNazione;
    }
    AggiornaListBoxApp();
    AggiornaListBoxEsempi();
}

void DlgKivCartellaCreaNuova::AggiornaListBoxEsempi()
{
    GruppiApplicazioni::ListaEsempi(m_tipoFile.GetGroup(), m_tipoFile.GetNumber(), m_chiaveNazione,
                                    m_modelli, m_esempi);
    {
        const QSignalBlocker blocker(examplesListView->selectionModel());
        m_modelEsempi->kivFillListaCc(m_esempi, nullptr);
    }
    RendiCorrente(examplesListView, m_modelEsempi, 0);
    CmSelChangeListaEsempi(examplesListView->currentIndex());
}

void DlgKivCartellaCreaNuova::CmSelChangeListaEsempi(const QModelIndex &index)
{
    m_fileEsempio = index.isValid() ? m_modelEsempi->kivGetKey(index.row()) : QString();
}

void DlgKivCartellaCreaNuova::CmDblClickListaEsempi(const QModelIndex &index)
{
    CmSelChangeListaEsempi(index);
    accept();
}

QLocale DlgKivCartellaCreaNuova::GetLocaleNazione() const
{
    const QStringList codes = Codici(m_chiaveNazione);
    for (const QString &code : codes) {
        if (code.size() == 5)
            return QLocale(code);
    }
    for (const QString &code : codes) {
        if (code.size() == 2)
            return QLocale(code);
    }
    if (LanguageDll *languages = LanguageDll::Instance()) {
        if (LangModuleInfo *module = languages->CurrentModule())
            return module->GetLocale();
    }
    return QLocale();
}
