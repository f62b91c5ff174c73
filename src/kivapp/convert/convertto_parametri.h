#pragma once

#include "parametridlgxml.h"

#include <QString>

class QDebug;

// The options of one export of a table or a whole document: the output file, the header
// texts, the switches of every output format, the selected block of rows and columns and what
// a whole-document export takes in. A driver fills it from the format's defaults, the options
// last used (a composition), the external command and the options dialogs, and the converter
// works on its own copy. Stored as the element "ArchiviaOpzioni". Value type; GUI thread only.
//
// Format codes: 1 XHTML, 2 the document's XML form, 3 SpreadsheetML, 5 PDF, 6 text,
// 7 OpenDocument spreadsheet content.
class ConvertTo_Parametri : public ParametriDlgXML
{
public:
    static const QString Elemento; // "ArchiviaOpzioni"

    // The common defaults, then those of the format.
    explicit ConvertTo_Parametri(int formato);
    ConvertTo_Parametri(const ConvertTo_Parametri &) = default;
    ConvertTo_Parametri &operator=(const ConvertTo_Parametri &) = default;
    ~ConvertTo_Parametri() override = default;

    // "cmd_p1" the output file, "export_ss" the style sheet, and the letters of
    // "export_include", "export_op_html", "export_op_excel", "export_op_xml" and
    // "export_op_txt", all five whatever the format. A missing key changes nothing.
    void LeggiDaParametriComando(const ParametriComando &parameters) override;
    // From the child "ArchiviaOpzioni" of node, or from node itself; a missing element leaves
    // its field as it was.
    void LeggiDaXml(const QDomNode &node) override;
    // Every stored field, also when empty, then the base's element.
    [[nodiscard]] QDomElement ScriviInXml() const override;

    int tipoFormato = 0;
    bool conCharsetUtf8 = true;
    QString csFileName;
    int modoFormatoValori = 0;
    // The selected block: off means every row (and column).
    bool soloSelezione = false;
    // The selection is a block of cells: the selected columns limit the output.
    bool selezioneColonne = false;
    int primaRiga = -1;
    int primaColonna = -1;
    int ultimaRiga = -1;
    int ultimaColonna = -1;
    // Kept and copied for the dialogs; no writer reads them.
    int riservatoIntero = 100;
    bool conTableBorder = true;
    bool conTitoliColonne = true;
    bool riservatoFlag1 = true;
    bool tabellaHtmlScritta = false;
    bool conSaltoPagina = false;
    bool conIndice = false;
    bool riservatoFlag2 = false;
    // Open the written file with the desktop's program afterwards.
    bool shellExecute = true;
    QString csTitolo;
    QString csIntestazione1;
    QString csIntestazione2;
    QString csIntestazione3;
    bool useStyleSheet = true;
    bool useInternalStyleSheet = true;
    bool embedStyleSheet = false;
    QString csFileNameStyleSheet;
    int maxNrPeriodi = 36;
    bool riservatoFlag3 = false;
    bool riservatoFlag4 = false;
    bool includiFieldList = false;
    bool includiViewList = false;
    // No field and view lists whatever the two switches above say.
    bool senzaListe = false;
    bool conProprieta = true;
    bool includiStyleList = false;
    bool soloColonneVisibili = true;
    // Data only, without the descriptive parts.
    bool esportaComeDati = false;
    bool creaNomiCelle = false;
    bool creaNomiTabelle = true;
    bool usaNomiXML = true;
    bool proteggiTabelle = true;
    QString formatoPagina = QStringLiteral("A4");
    bool numerazionePagineProgressiva = true;
    bool conNumeroPagina = true;
    bool conData = true;
    bool conCopertina = true;
    bool opzioneReportPdf = true;
    bool senzaSezioni = false;
    // Whole-document export: the file information goes along.
    bool includiStat = true;
    // Recheck the whole accounting first.
    bool ricalcolaTutto = true;
};

QDebug operator<<(QDebug debug, const ConvertTo_Parametri &record);
