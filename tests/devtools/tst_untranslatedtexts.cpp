// The languages the program ships translate every text it can show. The texts are listed from
// the sources (lupdate) and from the numbered catalogues of the running program; each
// shipped translation source is checked for texts it lacks, leaves unfinished or empty, or
// translates with other markers than its source, and the compiled files beside the program
// are checked too. The gap list names file, reason, context and text, one per line: a text
// added later is filled with "kivlangtool update", then translated in the .ts file.
#include "kivtest.h"

#include "appmsg.h"
#include "apptext.h"
#include "cambimsg.h"
#include "cambitext.h"
#include "cassamsg.h"
#include "cassatext.h"
#include "contamsg.h"
#include "contatext.h"
#include "doppiamsg.h"
#include "dlgabout.h"
#include "doppiatext.h"
#include "langmoduleinfo.h"
#include "languagedll.h"
#include "reportbilanciotext.h"
#include "reportsemplicetext.h"
#include "rubrmsg.h"
#include "rubrtext.h"
#include "scriptmsg.h"
#include "styletext.h"
#include "systemmsg.h"
#include "systemtext.h"
#include "translationinventory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>

using namespace kiv::translations;

namespace {

// The catalogues' codes stay far below this; a run over every code finds every entry.
constexpr int kCodeLimit = 5000;

QList<Text> RunningCatalogue(const std::function<MsgBase(int)> &make)
{
    QList<Text> texts;
    for (int code = 0; code < kCodeLimit; ++code) {
        const MsgBase entry = make(code);
        if (!entry.sourceText)
            continue;
        texts.append({QString::fromLatin1(entry.context), QString::fromUtf8(entry.sourceText),
                      entry.comment ? QString::fromUtf8(entry.comment) : QString(), false});
    }
    return texts;
}

QList<Text> RunningCatalogues()
{
    QList<Text> all;
    const std::function<MsgBase(int)> makers[] = {
        [](int c) { return AppMsg(c); },       [](int c) { return AppText(c); },
        [](int c) { return SystemMsg(c); },    [](int c) { return SystemText(c); },
        [](int c) { return ContaMsg(c); },     [](int c) { return ContaText(c); },
        [](int c) { return DoppiaMsg(c); },    [](int c) { return DoppiaText(c); },
        [](int c) { return CassaMsg(c); },     [](int c) { return CassaText(c); },
        [](int c) { return CambiMsg(c); },     [](int c) { return CambiText(c); },
        [](int c) { return RubrMsg(c); },      [](int c) { return RubrText(c); },
        [](int c) { return ScriptMsg(c); },    [](int c) { return ScriptText(c); },
        [](int c) { return StyleText(c); },    [](int c) { return ReportBilancioText(c); },
        [](int c) { return ReportSempliceText(c); },
    };
    for (const auto &make : makers)
        all.append(RunningCatalogue(make));
    return all;
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool Lrelease(const QString &ts, const QString &qm)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(KIV_LANG_LRELEASE), {QStringLiteral("-silent"), ts,
                                                       QStringLiteral("-qm"), qm});
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QStringList Lines(const QList<Gap> &gaps)
{
    QStringList lines;
    for (const Gap &gap : gaps)
        lines.append(gap.ToString());
    return lines;
}

} // namespace

class TestUntranslatedTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void catalogueTablesAreRead();
    void runningCataloguesAreListed();
    void markers_data();
    void markers();
    void gapsOfOneFile();
    void shippedLanguage_data();
    void shippedLanguage();
    void onlyCompleteFilesAreOffered();
    void programLanguageReachesEveryText_data();
    void programLanguageReachesEveryText();
    void germanSpelledOneWay();
    void germanTexts_data();
    void germanTexts();
    void aboutBoxTranslated_data();
    void aboutBoxTranslated();

private:
    QList<Text> m_inventory;
};

void TestUntranslatedTexts::initTestCase()
{
    KIV_TEST_INIT();
    QString error;
    m_inventory = Inventory(QStringLiteral(KIV_LANG_LUPDATE), QStringLiteral(KIV_LANG_SOURCE_DIR),
                            &error);
    QVERIFY2(!m_inventory.isEmpty(), qPrintable(error));
}

