#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DlgBase;
class IPreferiti;
class ParametriDlgXML;
class QWidget;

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
    // Runs the compositions manager (DlgPreferiti) on the store and this editor; true when it
    // was closed with Open (the composition opened is then the store's last selected).
    // Implementers keep this one: the manager drives them through the other operations.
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

protected:
    // What a composition's option dialog is given and gives back.
    struct DialogoPreferito
    {
        QString nome;      // in: the composition loaded; out: the name typed on its page
        QStringList nomi;  // the store's compositions
        int pagina = 0;    // in: the page to show first; out: the page shown last
    };
    // Runs the dialog over the parameters the flow loaded; true when accepted.
    using EseguiDialogoPreferito = std::function<bool(DialogoPreferito &run)>;
    // Builds the tabbed (or tree) option dialog over the loaded parameters, without its
    // composition page; it must also be an IDlgTab. Null when it cannot be built.
    using CreaDialogoPreferito = std::function<std::unique_ptr<DlgBase>(QWidget *parent)>;

    // A stored composition edited in the option dialog: loads name into parameters, runs the
    // dialog on the store's remembered page and remembers the page shown last whatever the
    // answer. Accepted, the parameters are saved under the typed name (a renamed composition
    // replaces the old one, except the default one, which stays) and name becomes it.
    bool ModificaPreferitoComune(IPreferiti *store, QString &name, ParametriDlgXML &parameters,
                                 const EseguiDialogoPreferito &dialog);
    // The same over a dialog the creator builds after the load; the composition page is added
    // here.
    bool ModificaPreferitoComune(IPreferiti *store, QString &name, ParametriDlgXML &parameters,
                                 const CreaDialogoPreferito &create, QWidget *parent);
};
