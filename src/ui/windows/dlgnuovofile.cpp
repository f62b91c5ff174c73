/*
 * Runs the two new-file dialogs modally over the active window and copies their results into the
 * caller's references only after acceptance. On cancel both methods return false and leave the
 * arguments as they were.
 */
#include "dlgnuovofile.h"

#include "dlgkivcartellacreanuova.h"
#include "dlgkivcartellaimpostazioninuova.h"

#include <QApplication>

bool NewFileDialogsWidgets::ChooseNewFile(const ListaContCampo &templates, QString &templateFile,
                                          IdApplicazione &kind, QLocale &locale)
{
    DlgKivCartellaCreaNuova dialog(templates, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    templateFile = dialog.GetFileEsempio();
    kind = dialog.GetTipoFile();
    locale = dialog.GetLocaleNazione();
    return true;
}

bool NewFileDialogsWidgets::EditNewFileParams(ParametriNuovoFile &params, bool hideDecimals)
{
    DlgKivCartellaImpostazioniNuova dialog(params, QApplication::activeWindow());
    // Comes after construction, which sets the visibility of these fields itself.
    if (hideDecimals)
        dialog.NascondiDecimali(true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    params = dialog.GetParametri();
    return true;
}
