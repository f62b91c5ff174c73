/*
 * Lists the compositions of one id, asking the owner for the store at each opening, and reports
 * the choice by signal. SetIdPreferiti may bind the menu again later: the id sent changes at once,
 * the entries at the next opening. ConnectReceiver carries the signals to a document window.
 */
#include "menupreferitiapp.h"

#include "apptext.h"
#include "classelistapreferiti.h"
#include "ipreferiti.h"
#include "kivaction.h"
#include "kivdatawindow.h"

MenuPreferitiApp::MenuPreferitiApp(QWidget *parent) : MenuPreferitiApp(nullptr, QString(), parent)
{
}

MenuPreferitiApp::MenuPreferitiApp(KivAction *owner, const QString &idPreferiti, QWidget *parent)
    : QMenu(parent), m_owner(owner), m_id(idPreferiti)
{
    connect(this, &QMenu::aboutToShow, this, &MenuPreferitiApp::RiempiMenu);
}

void MenuPreferitiApp::SetIdPreferiti(KivAction *owner, const QString &idPreferiti)
{
    m_owner = owner;
    m_id = idPreferiti;
}

KivAction *MenuPreferitiApp::GetOwner() const
{
    return m_owner.data();
}

QList<QPair<QString, QString>> MenuPreferitiApp::GetNomiPreferiti() const
{
    QList<QPair<QString, QString>> names;
    if (!m_owner || m_id.isEmpty())
        return names;
    const IPreferiti store = m_owner->GetPreferiti(m_id);
    for (const QString &name : store.GetListaPreferiti()) {
        // The entries that open their settings dialog before running say so.
        const QString shown =
            store.IsApriDialogoImpostazioni(name) ? name + QStringLiteral("...") : name;
        // The stored name travels beside the shown text because the dots are not part of it:
        // "Anno" may show as "Anno..." but is still selected as "Anno".
        names.append(qMakePair(name, shown));
    }
    return names;
}

void MenuPreferitiApp::ConnectReceiver(KivDataWindow *receiver)
{
    // Call it once for each window, since every call adds connections and a choice would then run
    // twice. The window is also the connections' context object, so Qt drops them when it is
    // deleted and the captured pointer is not used afterwards.
    if (!receiver)
        return;
    // Queued: the window's command runs after the menu has closed, not inside its event.
    connect(
        this, &MenuPreferitiApp::PreferitoClicked, receiver,
        [receiver](const QString &id, const QString &nome) { receiver->PreferitiVisualizza(id, nome); },
        Qt::QueuedConnection);
    connect(
        this, &MenuPreferitiApp::GestisciClicked, receiver,
        [receiver](const QString &id) { receiver->PreferitiGestisci(id); }, Qt::QueuedConnection);
}

void MenuPreferitiApp::Gestisci()
{
    emit GestisciClicked(m_id);
}

void MenuPreferitiApp::Seleziona(const QString &nome)
{
    emit PreferitoClicked(m_id, nome);
}

void MenuPreferitiApp::RiempiMenu()
{
    clear();
    // The default composition comes first whether or not it is stored, and only once.
    addAction(AppText(AppText::PREFERITI_DEFAULT).GetText() + QStringLiteral("..."), this,
              [this] { Seleziona(ClasseListaPreferiti::NomeDefault); });
    addSeparator();
    for (const auto &entry : GetNomiPreferiti()) {
        if (entry.first == ClasseListaPreferiti::NomeDefault)
            continue;
        // Copied into the lambda, which outlives the temporary list being looped over.
        const QString name = entry.first;
        addAction(entry.second, this, [this, name] { Seleziona(name); });
    }
    addSeparator();
    addAction(AppText(AppText::PREFERITI_GESTISCI).GetText(), this, &MenuPreferitiApp::Gestisci);
}
