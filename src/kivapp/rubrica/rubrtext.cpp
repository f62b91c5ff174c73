/*
 * Supplies the fixed texts of the address-book documents, such as table names, column headings and
 * label field markers, from one constant table searched by code. Entries 1 to 47 pack two or three
 * parts into one string, separated by semicolons; the first part has no spaces and, for a column
 * listed in KivRubrica::Colonna, is that enumerator's name, as in "Zip;Zip;Postal Code". The
 * remaining entries are single texts, and the last one is itself a semicolon, so it must not be
 * split into parts.
 */
#include "rubrtext.h"

namespace {

// Codes in ascending order; the English source texts as translators know them.
constexpr MsgCatalogueEntry kRubrTextEntries[] = {
    {0, "APP_NOME", "Labels", nullptr},
    {1, "NIENTE_NOMETAB", "Data;Data", nullptr},
    {2, "ETIC_NOMETAB", "Labels;Labels", nullptr},
    {3, "VISTA_SELEZIONI", "Select;Select", nullptr},
    {4, "CD_CODSEL1", "Code1;Code 1", nullptr},
    {5, "CD_CODSEL2", "Code2;Code 2", nullptr},
    {6, "CD_CODSEL3", "Code3;Code 3", nullptr},
    {7, "CD_ERRORE", "Errors;Errors;Printing Errors", nullptr},
    {8, "CD_ETIC_FIELD1", "Field1;Field 1", nullptr},
    {9, "CD_ETIC_FIELD2", "Field2;Field 2", nullptr},
    {10, "CD_ETIC_FIELD3", "Field3;Field 3", nullptr},
    {11, "CD_ETIC_FIELD4", "Field4;Field 4", nullptr},
    {12, "CD_ETIC_FIELD5", "Field5;Field 5", nullptr},
    {13, "CD_ETIC_FIELD6", "Field6;Field 6", nullptr},
    {14, "CD_ETIC_FIELD7", "Field7;Field 7", nullptr},
    {15, "CD_ETIC_FIELD8", "Field8;Field 8", nullptr},
    {16, "CD_ETIC_FIELD9", "Field9;Field 9", nullptr},
    {17, "IND_NOMETAB", "Addresses;Addresses", nullptr},
    {18, "CD_IND_SIGLA", "Acronym;Acronym", nullptr},
    {19, "CD_IND_CORTESIA", "Salutation;Salutation", nullptr},
    {20, "CD_IND_NOME", "FirstName;First name", nullptr},
    {21, "CD_IND_COGNOME", "LastName;Last name", nullptr},
    {22, "CD_IND_DITTA", "Company;Company", nullptr},
    {23, "CD_IND_INDIRIZZO1", "Address1;Address1", nullptr},
    {24, "CD_IND_INDIRIZZO2", "Address2;Address2", nullptr},
    {25, "CD_IND_INDIRIZZO3", "Address3;Address3", nullptr},
    {26, "CD_IND_CAP", "Zip;Zip;Postal Code", nullptr},
    {27, "CD_IND_CITTA", "Town;Town", nullptr},
    {28, "CD_IND_PROV", "Province;State/Province", nullptr},
    {29, "CD_IND_NAZIONE", "Country;Country", nullptr},
    {30, "CD_IND_TEL", "Phone;Phone", nullptr},
    {31, "CD_IND_MOBILE", "MobilePhone;Mobile;Mobile phone", nullptr},
    {32, "CD_IND_FAX", "Fax;Fax.", nullptr},
    {33, "CD_IND_CODICE", "Code;Code", nullptr},
    {34, "CD_IND_NOTES", "Notes;Notes;Annotations", nullptr},
    {35, "CD_IND_NUMERO_FISCALE", "FiscalNumber;Fiscal number", nullptr},
    {36, "CD_IND_NUMERO_IVA", "VatNumber;VAT Number;VAT/Sales tax number", nullptr},
    {37, "CD_IND_NAZIONE_CODICE", "CountryCode;Country Code", nullptr},
    {38, "CD_IND_LINGUA", "Language;Language", nullptr},
    {39, "CD_IND_EMAIL", "Email;Email;Email", nullptr},
    {40, "CD_IND_WWW", "Www;WWW;Web site", nullptr},
    {41, "CD_IND_DATANASCITA", "DateOfBirth;Birth;Date of birth", nullptr},
    {42, "CD_IND_DATAAVVISA", "DateNotify;Notify;Notify date", nullptr},
    {43, "CD_IND_LIMITEDICREDITO", "CreditLimit;Limit;Credit limit", nullptr},
    {44, "CD_IND_IMPORTORICORRENTE", "RecurringAmount;Recurring;RecurringAmount", nullptr},
    {45, "CD_IND_BANK_NAME", "BankName;Bank name;Bank name", nullptr},
    {46, "CD_IND_BANK_ACCOUNT", "BankAccount;Bank account;Bank account", nullptr},
    {47, "CD_IND_BANK_CLEARING", "BankClearing;Bank clearing;Bank clearing", nullptr},
    {48, "MENUITEM", "Label", nullptr},
    {49, "SPAZIO", "<space>", nullptr},
    {50, "FINERIGA", "<return>", nullptr},
    {51, "RIGAVUOTA", "<always return>", nullptr},
    {52, "PUNTOVIRGOLA", ";", nullptr},
};
// A new text needs a code above the one before it; otherwise compilation stops here.
static_assert(MsgCatalogueIsAscending(kRubrTextEntries), "catalogue codes must ascend");

} // namespace

// The code is the entry's number in the table, not a column id: the heading of column Field1 has
// code 8, while the column is 1010. Acronym shares the id 1010 but has its own code 18, so the
// caller must pick the code by the kind of list.
RubrText::RubrText(int code, int n)
{
    // Passes the class name as the context, together with the table and the caller's n unchanged.
    FillFromCatalogue("RubrText", kRubrTextEntries, code, n);
}
