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
// A command that only reads the book keeps the options it ran with as the composition
// "__default__", with the last-selected name and the last page: its last-run entries. Those
// alone are no change of the book (a PDF made of a saved book must not ask to save it), so
// Salva writes them without marking the document modified; they go to disk with the next
// save. The options stored there are last-run ones while they are those the command proposed
// (the ones stored, or those the caller held when the store had none); options the user
// changed, a composition stored under a name or one removed are changes of the book.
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
    // For "__default__" while the store has none, the parameters as they are (left unchanged)
    // are taken as the options proposed for it.
    virtual bool GetParametriPreferito(const QString &name, ParametriDlgXML &parameters) const;
    virtual bool GetParametriUltimoSelezionato(ParametriDlgXML &parameters) const;
    [[nodiscard]] virtual QString GetUltimoSelezionato() const;
    [[nodiscard]] virtual bool IsModificato() const;
    // Writes the list back: with undo as one step "Edit parameters <title>". The document is
    // marked modified when the list text changed, and only then, unless no more than the
    // last-run entries changed and the user changed nothing: those are written without an
    // undo step and leave the modified state as it was. True when the text was written.
    // False without a document.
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
    // Whether storing the parameters under the name keeps the last-run entries only.
    [[nodiscard]] bool IsUltimoUso(const QString &name, const ParametriDlgXML &parameters) const;

    ClasseListaPreferiti lista;
    bool modificato = false;
    // The user changed the compositions since the last Salva (more than the last-run entries).
    bool modificaUtente = false;
    // The XML text of the options proposed for "__default__" while the store had none; empty
    // when none were proposed.
    mutable QString propostaUltimoUso;
};

QDebug operator<<(QDebug debug, const IPreferiti &store);
