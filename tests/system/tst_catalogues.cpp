// Message and text catalogues: the entries of each catalogue, the filling of arguments and
// the translation of entries into the program language or a given language module.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "appcommonfileext.h"
#include "appmsg.h"
#include "apptext.h"
#include "cprogrversion.h"
#include "langmoduleinfo.h"
#include "languagedll.h"
#include "msgbase.h"
#include "systemmsg.h"
#include "systemtext.h"

#include <QRegularExpression>
#include <QSet>

#include <climits>

namespace {

// The catalogue objects are returned as plain MsgBase values, so the tests can treat the four
// catalogues alike and look only at the base fields. The default n of -1 means that no count is
// given.
MsgBase MakeEntry(const QString &catalogue, int code, int n = -1)
{
    if (catalogue == QLatin1String("SystemMsg"))
        return SystemMsg(code, n);
    if (catalogue == QLatin1String("SystemText"))
        return SystemText(code, n);
    if (catalogue == QLatin1String("AppMsg"))
        return AppMsg(code, n);
    if (catalogue == QLatin1String("AppText"))
        return AppText(code, n);
    // qFatal ends the program, so a misspelt catalogue name in a table stops the run instead of
    // passing as an unknown code.
    qFatal("unknown catalogue %s", qPrintable(catalogue));
    return MsgBase();
}

// A null pointer becomes a null QString, while "" becomes an empty one that is not null.
// knownEntries() relies on this difference to tell a missing comment from an empty one.
QString Text(const char *text) { return text ? QString::fromLatin1(text) : QString(); }

// An entry of a context that no translation holds, for the argument rules alone.
MsgBase FixtureEntry(const char *source, const QStringList &args)
{
    // The entry refers to the source characters it was given, so the caller must keep them alive
    // as long as the entry is used. The count stays at its default of -1 and the comment stays
    // null.
    MsgBase entry;
    entry.context = "TestCatalogueFixture";
    entry.sourceText = source;
    entry.msgId = "FIXTURE";
    entry.args = args;
    return entry;
}

} // namespace

