#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class KivInputFileDlg;
}

// The file-name prompt of InputDialog::GetFile: a label, the name (relative to a base folder
// when it lies inside it) and a Browse button that opens the file chooser there. Built on the
// stack by the prompt; GUI thread only.
class InputFileDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InputFileDialog(QWidget *parent = nullptr);
    ~InputFileDialog() override;

    Ui::KivInputFileDlg *Form() const { return ui.get(); }
    [[nodiscard]] QString GetFileName() const;

    // Of the file chooser: "All files" until set.
    QString filtro;
    QString directoryBase;

private slots:
    void browseFile();

private:
    std::unique_ptr<Ui::KivInputFileDlg> ui;
};
