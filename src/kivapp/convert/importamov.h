#pragma once

#include "cd_riprendicassa_parametri.h"
#include "contcampo.h"
#include "importaconta.h"
#include "importacambi_parametri.h"
#include "importacodiva_parametri.h"
#include "importaconti_parametri.h"
#include "importamov_parametri.h"

#include <QString>

class CDecimal;
class ContBase;
class MsgBase;
class QDomDocument;
class QDomElement;
class ContCassa;
class KivCartella;
class ListaContCampo;

namespace kiv {

// The options dialogs of the importers, which live in the widget layer. Each operation gets a
// copy of the options to edit and answers whether the user accepted them; only then does the
// importer take the copy over. The importer runs them inside a pause of the progress
// display. With none installed an options step accepts the options unchanged.
class ImportOptionsDialogs
{
public:
    virtual ~ImportOptionsDialogs() = default;
    // The options of a transaction import. conCompletamento offers the first document number
    // and the destination account of completed rows; conFatture the grouping by invoice.
    virtual bool EditImportaMov(ContBase &cont, ImportaMov_Parametri &params, bool conCompletamento,
                                bool conFatture) = 0;
    // The options of an import of VAT codes; accepted unchanged unless the widget layer
    // shows them.
    virtual bool EditImportaCodIva(ContBase &cont, ImportaCodIva_Parametri &params)
    {
        Q_UNUSED(cont)
        Q_UNUSED(params)
        return true;
    }
    // The options of an import of accounts (categorie: of categories, whose openings are
    // never touched); accepted unchanged unless the widget layer shows them.
    virtual bool EditImportaConti(ContBase &cont, ImportaConti_Parametri &params, bool categorie)
    {
        Q_UNUSED(cont)
        Q_UNUSED(params)
        Q_UNUSED(categorie)
        return true;
    }
    // The options of an import of exchange rates; dates lists the dates of the rates read
    // (column 1 the date, empty for the current rates; 3 the text shown), dataCambi comes in
    // set to the first. Accepted unchanged unless the widget layer shows them.
    virtual bool EditImportaCambi(ContBase &cont, ImportaCambi_Parametri &params,
                                  const ListaContCampo &dates)
    {
        Q_UNUSED(cont)
        Q_UNUSED(params)
        Q_UNUSED(dates)
        return true;
    }
    // The options of a cash-book take-over (period, destination account, first document
    // number, grouping); accepted unchanged unless the widget layer shows them. The record
    // comes with the cash book's first and last dates and the next document number.
    virtual bool EditRiprendiCassa(ContBase &cont, CD_RiprendiCassa_Parametri &params)
    {
        Q_UNUSED(cont)
        Q_UNUSED(params)
        return true;
    }
};

// Installs the dialogs (not owned; null for none) and returns those installed before.
ImportOptionsDialogs *SetImportOptionsDialogs(ImportOptionsDialogs *dialogs);
[[nodiscard]] ImportOptionsDialogs *GetImportOptionsDialogs();

// The kind of bank statement a file holds, told by its first bytes: an XML document whose
// root is in an ISO 20022 namespace, or a text of MT940 tags. Files that are not regular files
// or are larger than any statement are none; nothing beyond the first 64 KB is read.
enum class FormatoEstratto
{
    Nessuno,
    Camt,
    Mt940
};
[[nodiscard]] FormatoEstratto RiconosciEstratto(const QString &nomeFile);
// As RiconosciEstratto; a file whose content says nothing is taken by its extension
// ("xml" camt, "sta", "mt940", "940" MT940), so that a damaged statement is refused as one.
[[nodiscard]] FormatoEstratto FormatoEstrattoPerNome(const QString &nomeFile);

} // namespace kiv

// Transactions into the Transactions table of a double-entry, cash-book or income & expense
// accounting: from a text table with a header line, a simple receipt/payment list, rows a
// statement reader prepared, or the Transactions of another accounting file. Whatever the
// source, Registra keeps the rows of the chosen period, completes their VAT data, optionally
// groups the rows of an invoice and balances the invoices, lets the accounting complete each
// row and appends them all at the end as one undo step. Rows already in the table never
// change.
//
// The options are loaded from the document under the source's file name when the importer
// is built and saved back only when the user accepts the options dialog. One run per
// object; GUI thread only.
class ImportaMov : public ImportaConta
{
public:
    // Fields of a statement row that no table has; read and removed by the posting steps.
    enum CampoRiservato : int
    {
        CampoEntrate = 203,
        CampoUscite = 204,
        CampoConto = 205,
        CampoContropartita = 206,
        CampoImportoDettaglio = 207,
        CampoDettaglio = 208
    };