// Checks the tables themselves in three passes: chosen rows field by field, codes that have no
// row, and a walk over a whole range of codes. The entries are read through their stored fields
// and English source, without a language module.
class TestCatalogueEntries : public QObject
{
    Q_OBJECT
private slots:
    void knownEntries_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("comment");
        // Leaving out the last argument stands for an entry without a comment: nullptr passes
        // through Text() and reaches the test as a null QString.
        auto row = [](const char *name, const char *catalogue, int code, const char *key,
                      const char *source, const char *comment = nullptr) {
            QTest::newRow(name) << QString::fromLatin1(catalogue) << code
                                << QString::fromLatin1(key) << QString::fromLatin1(source)
                                << Text(comment);
        };
        row("SystemMsg first", "SystemMsg", 0, "ERR_FILENONTROVATO", "File not found");
        row("SystemMsg deleting", "SystemMsg", 2, "ERR_CANCELLA", "Deleting error");
        row("SystemMsg first refusal", "SystemMsg", 20, "ERR_NONFILEREGOLARE",
            "Not a regular file");
        row("SystemMsg too deep", "SystemMsg", 23, "ERR_XMLTROPPOPROFONDO",
            "Elements nested deeper than %1 levels (line %2, column %3)");
        row("SystemMsg copy removed", "SystemMsg", 27, "ERR_COPIARIMOSSA",
            "Stored copy removed, it could not be read: %1");
        row("SystemMsg folder", "SystemMsg", 28, "ERR_CARTELLA", "This is a folder, not a file");
        row("SystemMsg last", "SystemMsg", 29, "ERR_FILETROPPOGRANDE",
            "File too large: %1 MB, the limit is %2 MB");
        row("SystemText name", "SystemText", 0, "NAME_APP", "Kivano Accounting",
            "Localised application name");
        row("SystemText typo kept", "SystemText", 1, "CAPTION_APP", "Kivano",
            "Main windows caption");
        row("SystemText print", "SystemText", 2, "CAPTION_APP_STAMPA", "Kivano",
            "Print preview caption");
        row("SystemText experimental", "SystemText", 5, "CAPTION_APP_EXPERIMENTAL_STAMPA",
            "Kivano", "Print preview caption");
        row("AppMsg first", "AppMsg", 0, "ERR_ADMIN_REQUIRED",
            "The requested operation requires elevation (Run as administrator).");
        row("AppMsg after gap 8", "AppMsg", 9, "ERR_FILEREADONLY",
            "File is opened in read only mode");
        row("AppMsg line break", "AppMsg", 47, "ERR_PATHLANGDLLNONTROVATO",
            "Language directory not found.\nReinstall the program.");
        row("AppMsg marker", "AppMsg", 53, "ERR_CMDFILENONTROVATO", "File not found: %1");
        row("AppMsg blank before break", "AppMsg", 88, "UINIONELIVELLIDIVERSI",
            "Warning: the two accounting files are not of exactly the same type. \n"
            "Data loss is possible. Continue anyway?");
        row("AppMsg typo register", "AppMsg", 92, "REGISTRYSOFTWAREEXT",
            "Cannot modify Windows register (it is necessary being the administrator)");
        row("AppMsg quotes inside", "AppMsg", 110, "LANGDLLNONTROVATO",
            "Language files, or language directory 'LangDll' not found");
        row("AppMsg different applications", "AppMsg", 113, "KIVAPPDIVERSE",
            "Different applications");
        row("AppMsg last", "AppMsg", 115, "ERR_SENZANEGATIVI",
            "The column takes no negative amounts");
        // The source of this entry is "" and not a null pointer, so it still passes the check that
        // a known code has a source text.
        row("AppText empty", "AppText", 0, "EMPTY", "");
        row("AppText after gap 3-4", "AppText", 5, "APP_LINGUAPREDEFINITA", "Default language");
        row("AppText table name", "AppText", 26, "STATISTICA_NOMETAB", "FileInfo;Info file");
        row("AppText undo compose", "AppText", 47, "UNDO_COMPOSE", "&Undo: %1");
        row("AppText composition first", "AppText", 80, "PREFERITI_APRI", "Default...",
            "Composition");
        row("AppText composition last", "AppText", 86, "PREFERITI_DA_VERSIONE_PRECEDENTE",
            "From Kivano %1", "Composition");
        row("AppText after compositions", "AppText", 87, "CD_BASE_INDEX", "Index;Index");
        row("AppText syskey", "AppText", 98, "CD_SYSKEY_ID_KEY1", "Key1");
        row("AppText lock title", "AppText", 150, "STAT_VARIA_LOCK_TITOLO", "LockTransactions");
        row("AppText last", "AppText", 161, "EXPORT_HTML_INDEX", "Index");
    }
    void knownEntries()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, code);
        QFETCH(QString, key);
        QFETCH(QString, source);
        QFETCH(QString, comment);
        const MsgBase entry = MakeEntry(catalogue, code);
        QCOMPARE(Text(entry.context), catalogue);
        // On failure the message joins both parts, for example "AppMsg53", and names the entry.
        QVERIFY2(entry.sourceText, qPrintable(catalogue + QString::number(code)));
        QCOMPARE(Text(entry.msgId), key);
        QCOMPARE(entry.GetSourceText(), source);
        QCOMPARE(Text(entry.comment), comment);
        // QString treats null and empty as equal, so the comparison above would accept an empty
        // comment where none is expected. This line separates the two cases.
        QCOMPARE(entry.comment == nullptr, comment.isNull());
        QCOMPARE(entry.n, -1);
        QVERIFY(entry.args.isEmpty());
    }

    // The codes lie just outside each table and inside the gaps between its blocks. INT_MAX and
    // INT_MIN show that the lookup copes with the far ends of int, where indexing a table by the
    // bare code would run out of it.
    void unknownCodes_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("code");
        QTest::newRow("SystemMsg 5") << "SystemMsg" << 5;
        QTest::newRow("SystemMsg -1") << "SystemMsg" << -1;
        QTest::newRow("SystemText 6") << "SystemText" << 6;
        QTest::newRow("AppMsg gap 8") << "AppMsg" << 8;
        QTest::newRow("AppMsg gap 44") << "AppMsg" << 44;
        QTest::newRow("AppMsg gap 61") << "AppMsg" << 61;
        QTest::newRow("AppMsg gap 95") << "AppMsg" << 95;
        QTest::newRow("AppMsg gap 108") << "AppMsg" << 108;
        QTest::newRow("AppMsg 116") << "AppMsg" << 116;
        QTest::newRow("AppMsg INT_MAX") << "AppMsg" << INT_MAX;
        QTest::newRow("AppMsg INT_MIN") << "AppMsg" << INT_MIN;
        QTest::newRow("AppText gap 3") << "AppText" << 3;
        QTest::newRow("AppText gap 13") << "AppText" << 13;
        QTest::newRow("AppText 162") << "AppText" << 162;
    }
    void unknownCodes()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, code);
        // The count and the argument are given on purpose. An unknown code keeps its context and
        // its count, yet its text stays empty because there is no source with a marker to fill.
        MsgBase entry = MakeEntry(catalogue, code, 4);
        entry.AddArg(QStringLiteral("x"));
        QCOMPARE(Text(entry.context), catalogue);
        QCOMPARE(entry.n, 4);
        QVERIFY(!entry.sourceText);
        QVERIFY(!entry.msgId);
        QVERIFY(!entry.comment);
        QCOMPARE(entry.GetText(), QString());
        QCOMPARE(entry.GetSourceText(), QString());
        QVERIFY(entry.IsEmpty());
        QCOMPARE(entry.GetMsgId(), QString());
    }

    // Walks every code: the counts were taken by hand from the tables, so a dropped or doubled
    // row shows; keys are unique upper-case identifiers; only the compositions and the system
    // texts carry comments; only AppText 0 has an empty text.
    void wholeCatalogues_data()
    {
        // The sums add up block by block: AppMsg has 8 + 35 + 14 + 33 + 2 + 6 = 98 entries and
        // AppText 5 + 148 = 153. Adding a message means changing the count and, at the end of a
        // table, the last code too.
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("lastCode");
        // 0-2, 20-29
        QTest::newRow("SystemMsg") << "SystemMsg" << 3 + 10 << 29;
        QTest::newRow("SystemText") << "SystemText" << 6 << 5;
        // 0-7, 9-43, 47-60, 62-94, 106, 107, 110-115
        QTest::newRow("AppMsg") << "AppMsg" << 8 + 35 + 14 + 33 + 2 + 6 << 115;
        // 0, 1, 2, 5, 7, 14-161
        QTest::newRow("AppText") << "AppText" << 5 + 148 << 161;
    }
    void wholeCatalogues()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, entries);
        QFETCH(int, lastCode);
        const QRegularExpression keyForm(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
        QSet<QString> keys;
        int found = 0;
        int highest = -1;
        // The walk goes well past the highest code, 161, and starts below zero, so a stray row
        // outside the expected blocks raises the count or the highest code.
        for (int code = -20; code < 1000; ++code) {
            const MsgBase entry = MakeEntry(catalogue, code);
            const QString where = catalogue + QLatin1Char(' ') + QString::number(code);
            // Source text and key are present together or absent together; a row with just one of
            // them would be half filled.
            QCOMPARE(entry.sourceText != nullptr, entry.msgId != nullptr);
            if (!entry.msgId) {
                QVERIFY2(!entry.comment, qPrintable(where));
                continue;
            }
            ++found;
            // Codes are visited in rising order, so the last one found is the highest.
            highest = code;
            const QString key = Text(entry.msgId);
            QVERIFY2(keyForm.match(key).hasMatch(), qPrintable(where + QLatin1Char(' ') + key));
            QVERIFY2(!keys.contains(key), qPrintable(where + QLatin1String(" repeats ") + key));
            keys.insert(key);
            // AppText 0 is the one entry whose text may be empty. Its id is left out below,
            // because GetMsgId() gives nothing for an entry without text.
            const bool emptyText = catalogue == QLatin1String("AppText") && code == 0;
            QVERIFY2(entry.GetSourceText().isEmpty() == emptyText, qPrintable(where));
            // The compositions are AppText 80 to 86, both ends included. A comment on any other
            // AppText entry, or a missing one in this block, fails the next check.
            const bool hasComment = catalogue == QLatin1String("SystemText")
                                    || (catalogue == QLatin1String("AppText") && code >= 80
                                        && code <= 86);
            QVERIFY2((entry.comment != nullptr) == hasComment, qPrintable(where));
            if (!emptyText) {
                QCOMPARE(entry.GetMsgId(), catalogue + QLatin1String("::") + key);
            }
        }
        // The two totals work together: a row moved to a free code inside the table keeps the
        // count and the highest code, but one dropped, added or moved beyond the end shows here.
        QCOMPARE(found, entries);
        QCOMPARE(highest, lastCode);
    }

    // The other tests build entries from bare numbers, while callers use the names. These pairs
    // tie the two together, also after gaps, such as 20 following the block that ends at 2.
    void enumeratorsAreTheCodes()
    {
        QCOMPARE(int(SystemMsg::ERR_CANCELLA), 2);
        QCOMPARE(int(SystemMsg::ERR_NONFILEREGOLARE), 20);
        QCOMPARE(int(SystemMsg::ERR_COPIARIMOSSA), 27);
        QCOMPARE(int(SystemMsg::ERR_FILETROPPOGRANDE), 29);
        QCOMPARE(int(SystemText::CAPTION_APP_EXPERIMENTAL_STAMPA), 5);
        QCOMPARE(int(AppMsg::ERR_CMDFILENONTROVATO), 53);
        QCOMPARE(int(AppMsg::VERSIONE8INCOMPATIBILITA), 75);
        QCOMPARE(int(AppMsg::KIVAPPDIVERSE), 113);
        QCOMPARE(int(AppMsg::ERR_SENZANEGATIVI), 115);
        QCOMPARE(int(AppText::EMPTY), 0);
        QCOMPARE(int(AppText::UNDO_MODIFICA), 68);
        QCOMPARE(int(AppText::EXPORT_HTML_INDEX), 161);
    }
};

