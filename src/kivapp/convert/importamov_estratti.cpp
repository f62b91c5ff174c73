// The bank statement readers of the transaction importer: SWIFT MT940 texts and ISO 20022
// camt XML messages become statement rows (the columns of IntestazioneEstratto) and the
// statement facts of the options. A file is imported whole or not at all: before a row is
// read, the whole file is checked, since a statement cut off or with one entry the reader
// cannot use no longer adds up to what the bank booked.
#include "importamov.h"

#include "appglobals.h"
#include "appmsg.h"
#include "carrotonda.h"
#include "cdate.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contadatibase.h"
#include "contamsg.h"
#include "contbase.h"
#include "contcassa.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "strutabella.h"
#include "struvista.h"
#include "systemmsg.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QCoreApplication>
#include <QDate>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <deque>
#include <limits>

namespace {

using namespace kiv::col;

const CArrotonda kDueDecimali(2, CArrotonda::ARROT_HALF_UP);

// Deeper than any bank message; a deeper file is built to exhaust the reader.
constexpr int kProfonditaMassima = 100;
// Far larger than a year of statements of a busy account; a larger file is refused before a
// byte of it is read, so that a device or a runaway file cannot fill the memory.
constexpr qint64 kMaxByteEstratto = qint64(64) * 1024 * 1024;
// The first bytes that tell what a file holds.
constexpr qint64 kByteRiconoscimento = 64 * 1024;
// An MT940 line holds 65 characters: a full line was broken by the bank, not by the writer
// of the text, and continues its word on the next line.
constexpr int kRigaMt940 = 65;
// A subfield of the structured information holds 27 characters; an Ustrd line 140.
constexpr int kSottocampo = 27;
constexpr int kUstrd = 140;

QString Tr(const char *text)
{
    return QCoreApplication::translate("ImportaMov", text);
}

void Messaggio(const MsgBase &message, const QString &extra, KivCartella *cartella)
{
    if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        messages->SetMsgDisplay(true);
        messages->AddMsgText(message, extra, cartella);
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

// The amount of a camt entry as the schema writes it: up to 18 digits, a point and at most
// five decimals, no sign (the side is CdtDbtInd).
bool ImportoCamt(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,18}(\\.[0-9]{0,5})?$"));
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

// ---- Texts ---------------------------------------------------------------------------------

// Words that name an identifier: the word after BIC is the bank's code, written as it is.
bool EtichettaIdentificativo(const QString &word)
{
    QString bare = word;
    while (!bare.isEmpty() && !bare.back().isLetterOrNumber())
        bare.chop(1);
    return bare.compare(QLatin1String("IBAN"), Qt::CaseInsensitive) == 0 ||
           bare.compare(QLatin1String("BIC"), Qt::CaseInsensitive) == 0;
}

bool EtichettaBic(const QString &word)
{
    QString bare = word;
    while (!bare.isEmpty() && !bare.back().isLetterOrNumber())
        bare.chop(1);
    return bare.compare(QLatin1String("BIC"), Qt::CaseInsensitive) == 0;
}

// A bank text made readable: runs of blanks (the padding of fixed-width fields, line breaks)
// become one blank, and words written in capitals get a capital only at their start. A word
// with a digit (an IBAN, a reference, an invoice number), the labels IBAN and BIC and the
// code after BIC keep their case: "IBAN: De58..." is no IBAN any more.
QString PulisciTesto(const QString &text)
{
    QString collapsed;
    collapsed.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control) {
            blank = !collapsed.isEmpty();
            continue;
        }
        if (blank) {
            collapsed += QLatin1Char(' ');
            blank = false;
        }
        collapsed += c;
    }
    QString result;
    result.reserve(collapsed.size());
    QString word;
    bool afterBic = false;
    const auto flush = [&]() {
        if (word.isEmpty())
            return;
        const bool digits = std::any_of(word.cbegin(), word.cend(), IsAsciiDigit);
        if (digits || afterBic || EtichettaIdentificativo(word))
            result += word;
        else
            result += CStringW::CapitalizeWords(word, true);
        afterBic = EtichettaBic(word);
        word.clear();
    };
    for (const QChar c : collapsed) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('/')) {
            flush();
            result += c;
        } else {
            word += c;
        }
    }
    flush();
    return result;
}

// Parts of a text written into fields of a fixed width: a full one continues its word in
// the next, a shorter one ended with a blank.
QString UnisciLarghezzaFissa(const QStringList &chunks, int width)
{
    QString text;
    bool full = false;
    for (const QString &chunk : chunks) {
        if (chunk.isEmpty())
            continue;
        if (!text.isEmpty() && !full)
            text += QLatin1Char(' ');
        text += chunk;
        full = chunk.size() >= width;
    }
    return text;
}

QString UnisciParti(const QStringList &parts)
{
    QStringList kept;
    for (const QString &part : parts) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            kept << trimmed;
    }
    return kept.join(QStringLiteral(" / "));
}

// The information lines of an MT940 entry with the line each came from: a full line (65
// characters with its tag) is joined to the next one without a blank.
struct RigaInformazione
{
    QString testo;
    bool piena = false;
};

QStringList RigheUnite(const QVector<RigaInformazione> &lines)
{
    QStringList list;
    bool continues = false;
    for (const RigaInformazione &line : lines) {
        if (continues && !list.isEmpty())
            list.back() += line.testo;
        else
            list << line.testo;
        continues = line.piena;
    }
    return list;
}

// The structured information of German banks: a three-digit business code, then subfields
// "?NN" whose line breaks mean nothing. The counterparty comes last in the field, so a
// description cut to its column would lose it: it is put first, then what was paid for, then
// the booking text, the account and the bank.
bool InformazioneStrutturata(const QString &raw)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{3}\\?[0-9]{2}"));
    return pattern.match(raw).hasMatch();
}

QString DescrizioneStrutturata(const QString &raw)
{
    static const QRegularExpression mark(QStringLiteral("\\?([0-9]{2})"));
    QMap<int, QStringList> fields;
    QRegularExpressionMatchIterator it = mark.globalMatch(raw, 3);
    int code = -1;
    int start = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (code >= 0)
            fields[code] << raw.mid(start, match.capturedStart() - start);
        code = match.captured(1).toInt();
        start = match.capturedEnd();
    }
    if (code >= 0)
        fields[code] << raw.mid(start);
    const auto range = [&fields](int from, int to) {
        QStringList chunks;
        for (int c = from; c <= to; ++c)
            chunks << fields.value(c);
        return chunks;
    };
    const QString name = UnisciLarghezzaFissa(range(32, 33), kSottocampo);
    const QString remittance = UnisciLarghezzaFissa(range(20, 29) + range(60, 63), kSottocampo);
    const QString booking = fields.value(0).join(QString());
    static const QRegularExpression iban(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Z0-9]{10,30}$"));
    static const QRegularExpression bic(QStringLiteral("^[A-Z]{6}[A-Z0-9]{2}([A-Z0-9]{3})?$"));
    const QString account = fields.value(31).join(QString()).trimmed();
    const QString bank = fields.value(30).join(QString()).trimmed();
    QStringList ids;
    if (!account.isEmpty())
        ids << (iban.match(account).hasMatch() ? QStringLiteral("IBAN ") + account : account);
    if (!bank.isEmpty())
        ids << (bic.match(bank).hasMatch() ? QStringLiteral("BIC ") + bank : bank);
    return UnisciParti({PulisciTesto(name), PulisciTesto(remittance), PulisciTesto(booking),
                        ids.join(QStringLiteral(", "))});
}

// ---- Files ---------------------------------------------------------------------------------

enum class Lettura
{
    Letta,
    NonTrovata,
    NonRegolare,
    TroppoGrande,
    Errore
};

