// The bank statement readers of the transaction importer: SWIFT MT940 texts and ISO 20022
// camt XML messages become statement rows (the columns of IntestazioneEstratto) and the
// statement facts of the options.
#include "importamov.h"

#include "appglobals.h"
#include "appmsg.h"
#include "carrotonda.h"
#include "cdate.h"
#include "cdecimal.h"
#include "contamsg.h"
#include "contbase.h"
#include "contcassa.h"
#include "columnids.h"
#include "datibasecartella.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "tiporiga.h"
#include "cstringw.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "systemmsg.h"
#include "tipofile.h"

#include <QDate>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <deque>

namespace {

const CArrotonda kDueDecimali(2, CArrotonda::ARROT_HALF_UP);

// Deeper than any bank message; a deeper file is built to exhaust the reader.
constexpr int kProfonditaMassima = 100;

KivCartella *Cartella(ContBase *documento)
{
    return documento ? documento->GetDocument() : nullptr;
}

void MessaggioFileNonValido(ContBase *documento, const QString &nomeFile)
{
    if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        messages->SetMsgDisplay(true);
        messages->AddMsgText(AppMsg(AppMsg::ERR_FILENONVALIDO), nomeFile, Cartella(documento));
    }
}

void MessaggioFileNonTrovato(ContBase *documento, const QString &nomeFile)
{
    if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        messages->SetMsgDisplay(true);
        messages->AddMsgText(SystemMsg(SystemMsg::ERR_FILENONTROVATO), nomeFile,
                             Cartella(documento));
    }
}

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Two ASCII digits at the position as a number; -1 when they are not there.
int DueCifre(const QString &text, int pos)
{
    if (pos < 0 || pos + 2 > text.size() || !IsAsciiDigit(text.at(pos)) ||
        !IsAsciiDigit(text.at(pos + 1)))
        return -1;
    return (text.at(pos).unicode() - '0') * 10 + (text.at(pos + 1).unicode() - '0');
}

QString Data(int anno, int mese, int giorno)
{
    if (anno < 0 || mese < 0 || giorno < 0)
        return QString();
    return CDate::ComponiData(anno, mese, giorno);
}

// An amount the sums can hold exactly: digits, at most one point, no sign or exponent.
// Anything else stays in its column as read, where the table's input check refuses it,
// and keeps out of the totals, which must stay numbers.
bool ImportoSemplice(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,20}(\\.[0-9]{0,10})?$"));
    return pattern.match(text).hasMatch();
}

// Two decimals, half up; zero gives the empty text. A text that is no plain amount comes
// back as it is.
QString Normalizza(const QString &amount)
{
    if (!ImportoSemplice(amount))
        return amount;
    return CDecimal(amount).GetAsQString(kDueDecimali);
}

// The amount of an MT940 field at the start of the text: its digits, the first "," as the
// decimal point. Whatever follows (a second comma, the transaction type) is not read.
QString ImportoMt940(const QString &text)
{
    QString amount;
    bool point = false;
    for (const QChar c : text) {
        if (IsAsciiDigit(c)) {
            amount += c;
        } else if (c == QLatin1Char(',') && !point) {
            amount += QLatin1Char('.');
            point = true;
        } else {
            break;
        }
    }
    return amount;
}

// An ISO 8601 date, or the date part of a date and time, as eight digits; empty for
// anything else.
QString DataIso(const QString &element)
{
    QString text = element.trimmed();
    if (text.size() > 10 && text.at(10) == QLatin1Char('T'))
        text.truncate(10);
    if (text.size() != 10)
        return QString();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? CDate::FromQDate(date) : QString();
}

} // namespace

// ---- MT940 -----------------------------------------------------------------------------

QString ImportaMov::PulisciSottocampi(const QString &text)
{
    static const QRegularExpression markFirst(QStringLiteral("^[A-Z] *\\d *\\d *\\?"));
    static const QRegularExpression mark(QStringLiteral("[A-Z] *\\d *\\d *\\?"));
    static const QRegularExpression questionFirst(QStringLiteral("^\\? *\\d *\\d"));
    static const QRegularExpression question(QStringLiteral("\\? *\\d *\\d"));
    QString result = text;
    result.remove(markFirst);
    result.replace(mark, QStringLiteral(", "));
    result.remove(questionFirst);
    result.replace(question, QStringLiteral(", "));
    return result;
}