// Runs without a translation, so each expected text is the English source with its markers filled
// by the rules checked here.
class TestMsgBaseText : public QObject
{
    Q_OBJECT
private slots:
    void defaultEntryIsEmpty()
    {
        const MsgBase entry;
        QVERIFY(!entry.context);
        QVERIFY(!entry.sourceText);
        QVERIFY(!entry.comment);
        QVERIFY(!entry.msgId);
        QCOMPARE(entry.n, -1);
        QVERIFY(entry.args.isEmpty());
        QCOMPARE(entry.GetText(), QString());
        QVERIFY(entry.IsEmpty());
        QCOMPARE(entry.GetMsgId(), QString());
    }

    // The argument is stored beside the source and joined to it when the text is asked for. The
    // second GetText() at the end must give the same result, which it would not if the first had
    // filled the stored source.
    void fileNotFoundWithArgument()
    {
        MsgBase entry = AppMsg(AppMsg::ERR_CMDFILENONTROVATO);
        entry.AddArg(QStringLiteral("x"));
        QCOMPARE(entry.GetText(), QStringLiteral("File not found: x"));
        QCOMPARE(entry.GetMsgId(), QStringLiteral("AppMsg::ERR_CMDFILENONTROVATO"));
        QVERIFY(!entry.IsEmpty());
        // The entry keeps its source text and arguments; asking for the text changes nothing.
        QCOMPARE(entry.GetSourceText(), QStringLiteral("File not found: %1"));
        QCOMPARE(entry.args, QStringList(QStringLiteral("x")));
        QCOMPARE(entry.GetText(), QStringLiteral("File not found: x"));
    }