// At most limit bytes of the file, or of the start of it with prefix. A device never ends and
// a pipe blocks whoever opens it: only regular files are opened.
Lettura LeggiByte(const QString &name, QByteArray &bytes, bool prefix)
{
    bytes.clear();
    const QFileInfo info(name);
    if (name.isEmpty() || !info.exists())
        return Lettura::NonTrovata;
    if (!info.isFile())
        return Lettura::NonRegolare;
    if (info.size() > kMaxByteEstratto)
        return Lettura::TroppoGrande;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return Lettura::Errore;
    const qint64 limit = prefix ? kByteRiconoscimento : kMaxByteEstratto;
    // The file may grow while it is read: never more than the limit.
    bytes.reserve(int(qMin(info.size(), limit)));
    char buffer[65536];
    while (bytes.size() <= limit) {
        const qint64 read = file.read(buffer, sizeof buffer);
        if (read < 0)
            return Lettura::Errore;
        if (read == 0)
            break;
        bytes.append(buffer, int(read));
        if (prefix && bytes.size() >= limit)
            return Lettura::Letta;
    }
    if (bytes.size() > limit) {
        bytes.clear();
        return Lettura::TroppoGrande;
    }
    return Lettura::Letta;
}

QString MotivoLettura(Lettura result)
{
    switch (result) {
    case Lettura::NonRegolare:
        return Tr("not a regular file (a device, a pipe or a folder)");
    case Lettura::TroppoGrande:
        return Tr("larger than %1 MB, more than any bank statement")
            .arg(kMaxByteEstratto / (1024 * 1024));
    case Lettura::Errore:
        return Tr("the file cannot be read");
    default:
        return QString();
    }
}

// The text of an MT940 file: a byte-order mark chooses UTF-8 or UTF-16; without one the text
// is UTF-8 when its bytes are, else 8-bit. False for bytes that are no text (a zero byte).
bool DecodificaTesto(const QByteArray &bytes, QString &text)
{
    text.clear();
    const auto *b = reinterpret_cast<const quint8 *>(bytes.constData());
    const int size = bytes.size();
    if (size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        if (bytes.indexOf('\0', 3) >= 0)
            return false;
        text = QString::fromUtf8(bytes.constData() + 3, size - 3);
        return true;
    }
    if (size >= 2 && ((b[0] == 0xFE && b[1] == 0xFF) || (b[0] == 0xFF && b[1] == 0xFE))) {
        QTextCodec *codec = QTextCodec::codecForName(b[0] == 0xFE ? "UTF-16BE" : "UTF-16LE");
        if (!codec)
            return false;
        text = codec->toUnicode(bytes.constData() + 2, size - 2);
        return !text.contains(QChar(0));
    }
    if (bytes.contains('\0'))
        return false;
    QTextCodec::ConverterState state;
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    const QString decoded = utf8 ? utf8->toUnicode(bytes.constData(), size, &state) : QString();
    text = utf8 && state.invalidChars == 0 && state.remainingChars == 0
               ? decoded
               : QString::fromLatin1(bytes.constData(), size);
    return true;
}

// ---- MT940: the whole-file check -------------------------------------------------------------

// Tags that stand only inside a message (between ":20:" and its end line).
bool TagDiMessaggio(const QString &line)
{
    static const char *const tags[] = {":25:",  ":28:",  ":28C:", ":60F:", ":60M:", ":61:",
                                       ":62F:", ":62M:", ":64:",  ":65:",  ":86:",  ":NS:"};
    for (const char *tag : tags) {
        if (line.startsWith(QLatin1String(tag)))
            return true;
    }
    return false;
}

bool TestoMt940(const QString &text)
{
    for (const QString &line : SplitLines(text)) {
        if (line.startsWith(QLatin1String(":20:")) || TagDiMessaggio(line))
            return true;
    }
    return false;
}

// The amount of a debit as the line writes it, without the zeros banks pad the field with:
// "000000000099.90" is 99.90.
QString SenzaZeriIniziali(const QString &amount)
{
    int zeros = 0;
    while (zeros + 1 < amount.size() && amount.at(zeros) == QLatin1Char('0') &&
           IsAsciiDigit(amount.at(zeros + 1)))
        ++zeros;
    return amount.mid(zeros);
}

// The counterparty some banks write into the entry line after its references, in the columns
// after the customer's reference (16 characters) and, when "//" follows, the bank's reference
// (16 more): what stands after the transaction type in rest.
QString ControparteMovimento(const QString &rest)
{
    QString w = rest;
    while (w.startsWith(QLatin1Char(' ')))
        w.remove(0, 1);
    w = w.mid(4);
    const int bank = w.indexOf(QLatin1String("//"));
    if (bank >= 0 && bank <= 16)
        w = w.mid(bank + 2 + 16);
    else
        w = w.mid(16);
    if (w.startsWith(QLatin1String("//")))
        w = w.mid(2 + 16);
    return w.trimmed();
}

// An entry's description: the counterparty of its line, the information, then the
// supplementary details of the line after it; each left out when the text before holds it.
QString DescrizioneMovimento(const QString &counterparty, const QString &information,
                             const QString &details)
{
    QString text = information;
    if (!counterparty.isEmpty() && !text.contains(counterparty, Qt::CaseInsensitive))
        text = text.isEmpty() ? counterparty : counterparty + QStringLiteral(" / ") + text;
    if (!details.isEmpty() && !text.contains(details, Qt::CaseInsensitive)) {
        // Coded details ("/OCMT/...") bring their own separator.
        if (text.isEmpty())
            text = details;
        else
            text += (details.startsWith(QLatin1Char('/')) ? QStringLiteral(" ")
                                                          : QStringLiteral(" / ")) +
                    details;
    }
    return text;
}

// The line that ends a message: "-", or "-}" when the message stands in a SWIFT envelope.
bool FineMessaggio(const QString &line)
{
    const QString trimmed = line.trimmed();
    return trimmed == QLatin1String("-") || trimmed.startsWith(QLatin1String("-}"));
}

// The entry date of a ":61:" line: value date and the optional month and day of the entry,
// across the turn of the year. Empty texts for dates that do not exist.
void DateMovimento(const QString &afterTag, QString &valueDate, QString &entryDate, int &used)
{
    const int valueYear2 = DueCifre(afterTag, 0);
    const int valueMonth = DueCifre(afterTag, 2);
    const int valueDay = DueCifre(afterTag, 4);
    used = 6;
    int entryMonth = valueMonth;
    int entryDay = valueDay;
    if (afterTag.size() > 6 && IsAsciiDigit(afterTag.at(6))) {
        entryMonth = DueCifre(afterTag, 6);
        entryDay = DueCifre(afterTag, 8);
        used = 10;
    }
    const int valueYear = valueYear2 < 0 ? -1 : CDate::CompletaAnno(valueYear2);
    int entryYear = valueYear;
    // Across the turn of the year on the full year, so that 99 is followed by 2000.
    if (valueYear >= 0 && valueMonth == 1 && entryMonth == 12)
        entryYear = valueYear - 1;
    else if (valueYear >= 0 && valueMonth == 12 && entryMonth == 1)
        entryYear = valueYear + 1;
    valueDate = Data(valueYear, valueMonth, valueDay);
    entryDate = Data(entryYear, entryMonth, entryDay);
}

// One message of an MT940 file as the check saw it.
struct MessaggioMt940
{
    QString riferimento; // the text of ":20:"
    int riga = 0;        // its line, from 1
    bool apertura = false;
    bool chiusura = false;
    QString divisa;
    CDecimal saldoApertura;
    CDecimal saldoChiusura;
    CDecimal movimenti;
    int numeroMovimenti = 0;
};

struct ErroreEstratto
{
    int riga = 0;
    QString estratto;
    int movimento = 0;
    QString testo;

    // "<file>, line 7, statement STARTUMSE, entry 2: <what>"
    QString Dove(const QString &file) const
    {
        QString where = file;
        if (riga > 0)
            where += Tr(", line %1").arg(riga);
        if (!estratto.isEmpty())
            where += Tr(", statement %1").arg(estratto);
        if (movimento > 0)
            where += Tr(", entry %1").arg(movimento);
        return where + QStringLiteral(": ") + testo;
    }
};

