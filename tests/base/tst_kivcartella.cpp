// The document: its kind, the display order of its units, the system keys and the base data
// kept in them, the password (stored only hashed, older clear passwords still accepted), the
// checks before a merge, the steps after loading, and the answer to the message manager.
#include "kivtest.h"
#include "kivtestkind.h"
#include "kivtestrunner.h"
#include "scripteddialogs.h"

#include "addbasecolumns.h"
#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "datibasecartella.h"
#include "engineids.h"
#include "gruppiapplicazioni.h"
#include "gruppoundo.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kivcartmgr.h"
#include "languagedll.h"
#include "msgdocumentinfo.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "parametrinuovofile.h"
#include "passwordhash.h"
#include "storiaundo.h"
#include "strufileinfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

using K = KivTestKind;

// First two parts of the address of a base data value in the system table. The sub-key, such as
// "PW" or "LangID_current", is the third part and picks the value.
const QString Section = QStringLiteral("CARTELLA");
const QString Key = QStringLiteral("DATIBASECARTELLA");

// Collects the messages a document raises so that a test can compare them, with display and sound
// switched off. The constructor installs the manager as the document message manager and the
// destructor takes it out again, so an instance has to live for as long as the calls whose
// messages are checked.
class QuietMessages
{
public:
    QuietMessages()
    {
        manager.SetMsgDisplay(false);
        manager.SetSuonoOn(false);
        kiv::SetDocumentMsgMgr(&manager);
    }
    // The destructor body runs before the members are destroyed, so the hook is cleared while the
    // manager still exists. Otherwise the documents would be left with a dangling pointer.
    ~QuietMessages() { kiv::SetDocumentMsgMgr(nullptr); }

    // Follows the order of GetMessageIds, so a comparison with the result checks the sequence of
    // messages and repeated ones as well, not just which kinds occurred.
    QStringList Ids() const
    {
        QStringList ids;
        // Keeps what follows the first "::", so "AppMsg::ERR_PASSWORDERRATA" gives
        // "ERR_PASSWORDERRATA". An identifier without "::" would give an empty string.
        for (qulonglong id : manager.GetMessageIds())
            ids << manager.GetMessage(id).msgId.section(QLatin1String("::"), 1);
        return ids;
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (qulonglong id : manager.GetMessageIds())
            texts << manager.GetMessage(id).text;
        return texts;
    }

    // Public because tests reach it directly: one sets its help function, another installs it
    // again after creating and after deleting the application globals.
    MsgMgr manager;
};

// A plain table with a display group, for the display order.
KDTabDati *AddTable(KivCartella &document, int id, int group)
{
    // Neither this helper nor its callers delete the table. Once it is added, the returned pointer
    // is for looking at it and is valid only while the document lives.
    auto *table = new KDTabDati(&document, id);
    table->SetDisplayGroup(group);
    document.AddDataUnit(table);
    return table;
}

// The result of GetSystemKey is dropped, so a missing key and a stored empty text look the same
// here: both give an empty string. Tests that must tell them apart call GetSystemKey themselves.
QString BaseKey(const KivCartella &document, const QString &subKey)
{
    QString value;
    document.GetSystemKey(value, Section, Key, subKey);
    return value;
}

// Builds the complete row list first and hands it to the table in one call, one row per note. The
// two lists go together by position.
void FillNotes(KDTabDati *table, const QStringList &notes, const QVector<int> &protection)
{
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    for (int i = 0; i < notes.size(); ++i) {
        TipoRiga row;
        row.SetCampo(K::COL_NOTES, notes.at(i));
        // QVector::value returns 0 past the end, so a short or empty protection list leaves the
        // remaining rows unprotected. With {} and two notes, both rows get protection 0.
        row.SetProtezione(protection.value(i));
        rows.AppendRiga(row, true);
    }
    table->SetRighe(rows);
}

} // namespace

// ---- The kind of a document ------------------------------------------------------------------

class TestIdApplicazione : public QObject
{
    Q_OBJECT

private slots:
    // A part that is missing or is not a number reads as 0, and parts after the third are dropped.
    // "130.x.100" therefore becomes 130, 0, 100: the bad part does not shift or spoil the one
    // behind it.
    void textForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("written");
        QTest::newRow("double entry") << "100.110.100" << 100 << 110 << 100 << "100.110.100";
        QTest::newRow("two parts") << "400.100" << 400 << 100 << 0 << "400.100.0";
        QTest::newRow("a fourth part ignored") << "1.2.3.4" << 1 << 2 << 3 << "1.2.3";
        QTest::newRow("unreadable part") << "130.x.100" << 130 << 0 << 100 << "130.0.100";
        QTest::newRow("empty") << "" << 0 << 0 << 0 << "0.0.0";
    }

    // Parses the text and writes it back. The written form has its own column because it is
    // normalized to three parts: "400.100" comes back as "400.100.0".
    void textForm()
    {
        QFETCH(QString, text);
        QFETCH(int, group);
        QFETCH(int, number);
        QFETCH(int, version);
        QFETCH(QString, written);
        const IdApplicazione id = IdApplicazione::FromString(text);
        QCOMPARE(id.GetGroup(), group);
        QCOMPARE(id.GetNumber(), number);
        QCOMPARE(id.GetVersion(), version);
        QCOMPARE(id.ToString(), written);
    }

    // The comparison operators look at group and number, so 100.110.100 equals 100.110.200, while
    // a change in either of the first two parts makes the kinds differ. IsIdentical also compares
    // the version and is the one to use where that matters.
    void equalityIgnoresTheVersion()
    {
        const IdApplicazione a(100, 110, 100);
        QCOMPARE(a, IdApplicazione(100, 110, 200));
        QVERIFY(a != IdApplicazione(100, 120, 100));
        QVERIFY(a != IdApplicazione(110, 110, 100));
        QVERIFY(!a.IsIdentical(IdApplicazione(100, 110, 200)));
    }
};

// ---- Document ------------------------------------------------------------------------------

