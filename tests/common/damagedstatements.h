#pragma once

// Bank statements damaged the ways real files arrive damaged: cut off at many points, amounts
// and dates that are none, messages the reader does not know, statements without entries,
// binary content. Each comes with the key of the message its refusal posts, so that the
// reader's tests and the command-line tests refuse the same files for the same reason.
// Written by hand from the MT940 and ISO 20022 formats; header only.
#include <QByteArray>
#include <QString>
#include <QVector>

namespace kivtest {

struct DamagedStatement
{
    QString name;      // file name, with the extension a bank would give it
    QByteArray bytes;  // the file's content
    bool camt = false; // read as ISO 20022 (else as MT940)
    QString key;       // key of the refusal's message
};

// A complete MT940 statement: 1000.00 - 11.59 + 200.00 = 1188.41.
inline QByteArray GoodMt940()
{
    return ":20:STARTUMSE\n"
           ":25:10020030/1234567890\n"
           ":28C:00031/001\n"
           ":60F:C240520EUR1000,00\n"
           ":61:2405210521D11,59NDDTKREF+\n"
           ":86:105?00SEPA-BASISLASTSCHRIFT?20EREF+4711?21SVWZ+BEITRAG MAI\n"
           "?32SPORTVEREIN BEISPIEL E.V.\n"
           ":61:2405220522C200,00NTRFNONREF\n"
           ":86:166?00GUTSCHRIFT?20SVWZ+RECHNUNG 17?32HANS MEIER\n"
           ":62F:C240522EUR1188,41\n"
           "-\n";
}

// A complete camt.053 statement: 1000.00 + 12.40 - 2.40 = 1010.00.
inline QByteArray GoodCamt(const QByteArray &ns = "camt.053.001.04",
                           const QByteArray &entries = QByteArray())
{
    const QByteArray ntry =
        entries.isNull()
            ? QByteArray("<Ntry><Amt Ccy=\"EUR\">12.40</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
                         "<BookgDt><Dt>2024-05-21</Dt></BookgDt>"
                         "<NtryDtls><TxDtls><RltdPties><Dbtr><Nm>HANS MEIER</Nm></Dbtr>"
                         "</RltdPties></TxDtls></NtryDtls></Ntry>\n"
                         "<Ntry><Amt Ccy=\"EUR\">2.40</Amt><CdtDbtInd>DBIT</CdtDbtInd>"
                         "<BookgDt><Dt>2024-05-22</Dt></BookgDt>"
                         "<NtryDtls><TxDtls><RmtInf><Ustrd>GEBUEHR</Ustrd></RmtInf></TxDtls>"
                         "</NtryDtls></Ntry>\n")
            : entries;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:" +
           ns +
           "\">\n<BkToCstmrStmt><GrpHdr><MsgId>M-1</MsgId></GrpHdr>\n<Stmt><Id>S-1</Id>"
           "<Acct><Ccy>EUR</Ccy></Acct>\n"
           "<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry></Tp><Amt Ccy=\"EUR\">1000.00</Amt>"
           "<CdtDbtInd>CRDT</CdtDbtInd><Dt><Dt>2024-05-20</Dt></Dt></Bal>\n"
           "<Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp><Amt Ccy=\"EUR\">1010.00</Amt>"
           "<CdtDbtInd>CRDT</CdtDbtInd><Dt><Dt>2024-05-22</Dt></Dt></Bal>\n" +
           ntry + "</Stmt>\n</BkToCstmrStmt>\n</Document>\n";
}

// The text up to (or, with after, past) the first occurrence of marker after the position
// from; the whole text when the marker is missing, which the tests then notice as a file
// that is not refused.
inline QByteArray CutAt(const QByteArray &text, const QByteArray &marker, bool after, int from = 0)
{
    const int at = text.indexOf(marker, from);
    if (at < 0)
        return text;
    return text.left(after ? at + marker.size() : at);
}

inline QVector<DamagedStatement> DamagedStatements()
{
    const QString refused = QStringLiteral("ESTRATTO_RIFIUTATO");
    const QString empty = QStringLiteral("ESTRATTO_VUOTO");
    const QString invalid = QStringLiteral("ERR_FILENONVALIDO");
    QVector<DamagedStatement> list;
    const QByteArray mt = GoodMt940();
    // Ten cuts of the MT940 statement: the bytes before the cut stay, everything after is lost.
    list.append({"mt cut after 20.sta", CutAt(mt, ":25:", false), false, refused});
    list.append({"mt cut after 25.sta", CutAt(mt, ":28C:", false), false, refused});
    list.append({"mt cut after 60F.sta", CutAt(mt, ":61:", false), false, refused});
    list.append({"mt cut inside amount.sta", CutAt(mt, "D11,5", true), false, refused});
    list.append({"mt cut after entry line.sta", CutAt(mt, ":86:105", false), false, refused});
    list.append({"mt cut inside 86.sta", CutAt(mt, "SEPA-BASIS", true), false, refused});
    list.append({"mt cut after second entry.sta", CutAt(mt, ":86:166", false), false, refused});
    list.append({"mt cut before 62F.sta", CutAt(mt, ":62F:", false), false, refused});
    list.append({"mt cut inside 62F.sta", CutAt(mt, "EUR1188", true), false, refused});
    // Cut right before its end line the statement is whole: a message ends with its closing
    // balance as well, so that cut is no damage any more.
    // Amounts and dates that are none, marks and balances missing.
    QByteArray text = mt;
    list.append({"mt amount ABC.sta", text.replace("D11,59NDDT", "DABC,NDDT"), false, refused});
    text = mt;
    list.append({"mt amount empty.sta", text.replace("D11,59NDDT", "D,NDDT"), false, refused});
    text = mt;
    list.append({"mt amount three decimals.sta", text.replace("D11,59NDDT", "D11,599NDDT"), false,
                 refused});
    text = mt;
    list.append({"mt no mark.sta", text.replace("0521D11,59", "052111,59"), false, refused});
    text = mt;
    list.append({"mt value date 30 February.sta", text.replace(":61:2405210521", ":61:2402300230"),
                 false, refused});
    text = mt;
    list.append({"mt entry date month 13.sta", text.replace(":61:2405210521", ":61:2405211321"),
                 false, refused});
    text = mt;
    list.append({"mt no opening balance.sta", text.replace(":60F:C240520EUR1000,00\n", ""), false,
                 refused});
    text = mt;
    list.append({"mt balances in two currencies.sta",
                 text.replace(":62F:C240522EUR", ":62F:C240522CHF"), false, refused});
    // A message that breaks off before its closing balance, followed by the next message, by
    // a blank line and the next message, or by a blank line and the end of the file.
    list.append({"mt message not closed.sta", CutAt(mt, ":62F:", false) + mt, false, refused});
    list.append({"mt message not closed before a blank line.sta",
                 CutAt(mt, ":62F:", false) + "\n" + mt, false, refused});
    list.append(
        {"mt cut before 62F, blank line.sta", CutAt(mt, ":62F:", false) + "\n", false, refused});
    // An entry line that ends after its amount, with or without the blank that may stand
    // before the type: it was cut.
    text = mt;
    list.append({"mt entry line ends after its amount.sta",
                 text.replace("D11,59NDDTKREF+", "D11,59 "), false, refused});
    text = mt;
    list.append({"mt entry line cut after its comma.sta", text.replace("D11,59NDDTKREF+", "D11,"),
                 false, refused});
    // The counterparty's columns are no amount: a blank inside the amount is a cut amount.
    text = mt;
    list.append({"mt blank inside the amount.sta",
                 text.replace("D11,59NDDTKREF+", "D11 ,59 NDDTKREF+"), false, refused});
    list.append(
        {"mt entry outside a message.sta", ":61:2405210521D11,59NDDTKREF+\n" + mt, false, refused});
    list.append({"mt no entries.sta",
                 ":20:STARTUMSE\n:25:10020030/1234567890\n:60F:C240520EUR1000,00\n"
                 ":62F:C240522EUR1000,00\n-\n",
                 false, empty});

    const QByteArray camt = GoodCamt();
    const int secondEntry = camt.indexOf("<Ntry>", camt.indexOf("</Ntry>"));
    // Ten cuts of the camt statement; the root element is always whole, so the reader knows
    // the file for a statement.
    list.append({"camt cut after root.xml", CutAt(camt, "<BkToCstmrStmt>", false), true, refused});
    list.append({"camt cut inside header.xml", CutAt(camt, "<MsgId>M", true), true, refused});
    list.append({"camt cut after Stmt.xml", CutAt(camt, "<Stmt>", true), true, refused});
    list.append({"camt cut inside balance.xml", CutAt(camt, "<Bal><Tp>", true), true, refused});
    list.append({"camt cut inside amount.xml", CutAt(camt, "EUR\">12", true), true, refused});
    list.append({"camt cut after first entry.xml", CutAt(camt, "</Ntry>", true), true, refused});
    list.append({"camt cut inside second entry.xml", CutAt(camt, "<NtryDtls>", true, secondEntry),
                 true, refused});
    list.append(
        {"camt cut before end of statement.xml", CutAt(camt, "</Stmt>", false), true, refused});
    list.append({"camt cut after statement.xml", CutAt(camt, "</Stmt>", true), true, refused});
    list.append(
        {"camt cut before end of document.xml", CutAt(camt, "</Document>", false), true, refused});
    const QByteArray goodEntry = "<Ntry><Amt Ccy=\"EUR\">10.00</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
                                 "<BookgDt><Dt>2024-05-21</Dt></BookgDt></Ntry>";
    const auto entry = [](const QByteArray &amount, const QByteArray &rest) -> QByteArray {
        return "<Ntry>" + amount + rest + "</Ntry>";
    };
    const QByteArray dated = "<CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2024-05-21</Dt></BookgDt>";
    list.append({"camt no amount.xml", GoodCamt("camt.053.001.04", goodEntry + entry("", dated)),
                 true, refused});
    list.append({"camt amount with comma.xml",
                 GoodCamt("camt.053.001.04", entry("<Amt Ccy=\"EUR\">754,25</Amt>", dated)), true,
                 refused});
    list.append({"camt amount empty.xml",
                 GoodCamt("camt.053.001.04", entry("<Amt Ccy=\"EUR\"></Amt>", dated)), true,
                 refused});
    list.append({"camt amount negative.xml",
                 GoodCamt("camt.053.001.04", entry("<Amt Ccy=\"EUR\">-5.00</Amt>", dated)), true,
                 refused});
    list.append({"camt amount without currency.xml",
                 GoodCamt("camt.053.001.04", entry("<Amt>5.00</Amt>", dated)), true, refused});
    list.append({"camt no credit or debit.xml",
                 GoodCamt("camt.053.001.04", entry("<Amt Ccy=\"EUR\">5.00</Amt>",
                                                   "<BookgDt><Dt>2024-05-21</Dt></BookgDt>")),
                 true, refused});
    list.append(
        {"camt reversal mark.xml",
         GoodCamt("camt.053.001.04", entry("<Amt Ccy=\"EUR\">5.00</Amt>",
                                           "<CdtDbtInd>RVSL</CdtDbtInd><BookgDt><Dt>2024-05-21</Dt>"
                                           "</BookgDt>")),
         true, refused});
    list.append(
        {"camt booking date 30 February.xml",
         GoodCamt("camt.053.001.04", entry("<Amt Ccy=\"EUR\">5.00</Amt>",
                                           "<CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2024-02-30</Dt>"
                                           "</BookgDt>")),
         true, refused});
    list.append({"camt value date not ISO.xml",
                 GoodCamt("camt.053.001.04", entry("<Amt Ccy=\"EUR\">5.00</Amt>",
                                                   dated + "<ValDt><Dt>21.05.2024</Dt></ValDt>")),
                 true, refused});
    list.append({"camt no date.xml",
                 GoodCamt("camt.053.001.04",
                          entry("<Amt Ccy=\"EUR\">5.00</Amt>", "<CdtDbtInd>DBIT</CdtDbtInd>")),
                 true, refused});
    list.append({"camt foreign amount without counter-value.xml",
                 GoodCamt("camt.053.001.04", entry("<Amt Ccy=\"USD\">5.00</Amt>", dated)), true,
                 refused});
    list.append({"camt unknown version.xml", GoodCamt("camt.053.001.99"), true, refused});
    list.append({"camt unknown message.xml", GoodCamt("camt.060.001.04"), true,
                 QStringLiteral("ISO20022_NOTCAMT053")});
    list.append({"camt no entries.xml", GoodCamt("camt.053.001.04", ""), true, empty});
    // Files that are no statement at all.
    const QByteArray binary("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe\x00\x01", 20);
    list.append({"binary.xml", binary, true, invalid});
    list.append({"binary.sta", binary, false, invalid});
    list.append({"empty.xml", QByteArray(), true, invalid});
    list.append({"empty.sta", QByteArray(), false, invalid});
    return list;
}

} // namespace kivtest
