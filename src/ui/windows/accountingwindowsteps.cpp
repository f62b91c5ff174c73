/*
 * Carries out the accounting commands that do not depend on the kind of book: checking the dates,
 * finding and opening last year's file, choosing a conversion kind, and showing reports and new
 * documents. The functions keep no state; a window passes itself and its logic in, and questions
 * go through the installed user dialogs or a dialog of their own. For opening balances,
 * ChoosePreviousYearFile gives the path that OpenPreviousYearFile then opens, and the caller must
 * release the document it gets. Both forms of ShowEnhancedReport end in the one that takes a
 * creator.
 */
#include "accountingwindowsteps.h"

#include "appglobals.h"
#include "appmsg.h"
#include "contabasewindow.h"
#include "contamsg.h"
#include "contbase.h"
#include "contcampo.h"
#include "dlginputboxlista.h"
#include "dlgprintpreview2.h"
#include "filetypefilter.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "ipreferiti.h"
#include "ireportcreator.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "prospettoeditors.h"
#include "savedbookguard.h"
#include "tabdatiview.h"
#include "tiporiga.h"
#include "userdialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace accountingwindow {

bool DatesMissing(const ContBase &cont)
{
    const ContaDatiBase &data = cont.GetDatiBaseConta();
    // Both dates are needed: a start date with an empty end date still brings the notice.
    if (!data.DataInizio.isEmpty() && !data.DataFine.isEmpty())
        return false;
    const ContaMsg missing(ContaMsg::MANCANO_DATEINIZIOFINE);
    const KivCartella *document = cont.GetDocument();
    const QString text = document ? document->GetCatalogueText(missing) : missing.GetText();
    (void)kiv::GetUserDialogs().ShowNotice(text, missing.GetMsgId());
    return true;
}

QString ChoosePreviousYearFile(ContaBaseWindow *window, const ContBase &cont)
{
    const KivCartella *document = window ? window->GetCartella() : nullptr;
    if (!document)
        return QString();
    const QString folder = document->GetDirectory();
    const QString stored = cont.GetDatiBaseConta().NomeFileAnnoPrecedente;
    // The stored name may be relative to the document's folder: with folder /books/2024,
    // "../2023/cash" starts the dialog at /books/2024/../2023/cash. An absolute name passes
    // through unchanged.
    const QString start = stored.isEmpty() ? folder : QDir(folder).absoluteFilePath(stored);
    const QString chosen = kiv::GetUserDialogs().ChooseOpenFile(
        QCoreApplication::translate("ContaBaseWindow", "File from previous year"), start,
        FileTypeFilterString(FileTypeFilter(1), true));
    if (chosen.isEmpty())
        return QString();
    const QString path = QDir(folder).absoluteFilePath(chosen);
    if (QFileInfo::exists(path))
        return QDir::cleanPath(path);
    // Only the bare name is kept here: a chosen /old/2023/cash that does not exist becomes
    // /books/2024/cash. This second path is not checked, so the caller learns from the opening
    // whether the file is there.
    return QDir::cleanPath(QDir(folder).absoluteFilePath(QFileInfo(chosen).fileName()));
}

KivCartella *OpenPreviousYearFile(KivCartella *document, const QString &path)
{
    // The list is cleared before the opening, so that messages left by an earlier command do not
    // mix with those of this file.
    if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        messages->ClearList(document);
        messages->SetMsgDisplay(true);
    }
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!manager || path.isEmpty())
        return nullptr;
    return manager->ApriFile(path, QString(), false, true, false, false, true);
}

bool ChooseConversionKind(ContaBaseWindow *window, const IdApplicazione &current,
                          const QList<IdApplicazione> &kinds, IdApplicazione &chosen)
{
    ListaContCampo entries;
    // Stays empty when no kind shares the document's group and number; if several did, the last
    // one would be selected.
    QString currentKey;
    for (const IdApplicazione &kind : kinds) {
        ContCampo entry;
        entry.SetString(1, kind.ToString());
        entry.SetString(3, GruppiApplicazioni::DescrizioneApplicazione(kind));
        entries.Append(entry);
        // The document may be of an older version of the same kind.
        if (kind.GetGroup() == current.GetGroup() && kind.GetNumber() == current.GetNumber())
            currentKey = kind.ToString();
    }
    DlgInputBoxLista dialog(AppMsg(AppMsg::CONVERTINUOVA).GetText(),
                            GruppiApplicazioni::DescrizioneApplicazione(current),
                            QStringLiteral("DlgConvertiFile"), window);
    dialog.SetValueEditVisible(false);
    dialog.SetListaValori(entries);
    dialog.SelezionaChiave(currentKey);
    dialog.resize(420, 320);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The key is the ToString text put in column 1 above, so FromString must be able to read back
    // what ToString writes. On every false return, chosen keeps the caller's value.
    const QString key = dialog.GetChiaveSelezionata();
    if (key.isEmpty())
        return false;
    chosen = IdApplicazione::FromString(key);
    return true;
}