class TestKivCartella : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and each data row, so a message list starts
    // empty and a test sees just its own messages.
    void init() { messages = std::make_unique<QuietMessages>(); }
    // Runs after the test function has returned. Its local documents are therefore destroyed while
    // the manager they report to is still installed.
    void cleanup() { messages.reset(); }

    // The tables are added in another order than the one expected, so a walk in insertion order
    // would fail. The key of a table is its display group, its id and its position of adding,
    // joined by dots.
    void displayOrderComparesKeysAsText()
    {
        KivCartella document;
        KDTabDati *extract = AddTable(document, 1000, 990);
        KDTabDati *group1000 = AddTable(document, 5, 1000);
        KDTabDati *system = AddTable(document, 50, 900);
        KDTabDati *plain = AddTable(document, 103, 0);
        // Keys "990.1000.1", "1000.5.2", "900.50.3", "0.103.4": as text "1000..." comes
        // before "900..." and "990...".
        QCOMPARE(document.NextDataUnit(nullptr), plain);
        // '0' sorts before '1' and '1' before '9', which puts group 1000 ahead of 900. "900.50.3"
        // and "990.1000.1" part at the second character, '0' against '9'. Comparing the groups as
        // numbers would give 0, 900, 990, 1000 instead.
        QCOMPARE(document.NextDataUnit(plain), group1000);
        QCOMPARE(document.NextDataUnit(group1000), system);
        QCOMPARE(document.NextDataUnit(system), extract);
        // A null argument starts the walk and a null result ends it, so a loop can go from nullptr
        // back to nullptr.
        QCOMPARE(document.NextDataUnit(extract), nullptr);

        KivCartella other;
        KDTabDati *foreign = AddTable(other, 7, 0);
        // A table of another document has no place in this order and gives nullptr, not the first
        // table. An empty document answers a null argument with nullptr as well.
        QCOMPARE(document.NextDataUnit(foreign), nullptr);
        QCOMPARE(KivCartella().NextDataUnit(nullptr), nullptr);
    }

    // Goes from a document without a system table, where reads and writes both fail, to one with
    // the table, where keys are added, read in three types and overwritten in place.
    void systemKeysReadAndWrite()
    {
        KivCartella document;
        // Starts with a text so that the test can see the failed read clear it. A caller cannot
        // keep a default in the output variable and rely on it surviving a missing key.
        QString text = QStringLiteral("stale");
        QVERIFY(!document.GetSystemKey(text, "S", "K", ""));
        QCOMPARE(text, QString());
        QVERIFY(!document.SetSystemKey("v", "S", "K", ""));

        document.EnsureSystemTable();
        KDTabDati *system = document.GetSystemTable();
        QVERIFY(system);
        QCOMPARE(document.GetTabDati(50), system);
        QCOMPARE(system->GetDisplayGroup(), 900);
        QVERIFY(system->IsPersistentRows());
        QCOMPARE(system->GetStruttura().GetColonne().GetCount(), 4);
        // A second call finds the existing table and adds nothing, so the document still has one
        // unit. Callers may ask for the table without checking first.
        document.EnsureSystemTable();
        QCOMPARE(document.GetDataUnitCount(), 1);

        QVERIFY(document.SetSystemKey("value", "S", "K", "sub"));
        QVERIFY(document.SetSystemKeyInt(-12, "S", "N", ""));
        // An empty section is refused and leaves no row behind: the two successful writes before
        // it account for the row count of 2.
        QVERIFY(!document.SetSystemKey("v", "", "K", ""));
        QCOMPARE(system->GetRowCount(), 2);
        QVERIFY(document.GetSystemKey(text, "S", "K", "sub"));
        QCOMPARE(text, QStringLiteral("value"));
        // Starts at 7, which is neither the stored -12 nor the 0 expected after a miss, so both
        // later results must come from the calls.
        int number = 7;
        QVERIFY(document.GetSystemKeyInt(number, "S", "N", ""));
        QCOMPARE(number, -12);
        QVERIFY(!document.GetSystemKeyInt(number, "S", "missing", ""));
        QCOMPARE(number, 0);
        bool flag = false;
        // The stored text "value" is not a number and still reads as true.
        QVERIFY(document.GetSystemKeyBool(flag, "S", "K", "sub"));
        QVERIFY(flag);

        // The same value again changes nothing, so the document does not need saving.
        document.SetModified(false);
        // Returns true although nothing was changed: the result tells that the key now holds the
        // value, not that a write took place. The modified flag is what tells the two cases apart.
        QVERIFY(document.SetSystemKey("value", "S", "K", "sub"));
        QVERIFY(!document.IsModified());
        QVERIFY(document.SetSystemKey("other", "S", "K", "sub"));
        QVERIFY(document.IsModified());
        // Overwriting replaced the text in the existing row, so there are still two rows and no
        // duplicate of the key.
        QCOMPARE(system->GetRowCount(), 2);
    }

    // Checks the path from the base data to the system table: SetDatiBase takes the edited copy,
    // writes the fields as text under their sub-keys, marks the document modified and signals it.
    // GetDatiBase then returns the new values.
    void baseDataAreWrittenToTheSystemKeys()
    {
        KivCartella document;
        document.EnsureSystemTable();
        DatiBaseCartella data = document.GetDatiBase();
        data.intestazione1 = QStringLiteral("Left");
        data.intestazione2 = QStringLiteral("Right");
        data.decimaliImporto = 3;
        data.arrotonda = 2;
        data.nazione = 41;
        data.lastPage = 4;
        data.SetCurrentLocale(QLocale(QLocale::German));
        data.SetCreationLocale(QLocale(QLocale::Italian));
        data.varLibereChiave.SetString(1, QStringLiteral("Owner"));
        data.varLibereValore.SetString(1, QStringLiteral("Ada"));
        // Created after the table is set up and the copy is filled, so the recorded signals come
        // from SetDatiBase alone.
        QSignalSpy modified(&document, &KivCartella::CartellaModified);

        document.SetDatiBase(data, nullptr);

        QCOMPARE(BaseKey(document, "Intestazione1"), QStringLiteral("Left"));
        QCOMPARE(BaseKey(document, "Intestazione2"), QStringLiteral("Right"));
        QCOMPARE(BaseKey(document, "DecimaliImporto"), QStringLiteral("3"));
        QCOMPARE(BaseKey(document, "ArrotondaSu05"), QStringLiteral("2"));
        QCOMPARE(BaseKey(document, "NazioneNr"), QStringLiteral("41"));
        QCOMPARE(BaseKey(document, "lastPage"), QStringLiteral("4"));
        // A locale is stored as a language number in text form, German as "7" and Italian as "16".
        // The current and the creation locale differ here so that a mix-up of the two keys would
        // show.
        QCOMPARE(BaseKey(document, "LangID_current"), QStringLiteral("7"));
        QCOMPARE(BaseKey(document, "LangID_creazione"), QStringLiteral("16"));
        QCOMPARE(BaseKey(document, "PW"), QString());
        ContCampo keys;
        // The free texts are a list and not a single value, so they are read with
        // GetSystemKeyFields into a ContCampo. The index 1 used when setting the text is the same
        // one used when reading it.
        QVERIFY(document.GetSystemTable()->GetRighe().GetSystemKeyFields(keys, Section, Key,
                                                                         "ccVarLibereChiave"));
        QCOMPARE(keys[1], QStringLiteral("Owner"));
        QVERIFY(document.IsModified());
        QVERIFY(!modified.isEmpty());
        // The last signal is examined because more than one may be sent. Its argument must say
        // that the document is now modified.
        QCOMPARE(modified.last().at(0).toBool(), true);
        QCOMPARE(document.GetDatiBase().GetCurrentLocale().language(), QLocale::German);
    }

    // Edits the stored rows directly and calls LeggiDatiBase to see which values reach the base
    // data. The "LangID_current" row decides: without it the values in memory stay, with it the
    // stored keys replace them, including keys that are gone.
    void baseDataAreReadBackOnlyWhenStored()
    {
        KivCartella document;
        document.EnsureSystemTable();
        DatiBaseCartella data = document.GetDatiBase();
        data.intestazione1 = QStringLiteral("kept");
        data.decimaliImporto = 5;
        document.SetDatiBase(data, nullptr);
        // Without the "LangID_current" row nothing is read.
        ListaRighe rows = document.GetSystemTable()->GetRighe();
        QVERIFY(rows.RemoveSystemKeys(Section, Key, "LangID_current"));
        // The stored header now differs from the one in memory. A read that went ahead without the
        // "LangID_current" row would show "changed" in place of "kept".
        QVERIFY(rows.SetSystemKey("changed", Section, Key, "Intestazione1"));
        // The edited list is a copy of the rows, so the removal and the new header take effect in
        // the table only once the copy is set back.
        document.GetSystemTable()->SetRighe(rows);
        document.LeggiDatiBase();
        QCOMPARE(document.GetDatiBase().intestazione1, QStringLiteral("kept"));

        // With it, a missing key reads as empty and overwrites the value.
        QVERIFY(document.SetSystemKey("1040", Section, Key, "LangID_current"));
        // Fetched again because SetSystemKey has altered the table since the first copy. Setting
        // the older copy back would drop the "LangID_current" row and nothing would be read.
        rows = document.GetSystemTable()->GetRighe();
        QVERIFY(rows.RemoveSystemKeys(Section, Key, "DecimaliImporto"));
        document.GetSystemTable()->SetRighe(rows);
        document.LeggiDatiBase();
        QCOMPARE(document.GetDatiBase().intestazione1, QStringLiteral("changed"));
        // The value in memory was 5. With its key removed the stored value reads as empty, which
        // becomes 0 for a number.
        QCOMPARE(document.GetDatiBase().decimaliImporto, 0);
        // 1040 is read as Italian, the language that the document itself writes as 16. Since 1040
        // is 1024 + 16, both forms share the same language number.
        QCOMPARE(document.GetDatiBase().GetCurrentLocale().language(), QLocale::Italian);
        QVERIFY(document.GetLanguageInfo());
    }

    // LeggiDatiBase compares the default style it reads with the one it had and signals only a
    // difference. Across three reads the count goes 0, 1, 1, since just the second one meets a new
    // value.
    void defaultStyleChangeIsAnnouncedOnlyWhenItDiffers()
    {
        KivCartella document;
        document.EnsureSystemTable();
        // Stores the current base data first, so that the first read has the keys it needs and
        // finds the same style as in memory.
        document.ScriviDatiBase();
        QSignalSpy font(&document, &KivCartella::DefaultFontChanged);
        document.LeggiDatiBase();
        QCOMPARE(font.count(), 0);
        QVERIFY(document.SetSystemKey("1024", Section, Key, "StileDefault"));
        document.LeggiDatiBase();
        QCOMPARE(font.count(), 1);
        QCOMPARE(document.GetDatiBase().stileDefault, 1024);
        document.LeggiDatiBase();
        QCOMPARE(font.count(), 1);
    }

    // Shows how a base data change joins the undo history: the caller creates a group, lets
    // SetDatiBase record into it and then adds the group to the history. Undo and Redo must move
    // both the base data in memory and the stored key.
    void baseDataChangeUndoesWithoutLosingOtherSettings()
    {
        KivCartella document;
        document.EnsureSystemTable();
        // A key outside the base data in the same system table. It is read again after Undo to
        // show that undoing the base data leaves other settings alone.
        QVERIFY(document.SetSystemKey("keep me", "OTHER", "K", ""));
        DatiBaseCartella data = document.GetDatiBase();
        data.intestazione1 = QStringLiteral("before");
        // With a null group the change is not recorded. It is the starting state that Undo returns
        // to, and not a step of its own.
        document.SetDatiBase(data, nullptr);

        auto step =
            std::make_unique<GruppoUndo>(&document, AppText(AppText::UNDO_MODIFICADATIBASE));
        data.intestazione1 = QStringLiteral("after");
        // Passes the bare pointer because the group still belongs to this function while the
        // change is being recorded into it.
        document.SetDatiBase(data, step.get());
        // release() hands the group to the history. The order matters: the change must be recorded
        // before the group is given away, and step is empty afterwards.
        QVERIFY(document.GetStoriaUndo().AddGroup(step.release()));
        QCOMPARE(document.GetDatiBase().intestazione1, QStringLiteral("after"));

        QVERIFY(document.GetStoriaUndo().Undo());
        QCOMPARE(document.GetDatiBase().intestazione1, QStringLiteral("before"));
        QCOMPARE(BaseKey(document, "Intestazione1"), QStringLiteral("before"));
        QString other;
        QVERIFY(document.GetSystemKey(other, "OTHER", "K", ""));
        QCOMPARE(other, QStringLiteral("keep me"));

        QVERIFY(document.GetStoriaUndo().Redo());
        QCOMPARE(document.GetDatiBase().intestazione1, QStringLiteral("after"));
    }

    // The refusal comes before an undo step is opened, so the history stays empty. A null document
    // is refused as well; its messages are not checked, because the list is compared before that
    // call.
    void mergeWithItselfIsRefused()
    {
        KivTestDocument doc;
        QVERIFY(!doc.document.MergeFrom(&doc.document, 0, false, 0, false));
        QCOMPARE(messages->Texts(), QStringList{"Impossible to merge file with itself"});
        QCOMPARE(doc.document.GetStoriaUndo().GetUndoCount(), 0);
        QVERIFY(!doc.document.MergeFrom(nullptr, 0, false, 0, false));
    }

    // Groups 100 and 130 do not go together, so the merge stops with an error message. No dialog
    // is scripted because no question is expected on this path.
    void mergeOfIncompatibleKindsIsRefused()
    {
        KivCartella mine(ParametriNuovoFile(IdApplicazione(100, 100, 100)));
        KivCartella address(ParametriNuovoFile(IdApplicazione(130, 100, 100)));
        QVERIFY(!mine.MergeFrom(&address, 0, false, 0, false));
        QCOMPARE(messages->Ids(), QStringList{"ERR_KIVAPPDIVERSE"});
    }

    // Kinds 100.100 and 100.120 are compatible but not equal, so the merge depends on the answer
    // to a question. Cancel refuses it. Ok lets it go on, and the second run also accepts the
    // headers.
    void mergeOfAnotherLevelAsksFirst()
    {
        KivCartella mine(ParametriNuovoFile(IdApplicazione(100, 100, 100)));
        KivCartella other(ParametriNuovoFile(IdApplicazione(100, 120, 100)));
        {
            // The inner block ends the first script before the second one is created, so each
            // merge is answered from its own list of expected questions.
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::Cancel, QStringLiteral("not of exactly"));
            QVERIFY(!mine.MergeFrom(&other, 0, false, 0, false));
        }
        mine.EnsureSystemTable();
        DatiBaseCartella theirs = other.GetDatiBase();
        theirs.intestazione1 = QStringLiteral("Their header");
        other.SetDatiBase(theirs, nullptr);
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("not of exactly"));
        dialogs.ExpectAsk(kiv::UserDialogs::Yes, QStringLiteral("headers"));
        // With the third argument true a question about the headers follows the one about the
        // kind. The tests that pass false here do not script that second question.
        QVERIFY(mine.MergeFrom(&other, 0, true, 0, false));
        QCOMPARE(mine.GetDatiBase().intestazione1, QStringLiteral("Their header"));
        QCOMPARE(mine.GetStoriaUndo().UndoCaption(), AppText(AppText::UNDO_MERGE).GetText());
    }

    // The question before merging another level is the catalogue question with Help: Help opens
    // the message's help page and asks again; the answer after it decides.
    void mergeQuestionOffersHelp()
    {
        KivCartella mine(ParametriNuovoFile(IdApplicazione(100, 100, 100)));
        KivCartella other(ParametriNuovoFile(IdApplicazione(100, 120, 100)));
        mine.EnsureSystemTable();
        QStringList topics;
        // The lambda refers to the local list, while the manager is destroyed only in cleanup,
        // after this function has returned. Help must therefore not be requested once the test
        // body is over.
        messages->manager.SetHelpFunction([&topics](const QString &topic) { topics << topic; });
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::Help, QStringLiteral("not of exactly"));
            dialogs.ExpectAsk(kiv::UserDialogs::Cancel, QStringLiteral("not of exactly"));
            QVERIFY(!mine.MergeFrom(&other, 0, false, 0, false));
            // Two questions are recorded for one merge: the first was answered with Help, the
            // second with Cancel. Help is thus no decision, and the loop ends with an answer that
            // is one.
            const auto asked = dialogs.Questions();
            QCOMPARE(asked.size(), 2);
            QCOMPARE(asked.at(0).buttons,
                     int(kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel | kiv::UserDialogs::Help));
            QCOMPARE(asked.at(0).defaultButton, int(kiv::UserDialogs::Ok));
            QVERIFY(dialogs.Errors().isEmpty());
        }
        // One Help answer opened one page, and the topic is the identifier of the message itself.
        // The later merge adds a second entry in the same way.
        QCOMPARE(topics, QStringList{QStringLiteral("AppMsg::UINIONELIVELLIDIVERSI")});
        QCOMPARE(mine.GetStoriaUndo().GetUndoCount(), 0);

        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::Help, QStringLiteral("not of exactly"));
        dialogs.ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("not of exactly"));
        QVERIFY(mine.MergeFrom(&other, 0, false, 0, false));
        QCOMPARE(topics.size(), 2);
        QCOMPARE(mine.GetStoriaUndo().UndoCaption(), AppText(AppText::UNDO_MERGE).GetText());
    }

    // Both documents have rows in two tables, and one table of the target is protected. The merge
    // should take rows into the open table, skip the protected one and be reversible with a single
    // Undo.
    void mergeTakesTheOtherRowsAndUndoesAsOneStep()
    {
        KivTestDocument mine;
        KivTestDocument other;
        mine.document.EnsureSystemTable();
        FillNotes(mine.mov, {"mine"}, {});
        FillNotes(other.mov, {"theirs"}, {});
        FillNotes(mine.conti, {"kept"}, {});
        FillNotes(other.conti, {"not taken"}, {});
        // Protection belongs to the target's table here. The other document's row "not taken" must
        // not arrive, which the checks below see as one remaining row with the text "kept".
        mine.conti->SetProtected(true);

        QVERIFY(mine.document.MergeFrom(&other.document, 1, false, 0, false));

        QStringList notes;
        for (int i = 0; i < mine.mov->GetRowCount(); ++i)
            notes << mine.mov->GetRighe().At(i).GetCampo(K::COL_NOTES);
        // Checks just that the other row has arrived, leaving its position and the number of rows
        // open. The joined notes are printed when it is absent.
        QVERIFY2(notes.contains(QStringLiteral("theirs")), qPrintable(notes.join(',')));
        QCOMPARE(mine.conti->GetRowCount(), 1);
        QCOMPARE(mine.conti->GetRighe().At(0).GetCampo(K::COL_NOTES), QStringLiteral("kept"));
        // This entry must appear exactly once in the log of the test kind, so a merge that
        // triggered it separately for more than one table would fail here.
        QCOMPARE(mine.kind->log.count(QStringLiteral("totals 1")), 1);
        QCOMPARE(mine.document.GetStoriaUndo().GetUndoCount(), 1);

        QVERIFY(mine.document.GetStoriaUndo().Undo());
        QCOMPARE(mine.mov->GetRowCount(), 1);
        QCOMPARE(mine.mov->GetRighe().At(0).GetCampo(K::COL_NOTES), QStringLiteral("mine"));
    }

    // Copying goes through the document manager, so this test creates the application globals,
    // registers the logic for the kind and undoes both at the end. The copy must be a separate
    // open document with equal kind, base data and rows, and without a file name.
    void copyIsANewListedDocumentWithTheSameContent()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        // Installed again after the globals are created, and once more after they are deleted, so
        // that messages keep going to the test's own collector.
        kiv::SetDocumentMsgMgr(&messages->manager);
        const QLatin1String cashBook(GruppiApplicazioni::ContCassa);
        // The manager creates documents by kind, and this registration supplies their logic. The
        // test kind brings the TAB_MOV table that is filled and compared below.
        GruppiApplicazioni::RegisterLogic(
            cashBook, [](KivCartella *document, const ParametriNuovoFile &, int) {
                return std::unique_ptr<KivAction>(std::make_unique<KivTestKind>(document));
            });
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *source = manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), false);
        QVERIFY(source);
        FillNotes(source->GetTabDati(K::TAB_MOV), {"first", "second"}, {});
        DatiBaseCartella data = source->GetDatiBase();
        data.intestazione1 = QStringLiteral("Shop");
        data.decimaliImporto = 3;
        source->SetDatiBase(data, nullptr);

        KivCartella *copy = source->CreateCopy();

        QVERIFY(copy);
        QVERIFY(copy != source);
        QVERIFY(manager->IsDocumentOpen(copy));
        QCOMPARE(copy->GetIdApplicazione().ToString(), QStringLiteral("130.100.100"));
        QCOMPARE(copy->GetDatiBase().intestazione1, QStringLiteral("Shop"));
        QCOMPARE(copy->GetDatiBase().decimaliImporto, 3);
        QCOMPARE(copy->GetTabDati(K::TAB_MOV)->GetRighe(),
                 source->GetTabDati(K::TAB_MOV)->GetRighe());
        // The copy has the content of the source but no file, so it is not tied to a name it could
        // be saved over.
        QVERIFY(copy->GetFileName().isEmpty());

        QVERIFY(source->CreateCopyWithOptions(true, true, true));
        // An empty function replaces the registration, so documents created later do not get the
        // test kind.
        GruppiApplicazioni::RegisterLogic(cashBook, {});
        DeleteAppGlobals();
        kiv::SetDocumentMsgMgr(&messages->manager);
        // Without the application globals there is no manager to list a new document in, and
        // CreateCopy returns null instead of an unlisted copy.
        QVERIFY(!KivCartella().CreateCopy());
    }

    // The version plays no part, and equal groups are usually enough, but not in group 100: there
    // 100, 110, 120 and 130 go together while 200 stands apart. Different groups do not match.
    void compatibility_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("same kind, other version") << "100.110.100"
                                                  << "100.110.200" << true;
        QTest::newRow("accounting levels") << "100.120.100"
                                           << "100.100.100" << true;
        QTest::newRow("accounting 130 and 110") << "100.130.100"
                                                << "100.110.100" << true;
        QTest::newRow("address books") << "130.100.100"
                                       << "130.110.100" << true;
        QTest::newRow("110 group") << "110.110.100"
                                   << "110.100.100" << true;
        QTest::newRow("group 400") << "400.100.100"
                                   << "400.300.100" << true;
        QTest::newRow("accounting and address book") << "100.100.100"
                                                     << "130.100.100" << false;
        QTest::newRow("cash book and double entry") << "100.200.100"
                                                    << "100.100.100" << false;
    }

    // Asks in both directions, because the answer must not depend on which document is the target.
    // A null document is incompatible with either kind.
    void compatibility()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, compatible);
        KivCartella first(ParametriNuovoFile(IdApplicazione::FromString(a)));
        KivCartella second(ParametriNuovoFile(IdApplicazione::FromString(b)));
        QCOMPARE(first.IsCompatibleWith(&second), compatible);
        QCOMPARE(second.IsCompatibleWith(&first), compatible);
        QVERIFY(!first.IsCompatibleWith(nullptr));
    }

    // Plays a loaded document by hand: the system table is added as an ordinary unit in a state
    // that needs correcting, then AttachSystemTable and CompleteLoading are expected to put it
    // right. The steps must come in this order, since the document has no system table until it is
    // attached.
    void loadingAttachesTheSystemTableAndCompletes()
    {
        KivTestDocument doc;
        // There is no table with id 50 yet, so there is nothing to attach and the call reports
        // false.
        QVERIFY(!doc.document.AttachSystemTable());
        auto *system = new KDTabDati(&doc.document, 50);
        // Set on purpose, so that the later check proves that attaching clears the flag.
        system->SetDerived(true);
        StruTabella structure;
        KivCartella::DefineSystemKeyColumns(structure, nullptr);
        // Gives the value column a length limit of 80, which is confirmed right below. Once
        // loading is completed the limit must be 0.
        structure.SetColumnAttributeAll(ListaRighe::SYSKEY_VALORE, TipoDefCampo::AttrMaxLength,
                                        QStringLiteral("80"));
        system->SetStruttura(structure);
        TipoDefCampo limited;
        QVERIFY(
            system->GetStruttura().GetColonne().GetDefCampo(ListaRighe::SYSKEY_VALORE, limited));
        QCOMPARE(limited.DatoCampo.MaxLength, 80);
        doc.document.AddDataUnit(system);

        QVERIFY(doc.document.AttachSystemTable());
        QCOMPARE(doc.document.GetSystemTable(), system);
        QVERIFY(!system->IsDerived());

        doc.document.CompleteLoading();
        TipoDefCampo section;
        QVERIFY(doc.mov->GetStruttura().GetColonne().GetDefCampo(4, section));
        // AddBaseColumns gives column 4 a width of 100, so the 130 found here is a value set while
        // loading is completed.
        QCOMPARE(section.Width, 130);
        QCOMPARE(section.Header1, QStringLiteral("Section"));
        TipoDefCampo value;
        QVERIFY(system->GetStruttura().GetColonne().GetDefCampo(ListaRighe::SYSKEY_VALORE, value));
        QCOMPARE(value.DatoCampo.MaxLength, 0);
        // The kind's default keeps the rounding in the base data.
        doc.kind->SetArrotondaSu05(4);
        QCOMPARE(doc.document.GetDatiBase().arrotonda, 4);
    }

    // The kind is attached before InitNewDocument because TAB_MOV belongs to the test kind, while
    // the system table comes from the document. A new document starts with the same current and
    // creation locale.
    void newDocumentCreatesItsTables()
    {
        KivCartella document(ParametriNuovoFile(IdApplicazione(100, 100, 100)));
        document.SetAction(std::make_unique<KivTestKind>(&document));
        QVERIFY(document.InitNewDocument());
        QVERIFY(document.GetSystemTable());
        QVERIFY(document.GetTabDati(K::TAB_MOV));
        QVERIFY(document.GetLanguageInfo());
        QCOMPARE(document.GetDatiBase().GetCurrentLocale(),
                 document.GetDatiBase().GetCreationLocale());
    }

    // Headers and country are overwritten, but the free texts are merged by name. Mine has A at 1,
    // the other has B at 1 and A at 2. The known A keeps its value "mine", and B is appended at 2,
    // so the count is 2 and not 3.
    void copiedPropertiesAddOnlyMissingFreeTexts()
    {
        KivCartella mine;
        KivCartella other;
        DatiBaseCartella data = mine.GetDatiBase();
        data.varLibereChiave.SetString(1, QStringLiteral("A"));
        data.varLibereValore.SetString(1, QStringLiteral("mine"));
        mine.SetDatiBase(data, nullptr);
        DatiBaseCartella theirs = other.GetDatiBase();
        theirs.intestazione1 = QStringLiteral("H1");
        theirs.nazione = 39;
        theirs.varLibereChiave.SetString(1, QStringLiteral("B"));
        theirs.varLibereValore.SetString(1, QStringLiteral("b"));
        theirs.varLibereChiave.SetString(2, QStringLiteral("A"));
        theirs.varLibereValore.SetString(2, QStringLiteral("theirs"));
        other.SetDatiBase(theirs, nullptr);

        mine.CopyPropertiesFrom(&other, 0);

        const DatiBaseCartella &result = mine.GetDatiBase();
        QCOMPARE(result.intestazione1, QStringLiteral("H1"));
        QCOMPARE(result.nazione, 39);
        QCOMPARE(result.varLibereChiave.count(), 2);
        QCOMPARE(result.varLibereChiave[2], QStringLiteral("B"));
        QCOMPARE(result.varLibereValore[2], QStringLiteral("b"));
        QCOMPARE(result.varLibereValore[1], QStringLiteral("mine"));
    }

    void titleOfAnUnnamedDocument()
    {
        KivCartella document(ParametriNuovoFile(IdApplicazione(100, 110, 100)));
        // A hook shared by all documents, which is why it is reset to null below. It returns a
        // name for number 110 alone and an empty text for other kinds.
        kiv::SetFileTypeDescription([](const IdApplicazione &id, LangModuleInfo *) {
            return id.GetNumber() == 110 ? QStringLiteral("Double entry") : QString();
        });
        QCOMPARE(document.GetTitle(true), QStringLiteral("Double entry.ac2"));
        document.ResetAsNew();
        // The number comes from a counter shared between documents, so the test reads it and
        // compares relative to it. A fixed value would depend on which documents were reset
        // before.
        const int number = document.GetDatiBase().numeroNuovoDocumento;
        QVERIFY(number >= 1);
        QCOMPARE(document.GetTitle(false),
                 QStringLiteral("Double entry - ") + QString::number(number));
        KivCartella next;
        next.ResetAsNew();
        QCOMPARE(next.GetDatiBase().numeroNuovoDocumento, number + 1);
        kiv::SetFileTypeDescription(nullptr);

        DatiBaseCartella data = document.GetDatiBase();
        data.intestazione1 = QStringLiteral("Shop");
        data.intestazione2 = QStringLiteral("2026");
        document.SetDatiBase(data, nullptr);
        document.SetReadOnly();
        // Once headers are present the caption is built from them, joined by " - ", and the
        // read-only state is added at the end.
        QCOMPARE(document.GetCaption(), QStringLiteral("Shop - 2026 [Read only]"));
        QVERIFY(document.SetDefaultDirectory(QStringLiteral("/tmp/books")));
        QCOMPARE(document.GetDirectory(), QStringLiteral("/tmp/books"));
    }

    // The destructor of the document removes the file named as its automatic copy. The file is
    // really created and closed first, so that its absence afterwards proves a deletion, and no
    // open handle can hinder it.
    void closingDeletesTheAutomaticCopy()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QStringLiteral("auto_backupa.ac2"));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto document = std::make_unique<KivCartella>();
        document->SetAutoCopyName(copy);
        document.reset();
        QVERIFY2(!QFile::exists(copy), qPrintable(copy));
    }

    // Asks the registry about live objects by address, first while the document exists and again
    // after it is destroyed. In between it checks how a message location is turned into text.
    void liveDocumentsAnswerTheMessageManager()
    {
        kiv::MsgDocumentInfo *info = kiv::GetDocumentRegistryInfo();
        auto document = std::make_unique<KivTestDocument>();
        // Both pointers are kept beyond the life of the document. After the reset they serve as
        // plain addresses for the lookup and must not be dereferenced.
        KivCartella *pointer = &document->document;
        KDTabDati *table = document->mov;
        QVERIFY(info->IsDocumentOpen(pointer));
        QVERIFY(info->IsDataUnitOpen(table));
        QCOMPARE(info->GetDocumentOf(table), pointer);
        QCOMPARE(info->GetColumnName(table, K::COL_NOTES), QStringLiteral("Notes"));
        // An unknown column gives an empty name, not an error.
        QCOMPARE(info->GetColumnName(table, K::COL_MISSING), QString());
        QVERIFY(kiv::GetMsgDocumentInfo());

        // The location names the column by its name, not by the header the table shows.
        auto *extra = new KDTabDati(pointer, 120);
        extra->SetIdName(QStringLiteral("Accounting"));
        // Name and header differ, "AccountDebit" and "Debit", so that the text of the message
        // shows which of the two was used.
        TipoDefCampo debit(QStringLiteral("AccountDebit"), 1020, TipoDatoCampo(TipoDatoCampo::Text),
                           100);
        debit.Header1 = QStringLiteral("Debit");
        StruVista columns;
        columns.InsertColumn(debit);
        StruTabella structure;
        structure.StoreView(columns);
        extra->SetStruttura(structure);
        QVERIFY(pointer->AddDataUnit(extra));
        QCOMPARE(info->GetColumnName(extra, 1020), QStringLiteral("AccountDebit"));
        MsgMgrMessage message;
        message.table = extra;
        // Row indexes count from 0 while the text counts from 1, so index 2 appears as "Row 3".
        message.row = 2;
        message.column = 1020;
        message.text = QStringLiteral("Missing account");
        QCOMPARE(message.GetFullText(false, false),
                 QStringLiteral("[%1: Row 3, Column AccountDebit] Missing account")
                     .arg(extra->GetDisplayName()));

        document.reset();
        QVERIFY(!info->IsDocumentOpen(pointer));
        QVERIFY(!info->IsDataUnitOpen(table));
    }

