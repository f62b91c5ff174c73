#include "ccmdexecute.h"

#include "appglobals.h"
#include "filecartella.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdataunit.h"
#include "languagedll.h"
#include "msgmgr.h"

#include <QFile>

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

CCmdExecute::CCmdExecute() = default;

CCmdExecute::~CCmdExecute() = default;

void CCmdExecute::EseguiComando(CmdExecute_param &p)
{
    m_documents.clear();
    if (p.cmd == QLatin1String("get_lasterror")) {
        p.reply = QString::number(m_last.errorCode) + QLatin1Char('\t') + m_last.errorText +
                  QLatin1Char('\t') + m_last.text + QLatin1Char('\t');
        p.handled = true;
        return;
    }
    if (p.cmd == QLatin1String("set_language"))
        LanguageDll::Instance()->SetProgramLanguage(p.cmd_p1);

    MsgMgr *messages = ToolMgr::GetMsgMgr();
    const bool collect = p.commandLineMode && messages;
    bool logModeBefore = false;
    if (collect) {
        logModeBefore = messages->IsLogMode();
        messages->ClearList(nullptr, true);
        messages->SetLogMode(true);
    }

    if (!p.cmd_file.isEmpty())
        DocumentStep(p);

    if (p.document && !p.cmd_table.isEmpty()) {
        p.table = p.useXmlNames ? p.document->FindDataUnitByXmlName(p.cmd_table, true)
                                : p.document->FindDataUnitByName(p.cmd_table, false);
        if (!p.table) {
            p.handled = true;
            p.SetErrore(6, p.cmd_table);
        }
    }

    if (p.document && !p.handled)
        RunDocumentCommands(p);

    if (!p.log_file.isEmpty())
        WriteLog(p);

    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (p.document) {
        const bool fileClose = p.cmd == QLatin1String("file_close");
        if (fileClose || (p.openIfNeeded && p.exitAfter)) {
            // A released document may be gone: it must never reach the main window.
            m_documents.removeAll(p.document);
            if (manager)
                manager->Release(p.document, false);
            p.document = nullptr;
            p.table = nullptr;
            if (fileClose)
                p.handled = true;
        }
    }

    if (collect)
        messages->SetLogMode(logModeBefore);
    m_last = p;
}

void CCmdExecute::DocumentStep(CmdExecute_param &p)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!manager) {
        p.SetErrore(5, p.cmd_file);
        return;
    }
    const bool fileOpen = p.cmd == QLatin1String("file_open");
    if (KivCartella *found = manager->FindByFileName(p.cmd_file, false)) {
        p.document = found;
        if (p.cmd_p1 != QLatin1String("noshow"))
            m_documents.append(found);
        return;
    }
    if (!fileOpen) {
        if (KivCartella *found = manager->FindByFileName(p.cmd_file, true)) {
            p.document = found;
            return;
        }
    }
    if (fileOpen || p.openIfNeeded) {
        p.document = manager->Apri(p.cmd_file, p.cmd_pw, !p.commandLineMode);
        if (fileOpen)
            p.handled = true;
        if (!p.document)
            p.SetErrore(5, p.cmd_file);
        else if (!p.exitAfter)
            m_documents.append(p.document);
        return;
    }
    p.SetErrore(5, p.cmd_file);
}

void CCmdExecute::RunDocumentCommands(CmdExecute_param &p)
{
    KivCartella *document = p.document;
    if (p.cmd == QLatin1String("calc_simple")) {
        p.handled = true;
        if (KivAction *action = document->GetAction())
            action->Recalculate();
    } else if (p.cmd == QLatin1String("calc_all")) {
        p.handled = true;
        if (KivAction *action = document->GetAction())
            action->RecheckAll();
    } else if (p.cmd == QLatin1String("file_show")) {
        p.handled = true;
        if (!m_documents.contains(document))
            m_documents.append(document);
    } else if (p.cmd == QLatin1String("file_save")) {
        p.handled = true;
        if (!FileCartella::SaveAs(*document, document->GetFileName(), true, true))
            p.SetErrore(CmdExecute_param::ErrWriteFailed, document->GetFileName());
    } else if (p.cmd == QLatin1String("file_saveas")) {
        p.handled = true;
        if (p.cmd_p1.isEmpty())
            p.SetErrore(4, p.cmd_p1);
        else if (!FileCartella::SaveAs(*document, p.cmd_p1, true, true))
            p.SetErrore(CmdExecute_param::ErrWriteFailed, p.cmd_p1);
    }
}

void CCmdExecute::WriteLog(const CmdExecute_param &p)
{
    QString log;
    if (!p.errorText.isEmpty())
        log = p.errorText + CrLf;
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        log += messages->GetMessagesText();
    QFile file(p.log_file);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(log.toUtf8());
}