    ImportaMov(ContBase *documento, const QString &nomeFile, bool daAppunti);

    // ---- Runs: true when rows were appended ------------------------------------------------
    // A text table whose header line names the Transactions columns (older names accepted).
    bool ImportaMovimenti(bool mostraDialogo);
    // A receipt/payment list, with or without the statement header line.
    bool ImportaMovimentiSemplici();
    // Rows a statement reader or LeggiMovimentiSemplici prepared.
    bool ImportaRigheEstratto(bool mostraDialogo);
    // The Transactions of another double-entry file; sorgente, when given, is that file open
    // already, else nomeFile is opened (and given back).
    bool ImportaDaDoppia(bool mostraDialogo, KivCartella *sorgente = nullptr);
    // The Transactions of an income & expense file into this double-entry accounting.
    bool ConvertiDaEntrateUscite(bool mostraDialogo, KivCartella *sorgente = nullptr);
    // The Transactions of an income & expense file into this income & expense accounting.
    bool ImportaDaEntrateUscite(bool mostraDialogo, KivCartella *sorgente = nullptr);
    // A bank statement file (SWIFT MT940 text, ISO 20022 camt XML) through the options
    // dialog; the statement facts are forgotten first.
    bool ImportaMt940(bool mostraMessaggi);
    bool ImportaIso20022(bool mostraMessaggi);

    // ---- Statement readers ------------------------------------------------------------------
    // The file read into the rows (PreparaRigheEstratto) and the statement facts of
    // parametri. The whole file is checked first: a statement that is cut off, has an entry
    // without a usable amount, date or side, an entry in a foreign currency without its
    // counter-value, or no entries at all is refused with one message naming the file, the
    // statement and the entry, and nothing is prepared. A file that is not a regular file or
    // is larger than any statement is refused unread. Mismatched balances and texts longer
    // than the description are warned about; the statement is still read.
    bool LeggiFileMt940(bool mostraMessaggi);
    bool LeggiIso20022(bool mostraMessaggi);
    // An MT940 text checked, read and prepared as LeggiFileMt940 does with a file's text.
    bool ParseMt940Statement(const QString &text, bool mostraMessaggi);
    // The statement rows as the readers make them (header row first, columns of
    // IntestazioneEstratto) before they are prepared, without the whole-file checks: what can
    // be read of a damaged file is read. False when the source holds no statement.
    bool LeggiRigheMt940(const QString &text, ListaContCampo &righeEstratto,
                         bool mostraMessaggi);
    bool LeggiRigheIso20022(ListaContCampo &righeEstratto, bool mostraMessaggi);
    // The description of an entry from its text lines: repeated lines dropped, the rest
    // joined, subfield marks turned into commas, every word capitalised.
    [[nodiscard]] static QString UnisciDescrizione(const QStringList &righeTesto);
    [[nodiscard]] static QString PulisciSottocampi(const QString &text);

