// The document window's commands on the document as a whole: saving, merging, converting,
// its properties, mail and folder, its file information and the export compositions.
#include "kivdatawindow.h"

#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "contcampo.h"
#include "datibasecartella.h"
#include "dlginputboxlista.h"
#include "dlgkivcartellaimpostazionibase.h"
#include "filecartella.h"
#include "filetypefilter.h"
#include "gruppiapplicazioni.h"
#include "gruppoundo.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "iparametrieditor.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "qttararchive.h"
#include "sendfilebymail.h"
#include "storiaundo.h"
#include "tipofile.h"
#include "userdialogs.h"
#include "waittooloperation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QRegExp>

#include <memory>

namespace {

// Carries out saving, merging, converting and the other whole-document commands, with
// GetCartella() as the usual starting point and a quiet return when it gives no document.
// SalvaFile() writes to the known file or hands over to SalvaFileConNome(), and InviaFilePerMail()
// calls it first so that the file on disk is current. The directory of a file chosen for saving or
// merging goes into the settings, and the next merge dialog opens there. PreferitiGestisci() and
// the shorter PreferitiVisualizza() both end in the overload that picks the export by id.
// ExtractFileFromArchive() works on an archive path alone and does not touch the document.
void RememberDirectory(const QString &fileName)
{
    if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
        settings->OpenFileLastDirectory = TipoFile::EstraiPath(fileName);
}

// Empty when there are no settings, so the dialog then gets no start directory.
QString LastDirectory()
{
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    return settings ? settings->OpenFileLastDirectory : QString();
}

// The context is the class name, so these texts share their translations with those of
// KivDataWindow. Without a translation Qt returns the English text itself.
QString TrDataFile(const char *text)
{
    return QCoreApplication::translate("KivDataWindow", text);
}

} // namespace

// False means that the user cancelled or the writing failed, and callers stop on it. Having no
// document counts as success, since nothing is left unsaved.
bool KivDataWindow::SalvaFile()
{
    KivCartella *cartella = GetCartella();
    if (!cartella)
        return true;
    savePlacement();
    const bool named = !cartella->GetFileName().isEmpty();
    // Once written in the current format, the file no longer opens in the older version the
    // user may still be using elsewhere.
    if (named && cartella->IsConverted()) {
        const QString text = AppMsg(AppMsg::SALVAFILEPRECEDENTE).GetText() + QLatin1Char('\n') +
                             cartella->GetTitle(true);
        const int answer = kiv::GetUserDialogs().Ask(
            text, kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel, kiv::UserDialogs::Ok);
        if (answer != kiv::UserDialogs::Ok)
            return false;
    }
    // A read-only file cannot be written in place, so it goes on to the choice of a name like a
    // document that has none. A converted read-only file therefore asks twice: first the question
    // above, then the name.
    if (named && !cartella->IsReadOnly())
        return FileCartella::Save(*cartella);
    return SalvaFileConNome();
}

bool KivDataWindow::SalvaFileConNome()
{
    KivCartella *cartella = GetCartella();
    if (!cartella)
        return true;
    const QString filter = FileTypeFilterString(FileTypeFilter(2), true);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QString name;
    // Repeats until the name is not held by another open document; cancelling the dialog is the
    // way out without saving. Each round proposes the document's own name again, not the refused
    // one.
    for (;;) {
        QString proposed = cartella->GetFileName();
        // A document never saved is proposed under its title in its directory: directory C:/Data
        // and title Plan give C:/Data/Plan.
        if (proposed.isEmpty())
            proposed = QDir(cartella->GetDirectory()).absoluteFilePath(cartella->GetTitle(true));
        name = kiv::GetUserDialogs().ChooseSaveFile(QString(), proposed, filter);
        if (name.isEmpty())
            return false;
        RememberDirectory(name);
        KivCartella *other = manager ? manager->FindByFileName(name, false) : nullptr;
        // The search counts a reference also when it finds this very document.
        if (other)
            manager->Release(other, false);
        // The reference is already given back, so the pointer is only compared here and not
        // followed. Finding this document itself is fine: the user is saving over its own file.
        if (!other || other == cartella)
            break;
        if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
            messages->SetMsgDisplay(true);
            messages->AddMsg(AppMsg(AppMsg::ERR_APPGIACARICATA));
        }
    }
    return FileCartella::SaveAs(*cartella, name, true, true);
}