// A balance field (":60F:", ":60M:", ":62F:", ":62M:"): mark, date, currency, amount.
bool LeggiSaldo(const QString &line, QString &currency, CDecimal &amount)
{
    static const QRegularExpression pattern(
        QStringLiteral("^:6[02][FM]:([CD])([0-9]{6})([A-Z]{3})([0-9]{1,15},[0-9]{0,2})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return false;
    const QString date = match.captured(2);
    if (Data(CDate::CompletaAnno(DueCifre(date, 0)), DueCifre(date, 2), DueCifre(date, 4))
            .isEmpty())
        return false;
    currency = match.captured(3);
    amount = CDecimal(ImportoMt940(match.captured(4)));
    if (match.captured(1) == QLatin1String("D"))
        amount.NegativoInPlace();
    return true;
}

// An entry line without the blanks some banks put between its fields (value date, entry
// date, mark, funds code, amount, transaction type): the fields as their columns are read.
// What follows the amount keeps its blanks, the counterparty is read from its columns. A line
// whose fields are not all there stays as it is; a blank inside a field is no field's end.
QString RigaMovimentoCompatta(const QString &line)
{
    static const QRegularExpression fields(
        QStringLiteral("^:61: *([0-9]{6}) *([0-9]{4})? *(RC|RD|C|D) *([A-Z])? *"
                       "([0-9]{1,15},[0-9]{0,2})"));
    const QRegularExpressionMatch match = fields.match(line);
    if (!match.hasMatch())
        return line;
    return QStringLiteral(":61:") + match.captured(1) + match.captured(2) + match.captured(3) +
           match.captured(4) + match.captured(5) + line.mid(match.capturedEnd());
}

// An entry line: value date, optional entry date, mark (C, D, RC, RD), optional funds code,
// the amount and the transaction type that must follow it, blanks allowed between the fields:
// a line that stops inside its amount, or right after it, was cut.
bool LeggiMovimento(const QString &entryLine, CDecimal &signedAmount, QString &what)
{
    static const QRegularExpression pattern(
        QStringLiteral("^:61:([0-9]{6})([0-9]{4})?(RC|RD|C|D)([A-Z])?([0-9]{1,15},[0-9]{0,2}) *([A-"
                       "Za-z][A-Za-z0-9]{3})"));
    const QString line = RigaMovimentoCompatta(entryLine);
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch()) {
        what = Tr("the entry line is incomplete or its amount is not an amount: \"%1\"")
                   .arg(entryLine.left(80));
        return false;
    }
    QString valueDate;
    QString entryDate;
    int used = 0;
    DateMovimento(line.mid(4), valueDate, entryDate, used);
    if (valueDate.isEmpty() || entryDate.isEmpty()) {
        what = Tr("the entry's date does not exist: \"%1\"").arg(entryLine.left(80));
        return false;
    }
    // A reversal undoes an entry of the other side: RC (of a credit) is a debit, RD (of a
    // debit) a credit.
    const QString mark = match.captured(3);
    const bool debit = mark == QLatin1String("D") || mark == QLatin1String("RC");
    signedAmount = CDecimal(ImportoMt940(match.captured(5)));
    if (debit)
        signedAmount.NegativoInPlace();
    return true;
}

// The whole text checked: every message opens with ":20:", has its opening balance before its
// entries, each entry a date, a mark and an amount, and its closing balance in the same
// currency. A message is whole once its closing balance is read: banks end it with an end
// line, a blank line, the next message or the end of the file. The first violation is the
// error.
bool ValidaMt940(const QString &text, QVector<MessaggioMt940> &messages, ErroreEstratto &error)
{
    messages.clear();
    const QStringList lines = SplitLines(text);
    bool inside = false;
    MessaggioMt940 current;
    const auto fail = [&error, &current, &inside](int line, const QString &what,
                                                  bool entry = false) {
        error.riga = line;
        error.estratto = inside ? current.riferimento : QString();
        error.movimento = entry ? current.numeroMovimenti : 0;
        error.testo = what;
        return false;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const int number = i + 1;
        const bool blank = line.trimmed().isEmpty();
        if (inside && current.chiusura && (blank || line.startsWith(QLatin1String(":20:")))) {
            messages.append(current);
            inside = false;
        }
        if (line.startsWith(QLatin1String(":20:"))) {
            if (inside)
                return fail(number, Tr("the statement that starts at line %1 does not end before "
                                       "the next one (no closing balance)")
                                        .arg(current.riga));
            inside = true;
            current = MessaggioMt940();
            current.riferimento = line.mid(4).trimmed();
            current.riga = number;
            continue;
        }
        if (!inside) {
            if (TagDiMessaggio(line))
                return fail(number, Tr("\"%1\" stands outside a statement (no \":20:\" before it)")
                                        .arg(line.left(40)));
            continue;
        }
        if (FineMessaggio(line)) {
            if (!current.apertura)
                return fail(number, Tr("the statement has no opening balance"));
            if (!current.chiusura)
                return fail(number, Tr("the statement ends without its closing balance"));
            messages.append(current);
            inside = false;
            continue;
        }
        const bool opening =
            line.startsWith(QLatin1String(":60F:")) || line.startsWith(QLatin1String(":60M:"));
        const bool closing =
            line.startsWith(QLatin1String(":62F:")) || line.startsWith(QLatin1String(":62M:"));
        if (opening) {
            if (current.apertura || current.numeroMovimenti > 0 || current.chiusura)
                return fail(number, Tr("a second opening balance, or one after the entries"));
            if (!LeggiSaldo(line, current.divisa, current.saldoApertura))
                return fail(number, Tr("the opening balance is incomplete or not a balance: "
                                       "\"%1\"")
                                        .arg(line.left(80)));
            current.apertura = true;
        } else if (line.startsWith(QLatin1String(":61:"))) {
            ++current.numeroMovimenti;
            if (!current.apertura)
                return fail(number, Tr("an entry before the opening balance"), true);
            if (current.chiusura)
                return fail(number, Tr("an entry after the closing balance"), true);
            CDecimal amount;
            QString what;
            if (!LeggiMovimento(line, amount, what))
                return fail(number, what, true);
            current.movimenti += amount;
        } else if (closing) {
            if (!current.apertura)
                return fail(number, Tr("a closing balance without an opening balance"));
            if (current.chiusura)
                return fail(number, Tr("a second closing balance"));
            QString currency;
            if (!LeggiSaldo(line, currency, current.saldoChiusura))
                return fail(number, Tr("the closing balance is incomplete or not a balance: "
                                       "\"%1\"")
                                        .arg(line.left(80)));
            if (currency != current.divisa)
                return fail(number, Tr("the closing balance is in %1, the opening balance in %2")
                                        .arg(currency, current.divisa));
            current.chiusura = true;
        }
    }
    if (inside) {
        const int last = lines.size();
        if (!current.chiusura)
            return fail(last, Tr("the statement that starts at line %1 breaks off: no closing "
                                 "balance")
                                  .arg(current.riga));
        messages.append(current);
    }
    for (const MessaggioMt940 &message : std::as_const(messages)) {
        if (message.divisa != messages.first().divisa) {
            error.riga = message.riga;
            error.estratto = message.riferimento;
            error.movimento = 0;
            error.testo = Tr("the file holds statements in %1 and in %2")
                              .arg(messages.first().divisa, message.divisa);
            return false;
        }
    }
    return true;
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
    return PulisciTesto(PulisciSottocampi(text));
}

bool ImportaMov::LeggiFileMt940(bool mostraMessaggi)
{
    m_estratto = false;
    QByteArray bytes;
    const Lettura result = LeggiByte(nomeFile, bytes, false);
    if (result == Lettura::NonTrovata) {
        if (mostraMessaggi) {
            if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
                messages->SetMsgDisplay(true);
                messages->AddMsgText(SystemMsg(SystemMsg::ERR_FILENONTROVATO), nomeFile,
                                     CartellaMessaggi());
            }
        }
        return false;
    }
    if (result != Lettura::Letta) {
        Rifiuta(ContaMsg(ContaMsg::ESTRATTO_RIFIUTATO),
                nomeFile + QStringLiteral(": ") + MotivoLettura(result), mostraMessaggi);
        return false;
    }
    QString text;
    if (!DecodificaTesto(bytes, text) || !TestoMt940(text)) {
        Rifiuta(AppMsg(AppMsg::ERR_FILENONVALIDO), nomeFile, mostraMessaggi);
        return false;
    }
    return ParseMt940Statement(text, mostraMessaggi);
}