    void systemMsgIds()
    {
        QCOMPARE(SystemMsg(0).GetMsgId(), QStringLiteral("SystemMsg::ERR_FILENONTROVATO"));
        QCOMPARE(AppMsg(1).GetMsgId(), QStringLiteral("AppMsg::ERR_FILENONVALIDO"));
    }

    // Unlike an unknown code, this entry has its context, source and key set. It still has no id,
    // so the id depends on the text being empty and not on the key being absent.
    void emptyTextHasNoId()
    {
        const AppText entry(AppText::EMPTY);
        QVERIFY(entry.context);
        QVERIFY(entry.sourceText);
        QVERIFY(entry.msgId);
        QCOMPARE(entry.GetText(), QString());
        QVERIFY(entry.IsEmpty());
        QCOMPARE(entry.GetMsgId(), QString());
    }

    void chainedArguments()
    {
        // Each call returns the entry, so arguments can be chained, and numbers are stored as
        // texts in the order of the calls. 1234567890123 does not fit in 32 bits and has to arrive
        // with all its digits.
        const MsgBase entry =
            AppMsg(AppMsg::ERR_CMDFILENONTROVATO).AddArg(QStringLiteral("a")).AddArgInt(-42)
                .AddArgLong(1234567890123L);
        QCOMPARE(entry.args, (QStringList{QStringLiteral("a"), QStringLiteral("-42"),
                                          QStringLiteral("1234567890123")}));
        // Surplus arguments find no marker and are ignored.
        QCOMPARE(entry.GetText(), QStringLiteral("File not found: a"));
        QCOMPARE(AppText(AppText::UNDO_COMPOSE).AddArg(QStringLiteral("Sort rows")).GetText(),
                 QStringLiteral("&Undo: Sort rows"));
        // The number goes in as bare digits, without a thousands separator.
        QCOMPARE(AppMsg(AppMsg::ERR_CMDFILENONTROVATO).AddArgInt(1000000).GetText(),
                 QStringLiteral("File not found: 1000000"));
    }

