/*
 * A menu rebuilt from its store each time it is about to show, which turns a choice into a signal
 * carrying the store's id. A null store leaves the fixed entries and an empty id.
 */
#include "menupreferiti.h"

#include "apptext.h"
#include "ipreferiti.h"

namespace {

// The name sent for the default entry, whatever text is shown.
const QString kMenuDefaultName = QStringLiteral("__default__");

} // namespace

MenuPreferiti::MenuPreferiti(IPreferiti *store, QWidget *parent) : QMenu(parent), m_store(store)
{
    connect(this, &QMenu::aboutToShow, this, &MenuPreferiti::RiempiMenu);
}

QString MenuPreferiti::GetIdPreferiti() const
{
    return m_store ? m_store->GetId() : QString();
}

void MenuPreferiti::Gestisci()
{
    emit GestisciClicked(GetIdPreferiti());
}

void MenuPreferiti::Seleziona(const QString &nome)
{
    emit PreferitoClicked(GetIdPreferiti(), nome);
}

void MenuPreferiti::RiempiMenu()
{
    clear();
    addAction(AppText(AppText::PREFERITI_DEFAULT).GetText() + QStringLiteral("..."), this,
              [this] { Seleziona(kMenuDefaultName); });
    addSeparator();
    if (m_store) {
        for (const QString &name : m_store->GetListaPreferiti()) {
            // The default already stands at the top, so a stored one is not repeated.
            if (name != kMenuDefaultName)
                addAction(name, this, [this, name] { Seleziona(name); });
        }
    }
    addSeparator();
    addAction(AppText(AppText::PREFERITI_GESTISCI).GetText(), this, &MenuPreferiti::Gestisci);
}
