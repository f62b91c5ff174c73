// Bank statements: generated camt.053 and MT940 files of 20,000 entries read into statement
// rows without a document. Prints the median of 5 runs in milliseconds.
#include "appglobals.h"
#include "benchutil.h"
#include "importamov.h"
#include "listacontcampo.h"
#include "msgmgr.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

// Writes the same generated entries as camt.053 XML and as MT940 text into a temporary folder,
// then times one ImportaMov reader on each file. A single loop builds both texts, so entry i has
// the same amount, direction and date in either, and it keeps the running balance that closes the
// MT940 statement. Both files are written before any timing starts. Each timed run makes its own
// reader, so no rows carry over from one run to the next.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    QTemporaryDir dir;
    const int entries = 20000;
    QByteArray camt = "<?xml version=\"1.0\"?><Document "
                      "xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt>"
                      "<Stmt><Acct><Ccy>CHF</Ccy></Acct>";
    QByteArray mt940 = ":20:STARTUMS\n:25:12345678/0001\n:60F:C240101CHF1000,00\n";
    // The closing balance is the opening one plus the entries, in cents, so the statement is
    // one a bank could send: the reader checks it and would warn otherwise.
    qint64 balanceCents = 100000;
    for (int i = 0; i < entries; ++i) {
        // The decimals run from 10 to 99, so they have two digits without padding. Entry 0 is a
        // debit of 1.10 and takes the balance from 100000 to 99890 cents; entry 1 is a credit of
        // 2.11 and takes it to 100101.
        const QByteArray amount = QByteArray::number(i % 997 + 1) + "." +
                                  QByteArray::number(10 + i % 90);
        const bool debit = i % 3 == 0;
        // The same formula as amount, in whole cents. The two must change together, or the closing
        // balance no longer agrees with the entries.
        const qint64 cents = qint64(i % 997 + 1) * 100 + 10 + i % 90;
        balanceCents += debit ? -cents : cents;
        camt += "<Ntry><Amt Ccy=\"CHF\">" + amount + "</Amt><CdtDbtInd>" +
                (debit ? "DBIT" : "CRDT") +
                "</CdtDbtInd><BookgDt><Dt>2024-03-01</Dt></BookgDt><AcctSvcrRef>R" +
                QByteArray::number(i) +
                "</AcctSvcrRef><NtryDtls><TxDtls><RltdPties><Cdtr><Nm>PARTY " +
                QByteArray::number(i) +
                "</Nm></Cdtr></RltdPties><RmtInf><Ustrd>INVOICE</Ustrd></RmtInf></TxDtls>"
                "</NtryDtls></Ntry>";
        // MT940 uses a decimal comma; the point is replaced in a copy, as amount is const. After
        // :61: come the value date 240301 and the entry date 0301.
        mt940 += ":61:2403010301" + QByteArray(debit ? "D" : "C") + QByteArray(amount).replace('.', ',') +
                 "NTRFNONREF\n:86:?20PAYMENT " + QByteArray::number(i) + "?21INVOICE\n";
    }
    camt += "</Stmt></BkToCstmrStmt></Document>";
    // The sign is carried by the letter D or C, so the digits come from the absolute value. Unlike
    // the entries, the balance can end in fewer than ten cents, hence the padding: 5 has to be
    // written as 05.
    const qint64 closing = balanceCents < 0 ? -balanceCents : balanceCents;
    mt940 += ":62F:" + QByteArray(balanceCents < 0 ? "D" : "C") + "240331CHF" +
             QByteArray::number(closing / 100) + "," +
             QByteArray::number(closing % 100).rightJustified(2, '0') + "\n-\n";
    const QString camtName = dir.filePath(QStringLiteral("big.053.xml"));
    const QString mtName = dir.filePath(QStringLiteral("big.sta"));
    // Each QFile closes at the end of its pass, before a reader opens the file by name.
    for (const auto &file : {std::make_pair(camtName, camt), std::make_pair(mtName, mt940)}) {
        QFile out(file.first);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.second) != file.second.size())
            return 1;
    }
    int rows = 0;
    const double camtMs = bench::MedianMs(5, [&]() {
        ImportaMov reader(nullptr, camtName, false);
        ListaContCampo read;
        (void)reader.LeggiRigheIso20022(read, false);
        // One row of this list is not counted as an entry; the MT940 count below takes all its
        // rows.
        rows = read.GetCount() - 1;
    });
    std::printf("camt.053, %d entries: %.1f ms\n", rows, camtMs);
    const double mtMs = bench::MedianMs(5, [&]() {
        ImportaMov reader(nullptr, mtName, false);
        (void)reader.LeggiFileMt940(false);
        rows = reader.righe.GetCount();
    });
    std::printf("MT940, %d entries: %.1f ms\n", rows, mtMs);
    DeleteAppGlobals();
    return 0;
}
