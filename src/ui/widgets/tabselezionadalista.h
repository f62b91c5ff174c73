#pragma once

#include "listacontcampo.h"
#include "tabwidgetbase.h"
#include "ui_tabselezionadalista.h"

#include <QString>

class KDTabDati;
class KivPairModel;

// The "Sort column" page: one entry of a list of keys (entry column 1) and texts (column 3)
// is chosen. The page opens on the entry whose key it was given and, once its dialog is
// accepted, gives back the key of the current entry, or the key it was given when no entry
// is current. The entries are copied. Child of its dialog; GUI thread only.
class TabSelezionaDaLista : public TabWidgetBase, protected Ui::TabSelezionaDaLista
{
    Q_OBJECT
public:
    TabSelezionaDaLista(const ListaContCampo &entries, const QString &selectedKey, QWidget *parent);
    [[nodiscard]] QString GetChiaveSelezionata() const { return m_chiave; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void MettiTestiInListBox();

private:
    ListaContCampo m_entries;
    QString m_chiave;
    KivPairModel *m_model = nullptr;
};

namespace kiv {

// The sort choices of the report dialogs over the transactions: "None" with an empty key, then
// each Date column of the table in column order (key the column id in decimal). Only "None"
// without a table.
[[nodiscard]] ListaContCampo SortChoicesByDate(const KDTabDati *transactions);

// The key a sort column is shown under: its id in decimal, empty for none (0 or less).
[[nodiscard]] QString SortKeyOfColumn(int column);

// The column of a chosen key: 0 for the empty key or a text that is no positive number.
[[nodiscard]] int SortColumnOfKey(const QString &key);

} // namespace kiv
