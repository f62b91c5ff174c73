#pragma once

#include "contcampo.h"
#include "parametridlgcc.h"

#include <QChar>
#include <QString>
#include <QStringList>

class ListaContCampo;
class QDebug;

// The options of the text export of table rows and of the import of rows from a text file
// or the clipboard, with the helpers that turn such a text into rows. The table view, the
// "import" command and the filter tools share the record. Value type; GUI thread only.
//
// Numbered form: the base's key, then the fields below under base+1001 .. base+1009;
// separatore and mappaColonne are working state and are not stored.
class DefStrutDatiExport : public ParametriDlgCC
{
public:
    DefStrutDatiExport() = default;
    DefStrutDatiExport(const DefStrutDatiExport &) = default;
    DefStrutDatiExport &operator=(const DefStrutDatiExport &) = default;
    ~DefStrutDatiExport() override = default;

    // "cmd_p1" is the file (empty when absent); "cmd_op" turns autocompleta on with "A" and
    // then off with "a", so both letters leave it off.
    void LeggiDaParametriComando(const ParametriComando &parameters) override;
    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;

    // Format 1 is TAB, 2 ",", 3 the locale's list separator (";" without a locale record);
    // any other number TAB.
    [[nodiscard]] static QChar SeparatoreDaFormato(int formato);
    // The number of the file-dialog type of a format (FileTypeFilter): "Text", "Ascii",
    // "Csv"; 0 (all files) for any other format.
    [[nodiscard]] static int TipoFileDaFormato(int formato);

    // Reads the clipboard or the file of the options and splits it into rows with
    // separatore, quoted fields recognised. An empty file name fails silently; a missing
    // file posts "File not found"; an unreadable one fails.
    [[nodiscard]] static bool LeggiRighe(const DefStrutDatiExport &options, ListaContCampo &rows);

    // The largest file LeggiRighe reads: a larger one is refused unread, "File too large".
    // The program's limit is kiv::MaxWholeFileBytes; a test or the fuzz harness lowers it for
    // the lifetime of the guard, to reach the refusal and its boundary with a small file.
    [[nodiscard]] static qint64 MaxByteFile();
    class LimiteByteFile final
    {
    public:
        explicit LimiteByteFile(qint64 bytes);
        ~LimiteByteFile();
        LimiteByteFile(const LimiteByteFile &) = delete;
        LimiteByteFile &operator=(const LimiteByteFile &) = delete;

    private:
        qint64 m_previous;
    };

    bool operator==(const DefStrutDatiExport &other) const;
    bool operator!=(const DefStrutDatiExport &other) const { return !(*this == other); }

    QString csFileName;
    int formato = 1;
    bool daClipboard = false;
    bool unicode = true;
    bool soloSelezione = false;
    bool soloColonneVisibili = true;
    bool conTitoliColonne = true;
    bool autocompleta = false;
    QChar separatore = QLatin1Char('\t');
    // File column number to table column id.
    ContCampo mappaColonne;
    bool apriDopoExport = false;
};

QDebug operator<<(QDebug debug, const DefStrutDatiExport &record);

// The field separator of a text, judged on its first ten lines: TAB wins whenever it occurs;
// otherwise the locale's list separator, ";" or "," right after a double quote, then the
// first of them seen anywhere; a null character when none occurs (one field per line).
[[nodiscard]] QChar RilevaSeparatore(const QString &text);

// The date format of a column of text rows: "" when the first deciding value is eight digits,
// "yyyy-mm-dd" when it is ten characters starting with a four-digit year; other values do
// not decide. Without a deciding row, the locale's short date format in lower case with
// "mmm" and "ddd" shortened ("dd.mm.yy" without a locale record).
[[nodiscard]] QString RilevaFormatoData(const ListaContCampo &rows, int column);

class KDTabDati;
class ListaRighe;
class TipoRiga;

// Takes the header row off the rows and maps each file column onto the table column whose
// XML name it holds (mapping: file column number to column id). Without a table every file
// column maps to its own number. A header "$$$" is skipped silently; any other unknown name
// posts "Column not found" with the name for the table's document and stays unmapped.
void MappaIntestazioni(KDTabDati *table, ListaContCampo &rows, ContCampo &mapping);

// One row per text row, appended to the list, holding the trimmed texts of the mapped file
// columns under their column ids.
void ConvertiInRighe(const ListaContCampo &rows, const ContCampo &mapping, ListaRighe &list);

// Where rows being converted came from, for the message that names a row left out: the file
// (empty for the clipboard and for rows the program made) and the line of the first row
// converted (0 when the rows stand on no lines of a text).
struct OrigineRighe
{
    QString file;
    int primaLinea = 0;
};

// Converts every value of a row from its text-file form into the stored form of its column
// and keeps only what the table's cell-input check accepts. Mode 0 keeps the text, mode 1
// reads the stored form of a tab-separated file, any other mode the user's local form.
// Unknown columns and system-protected (calculated) columns lose their value.
// A number or amount must be the whole text, in the stored form for modes 0 and 1 and in the
// form of the program's number settings for the others (kiv::FormaNumero), and the table must
// take it: a value that is not, or that the table refuses, is named in rifiutati as
// "column: text" (the column's XML name, the text as written) and the result is false. A
// negative number that a column without sign would take only as its opposite is named in
// senzaSegno instead, when given: the number is fine, its sign is refused.
bool ConvertiValoriRiga(KDTabDati *table, int mode, TipoRiga &row, QStringList *rifiutati = nullptr,
                        QStringList *senzaSegno = nullptr);
// Converts the rows of the list from index first on. A row whose numbers cannot all be
// taken is not half imported: it is taken out of the list and named in one message "Must be
// a numeric value" (file, line, and each column with its text), its negative numbers that a
// column without sign refuses in one message "The column takes no negative amounts". Returns
// the number of rows taken out; nothing without a table.
int ConvertiValoriRighe(KDTabDati *table, int mode, ListaRighe &list,
                        const OrigineRighe &origine = OrigineRighe(), int first = 0);
// The text of that message for one row: "file, line n, Amount: 1,234.56", the file and the
// line left out where they are not known.
[[nodiscard]] QString TestoRigaRifiutata(const OrigineRighe &origine, int linea,
                                         const QStringList &rifiutati);
