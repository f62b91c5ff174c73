#pragma once

#include "dlgtabbase.h"

#include <functional>

class DatiBaseCartella;
class KivCartella;

// "File and accounting properties" of a document that is not an accounting: the header texts,
// the language, the password and the free texts, each on its page over a copy of the
// document's base data, which the caller applies after OK. Cancel leaves the copy as the
// pages found it only where a page writes on OK; the caller drops the copy then anyway.
// Built on the stack and run with exec(); GUI thread only.
class DlgKivCartellaImpostazioniBase : public DlgTabBase
{
    Q_OBJECT
public:
    // The dialog as the document window runs it: true when accepted, and only then does data
    // hold the edited values. Tests install their own.
    using Runner =
        std::function<bool(DatiBaseCartella &data, KivCartella *cartella, QWidget *parent)>;
    // Returns the runner installed before; an empty one goes back to this dialog.
    static Runner SetRunner(Runner runner);
    static bool Run(DatiBaseCartella &data, KivCartella *cartella, QWidget *parent);

    // The document is not used by the dialog; the copy must outlive it.
    DlgKivCartellaImpostazioniBase(DatiBaseCartella &data, KivCartella *cartella,
                                   QWidget *parent = nullptr);

    QString GetTitle() override;
};
