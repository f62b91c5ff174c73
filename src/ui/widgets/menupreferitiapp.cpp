/*
 * Lists the compositions an owner action keeps under one id. SetIdPreferiti replaces both
 * together, and the names are fetched at each call, so a new binding counts from the next request
 * on.
 */
#include "menupreferitiapp.h"

#include "ipreferiti.h"
#include "kivaction.h"

MenuPreferitiApp::MenuPreferitiApp(QWidget *parent) : MenuPreferitiApp(nullptr, QString(), parent)
{
}

MenuPreferitiApp::MenuPreferitiApp(KivAction *owner, const QString &idPreferiti, QWidget *parent)
    : IMenuPreferiti(parent), m_owner(owner), m_id(idPreferiti)
{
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
    // m_owner turns null when the action is deleted, so the list is then empty although
    // GetIdPreferiti still answers the id.
    if (!m_owner || m_id.isEmpty())
        return {};
    // A temporary store: the list is read afresh for every fill.
    const IPreferiti store = m_owner->GetPreferiti(m_id);
    return NomiDelloStore(store);
}
