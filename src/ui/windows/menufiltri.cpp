/*
 * Builds a menu of the document's scripts and runs the one chosen. Each opening of the menu
 * triggers AggiornaMenu(), which creates the entries anew and maps each script's action to its
 * file path; the signal mapper then brings that path to OnFiltroClicked(). The window is held by a
 * guarded pointer, so a closed one counts as none.
 */
#include "menufiltri.h"

#include "dlggestiscifiltricartella.h"
#include "filetypefilter.h"
#include "filterlibrary.h"
#include "filtertools.h"
#include "impostazionibase.h"
#include "kivdatawindow.h"
#include "scriptfilter.h"
#include "userdialogs.h"

#include <QSignalMapper>

#include <algorithm>

IMenuFiltri::IMenuFiltri(QWidget *parent) : QMenu(parent), m_mapper(new QSignalMapper(this))
{
    connect(m_mapper, &QSignalMapper::mappedString, this, &IMenuFiltri::OnFiltroClicked);
    connect(this, &QMenu::aboutToShow, this, &IMenuFiltri::AggiornaMenu);
}

MenuFiltriCartella::MenuFiltriCartella(QWidget *mainWindow) : IMenuFiltri(mainWindow)
{
    setObjectName(QStringLiteral("MenuFiltriCartella"));
    Retranslate();
}

void MenuFiltriCartella::Retranslate()
{
    setTitle(tr("JavaScripts"));
}

void MenuFiltriCartella::AggiornaMenu()
{
    clear();
    KivCartella *document = m_window ? m_window->GetCartella() : nullptr;
    if (document) {
        CartFilterLibrary library(document);
        QList<ScriptFilter *> scripts = library.GetAll();
        // The stable sort keeps scripts with equal descriptions in the library's order, so they do
        // not change places between openings.
        std::stable_sort(scripts.begin(), scripts.end(), &FilterLibrary::CompareByDescription);
        for (ScriptFilter *script : qAsConst(scripts)) {
            if (!library.IsEnabled(script->GetFilePath()))
                continue;
            QAction *action = addAction(script->GetDescrizione());
            // Only the path is tied to the action, because the library used here ends with this
            // block.
            m_mapper->setMapping(action, script->GetFilePath());
            connect(action, &QAction::triggered, m_mapper,
                    static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
        }
        addSeparator();
    }
    addAction(tr("Execute JavaScript..."), this, &MenuFiltriCartella::EseguiFiltro);
    if (document)
        addAction(tr("Manage JavaScripts..."), this, &MenuFiltriCartella::GestisciFiltri);
}

void MenuFiltriCartella::EseguiFiltro()
{
    ImpostazioniBase *settings = GetImpostazioniBase();
    const QString start = settings ? settings->ScriptExecutedLast : QString();
    const QString path = kiv::GetUserDialogs().ChooseOpenFile(
        tr("Select script"), start, FileTypeFilterString(FileTypeFilter(18), false));
    if (path.isEmpty())
        return;
    {
        ScriptFilter filter(path);
        // The window may be null here: a script picked from disk is run without a document too.
        FilterTools::RunFilter(&filter, m_window);
    }
    // Remembered also when the run failed: the user goes on from that script.
    if ((settings = GetImpostazioniBase()))
        settings->ScriptExecutedLast = path;
}

void MenuFiltriCartella::GestisciFiltri()
{
    {
        DlgGestisciFiltriCartella dialog(m_window, parentWidget());
        dialog.exec();
    }
    // The dialog may have changed which scripts exist or are enabled, so the entries are rebuilt.
    AggiornaMenu();
}

void MenuFiltriCartella::OnFiltroClicked(const QString &path)
{
    if (!m_window)
        return;
    CartFilterLibrary library(m_window->GetCartella());
    // Looked up afresh by path; a script no longer in the library is passed over.
    if (ScriptFilter *script = library.FindByPath(path))
        FilterTools::RunFilter(script, m_window);
}
