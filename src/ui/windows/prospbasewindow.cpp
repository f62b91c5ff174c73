/*
 * Supplies the document window for documents whose logic is a ContProsp1, and its help. Register()
 * hands the window manager a test and a factory, and has to run before such a window can be
 * created through them.
 */
#include "prospbasewindow.h"

#include "contexthelp.h"
#include "contprosp1.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "tabdatiview.h"

ProspBaseWindow::ProspBaseWindow(KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : KivDataWindow(cartella, parent, flags)
{
}

void ProspBaseWindow::Register()
{
    KDWindowMangager::RegisterWindowClass(
        [](const KivAction *logic) { return qobject_cast<const ContProsp1 *>(logic) != nullptr; },
        [](KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags) -> KivDataWindow * {
            return new ProspBaseWindow(cartella, parent, flags);
        });
}

bool ProspBaseWindow::OpenHelp()
{
    TabDatiView *view = currentTabDatiView();
    // Information shown by the view itself takes precedence over the help topic.
    if (view && view->showInfo())
        return true;
    const KDTabDati *table = view ? view->GetUnit() : nullptr;
    // Without a view or table the topic is just "externalreport::".
    OpenHelpTopic(
        QStringLiteral("externalreport::%1").arg(table ? table->GetXmlName() : QString()));
    return true;
}
