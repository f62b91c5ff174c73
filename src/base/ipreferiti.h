#pragma once

#include "classelistapreferiti.h"

#include <QString>
#include <QStringList>

class KivCartella;
class ParametriDlgXML;
class QDebug;

// The compositions (named, saved parameter sets) of one report, export or dialog of one
// document, identified by a favourites id: what reports, dialogs and windows work with. It
// reads the list once when built; changes stay in memory and mark it modified until Salva
// writes them back. Two stores of one id do not see each other's changes; the last Salva
// wins.
//
// A document kind hands one out by value for each id it knows; for any other id it hands out
// the empty store: no document, empty id and title, no compositions, nothing written. Used
// for one operation on the stack or by value; GUI thread only.
class IPreferiti
{
public:
    IPreferiti() = default;
    // Reads the list of the id from the document; a null document reads nothing.
    IPreferiti(KivCartella *document, const QString &id, const QString &title);
    virtual ~IPreferiti() = default;
    IPreferiti(const IPreferiti &) = default;
    IPreferiti &operator=(const IPreferiti &) = default;

    // The display title of the report or dialog, the base of proposed names.
    [[nodiscard]] virtual QString GetTitolo() const;
    virtual bool EliminaPreferito(const QString &name);
    [[nodiscard]] virtual bool EsistePreferito(const QString &name) const;
    // Whether the settings dialog opens before the composition is used: always for
    // "__default__" and for a name no composition has, else as the composition says.
    [[nodiscard]] virtual bool IsApriDialogoImpostazioni(const QString &name) const;
    [[nodiscard]] virtual int GetLastPageIndex() const;
    // A free name made from base; from the title when base is empty or the word "Default".
    [[nodiscard]] virtual QString GetNomeNuovoPreferito(const QString &base) const;
    // The names of every composition, sorted by plain text comparison.
    [[nodiscard]] virtual QStringList GetListaPreferiti() const;
    virtual bool GetParametriPreferito(const QString &name, ParametriDlgXML &parameters) const;
    virtual bool GetParametriUltimoSelezionato(ParametriDlgXML &parameters) const;
    [[nodiscard]] virtual QString GetUltimoSelezionato() const;
    [[nodiscard]] virtual bool IsModificato() const;
    // Writes the list back: with undo as one step "Edit parameters <title>". The document is
    // marked modified when the list text changed, and only then; true when the text was
    // written. False without a document.
    virtual bool Salva(bool withUndo);
    // True when a composition of that name exists and is now the last selected. Neither
    // marks the store modified.
    virtual bool SetUltimoSelezionato(const QString &name);
    virtual void SetLastPageIndex(int index);
    // True when stored under exactly that name (false when it had blanks around it, which are
    // dropped; an empty name stores nothing).
    virtual bool SalvaPreferito(const QString &name, const ParametriDlgXML &parameters);
    // Stores under the last-selected name; false, storing nothing, without one.
    virtual bool SalvaPreferitoCorrente(const ParametriDlgXML &parameters);

    [[nodiscard]] QString GetId() const { return id; }

private:
    KivCartella *document = nullptr;
    QString id;
    QString title;
    ClasseListaPreferiti lista;
    bool modificato = false;
};

QDebug operator<<(QDebug debug, const IPreferiti &store);
