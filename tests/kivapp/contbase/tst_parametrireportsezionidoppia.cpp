// The element parameters of the double-entry balance sheets: section codes as element types,
// the visualisation they imply, the group-printing option, the setters that tell nothing of
// their own, and copies whose bases keep this kind.
#include "kivtest.h"

#include "doppiatext.h"
#include "parametrireportsezionidoppia.h"
#include "tristatetest.h"

#include <QSignalSpy>

#include <memory>

namespace {
using Vis = TriState<ElementiReport::Visualizzazione>;
} // namespace

// Repeats parts of the plain parameter tests where this subclass answers differently: codes that
// plain parameters would take as free text become types 7 to 14, and several setters that signal
// there are silent here. The spies below therefore often expect a count of zero.
class TestParametriReportSezioniDoppia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void typesAndVisualisation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TriStateInt>("own");
        QTest::addColumn<Vis>("visualisation");
        QTest::newRow("1") << "1" << TriStateInt(7) << Vis(ElementiReport::VBalance);
        QTest::newRow("2") << "2" << TriStateInt(8) << Vis(ElementiReport::VBalance);
        QTest::newRow("3") << "3" << TriStateInt(9) << Vis(ElementiReport::VIncome);
        QTest::newRow("4") << "4" << TriStateInt(10) << Vis(ElementiReport::VIncome);
        // The codes are compared as text, not as numbers: 01 is type 11 while 1 is type 7. Both
        // groups follow the same split, the first two giving VBalance and the last two VIncome.
        QTest::newRow("01") << "01" << TriStateInt(11) << Vis(ElementiReport::VBalance);
        QTest::newRow("02") << "02" << TriStateInt(12) << Vis(ElementiReport::VBalance);
        QTest::newRow("03") << "03" << TriStateInt(13) << Vis(ElementiReport::VIncome);
        QTest::newRow("04") << "04" << TriStateInt(14) << Vis(ElementiReport::VIncome);
        QTest::newRow("#") << "#" << TriStateInt(3) << Vis(ElementiReport::VNotes);
        QTest::newRow("*") << "*" << TriStateInt(4) << Vis(ElementiReport::VHeader);
        QTest::newRow("**") << "**" << TriStateInt(5) << Vis(ElementiReport::VHeader);
        QTest::newRow("#X") << "#X" << TriStateInt(2) << Vis(ElementiReport::VBalance);
        // The code 5 lies outside the known sections and becomes free text, type 1. Such a type,
        // like the hidden one, falls back to VBalance, whereas no type leaves the visualisation
        // unset.
        QTest::newRow("user text") << "5" << TriStateInt(1) << Vis(ElementiReport::VBalance);
        QTest::newRow("none") << "" << TriStateInt() << Vis();
    }
    void typesAndVisualisation()
    {
        QFETCH(QString, text);
        QFETCH(TriStateInt, own);
        QFETCH(Vis, visualisation);
        // No flags and no base are given, so the visualisation can come from the type alone.
        const ParametriReportSezioniDoppia p(QString(), text);
        QCOMPARE(p.GetTipoProprio(), own);
        QCOMPARE(p.GetVisualizzazione(), visualisation);
        // Never unset: no type and no base is a set 0.
        QCOMPARE(p.GetTipo(), own.unset ? TriStateInt(0) : own);
    }

    void flagWinsOverTypeAndBaseFillsIn()
    {
        // Type 1 on its own would give VBalance; the explicit VINCOME flag overrides it.
        ParametriReportSezioniDoppia p(QStringLiteral("VINCOME"), QStringLiteral("1"));
        QCOMPARE(p.GetVisualizzazione(), Vis(ElementiReport::VIncome));
        ParametriReportSezioniDoppia typeless;
        // The cast holds because GetParametriBase of this class builds bases of the same class, as
        // copiesBuildBasesOfThisKind checks. Number 10 is stored as code 4.
        static_cast<ParametriReportSezioniDoppia *>(typeless.GetParametriBase())->SetTipo(TriStateInt(10));
        QCOMPARE(typeless.GetBase()->GetTestoTipo(), QStringLiteral("4"));
        QCOMPARE(typeless.GetTipo(), TriStateInt(10));
        // The own type stays unset while GetTipo reports the inherited 10, and the visualisation
        // follows that inherited type.
        QCOMPARE(typeless.GetTipoProprio(), TriStateInt());
        QCOMPARE(typeless.GetVisualizzazione(), Vis(ElementiReport::VIncome));
    }

    void setTipo()
    {
        ParametriReportSezioniDoppia p;
        QSignalSpy spy(&p, &ParametriReport::DataChanged);
        // A section type is written without a signal, so listeners do not learn of the change.
        // Type 3, which plain parameters know too, sends one.
        p.SetTipo(TriStateInt(14));
        QCOMPARE(p.GetTestoTipo(), QStringLiteral("04"));
        QCOMPARE(p.GetTipo(), TriStateInt(14));
        QCOMPARE(spy.count(), 0);
        p.SetTipo(TriStateInt(3));
        QCOMPARE(p.GetTestoTipo(), QStringLiteral("#"));
        QCOMPARE(spy.count(), 1);
        p.SetTipo(TriStateInt(3)); // equal: nothing at all
        QCOMPARE(spy.count(), 1);
    }

    void groupPrinting()
    {
        ParametriReportSezioniDoppia p(QStringLiteral("GPB;XL"), QString());
        QSignalSpy spy(&p, &ParametriReport::DataChanged);
        // Value 2 is stored as GPI and has to push out the GPB that was loaded; the unrelated XL
        // stays.
        p.SetFlagGP(TriStateInt(2));
        QCOMPARE(p.GetFlags().GetEntries(), (QStringList{"GPI", "XL"}));
        QCOMPARE(p.GetFlagGP(), TriStateInt(2));
        p.SetFlagGP(TriStateInt());
        QCOMPARE(p.GetFlags().GetEntries(), QStringList{"XL"});
        QCOMPARE(p.GetFlagGP(), TriStateInt());
        // After the own code is gone the base fills in, and GP0 there reads as 3.
        p.GetParametriBase()->SetTestoFlags("GP0");
        QCOMPARE(p.GetFlagGP(), TriStateInt(3));
        // The spy watches p alone, so loading flags into the base does not count, and neither call
        // of SetFlagGP signals.
        QCOMPARE(spy.count(), 0);
    }

    void visualisationClearsSnolist()
    {
        ParametriReportSezioniDoppia p(
            QStringLiteral("VBALANCE;VINCOME;VNOTES;VHEADER;VFIRSTP;SNOLIST;XL"), QString());
        QSignalSpy spy(&p, &ParametriReport::DataChanged);
        // Unset clears the five visualisation codes and SNOLIST with them, while XL survives.
        // Setting VNotes afterwards stores that single code.
        p.SetVisualizzazione(Vis());
        QCOMPARE(p.GetFlags().GetEntries(), QStringList{"XL"});
        p.SetVisualizzazione(Vis(ElementiReport::VNotes));
        QCOMPARE(p.GetFlags().GetEntries(), (QStringList{"VNOTES", "XL"}));
        // The plain class sends DataChanged from this setter; here both calls stay silent.
        QCOMPARE(spy.count(), 0);
    }

    void copiesBuildBasesOfThisKind()
    {
        ParametriReportSezioniDoppia p(QStringLiteral("XL"), QStringLiteral("1"));
        p.GetParametriBase()->SetTestoFlags("ZS"); // SetTestoFlags keeps the base object
        QVERIFY(dynamic_cast<ParametriReportSezioniDoppia *>(p.GetBase()));
        p.GetBase()->GetParametriBase()->SetTestoFlags("PB");
        // The chain is now XL over ZS over PB. Each level has to be rebuilt as this class, since a
        // plain copy of a base would lose the section types.
        std::unique_ptr<ParametriReportSezioniDoppia> copy(p.Clona());
        auto *first = dynamic_cast<ParametriReportSezioniDoppia *>(copy->GetBase());
        QVERIFY(first && first != p.GetBase());
        QVERIFY(dynamic_cast<ParametriReportSezioniDoppia *>(first->GetBase()));
        QCOMPARE(first->GetBase()->GetTestoFlags(), QStringLiteral("PB"));
        QCOMPARE(copy->GetTestoTipo(), QStringLiteral("1"));
        // A copy of parameters starts as unmodified, unlike plain ones built from a null pointer.
        QVERIFY(!copy->GetFlags().GetModified());

        // Assignment from plain parameters converts their chain.
        ParametriReport plain(QStringLiteral("XA"), QStringLiteral("#"));
        plain.SetTestoFlagsEBase(QStringLiteral("XA"), QStringLiteral("ZA"));
        ParametriReportSezioniDoppia assigned;
        // The source is of the base class with a plain base below it. Flags and type text carry
        // over, and the ZA base is built anew as this kind instead of being taken as it is.
        assigned = plain;
        QCOMPARE(assigned.GetTestoFlags(), QStringLiteral("XA"));
        QCOMPARE(assigned.GetTestoTipo(), QStringLiteral("#"));
        QVERIFY(dynamic_cast<ParametriReportSezioniDoppia *>(assigned.GetBase()));
        // Assigning parameters that have no base must also drop the one held before, otherwise ZA
        // would go on answering.
        assigned = ParametriReportSezioniDoppia();
        QCOMPARE(assigned.GetBase(), nullptr);
        // Self-assignment keeps everything.
        p = p;
        QCOMPARE(p.GetBase()->GetBase()->GetTestoFlags(), QStringLiteral("PB"));
        // Loading a base text still gives plain parameters.
        p.SetTestoFlagsEBase(QString(), QStringLiteral("XS"));
        // Since a base loaded this way is plain, a cast to this kind can yield null and must be
        // checked.
        QVERIFY(!dynamic_cast<ParametriReportSezioniDoppia *>(p.GetBase()));
    }

    void typeList()
    {
        const ListaContCampo list = ParametriReportSezioniDoppia().GetListaTipi();
        const QStringList codes = {"*", "**", "1", "2", "3", "4", "01", "02", "03", "04", "#", "#X"};
        // Entry i of the list must match element i of all three arrays. The order is that of the
        // list, not of the numbers: notes and hidden, 3 and 2, come last.
        const int numbers[] = {4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 3, 2};
        const QStringList texts = {"Heading", "Heading 2", "Assets", "Liabilities", "Expenses",
                                   "Revenue", "Similar to Assets", "Similar to Liabilities",
                                   "Similar to Expenses", "Similar to Revenues", "Notes", "Hidden"};
        QCOMPARE(list.GetCount(), 12);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(list.At(i).GetInt(1), numbers[i]);
            QCOMPARE(list.At(i).Valore(2), codes.at(i));
            QCOMPARE(list.At(i).Valore(3), texts.at(i));
        }
        // Ties the wording Assets to its text number as well, because the loop compares literals
        // only.
        QCOMPARE(list.At(2).Valore(3), DoppiaText(DoppiaText::REP_SEC_ATTIVI).GetText());
    }
};

QTEST_GUILESS_MAIN(TestParametriReportSezioniDoppia)

#include "tst_parametrireportsezionidoppia.moc"
