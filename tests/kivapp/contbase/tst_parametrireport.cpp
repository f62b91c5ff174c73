// Report element parameters: the three-state readings of the option pairs with their
// fallback on the base chain, the pair rule that stores only what differs from the inherited
// answer, the element types, the signals every setter sends, and flag texts from documents
// that are odd or hostile.
#include "kivtest.h"

#include "contatext.h"
#include "parametrireport.h"
#include "tristatetest.h"

#include <functional>
#include <limits>
#include <memory>

#include <QSignalSpy>

// Checks ParametriReport from outside: tests build an object from flag texts, read or set an
// option, then compare the answer and often the raw entries left behind. Make puts own flags over
// an optional base, and Entries shows what the object itself stores, so an inherited answer can be
// told from a stored one. Slots build their own objects and share just the three constants, so
// they need no order among themselves. Data-driven slots run once per row of the matching _data
// function. The metatype declaration here lets a std::function travel through such a table as a
// column.
Q_DECLARE_METATYPE(std::function<void(ParametriReport &)>)

namespace {

// Default construction means unset, a third value that must compare unequal to false. Many tests
// below depend on that difference, since unset is what lets a base answer.
const TriStateBool kUnset;
const TriStateBool kTrue(true);
const TriStateBool kFalse(false);

using Vis = TriState<ElementiReport::Visualizzazione>;

// Own flags over a base of base flags (no base for an empty text).
ParametriReport *Make(const QString &own, const QString &base = QString())
{
    // The caller owns the object; the tests hand it to a unique_ptr at once.
    auto *p = new ParametriReport;
    p->SetTestoFlagsEBase(own, base);
    return p;
}

// The object's own entries in stored order, without those of the base. Comparing the whole list
// also catches a stray or leftover code that a getter would not reveal.
QStringList Entries(const ParametriReport &p)
{
    return p.GetFlags().GetEntries();
}

} // namespace

class TestParametriReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void pairsFallBackOnTheBase()
    {
        std::unique_ptr<ParametriReport> p(Make("XL", "ZL"));
        // The own XL answers first, so the opposite ZL in the base is not reached.
        QCOMPARE(p->GetEscludiRiga(), kTrue);
        p.reset(Make(QString(), "ZL"));
        // ZL is a stored false: it gives kFalse here, while no flag anywhere gives kUnset in the
        // next case.
        QCOMPARE(p->GetEscludiRiga(), kFalse);
        p.reset(Make(QString()));
        QCOMPARE(p->GetEscludiRiga(), kUnset);
        // A base of a base answers too.
        p.reset(Make(QString()));
        // GetParametriBase creates a missing base, so the two chained calls build two levels. The
        // middle one stays empty and must pass the question on to the last.
        p->GetParametriBase()->GetParametriBase()->SetTestoFlags("XS;PB");
        QCOMPARE(p->GetEscludiSezione(), kTrue);
        QCOMPARE(p->GetNuovaPagina(), kTrue);
    }

    void noXLCancelsTheFourExclusions()
    {
        std::unique_ptr<ParametriReport> own(Make("XL;NOXL"));
        // Within one set of flags NOXL beats XL, and the outcome is a definite false, not unset.
        QCOMPARE(own->GetEscludiRiga(), kFalse);
        // The four exclusions are set on the object itself, yet a NOXL in the base is enough to
        // turn them all to false. The guard therefore has to be looked up through the chain before
        // the own X codes count.
        std::unique_ptr<ParametriReport> p(Make("XL;XC;XA;XE", "NOXL"));
        QCOMPARE(p->GetEscludiRiga(), kFalse);
        QCOMPARE(p->GetEscludiFigli(), kFalse);
        QCOMPARE(p->GetEscludiConti(), kFalse);
        QCOMPARE(p->GetEscludiVuote(), kFalse);
        QVERIFY(p->GetNoXL());
        // The section exclusion has no guard.
        p->SetTestoFlagsEBase("XS", "NOXL");
        QCOMPARE(p->GetEscludiSezione(), kTrue);
    }

    void emptyRowsNeverAskTheBase()
    {
        std::unique_ptr<ParametriReport> p(Make(QString(), "XE"));
        // XE sits in the base alone: the object reports unset although the base, asked directly,
        // says true. Code that wants the inherited value has to ask the base itself.
        QCOMPARE(p->GetEscludiVuote(), kUnset);
        QCOMPARE(p->GetBase()->GetEscludiVuote(), kTrue);
    }

    void groupAsAccount()
    {
        std::unique_ptr<ParametriReport> p(Make("GA"));
        // GA has two effects: it marks the group as an account and also excludes the children
        // without an XC.
        QCOMPARE(p->GetEscludiFigli(), kTrue);
        QCOMPARE(p->GetComeConto(), kTrue);
        p.reset(Make(QString(), "GA"));
        // The two readings of GA part here: GetComeConto looks at the own flags alone, while
        // GetEscludiFigli goes on to the base and meets GA there.
        QCOMPARE(p->GetComeConto(), kUnset);
        QCOMPARE(p->GetEscludiFigli(), kTrue); // through the base's own GA
        // ZC wins over GA in the same flags.
        p.reset(Make("GA;ZC"));
        QCOMPARE(p->GetEscludiFigli(), kFalse);
        // This option has no stored false. Setting kFalse takes GA out, and the reading is then
        // unset.
        p->SetComeConto(kFalse);
        QCOMPARE(p->GetComeConto(), kUnset);
        QVERIFY(!p->GetFlags().GetBooleanFlag("GA"));
    }

    // The pair rule: only a value that differs from the inherited one leaves a flag.
    void pairRuleStoresOnlyDifferences()
    {
        std::unique_ptr<ParametriReport> p(Make(QString(), "XL"));
        // The base already says true through XL, so storing XL again would add nothing and the
        // list stays empty.
        p->SetEscludiRiga(kTrue);
        QCOMPARE(Entries(*p), QStringList());
        QCOMPARE(p->GetEscludiRiga(), kTrue);
        // False differs from the inherited true. Merely removing own codes would read true again,
        // so ZL has to be written.
        p->SetEscludiRiga(kFalse);
        QCOMPARE(Entries(*p), QStringList{"ZL"});
        QCOMPARE(p->GetEscludiRiga(), kFalse);
        // Unset removes the own code and hands the answer back to the base; it does not block the
        // base as ZL does.
        p->SetEscludiRiga(kUnset);
        QCOMPARE(Entries(*p), QStringList());
        // Without a base, false is what unset already means: nothing is written.
        std::unique_ptr<ParametriReport> bare(Make("XA"));
        // The loaded XA must still go. The inherited answer is unset, which this rule treats like
        // false, so no ZA replaces it and the reading is unset rather than false.
        bare->SetEscludiConti(kFalse);
        QCOMPARE(Entries(*bare), QStringList());
        QCOMPARE(bare->GetEscludiConti(), kUnset);
        bare->SetEscludiSezione(kTrue);
        QCOMPARE(Entries(*bare), QStringList{"XS"});
    }

    void reversedPairs()
    {
        // In these pairs the letters swap roles: Z stands for true and X for false, the opposite
        // of XL and ZL.
        std::unique_ptr<ParametriReport> p(Make(QString(), "ZB0"));
        QCOMPARE(p->GetFlagB0(), kTrue);
        // The base says true and unset is taken as false, so the two differ and XB0 is stored. In
        // the plain pairs the same call would have stored nothing.
        p->SetFlagB0(kUnset); // counts as false
        QCOMPARE(Entries(*p), QStringList{"XB0"});
        QCOMPARE(p->GetFlagB0(), kFalse);
        p->SetFlagB0(kTrue);
        QCOMPARE(Entries(*p), QStringList());
        p.reset(Make("XD0;ZM0"));
        QCOMPARE(p->GetFlagD0(), kFalse);
        QCOMPARE(p->GetFlagM0(), kTrue);
        p->SetFlagM0(kTrue); // no base: true differs from unset
        // The rewritten ZM0 stands before XD0 although the text was loaded the other way round, so
        // a setter can change the order of the entries without changing a reading.
        QCOMPARE(Entries(*p), (QStringList{"ZM0", "XD0"}));
    }

    void pagesAndInversion()
    {
        std::unique_ptr<ParametriReport> p(Make(QString()));
        // With no flags at all this reading is false, not unset, unlike the plain pairs.
        QCOMPARE(p->GetFlagPA(), kFalse);
        p.reset(Make("PN", "PA"));
        // An own PN stops the PA of the base, and it also serves as the stored false of the new
        // page option checked next.
        QCOMPARE(p->GetFlagPA(), kFalse);
        QCOMPARE(p->GetNuovaPagina(), kFalse);
        p.reset(Make(QString(), "PA"));
        QCOMPARE(p->GetFlagPA(), kTrue);

        p.reset(Make("SINVERT", "SINVERT"));
        // SINVERT toggles the inherited answer instead of replacing it: set on both levels it
        // cancels out, and set once it gives true.
        QVERIFY(!p->GetFlagSInvert());
        p.reset(Make("SINVERT"));
        QVERIFY(p->GetFlagSInvert());
        // Wanting true over a base that inverts removes nothing there: the own flag goes.
        p.reset(Make(QString(), "SINVERT"));
        // The base yields true, so false can be reached only by an own SINVERT that toggles it
        // back. Here the presence of the code means the value is false.
        p->SetFlagSInvert(false);
        QCOMPARE(Entries(*p), QStringList{"SINVERT"});
        QVERIFY(!p->GetFlagSInvert());
        p->SetFlagSInvert(true);
        QCOMPARE(Entries(*p), QStringList());

        p.reset(Make(QString(), "LNINVERT"));
        QCOMPARE(p->GetFlagLInvert(), kFalse);
        // The pair rule does not hold for this option: the base already reads false, yet LNINVERT
        // is stored again.
        p->SetFlagLInvert(kFalse); // written whatever the base says
        QCOMPARE(Entries(*p), QStringList{"LNINVERT"});
        // Unset drops the own code, after which the base's LNINVERT answers once more.
        p->SetFlagLInvert(kUnset);
        QCOMPARE(Entries(*p), QStringList());
    }

    void levels()
    {
        std::unique_ptr<ParametriReport> p(Make(QString()));
        p->SetLivello(TriStateInt(2));
        // The level is written as the letter with the digits joined to it, with no equals sign.
        QCOMPARE(p->GetTestoFlags(), QStringLiteral("G2"));
        p->SetTestoFlags("G3");
        QCOMPARE(p->GetLivello(), TriStateInt(3));
        // Equal to the base's level: nothing of its own.
        p->SetTestoFlagsEBase("G3", "G4");
        // The own G3 must be removed, not overwritten with G4: the list ends empty and the 4 comes
        // from the base.
        p->SetLivello(TriStateInt(4));
        QCOMPARE(Entries(*p), QStringList());
        QCOMPARE(p->GetLivello(), TriStateInt(4));

        // The excluded level is a name with a value, XG=3, in contrast to the joined form of G2.
        p->SetTestoFlagsEBase(QString(), "XG=3");
        QCOMPARE(p->GetLivelloEscluso(), TriStateInt(3));
        // Simply removing an own XG would let the base's 3 through. ZG is the marker that keeps
        // the reading unset over a base that has a level.
        p->SetLivelloEscluso(TriStateInt()); // stops the fallback
        QCOMPARE(Entries(*p), QStringList{"ZG"});
        QCOMPARE(p->GetLivelloEscluso(), TriStateInt());
        // A real number replaces the marker: ZG and XG must not stand together, so the list holds
        // XG=5 alone.
        p->SetLivelloEscluso(TriStateInt(5));
        QCOMPARE(Entries(*p), QStringList{"XG=5"});
        // Three is the base's own value, so XG=5 goes and nothing is stored in its place.
        p->SetLivelloEscluso(TriStateInt(3));
        QCOMPARE(Entries(*p), QStringList());
    }

    void textsAndFormatting()
    {
        std::unique_ptr<ParametriReport> p(Make(QString(), "DES=Base;%=G9"));
        QCOMPARE(p->GetDescrizione(), TriStateQString(QStringLiteral("Base")));
        // An empty text is a set value, stored as DES without an equals sign, and it hides the
        // base's text. The unset value below removes the entry, so that Base shows again.
        p->SetDescrizione(TriStateQString(QString()));
        QCOMPARE(Entries(*p), QStringList{"DES"});
        QCOMPARE(p->GetDescrizione(), TriStateQString(QString()));
        p->SetDescrizione(TriStateQString());
        QCOMPARE(p->GetDescrizione(), TriStateQString(QStringLiteral("Base")));
        QCOMPARE(p->GetGruppoPercentuale(), TriStateQString(QStringLiteral("G9")));
        p->SetGruppoPercentuale(TriStateQString(QStringLiteral("T1")));
        // The exact text also proves that no DES entry was left over from the steps before.
        QCOMPARE(p->GetTestoFlags(), QStringLiteral("%=T1"));

        // Formatting is on when no flag speaks of it. Switching it off in the base then shows
        // through the object, whose own flags stay untouched.
        QVERIFY(p->GetFormattazione());
        p->GetBase()->SetFormattazione(false);
        QVERIFY(!p->GetFormattazione());
        p->SetNoXL(true);
        QVERIFY(p->GetFlags().GetBooleanFlag("NOXL"));
    }

    void types_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TriStateInt>("type");
        QTest::addColumn<int>("titleLevel");
        // The largest int stands for the title level of anything that is not a heading. Headings
        // take the number of their asterisks, so types 4, 5 and 6 give levels 1, 2 and 3.
        const int none = std::numeric_limits<int>::max();
        QTest::newRow("*") << "*" << TriStateInt(4) << 1;
        QTest::newRow("**") << "**" << TriStateInt(5) << 2;
        QTest::newRow("***") << "***" << TriStateInt(6) << 3;
        QTest::newRow("#") << "#" << TriStateInt(3) << none;
        QTest::newRow("#X") << "#X" << TriStateInt(2) << none;
        // A text that is no known code still counts as a type, number 1; only the empty text means
        // no type.
        QTest::newRow("abc") << "abc" << TriStateInt(1) << none;
        QTest::newRow("empty") << "" << TriStateInt() << none;
    }
    void types()
    {
        QFETCH(QString, text);
        QFETCH(TriStateInt, type);
        QFETCH(int, titleLevel);
        ParametriReport p(QString(), text);
        QCOMPARE(p.GetTipo(), type);
        QCOMPARE(p.HasTipo(), !text.isEmpty());
        QCOMPARE(p.GetLivelloTitolo(), titleLevel);
    }

    void setTipo()
    {
        ParametriReport p(QString(), QStringLiteral("*"));
        // Type 1 covers free text, and the number cannot bring the text back, so the setter writes
        // a question mark. Reading abc as 1 and setting 1 again would thus lose abc.
        p.SetTipo(TriStateInt(1));
        QCOMPARE(p.GetTestoTipo(), QStringLiteral("?"));
        // Plain parameters have no code for 7 and fall back to the same question mark. In
        // ParametriReportSezioniDoppia the number 7 has the code 1.
        p.SetTipo(TriStateInt(7));
        QCOMPARE(p.GetTestoTipo(), QStringLiteral("?"));
        p.SetTipo(TriStateInt(2));
        QCOMPARE(p.GetTestoTipo(), QStringLiteral("#X"));
        p.CancellaTipo();
        QCOMPARE(p.GetTipo(), TriStateInt());
    }

    void visualisation()
    {
        std::unique_ptr<ParametriReport> p(Make("VNOTES;VBALANCE"));
        // With two visualisation codes present VBALANCE answers, although VNOTES comes first in
        // the text.
        QCOMPARE(p->GetVisualizzazione(), Vis(ElementiReport::VBalance));
        // Both old codes must go before the new one is stored; a remaining VBALANCE could still
        // win the reading.
        p->SetVisualizzazione(Vis(ElementiReport::VHeader));
        QCOMPARE(Entries(*p), QStringList{"VHEADER"});
        // Nine matches no code: VHEADER is removed and nothing is written, which leaves the value
        // unset.
        p->SetVisualizzazione(Vis(ElementiReport::Visualizzazione(9)));
        QCOMPARE(Entries(*p), QStringList());
        p->SetTestoFlagsEBase(QString(), "VFIRSTP");
        QCOMPARE(p->GetVisualizzazione(), Vis(ElementiReport::VFirstP));
    }

    void copiesAreDeep()
    {
        ParametriReport source("XL", "*");
        // Builds a chain of three, XL over ZS over PB, so that the copy has more than one level to
        // duplicate.
        source.GetParametriBase()->SetTestoFlags("ZS");
        source.GetBase()->GetParametriBase()->SetTestoFlags("PB");
        std::unique_ptr<ParametriReport> copy(source.Clona());
        QCOMPARE(copy->GetTestoFlags(), QStringLiteral("XL"));
        QCOMPARE(copy->GetTestoTipo(), QStringLiteral("*"));
        // The copy needs a base object of its own; with a shared pointer the next change would
        // alter the source as well.
        QVERIFY(copy->GetBase() && copy->GetBase() != source.GetBase());
        // Loading XS also discards whatever lay below this base, so the following call has to
        // create a new one. The source must keep its PB, which is why its new page reading is
        // checked afterwards.
        copy->GetBase()->SetTestoFlags("XS");
        copy->GetBase()->GetParametriBase(); // a new, empty base
        QCOMPARE(source.GetBase()->GetTestoFlags(), QStringLiteral("ZS"));
        QCOMPARE(source.GetNuovaPagina(), kTrue);
        QCOMPARE(source.GetEscludiSezione(), kFalse);
        QCOMPARE(copy->GetEscludiSezione(), kTrue);
        // Loading flags replaces the base.
        copy->SetTestoFlags("ZL");
        QCOMPARE(copy->GetBase(), nullptr);
        // The cast makes the argument a pointer to parameters and so selects that constructor. A
        // null source yields empty flags that are already marked as modified.
        const ParametriReport fromNull(static_cast<const ParametriReport *>(nullptr));
        QVERIFY(fromNull.GetFlags().GetModified());
        QVERIFY(fromNull.GetTestoFlags().isEmpty());
    }

    void typeList()
    {
        // At counts entries from 0, while the fields tested are number 1, code 2 and text 3. The
        // list leaves out the three-asterisk heading, type 6, which the parser nevertheless
        // accepts.
        const ListaContCampo list = ParametriReport().GetListaTipi();
        const QStringList codes = {"*", "**", "#", "#X"};
        const int numbers[] = {4, 5, 3, 2};
        const int texts[] = {ContaText::REP_SEC_TITOLO, ContaText::REP_SEC_TITOLO2,
                             ContaText::REP_SEC_NOTE, ContaText::REP_SEC_NASCOSTA};
        QCOMPARE(list.GetCount(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(list.At(i).GetInt(1), numbers[i]);
            QCOMPARE(list.At(i).Valore(2), codes.at(i));
            QCOMPARE(list.At(i).Valore(3), ContaText(texts[i]).GetText());
        }
        // Literal words back up the loop, which takes its expected texts from ContaText and would
        // not notice a wrong wording there.
        QCOMPARE(list.At(0).Valore(3), QStringLiteral("Heading"));
        QCOMPARE(list.At(3).Valore(3), QStringLiteral("Hidden"));
        QCOMPARE(ParametriReport().GetListaVisualizzazioni().GetCount(), 0);
        QCOMPARE(ParametriReport().GetListaOpzioni().GetCount(), 0);
    }

    // One DataChanged per setter call, also when nothing changed; none for CancellaTipo,
    // the group-printing setter of plain parameters and an unchanged child exclusion.
    void setterSignals_data()
    {
        using Call = std::function<void(ParametriReport &)>;
        QTest::addColumn<Call>("call");
        QTest::addColumn<int>("count");
        // Each lambda is wrapped in Call because Qt Test compares the type of the data with that
        // of the column, and a bare lambda has a type of its own.
        QTest::newRow("SetFlagB0") << Call([](ParametriReport &p) { p.SetFlagB0(kTrue); }) << 1;
        QTest::newRow("SetFlagD0") << Call([](ParametriReport &p) { p.SetFlagD0(kUnset); }) << 1;
        QTest::newRow("SetFlagM0") << Call([](ParametriReport &p) { p.SetFlagM0(kFalse); }) << 1;
        QTest::newRow("SetFlagLInvert")
            << Call([](ParametriReport &p) { p.SetFlagLInvert(kTrue); }) << 1;
        QTest::newRow("SetFlagSInvert unchanged")
            << Call([](ParametriReport &p) { p.SetFlagSInvert(false); }) << 1;
        QTest::newRow("SetVisualizzazione")
            << Call([](ParametriReport &p) { p.SetVisualizzazione(Vis()); }) << 1;
        QTest::newRow("SetTipo unchanged")
            << Call([](ParametriReport &p) { p.SetTipo(TriStateInt()); }) << 1;
        QTest::newRow("SetEscludiSezione")
            << Call([](ParametriReport &p) { p.SetEscludiSezione(kTrue); }) << 1;
        QTest::newRow("SetEscludiRiga unchanged")
            << Call([](ParametriReport &p) { p.SetEscludiRiga(kUnset); }) << 1;
        QTest::newRow("SetEscludiConti") << Call([](ParametriReport &p) { p.SetEscludiConti(kTrue); }) << 1;
        QTest::newRow("SetEscludiVuote") << Call([](ParametriReport &p) { p.SetEscludiVuote(kTrue); }) << 1;
        QTest::newRow("SetEscludiFigli changed")
            << Call([](ParametriReport &p) { p.SetEscludiFigli(kTrue); }) << 1;
        // Unset is what the empty parameters already hold, so this setter returns without a
        // signal. The other rows marked unchanged still expect one.
        QTest::newRow("SetEscludiFigli unchanged")
            << Call([](ParametriReport &p) { p.SetEscludiFigli(kUnset); }) << 0;
        QTest::newRow("SetComeConto") << Call([](ParametriReport &p) { p.SetComeConto(kTrue); }) << 1;
        QTest::newRow("SetLivello") << Call([](ParametriReport &p) { p.SetLivello(TriStateInt(1)); }) << 1;
        QTest::newRow("SetLivelloEscluso")
            << Call([](ParametriReport &p) { p.SetLivelloEscluso(TriStateInt()); }) << 1;
        QTest::newRow("SetNuovaPagina") << Call([](ParametriReport &p) { p.SetNuovaPagina(kTrue); }) << 1;
        QTest::newRow("SetDescrizione")
            << Call([](ParametriReport &p) { p.SetDescrizione(TriStateQString()); }) << 1;
        QTest::newRow("SetGruppoPercentuale")
            << Call([](ParametriReport &p) { p.SetGruppoPercentuale(TriStateQString()); }) << 1;
        QTest::newRow("SetFormattazione")
            << Call([](ParametriReport &p) { p.SetFormattazione(true); }) << 1;
        QTest::newRow("SetNoXL") << Call([](ParametriReport &p) { p.SetNoXL(false); }) << 1;
        QTest::newRow("SetTestoFlags") << Call([](ParametriReport &p) { p.SetTestoFlags("XL"); }) << 1;
        // Own flags and base are loaded in one call, and listeners hear of it once, not once for
        // each part.
        QTest::newRow("SetTestoFlagsEBase")
            << Call([](ParametriReport &p) { p.SetTestoFlagsEBase("XL", "ZL"); }) << 1;
        QTest::newRow("CancellaTipo") << Call([](ParametriReport &p) { p.CancellaTipo(); }) << 0;
        QTest::newRow("SetFlagGP") << Call([](ParametriReport &p) { p.SetFlagGP(TriStateInt(1)); }) << 0;
    }
    void setterSignals()
    {
        QFETCH(std::function<void(ParametriReport &)>, call);
        QFETCH(int, count);
        ParametriReport p(QString(), QStringLiteral("*"));
        // The spy is attached after construction, so the count covers just the call under test.
        QSignalSpy spy(&p, &ParametriReport::DataChanged);
        call(p);
        QCOMPARE(spy.count(), count);
    }

    // Flag texts as documents may hold them: readings as defined, no crash, and the setters
    // still store only what differs.
    void oddFlagTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TriStateInt>("level");
        QTest::addColumn<TriStateInt>("levelExcluded");
        QTest::addColumn<TriStateQString>("description");
        QTest::addColumn<TriStateQString>("percentGroup");
        QTest::addColumn<TriStateBool>("excludeRow");
        const TriStateInt noInt;
        const TriStateQString noText;
        QTest::newRow("empty") << "" << noInt << noInt << noText << noText << kUnset;
        QTest::newRow(";;;") << ";;;" << noInt << noInt << noText << noText << kUnset;
        QTest::newRow("=") << "=" << noInt << noInt << noText << noText << kUnset;
        QTest::newRow("==") << "==" << noInt << noInt << noText << noText << kUnset;
        // A name without a number reads as a set 0, which differs from having no XG at all.
        QTest::newRow("XG") << "XG" << noInt << TriStateInt(0) << noText << noText << kUnset;
        // "XG-3" splits before its digit into the name "XG-": no XG at all.
        QTest::newRow("XG-3") << "XG-3" << noInt << noInt << noText << noText << kUnset;
        // Twenty digits do not fit an int. The reading becomes 0, not the largest int and not
        // unset.
        QTest::newRow("XG huge") << "XG99999999999999999999" << noInt << TriStateInt(0) << noText
                                 << noText << kUnset;
        QTest::newRow("G") << "G" << TriStateInt(0) << noInt << noText << noText << kUnset;
        // Of two levels in one text the first wins.
        QTest::newRow("G2;G3") << "G2;G3" << TriStateInt(2) << noInt << noText << noText << kUnset;
        // The split happens at the first equals sign alone: DES is the name and the remaining =a=b
        // is kept whole as the value.
        QTest::newRow("DES==a=b") << "DES==a=b" << noInt << noInt
                                  << TriStateQString(QStringLiteral("=a=b")) << noText << kUnset;
        // Nothing after the equals sign means an empty but set text, not a missing one.
        QTest::newRow("%=") << "%=" << noInt << noInt << noText << TriStateQString(QString())
                            << kUnset;
        // The entries run from F0=0 to F9999=9999, since arg replaces both markers with the same
        // number. G7 and XL come last, so a lookup that stopped early would miss them.
        QStringList many;
        for (int i = 0; i < 10000; ++i)
            many << QStringLiteral("F%1=%1").arg(i);
        many << QStringLiteral("G7") << QStringLiteral("XL");
        QTest::newRow("10000 entries") << many.join(QLatin1Char(';')) << TriStateInt(7) << noInt
                                       << noText << noText << kTrue;
        // The shift gives 1048576 characters, and the description must come back uncut.
        const QString mega(1 << 20, QLatin1Char('x'));
        QTest::newRow("1 MB") << QStringLiteral("DES=") + mega << noInt << noInt
                              << TriStateQString(mega) << noText << kUnset;
        // Names outside Latin-1 must neither disturb the XL beside them nor lose characters in the
        // DES value.
        QTest::newRow("not Latin-1") << QStringLiteral("\u0416=1;\u00c4\u20ac;XL;DES=\u20ac")
                                     << noInt << noInt << TriStateQString(QStringLiteral("\u20ac"))
                                     << noText << kTrue;
        // A NUL does not end the text. XL followed by NUL is a different name, so the row is not
        // excluded, and the description keeps all three characters: a, NUL and b.
        QTest::newRow("NUL") << QStringLiteral("XL") + QChar(0) + QStringLiteral(";DES=a") +
                                    QChar(0) + QStringLiteral("b")
                             << noInt << noInt
                             << TriStateQString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))
                             << noText << kUnset;
    }
    void oddFlagTexts()
    {
        QFETCH(QString, text);
        QFETCH(TriStateInt, level);
        QFETCH(TriStateInt, levelExcluded);
        QFETCH(TriStateQString, description);
        QFETCH(TriStateQString, percentGroup);
        QFETCH(TriStateBool, excludeRow);
        ParametriReport p(text);
        QCOMPARE(p.GetLivello(), level);
        QCOMPARE(p.GetLivelloEscluso(), levelExcluded);
        QCOMPARE(p.GetDescrizione(), description);
        QCOMPARE(p.GetGruppoPercentuale(), percentGroup);
        QCOMPARE(p.GetEscludiRiga(), excludeRow);
        // The rest answers without a crash.
        (void)p.GetEscludiFigli();
        (void)p.GetFlagPA();
        (void)p.GetVisualizzazione();
        (void)p.GetFlagSInvert();

        // Without a base, setting an option back to what it inherits leaves no code of it.
        p.SetEscludiSezione(kTrue);
        QVERIFY(p.GetFlags().GetBooleanFlag("XS"));
        // False equals the inherited unset here, so XS is removed and no ZS takes its place.
        p.SetEscludiSezione(kFalse);
        QVERIFY(!p.GetFlags().GetBooleanFlag("XS"));
        QVERIFY(!p.GetFlags().GetBooleanFlag("ZS"));
        p.SetLivello(TriStateInt(4));
        QCOMPARE(p.GetLivello(), TriStateInt(4));
        // In the row G2;G3 a single remaining entry would answer again, so the two calls together
        // have to clear every level code.
        p.SetLivello(TriStateInt());
        QCOMPARE(p.GetLivello(), TriStateInt());
        p.SetDescrizione(TriStateQString(QStringLiteral("d")));
        QCOMPARE(p.GetDescrizione(), TriStateQString(QStringLiteral("d")));
    }
};

QTEST_GUILESS_MAIN(TestParametriReport)

#include "tst_parametrireport.moc"