    // The arguments are applied one after the other. Each replaces all places of the lowest marker
    // number present at that moment, including markers that an earlier argument brought in. The
    // order of the arguments therefore follows the marker numbers, not their position in the text.
    void markers_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no argument keeps the marker") << "File %1" << QStringList() << "File %1";
        QTest::newRow("same marker twice") << "%1 and %1" << QStringList{"a"} << "a and a";
        QTest::newRow("second marker first") << "%2 before %1" << QStringList{"one", "two"}
                                             << "two before one";
        // After the first argument the text is "x%2 then %2", so "y" fills both places and gives
        // "xy then y".
        QTest::newRow("argument brings a marker") << "%1 then %2" << QStringList{"x%2", "y"}
                                                  << "xy then y";
        // The first argument puts a new "%1" in place of the old one. It is again the lowest, so
        // "z" goes there and "%2" is left over.
        QTest::newRow("argument brings the same marker") << "%1%2" << QStringList{"%1", "z"}
                                                         << "z%2";
        QTest::newRow("localized marker") << "%L1 items" << QStringList{"7"} << "7 items";
        // 9 is lower than 10, so "a" goes to the second marker and "b" to the first.
        QTest::newRow("two digits, lowest first") << "%10 and %9" << QStringList{"a", "b"}
                                                  << "b and a";
        // The marker is read as "%12" and the 3 stays behind as ordinary text.
        QTest::newRow("at most two digits") << "%123" << QStringList{"a"} << "a3";
        // Zero is a valid marker number and the lowest one, so it takes the first argument.
        QTest::newRow("marker zero") << "%0 %1" << QStringList{"a", "b"} << "a b";
        QTest::newRow("percent without digit") << "100% sure %1" << QStringList{"x"}
                                               << "100% sure x";
        QTest::newRow("percent at the end") << "50%" << QStringList{"x"} << "50%";
        QTest::newRow("surplus argument") << "%1" << QStringList{"a", "b"} << "a";
        QTest::newRow("no marker at all") << "plain" << QStringList{"a"} << "plain";
    }
    void markers()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        // This local holds the characters that the entry points to and must outlive the GetText()
        // call below.
        const QByteArray latin = source.toLatin1();
        const MsgBase entry = FixtureEntry(latin.constData(), args);
        QCOMPARE(entry.GetText(), expected);
    }

    // The count is kept apart from the arguments and fills "%n", not the numbered markers. With -1
    // there is no count and "%n" stays in the text as it is.
    void pluralCountIsKept()
    {
        const AppText entry(AppText::WAIT_COPIARIGHE, 3);
        QCOMPARE(entry.n, 3);
        // No translation is installed: the English text has no "%n" to fill.
        QCOMPARE(entry.GetText(), QStringLiteral("Copy rows"));
        MsgBase counted = FixtureEntry("%n rows", QStringList());
        counted.n = 12;
        QCOMPARE(counted.GetText(), QStringLiteral("12 rows"));
        counted.n = -1;
        QCOMPARE(counted.GetText(), QStringLiteral("%n rows"));
    }

    // Two entries are equal when their texts, count and arguments are. SystemText 1 and 2 share
    // the source "Kivano" but differ in key and comment, so they are not equal. The casts give
    // QCOMPARE two operands of one type.
    void equality()
    {
        QCOMPARE(static_cast<MsgBase>(AppMsg(53)), static_cast<MsgBase>(AppMsg(53)));
        QVERIFY(AppMsg(53) != AppMsg(54));
        QVERIFY(AppMsg(53) != AppMsg(53, 2));
        QVERIFY(AppMsg(53) != AppMsg(53).AddArg(QStringLiteral("x")));
        // Same texts through other pointers are the same entry.
        MsgBase copy;
        // These arrays own copies at other addresses than the table's literals, so the comparison
        // below passes only if it looks at the characters. They must live until it is done.
        const QByteArray context("AppMsg"), source("File not found: %1"),
            key("ERR_CMDFILENONTROVATO");
        copy.context = context.constData();
        copy.sourceText = source.constData();
        copy.msgId = key.constData();
        QCOMPARE(copy, static_cast<MsgBase>(AppMsg(53)));
        // Catalogues have the same texts under other contexts: context tells them apart.
        QVERIFY(SystemText(1) != SystemText(2));
        QVERIFY(static_cast<MsgBase>(AppMsg(53)) != static_cast<MsgBase>(AppText(53)));
    }
};