    // ---- Steps ----------------------------------------------------------------------------
    // The options dialog on a copy of the options (conCompletamento: offer the completion of
    // rows); accepted, the copy becomes the options and is saved under the file's name.
    bool DialogoParametri(bool conCompletamento);
    // Reads the list, putting the statement header in front when its first line has no
    // "Date", and converts the Date column to stored dates.
    bool LeggiMovimentiSemplici(ListaContCampo &righeTesto);
    // Every cell of the column below the header line from the date format to eight digits;
    // a text that gives no valid date becomes empty.
    static void ConvertiColonnaData(ListaContCampo &righeTesto, int colonna,
                                    const QString &formato);
    // The header of statement rows: Date, Description, Income, Expenses, DescrOriginal,
    // DateValue, ExternalReference in columns 1 to 7.
    [[nodiscard]] static ContCampo IntestazioneEstratto();
    // Rows whose first row is a header: the named columns go to the Transactions columns of
    // the same name, the amounts, accounts and detail marks into the reserved fields of the
    // rows appended to righe. A row holding a number that cannot be read whole is left out
    // and named in a message; rows of a text (origine with lines) must carry their Income,
    // Expenses and DetailAmount in the stored form as well. Always true.
    bool PreparaRigheEstratto(ListaContCampo righeTesto,
                              const OrigineRighe &origine = OrigineRighe());
    // The reserved fields turned into the columns of the accounting's kind, with document
    // numbers from startDoc and destAccount where the row has no account. Nothing for an
    // accounting of the other kind.
    void RegistraRigheCassa();
    void RegistraRigheDoppia();
    // Every Transactions row of the income & expense file as a double-entry row.
    void PrendiRigheEntrateUscite(ContCassa &sorgente);
    // The finishing step; true when rows were appended.
    bool Registra();
    // The rows of one invoice with the same accounts, VAT, cost centres and date as one row
    // with the summed amounts.
    void RaggruppaPerFattura();
    // A "Rounding difference" row on roundAccount for every (date, invoice) whose rows do not
    // balance, placed with its group.
    void BilanciaFatture();

    ImportaMov_Parametri parametri;
    // The statement readers' messages belong to no document: a book made for the statement
    // and thrown away when it is refused would take them with it.
    bool messaggiSenzaDocumento = false;
    // Fill VatAmountType and VatPercentNonDeductible of the rows from their VAT codes.
    bool completaTipoImportoIva = true;
    bool completaNonDeducibileIva = true;

private:
    [[nodiscard]] KDTabDati *TabellaMovimenti() const;
    // startDate, endDate and numRows from the rows.
    void PeriodoEConteggio();
    // The rows that hold nothing (blank lines of a text).
    void RimuoviRigheVuote();
    [[nodiscard]] bool ApriSorgente(KivCartella *&sorgente) const;
    void RilasciaSorgente(KivCartella *sorgente) const;
    // What the run of another file shares once its rows are taken.
    bool ConcludiDaFile(bool mostraDialogo);
    // A file of several statements opens with the first opening balance it gives: the
    // entries of all of them follow it.
    void ParseCamtStatement(const QDomElement &statement, ListaContCampo &righeEstratto,
                            bool &aperturaPresa);
    // The file read and parsed as an ISO 20022 bank-to-customer message; kind is the index
    // of the message kind (052, 053, 054). False, said when mostraMessaggi (the foreign
    // message kind always), when it is none.
    bool CaricaCamt(QDomDocument &xml, int &kind, bool mostraMessaggi);
    // A warning when the balances the statement gives differ from the sum of its entries.
    void ControllaSaldi(bool saldiNoti, const QString &apertura, const QString &chiusura,
                        const QString &totale, const QString &estratto) const;
    // The document the statement's messages belong to.
    [[nodiscard]] KivCartella *CartellaMessaggi() const;
    // The refusal of a statement: message and extra text, said when mostraMessaggi.
    void Rifiuta(const MsgBase &messaggio, const QString &dove, bool mostraMessaggi) const;
    // Descriptions longer than the Transactions' Description cut after a word; the rest goes
    // into Notes (the whole text when it fits there), with one warning per entry.
    void AccorciaDescrizioni(ListaContCampo &righeEstratto) const;
    // The currency of the account the statement is posted to: the destination account's in a
    // multi-currency double entry, else the basic currency; empty when unknown.
    [[nodiscard]] QString DivisaConto() const;
    // False, with the refusal said, when the statement's currency is not the account's.
    bool ControllaDivisaConto();
    // Set by a statement reader that prepared rows: the posting checks the currency and that
    // there is something to post before the options dialog.
    bool m_estratto = false;
    [[nodiscard]] TipoRiga RigaArrotondamento(const TipoRiga &ultima, const CDecimal &totale) const;

    // The line of the text that LeggiMovimentiSemplici read its first data row from.
    int m_primaLineaTesto = 0;
};

// A bank statement file (camt, else MT940) imported into the new cash book the document
// manager made for it, with the owner and IBAN as its headings, the statement's currency and
// its opening balance on the cash account; false when the file is no statement or the book no
// cash book.
bool ImportaEstrattoInCassa(KivCartella *cassa, const QString &nomeFile);
// Makes the document manager open statement files through ImportaEstrattoInCassa.
void InstallaImportatoreEstratti();
