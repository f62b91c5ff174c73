/*
 * Records the cell being served and, on destruction, cuts the line editor's connections to the
 * completer if the editor still exists.
 */
#include "kivcompleter.h"

#include "kivlineedit.h"

KivCompleter::KivCompleter(KivLineEdit *lineEdit, const TipoDefCampo &columnDefinition, int tableId,
                           int row, KivAction *provider)
    : QObject(nullptr), columnDefinition(columnDefinition), tableId(tableId), row(row),
      provider(provider), lineEdit(lineEdit)
{
}

KivCompleter::~KivCompleter()
{
    if (lineEdit)
        disconnect(lineEdit, nullptr, this, nullptr);
}