QString ImportaMov::UnisciDescrizione(const QStringList &righeTesto)
{
    QSet<QString> seen;
    QString text;
    for (const QString &line : righeTesto) {
        if (seen.contains(line))
            continue;
        seen.insert(line);
        if (line.isEmpty())
            continue;
        if (!text.isEmpty() && !text.endsWith(QLatin1Char(' ')) &&
            !line.startsWith(QLatin1Char(' ')))
            text += QLatin1Char(' ');
        text += line;
    }
    return CStringW::CapitalizeWords(PulisciSottocampi(text), true);
}

bool ImportaMov::LeggiFileMt940(bool mostraMessaggi)
{
    QString text;
    if (!TipoFile::LeggiFileTesto(nomeFile, text, false)) {
        if (mostraMessaggi)
            MessaggioFileNonTrovato(documento, nomeFile);
        return false;
    }
    return ParseMt940Statement(text, mostraMessaggi);
}

bool ImportaMov::ParseMt940Statement(const QString &text, bool mostraMessaggi)
{
    ListaContCampo rows;
    if (!LeggiRigheMt940(text, rows, mostraMessaggi))
        return false;
    // A zero balance is written as the empty text; its date tells that it was read.
    const bool openingAndClosing = !parametri.statementOpeningDate.isEmpty() &&
                                   !parametri.statementClosingDate.isEmpty();
    ControllaSaldi(openingAndClosing, parametri.statementOpeningBalance,
                   parametri.statementClosingBalance, parametri.statementEntriesTotal);
    return PreparaRigheEstratto(rows);
}