void KivDataWindow::UnisciFile()
{
    KivCartella *cartella = GetCartella();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!cartella || !manager)
        return;
    const QString name = kiv::GetUserDialogs().ChooseOpenFile(
        QString(), LastDirectory(), FileTypeFilterString(FileTypeFilter(1), true));
    if (name.isEmpty())
        return;
    // Lives until the function returns, so it spans both the opening and the merge.
    WaitToolOperation progress(AppMsg(AppMsg::APERTURAFILE).AddArg(name).GetText(), 0);
    RememberDirectory(name);
    KivCartella *other = manager->Apri(name, QString(), false);
    if (!other)
        return;
    // The merge reads from the other document, so the reference obtained from Apri() is released
    // only afterwards.
    cartella->MergeFrom(other, 1, true, 0, true);
    manager->Release(other, true);
}

// Returns the document made by the action, or null when there is no document or action, no type is
// on offer, or the user cancels or selects nothing.
KivCartella *KivDataWindow::ConvertiFile()
{
    KivCartella *cartella = GetCartella();
    KivAction *action = cartella ? cartella->GetAction() : nullptr;
    if (!action)
        return nullptr;
    const IdApplicazione &kind = cartella->GetIdApplicazione();
    ListaContCampo types;
    GruppiApplicazioni::AddTypeRow(types, kind);
    if (types.GetCount() == 0)
        return nullptr;
    // The catalogue names each kind in its current version; the document's own may be older.
    QString currentKey;
    // The comparison is made between parsed identifiers, not strings, so the key kept is spelled
    // as in the list and the dialog can find its row. With no equal kind the key stays empty; with
    // several the last one wins.
    for (int i = 0; i < types.GetCount(); ++i) {
        const QString key = types.GetCampo1At(i);
        if (IdApplicazione::FromString(key) == kind)
            currentKey = key;
    }
    DlgInputBoxLista dialog(AppMsg(AppMsg::CONVERTINUOVA).GetText(),
                            GruppiApplicazioni::DescrizioneApplicazione(kind),
                            QStringLiteral("DlgConvertiFile"), this);
    dialog.SetValueEditVisible(false);
    dialog.SetListaValori(types);
    dialog.SelezionaChiave(currentKey);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    const QString chosen = dialog.GetChiaveSelezionata();
    if (chosen.isEmpty())
        return nullptr;
    ParametriNuovoFile params;
    params.tipoFile = IdApplicazione::FromString(chosen);
    KivCartella *created = action->CreateNewFileFrom(params);
    // The new document takes over the directory of the one it was made from.
    if (created)
        created->SetDefaultDirectory(cartella->GetDirectory());
    return created;
}

void KivDataWindow::ProprietaFileModifica()
{
    KivCartella *cartella = GetCartella();
    if (!cartella)
        return;
    // The dialog works on a copy, which is set on the document only after it has been accepted.
    DatiBaseCartella data = cartella->GetDatiBase();
    if (!DlgKivCartellaImpostazioniBase::Run(data, cartella, this))
        return;
    // Stays null while the history is not recording; the data are then set without an undo step.
    std::unique_ptr<GruppoUndo> group;
    if (cartella->GetStoriaUndo().IsRecording())
        group = std::make_unique<GruppoUndo>(cartella, AppText(AppText::UNDO_MODIFICADATIBASE));
    cartella->SetDatiBase(data, group.get());
    // The group goes to the history only once SetDatiBase() has been given it, and release() ends
    // the ownership held here.
    if (group)
        cartella->GetStoriaUndo().AddGroup(group.release());
    cartella->UpdateTotals();
    cartella->SetModified(true);
}

void KivDataWindow::InviaFilePerMail()
{
    KivCartella *cartella = GetCartella();
    if (!cartella)
        return;
    // The mail carries the file as it is on disk.
    if (cartella->IsModified() || cartella->GetFileName().isEmpty()) {
        const int answer = kiv::GetUserDialogs().Ask(
            AppMsg(AppMsg::SALVAREKIVAPP).AddArg(cartella->GetCaption()).GetText(),
            kiv::UserDialogs::Save | kiv::UserDialogs::Cancel, kiv::UserDialogs::Save);
        // A cancelled or failed save also ends the command, so no outdated file is sent.
        if (answer != kiv::UserDialogs::Save || !SalvaFile())
            return;
    }
    // Read only now, because saving may just have given the document its first name or a new one.
    const QString fileName = cartella->GetFileName();
    if (SendFileByMapi(fileName, cartella->GetDatiBase().intestazione1))
        return;
    const QString text =
        TrDataFile("The installed mail program is incompatible with this program.") +
        QLatin1Char('\n') +
        TrDataFile("To send the file via mail, attach the file '%1' to the mail.").arg(fileName);
    (void)kiv::GetUserDialogs().Ask(text, kiv::UserDialogs::Ok, kiv::UserDialogs::Ok, QString(),
                                    kiv::UserDialogs::Information);
}