private:
    std::unique_ptr<QuietMessages> messages;
};

// ---- Password --------------------------------------------------------------------------------

class TestKivCartellaPassword : public QObject
{
    Q_OBJECT

private slots:
    void init() { messages = std::make_unique<QuietMessages>(); }
    void cleanup() { messages.reset(); }

    // Published PBKDF2-HMAC-SHA256 test vectors (password "password", salt "salt").
    void pbkdf2Vectors_data()
    {
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("1") << 1
                           << QByteArray("120fb6cffcf8b32c43e7225256c4f837"
                                         "a86548c92ccc35480805987cb70be17b");
        QTest::newRow("2") << 2
                           << QByteArray("ae4d0c95af6b46d32d0adff928f06dd0"
                                         "2a303f8ef3c251dfd6e2d85a95474c43");
        QTest::newRow("4096") << 4096
                              << QByteArray("c5e478d59288c841aa530db6845c4c8d"
                                            "962893a001ce4e11a4963873aa98134a");
    }

    // Derives 32 bytes, which are 64 hexadecimal digits. The comparison is made on the lower-case
    // text of toHex, so the expected keys have to be lower case too.
    void pbkdf2Vectors()
    {
        QFETCH(int, iterations);
        QFETCH(QByteArray, key);
        QCOMPARE(kiv::Pbkdf2Sha256("password", "salt", iterations, 32).toHex(), key);
    }

