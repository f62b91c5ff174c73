#pragma once

#include "cmdexecutehooks.h"

// The text reading of the row import, installed for the external commands and the table
// view: the options' text read with DefStrutDatiExport::LeggiRighe and turned into rows of the
// table with the helpers beside it, in the order the import needs them. The command "import"
// of a bank statement (camt or MT940) into an accounting's Transactions takes it through the
// statement readers instead, whole or not at all; cmd_p3 then names the destination account.
// Stateless; one program-wide instance.
class RigheTestoReader final : public kiv::RowTextReader
{
public:
    void ImportaComando(CCmdExecute &executor, CmdExecute_param &params) override;
    [[nodiscard]] Lettura LeggiRighe(KDTabDati *table, DefStrutDatiExport &options,
                                     ListaRighe &rows, bool &rowHook, QString &fileName,
                                     int &refused) override;

    // Installs the program-wide instance (CCmdExecute reads rows through it from then on).
    static void Installa();
    // Uninstalls it again (tests).
    static void Disinstalla();
};