// Joined literals, escapes, a comment, an entry without one, a file's own alias of
// QT_TRANSLATE_NOOP and its own wrapper of the lookup, a mark inside a tr() call (which
// lupdate skips) and a lookup with its context and comment written out: each read as the
// program looks the text up; a wrapper's call with a variable has no text to list.
void TestUntranslatedTexts::catalogueTablesAreRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("fixmsg.cpp")), R"(
constexpr MsgCatalogueEntry kFix[] = {
    {1, "ONE", "First " "part", nullptr},
    // {2, "COMMENTED", "not an entry", nullptr},
    {3, "TWO", "Line\nnext \"quoted\"", "a comment"},
};
FixMsg::FixMsg(int code) { FillFromCatalogue("FixMsg", kFix, code, -1); }
#define TR(text) QT_TRANSLATE_NOOP("FixColumns", text)
const char *k[] = {TR("Opening"), TR("% Previous")};
QString TrView(const char *text)
{
    return QCoreApplication::translate("FixView", text);
}
void Menus() { menu->setTitle(TrView("&Edit")); other->setTitle(TrView(name)); }
void Blank() { entry.SetString(1, tr(QT_TRANSLATE_NOOP("FixBlank", "New " "blank file"))); }
QString Note() { return QCoreApplication::translate("FixNote", "Close", "button"); }
)"));
    QStringList errors;
    const QList<Text> texts = CatalogueTexts(dir.path(), &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    QStringList keys;
    for (const Text &text : texts)
        keys.append(text.context + QLatin1Char('|') + text.source + QLatin1Char('|') + text.comment);
    QCOMPARE(keys, (QStringList{QStringLiteral("FixMsg|First part|"),
                                QStringLiteral("FixMsg|Line\nnext \"quoted\"|a comment"),
                                QStringLiteral("FixColumns|Opening|"),
                                QStringLiteral("FixColumns|% Previous|"),
                                QStringLiteral("FixBlank|New blank file|"),
                                QStringLiteral("FixNote|Close|button"),
                                QStringLiteral("FixView|&Edit|")}));
}

// Every entry the running catalogues hand out is in the list the translations are checked
// against, so reading the tables from the sources misses none.
void TestUntranslatedTexts::runningCataloguesAreListed()
{
    QSet<QString> listed;
    for (const Text &text : std::as_const(m_inventory))
        listed.insert(text.Key());
    const QList<Text> running = RunningCatalogues();
    // AppMsg alone holds about a hundred entries; an empty walk would prove nothing.
    QVERIFY2(running.size() > 1000, qPrintable(QString::number(running.size())));
    QStringList absent;
    for (const Text &text : running) {
        if (!listed.contains(text.Key()))
            absent.append(text.context + QStringLiteral(": ") + text.source);
    }
    QVERIFY2(absent.isEmpty(), qPrintable(absent.join(QLatin1Char('\n'))));
}

void TestUntranslatedTexts::markers_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("agrees");

    QTest::newRow("arguments swapped") << "%1 of %2" << "%2 von %1" << true;
    QTest::newRow("argument lost") << "File not found: %1" << "Datei nicht gefunden" << false;
    QTest::newRow("argument added") << "Row" << "Zeile %1" << false;
    QTest::newRow("localised argument") << "%L1 rows" << "%L1 Zeilen" << true;
    QTest::newRow("accelerator kept") << "&File" << "&Datei" << true;
    QTest::newRow("accelerator lost") << "&File" << "Datei" << false;
    QTest::newRow("two accelerators") << "&File" << "&Da&tei" << false;
    QTest::newRow("accelerator added") << "File" << "&Datei" << false;
    QTest::newRow("literal ampersand") << "A && B" << "A && B" << true;
    QTest::newRow("ampersand as a word") << "Income & Expense" << "Einnahmen und Ausgaben" << true;
    QTest::newRow("entity no accelerator") << "<b>A</b> &amp; B" << "<b>A</b> &amp; B" << true;
    QTest::newRow("tags kept") << "<b>Total</b>" << "<b>Total</b>" << true;
    QTest::newRow("tag lost") << "<b>Total</b>" << "Total" << false;
    QTest::newRow("dots kept") << "Save as..." << "Speichern unter..." << true;
    QTest::newRow("dots lost") << "Save as..." << "Speichern unter" << false;
    QTest::newRow("colon with space") << "Name:" << "Nom :" << true;
    QTest::newRow("colon lost") << "Name:" << "Nom" << false;
    QTest::newRow("count kept") << "%n rows" << "%n Zeilen" << true;
    QTest::newRow("count lost") << "%n rows" << "Zeilen" << false;
}