bool ImportaMov::LeggiRigheMt940(const QString &text, ListaContCampo &righeEstratto,
                                 bool mostraMessaggi)
{
    righeEstratto.Clear();
    ListaContCampo rows;
    rows.Append(IntestazioneEstratto());
    const QStringList lines = SplitLines(text);
    const int count = lines.size();
    const auto lineAt = [&lines, count](int i) { return i < count ? lines.at(i) : QString(); };

    ContCampo pending;
    bool hasPending = false;
    bool entrySeen = false;
    bool openingSeen = false;
    const auto addPending = [&]() {
        rows.Append(pending);
        pending = ContCampo();
        hasPending = false;
    };

    for (int i = 0; i < count; ++i) {
        const QString &line = lines.at(i);
        const bool opening = line.startsWith(QLatin1String(":60F:")) && !openingSeen;
        if (line.startsWith(QLatin1String(":60F:")))
            openingSeen = true;
        // A statement may end without closing balance: its last entry is still an entry.
        if (hasPending &&
            (line.startsWith(QLatin1String(":61:")) || line.startsWith(QLatin1String(":25:")) ||
             line.startsWith(QLatin1String(":62F:")) || line.startsWith(QLatin1String(":65:")) ||
             opening))
            addPending();

        if (line.startsWith(QLatin1String(":61:"))) {
            pending = ContCampo();
            hasPending = true;
            entrySeen = true;
            QString w = line.mid(4);
            const int valueYear2 = DueCifre(w, 0);
            const int valueMonth = DueCifre(w, 2);
            const int valueDay = DueCifre(w, 4);
            w = w.mid(6);
            int entryMonth = valueMonth;
            int entryDay = valueDay;
            if (!w.isEmpty() && IsAsciiDigit(w.at(0))) {
                entryMonth = DueCifre(w, 0);
                entryDay = DueCifre(w, 2);
                w = w.mid(4);
            }
            const int valueYear = valueYear2 < 0 ? -1 : CDate::CompletaAnno(valueYear2);
            int entryYear = valueYear;
            // Across the turn of the year on the full year, so that 99 is followed by 2000.
            if (valueYear >= 0 && valueMonth == 1 && entryMonth == 12)
                entryYear = valueYear - 1;
            else if (valueYear >= 0 && valueMonth == 12 && entryMonth == 1)
                entryYear = valueYear + 1;
            bool reversal = false;
            if (w.startsWith(QLatin1Char('R'))) {
                reversal = true;
                w = w.mid(1);
            }
            const QChar sign = w.isEmpty() ? QChar() : w.at(0);
            w = w.mid(1);
            if (!w.isEmpty() && !IsAsciiDigit(w.at(0)))
                w = w.mid(1);
            const QString amount = ImportoMt940(w);
            const bool debit = reversal ? sign == QLatin1Char('C') : sign == QLatin1Char('D');
            pending.SetString(1, Data(entryYear, entryMonth, entryDay));
            pending.SetString(6, Data(valueYear, valueMonth, valueDay));
            CStringW total(parametri.statementEntriesTotal);
            if (debit) {
                pending.SetString(4, amount);
                if (ImportoSemplice(amount))
                    (void)total.ImportoSottrai(Normalizza(amount), kDueDecimali);
            } else {
                const QString credit = Normalizza(amount);
                pending.SetString(3, credit);
                if (ImportoSemplice(amount))
                    (void)total.ImportoAddiziona(credit, kDueDecimali);
            }
            parametri.statementEntriesTotal = total;
            // The free lines after the entry line describe it; the loop meets them again and
            // finds no tag in them.
            QStringList description;
            for (int j = i + 1; j < count; ++j) {
                const QString &next = lines.at(j);
                if (next.isEmpty() || next.startsWith(QLatin1Char(':')))
                    break;
                description.append(next);
            }
            pending.SetString(2, UnisciDescrizione(description));
            pending.SetString(5, description.join(QLatin1Char('\n')));
        }

        if (line.startsWith(QLatin1String(":62F:")) || opening) {
            if (parametri.statementCurrency.isEmpty())
                parametri.statementCurrency = line.mid(12, 3).trimmed();
            const QString date =
                Data(DueCifre(line, 6) < 0 ? -1 : CDate::CompletaAnno(DueCifre(line, 6)),
                     DueCifre(line, 8), DueCifre(line, 10));
            CStringW amount(Normalizza(ImportoMt940(line.mid(15))));
            if (line.size() > 5 && line.at(5) == QLatin1Char('D'))
                amount.InvertiSegno();
            if (opening) {
                parametri.statementOpeningBalance = amount;
                parametri.statementOpeningDate = date;
            } else {
                parametri.statementClosingBalance = amount;
                parametri.statementClosingDate = date;
            }
        }

        const bool ns = line.startsWith(QLatin1String(":NS:"));
        if (hasPending && (ns || line.startsWith(QLatin1String(":86:")))) {
            // Texts of code 17 go in front, the latest first.
            std::deque<QString> texts;
            if (ns && line.size() > 6)
                texts.push_back(line.mid(6));
            else if (!ns && line.size() > 4)
                texts.push_back(line.mid(4));
            for (;;) {
                const QString next = lineAt(i + 1);
                QString part;
                if (!next.isEmpty() && !next.startsWith(QLatin1Char(':')))
                    part = next;
                else if (!ns && next.startsWith(QLatin1String(":86:")))
                    part = next.mid(4);
                else
                    break;
                ++i;
                if (!ns) {
                    if (!part.isEmpty())
                        texts.push_back(part);
                    continue;
                }
                const int code = DueCifre(part, 0);
                QString partText = part.mid(2);
                if (code < 0 || partText.isEmpty())
                    continue;
                if (code <= 14) {
                    texts.push_back(partText);
                } else if (code == 17) {
                    if (texts.empty()) {
                        texts.push_back(partText);
                    } else {
                        static const QRegularExpression leading(QStringLiteral("^\\d+ +"));
                        static const QRegularExpression trailing(QStringLiteral(" +\\d+$"));
                        partText.remove(leading);
                        partText.remove(trailing);
                        texts.push_front(partText);
                    }
                }
            }
            const QStringList list(texts.begin(), texts.end());
            const QString joined = UnisciDescrizione(list);
            if (!joined.isEmpty())
                pending.SetString(2, joined);
            pending.SetString(5, list.join(QLatin1Char('\n')));
        }
    }
    if (hasPending)
        addPending();
    if (!entrySeen) {
        if (mostraMessaggi)
            MessaggioFileNonValido(documento, nomeFile);
        return false;
    }
    righeEstratto = rows;
    return true;
}

