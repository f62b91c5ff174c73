/*
 * Lets the user pick one entry of a list by its key, and builds the entries and keys for choosing
 * a sort column. The page keeps the key in m_chiave, which changes only when LeggiDatiDialog reads
 * the current row. SortChoicesByDate makes the entries, and SortKeyOfColumn and SortColumnOfKey
 * convert between column ids and the same keys.
 */
#include "tabselezionadalista.h"

#include "contatext.h"
#include "contcampo.h"
#include "kdtabdati.h"
#include "kivpairmodel.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

TabSelezionaDaLista::TabSelezionaDaLista(const ListaContCampo &entries, const QString &selectedKey,
                                         QWidget *parent)
    : TabWidgetBase(parent), m_entries(entries), m_chiave(selectedKey)
{
    setupUi(this);
    valueLabel->hide();
    valueLineEdit->hide();
    fieldsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fieldsList->setSelectionBehavior(QAbstractItemView::SelectRows);
    fieldsList->setSelectionMode(QAbstractItemView::SingleSelection);
    MettiTestiInListBox();
}

void TabSelezionaDaLista::AggiornaDatiDialog()
{
    // Filled once when built: a refill would lose the row the user chose.
}

bool TabSelezionaDaLista::LeggiDatiDialog()
{
    const QModelIndex current = fieldsList->currentIndex();
    // Without a current row m_chiave keeps the key it had, so a key missing from the list survives
    // accepting the dialog.
    if (current.isValid() && m_model)
        m_chiave = m_model->kivGetKey(current.row());
    return true;
}

void TabSelezionaDaLista::MettiTestiInListBox()
{
    auto *model = new KivPairModel(this);
    fieldsList->setModel(model);
    // The view already uses the new model here, so the old one can go.
    if (m_model)
        m_model->deleteLater();
    m_model = model;
    fieldsList->setModelColumn(1);
    m_model->kivFillListaCc(m_entries, nullptr);
    const int row = m_model->kivFindRowFromKey(m_chiave);
    if (row >= 0)
        fieldsList->setCurrentIndex(m_model->index(row, 1));
    else
        fieldsList->setCurrentIndex(QModelIndex());
}

namespace kiv {

ListaContCampo SortChoicesByDate(const KDTabDati *transactions)
{
    ListaContCampo choices;
    ContCampo none;
    none.SetString(1, QString());
    none.SetString(3, ContaText(ContaText::TXT_SORTFIELD_NONE).GetText());
    choices.Append(none);
    if (!transactions)
        return choices;
    const StruVista &columns = transactions->GetStruttura().GetColonne();
    for (int i = 0; i < columns.GetCount(); ++i) {
        const TipoDefCampo &definition = columns.At(i);
        if (definition.DatoCampo.Datatype != TipoDatoCampo::Date)
            continue;
        const QString detail =
            definition.Description.isEmpty() ? definition.Header1 : definition.Description;
        QString text = definition.Name;
        // A name "Date" with the description "Document date" gives "Date (Document date)"; a
        // detail equal to the name is not repeated.
        if (!detail.isEmpty() && detail != text)
            text += QStringLiteral(" (%1)").arg(detail);
        ContCampo entry;
        // The key is the column's own Number, not its position i in the loop.
        entry.SetString(1, QString::number(definition.Number));
        entry.SetString(3, text);
        choices.Append(entry);
    }
    return choices;
}

QString SortKeyOfColumn(int column)
{
    return column > 0 ? QString::number(column) : QString();
}

int SortColumnOfKey(const QString &key)
{
    bool number = false;
    // "7" gives 7; an empty text, "abc" and "-3" all give 0.
    const int column = key.trimmed().toInt(&number);
    return number && column > 0 ? column : 0;
}

} // namespace kiv
