/*
 * Stores the shown unit in a guarded pointer; clearing it deletes nothing.
 */
#include "kivunitview.h"

#include "kdtabdati.h"

KivUnitView::KivUnitView(KDTabDati *tabella, QWidget *parent) : QFrame(parent), unit(tabella) {}

KivUnitView::~KivUnitView()
{
    unit = nullptr;
}

void KivUnitView::resetUnit()
{
    unit = nullptr;
}