void TestUntranslatedTexts::markers()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, agrees);
    const QString problem = CheckMarkers(source, translation);
    QVERIFY2(problem.isEmpty() == agrees, qPrintable(problem));
}

// Each kind of gap found in a small file, and nothing else: 5 texts, 1 right, 4 gaps.
void TestUntranslatedTexts::gapsOfOneFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kiv7000xx.ts"));
    QVERIFY(WriteBytes(path, R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Ctx</name>
    <message><source>Done</source><translation>Fertig</translation></message>
    <message><source>Open</source><translation type="unfinished">Öffnen</translation></message>
    <message><source>Close</source><translation></translation></message>
    <message><source>Row %1</source><translation>Zeile</translation></message>
</context>
</TS>
)"));
    TsFile file;
    QString error;
    QVERIFY2(ReadTs(path, file, &error), qPrintable(error));
    const QString ctx = QStringLiteral("Ctx");
    const QList<Text> inventory = {{ctx, QStringLiteral("Done"), {}, false},
                                   {ctx, QStringLiteral("Open"), {}, false},
                                   {ctx, QStringLiteral("Close"), {}, false},
                                   {ctx, QStringLiteral("Row %1"), {}, false},
                                   {ctx, QStringLiteral("New"), QStringLiteral("menu"), false}};
    QStringList reasons;
    for (const Gap &gap : FindGaps(inventory, file, QStringLiteral("kiv7000xx.ts")))
        reasons.append(gap.text.source + QLatin1Char(':') + gap.reason);
    QCOMPARE(reasons, (QStringList{QStringLiteral("Open:unfinished"),
                                   QStringLiteral("Close:empty"),
                                   QStringLiteral("Row %1:the markers %1..%99 differ"),
                                   QStringLiteral("New:missing")}));
}

void TestUntranslatedTexts::shippedLanguage_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("localeName");
    QTest::newRow("German") << "kiv7000de" << "de_CH";
    QTest::newRow("French") << "kiv7000fr" << "fr_CH";
    QTest::newRow("Italian") << "kiv7000it" << "it_CH";
}

void TestUntranslatedTexts::shippedLanguage()
{
    QFETCH(QString, base);
    QFETCH(QString, localeName);

    const QString source = QStringLiteral(KIV_LANG_TS_DIR "/") + base + QStringLiteral(".ts");
    TsFile file;
    QString error;
    QVERIFY2(ReadTs(source, file, &error), qPrintable(error));
    const QList<Gap> gaps = FindGaps(m_inventory, file, base + QStringLiteral(".ts"));
    // One message, however long: the test log keeps it whole.
    if (!gaps.isEmpty())
        qInfo().noquote() << Lines(gaps).join(QLatin1Char('\n'));
    QVERIFY2(gaps.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 texts lack a translation (listed above)")
                            .arg(gaps.size())
                            .arg(m_inventory.size())));

    // The compiled file beside the program answers every text and calls itself complete.
    auto translator = std::make_unique<QTranslator>();
    const QString compiled = QStringLiteral(KIV_LANG_QM_DIR "/") + base + QStringLiteral(".qm");
    QVERIFY2(translator->load(compiled), qPrintable(compiled));
    LangModuleInfo module(compiled, std::move(translator));
    QCOMPARE(module.GetLocale().language(), QLocale(localeName).language());
    QVERIFY(module.IsComplete());
    QStringList unanswered;
    for (const Text &text : std::as_const(m_inventory)) {
        if (text.source.isEmpty())
            continue;
        const QByteArray context = text.context.toUtf8();
        const QByteArray sourceText = text.source.toUtf8();
        const QByteArray comment = text.comment.toUtf8();
        if (module.GetTranslator()
                ->translate(context.constData(), sourceText.constData(),
                            text.comment.isEmpty() ? nullptr : comment.constData())
                .isEmpty())
            unanswered.append(text.context + QStringLiteral(": ") + text.source);
    }
    QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered.join(QLatin1Char('\n'))));
}

