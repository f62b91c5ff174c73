/*
 * Supplies the menu's id and entry names from m_store, asking it at each call; a null store gives
 * an empty id and an empty list.
 */
#include "menupreferiti.h"

#include "ipreferiti.h"

MenuPreferiti::MenuPreferiti(IPreferiti *store, QWidget *parent)
    : IMenuPreferiti(parent), m_store(store)
{
}

QString MenuPreferiti::GetIdPreferiti() const
{
    return m_store ? m_store->GetId() : QString();
}

QList<QPair<QString, QString>> MenuPreferiti::GetNomiPreferiti() const
{
    return m_store ? NomiDelloStore(*m_store) : QList<QPair<QString, QString>>();
}