bool ImportaMov::ImportaMt940(bool mostraMessaggi)
{
    parametri.AzzeraDatiEstratto();
    if (!LeggiFileMt940(mostraMessaggi))
        return false;
    return ImportaRigheEstratto(true);
}

void ImportaMov::ControllaSaldi(bool saldiNoti, const QString &apertura,
                                const QString &chiusura, const QString &totale) const
{
    if (!saldiNoti)
        return;
    // A balance that is no plain amount says nothing the entries could be compared with.
    for (const QString &balance : {apertura, chiusura}) {
        const QString digits = balance.startsWith(QLatin1Char('-')) ? balance.mid(1) : balance;
        if (!digits.isEmpty() && !ImportoSemplice(digits))
            return;
    }
    CStringW difference(chiusura);
    (void)difference.ImportoSottrai(apertura, kDueDecimali);
    CStringW entries(totale);
    (void)entries.ImportoOperazione(QString(), kDueDecimali, 4);
    if (CDecimal(difference) == CDecimal(entries))
        return;
    const QString zero = QStringLiteral("0.00");
    const QString extra = QStringLiteral("%1 - %2 = %3; entries %4")
                              .arg(chiusura, apertura,
                                   difference.isEmpty() ? zero : QString(difference),
                                   entries.isEmpty() ? zero : QString(entries));
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AddMsgText(ContaMsg(ContaMsg::ESTRATTO_SALDIDIVERSI), extra,
                             Cartella(documento));
}

// ---- ISO 20022 camt ----------------------------------------------------------------------

namespace {

// A pass over the bytes before the document model reads them: a document type declaration
// (entity definitions can expand without bound or name outside files) and a nesting deeper
// than any bank message are refused, as is a text that is not well-formed XML. Nothing is
// ever resolved or fetched.
bool XmlSicuro(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return false;
        case QXmlStreamReader::StartElement:
            if (++depth > kProfonditaMassima)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}

QDomElement Figlio(const QDomElement &parent, const char *path)
{
    QDomElement element = parent;
    for (const QString &name : QString::fromLatin1(path).split(QLatin1Char('/'))) {
        if (element.isNull())
            break;
        element = element.firstChildElement(name);
    }
    return element;
}

QString Testo(const QDomElement &parent, const char *path)
{
    return Figlio(parent, path).text();
}

// The balance amount with its direction as sign.
QString SaldoFirmato(const QDomElement &balance)
{
    QString amount = Testo(balance, "Amt");
    if (Testo(balance, "CdtDbtInd") == QLatin1String("DBIT"))
        amount.prepend(QLatin1Char('-'));
    return amount;
}

// The texts of an entry's details: the party and what it was paid for, else the batch or the
// transaction's reference.
QString TestoDettagli(const QDomElement &details, bool debit)
{
    static const char *const debitParties[] = {"UltmtCdtr", "Cdtr", "UltmtDbtr", "Dbtr"};
    static const char *const creditParties[] = {"UltmtDbtr", "Dbtr", "UltmtCdtr", "Cdtr"};
    static const char *const references[] = {"TxId", "InstrId", "ChqNb", "MndtId", "MsgId"};
    QString party;
    QString batch;
    QString reference;
    bool partyFound = false;
    for (QDomElement child = details.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString name = child.localName();
        if (batch.isEmpty() && name == QLatin1String("Btch"))
            batch = Testo(child, "MsgId");
        if (name != QLatin1String("TxDtls"))
            continue;
        const QDomElement related = child.firstChildElement(QStringLiteral("RltdPties"));
        if (!partyFound && !related.isNull()) {
            for (const char *tag : debit ? debitParties : creditParties) {
                const QDomElement element = related.firstChildElement(QString::fromLatin1(tag));
                if (element.isNull())
                    continue;
                partyFound = true;
                QString text = Testo(element, "Nm");
                const QDomElement address = element.firstChildElement(QStringLiteral("PstlAdr"));
                if (!address.isNull()) {
                    if (!address.firstChildElement(QStringLiteral("TwnNm")).isNull())
                        text += QStringLiteral(", ") + Testo(address, "TwnNm");
                    if (!address.firstChildElement(QStringLiteral("Ctry")).isNull())
                        text += QStringLiteral(", ") + Testo(address, "Ctry");
                    text += QStringLiteral(". ");
                }
                // What an earlier transaction said it paid for stays, behind the party.
                if (!party.trimmed().isEmpty())
                    text += QStringLiteral(" / ") + party.trimmed();
                party = text;
                break;
            }
        }
        const QDomElement refs = child.firstChildElement(QStringLiteral("Refs"));
        if (reference.isEmpty() && !refs.isNull()) {
            for (const char *tag : references) {
                const QDomElement element = refs.firstChildElement(QString::fromLatin1(tag));
                if (!element.isNull()) {
                    reference = element.text();
                    break;
                }
            }
        }
        const QDomElement remittance = child.firstChildElement(QStringLiteral("RmtInf"));
        if (remittance.isNull())
            continue;
        QDomElement unstructured = remittance.firstChildElement(QStringLiteral("Ustrd"));
        if (!party.isEmpty() && !unstructured.isNull() && !unstructured.text().trimmed().isEmpty())
            party += QStringLiteral(" / ");
        while (!unstructured.isNull() && !unstructured.text().trimmed().isEmpty()) {
            party += QLatin1Char(' ') + unstructured.text();
            unstructured = unstructured.nextSiblingElement(QStringLiteral("Ustrd"));
        }
        for (QDomElement structured = remittance.firstChildElement(QStringLiteral("Strd"));
             !structured.isNull();
             structured = structured.nextSiblingElement(QStringLiteral("Strd"))) {
            const QString ref = Testo(structured, "CdtrRefInf/Ref");
            if (ref.isEmpty())
                continue;
            if (!party.isEmpty())
                party += QStringLiteral(" / ");
            party += QStringLiteral("Ref: ") + ref;
        }
    }
    if (party.trimmed().isEmpty())
        party = batch;
    if (party.trimmed().isEmpty())
        party = reference;
    return party.trimmed();
}

} // namespace