TabDatiView *ShowReportTable(ContaBaseWindow *window, KDTabDati *table, const QString &id,
                             const QString &name, bool restoreState)
{
    if (!window || !table)
        return nullptr;
    table->SetPreferiti(id, name);
    // A report is computed, never typed into.
    ListaRighe rows = table->GetRighe();
    // The rows are changed in a local list, one copy at a time, and reach the table only through
    // SetRighe. This is done before the view is created, so the table is already protected when it
    // is first shown.
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoRiga copy = rows.At(i);
        copy.SetProtezione(TipoRiga::PROT_PROTETTA);
        rows.SetRiga(i, copy);
    }
    table->SetRighe(rows);
    TabDatiView *view = window->ShowKivDataUnit(table, -1, 0);
    if (view && restoreState)
        view->restoreViewState();
    return view;
}

bool ShowEnhancedReport(ContaBaseWindow *window, ContBase &cont, const QString &id, QString name,
                        int flag)
{
    // The window knows the report of each composition id.
    std::unique_ptr<IParametriEditor> editor(window ? window->PreferitiGetEditor(id) : nullptr);
    // The editor and the creator are the same object seen through two interfaces. When the cast
    // succeeds, the first pointer must let go, or the object would be deleted twice; when it
    // fails, the editor deletes the object and the null creator leads to the beep.
    std::unique_ptr<IReportCreator> creator(dynamic_cast<IReportCreator *>(editor.get()));
    if (creator)
        (void)editor.release();
    return ShowEnhancedReport(window, cont, id, std::move(creator), std::move(name), flag);
}

bool ShowEnhancedReport(ContaBaseWindow *window, ContBase &cont, const QString &id,
                        std::unique_ptr<IReportCreator> creator, QString name, int flag)
{
    KivCartella *document = cont.GetDocument();
    if (!window || !document || DatesMissing(cont))
        return false;
    // The report reads the book: a saved one stays so unless the user changes its options.
    SavedBookGuard saved(document);
    IPreferiti store = cont.GetPreferiti(id);
    if (!creator) {
        kiv::GetUserDialogs().Beep();
        return false;
    }
    (void)creator->CaricaPreferito(&store, name);
    // Bit 1 decides whether the options dialog comes first: flag 3 opens it, since 3 & 1 is 1,
    // while flag 2 goes straight to the preview. A cancel returns before the last selection is set
    // or the store is written.
    if ((flag & 1) && !creator->ModificaPreferito(&store, name, window))
        return false;
    (void)store.SetUltimoSelezionato(name);
    {
        // The preview works on plain pointers to the creator and the store. The inner block ends
        // it before the store is written below, while both are still alive.
        DlgPrintPreview2 preview(creator.get(), &store, window,
                                 Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                                     Qt::WindowCloseButtonHint);
        preview.SetDirectory(document->GetDirectory());
        (void)preview.Exec();
    }
    (void)store.Salva(false);
    return true;
}

KivCartella *ShowNewYear(ContaBaseWindow *window, KivCartella *newDocument)
{
    KivCartella *document = window ? window->GetCartella() : nullptr;
    if (!newDocument)
        return nullptr;
    if (document)
        newDocument->SetDefaultDirectory(document->GetDirectory());
    auto *windows = qobject_cast<KDWindowMangager *>(GetRegisteredWindowManager());
    // With no KDWindowMangager registered, the cast gives null and the document counts as not
    // shown.
    const bool shown = windows && windows->showKivWindow(newDocument);
    if (shown && window) {
        // The settings are edited only once the new document has its window, and only when its
        // logic is an accounting.
        if (auto *logic = qobject_cast<ContBase *>(newDocument->GetAction()))
            window->ImpostazioniBaseModifica(logic);
    }
    // The window holds the new document from now on; without one it closes again, and no
    // caller may keep its address.
    ToolMgr::GetCartMgr()->Release(newDocument, true);
    return shown ? newDocument : nullptr;
}

} // namespace accountingwindow