    // Sets a password, then looks for its clear text in the stored key and in the other cells of
    // the system table, and finally checks that the hash still accepts the right password and
    // refuses a wrong one.
    void storedKeyHoldsNoClearText()
    {
        KivCartella document;
        document.EnsureSystemTable();
        DatiBaseCartella data = document.GetDatiBase();
        data.SetPassword(QStringLiteral("Secret7"));
        document.SetDatiBase(data, nullptr);

        const QString stored = BaseKey(document, "PW");
        // The stored text begins with the method and the number of iterations, so that a later
        // check can repeat the calculation with the values the hash was made with.
        QVERIFY2(stored.startsWith(QLatin1String("pbkdf2-sha256$100000$")), qPrintable(stored));
        // Searches without regard to case, because passwords are accepted in either case and the
        // clear text could otherwise slip through in another spelling.
        QVERIFY2(!stored.contains(QLatin1String("SECRET7"), Qt::CaseInsensitive),
                 qPrintable(stored));
        for (int i = 0; i < document.GetSystemTable()->GetRowCount(); ++i) {
            QString row;
            // Writes the whole row as debug text, so a password left in a column other than the
            // value column would be found as well.
            QDebug(&row) << document.GetSystemTable()->GetRighe().At(i);
            QVERIFY2(!row.contains(QLatin1String("SECRET7"), Qt::CaseInsensitive), qPrintable(row));
        }
        // A second hash of the same password differs: the salt is random.
        data.SetPassword(QStringLiteral("Secret7"));
        // This alters just the local copy of the base data. The document keeps the first hash,
        // which is the one the checks below run against.
        QVERIFY(data.GetStoredPassword() != stored);

        QVERIFY(document.CheckPassword(QStringLiteral("secret7")));
        QVERIFY(document.CheckPassword(QStringLiteral("SECRET7")));
        QCOMPARE(messages->Ids(), QStringList());
        QVERIFY(!document.CheckPassword(QStringLiteral("secret8")));
        QCOMPARE(messages->Ids(), QStringList{"ERR_PASSWORDERRATA"});
    }

