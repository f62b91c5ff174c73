// The least page setup, page numbering and compositions dialogs: each gives back what it was
// opened with when the user changes nothing, and the user's changes when he does.
#include "kivtest.h"

#include "dlgdeftabstampa.h"
#include "dlgnumerazionepagina.h"
#include "dlgpreferiti.h"
#include "ipreferiti.h"
#include "parametridlgxml.h"
#include "widgetpreferiti.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QTableView>
#include <QSpinBox>

// Drives each dialog without running its event loop: values go in through constructors, setters or
// child widgets found by type, and come out through the getters. The page setup slots look at the
// whole record first, then at single fields after accept(), which carries the widgets' state into
// the record. The compositions slot fills an IPreferiti store before building the dialog over it,
// then checks that a row made current in the table reaches both the widget and the store. Every
// slot builds its own dialog, so the slots can run in any order.
class TestPrintDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void pageSetupGivesBackWhatItGot()
    {
        DatiDefTabStampa setup;
        setup.stampaOrizzontale = true;
        // The sign carries the shrink choice and the magnitude the percentage, so -80 must survive
        // being split between a check box and a spin box.
        setup.nZoom = -80;
        setup.nMargineSinistro = 125;
        setup.nMargineSuperiore = 110;
        setup.flags[DatiDefTabStampa::griglia] = true;
        setup.flags[DatiDefTabStampa::saltoPagina] = false;
        setup.testi[DatiDefTabStampa::intestazioneDestra] = QStringLiteral("right");
        setup.testi[DatiDefTabStampa::testo6] = QStringLiteral("kept");
        DlgDefTabStampa dialog(setup, true, QStringLiteral("Base"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Page Setup [Base]"));
        // Compared before any accept(), so an untouched dialog must already hold an equal record.
        QCOMPARE(dialog.GetDatiDefTabStampa(), setup);
        QVERIFY(dialog.GetStampaBW());
        QCOMPARE(DlgDefTabStampa(setup, false, QString()).windowTitle(), QStringLiteral("Page Setup"));
    }

    void pageSetupZoomAndMargins()
    {
        // The record is read back when the dialog is accepted.
        DlgDefTabStampa dialog(DatiDefTabStampa(), false, QString());
        // With no name given, findChild returns the first match. The margins are QDoubleSpinBox,
        // which does not derive from QSpinBox, so they cannot be picked up here.
        auto *zoom = dialog.findChild<QSpinBox *>();
        QVERIFY(zoom);
        QCOMPARE(zoom->minimum(), 20);
        QCOMPARE(zoom->maximum(), 400);
        QCOMPARE(zoom->value(), 100);
        zoom->setValue(150);
        dialog.accept();
        // The shrink box gives the sign: on by default (-100).
        QCOMPARE(dialog.GetDatiDefTabStampa().nZoom, -150);
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
            if (box->text() == QStringLiteral("&Shrink to page width"))
                box->setChecked(false);
        }
        // The getter reports the state of the last accept(), so clearing the box needs a second
        // one before -150 turns into 150.
        dialog.accept();
        QCOMPARE(dialog.GetDatiDefTabStampa().nZoom, 150);
        // Margins in centimetres, the first spin box the left one: 1.25 cm is 125 tenths of
        // a millimetre.
        auto margins = dialog.findChildren<QDoubleSpinBox *>();
        // Guards the index below: a missing margin box fails here instead of reading past the
        // list.
        QCOMPARE(margins.size(), 4);
        margins[0]->setValue(1.25);
        dialog.accept();
        QCOMPARE(dialog.GetDatiDefTabStampa().nMargineSinistro, 125);
    }

    void pageNumbering()
    {
        DlgNumerazionePagina dialog;
        QCOMPARE(dialog.GetNumeroIniziale(), 1);
        auto *start = dialog.findChild<QSpinBox *>();
        QCOMPARE(start->minimum(), 0);
        QCOMPARE(start->maximum(), 999999999);
        dialog.SetNumeroIniziale(7);
        dialog.SetPrefisso(QStringLiteral("A-"));
        QCOMPARE(dialog.GetNumeroIniziale(), 7);
        QCOMPARE(dialog.GetPrefisso(), QStringLiteral("A-"));
    }

    void compositionsShowDefaultAndSelectCurrent()
    {
        IPreferiti store;
        QVERIFY(store.SalvaPreferito(QStringLiteral("__default__"), ParametriDlgXML()));
        QVERIFY(store.SalvaPreferito(QStringLiteral("Year"), ParametriDlgXML()));
        DlgPreferiti dialog(&store, nullptr);
        auto *list = dialog.findChild<QTableView *>();
        // Column 1 holds the shown name. The default was saved first yet stands in row 1, after
        // "Year", so rows do not follow the order of saving.
        QCOMPARE(list->model()->index(1, 1).data().toString(), QStringLiteral("Default"));
        list->setCurrentIndex(list->model()->index(0, 1));
        QCOMPARE(dialog.GetWidget()->LeggiNomeSelezionato(), QStringLiteral("Year"));
        QCOMPARE(store.GetUltimoSelezionato(), QStringLiteral("Year"));
        list->setCurrentIndex(list->model()->index(1, 1));
        // The store gets the internal name, not the "Default" shown in the table.
        QCOMPARE(store.GetUltimoSelezionato(), QStringLiteral("__default__"));
    }
};

QTEST_MAIN(TestPrintDialogs)

#include "tst_printdialogs.moc"