// Entries translated through the fixture modules (Italian, German, Swiss German, French).
class TestMsgBaseTranslation : public QObject
{
    Q_OBJECT
private slots:
    // Starting from a destroyed instance drops whatever was loaded before. The modules have to be
    // loaded before FindModule() can find them, and the two pointers are used in the slots that
    // follow, before cleanupTestCase() destroys the instance again.
    void initTestCase()
    {
        LanguageDll::DestroyInstance();
        QVERIFY(LanguageDll::Instance()->LoadModules(QStringLiteral(KIV_TEST_LANG_DIR)) >= 4);
        italian = LanguageDll::Instance()->FindModule(QLocale(QStringLiteral("it_IT")));
        german = LanguageDll::Instance()->FindModule(QLocale(QStringLiteral("de_DE")));
        QVERIFY(italian);
        QVERIFY(german);
        QVERIFY(italian != german);
    }
    // The program language is shared by all slots. QtTest calls this after each slot and data row,
    // also after a failed check, so Italian or German does not leak into the next one.
    void cleanup() { LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("en")); }
    void cleanupTestCase() { LanguageDll::DestroyInstance(); }

    // The entry is built once, while Italian is set, and read again under German. It must hold the
    // source and the arguments and not a finished translation.
    void programLanguage()
    {
        LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("it"));
        const MsgBase entry = AppMsg(53).AddArg(QStringLiteral("x"));
        QCOMPARE(entry.GetText(), QStringLiteral("File non trovato: x"));
        // The id does not follow the language.
        QCOMPARE(entry.GetMsgId(), QStringLiteral("AppMsg::ERR_CMDFILENONTROVATO"));
        // A text the Italian file lacks stays English.
        QCOMPARE(AppMsg(1).GetText(), QStringLiteral("Invalid file format"));
        // Texts are made on demand: the same entry follows a change of language.
        LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("de"));
        QCOMPARE(entry.GetText(), QStringLiteral("Datei nicht gefunden: x"));
    }

    // A module passed to GetText() takes precedence over the program language, and DefaultModule()
    // gives the English source even while Italian is set. Asking with a module leaves the program
    // language as it was, as the last line shows.
    void givenModule()
    {
        const MsgBase entry = AppMsg(53).AddArg(QStringLiteral("x"));
        QCOMPARE(entry.GetText(german), QStringLiteral("Datei nicht gefunden: x"));
        LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("it"));
        QCOMPARE(entry.GetText(LanguageDll::Instance()->DefaultModule()),
                 QStringLiteral("File not found: x"));
        QCOMPARE(entry.GetText(german), QStringLiteral("Datei nicht gefunden: x"));
        QCOMPARE(entry.GetText(), QStringLiteral("File non trovato: x"));
    }

    // The Italian text has two forms: the singular for 1, the plural for 3 and also for 0.
    void pluralForms_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one") << 1 << QStringLiteral("Copia di 1 riga");
        QTest::newRow("three") << 3 << QStringLiteral("Copia di 3 righe");
        QTest::newRow("zero") << 0 << QStringLiteral("Copia di 0 righe");
    }
    void pluralForms()
    {
        QFETCH(int, n);
        QFETCH(QString, expected);
        const AppText entry(AppText::WAIT_COPIARIGHE, n);
        QCOMPARE(entry.GetText(italian), expected);
        LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("it"));
        QCOMPARE(entry.GetText(), expected);
        // The English source carries no "%n", so the count does not appear in it whatever n is.
        QCOMPARE(entry.GetText(LanguageDll::Instance()->DefaultModule()),
                 QStringLiteral("Copy rows"));
    }

    // The application name is translated at each call, and the version text is built from the
    // translated name. Both captions read "Kivano" under Italian as well.
    void captionsFollowTheLanguage()
    {
        QCOMPARE(GetAppName(), QStringLiteral("Kivano Accounting"));
        QCOMPARE(GetProgramVersionText(), QStringLiteral("Kivano Accounting 7.0"));
        LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("it"));
        QCOMPARE(GetAppName(), QStringLiteral("Kivano Contabilità"));
        QCOMPARE(GetProgramVersionText(), QStringLiteral("Kivano Contabilità 7.0"));
        QCOMPARE(GetAppCaption(), QStringLiteral("Kivano"));
        QCOMPARE(GetPrintCaption(), QStringLiteral("Kivano"));
    }

    void fileTypeNames()
    {
        QCOMPARE(AppCommonFileExt::tr("Text"), QStringLiteral("Text"));
        LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("it"));
        QCOMPARE(AppCommonFileExt::tr("Text"), QStringLiteral("Testo"));
        // The second argument is a comment that is part of the lookup key, so the same "Text" has
        // two translations: "Testo" without it and "Testo semplice" with it.
        QCOMPARE(AppCommonFileExt::tr("Text", "Plain text file"),
                 QStringLiteral("Testo semplice"));
        // The names have a context of their own: the same text elsewhere is not translated.
        QCOMPARE(QCoreApplication::translate("AppText", "Text"), QStringLiteral("Text"));
    }

private:
    // Both pointers are set in initTestCase(): the German module serves givenModule(), the Italian
    // one pluralForms().
    LangModuleInfo *italian = nullptr;
    LangModuleInfo *german = nullptr;
};

// The application object has to exist before translations are installed. The three classes run in
// one process, so what one of them changes in the language setting is visible to the others unless
// it is put back.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestCatalogueEntries, TestMsgBaseText, TestMsgBaseTranslation>(
        argc, argv);
}

#include "tst_catalogues.moc"