bool ImportaMov::LeggiIso20022(bool mostraMessaggi)
{
    ListaContCampo rows;
    if (!LeggiRigheIso20022(rows, mostraMessaggi))
        return false;
    return PreparaRigheEstratto(rows);
}

bool ImportaMov::LeggiRigheIso20022(ListaContCampo &righeEstratto, bool mostraMessaggi)
{
    righeEstratto.Clear();
    parametri.AzzeraDatiEstratto();
    QFile file(nomeFile);
    if (nomeFile.isEmpty() || !file.exists()) {
        if (mostraMessaggi)
            MessaggioFileNonTrovato(documento, nomeFile);
        return false;
    }
    QDomDocument xml;
    if (!file.open(QIODevice::ReadOnly)) {
        if (mostraMessaggi)
            MessaggioFileNonTrovato(documento, nomeFile);
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (!XmlSicuro(bytes) || !xml.setContent(bytes, true)) {
        if (mostraMessaggi)
            MessaggioFileNonValido(documento, nomeFile);
        return false;
    }
    const QDomElement root = xml.documentElement();
    const QString uri = root.namespaceURI();
    if (root.isNull() || root.localName().toLower() != QLatin1String("document") ||
        !uri.contains(QLatin1String("iso:20022"))) {
        if (mostraMessaggi)
            MessaggioFileNonValido(documento, nomeFile);
        return false;
    }
    struct Tipo
    {
        const char *uri;
        const char *message;
        const char *statement;
    };
    static const Tipo kinds[] = {{"camt.052", "BkToCstmrAcctRpt", "Rpt"},
                                 {"camt.053", "BkToCstmrStmt", "Stmt"},
                                 {"camt.054", "BkToCstmrDbtCdtNtfctn", "Ntfctn"}};
    const Tipo *kind = nullptr;
    for (const Tipo &candidate : kinds) {
        if (uri.contains(QLatin1String(candidate.uri))) {
            kind = &candidate;
            break;
        }
    }
    if (!kind) {
        // Said whether messages are shown or not: the user chose a file of the right family
        // and deserves to know why it gives nothing.
        if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
            messages->SetMsgDisplay(true);
            messages->AddMsgText(ContaMsg(ContaMsg::ISO20022_NOTCAMT053), nomeFile,
                                 Cartella(documento));
        }
        return false;
    }
    ListaContCampo rows;
    rows.Append(IntestazioneEstratto());
    const QString messageName = QString::fromLatin1(kind->message);
    const QString statementName = QString::fromLatin1(kind->statement);
    bool aperturaPresa = false;
    for (QDomElement message = root.firstChildElement(messageName); !message.isNull();
         message = message.nextSiblingElement(messageName)) {
        for (QDomElement statement = message.firstChildElement(statementName);
             !statement.isNull(); statement = statement.nextSiblingElement(statementName))
            ParseCamtStatement(statement, rows, aperturaPresa);
    }
    righeEstratto = rows;
    return true;
}

