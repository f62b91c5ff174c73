#pragma once

#include <QString>

class IPreferiti;
class ParametriDlgXML;
class QWidget;

// TODO(issue 69): built here as the least the print preview needs; that issue builds the
// compositions manager and menus around it.
// The interface of an object that owns one feature's live parameters (a report, an export,
// a print), remembers which composition it loaded and knows the feature's option dialog.
// The compositions manager, the print preview and the document windows drive compositions
// only through it. The parameter object belongs to the implementer; every operation that
// needs it does nothing (false) while GetParametri answers none.
class IParametriEditor
{
public:
    IParametriEditor() = default;
    virtual ~IParametriEditor();
    IParametriEditor(const IParametriEditor &) = delete;
    IParametriEditor &operator=(const IParametriEditor &) = delete;

    // The parameters back to their defaults under the displayed name "Default".
    virtual void ReimpostaParametri();
    // Runs the compositions manager on the store; true when a composition was opened (it is
    // then the store's last selected).
    virtual bool GestisciPreferiti(IPreferiti *store, QWidget *parent);
    // Stores the parameters under the name; the store's answer.
    virtual bool SalvaPreferito(IPreferiti *store, const QString &name);
    // The feature's option dialog on the live parameters; true when accepted.
    virtual bool ModificaParametri(QWidget *parent);
    // A stored composition in the option dialog with a composition page; name in and out.
    virtual bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent);
    // False, changing nothing, when the store has no composition of that name.
    virtual bool CaricaPreferito(IPreferiti *store, const QString &name);
    virtual void SetDescrizioneParametri(const QString &text);
    virtual ParametriDlgXML *GetParametri();

    QString nomePreferito;
    int ultimaPagina = 0;
};
