/*
 * Connects three browse buttons to file pickers and proposes an output name whenever the input
 * text changes; an empty answer from a picker changes nothing.
 */
#include "dlgtestcompare.h"

#include "userdialogs.h"

#include <QDir>
#include <QFileInfo>

DlgTestCompare::DlgTestCompare(QWidget *parent) : DlgBase(parent)
{
    setupUi(this);
    connect(btnBrowseInputFile, &QPushButton::clicked, this, &DlgTestCompare::CmBrowseInputFile);
    connect(btnBrowseCompareFile, &QPushButton::clicked, this,
            &DlgTestCompare::CmBrowseCompareFile);
    connect(btnBrowseOutputFile, &QPushButton::clicked, this, &DlgTestCompare::CmBrowseOutputFile);
    // Runs for setEditText as well as for typing, so a browsed input file also renews the output
    // name.
    connect(comboInputFile, &QComboBox::editTextChanged, this,
            &DlgTestCompare::UpdateOutputFileName);
}

void DlgTestCompare::CmBrowseInputFile()
{
    const QString path = kiv::GetUserDialogs().ChooseOpenFile(
        windowTitle(), comboInputFile->currentText(), QString());
    if (!path.isEmpty())
        comboInputFile->setEditText(path);
}

void DlgTestCompare::CmBrowseCompareFile()
{
    const QString path = kiv::GetUserDialogs().ChooseOpenFile(
        windowTitle(), comboCompareFile->currentText(), QString());
    if (!path.isEmpty())
        comboCompareFile->setEditText(path);
}

void DlgTestCompare::CmBrowseOutputFile()
{
    // The output name is taken relative to the input file's folder; if the folder it names does
    // not exist, the picker starts in the input's.
    const QDir input = QFileInfo(comboInputFile->currentText()).absoluteDir();
    QString start = QFileInfo(input.absoluteFilePath(lineEditOutputFile->text())).absolutePath();
    if (!QDir(start).exists())
        start = input.absolutePath();
    // Picks an existing file; a new output name is proposed from the input or typed.
    const QString path = kiv::GetUserDialogs().ChooseOpenFile(windowTitle(), start, QString());
    if (!path.isEmpty())
        lineEditOutputFile->setText(input.relativeFilePath(path));
}

void DlgTestCompare::UpdateOutputFileName()
{
    // For input run.1.txt and output out/old.txt the result is out/run.1_diff.txt: the folder
    // stays, and a name typed by hand is replaced.
    const QString name =
        QFileInfo(comboInputFile->currentText()).completeBaseName() + QLatin1String("_diff.txt");
    lineEditOutputFile->setText(QFileInfo(lineEditOutputFile->text()).dir().filePath(name));
}