bool ImportaMov::ParseMt940Statement(const QString &text, bool mostraMessaggi)
{
    m_estratto = false;
    QVector<MessaggioMt940> messages;
    ErroreEstratto error;
    if (!ValidaMt940(text, messages, error)) {
        Rifiuta(ContaMsg(ContaMsg::ESTRATTO_RIFIUTATO), error.Dove(nomeFile), mostraMessaggi);
        return false;
    }
    int entries = 0;
    for (const MessaggioMt940 &message : std::as_const(messages))
        entries += message.numeroMovimenti;
    if (messages.isEmpty() || entries == 0) {
        Rifiuta(messages.isEmpty() ? MsgBase(AppMsg(AppMsg::ERR_FILENONVALIDO))
                                   : MsgBase(ContaMsg(ContaMsg::ESTRATTO_VUOTO)),
                nomeFile, mostraMessaggi);
        return false;
    }
    ListaContCampo rows;
    if (!LeggiRigheMt940(text, rows, mostraMessaggi))
        return false;
    // Each statement on its own: its opening balance and its entries give its closing balance.
    for (const MessaggioMt940 &message : std::as_const(messages)) {
        const CDecimal expected = message.saldoApertura + message.movimenti;
        if (expected == message.saldoChiusura)
            continue;
        const auto text2 = [](const CDecimal &amount) {
            return amount.GetAsQString(kDueDecimali, true);
        };
        ControllaSaldi(true, text2(message.saldoApertura), text2(message.saldoChiusura),
                       text2(message.movimenti),
                       message.riferimento.isEmpty() ? QString::number(message.riga)
                                                     : message.riferimento);
    }
    AccorciaDescrizioni(rows);
    m_estratto = true;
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
    // Of the pending entry: the counterparty its line names, and the supplementary details
    // on the lines after it, which the information does not replace.
    QString counterparty;
    QString details;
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
        // A statement may end without closing balance: its last entry is still an entry. A
        // balance of a page or the end of the message ends the entry too, so that the
        // statement's own information after it is not taken for the entry's.
        if (hasPending &&
            (line.startsWith(QLatin1String(":61:")) || line.startsWith(QLatin1String(":25:")) ||
             line.startsWith(QLatin1String(":62F:")) || line.startsWith(QLatin1String(":62M:")) ||
             line.startsWith(QLatin1String(":60M:")) || line.startsWith(QLatin1String(":65:")) ||
             FineMessaggio(line) || opening))
            addPending();

        if (line.startsWith(QLatin1String(":61:"))) {
            pending = ContCampo();
            hasPending = true;
            entrySeen = true;
            QString valueDate;
            QString entryDate;
            int used = 0;
            const QString entryLine = RigaMovimentoCompatta(line);
            DateMovimento(entryLine.mid(4), valueDate, entryDate, used);
            QString w = entryLine.mid(4 + used);
            bool reversal = false;
            if (w.startsWith(QLatin1Char('R'))) {
                reversal = true;
                w = w.mid(1);
            }
            const QChar sign = w.isEmpty() ? QChar() : w.at(0);
            w = w.mid(1);
            if (!w.isEmpty() && !IsAsciiDigit(w.at(0)))
                w = w.mid(1);
            const QString digits = ImportoMt940(w);
            const QString amount = SenzaZeriIniziali(digits);
            counterparty = PulisciTesto(ControparteMovimento(w.mid(digits.size())));
            // A reversal undoes an entry of the other side: RC (of a credit) is a debit, RD (of
            // a debit) a credit.
            const bool debit = reversal ? sign == QLatin1Char('C') : sign == QLatin1Char('D');
            pending.SetString(1, entryDate);
            pending.SetString(6, valueDate);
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
            QVector<RigaInformazione> description;
            for (int j = i + 1; j < count; ++j) {
                const QString &next = lines.at(j);
                if (next.isEmpty() || next.startsWith(QLatin1Char(':')) || FineMessaggio(next))
                    break;
                description.append({next, next.size() >= kRigaMt940});
            }
            QStringList texts;
            for (const RigaInformazione &part : std::as_const(description))
                texts << part.testo;
            details = UnisciDescrizione(RigheUnite(description));
            pending.SetString(2, DescrizioneMovimento(counterparty, QString(), details));
            pending.SetString(5, texts.join(QLatin1Char('\n')));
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
            std::deque<RigaInformazione> texts;
            QStringList original;
            QString raw;
            if (ns && line.size() > 6)
                texts.push_back({line.mid(6), false});
            else if (!ns && line.size() > 4)
                texts.push_back({line.mid(4), line.size() >= kRigaMt940});
            if (!texts.empty()) {
                original << texts.back().testo;
                raw += texts.back().testo;
            }
            for (;;) {
                const QString next = lineAt(i + 1);
                QString part;
                if (!next.isEmpty() && !next.startsWith(QLatin1Char(':')) && !FineMessaggio(next))
                    part = next;
                else if (!ns && next.startsWith(QLatin1String(":86:")))
                    part = next.mid(4);
                else
                    break;
                ++i;
                if (!ns) {
                    if (!part.isEmpty()) {
                        texts.push_back({part, next.size() >= kRigaMt940});
                        original << part;
                        raw += part;
                    }
                    continue;
                }
                const int code = DueCifre(part, 0);
                QString partText = part.mid(2);
                if (code < 0 || partText.isEmpty())
                    continue;
                if (code <= 14) {
                    texts.push_back({partText, false});
                    original << partText;
                } else if (code == 17) {
                    if (texts.empty()) {
                        texts.push_back({partText, false});
                        original << partText;
                    } else {
                        static const QRegularExpression leading(QStringLiteral("^\\d+ +"));
                        static const QRegularExpression trailing(QStringLiteral(" +\\d+$"));
                        partText.remove(leading);
                        partText.remove(trailing);
                        texts.push_front({partText, false});
                        original.prepend(partText);
                    }
                }
            }
            const QString joined =
                !ns && InformazioneStrutturata(raw)
                    ? DescrizioneStrutturata(raw)
                    : UnisciDescrizione(
                          RigheUnite(QVector<RigaInformazione>(texts.begin(), texts.end())));
            if (!joined.isEmpty())
                pending.SetString(2, DescrizioneMovimento(counterparty, joined, details));
            pending.SetString(5, original.join(QLatin1Char('\n')));
        }
    }
    if (hasPending)
        addPending();
    if (!entrySeen) {
        // Whole statements without an entry are still statements: that is what the user is
        // told, as when the file is opened. A text of no whole statement is none.
        QVector<MessaggioMt940> messages;
        ErroreEstratto error;
        const bool statements = ValidaMt940(text, messages, error) && !messages.isEmpty();
        Rifiuta(statements ? MsgBase(ContaMsg(ContaMsg::ESTRATTO_VUOTO))
                          : MsgBase(AppMsg(AppMsg::ERR_FILENONVALIDO)),
                nomeFile, mostraMessaggi);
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

KivCartella *ImportaMov::CartellaMessaggi() const
{
    return messaggiSenzaDocumento || !documento ? nullptr : documento->GetDocument();
}

void ImportaMov::Rifiuta(const MsgBase &messaggio, const QString &dove, bool mostraMessaggi) const
{
    if (mostraMessaggi)
        Messaggio(messaggio, dove, CartellaMessaggi());
}

void ImportaMov::ControllaSaldi(bool saldiNoti, const QString &apertura, const QString &chiusura,
                                const QString &totale, const QString &estratto) const
{
    if (!saldiNoti)
        return;
    // A balance that is no plain amount says nothing the entries could be compared with.
    for (const QString &balance : {apertura, chiusura}) {
        const QString digits = balance.startsWith(QLatin1Char('-')) ? balance.mid(1) : balance;
        if (!digits.isEmpty() && !ImportoSemplice(digits))
            return;
    }
    CStringW expected(apertura);
    (void)expected.ImportoAddiziona(totale, kDueDecimali);
    if (CDecimal(expected) == CDecimal(chiusura))
        return;
    const auto shown = [](const QString &amount) {
        return amount.isEmpty() ? QStringLiteral("0.00") : amount;
    };
    // Both figures, so that the user sees which of the bank's numbers to doubt.
    QString extra = nomeFile;
    if (!estratto.isEmpty())
        extra += Tr(", statement %1").arg(estratto);
    extra += QStringLiteral(": ") +
             Tr("opening balance %1 + entries %2 = %3, closing balance %4")
                 .arg(shown(apertura), shown(totale), shown(expected), shown(chiusura));
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AddMsgText(ContaMsg(ContaMsg::ESTRATTO_SALDIDIVERSI), extra, CartellaMessaggi());
}

// ---- ISO 20022 camt ----------------------------------------------------------------------

namespace {

struct ControlloXml
{
    bool sicuro = false;
    bool ostile = false;  // a document type or a nesting no bank message has
    QString spazioRadice; // namespace of the root element, once it was read
    int riga = 0;
    int colonna = 0;
    QString errore;
};

// A pass over the bytes before the document model reads them: a document type declaration
// (entity definitions can expand without bound or name outside files) and a nesting deeper
// than any bank message are refused, as is a text that is not well-formed XML. Nothing is
// ever resolved or fetched.
ControlloXml XmlSicuro(const QByteArray &bytes)
{
    ControlloXml check;
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            check.ostile = true;
            return check;
        case QXmlStreamReader::StartElement:
            if (depth == 0)
                check.spazioRadice = reader.namespaceUri().toString();
            if (++depth > kProfonditaMassima) {
                check.ostile = true;
                return check;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        check.riga = int(reader.lineNumber());
        check.colonna = int(reader.columnNumber());
        check.errore = reader.errorString();
        return check;
    }
    check.sicuro = true;
    return check;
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

struct TipoCamt
{
    const char *uri;
    const char *message;
    const char *statement;
};

const TipoCamt kTipiCamt[] = {{"camt.052", "BkToCstmrAcctRpt", "Rpt"},
                              {"camt.053", "BkToCstmrStmt", "Stmt"},
                              {"camt.054", "BkToCstmrDbtCdtNtfctn", "Ntfctn"}};

// Names banks give a party they know nothing of.
bool NomeSegnaposto(const QString &name)
{
    static const char *const placeholders[] = {"keine Information vorhanden", "NOTPROVIDED",
                                               "NOT PROVIDED", "NOT AVAILABLE"};
    const QString trimmed = name.trimmed();
    for (const char *placeholder : placeholders) {
        if (trimmed.compare(QLatin1String(placeholder), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The name of a party: "Nm" up to version 07, "Pty/Nm" from version 08 on; empty for a
// placeholder.
QString NomeParte(const QDomElement &party)
{
    QString name = Testo(party, "Nm").trimmed();
    if (name.isEmpty())
        name = Testo(party, "Pty/Nm").trimmed();
    return NomeSegnaposto(name) ? QString() : name;
}

QDomElement IndirizzoParte(const QDomElement &party)
{
    const QDomElement address = party.firstChildElement(QStringLiteral("PstlAdr"));
    return address.isNull() ? Figlio(party, "Pty/PstlAdr") : address;
}

// The amount of an entry in the given currency: the entry's own when it is in that currency,
// else its counter-value, from the entry's amount details or from those of all its
// transactions. Empty when the file gives none.
QString ImportoInDivisa(const QDomElement &entry, const QString &currency)
{
    const QDomElement amount = entry.firstChildElement(QStringLiteral("Amt"));
    if (amount.attribute(QStringLiteral("Ccy")) == currency)
        return amount.text().trimmed();
    static const char *const kinds[] = {"TxAmt/Amt", "CntrValAmt/Amt", "InstdAmt/Amt"};
    const auto inCurrency = [&currency](const QDomElement &details) {
        for (const char *kind : kinds) {
            const QDomElement value = Figlio(details, kind);
            if (!value.isNull() && value.attribute(QStringLiteral("Ccy")) == currency &&
                ImportoCamt(value.text().trimmed()))
                return value.text().trimmed();
        }
        return QString();
    };
    const QDomElement details = entry.firstChildElement(QStringLiteral("AmtDtls"));
    if (!details.isNull()) {
        const QString value = inCurrency(details);
        if (!value.isEmpty())
            return value;
    }
    // A batch is booked at the sum of its transactions.
    CDecimal sum;
    int found = 0;
    for (QDomElement block = entry.firstChildElement(QStringLiteral("NtryDtls")); !block.isNull();
         block = block.nextSiblingElement(QStringLiteral("NtryDtls"))) {
        for (QDomElement tx = block.firstChildElement(QStringLiteral("TxDtls")); !tx.isNull();
             tx = tx.nextSiblingElement(QStringLiteral("TxDtls"))) {
            const QString value = inCurrency(tx.firstChildElement(QStringLiteral("AmtDtls")));
            if (value.isEmpty())
                return QString();
            sum += CDecimal(value);
            ++found;
        }
    }
    if (found == 0)
        return QString();
    return sum.ToQString();
}

// The date of an element holding Dt or DtTm; null text for a missing element.
QString DataElemento(const QDomElement &element)
{
    return element.isNull() ? QString() : DataIso(element.firstChildElement().text());
}

// The whole message checked: a version the reader knows, each statement in one currency, and
// every entry with an amount, its currency, its side and its dates, and, when it is in another
// currency than the statement, its counter-value.
bool ValidaCamt(const QDomElement &root, const TipoCamt &kind, ErroreEstratto &error, int &entries)
{
    entries = 0;
    static const QRegularExpression version(QStringLiteral("camt\\.05[234]\\.001\\.([0-9]{2})"));
    const QString uri = root.namespaceURI();
    const QRegularExpressionMatch match = version.match(uri);
    const int number = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (number < 2 || number > 10) {
        error.riga = root.lineNumber();
        error.testo = Tr("the message \"%1\" is no version of camt.052, camt.053 or camt.054 "
                         "this program reads (02 to 10)")
                          .arg(uri);
        return false;
    }
    static const QRegularExpression code(QStringLiteral("^[A-Z]{3}$"));
    const QString messageName = QString::fromLatin1(kind.message);
    const QString statementName = QString::fromLatin1(kind.statement);
    QString fileCurrency;
    for (QDomElement message = root.firstChildElement(messageName); !message.isNull();
         message = message.nextSiblingElement(messageName)) {
        for (QDomElement statement = message.firstChildElement(statementName); !statement.isNull();
             statement = statement.nextSiblingElement(statementName)) {
            const QString id = Testo(statement, "Id").trimmed();
            QString currency = Testo(statement, "Acct/Ccy").trimmed();
            int index = 0;
            const auto fail = [&](const QDomElement &where, const QString &what) {
                error.riga = where.lineNumber();
                error.estratto = id;
                error.movimento = index;
                error.testo = what;
                return false;
            };
            for (QDomElement entry = statement.firstChildElement(QStringLiteral("Ntry"));
                 !entry.isNull(); entry = entry.nextSiblingElement(QStringLiteral("Ntry"))) {
                ++index;
                ++entries;
                const QDomElement amount = entry.firstChildElement(QStringLiteral("Amt"));
                if (amount.isNull())
                    return fail(entry, Tr("the entry has no amount"));
                const QString value = amount.text().trimmed();
                if (!ImportoCamt(value))
                    return fail(amount,
                                Tr("the amount \"%1\" is not an amount").arg(value.left(40)));
                const QString entryCurrency = amount.attribute(QStringLiteral("Ccy"));
                if (!code.match(entryCurrency).hasMatch())
                    return fail(amount, Tr("the amount has no currency"));
                const QString side = Testo(entry, "CdtDbtInd");
                if (side != QLatin1String("CRDT") && side != QLatin1String("DBIT"))
                    return fail(entry, Tr("the entry is neither a credit nor a debit "
                                          "(CdtDbtInd \"%1\")")
                                           .arg(side.left(20)));
                const QDomElement booking = entry.firstChildElement(QStringLiteral("BookgDt"));
                const QDomElement valueDate = entry.firstChildElement(QStringLiteral("ValDt"));
                if (booking.isNull() && valueDate.isNull())
                    return fail(entry, Tr("the entry has no date"));
                if (!booking.isNull() && DataElemento(booking).isEmpty())
                    return fail(booking, Tr("the booking date \"%1\" is no date")
                                             .arg(booking.text().trimmed().left(30)));
                if (!valueDate.isNull() && DataElemento(valueDate).isEmpty())
                    return fail(valueDate, Tr("the value date \"%1\" is no date")
                                               .arg(valueDate.text().trimmed().left(30)));
                if (currency.isEmpty())
                    currency = fileCurrency.isEmpty() ? entryCurrency : fileCurrency;
                if (entryCurrency != currency && ImportoInDivisa(entry, currency).isEmpty())
                    return fail(amount, Tr("the entry is in %1 and the file gives no amount in "
                                           "the statement's currency %2")
                                            .arg(entryCurrency, currency));
            }
            if (!currency.isEmpty()) {
                if (fileCurrency.isEmpty())
                    fileCurrency = currency;
                else if (currency != fileCurrency)
                    return fail(statement, Tr("the file holds statements in %1 and in %2")
                                               .arg(fileCurrency, currency));
            }
        }
    }
    return true;
}

// The texts of an entry's details: the parties' names, what each transaction was paid for,
// and the batch and the first transaction reference for an entry that says nothing else.
struct DettagliCamt
{
    QStringList nomi;
    QStringList rimesse;
    QString lotto;
    QString riferimento;
};

DettagliCamt LeggiDettagli(const QDomElement &details, bool debit)
{
    static const char *const debitParties[] = {"UltmtCdtr", "Cdtr", "UltmtDbtr", "Dbtr"};
    static const char *const creditParties[] = {"UltmtDbtr", "Dbtr", "UltmtCdtr", "Cdtr"};
    static const char *const references[] = {"TxId", "InstrId", "ChqNb", "MndtId", "MsgId"};
    DettagliCamt result;
    for (QDomElement child = details.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString name = child.localName();
        if (result.lotto.isEmpty() && name == QLatin1String("Btch"))
            result.lotto = Testo(child, "MsgId");
        if (name != QLatin1String("TxDtls"))
            continue;
        // The first party of the order that has a real name: an empty or placeholder name
        // gives way to the next one.
        const QDomElement related = child.firstChildElement(QStringLiteral("RltdPties"));
        if (!related.isNull()) {
            for (const char *tag : debit ? debitParties : creditParties) {
                const QDomElement party = related.firstChildElement(QString::fromLatin1(tag));
                const QString partyName = party.isNull() ? QString() : NomeParte(party);
                if (partyName.isEmpty())
                    continue;
                QString text = partyName;
                const QDomElement address = IndirizzoParte(party);
                if (!address.isNull()) {
                    const QString town = Testo(address, "TwnNm").trimmed();
                    const QString country = Testo(address, "Ctry").trimmed();
                    if (!town.isEmpty())
                        text += QStringLiteral(", ") + town;
                    if (!country.isEmpty())
                        text += QStringLiteral(", ") + country;
                }
                if (!result.nomi.contains(text))
                    result.nomi << text;
                break;
            }
        }
        const QDomElement refs = child.firstChildElement(QStringLiteral("Refs"));
        if (result.riferimento.isEmpty() && !refs.isNull()) {
            for (const char *tag : references) {
                const QDomElement element = refs.firstChildElement(QString::fromLatin1(tag));
                if (!element.isNull()) {
                    result.riferimento = element.text();
                    break;
                }
            }
        }
        const QDomElement remittance = child.firstChildElement(QStringLiteral("RmtInf"));
        if (remittance.isNull())
            continue;
        QStringList lines;
        for (QDomElement line = remittance.firstChildElement(QStringLiteral("Ustrd"));
             !line.isNull(); line = line.nextSiblingElement(QStringLiteral("Ustrd"))) {
            if (!line.text().trimmed().isEmpty())
                lines << line.text();
        }
        QStringList parts;
        parts << UnisciLarghezzaFissa(lines, kUstrd);
        for (QDomElement structured = remittance.firstChildElement(QStringLiteral("Strd"));
             !structured.isNull();
             structured = structured.nextSiblingElement(QStringLiteral("Strd"))) {
            const QString ref = Testo(structured, "CdtrRefInf/Ref").trimmed();
            if (!ref.isEmpty())
                parts << QStringLiteral("Ref: ") + ref;
        }
        const QString text = UnisciParti(parts);
        if (!text.isEmpty())
            result.rimesse << text;
    }
    return result;
}

} // namespace

bool ImportaMov::CaricaCamt(QDomDocument &xml, int &kind, bool mostraMessaggi)
{
    kind = -1;
    QByteArray bytes;
    const Lettura result = LeggiByte(nomeFile, bytes, false);
    if (result == Lettura::NonTrovata) {
        Rifiuta(SystemMsg(SystemMsg::ERR_FILENONTROVATO), nomeFile, mostraMessaggi);
        return false;
    }
    if (result != Lettura::Letta) {
        Rifiuta(ContaMsg(ContaMsg::ESTRATTO_RIFIUTATO),
                nomeFile + QStringLiteral(": ") + MotivoLettura(result), mostraMessaggi);
        return false;
    }
    const ControlloXml check = XmlSicuro(bytes);
    if (!check.sicuro) {
        // A file whose root said it is an ISO 20022 message and that then breaks off is a
        // damaged statement: where it breaks tells the user what is missing.
        if (!check.ostile && check.spazioRadice.contains(QLatin1String("iso:20022"))) {
            ErroreEstratto error;
            error.riga = check.riga;
            error.testo = Tr("column %1: the XML breaks off or is damaged (%2)")
                              .arg(check.colonna)
                              .arg(check.errore);
            Rifiuta(ContaMsg(ContaMsg::ESTRATTO_RIFIUTATO), error.Dove(nomeFile), mostraMessaggi);
        } else {
            Rifiuta(AppMsg(AppMsg::ERR_FILENONVALIDO), nomeFile, mostraMessaggi);
        }
        return false;
    }
    if (!xml.setContent(bytes, true)) {
        Rifiuta(AppMsg(AppMsg::ERR_FILENONVALIDO), nomeFile, mostraMessaggi);
        return false;
    }
    const QDomElement root = xml.documentElement();
    const QString uri = root.namespaceURI();
    if (root.isNull() || root.localName().toLower() != QLatin1String("document") ||
        !uri.contains(QLatin1String("iso:20022"))) {
        Rifiuta(AppMsg(AppMsg::ERR_FILENONVALIDO), nomeFile, mostraMessaggi);
        return false;
    }
    for (int i = 0; i < int(sizeof kTipiCamt / sizeof *kTipiCamt); ++i) {
        if (uri.contains(QLatin1String(kTipiCamt[i].uri))) {
            kind = i;
            return true;
        }
    }
    // Said whether messages are shown or not: the user chose a file of the right family and
    // deserves to know why it gives nothing.
    Messaggio(ContaMsg(ContaMsg::ISO20022_NOTCAMT053), nomeFile, CartellaMessaggi());
    return false;
}

bool ImportaMov::LeggiIso20022(bool mostraMessaggi)
{
    m_estratto = false;
    parametri.AzzeraDatiEstratto();
    QDomDocument xml;
    int kind = -1;
    if (!CaricaCamt(xml, kind, mostraMessaggi))
        return false;
    ErroreEstratto error;
    int entries = 0;
    if (!ValidaCamt(xml.documentElement(), kTipiCamt[kind], error, entries)) {
        Rifiuta(ContaMsg(ContaMsg::ESTRATTO_RIFIUTATO), error.Dove(nomeFile), mostraMessaggi);
        return false;
    }
    if (entries == 0) {
        Rifiuta(ContaMsg(ContaMsg::ESTRATTO_VUOTO), nomeFile, mostraMessaggi);
        return false;
    }
    ListaContCampo rows;
    rows.Append(IntestazioneEstratto());
    const QDomElement root = xml.documentElement();
    const QString messageName = QString::fromLatin1(kTipiCamt[kind].message);
    const QString statementName = QString::fromLatin1(kTipiCamt[kind].statement);
    bool aperturaPresa = false;
    for (QDomElement message = root.firstChildElement(messageName); !message.isNull();
         message = message.nextSiblingElement(messageName)) {
        for (QDomElement statement = message.firstChildElement(statementName); !statement.isNull();
             statement = statement.nextSiblingElement(statementName))
            ParseCamtStatement(statement, rows, aperturaPresa);
    }
    AccorciaDescrizioni(rows);
    m_estratto = true;
    return PreparaRigheEstratto(rows);
}

bool ImportaMov::LeggiRigheIso20022(ListaContCampo &righeEstratto, bool mostraMessaggi)
{
    righeEstratto.Clear();
    parametri.AzzeraDatiEstratto();
    QDomDocument xml;
    int kind = -1;
    if (!CaricaCamt(xml, kind, mostraMessaggi))
        return false;
    ListaContCampo rows;
    rows.Append(IntestazioneEstratto());
    const QDomElement root = xml.documentElement();
    const QString messageName = QString::fromLatin1(kTipiCamt[kind].message);
    const QString statementName = QString::fromLatin1(kTipiCamt[kind].statement);
    bool aperturaPresa = false;
    for (QDomElement message = root.firstChildElement(messageName); !message.isNull();
         message = message.nextSiblingElement(messageName)) {
        for (QDomElement statement = message.firstChildElement(statementName); !statement.isNull();
             statement = statement.nextSiblingElement(statementName))
            ParseCamtStatement(statement, rows, aperturaPresa);
    }
    righeEstratto = rows;
    return true;
}

void ImportaMov::ParseCamtStatement(const QDomElement &statement, ListaContCampo &righeEstratto,
                                    bool &aperturaPresa)
{
    const QDomElement account = statement.firstChildElement(QStringLiteral("Acct"));
    QString statementCurrency;
    if (!account.isNull()) {
        if (!Figlio(account, "Id/IBAN").isNull())
            parametri.statementIban = Testo(account, "Id/IBAN");
        if (!Figlio(account, "Ownr/Nm").isNull())
            parametri.statementOwner = Testo(account, "Ownr/Nm");
        if (!Figlio(account, "Ccy").isNull()) {
            parametri.statementCurrency = Testo(account, "Ccy");
            statementCurrency = parametri.statementCurrency;
        }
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
        } else if (type == QLatin1String("PRCD") && !openingRead) {
            // The previous statement's closing balance opens this one when the bank gives no
            // opening balance of its own; the book's facts keep to OPBD.
            opening = SaldoFirmato(balance);
        } else if (type == QLatin1String("CLBD") ||
                   (type == QLatin1String("CLAV") && parametri.statementClosingBalance.isEmpty())) {
            if (type == QLatin1String("CLBD"))
                closing = SaldoFirmato(balance);
            parametri.statementClosingBalance = SaldoFirmato(balance);
        }
    }

    CStringW statementTotal;
    for (QDomElement entry = statement.firstChildElement(QStringLiteral("Ntry")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("Ntry"))) {
        const QDomElement amountElement = entry.firstChildElement(QStringLiteral("Amt"));
        QString amount = amountElement.text().trimmed();
        const bool debit = Testo(entry, "CdtDbtInd") == QLatin1String("DBIT");
        const QString currency = amountElement.attribute(QStringLiteral("Ccy"));
        if (parametri.statementCurrency.isEmpty())
            parametri.statementCurrency = currency;
        const QString ownCurrency =
            statementCurrency.isEmpty() ? parametri.statementCurrency : statementCurrency;
        const QDomElement booking = entry.firstChildElement(QStringLiteral("BookgDt"));
        const QDomElement value = entry.firstChildElement(QStringLiteral("ValDt"));
        const QString valueDate = DataElemento(value);
        // An entry not yet booked has only its value date.
        const QString bookingDate = booking.isNull() ? valueDate : DataElemento(booking);
        // An amount in another currency than the statement's is booked at the counter-value
        // the bank gives in the statement's currency; its own amount stays in the text.
        QString original;
        if (!currency.isEmpty() && currency != ownCurrency) {
            const QString counterValue = ImportoInDivisa(entry, ownCurrency);
            if (counterValue.isEmpty()) {
                if (MsgMgr *messages = ToolMgr::GetMsgMgr())
                    messages->AddMsgText(
                        ContaMsg(ContaMsg::ESTRATTO_DIVISADIVERSA),
                        QStringLiteral("%1 %2 %3").arg(bookingDate, amount, currency),
                        CartellaMessaggi());
                continue;
            }
            original = amount + QLatin1Char(' ') + currency;
            amount = counterValue;
        }
        const QDomElement details = entry.firstChildElement(QStringLiteral("NtryDtls"));
        DettagliCamt parts;
        for (QDomElement block = details; !block.isNull();
             block = block.nextSiblingElement(QStringLiteral("NtryDtls"))) {
            const DettagliCamt more = LeggiDettagli(block, debit);
            for (const QString &name : more.nomi) {
                if (!parts.nomi.contains(name))
                    parts.nomi << name;
            }
            parts.rimesse << more.rimesse;
            if (parts.lotto.isEmpty())
                parts.lotto = more.lotto;
            if (parts.riferimento.isEmpty())
                parts.riferimento = more.riferimento;
        }
        // The counterparty first, then what was paid for, then the bank's own text: cut to its
        // column, a description loses the least useful part.
        const QString information = Testo(entry, "AddtlNtryInf");
        QString description = UnisciParti({PulisciTesto(parts.nomi.join(QStringLiteral(", "))),
                                           PulisciTesto(parts.rimesse.join(QStringLiteral(", "))),
                                           PulisciTesto(information)});
        if (description.isEmpty())
            description =
                PulisciTesto(!parts.lotto.trimmed().isEmpty() ? parts.lotto : parts.riferimento);
        description = UnisciParti({description, original});
        ContCampo row;
        row.SetString(1, bookingDate);
        row.SetString(2, description);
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
    ControllaSaldi(!opening.isEmpty() && !closing.isEmpty(), opening, closing, statementTotal,
                   Testo(statement, "Id").trimmed());
}

bool ImportaMov::ImportaIso20022(bool mostraMessaggi)
{
    if (!LeggiIso20022(mostraMessaggi))
        return false;
    return ImportaRigheEstratto(true);
}

// ---- What a statement's posting checks -------------------------------------------------------

void ImportaMov::AccorciaDescrizioni(ListaContCampo &righeEstratto) const
{
    KDTabDati *table = documento ? documento->GetTabMovimenti() : nullptr;
    if (!table || righeEstratto.GetCount() < 2)
        return;
    const StruVista &columns = table->GetStruttura().GetColonne();
    TipoDefCampo description;
    if (!columns.GetDefCampo(Transactions::Description, description) ||
        description.DatoCampo.MaxLength <= 0)
        return;
    const int limit = description.DatoCampo.MaxLength;
    TipoDefCampo notes;
    const bool withNotes = columns.GetDefCampo(Transactions::Notes, notes) &&
                           !notes.SystemProtected && !notes.XmlName.isEmpty();
    const int notesLimit = withNotes && notes.DatoCampo.MaxLength > 0
                               ? notes.DatoCampo.MaxLength
                               : std::numeric_limits<int>::max();
    // The text up to the last blank that keeps it within the limit; a single word longer
    // than the limit is cut where the limit falls.
    const auto cut = [](const QString &text, int max, QString &rest) {
        if (text.size() <= max) {
            rest.clear();
            return text;
        }
        int at = text.lastIndexOf(QLatin1Char(' '), max);
        if (at <= 0) {
            rest = text.mid(max).trimmed();
            return text.left(max);
        }
        rest = text.mid(at + 1).trimmed();
        return text.left(at).trimmed();
    };
    ContCampo header = righeEstratto.At(0);
    int notesColumn = 0;
    for (int i = 1; i < righeEstratto.GetCount(); ++i) {
        ContCampo row = righeEstratto.At(i);
        const QString full = row[2];
        if (full.size() <= limit)
            continue;
        QString rest;
        const QString head = cut(full, limit, rest);
        QString kept;
        QString lost;
        QString where;
        if (withNotes) {
            if (full.size() <= notesLimit) {
                kept = full;
                where = Tr("the full text is in the notes");
            } else {
                kept = cut(rest, notesLimit, lost);
                where = lost.isEmpty() ? Tr("the rest is in the notes")
                                       : Tr("the rest is in the notes but for its last %1 "
                                            "characters")
                                             .arg(lost.size());
            }
            if (notesColumn == 0) {
                notesColumn = header.GetNextColonna(0);
                for (int c = notesColumn; c != 0; c = header.GetNextColonna(c))
                    notesColumn = c;
                ++notesColumn;
                header.SetString(notesColumn, notes.XmlName);
            }
            row.SetString(notesColumn, kept);
        } else {
            where = Tr("the last %1 characters are not kept").arg(full.size() - head.size());
        }
        row.SetString(2, head);
        righeEstratto.SetAt(i, row);
        const QString amount = !row[3].isEmpty() ? row[3] : QStringLiteral("-") + row[4];
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgText(ContaMsg(ContaMsg::ESTRATTO_TESTOLUNGO),
                                 nomeFile + Tr(", entry %1 (%2 %3)").arg(i).arg(row[1], amount) +
                                     QStringLiteral(": ") +
                                     Tr("%1 characters, the description holds %2, %3")
                                         .arg(full.size())
                                         .arg(head.size())
                                         .arg(where),
                                 CartellaMessaggi());
    }
    if (notesColumn > 0)
        righeEstratto.SetAt(0, header);
}

QString ImportaMov::DivisaConto() const
{
    if (!documento)
        return QString();
    const ContaDatiBase &data = documento->GetDatiBaseConta();
    if (documento->IsContDoppia() && data.MultiValuta && !parametri.destAccount.isEmpty()) {
        int row = -1;
        if (documento->FindAccount(parametri.destAccount, row)) {
            QString currency;
            (void)documento->GetAccountCell(kiv::tab::Accounts, row, Accounts::Currency, currency);
            if (!currency.trimmed().isEmpty())
                return currency.trimmed();
        }
    }
    return data.DivisaBase.trimmed();
}

bool ImportaMov::ControllaDivisaConto()
{
    const QString statement = parametri.statementCurrency.trimmed();
    const QString account = DivisaConto();
    if (statement.isEmpty() || account.isEmpty() ||
        statement.compare(account, Qt::CaseInsensitive) == 0)
        return true;
    QString extra = nomeFile + QStringLiteral(": ");
    if (!parametri.destAccount.isEmpty() && documento->GetDatiBaseConta().MultiValuta)
        extra +=
            Tr("statement in %1, account %2 in %3").arg(statement, parametri.destAccount, account);
    else
        extra += Tr("statement in %1, accounting in %2").arg(statement, account);
    Messaggio(ContaMsg(ContaMsg::ESTRATTO_DIVISACONTO), extra, CartellaMessaggi());
    return false;
}

// ---- Telling a statement file ----------------------------------------------------------------

namespace kiv {

FormatoEstratto RiconosciEstratto(const QString &nomeFile)
{
    QByteArray bytes;
    if (LeggiByte(nomeFile, bytes, true) != Lettura::Letta || bytes.isEmpty())
        return FormatoEstratto::Nessuno;
    QString text;
    if (!DecodificaTesto(bytes, text))
        return FormatoEstratto::Nessuno;
    if (text.trimmed().startsWith(QLatin1Char('<'))) {
        // The first 64 KB may end inside the message: only the root is asked for.
        const ControlloXml check = XmlSicuro(bytes);
        return check.spazioRadice.contains(QLatin1String("iso:20022")) ? FormatoEstratto::Camt
                                                                       : FormatoEstratto::Nessuno;
    }
    return TestoMt940(text) ? FormatoEstratto::Mt940 : FormatoEstratto::Nessuno;
}

FormatoEstratto FormatoEstrattoPerNome(const QString &nomeFile)
{
    const FormatoEstratto content = RiconosciEstratto(nomeFile);
    if (content != FormatoEstratto::Nessuno)
        return content;
    const QString suffix = QFileInfo(nomeFile).suffix().toLower();
    if (suffix == QLatin1String("xml"))
        return FormatoEstratto::Camt;
    if (suffix == QLatin1String("sta") || suffix == QLatin1String("mt940") ||
        suffix == QLatin1String("940"))
        return FormatoEstratto::Mt940;
    return FormatoEstratto::Nessuno;
}

} // namespace kiv

// ---- A statement opened as a new cash book ------------------------------------------------

bool ImportaEstrattoInCassa(KivCartella *cassa, const QString &nomeFile)
{
    auto *logic = cassa ? qobject_cast<ContCassa *>(cassa->GetAction()) : nullptr;
    if (!logic)
        return false;
    // Only a file that is a statement is read, and then its damage is said: the manager
    // reports a file that is none.
    const kiv::FormatoEstratto kind = kiv::RiconosciEstratto(nomeFile);
    if (kind == kiv::FormatoEstratto::Nessuno)
        return false;
    ImportaMov importer(logic, nomeFile, false);
    importer.messaggiSenzaDocumento = true;
    importer.parametri.AzzeraDatiEstratto();
    const bool read = kind == kiv::FormatoEstratto::Camt ? importer.LeggiIso20022(true)
                                                         : importer.LeggiFileMt940(true);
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
    // The book is kept in the statement's currency before a row is posted into it.
    const ImportaMov_Parametri &facts = importer.parametri;
    if (!facts.statementCurrency.isEmpty()) {
        logic->DatiBaseConta().DivisaBase = facts.statementCurrency;
        // The headers that name the base currency name the statement's.
        logic->AddUndoTableStructures(nullptr);
    }
    (void)importer.ImportaRigheEstratto(false);
    DatiBaseCartella base = cassa->GetDatiBase();
    base.intestazione1 = facts.statementOwner;
    base.intestazione2 = facts.statementIban;
    cassa->SetDatiBase(base, nullptr);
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
    // A statement fills no category: the first view of the transactions does not show them.
    if (KDTabDati *moves = logic->GetTabMovimenti()) {
        StruTabella structure = moves->GetStruttura();
        for (const int id :
             {kiv::col::CashTransactions::Category, kiv::col::CashTransactions::CategoryDes})
            structure.SetColumnAttributeInView(1, id, TipoDefCampo::AttrWidth, QStringLiteral("0"));
        moves->SetStruttura(structure);
    }
    logic->RecheckAll();
    return true;
}

void InstallaImportatoreEstratti()
{
    if (KivCartMgr *manager = ToolMgr::GetCartMgr())
        (void)manager->SetStatementImporter(&ImportaEstrattoInCassa);
}