// A compiled file without the build's marker is not offered, one with it is; the files the
// build stages beside the program are all offered.
void TestUntranslatedTexts::onlyCompleteFilesAreOffered()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QList<Text> texts = SelfDescriptionTexts();
    auto describe = [&](const QString &locale, bool complete) {
        TsFile file;
        QList<TsMessage> messages;
        const QStringList answers{locale, locale, locale, QStringLiteral("xxx")};
        for (int i = 0; i < texts.size(); ++i) {
            TsMessage message;
            message.text = texts.at(i);
            message.translation = answers.at(i);
            file.index.insert(message.text.Key(), int(file.messages.size()));
            file.messages.append(message);
        }
        if (complete) {
            TsMessage marker;
            marker.text = CompletenessMarker();
            marker.translation = QStringLiteral("yes");
            messages.append(marker);
        }
        const QString ts = dir.filePath(QStringLiteral("kiv7000%1.ts").arg(locale));
        QString error;
        return WriteTs(ts, locale, texts, file, &error, messages) &&
               Lrelease(ts, dir.filePath(QStringLiteral("kiv7000%1.qm").arg(locale)));
    };
    QVERIFY(describe(QStringLiteral("de_DE"), true));
    QVERIFY(describe(QStringLiteral("fr_FR"), false));

    LanguageDll *languages = LanguageDll::Instance();
    QCOMPARE(languages->LoadCompleteModules(dir.path()), 1);
    QVector<LangModuleInfo *> modules = languages->GetModules();
    QCOMPARE(modules.size(), 2); // German and the built-in English
    QCOMPARE(modules.first()->LocaleName(), QStringLiteral("de_DE"));
    QVERIFY(modules.last()->IsBuiltIn());
    LanguageDll::DestroyInstance();

    languages = LanguageDll::Instance();
    QCOMPARE(languages->LoadCompleteModules(QStringLiteral(KIV_LANG_QM_DIR)), 3);
    QStringList offered;
    for (LangModuleInfo *module : languages->GetModules())
        offered.append(QLocale::languageToString(module->GetLocale().language()));
    QCOMPARE(offered, (QStringList{QStringLiteral("German"), QStringLiteral("French"),
                                   QStringLiteral("Italian"), QStringLiteral("English")}));
    LanguageDll::DestroyInstance();
}

void TestUntranslatedTexts::programLanguageReachesEveryText_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("message");   // AppMsg::ERR_CMDFILENONTROVATO with "a.ac2"
    QTest::addColumn<QString>("balance");   // DoppiaText's "Balance" heading
    QTest::addColumn<QString>("cancel");    // the framework's standard button
    QTest::newRow("German") << "de_CH" << "Datei nicht gefunden: a.ac2" << "Bilanz"
                            << "Abbrechen";
    QTest::newRow("French") << "fr_CH" << "Fichier introuvable : a.ac2" << "Bilan" << "Annuler";
    QTest::newRow("Italian") << "it_CH" << "File non trovato: a.ac2" << "Bilancio" << "Annulla";
}

