// A saved book through a full recheck under the saved-book guard: it stays unmodified when the
// recheck found every figure as saved, and keeps the modified mark when the recheck corrected
// a figure the file held, when the book was modified before, or when a row changed under the
// guard. The options a command keeps as its last run are no change of the book for the guard;
// options the user changed are.
#include "kivtest.h"
#include "yearfixture.h"

#include "appglobals.h"
#include "classelistapreferiti.h"
#include "columnids.h"
#include "contdoppia.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "parametridlgxml.h"
#include "savedbookguard.h"
#include "tiporiga.h"

#include <QTest>

using namespace yeartest;

namespace {

enum class Case
{
    AsSaved,
    StaleBalance,
    ModifiedBefore,
    RowEdited,
    LastRunKept,
    OptionsChanged,
    CalculatedColumns
};

int CashRow(ContDoppia *logic)
{
    int row = -1;
    (void)logic->GetTabConti()->FindRiga(kiv::col::Accounts::Account, QStringLiteral("1000"),
                                          row);
    return row;
}

} // namespace

Q_DECLARE_METATYPE(Case)

class TestSavedBookGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
        RegisterContDoppia();
    }
    void cleanupTestCase() { DeleteAppGlobals(); }

    void recheckUnderTheGuard_data()
    {
        QTest::addColumn<Case>("what");
        QTest::addColumn<bool>("modified");
        QTest::newRow("every figure as saved") << Case::AsSaved << false;
        QTest::newRow("a stale balance corrected") << Case::StaleBalance << true;
        QTest::newRow("modified before") << Case::ModifiedBefore << true;
        QTest::newRow("a row edited") << Case::RowEdited << true;
        QTest::newRow("the offered options kept") << Case::LastRunKept << false;
        QTest::newRow("options the user changed") << Case::OptionsChanged << true;
        // As the balance sheet's journal writes them the first time after a save.
        QTest::newRow("calculated columns written") << Case::CalculatedColumns << false;
    }

    void recheckUnderTheGuard()
    {
        using namespace kiv::col;
        QFETCH(Case, what);
        QFETCH(bool, modified);
        Holder book(IdApplicazione(100, 100, 100));
        ContDoppia *logic = FillDoubleEntry(book.As<ContDoppia>());
        QVERIFY(logic);
        KDTabDati *accounts = logic->GetTabConti();
        const int cash = CashRow(logic);
        QVERIFY(cash >= 0);
        // Cash: opening 1000.00 + sale 800.00 - rent 300.00.
        QCOMPARE(Cell(accounts, cash, Accounts::Balance), QStringLiteral("1500.00"));
        if (what == Case::StaleBalance) {
            // A file that held another figure than the recheck computes.
            (void)accounts->RigheInPlace().SetCampo(cash, Accounts::Balance, QStringLiteral("1400.00"));
        }
        // As saved.
        book.document->SetModified(false);
        if (what == Case::ModifiedBefore)
            book.document->SetModified(true);
        {
            SavedBookGuard guard(book.document);
            if (what == Case::LastRunKept || what == Case::OptionsChanged) {
                // A command's first run: no options of its own in the book yet.
                IPreferiti store(book.document, QStringLiteral("ArchiviaPdf"),
                                 QStringLiteral("Export pdf"));
                ParametriDlgXML options;
                options.csDescrizioneParametri = QStringLiteral("offered");
                QVERIFY(!store.GetParametriPreferito(ClasseListaPreferiti::NomeDefault, options));
                if (what == Case::OptionsChanged)
                    options.csDescrizioneParametri = QStringLiteral("chosen");
                QVERIFY(store.SalvaPreferito(ClasseListaPreferiti::NomeDefault, options));
                QVERIFY(store.Salva(true));
                QCOMPARE(book.document->IsModified(), what == Case::OptionsChanged);
            }
            logic->RecheckAll();
            if (what == Case::RowEdited) {
                ListaRighe moves = logic->GetTabMovimenti()->GetRighe();
                TipoRiga first = moves.At(0);
                first.SetCampo(Transactions::Description, QStringLiteral("Sale, corrected"));
                moves.SetRiga(0, first);
                logic->GetTabMovimenti()->SetRighe(moves);
            }
            if (what == Case::CalculatedColumns) {
                ListaRighe moves = logic->GetTabMovimenti()->GetRighe();
                for (int i = 0; i < moves.GetCount(); ++i) {
                    moves.SetCampo(i, Transactions::ProbableIndexGroup, QString::number(i + 1));
                    moves.SetCampo(i, Transactions::ContraCalculated, QStringLiteral("1000"));
                }
                logic->GetTabMovimenti()->SetRighe(moves);
            }
            QCOMPARE(guard.IsUnchanged(), what == Case::AsSaved || what == Case::ModifiedBefore ||
                                              what == Case::LastRunKept ||
                                              what == Case::CalculatedColumns);
        }
        QCOMPARE(book.document->IsModified(), modified);
        QCOMPARE(Cell(accounts, cash, Accounts::Balance), QStringLiteral("1500.00"));
    }
};

QTEST_GUILESS_MAIN(TestSavedBookGuard)
#include "tst_savedbookguard.moc"