void ImportaMov::ParseCamtStatement(const QDomElement &statement, ListaContCampo &righeEstratto,
                                    bool &aperturaPresa)
{
    const QDomElement account = statement.firstChildElement(QStringLiteral("Acct"));
    if (!account.isNull()) {
        if (!Figlio(account, "Id/IBAN").isNull())
            parametri.statementIban = Testo(account, "Id/IBAN");
        if (!Figlio(account, "Ownr/Nm").isNull())
            parametri.statementOwner = Testo(account, "Ownr/Nm");
        if (!Figlio(account, "Ccy").isNull())
            parametri.statementCurrency = Testo(account, "Ccy");
    }
    QString opening;
    QString closing;
    bool openingRead = false;
    for (QDomElement balance = statement.firstChildElement(QStringLiteral("Bal"));
         !balance.isNull(); balance = balance.nextSiblingElement(QStringLiteral("Bal"))) {
        const QDomElement code = Figlio(balance, "Tp/CdOrPrtry");
        if (code.isNull())
            continue;
        const QString type = code.firstChildElement().text();
        if (type == QLatin1String("OPBD")) {
            opening = SaldoFirmato(balance);
            openingRead = true;
            if (!aperturaPresa) {
                aperturaPresa = true;
                parametri.statementOpeningBalance = opening;
                const QDomElement date = balance.firstChildElement(QStringLiteral("Dt"));
                if (!date.isNull() && !date.firstChildElement().isNull())
                    parametri.statementOpeningDate = DataIso(date.firstChildElement().text());
            }
        } else if (type == QLatin1String("CLBD") ||
                   (type == QLatin1String("CLAV") &&
                    parametri.statementClosingBalance.isEmpty())) {
            closing = SaldoFirmato(balance);
            parametri.statementClosingBalance = closing;
        }
    }

    CStringW statementTotal;
    for (QDomElement entry = statement.firstChildElement(QStringLiteral("Ntry")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("Ntry"))) {
        const QDomElement amountElement = entry.firstChildElement(QStringLiteral("Amt"));
        const QString amount = amountElement.text();
        const bool debit = Testo(entry, "CdtDbtInd") == QLatin1String("DBIT");
        const QString currency = amountElement.attribute(QStringLiteral("Ccy"));
        if (parametri.statementCurrency.isEmpty())
            parametri.statementCurrency = currency;
        const QDomElement booking = entry.firstChildElement(QStringLiteral("BookgDt"));
        const QDomElement value = entry.firstChildElement(QStringLiteral("ValDt"));
        const QString bookingDate =
            booking.isNull() ? QString() : DataIso(booking.firstChildElement().text());
        const QString valueDate =
            value.isNull() ? QString() : DataIso(value.firstChildElement().text());
        // An amount in another currency than the statement's would be posted as if it were
        // in the statement's currency.
        if (!currency.isEmpty() && currency != parametri.statementCurrency) {
            if (MsgMgr *messages = ToolMgr::GetMsgMgr())
                messages->AddMsgText(ContaMsg(ContaMsg::ESTRATTO_DIVISADIVERSA),
                                     QStringLiteral("%1 %2 %3")
                                         .arg(bookingDate, amount.trimmed(), currency),
                                     Cartella(documento));
            continue;
        }
        QString description = Testo(entry, "AddtlNtryInf");
        const QDomElement details = entry.firstChildElement(QStringLiteral("NtryDtls"));
        if (!details.isNull()) {
            const QString text = TestoDettagli(details, debit);
            if (!description.isEmpty() && !text.isEmpty())
                description += QStringLiteral(" / ");
            description += text;
        }
        ContCampo row;
        row.SetString(1, bookingDate);
        row.SetString(2, CStringW::CapitalizeWords(description, true));
        row.SetString(6, valueDate);
        row.SetString(7, Testo(entry, "AcctSvcrRef"));
        CStringW total(parametri.statementEntriesTotal);
        if (debit) {
            row.SetString(4, amount);
            if (ImportoSemplice(amount)) {
                (void)total.ImportoSottrai(amount, kDueDecimali);
                (void)statementTotal.ImportoSottrai(amount, kDueDecimali);
            }
        } else {
            row.SetString(3, amount);
            if (ImportoSemplice(amount)) {
                (void)total.ImportoAddiziona(amount, kDueDecimali);
                (void)statementTotal.ImportoAddiziona(amount, kDueDecimali);
            }
        }
        parametri.statementEntriesTotal = total;
        righeEstratto.Append(row);
    }
    ControllaSaldi(openingRead && !closing.isEmpty(), opening, closing, statementTotal);
}

