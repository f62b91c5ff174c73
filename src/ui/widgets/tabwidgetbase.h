#pragma once

#include <QStringList>
#include <QWidget>

// One page of an option dialog (DlgTabBase, DlgTreeTabBase). A page edits a parameter object
// that the code opening the dialog owns and that outlives the dialog: it fills its controls
// from it when built and whenever its dialog asks (aggiornaDati), says whether its values are
// acceptable, and writes the controls back when the dialog is accepted. A page may close its
// dialog as if OK had been pressed by emitting chiudiDialog(); validation still runs.
// Child of its dialog; GUI thread only.
class TabWidgetBase : public QWidget
{
    Q_OBJECT
public:
    explicit TabWidgetBase(QWidget *parent = nullptr);

    // Whether the user edited the page's values.
    virtual bool ValuesChanged();
    // Whether the values may be written back; the dialog refuses OK while one page says no.
    virtual bool ValuesValid();
    // Why the values are refused; the dialog shows the first text.
    virtual QStringList ValuesErrors();

public slots:
    virtual void AggiornaDatiDialog() = 0;
    // The result is not looked at when the call comes from a signal.
    virtual bool LeggiDatiDialog() = 0;

signals:
    void chiudiDialog();
};

namespace kiv {

// The text a dialog shows for a refused page: its first error, else "Undefined error".
[[nodiscard]] QString FirstPageError(TabWidgetBase *page);

} // namespace kiv
