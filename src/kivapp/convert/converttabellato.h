#pragma once

#include "convertto_parametri.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class KDTabDati;
class KivCartella;
class QDomNode;
class QIODevice;
namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report
class QTextStream;
class StruVista;

// The base of every table converter. A driver creates one converter for one export, hands it
// the tables one at a time (ScriviTabella into a text of its own, then AggiungiTesto with that
// text) and at the end has it write the whole document to an open device (ScriviFile): head,
// the tables' texts in order, tail, as UTF-8 without byte-order mark. The converter works on
// its own copy of the options; the caller's record is never touched. Failure is a false
// result, never a message: the driver reports. GUI thread only; one driver at a time.
class ConvertTabellaTo
{
public:
    explicit ConvertTabellaTo(const ConvertTo_Parametri &options);
    virtual ~ConvertTabellaTo();
    ConvertTabellaTo(const ConvertTabellaTo &) = delete;
    ConvertTabellaTo &operator=(const ConvertTabellaTo &) = delete;

    // Before a group of tables of the whole-accounting archive; false gives the group up.
    virtual bool Prepara(QTextStream &out, KDTabDati *table);
    virtual bool InizioDocumento(QTextStream &out, KivCartella *document);
    virtual bool FineDocumento(QTextStream &out);
    // A finished report of the archive, with the style sheet it is laid out with; only a
    // paged output writes anything.
    virtual bool ScriviReport(Report::DocumentNode *report, Report::CssStyleSheet *styleSheet);
    // One table, seen through its view (0 the current one).
    virtual bool ScriviTabella(QTextStream &out, KDTabDati *table, int viewId);
    // The device must be open for writing; it is neither opened nor closed here. False when
    // the head or the tail could not be written, or the device refused the bytes.
    virtual bool ScriviFile(QIODevice &device, KivCartella *document);
    virtual bool InizioSezione(const QString &title);
    virtual bool FineSezione();
    [[nodiscard]] virtual QString TestoErrore() const;

    void AggiungiTesto(const QString &text);
    // For a converter whose head does not depend on the tables (ScriveInOrdine): the head is
    // written to the device now and every text handed over from here on goes straight to it,
    // so that a large export is never held whole in memory; ScriviFile then adds the tail
    // alone. The bytes are those ScriviFile writes otherwise. False when the head could not
    // be written.
    [[nodiscard]] virtual bool ScriveInOrdine() const { return false; }
    bool IniziaScrittura(QIODevice &device, KivCartella *document);
    // For a driver that hands every text ScriviTabella writes into a string over with
    // AggiungiTesto: a long table then hands its text over in slices as it goes, so the
    // string stays small. Off by default: other callers read the string themselves.
    void ConsegnaParziale(bool on) { m_consegnaParziale = on; }

    [[nodiscard]] const ConvertTo_Parametri &Opzioni() const { return m_opzioni; }
    // The archive changes single options between tables.
    [[nodiscard]] ConvertTo_Parametri &Opzioni() { return m_opzioni; }

    // The small XML helpers of the XML-family writers. A line ends with one line feed.
    // Nothing for an empty tag, or for an empty text without sempre; an empty text with
    // sempre gives "<tag/>".
    static void ScriviElemento(QTextStream &out, const QString &tag, const QString &text,
                               bool sempre);
    // 0 is written only with scriviZero.
    static void ScriviElementoInt(QTextStream &out, const QString &tag, int value,
                                  bool scriviZero);
    static void ApriElemento(QTextStream &out, const QString &tag);
    static void ElementoVuoto(QTextStream &out, const QString &tag);
    static void ChiudiElemento(QTextStream &out, const QString &tag);
    // The quoted reference written after href=: forward slashes, "file:///" before a path
    // with a drive (a ":" without "://"), in double quotes.
    [[nodiscard]] static QString RiferimentoFoglioStile(const QString &path);
    // The text escaped for element content and attribute values alike. Characters XML 1.0
    // cannot carry (controls other than TAB, LF and CR, U+FFFE, U+FFFF, halves of surrogate
    // pairs standing alone) become U+FFFD, so the output always parses.
    [[nodiscard]] static QString TestoXml(const QString &text);

protected:
    // Inside ScriviTabella, before a row, while writing into the caller's own string: with
    // partial handover on, a text that has grown past a slice goes to the body and the string
    // starts again (keeping its room). True when it was handed over.
    bool ConsegnaSeLungo(QString &text);
    [[nodiscard]] bool IsConsegnaParziale() const { return m_consegnaParziale; }

    // A stored date of eight digits naming a real day, whose XML form ("yyyy-mm-dd", as
    // CStringW::ConvToXmlDate writes it) is its digits put apart: the row writers append it
    // directly, where the conversion through CStringW would cost most of a cell. Anything
    // else goes through the full conversion.
    [[nodiscard]] static bool IsDataSemplice(const QString &stored);
    // Only for a text IsDataSemplice accepts.
    static void AggiungiDataXml(QString &text, const QString &stored);

    // The rows a converter writes, into its own copy of the options: without a selection
    // every row; with one, the range the caller stored.
    void ImpostaRighe(const KDTabDati &table);

    // The tables' texts handed over so far, in order, as UTF-8.
    QVector<QByteArray> m_testi;
    // The first half of a surrogate pair that ended the last text, until the next one.
    QChar m_altaSospesa;
    bool m_consegnaParziale = false;
    ConvertTo_Parametri m_opzioni;

private:
    // Writes UTF-8 to the device of IniziaScrittura; a refused write is remembered.
    void ScriviUtf8(QStringView text);

    // The device of IniziaScrittura, or none while the texts are kept.
    QIODevice *m_uscita = nullptr;
    bool m_erroreUscita = false;
    // The bytes of one text on their way to the device, kept for the next text's room.
    QByteArray m_utf8;
};
