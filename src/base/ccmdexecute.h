#pragma once

#include "cmdexecute_param.h"

#include <QVector>

class KivCartella;

// Executes one external command described by a CmdExecute_param: finds or opens the document
// named by cmd_file, finds the table named by cmd_table, runs the command, writes the log file
// and closes the document again when asked. Created for one run (the program's command line)
// and destroyed afterwards. GUI thread only.
//
// Minimal first version until issue 41: the document, table, log and close steps and the commands
// "get_lasterror", "set_language", "file_open", "file_close", "file_show", "file_save",
// "file_saveas", "calc_simple" and "calc_all". The reading, import, line-deletion and export
// commands are not here yet; like an unknown command name they run only the common steps.
class CCmdExecute
{
public:
    CCmdExecute();
    virtual ~CCmdExecute();

    // Runs the command; the outcome is in the parameters (reply, errorCode, errorText,
    // document) and in the documents to show.
    void EseguiComando(CmdExecute_param &p);
    // The documents the last command asks the main window to show. Each holds one reference
    // taken for the caller, who hands it on to the window that shows it.
    [[nodiscard]] QVector<KivCartella *> GetListaDocumenti() const { return m_documents; }

private:
    void DocumentStep(CmdExecute_param &p);
    void RunDocumentCommands(CmdExecute_param &p);
    void WriteLog(const CmdExecute_param &p);

    CmdExecute_param m_last;
    QVector<KivCartella *> m_documents; // not owned
};
