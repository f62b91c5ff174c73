#pragma once

#include "cb_archiviato_parametri.h"
#include "iparametrieditor.h"
#include "riassuntoiva_parametri.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class ContBase;
class KivCartella;
class QWidget;

// One run of an option dialog of the accounting window's editors, as plain values: the dialog
// edits the record in place and, when it shows the composition page, the composition's name.
struct ContaBaseOpzioniDialogo
{
    // 0 the VAT summary; the export formats 1 Html, 2 Xml, 3 Excel, 5 Pdf.
    int formato = 0;
    ContBase *cont = nullptr;
    ParametriDlgXML *parametri = nullptr;
    // With the composition page: the name it opens on and, when accepted, the name typed.
    bool conPreferito = false;
    QString nomePreferito;
    QStringList nomi;
    // In: the page shown first (-1 the composition page); out: the page current at the close,
    // accepted or not.
    int pagina = 0;
    // The PDF export's page sizes as (key, text).
    QList<QPair<QString, QString>> formatiPagina;
    QWidget *parent = nullptr;
};

// The VAT summary's parameters open in its own dialog, with or without the composition page;
// the exports open the option dialog of their format with the composition page last, and have
// no dialog without it (answered as cancelled).
// The option dialog of the editors below; tests install their own. True when accepted. Returns
// the one installed before (empty for the default).
using ContaBaseOptionsDialog = std::function<bool(ContaBaseOpzioniDialogo &run)>;
ContaBaseOptionsDialog SetContaBaseOptionsDialog(ContaBaseOptionsDialog dialog);
// Runs the installed dialog, or the default one.
bool RunContaBaseOptionsDialog(ContaBaseOpzioniDialogo &run);

// The VAT summary's parameters and their compositions, for the accounting window. The
// accounting logic is not owned and must outlive the editor.
class ContaBaseRiassuntoIvaEditor : public IParametriEditor
{
public:
    explicit ContaBaseRiassuntoIvaEditor(ContBase *cont);

    // The dialog on the live parameters, opened on the page shown last; true when accepted.
    bool ModificaParametri(QWidget *parent) override;
    // The stored composition in the dialog with the composition page. Accepted: the live
    // parameters take it, and it is stored under the name typed; a new name renames it,
    // except that the default composition stays and the new one is added beside it.
    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent) override;
    ParametriDlgXML *GetParametri() override { return &m_parametri; }

private:
    ContBase *m_cont;
    RiassuntoIva_Parametri m_parametri;
};

// The options of the export of the whole document in one format and their compositions. The
// accounting logic and the document are not owned and must outlive the editor.
class CovertToEditor : public IParametriEditor
{
public:
    // Stored as the VAT editor stores; the export has no dialog without the composition page.
    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent) override;
    ParametriDlgXML *GetParametri() override { return &m_parametri; }
    [[nodiscard]] int GetFormato() const { return m_formato; }

protected:
    CovertToEditor(int formato, ContBase *cont, KivCartella *document);
    // The page sizes the format's dialog offers; none but for PDF.
    [[nodiscard]] virtual QList<QPair<QString, QString>> FormatiPagina() const { return {}; }

private:
    int m_formato;
    ContBase *m_cont;
    KivCartella *m_document;
    CB_ArchiviaTo_parametri m_parametri;
};

class CovertToExcelEditor final : public CovertToEditor
{
public:
    CovertToExcelEditor(ContBase *cont, KivCartella *document) : CovertToEditor(3, cont, document)
    {
    }
};

class CovertToHtmlEditor final : public CovertToEditor
{
public:
    CovertToHtmlEditor(ContBase *cont, KivCartella *document) : CovertToEditor(1, cont, document) {}
};

class CovertToXmlEditor final : public CovertToEditor
{
public:
    CovertToXmlEditor(ContBase *cont, KivCartella *document) : CovertToEditor(2, cont, document) {}
};

class CovertToPdfEditor final : public CovertToEditor
{
public:
    CovertToPdfEditor(ContBase *cont, KivCartella *document) : CovertToEditor(5, cont, document) {}

protected:
    // "A4" and "letter", key and text alike.
    [[nodiscard]] QList<QPair<QString, QString>> FormatiPagina() const override;
};