    // The clear text is accepted once, on reading: LeggiDatiBase replaces it with a hash in the
    // base data and in the system table. Later checks then run against the hash alone.
    void olderFileWithAClearPasswordStillOpens()
    {
        KivCartella document;
        document.EnsureSystemTable();
        // As an older program version left it in the system keys.
        QVERIFY(document.SetSystemKey("9", Section, Key, "LangID_current"));
        QVERIFY(document.SetSystemKey("OLDPW", Section, Key, "PW"));

        document.LeggiDatiBase();

        const QString stored = BaseKey(document, "PW");
        QVERIFY2(kiv::IsHashedPassword(stored), qPrintable(stored));
        QVERIFY(!stored.contains(QLatin1String("OLDPW")));
        QVERIFY(document.GetDatiBase().HasPassword());
        QVERIFY(document.CheckPassword(QStringLiteral("oldpw")));
        QVERIFY(!document.CheckPassword(QStringLiteral("newpw")));
        document.ScriviDatiBase();
        // Writing the base data stores the existing hash again. Hashing anew would show here,
        // since a new random salt gives a different text.
        QCOMPARE(BaseKey(document, "PW"), stored);
    }

    // Three attempts are allowed, and an accepted prompt with an empty answer uses one up like a
    // wrong word does. After the third failure a further message reports that the attempts are
    // exhausted, which makes four in all.
    void threeWrongAnswersGiveUp()
    {
        KivCartella document;
        DatiBaseCartella data = document.GetDatiBase();
        data.SetPassword(QStringLiteral("right"));
        document.SetDatiBase(data, nullptr);
        ScriptedDialogs dialogs;
        dialogs.ExpectPassword("wrong1", true, "password")
            .ExpectPassword("", true)
            .ExpectPassword("wrong3", true);

        // An empty argument means that no password was supplied and the user is to be asked. A
        // non-empty one is checked directly without a prompt.
        QVERIFY(!document.CheckPassword(QString()));

        QCOMPARE(messages->Ids(),
                 (QStringList{"ERR_PASSWORDERRATA", "ERR_PASSWORDERRATA", "ERR_PASSWORDERRATA",
                              "ERR_PASSWORDESAURITITENTATIVI"}));
    }

