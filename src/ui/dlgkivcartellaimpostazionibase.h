#pragma once

#include "dlgbase.h"

#include <functional>

class DatiBaseCartella;
class KivCartella;
class QLineEdit;

// TODO(issue 66): the least file-properties dialog the document window needs (the two header
// texts); that issue builds its language, password and free-text pages.
//
// "File and accounting properties" of a document that is not an accounting: edits a copy of
// the document's base data, which the caller applies after OK. The copy is written only when
// the dialog is accepted. Built on the stack and run with exec(); GUI thread only.
class DlgKivCartellaImpostazioniBase : public DlgBase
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

public slots:
    void accept() override;

private:
    DatiBaseCartella &m_data;
    QLineEdit *m_headerLeft = nullptr;
    QLineEdit *m_headerRight = nullptr;
};
