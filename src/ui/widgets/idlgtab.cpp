/*
 * Gives groups empty default bodies and builds a dialog's caption from its title and composition
 * name.
 */
#include "idlgtab.h"

void IDlgTab::BeginGroup(const QString &) {}

void IDlgTab::EndGroup() {}

namespace kiv {

QString TitoloConPreferito(const QString &caption, const QString &nome)
{
    if (nome.isEmpty())
        return caption;
    return caption + QLatin1String(" [") + nome + QLatin1Char(']');
}

} // namespace kiv
