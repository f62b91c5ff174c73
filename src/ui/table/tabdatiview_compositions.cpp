// The compositions bar of the table view: for a table that a report or a query made, the
// composition it was made with, the menu of its family, and the edit and refresh buttons. The
// view only forwards the choices; the window runs the report again, usually replacing this
// view's table, so the view state is saved first for the new view to reopen on it.
#include "tabdatiview.h"

#include "appicons.h"
#include "apptext.h"
#include "classelistapreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "menupreferitiapp.h"
#include "waittool.h"

#include <QPushButton>

// Ties the bar's widgets to the composition id and name that the table holds. The table's change
// signal runs the menu and widget updates again, while enabling follows the view's busy state
// separately. The click handlers ask the table for its id at the moment of the click, emit nothing
// without a table or an id, and otherwise hand the choice on as a signal.
void TabDatiView::setupCompositionsBar()
{
    compositionsMenu = new MenuPreferitiApp(this);
    selectFavoriteButton->setMenu(compositionsMenu);
    editFavoriteButton->setIcon(LoadAppIcon("page_setup"));
    refreshReportButton->setIcon(LoadAppIcon("refresh"));
    connect(compositionsMenu, &MenuPreferitiApp::GestisciClicked, this,
            &TabDatiView::preferitiGestisciClicked);
    connect(compositionsMenu, &MenuPreferitiApp::PreferitoClicked, this,
            &TabDatiView::preferitoClicked);
    connect(editFavoriteButton, &QPushButton::clicked, this,
            &TabDatiView::preferitoModificaClicked);
    connect(refreshReportButton, &QPushButton::clicked, this,
            &TabDatiView::preferitiAggiornaClicked);
    // The signal can be connected only when there is a table to send it; the first update below
    // runs either way.
    if (unit) {
        connect(unit.data(), &KDTabDati::PreferitiChanged, this,
                &TabDatiView::preferitiAggiornaMenu);
        connect(unit.data(), &KDTabDati::PreferitiChanged, this,
                &TabDatiView::preferitiAggiornaWidgets);
    }
    // The signal reports later changes only, so the first state is set here. Busy changes are not
    // connected here and need their own call of preferitiAggiornaActions.
    preferitiAggiornaMenu();
    preferitiAggiornaWidgets();
    preferitiAggiornaActions();
}

void TabDatiView::preferitiAggiornaMenu()
{
    if (!compositionsMenu)
        return;
    KDTabDati *table = unit.data();
    KivCartella *document = table ? table->GetDocument() : nullptr;
    // The menu needs both id and name. Otherwise it gets an empty id, so that it does not keep the
    // one of an earlier composition.
    if (table && !table->GetPreferitiId().isEmpty() && !table->GetPreferitiNome().isEmpty())
        compositionsMenu->SetIdPreferiti(document ? document->GetAction() : nullptr,
                                      table->GetPreferitiId());
    else
        compositionsMenu->SetIdPreferiti(nullptr, QString());
}

void TabDatiView::preferitiAggiornaWidgets()
{
    KDTabDati *table = unit.data();
    if (!table)
        return;
    if (table->GetPreferitiId().isEmpty()) {
        selectFavoriteButton->hide();
        editFavoriteButton->hide();
        refreshReportButton->hide();
        return;
    }
    const QString name = table->GetPreferitiNome();
    // An id without a name still allows editing and refreshing; just the menu button goes,
    // matching the test in preferitiAggiornaMenu.
    if (name.isEmpty()) {
        selectFavoriteButton->hide();
    } else {
        // The default name is translated for display alone: the signals carry the name as the
        // table stores it.
        selectFavoriteButton->setText(name == ClasseListaPreferiti::NomeDefault
                                          ? AppText(AppText::PREFERITI_DEFAULT).GetText()
                                          : name);
        selectFavoriteButton->show();
    }
    editFavoriteButton->show();
    refreshReportButton->show();
}

void TabDatiView::preferitiAggiornaActions()
{
    const bool free = !IsBusy();
    editFavoriteButton->setEnabled(free);
    selectFavoriteButton->setEnabled(free);
    refreshReportButton->setEnabled(free);
}

void TabDatiView::preferitiAggiornaClicked()
{
    KDTabDati *table = unit.data();
    if (!table || table->GetPreferitiId().isEmpty())
        return;
    saveViewState();
    emit PreferitoAggiornaRequested(table->GetPreferitiId(), table->GetPreferitiNome());
}

void TabDatiView::preferitoModificaClicked()
{
    KDTabDati *table = unit.data();
    if (!table || table->GetPreferitiId().isEmpty())
        return;
    saveViewState();
    emit PreferitoModificaRequested(table->GetPreferitiId(), table->GetPreferitiNome());
}

void TabDatiView::preferitiGestisciClicked()
{
    KDTabDati *table = unit.data();
    if (!table || table->GetPreferitiId().isEmpty())
        return;
    // Managing passes the id alone and, unlike the other handlers, saves no view state.
    emit PreferitiGestisciRequested(table->GetPreferitiId());
}

void TabDatiView::preferitoClicked(const QString & /*classePreferito*/,
                                   const QString &nomePreferito)
{
    KDTabDati *table = unit.data();
    if (!table || table->GetPreferitiId().isEmpty())
        return;
    saveViewState();
    // The family id comes from the table and the name from the menu, so another composition of the
    // same family is shown.
    emit PreferitoVisualizzaRequested(table->GetPreferitiId(), nomePreferito);
}
