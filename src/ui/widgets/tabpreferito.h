#pragma once

#include "preferitinamevalidator.h"
#include "tabwidgetbase.h"
#include "ui_tabpreferito.h"

#include <QString>
#include <QStringList>

class ParametriDlgXML;

// The "Composition" page an option dialog shows while it edits a stored composition (a named
// set of its parameters): the composition's name, its description, whether running it first
// opens the settings dialog, the read-only lock and a reset of every setting to its default.
// The name is not part of the parameters: the dialog reads it back through GetNome. The page
// edits the dialog's parameter object, which it does not own. Child of its dialog; GUI thread
// only.
class TabPreferito : public TabWidgetBase, protected Ui::TabPreferito
{
    Q_OBJECT
public:
    TabPreferito(const QString &nome, ParametriDlgXML *parametri, const QStringList &nomi,
                 QWidget *parent);

    // The name to store: the stored one while the field is untouched ("__default__" for the
    // default composition), else the field's text.
    [[nodiscard]] QString GetNome() const;
    // The name for the dialog's title: the field's text once edited, else "Default" for the
    // default composition, else the stored name.
    [[nodiscard]] QString GetTitolo() const;
    [[nodiscard]] bool IsSoloLettura() const;

    bool ValuesChanged() override;
    bool ValuesValid() override;
    QStringList ValuesErrors() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

signals:
    // The parameters were reset: every page of the dialog refills itself.
    void favoritoReimpostato();

protected slots:
    void AggiornaSoloLettura();
    bool VerificaNome(const QString &nome);
    void ReimpostaFavorito();

private:
    ParametriDlgXML *parametri; // not owned
    QString nomeOriginale;
    QString nomeVisualizzato;
    // The store's check: unique without regard to case, not empty, not reserved.
    PreferitiNameValidator m_validatore;
};
