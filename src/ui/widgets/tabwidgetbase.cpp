#include "tabwidgetbase.h"

#include "appmsg.h"

TabWidgetBase::TabWidgetBase(QWidget *parent) : QWidget(parent) {}

bool TabWidgetBase::ValuesChanged()
{
    return true;
}

bool TabWidgetBase::ValuesValid()
{
    return true;
}

QStringList TabWidgetBase::ValuesErrors()
{
    return QStringList();
}

namespace kiv {

QString FirstPageError(TabWidgetBase *page)
{
    const QStringList errors = page ? page->ValuesErrors() : QStringList();
    // A page that refuses without saying why must still tell the user something.
    if (errors.isEmpty() || errors.first().isEmpty())
        return AppMsg(AppMsg::ERR_SCONOSCIUTO).GetText();
    return errors.first();
}

} // namespace kiv
