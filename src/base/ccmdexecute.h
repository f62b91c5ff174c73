#pragma once

#include "cmdexecute_param.h"

#include <QVector>

class DefStrutDatiExport;
class KDTabDati;
class KivCartella;

// Executes one external command described by a CmdExecute_param: finds or opens the document
// named by cmd_file, finds the table named by cmd_table, runs the command, writes the log file
// and closes the document again when asked. Created for one run (the program's command line)
// and destroyed afterwards. GUI thread only.
//
// A command that cannot do what it was asked records a numbered error, so that a script
// started with "-cmd_exit=1" never sees 0 for a change that did not happen. The text reading
// of "import" and the table form of "export" go through the hooks of cmdexecutehooks.h.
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

    // Adds the rows of a text to the parameters' table: at cmd_p2 (counted from 1; empty or
    // past the end appends), one undo step "Import" when withUndo is set. A text that cannot
    // be read records error 5 with the absolute file name and changes nothing; without the
    // text reader installed the import records error 14.
    void ImportaRighe(CmdExecute_param &p, DefStrutDatiExport &options);

private:
    void DocumentStep(CmdExecute_param &p);
    void RunDocumentCommands(CmdExecute_param &p);
    void ReadingCommand(CmdExecute_param &p, KDTabDati *table);
    // The table a row change may go to, else null after recording why not.
    KDTabDati *ChangeableTable(CmdExecute_param &p);
    void ImportCommand(CmdExecute_param &p);
    void DeleteLinesCommand(CmdExecute_param &p);
    void ExportDocument(CmdExecute_param &p);
    void ExportTable(CmdExecute_param &p);
    // The save that "import" and "deletelines" do when the command opened the document.
    void SaveIfRunOnce(CmdExecute_param &p);
    void WriteLog(const CmdExecute_param &p);

    CmdExecute_param m_last;
    QVector<KivCartella *> m_documents; // not owned
};