    // A failed attempt does not block the next one: the first answer leaves one message, the
    // second is accepted. "Right" matches "right" because case does not count.
    void theRightAnswerOnTheSecondAttempt()
    {
        KivCartella document;
        DatiBaseCartella data = document.GetDatiBase();
        data.SetPassword(QStringLiteral("right"));
        document.SetDatiBase(data, nullptr);
        ScriptedDialogs dialogs;
        dialogs.ExpectPassword("wrong").ExpectPassword("Right");
        QVERIFY(document.CheckPassword(QString()));
        QCOMPARE(messages->Ids(), QStringList{"ERR_PASSWORDERRATA"});
    }

    // The prompt holds the right password but is cancelled, and the cancellation wins. It is no
    // wrong answer either, so no message is raised and no further prompt follows.
    void aCancelledPromptRefuses()
    {
        KivCartella document;
        DatiBaseCartella data = document.GetDatiBase();
        data.SetPassword(QStringLiteral("right"));
        document.SetDatiBase(data, nullptr);
        ScriptedDialogs dialogs;
        dialogs.ExpectPassword("right", false);
        QVERIFY(!document.CheckPassword(QString()));
        QCOMPARE(messages->Ids(), QStringList());
    }

    // Without a stored password an empty argument passes at once. A supplied password is still
    // compared and fails, with the usual message, since there is nothing it could match.
    void noPasswordNeedsNoQuestion()
    {
        KivCartella document;
        ScriptedDialogs dialogs; // fails the test on any question
        QVERIFY(document.CheckPassword(QString()));
        QVERIFY(!document.CheckPassword(QStringLiteral("x")));
        QCOMPARE(messages->Ids(), QStringList{"ERR_PASSWORDERRATA"});
    }

