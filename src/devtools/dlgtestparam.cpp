/*
 * Moves test parameters between the caller's struct and the form, and derives test names from the
 * selection text. The constructor fills the controls once; accept() writes them back before the
 * dialog closes, so a cancelled dialog leaves the struct untouched. In between, edits of the
 * selection run UpdateCompare and UpdateTestName, which change controls only. A null parameter
 * pointer leaves the form as set up and still lets the dialog be accepted.
 */
#include "dlgtestparam.h"

#include "cdate.h"
#include "cprogrversion.h"
#include "parametritest.h"
#include "userdialogs.h"

#include <QRegularExpression>

DlgTestParam::DlgTestParam(ParametriTest *parametri, const QString &nomeProprio, QWidget *parent)
    : DlgBase(parent), m_parametri(parametri), m_nomeProprio(nomeProprio)
{
    setupUi(this);
    connect(btnBrowseInputDir, &QPushButton::clicked, this, &DlgTestParam::CmBrowsenInputDir);
    connect(btnBrowseCompareFile, &QPushButton::clicked, this, &DlgTestParam::CmBrowseCompareFile);
    connect(btnCompleteTest, &QPushButton::clicked, this, &DlgTestParam::SetOptionsForCompleteTest);
    connect(btnUpdateTestName, &QPushButton::clicked, this, &DlgTestParam::UpdateTestName);
    AggiornaDatiDialog();
    // Connected after filling, so the names the caller stored are shown as they were.
    connect(comboTestSelection, &QComboBox::editTextChanged, this, &DlgTestParam::UpdateCompare);
    connect(comboTestSelection, &QComboBox::editTextChanged, this, &DlgTestParam::UpdateTestName);
}

void DlgTestParam::AggiornaDatiDialog()
{
    if (!m_parametri)
        return;
    comboInputDir->setEditText(m_parametri->cartellaInput);
    comboTestSelection->setEditText(m_parametri->selezioneTest);
    comboSixth->setEditText(m_parametri->argomenti);
    // A blank entry ahead of the stored options lets the user choose none.
    comboFifth->addItem(QString());
    comboFifth->addItems(m_parametri->listaOpzioni);
    // Set after the items, since filling an empty box selects its first entry and so changes the
    // text.
    comboFifth->setEditText(m_parametri->opzioni);
    comboTestName->setEditText(m_parametri->nomeTest);
    groupCompare->setChecked(m_parametri->confronta);
    comboCompareFile->addItem(QString());
    comboCompareFile->addItems(m_parametri->listaFileConfronto);
    comboCompareFile->setEditText(m_parametri->fileConfronto);
    checkFirst->setChecked(m_parametri->fermaAllaPrimaDifferenza);
    checkSecond->setChecked(m_parametri->conservaFileOutput);
}

bool DlgTestParam::LeggiDatiDialog()
{
    if (!m_parametri)
        return true;
    m_parametri->cartellaInput = comboInputDir->currentText();
    m_parametri->selezioneTest = comboTestSelection->currentText();
    m_parametri->argomenti = comboSixth->currentText();
    m_parametri->opzioni = comboFifth->currentText();
    m_parametri->nomeTest = comboTestName->currentText();
    m_parametri->fileConfronto = comboCompareFile->currentText();
    m_parametri->confronta = groupCompare->isChecked();
    m_parametri->fermaAllaPrimaDifferenza = checkFirst->isChecked();
    m_parametri->conservaFileOutput = checkSecond->isChecked();
    return true;
}

void DlgTestParam::accept()
{
    if (LeggiDatiDialog())
        DlgBase::accept();
}

void DlgTestParam::SetOptionsForCompleteTest()
{
    // The name box comes last: a changed selection first refills it through UpdateTestName, and
    // index 0 is then the dated proposal.
    for (QComboBox *box : {comboInputDir, comboTestSelection, comboSixth, comboFifth, comboTestName})
        box->setCurrentIndex(0);
    checkFirst->setChecked(false);
    checkSecond->setChecked(false);
}

void DlgTestParam::UpdateCompare()
{
    // Runs on each edit of the selection, so a tick set by hand lasts until the next one.
    groupCompare->setChecked(comboTestSelection->currentText() != QLatin1String("BASE/;"));
}

QString DlgTestParam::SuffissoTest() const
{
    const QString selection = comboTestSelection->currentText();
    if (selection.startsWith(QLatin1String("COMPLETE_TEST")))
        return QStringLiteral("_complete");
    if (selection.startsWith(QLatin1String("QUICK_TEST")))
        return QStringLiteral("_veloce");
    static const QRegularExpression keyEnd(QStringLiteral("/?;"));
    static const QRegularExpression finalSeparator(QStringLiteral("_$"));
    QString keys = selection;
    // Example: "BASE/;KEY/SUB;" becomes "BASE_KEY/SUB_", loses the last underscore and ends as
    // "_base_key-sub". The key ends must go first, or the slash before a semicolon would turn into
    // a dash.
    keys.replace(keyEnd, QStringLiteral("_"));
    keys.remove(finalSeparator);
    keys.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QLatin1Char('_') + keys.toLower();
}

void DlgTestParam::UpdateTestName()
{
    // Test names carry this prefix on every platform.
    const QString prefix = QStringLiteral("WIN_") + GetProgramVersionString();
    const QString suffix = SuffissoTest();
    const QString dated = prefix + QLatin1Char('_') + CDate::Oggi() + suffix;
    QStringList proposals{dated, dated + QLatin1String("_temp"), prefix + suffix};
    if (!suffix.isEmpty())
        proposals.append(prefix);
    // Compared with case, so a name differing only in case is offered as well.
    if (!proposals.contains(m_nomeProprio, Qt::CaseSensitive))
        proposals.append(m_nomeProprio);
    // Clearing also drops a name typed by hand; the first item added to the empty box then becomes
    // the shown name.
    comboTestName->clear();
    comboTestName->addItems(proposals);
}

void DlgTestParam::UpdateOnlyTestedKeys()
{
}

void DlgTestParam::CmBrowsenInputDir()
{
    const QString folder =
        kiv::GetUserDialogs().ChooseDirectory(windowTitle(), comboInputDir->currentText());
    if (!folder.isEmpty())
        comboInputDir->setEditText(folder);
}

void DlgTestParam::CmBrowseCompareFile()
{
    const QString path = kiv::GetUserDialogs().ChooseOpenFile(
        windowTitle(), comboCompareFile->currentText(), QString());
    if (!path.isEmpty())
        comboCompareFile->setEditText(path);
}
