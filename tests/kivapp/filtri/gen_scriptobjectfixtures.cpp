// Writes the two books the script object self-checks open, through the engine and the file
// format: "gen_scriptobjectfixtures <folder>". Run by hand when the books must change; the
// files it writes are kept under tests/data/unittest/scripts.
#include "kivtest.h"

#include "../doppiaba/journalfixture.h"

#include "appglobals.h"
#include "filecartella.h"
#include "msgmgr.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace journaltest;
namespace T = kiv::col::Transactions;

void RegisterContDoppia();

namespace {

TipoRiga Described(TipoRiga row, const char *text)
{
    row.SetCampo(T::Description, QString::fromUtf8(text));
    return row;
}

// 2014, two decimals; five transactions over 1000, 1020, 1090, 3000 and 4000.
bool Write(const QString &path, std::initializer_list<TipoRiga> accounts)
{
    JournalFile file{Params()};
    file.Logic()->DatiBaseConta().DataInizio = QStringLiteral("20140101");
    file.Logic()->DatiBaseConta().DataFine = QStringLiteral("20141231");
    file.SetAccounts(accounts);
    file.SetTransactions(
        {Transaction("20140110", "1000", "3000", "200.00"),
         Described(Transaction("20140215", "4000", "1000", "50.00"), "R&D <b>"),
         Transaction("20140301", "1090", "1000", "30.00"),
         Transaction("20140302", "1000", "1090", "30.00"),
         Transaction("20140420", "1020", "1000", "100.00")});
    return FileCartella::SaveAs(*file.document, path, false, false);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_scriptobjectfixtures <folder>\n");
        return 2;
    }
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const int opening = kiv::col::Accounts::Opening;
    const bool ok =
        Write(folder.filePath(QStringLiteral("dorvex.test.script.objectscb.ac2")),
              {Account("1000", "Cash", {{opening, "500.00"}}),
               Account("1020", "Bank", {{opening, "1000.00"}}),
               Account("1090", "Transfers", {}), Account("3000", "Sales", {}),
               Account("4000", "Costs", {})}) &&
        // The same book with a chart of eight rows, for a cursor on row 7.
        Write(folder.filePath(QStringLiteral("dorvex.test.script.objects.ac2")),
              {Account("1000", "Cash", {{opening, "500.00"}}),
               Account("1020", "Bank", {{opening, "1000.00"}}),
               Account("1090", "Transfers", {}), Account("2000", "Suppliers", {}),
               Account("2800", "Equity", {}),
               Account("3000", "Sales", {{kiv::col::Accounts::Balance, "-200.00"}}),
               Account("4000", "Costs", {}), Account("6000", "Other", {})});
    DeleteAppGlobals();
    return ok ? 0 : 1;
}