    // The stored form has four parts separated by "$": method, count, salt and key, the last two
    // in Base64, whose alphabet does not contain "$". Each row breaks one part and leaves the
    // others readable.
    void unreadableStoredFormsNeverMatch_data()
    {
        QTest::addColumn<QString>("stored");
        const QString salt = QString::fromLatin1(QByteArray("0123456789abcdef").toBase64());
        // Ten iterations keep the test quick; the count is read back from the stored text.
        const QString good = kiv::HashPassword(QStringLiteral("PW"), "0123456789abcdef", 10);
        QTest::newRow("too few parts") << QStringLiteral("pbkdf2-sha256$10$") + salt;
        QTest::newRow("no count") << QStringLiteral("pbkdf2-sha256$x$") + salt + "$AAAA";
        // A count this large would take far too long to run, so the row relies on it being
        // rejected.
        QTest::newRow("huge count") << QStringLiteral("pbkdf2-sha256$999999999$") + salt + "$AAAA";
        // Cuts the key to its first four characters, as the "$" itself takes one of the five.
        // Those characters are a correct beginning, so a comparison over the shorter length alone
        // would wrongly match.
        QTest::newRow("short key") << good.left(good.lastIndexOf('$') + 5);
        // With an empty key a comparison of zero bytes would succeed for whatever password is
        // given, so the form itself has to be refused.
        QTest::newRow("empty key") << QStringLiteral("pbkdf2-sha256$10$") + salt + "$";
    }

    void unreadableStoredFormsNeverMatch()
    {
        QFETCH(QString, stored);
        QVERIFY(!kiv::VerifyPassword(QStringLiteral("PW"), stored));
        // An empty password must not open an unreadable form either.
        QVERIFY(!kiv::VerifyPassword(QString(), stored));
        // The counter-check: an intact form with the same password, salt and count is accepted, so
        // the refusals above are due to the damage.
        QVERIFY(kiv::VerifyPassword(
            QStringLiteral("PW"), kiv::HashPassword(QStringLiteral("PW"), "0123456789abcdef", 10)));
    }

private:
    std::unique_ptr<QuietMessages> messages;
};

// ---- Extract, memorized-rows and file-information tables -----------------------------------

namespace {

// A kind that reports its transactions table in the file information, hashing the notes.
class InfoKind final : public KivAction
{
public:
    explicit InfoKind(KivCartella *document) : KivAction(document) {}
    void AddFileInfoRows(StruFileInfo &info) override
    {
        ContCampo columns;
        // The list holds column numbers as text, starting at index 1. It tells AddTableInfoRows
        // which columns go into the hashes, here the notes alone.
        columns.SetString(1, QString::number(K::COL_NOTES));
        GetDocument()->AddTableInfoRows(info, GetDocument()->GetTabDati(K::TAB_MOV), columns);
    }
};

// Hashes the UTF-16 code units with the low byte first, so "A" goes in as the bytes 41 00. The
// bytes are written out one by one, which makes the result independent of the machine's byte
// order.
QString Md5Utf16(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The value of the information row whose item identifier is xmlId; "<none>" when absent.
QString InfoValue(const KDTabDati *table, const QString &xmlId)
{
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const TipoRiga &row = table->GetRighe().At(i);
        if (row.GetCampo(StruFileInfo::COL_ID_XML) == xmlId)
            return row.GetCampo(StruFileInfo::COL_VALUE);
    }
    // A marker is returned instead of an empty text because a row may exist with an empty value,
    // and a test below depends on telling the two apart.
    return QStringLiteral("<none>");
}

} // namespace

class TestReservedTables : public QObject
{
    Q_OBJECT

private slots:
    // The extract copies the rows of its source and protects the copies, each with the index of
    // the row it came from. It is the rows that are protected, not the table, and the source rows
    // keep their protection of 0.
    void extractHoldsProtectedCopiesOfTheSource()
    {
        KivTestDocument doc;
        FillNotes(doc.mov, {"a", "b"}, {});
        KDTabDati *extract = doc.document.GetExtractTable(K::TAB_MOV);
        QVERIFY(extract);
        QCOMPARE(extract->GetId(), int(KivDataUnit::ID_EXTRACT));
        QCOMPARE(extract->GetRowCount(), 2);
        QCOMPARE(extract->GetRighe().At(1).GetCampo(K::COL_NOTES), QStringLiteral("b"));
        QCOMPARE(extract->GetRighe().At(1).GetProtezione(), int(TipoRiga::PROT_PROTETTA));
        QCOMPARE(extract->GetRighe().At(1).GetRigaOrigine(), 1);
        QCOMPARE(extract->GetExtractSourceId(), int(K::TAB_MOV));
        QCOMPARE(extract->GetDisplayGroup(), 990);
        QCOMPARE(extract->GetDisplayName(), QStringLiteral("Extract (Transactions)"));
        QVERIFY(extract->IsDerived());
        QVERIFY(!extract->IsProtected());
        QCOMPARE(extract->GetStruttura(), doc.mov->GetStruttura());
        // The source rows stay as they were.
        QCOMPARE(doc.mov->GetRighe().At(1).GetProtezione(), 0);

        // Asking for the extract by its own id returns the table as it is and does not make an
        // extract of the extract. An id without a table gives nullptr.
        QCOMPARE(doc.document.GetExtractTable(KivDataUnit::ID_EXTRACT), extract);
        QCOMPARE(extract->GetRowCount(), 2);
        QCOMPARE(doc.document.GetExtractTable(4711), nullptr);
    }

    // The memorized rows of a table are edited in a separate table and copied back by
    // CommitMemorizedTable. The test runs the full round: open, commit unchanged, edit, commit,
    // open again.
    void memorizedRowsAreEditedInTheirOwnTable()
    {
        KivTestDocument doc;
        KDTabDati *memo = doc.document.OpenMemorizedTable(K::TAB_MOV);
        QVERIFY(memo);
        QCOMPARE(memo->GetId(), int(KivDataUnit::ID_MEMORIZED));
        // The source has no memorized rows yet, and the table still opens with one row to write
        // in.
        QCOMPARE(memo->GetRowCount(), 1);
        QCOMPARE(memo->GetMemorizedSourceId(), int(K::TAB_MOV));
        QCOMPARE(memo->GetDisplayGroup(), 991);
        QCOMPARE(memo->GetDisplayName(), QStringLiteral("Memorized text (Transactions)"));
        QCOMPARE(doc.document.OpenMemorizedTable(KivDataUnit::ID_MEMORIZED), nullptr);
        // Creates the extract first, so that the refusal that follows concerns an existing table
        // and not a missing one.
        QVERIFY(doc.document.GetExtractTable(K::TAB_CONTI));
        QCOMPARE(doc.document.OpenMemorizedTable(KivDataUnit::ID_EXTRACT), nullptr);

        // Unchanged: committing writes nothing back.
        doc.document.CommitMemorizedTable();
        // The row offered for editing must not be stored when nothing was entered, or opening and
        // closing would leave an empty memorized row behind.
        QCOMPARE(doc.mov->GetRigheMemorizzate().GetCount(), 0);

        QString text = QStringLiteral("template");
        QVERIFY(memo->SetCampo(0, K::COL_NOTES, text));
        doc.document.CommitMemorizedTable();
        QCOMPARE(doc.mov->GetRigheMemorizzate().GetCount(), 1);
        QCOMPARE(doc.mov->GetRigheMemorizzate().At(0).GetCampo(K::COL_NOTES), text);
        // Committing also clears the modified flag, so a further commit has nothing to write.
        QVERIFY(!memo->IsModified());

        // Opened again, it shows the memorized rows.
        memo = doc.document.OpenMemorizedTable(K::TAB_MOV);
        QCOMPARE(memo->GetRowCount(), 1);
        QCOMPARE(memo->GetRighe().At(0).GetCampo(K::COL_NOTES), text);
    }