void KivDataWindow::FileInfoVisualizza()
{
    if (KivCartella *cartella = GetCartella())
        ShowKivDataUnit(cartella->BuildFileInfoTable(), -1, 0);
}

void KivDataWindow::ApriCartella()
{
    KivCartella *cartella = GetCartella();
    // Without a file name there is nothing on disk to point at.
    if (cartella && !cartella->GetFileName().isEmpty())
        ShowFileInExplorer(cartella->GetFileName());
}

// The editor works directly on the local store through a pointer, and the favourite it selected
// last is read back from that store. False also covers a closed editor and an accepted one with
// nothing selected.
bool KivDataWindow::PreferitiGestisci(QString id)
{
    KivCartella *cartella = GetCartella();
    KivAction *action = cartella ? cartella->GetAction() : nullptr;
    if (!action)
        return false;
    IPreferiti store = action->GetPreferiti(id);
    const std::unique_ptr<IParametriEditor> editor(PreferitiGetEditor(id));
    if (!editor || !editor->GestisciPreferiti(&store, this))
        return false;
    const QString chosen = store.GetUltimoSelezionato();
    if (chosen.isEmpty())
        return false;
    return PreferitiVisualizza(id, chosen, 0);
}

// An id that is not one of these four, compared with case, gives false and exports nothing.
bool KivDataWindow::PreferitiVisualizza(QString id, QString nome, VisualizzaFlags flag)
{
    if (id == QLatin1String("ArchiviaExcel"))
        return EsportaFileExcel(nome, flag);
    if (id == QLatin1String("ArchiviaHtml"))
        return EsportaFileHtml(nome, flag);
    if (id == QLatin1String("ArchiviaPdf"))
        return EsportaFilePdf(nome, flag);
    if (id == QLatin1String("ArchiviaXml"))
        return EsportaFileXml(nome, flag);
    return false;
}

bool KivDataWindow::PreferitiVisualizza(QString id, QString nome)
{
    KivCartella *cartella = GetCartella();
    KivAction *action = cartella ? cartella->GetAction() : nullptr;
    if (!action)
        return false;
    const IPreferiti store = action->GetPreferiti(id);
    // The flag tells the export whether the name is a stored favourite (3) or not (2);
    // PreferitiGestisci() passes 0 instead.
    return PreferitiVisualizza(id, nome, store.EsistePreferito(nome) ? 3 : 2);
}

// True means that one entry was settled on and, if out is given, written to it completely. Only an
// archive that cannot be opened leaves a message here; a wrong file type, no match or a cancelled
// choice just gives false.
bool KivDataWindow::ExtractFileFromArchive(QIODevice *out, const QString &archivePath,
                                           const QRegExp &pattern)
{
    if (!MatchFileTypeFilter(archivePath, 14))
        return false;
    QtTarArchive archive(archivePath);
    if (!archive.Open()) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgText(AppMsg(AppMsg::ERR_FILENONVALIDO), archivePath);
        return false;
    }
    QStringList matching;
    for (const QString &entry : archive.EntryNames()) {
        // An empty pattern lets every entry through. Otherwise the whole entry name must match:
        // the pattern doc\.xml takes doc.xml but not sub/doc.xml.
        if (pattern.isEmpty() || pattern.exactMatch(entry))
            matching.append(entry);
    }
    QString chosen;
    // A single match is taken without asking. With none, the name stays empty and the check below
    // the dialog ends the function.
    if (matching.size() == 1) {
        chosen = matching.first();
    } else if (matching.size() > 1) {
        ListaContCampo names;
        for (const QString &entry : std::as_const(matching)) {
            ContCampo row;
            row.SetString(1, entry);
            row.SetString(3, entry);
            names.Append(row);
        }
        // The active window serves as parent, where ConvertiFile() passes its own window.
        DlgInputBoxLista dialog(AppText(AppText::CAPTION_SELEZIONA_FILE).GetText(), QString(),
                                QStringLiteral("DlgEstraiFile"), QApplication::activeWindow());
        dialog.SetValueEditVisible(false);
        dialog.SetListaValori(names);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        chosen = dialog.GetChiaveSelezionata();
    }
    if (chosen.isEmpty())
        return false;
    // Without a device the call only establishes that an entry can be chosen; its contents are not
    // read.
    if (!out)
        return true;
    QByteArray data;
    // A member that cannot be read whole is not handed on in part.
    if (!archive.ReadEntry(chosen, data))
        return false;
    // A short write counts as failure: 60 of 100 bytes taken gives false, as does the -1 of a
    // write error. An empty entry gives 0 == 0 and succeeds.
    return out->write(data) == data.size();
}