bool ImportaMov::ImportaIso20022(bool mostraMessaggi)
{
    if (!LeggiIso20022(mostraMessaggi))
        return false;
    return ImportaRigheEstratto(true);
}

// ---- A statement opened as a new cash book ------------------------------------------------

bool ImportaEstrattoInCassa(KivCartella *cassa, const QString &nomeFile)
{
    auto *logic = cassa ? qobject_cast<ContCassa *>(cassa->GetAction()) : nullptr;
    if (!logic)
        return false;
    ImportaMov importer(logic, nomeFile, false);
    bool read = importer.LeggiIso20022(false);
    if (!read) {
        importer.parametri.AzzeraDatiEstratto();
        read = importer.LeggiFileMt940(false);
    }
    if (!read)
        return false;
    // The empty row a new book starts with would stay in front of the statement's entries.
    if (KDTabDati *moves = logic->GetTabMovimenti()) {
        ListaRighe rows = moves->GetRighe();
        bool allEmpty = true;
        for (int i = 0; i < rows.GetCount() && allEmpty; ++i)
            allEmpty = rows.At(i).IsEmpty();
        if (allEmpty && rows.GetCount() > 0) {
            rows.RemoveAll();
            moves->SetRighe(rows);
        }
    }
    // A statement without entries still makes its book, with its owner and balance.
    (void)importer.ImportaRigheEstratto(false);
    const ImportaMov_Parametri &facts = importer.parametri;
    DatiBaseCartella base = cassa->GetDatiBase();
    base.intestazione1 = facts.statementOwner;
    base.intestazione2 = facts.statementIban;
    cassa->SetDatiBase(base, nullptr);
    if (!facts.statementCurrency.isEmpty())
        logic->DatiBaseConta().DivisaBase = facts.statementCurrency;
    // An opening balance that is no amount says nothing: the book opens from the closing
    // balance and the entries, as without one. Either is rounded as the book's amounts are.
    ImportaMov_Parametri checked = facts;
    QString given = checked.statementOpeningBalance;
    if (given.startsWith(QLatin1Char('-')))
        given.remove(0, 1);
    if (!given.isEmpty() && !ImportoSemplice(given)) {
        checked.statementOpeningBalance.clear();
        checked.statementOpeningDate.clear();
    }
    QString opening = checked.SaldoApertura(base.decimaliImporto, base.arrotonda);
    if (!opening.isEmpty())
        opening = logic->RoundAmountToString(opening);
    KDTabDati *accounts = logic->GetTabConti();
    const int row = logic->FindCashAccountRow();
    if (accounts && row >= 0 && !opening.isEmpty()) {
        TipoRiga cash = accounts->GetRighe().At(row);
        cash.SetCampo(kiv::col::Accounts::Opening, opening);
        (void)accounts->SetRiga(row, cash);
    }
    logic->UpdateTotals(true);
    return true;
}

void InstallaImportatoreEstratti()
{
    if (KivCartMgr *manager = ToolMgr::GetCartMgr())
        (void)manager->SetStatementImporter(&ImportaEstrattoInCassa);
}