    // Swaps in a kind that reports one table, fills that table with one row of each protection
    // state and compares the counts and the total hash with values worked out here.
    void fileInformationCountsAndHashesTheKindsTables()
    {
        KivTestDocument doc;
        doc.document.SetAction(std::make_unique<InfoKind>(&doc.document));
        // Looked up again after the kind is replaced, so that the rows go into the table the
        // document holds now.
        doc.mov = doc.document.GetTabDati(K::TAB_MOV);
        doc.document.EnsureSystemTable();
        // Three rows with three different protection values: the total count is 3, while the
        // protected and the locked count are 1 each and do not include one another.
        FillNotes(doc.mov, {"x", "y", "z"},
                  {TipoRiga::PROT_NESSUNA, TipoRiga::PROT_PROTETTA, TipoRiga::PROT_BLOCCATA});
        DatiBaseCartella data = doc.document.GetDatiBase();
        data.intestazione1 = QStringLiteral("Left header");
        doc.document.SetDatiBase(data, nullptr);

        KDTabDati *info = doc.document.BuildFileInfoTable();

        QVERIFY(info);
        QCOMPARE(info->GetId(), kiv::tab::FileInfo);
        QVERIFY(info->IsProtected());
        QCOMPARE(info->GetStruttura().GetViewCount(), 2);
        QCOMPARE(info->GetStruttura().GetColonne().GetCount(), 10);
        QCOMPARE(info->GetXmlName(), QStringLiteral("FileInfo"));
        QCOMPARE(InfoValue(info, "HeaderLeft"), QStringLiteral("Left header"));
        QCOMPARE(InfoValue(info, "CountRows"), QStringLiteral("3"));
        QCOMPARE(InfoValue(info, "CountRowsProtected"), QStringLiteral("1"));
        QCOMPARE(InfoValue(info, "CountRowsLocked"), QStringLiteral("1"));

        QString complete;
        QString locked;
        ContCampo columns;
        columns.SetString(1, QString::number(K::COL_NOTES));
        doc.mov->GetRighe().HashChain(complete, columns, false);
        doc.mov->GetRighe().HashChain(locked, columns, true);
        QVERIFY(!complete.isEmpty());
        // Rebuilds the expected total for a single reported table. The complete hash is joined to
        // itself and hashed, then the hash of the locked rows is appended and the result is hashed
        // again. The order of the parts is fixed, since swapping them would give another total.
        const QString total = Md5Utf16(Md5Utf16(complete + complete) + locked);
        QCOMPARE(InfoValue(info, "HashTotal"), total);
    }

    // The kind of the plain test document reports no table here. The row for the total is still
    // present but empty, whereas the row count has no row at all.
    void withoutTableHashesTheTotalIsEmpty()
    {
        KivTestDocument doc;
        KDTabDati *info = doc.document.BuildFileInfoTable();
        QVERIFY(info);
        QCOMPARE(InfoValue(info, "HashTotal"), QString());
        QCOMPARE(InfoValue(info, "CountRows"), QStringLiteral("<none>"));
    }
};

// ---- Base columns --------------------------------------------------------------------------

class TestAddBaseColumns : public QObject
{
    Q_OBJECT

private slots:
    // AddBaseColumns appends to the columns already there, so the own column stays first and the
    // three system columns follow as 1, 2 and 4; number 3 is not used.
    void threeHiddenSystemColumnsAfterTheOthers()
    {
        StruVista columns;
        columns.InsertColumn(
            TipoDefCampo(QStringLiteral("Own"), 1000, TipoDatoCampo(TipoDatoCampo::Amount), 200));
        AddBaseColumns(columns, nullptr);
        QCOMPARE(columns.GetCount(), 4);
        const QVector<int> ids{1000, 1, 2, 4};
        const QStringList names{"Own", "Index", "SysCod", "Section"};
        const QVector<bool> systemProtected{false, true, true, false};
        // Starts at 1 because index 0 is the test's own column. The first entry of the expected
        // lists just fills that place, so the same index serves for the columns and the lists.
        for (int i = 1; i < 4; ++i) {
            const TipoDefCampo &column = columns.At(i);
            QCOMPARE(column.Number, ids.at(i));
            QCOMPARE(column.XmlName, names.at(i));
            QCOMPARE(column.Header1, names.at(i));
            QCOMPARE(column.DatoCampo.Datatype, int(TipoDatoCampo::Text));
            QCOMPARE(column.Width, 100);
            QCOMPARE(column.Alignment, 0);
            QVERIFY(!column.Visible);
            QVERIFY(column.System);
            QCOMPARE(column.SystemProtected, systemProtected.at(i));
        }
        QCOMPARE(columns.At(0).Number, 1000);
    }
};

// ---- New-file parameters ------------------------------------------------------------------

class TestParametriNuovoFile : public QObject
{
    Q_OBJECT

private slots:
    void fromAndToSettings()
    {
        ImpostazioniBase settings;
        // The parameters read the settings through this global pointer when they are constructed,
        // so it has to be set first. It is reset to null at the end because the object is local.
        SetImpostazioniBase(&settings);
        settings.DecimalAmount = 3;
        settings.DecimalAmountCurrency = 4;
        settings.Round05Up = 2;
        settings.CountryNewFile = 41;
        settings.NewFilesWithAddressInTabAccounts = true;
        settings.NewFilesWithCostCenters = false;
        settings.NewFilesWithCurrency2 = true;

        ParametriNuovoFile params(IdApplicazione(100, 110, 100));
        QCOMPARE(params.tipoFile.ToString(), QStringLiteral("100.110.100"));
        QCOMPARE(params.decimaliImporti, 3);
        QCOMPARE(params.decimaliImportiDivisa, 4);
        QCOMPARE(params.arrotondamento, 2);
        QCOMPARE(params.nazione, 41);
        QCOMPARE(params.GetOpzione(1), 1);
        QCOMPARE(params.GetOpzione(2), 0);
        // Options 3 and 5 get no value from the settings filled in above and read as 0, while the
        // second currency arrives in option 4.
        QCOMPARE(params.GetOpzione(3), 0);
        QCOMPARE(params.GetOpzione(4), 1);
        QCOMPARE(params.GetOpzione(5), 0);

        params.decimaliImporti = 0;
        params.arrotondamento = 1; // an old method: stored as its current equivalent 3
        params.SetOpzione(2, 1);
        params.SetOpzione(3, 1);
        params.ToSettings();
        // Zero decimals is a real choice and is written over the former 3; it is not taken as "no
        // value".
        QCOMPARE(settings.DecimalAmount, 0);
        QCOMPARE(settings.Round05Up, 3);
        QVERIFY(settings.NewFilesWithCostCenters);
        SetImpostazioniBase(nullptr);
    }

    // Takes the parameters for a new file from an existing document. The document's amount
    // decimals fill both decimal fields, so 4 appears twice.
    void fromADocument()
    {
        KivCartella document(ParametriNuovoFile(IdApplicazione(100, 100, 100)));
        DatiBaseCartella data = document.GetDatiBase();
        data.decimaliImporto = 4;
        data.arrotonda = 0;
        data.nazione = 39;
        document.SetDatiBase(data, nullptr);

        ParametriNuovoFile converted;
        converted.FromCartella(&document, 0);
        QCOMPARE(converted.tipoFile.ToString(), QStringLiteral("100.100.100"));
        QCOMPARE(converted.decimaliImporti, 4);
        QCOMPARE(converted.decimaliImportiDivisa, 4);
        QCOMPARE(converted.nazione, 39);
        QCOMPARE(converted.arrotondamento, 2); // old method 0 becomes 2

        ParametriNuovoFile kept;
        // With this flag the old method 0 is kept as it is; without it the same document gives 2.
        kept.FromCartella(&document, ParametriNuovoFile::KeepRounding);
        QCOMPARE(kept.arrotondamento, 0);
    }
};

// Runs the six classes one after another in one process under a single QCoreApplication, which has
// to exist before the tests start. What RunTestClasses returns becomes the exit code. A new test
// class must be added to this list, or it is compiled but does not run.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestIdApplicazione, TestKivCartella, TestKivCartellaPassword,
                                   TestReservedTables, TestAddBaseColumns, TestParametriNuovoFile>(
        argc, argv);
}

#include "tst_kivcartella.moc"
