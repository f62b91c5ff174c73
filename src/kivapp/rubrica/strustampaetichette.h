#pragma once

#include "contcampo.h"
#include "parametridlgxml.h"

#include <QString>

class KDTabDati;
class ListaContCampo;
class QDebug;
class QDomElement;
class QDomNode;
class TipoRiga;

// One address-label print: the sheet (margins, labels across and down, orientation, filling
// direction), the label (inner margins, centring, font sizes), the label text with its field
// markers ("<" column id ">") and the options of one print run (start position, copies,
// selected rows). Margins are hundredths of a centimetre.
//
// Kept in two forms: the XML element "StruStampaEtichette" of the label compositions, and the
// numbered fields (base + 10 .. base + 30) of the print settings that files before 7.0.0 used.
// The run-time fields belong to one print run and are in neither form. campiLabel is the field
// list of those older files, read only to turn it into a label text.
// Plain value type; GUI thread only.
class StruStampaEtichette : public ParametriDlgXML
{
public:
    // Field codes of campiLabel; any other positive code is a column id.
    enum CodiceCampo : int
    {
        CampoSpazio = 1300,
        CampoFineRiga = 1310,
        CampoFineRiga2 = 1320,
    };

    static const QString Elemento; // "StruStampaEtichette"

    StruStampaEtichette();
    StruStampaEtichette(const StruStampaEtichette &) = default;
    StruStampaEtichette &operator=(const StruStampaEtichette &) = default;
    ~StruStampaEtichette() override = default;

    // Every field of this class back to its default; the label text and the base fields stay.
    void Reset() override;
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;
    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;

    // The default label text of an address list (salutation, name, company, three address
    // lines, zip and town, country) and of a label list (fields 1 to 9, one per line); both
    // empty campiLabel and switch preservaLineFeeds off.
    void ImpostaTestoIndirizzi();
    void ImpostaTestoCampi();
    // testoLabel built from campiLabel, read from key 1 up to the first key without a code.
    void ConvertiCampiInTesto();

    // A label record holds its lines from this column on; column 1 holds its table row.
    static constexpr int NCD_BEGIN_TEXT = 10;

    // The label of one row: record is emptied, then holds the lines of testoLabel with every
    // field marker replaced by the row's value of that column as the table shows it. A
    // marker that names no column of the table is printed as written; while reportMissing is
    // true such markers are posted for the table, and the flag goes false after the first
    // row that had any. Always true.
    bool TrasformaRigaInCCTestoEtichetta(const KDTabDati &table, const TipoRiga &row,
                                         ContCampo &record, bool &reportMissing) const;
    // Appends the labels of the table's non-empty rows (only the selected ones when
    // soloRigheSelezionate), each nrCopie times in a row. False, with a message and nothing
    // appended, when the label text is empty.
    bool CreaListaEtichette(const KDTabDati &table, ListaContCampo &labels) const;

    bool operator==(const StruStampaEtichette &other) const;
    bool operator!=(const StruStampaEtichette &other) const { return !(*this == other); }

    bool isCenterTextOriz = true;
    bool isCenterTextVert = true;
    // Reduce the font of a text that does not fit, down to minFontSize.
    bool isCorpoAuto = true;
    int defaultFontSize = 12; // points
    int minFontSize = 8;      // points
    bool isLandscape = false;
    int nrLabelOriz = 3; // labels across a sheet
    int nrLabelVert = 8; // labels down a sheet
    // Run-time fields of one print.
    int rigaInizio = 0;    // sheet row of the first label, from 0
    int colonnaInizio = 0; // sheet column of the first label, from 0
    int nrCopie = 1;
    bool soloRigheSelezionate = false;
    int rigaSelezionataDa = -1; // -1: no selection
    int rigaSelezionataA = -1;  // inclusive
    // Warn when a text exceeds its label.
    bool warnError = true;
    // 1: each row of labels filled from right to left; anything else left to right.
    int direzioneDiStampa = 0;
    double margineFoglioDx = 0;
    double margineFoglioSx = 0;
    double margineFoglioAlto = 0;
    double margineFoglioBasso = 0;
    double margineLabelDx = 10;
    double margineLabelSx = 10;
    double margineLabelAlto = 10;
    double margineLabelBasso = 10;
    ContCampo campiLabel;
    QString testoLabel;
    // Keep empty lines and the blanks around the lines of the label text.
    bool preservaLineFeeds = false;
};

QDebug operator<<(QDebug debug, const StruStampaEtichette &layout);
