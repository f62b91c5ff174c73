// The address-book catalogues: every entry with its key and exact English text, and the ends
// of both tables.
#include "kivtest.h"

#include "msgbase.h"
#include "rubrmsg.h"
#include "rubrtext.h"

#include <QTest>

// Checks that each code of the two address-book catalogues gives the expected key, English text
// and context. entries_data() fills one table for both catalogues, and its bool column tells
// entries() which class to build from the bare code. The other slots cover codes just outside the
// tables and an argument put into a text. The codes are plain positions, so an entry inserted in
// the middle of a catalogue shifts those after it, and the rows here must move with them.
class TestRubrCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    // Codes run without a gap, 0 to 52 for RubrText and 0 to 8 for RubrMsg; endsOfTables() takes
    // its limits from these last codes, so a new entry at the end changes both places.
    void entries_data()
    {
        QTest::addColumn<bool>("message");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        // The bare key names the data row, so a failure shows the entry at once. With the class
        // name in front it is also the expected id: NONRLABEL expects "RubrMsg::NONRLABEL".
        auto msg = [](int code, const char *key, const char *text) {
            QTest::newRow(key) << true << code
                               << QStringLiteral("RubrMsg::") + QString::fromLatin1(key)
                               << QString::fromLatin1(text);
        };
        // Differs from msg in the flag and the prefix, which must agree: the flag picks the class
        // that entries() builds.
        auto txt = [](int code, const char *key, const char *text) {
            QTest::newRow(key) << false << code
                               << QStringLiteral("RubrText::") + QString::fromLatin1(key)
                               << QString::fromLatin1(text);
        };
        txt(0, "APP_NOME", "Labels");
        txt(1, "NIENTE_NOMETAB", "Data;Data");
        txt(2, "ETIC_NOMETAB", "Labels;Labels");
        txt(3, "VISTA_SELEZIONI", "Select;Select");
        txt(4, "CD_CODSEL1", "Code1;Code 1");
        txt(5, "CD_CODSEL2", "Code2;Code 2");
        txt(6, "CD_CODSEL3", "Code3;Code 3");
        txt(7, "CD_ERRORE", "Errors;Errors;Printing Errors");
        txt(8, "CD_ETIC_FIELD1", "Field1;Field 1");
        txt(9, "CD_ETIC_FIELD2", "Field2;Field 2");
        txt(10, "CD_ETIC_FIELD3", "Field3;Field 3");
        txt(11, "CD_ETIC_FIELD4", "Field4;Field 4");
        txt(12, "CD_ETIC_FIELD5", "Field5;Field 5");
        txt(13, "CD_ETIC_FIELD6", "Field6;Field 6");
        txt(14, "CD_ETIC_FIELD7", "Field7;Field 7");
        txt(15, "CD_ETIC_FIELD8", "Field8;Field 8");
        txt(16, "CD_ETIC_FIELD9", "Field9;Field 9");
        txt(17, "IND_NOMETAB", "Addresses;Addresses");
        txt(18, "CD_IND_SIGLA", "Acronym;Acronym");
        txt(19, "CD_IND_CORTESIA", "Salutation;Salutation");
        txt(20, "CD_IND_NOME", "FirstName;First name");
        txt(21, "CD_IND_COGNOME", "LastName;Last name");
        txt(22, "CD_IND_DITTA", "Company;Company");
        txt(23, "CD_IND_INDIRIZZO1", "Address1;Address1");
        txt(24, "CD_IND_INDIRIZZO2", "Address2;Address2");
        txt(25, "CD_IND_INDIRIZZO3", "Address3;Address3");
        // Some texts hold two parts and others three, parted by semicolons. The whole string is
        // compared, so a lost part or separator fails too.
        txt(26, "CD_IND_CAP", "Zip;Zip;Postal Code");
        txt(27, "CD_IND_CITTA", "Town;Town");
        txt(28, "CD_IND_PROV", "Province;State/Province");
        txt(29, "CD_IND_NAZIONE", "Country;Country");
        txt(30, "CD_IND_TEL", "Phone;Phone");
        txt(31, "CD_IND_MOBILE", "MobilePhone;Mobile;Mobile phone");
        txt(32, "CD_IND_FAX", "Fax;Fax.");
        txt(33, "CD_IND_CODICE", "Code;Code");
        txt(34, "CD_IND_NOTES", "Notes;Notes;Annotations");
        txt(35, "CD_IND_NUMERO_FISCALE", "FiscalNumber;Fiscal number");
        txt(36, "CD_IND_NUMERO_IVA", "VatNumber;VAT Number;VAT/Sales tax number");
        txt(37, "CD_IND_NAZIONE_CODICE", "CountryCode;Country Code");
        txt(38, "CD_IND_LINGUA", "Language;Language");
        txt(39, "CD_IND_EMAIL", "Email;Email;Email");
        txt(40, "CD_IND_WWW", "Www;WWW;Web site");
        txt(41, "CD_IND_DATANASCITA", "DateOfBirth;Birth;Date of birth");
        txt(42, "CD_IND_DATAAVVISA", "DateNotify;Notify;Notify date");
        txt(43, "CD_IND_LIMITEDICREDITO", "CreditLimit;Limit;Credit limit");
        txt(44, "CD_IND_IMPORTORICORRENTE", "RecurringAmount;Recurring;RecurringAmount");
        txt(45, "CD_IND_BANK_NAME", "BankName;Bank name;Bank name");
        txt(46, "CD_IND_BANK_ACCOUNT", "BankAccount;Bank account;Bank account");
        txt(47, "CD_IND_BANK_CLEARING", "BankClearing;Bank clearing;Bank clearing");
        txt(48, "MENUITEM", "Label");
        txt(49, "SPAZIO", "<space>");
        txt(50, "FINERIGA", "<return>");
        txt(51, "RIGAVUOTA", "<always return>");
        // The whole text is one semicolon, the character that parts the texts above; code that
        // splits entries at it would get only empty parts here.
        txt(52, "PUNTOVIRGOLA", ";");
        // Numbering starts again at 0. Code 0 is APP_NOME in one class and NONRLABEL in the other,
        // so the code alone does not identify an entry.
        msg(0, "NONRLABEL", "Number of horizontal or vertical labels incorrectly inserted");
        msg(1, "NOVALINIZIOLABEL", "Value exceeding the number of existing labels");
        msg(2, "CANNOTPRINTLABEL", "Some texts length exceeds label size. Continue anyway?");
        msg(3, "DIMLABELWRONG", "Label size incorrect: check margins and borders.");
        msg(4, "CAMPILABELVUOTO", "Selection fields area for printing labels is blank");
        msg(5, "ERR_NONCISTA", "Too wide");
        msg(6, "TEXTEXCEEDSSIZE", "Text length exceeds label size");
        msg(7, "INITSTAMPARETT", "Wait: Printing rectangle....");
        // The %1 is still unfilled in the source text; fieldNotFoundTakesTheCode() checks the
        // filling.
        msg(8, "ERR_CAMPONONTROVATO", "Field not found: %1");
    }

    void entries()
    {
        QFETCH(bool, message);
        QFETCH(int, code);
        QFETCH(QString, id);
        QFETCH(QString, text);
        // Both branches become a MsgBase, the common type the conditional needs, so one set of
        // checks serves both classes.
        const MsgBase entry = message ? MsgBase(RubrMsg(code)) : MsgBase(RubrText(code));
        QCOMPARE(QString::fromLatin1(entry.context),
                 message ? QStringLiteral("RubrMsg") : QStringLiteral("RubrText"));
        QCOMPARE(entry.GetMsgId(), id);
        QCOMPARE(entry.GetSourceText(), text);
        // An entry made from a code alone leaves n at -1.
        QCOMPARE(entry.n, -1);
    }

    // Past either end only the context is set: no text, no key.
    void endsOfTables()
    {
        // 53 is the first code after the last entry, 52; -1 lies just below the first, and 100
        // well beyond the end.
        for (int code : {-1, 53, 100}) {
            const RubrText entry(code);
            // The loop has no data rows to name the case, so the code goes into the failure text.
            QVERIFY2(entry.IsEmpty(), qPrintable(QString::number(code)));
            QCOMPARE(entry.GetMsgId(), QString());
            QVERIFY(!entry.sourceText);
            QCOMPARE(QString::fromLatin1(entry.context), QStringLiteral("RubrText"));
        }
        // The last message is 8, so 9 is the first code without an entry.
        for (int code : {-1, 9}) {
            const RubrMsg entry(code);
            QVERIFY2(entry.IsEmpty(), qPrintable(QString::number(code)));
            QCOMPARE(QString::fromLatin1(entry.context), QStringLiteral("RubrMsg"));
        }
    }

    void fieldNotFoundTakesTheCode()
    {
        RubrMsg entry(RubrMsg::ERR_CAMPONONTROVATO);
        entry.AddArg(QStringLiteral("1099"));
        QCOMPARE(entry.GetText(), QStringLiteral("Field not found: 1099"));
    }
};

QTEST_GUILESS_MAIN(TestRubrCatalogues)
#include "tst_rubrcatalogues.moc"