// With a language installed as the program language, a catalogue message, a report heading
// and a text of the framework itself come in that language.
void TestUntranslatedTexts::programLanguageReachesEveryText()
{
    QFETCH(QString, localeName);
    QFETCH(QString, message);
    QFETCH(QString, balance);
    QFETCH(QString, cancel);
    LanguageDll *languages = LanguageDll::Instance();
    QCOMPARE(languages->LoadCompleteModules(QStringLiteral(KIV_LANG_QM_DIR)), 3);
    languages->SetProgramLanguage(localeName);
    QCOMPARE(AppMsg(AppMsg::ERR_CMDFILENONTROVATO).AddArg(QStringLiteral("a.ac2")).GetText(),
             message);
    // The heading of the balance sheet in the double-entry catalogue (source "Balance").
    bool found = false;
    for (int code = 0; code < kCodeLimit && !found; ++code) {
        const DoppiaText text(code);
        if (text.sourceText && QByteArray(text.sourceText) == "Balance" && !text.comment) {
            QCOMPARE(text.GetText(), balance);
            found = true;
        }
    }
    QVERIFY(found);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    languages->SetProgramLanguage(QStringLiteral("en_US"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    LanguageDll::DestroyInstance();
}

// The German texts follow one spelling, the Swiss one of the whole translation ("ss", never
// "ß"), the framework's own texts merged into the module (standard buttons, file dialog)
// included: the About box's Close button read "Schließen" beside the menu's "Schliessen".
void TestUntranslatedTexts::germanSpelledOneWay()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString compiled = QStringLiteral(KIV_LANG_QM_DIR "/kiv7000de.qm");
    const QString lconvert =
        QFileInfo(QStringLiteral(KIV_LANG_LRELEASE)).dir().filePath(QStringLiteral("lconvert"));
    const QString ts = dir.filePath(QStringLiteral("de.ts"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(lconvert, {QStringLiteral("-i"), compiled, QStringLiteral("-o"), ts});
    QVERIFY2(process.waitForFinished(60000) && process.exitCode() == 0,
             qPrintable(lconvert + QLatin1Char(' ') + QString::fromLocal8Bit(process.readAll())));
    TsFile file;
    QString error;
    QVERIFY2(ReadTs(ts, file, &error), qPrintable(error));
    QVERIFY2(file.messages.size() > m_inventory.size(), "the framework's texts are missing");
    QStringList sharpS;
    for (const TsMessage &message : std::as_const(file.messages)) {
        const QString shown = message.translation + message.numerusForms.join(QLatin1Char('|'));
        if (shown.contains(QChar(0x00DF)))
            sharpS.append(message.text.context + QStringLiteral(": ") + shown);
    }
    QVERIFY2(sharpS.isEmpty(), qPrintable(QStringLiteral("%1 texts with \"\u00DF\":\n%2")
                                              .arg(sharpS.size())
                                              .arg(sharpS.mid(0, 20).join(QLatin1Char('\n')))));
}

void TestUntranslatedTexts::germanTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("german");
    QTest::newRow("standard button") << "QPlatformTheme" << "Close" << "Schliessen";
    // "ihrem Ordner" read as a wrong "Ihrem" (your folder): the file's folder said plainly.
    QTest::newRow("file shown by no program")
        << "LocalFileOpener"
        << "The file is written, but no program to show it was found. Open it from its folder."
        << "Die Datei ist geschrieben, aber kein Programm zum Anzeigen wurde gefunden. "
           "\u00D6ffnen Sie sie aus dem Ordner, in dem sie gespeichert ist.";
}

void TestUntranslatedTexts::germanTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, german);
    LanguageDll *languages = LanguageDll::Instance();
    QCOMPARE(languages->LoadCompleteModules(QStringLiteral(KIV_LANG_QM_DIR)), 3);
    languages->SetProgramLanguage(QStringLiteral("de_CH"));
    const QString shown = QCoreApplication::translate(context.toUtf8().constData(),
                                                      source.toUtf8().constData());
    languages->SetProgramLanguage(QStringLiteral("en_US"));
    LanguageDll::DestroyInstance();
    QCOMPARE(shown, german);
}

void TestUntranslatedTexts::aboutBoxTranslated_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::newRow("German") << "de_CH";
    QTest::newRow("French") << "fr_CH";
    QTest::newRow("Italian") << "it_CH";
}

// The About box's own texts come in the program's language: each differs from the English
// one (no text of theirs stays as it is in these languages).
void TestUntranslatedTexts::aboutBoxTranslated()
{
    QFETCH(QString, localeName);
    const auto texts = [] {
        return QStringList{DlgAbout::RightsNotice(), DlgAbout::PatentNotice(),
                           DlgAbout::TrademarkNotice(), DlgAbout::ThanksNotice(),
                           DlgAbout::Contributors().join(QLatin1String(", ")),
                           DlgAbout::LibraryCredits()};
    };
    const QStringList english = texts();
    LanguageDll *languages = LanguageDll::Instance();
    QCOMPARE(languages->LoadCompleteModules(QStringLiteral(KIV_LANG_QM_DIR)), 3);
    languages->SetProgramLanguage(localeName);
    const QStringList translated = texts();
    languages->SetProgramLanguage(QStringLiteral("en_US"));
    LanguageDll::DestroyInstance();
    QCOMPARE(translated.size(), english.size());
    QStringList same;
    for (int i = 0; i < english.size(); ++i) {
        if (translated.at(i) == english.at(i))
            same.append(english.at(i));
    }
    QVERIFY2(same.isEmpty(), qPrintable(same.join(QLatin1Char('\n'))));
    // The libraries' names and versions stay as they are.
    QVERIFY(translated.last().contains(QLatin1String(qVersion())));
    QVERIFY(translated.last().contains(QLatin1String("LibHaru")));
}

QTEST_GUILESS_MAIN(TestUntranslatedTexts)

#include "tst_untranslatedtexts.moc"
