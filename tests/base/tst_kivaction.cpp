// The document logic's default answers, and the document's data units, modified state and
// destruction order as the logic and the tables rely on them.
#include "kivtest.h"
#include "kivtestkind.h"
#include "kivtestrunner.h"

#include "engineids.h"
#include "msgmgr.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

using K = KivTestKind;

// A data unit that is not a table, reporting its destruction.
class PlainUnit final : public KivDataUnit
{
public:
    // Passing no list makes a silent unit. With one, the list must outlive the unit, because the
    // destructor still writes to it.
    PlainUnit(KivCartella *owner, int id, QStringList *events = nullptr)
        : KivDataUnit(owner, id), m_events(events)
    {
    }
    ~PlainUnit() override
    {
        // The id is read inside the destructor, which works because the base part of the unit is
        // still intact at that point.
        if (m_events)
            *m_events << QStringLiteral("unit %1 gone").arg(GetId());
    }
    // This answer separates the unit from tables: GetDataUnit finds it by its id, while GetTabDati
    // with the same id gives null.
    bool IsTabDati() const override { return false; }

private:
    QStringList *m_events;
};

// A logic object whose only trace is the line it writes when destroyed. The list is used without a
// null check, so it is required here, unlike in PlainUnit.
class LoggingAction final : public KivAction
{
public:
    LoggingAction(KivCartella *document, QStringList *events)
        : KivAction(document), m_events(events)
    {
    }
    ~LoggingAction() override { *m_events << QStringLiteral("action gone"); }

private:
    QStringList *m_events;
};

// The file-information table: its id, its language-independent name, and rows with
// section and item identifiers in their XML columns.
KDTabDati *AddInfoTable(KivCartella &document, const QString &xmlName, int id = kiv::tab::FileInfo)
{
    // The table is made on the heap because AddDataUnit hands it to the document, which deletes
    // it. The returned pointer is only for looking at it.
    auto *table = new KDTabDati(&document, id);
    table->SetXmlName(xmlName);
    ListaRighe rows;
    // Each text is cut at the bar into section and item: "Base|" gives section "Base" and an empty
    // item, "|" gives two empty cells. The order matters, since the tests address these rows by
    // index 0 to 3.
    const QStringList pairs{"Base|FileName", "Base|", "|", "|Version"};
    for (const QString &pair : pairs) {
        TipoRiga row;
        row.SetCampo(kiv::col::FileInfo::SectionXml, pair.section('|', 0, 0));
        row.SetCampo(kiv::col::FileInfo::IdXml, pair.section('|', 1, 1));
        rows.AppendRiga(row, true);
    }
    table->SetRighe(rows);
    document.AddDataUnit(table);
    return table;
}

} // namespace

// Checks the answers a kind gets when it overrides nothing, first on a plain KivAction, then
// through the recording kind of KivTestDocument where the point is which hook gets called.
class KivActionTest : public QObject
{
    Q_OBJECT
private slots:
    void baseAnswers()
    {
        KivCartella document;
        KivAction action(&document);
        QCOMPARE(action.GetDocument(), &document);
        // A kind that creates or finds no tables can neither make nor load a file.
        QVERIFY(!action.CreateDataUnits());
        // Creating and attaching are asked separately, and both must say no by default, so a kind
        // has to override each one it supports.
        QVERIFY(!action.AttachDataUnits());
        QVERIFY(!action.KindQuery());
        // Hooks that could stop the user, such as leaving a row, entering one or accepting input,
        // agree by default. A kind that overrides none of them therefore blocks nothing.
        QVERIFY(action.RowLeaving(int(K::TAB_MOV), 0, int(K::COL_DOC)));
        QVERIFY(action.RowEntered(int(K::TAB_MOV), 0, -1));
        QVERIFY(action.CallRowLeaving(int(K::TAB_MOV), 0, -1));
        QVERIFY(action.CallRowEntered(int(K::TAB_MOV), 0, -1));
        QVERIFY(action.ValidateCellInput(int(K::TAB_MOV), int(K::COL_DOC), "x"));
        QVERIFY(action.ClearDataOfCopy(true, true, true));
        // No source document is a valid argument here and still counts as success.
        QVERIFY(action.TakeDataFrom(nullptr));
        QVERIFY(action.AcceptOpening(true));
        TipoRiga row;
        QVERIFY(action.CheckRowBeforeStore(nullptr, row));
        QVERIFY(!action.GetFlag());
        QVERIFY(!action.HasParts(103, 1350));
        QVERIFY(!action.IsSpecialColumn(100, 0, 1014));
        QVERIFY(!action.CheckCellWithParts(100, 0, 1011));
        QVERIFY(!action.SetCellWithParts(100, 0, 1011, "x"));
        QVERIFY(!action.ExecuteTableCommand(1, 103, 0, 0));
        QVERIFY(!action.IsPartSeparator(103, 0, 1350, QChar('-')));
        QCOMPARE(action.GetColumnKind(103, 1010), 0);
        QCOMPARE(action.CreateJournalTable(true), nullptr);
        StruEseguiMacro request;
        QVERIFY(!action.CheckCellEdit(request));
        // Comparing with a freshly built request shows that the refusing hook also left the
        // request as it was.
        QCOMPARE(request, StruEseguiMacro());

        QString text = "  kept  ";
        action.AdjustCellInput(103, 1010, text);
        QCOMPARE(text, QString("  kept  "));
        // The old text is there to prove that a refused GetRowText clears its output instead of
        // leaving the caller with a previous row's text.
        QString out = "stale";
        QVERIFY(!action.GetRowText(out, 103, 0, 1350));
        QCOMPARE(out, QString());

        // Starting at -1 shows that the length is really set: "1000/2000" comes back unchanged
        // with 4 + 1 + 4 = 9 characters.
        int length = -1;
        action.FormatPartsText(103, 0, 1350, out, length, "1000/2000");
        QCOMPARE(out, QString("1000/2000"));
        QCOMPARE(length, 9);
    }

    void rowsChangedGoRowByRow()
    {
        KivTestDocument doc;
        // An empty list of rows must not turn into a call for some default row.
        doc.kind->NotifyRowsChanged(103, {});
        QVERIFY(doc.kind->log.isEmpty());
        // The rows are deliberately unsorted: the log must read 4, 0, 2, so the single calls keep
        // the order of the list.
        doc.kind->NotifyRowsChanged(103, {4, 0, 2});
        QCOMPARE(doc.kind->log,
                 QStringList({"changed 103 4 0", "changed 103 0 0", "changed 103 2 0"}));
    }

    void callHooksForwardToTheKind()
    {
        KivTestDocument doc;
        // Both answers are set to false because the base class says true. Only a forwarded answer
        // can then make the Call functions return false.
        doc.kind->leaveAnswer = false;
        doc.kind->enterAnswer = false;
        QVERIFY(!doc.kind->CallRowLeaving(103, 3, -1));
        QVERIFY(!doc.kind->CallRowEntered(103, 4, -1));
        QCOMPARE(doc.kind->log, QStringList({"leave 103 3 -1", "enter 103 4 -1"}));
    }

    void fileInfoRowIdentifiers_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("out");
        QTest::newRow("section and item") << 0 << true << "base_Base_FileName";
        QTest::newRow("section only") << 1 << true << "base_Base";
        // The result stays true here although no text is built: it tells that the table is the
        // file information, not that the row had identifiers.
        QTest::newRow("neither: output untouched") << 2 << true << "untouched";
        QTest::newRow("item only") << 3 << true << "base_Version";
    }
    void fileInfoRowIdentifiers()
    {
        QFETCH(int, row);
        QFETCH(bool, result);
        QFETCH(QString, out);
        KivCartella document;
        KivAction action(&document);
        KDTabDati *info = AddInfoTable(document, "FileInfo");
        // The start text tells a row that writes nothing apart from one that writes an empty
        // string. For row 0 it is replaced by "base", "Base" and "FileName" joined with
        // underscores, and empty parts add no underscore.
        QString text = "untouched";
        QCOMPARE(action.CheckFileInfoRow(info, row, "base", text), result);
        QCOMPARE(text, out);
    }

    // Table 1000 that holds an extract, or another table with the same name, is not the
    // file information: the default builds nothing.
    void otherTablesGetNoIdentifier()
    {
        KivCartella document;
        KivAction action(&document);
        // Each table misses one condition: the first has the right id but another name, the second
        // the right name but id 103, the third differs only in case. They are passed by pointer,
        // so sharing an id does not matter.
        KDTabDati *extract = AddInfoTable(document, "Transactions");
        KDTabDati *elsewhere = AddInfoTable(document, "FileInfo", 103);
        KDTabDati *caseDiffers = AddInfoTable(document, "fileinfo");
        QString text = "untouched";
        QVERIFY(!action.CheckFileInfoRow(extract, 0, "base", text));
        QVERIFY(!action.CheckFileInfoRow(elsewhere, 0, "base", text));
        QVERIFY(!action.CheckFileInfoRow(caseDiffers, 0, "base", text));
        QVERIFY(!action.CheckFileInfoRow(nullptr, 0, "base", text));
        QCOMPARE(text, QString("untouched"));
    }
};

// Exercises the document as owner of its units: finding, ordering and removing them, passing on
// their modified state, and the order in which everything is torn down.
class DocumentTest : public QObject
{
    Q_OBJECT
private slots:
    void unitsById()
    {
        KivCartella document;
        auto *plain = new PlainUnit(&document, 7);
        auto *first = new KDTabDati(&document, 8);
        auto *second = new KDTabDati(&document, 8);
        // Only the id name is set here, yet the table is later found by the XML name "Accounts"
        // too, because the first id name also supplies a missing XML name.
        first->SetIdName("Accounts");
        second->SetXmlName("Second");
        QVERIFY(document.AddDataUnit(plain));
        QVERIFY(document.AddDataUnit(first));
        QVERIFY(document.AddDataUnit(second));
        QVERIFY(!document.AddDataUnit(nullptr));
        // Listed twice it would be deleted twice.
        QVERIFY(!document.AddDataUnit(first));
        QCOMPARE(document.GetDataUnitCount(), 3);

        // QCOMPARE needs both sides to have the same type, hence the cast to the base class.
        QCOMPARE(document.GetDataUnit(7), static_cast<KivDataUnit *>(plain));
        QCOMPARE(document.GetTabDati(7), nullptr);
        // Two tables carry id 8. The one added first is found, and the second takes its place once
        // the first is removed.
        QCOMPARE(document.GetTabDati(8), first);
        QCOMPARE(document.GetTabDati(9), nullptr);
        // The flag asks for an exact match of case: "accounts" finds "Accounts" without it and
        // nothing with it.
        QCOMPARE(document.FindDataUnitByName("accounts", false), first);
        QCOMPARE(document.FindDataUnitByName("accounts", true), nullptr);
        QCOMPARE(document.FindDataUnitByXmlName("Accounts", true), first);
        QCOMPARE(document.FindDataUnitByXmlName("SECOND", false), second);
        QVERIFY(document.ContainsDataUnit(second));

        // A QPointer turns null when its object is destroyed, so it shows that removing a unit
        // also deletes it.
        QPointer<KDTabDati> watch(first);
        QVERIFY(document.RemoveDataUnit(first));
        QVERIFY(watch.isNull());
        QCOMPARE(document.GetTabDati(8), second);
        // The pointer is dangling by now, so the document may only compare it with the units it
        // lists and must not follow it.
        QVERIFY(!document.RemoveDataUnit(first));
        QCOMPARE(document.GetDataUnitCount(), 2);
    }

    // Keys compare as text: display group 1000 comes before 990.
    void displayOrder()
    {
        KivCartella document;
        auto *a = new PlainUnit(&document, 1);
        auto *b = new PlainUnit(&document, 2);
        auto *c = new PlainUnit(&document, 3);
        a->SetDisplayGroup(990);
        b->SetDisplayGroup(1000);
        c->SetDisplayGroup(900);
        document.AddDataUnit(a);
        document.AddDataUnit(b);
        document.AddDataUnit(c);
        // Null asks for the first unit. As text the groups sort "1000", "900", "990", which gives
        // b, c, a, and the last one has no successor.
        QCOMPARE(document.NextDataUnit(nullptr), static_cast<KivDataUnit *>(b));
        QCOMPARE(document.NextDataUnit(b), static_cast<KivDataUnit *>(c));
        QCOMPARE(document.NextDataUnit(c), static_cast<KivDataUnit *>(a));
        QCOMPARE(document.NextDataUnit(a), nullptr);
        // Naming the document as owner does not list a unit in it. This one was never added, so it
        // has no successor, and it can live on the stack.
        PlainUnit stranger(&document, 4);
        QCOMPARE(document.NextDataUnit(&stranger), nullptr);
        KivCartella empty;
        QCOMPARE(empty.NextDataUnit(nullptr), nullptr);
    }

    void modifiedState()
    {
        KivTestDocument doc;
        QSignalSpy modified(&doc.document, &KivCartella::CartellaModified);
        // A table whose content is not saved does not make the document need saving.
        doc.conti->SetModified(true);
        QVERIFY(doc.conti->IsModified());
        QVERIFY(!doc.document.IsModified());
        QCOMPARE(modified.count(), 0);

        doc.mov->SetModified(true);
        QVERIFY(doc.document.IsModified());
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.at(0).at(0).toBool(), true);

        // Clearing the document clears its units as well, including the table that never marked
        // it, and is announced once with false.
        doc.document.SetModified(false);
        QVERIFY(!doc.mov->IsModified());
        QVERIFY(!doc.conti->IsModified());
        QCOMPARE(modified.count(), 2);
        QCOMPARE(modified.at(1).at(0).toBool(), false);

        // The memorized-rows table marks the document although it is not saved itself.
        auto *memorized = new KDTabDati(&doc.document, KivDataUnit::ID_MEMORIZED);
        doc.document.AddDataUnit(memorized);
        memorized->AppendEmptyRow();
        QVERIFY(doc.document.IsModified());

        doc.document.SetReadOnly();
        QVERIFY(doc.document.IsReadOnly());
        // Becoming read-only does not take back the change already announced: the last signal
        // still says modified.
        QCOMPARE(modified.last().at(0).toBool(), true);
    }

    void totalsGoToTheLogic()
    {
        KivTestDocument doc;
        doc.document.UpdateTotals();
        // Called without an argument, UpdateTotals reaches the logic with the value 1.
        QCOMPARE(doc.kind->log, QStringList({"totals 1"}));
        KivCartella bare;
        bare.UpdateTotals(); // no logic attached: nothing to ask
    }

    // Windows and views hear of the end while the units still exist; the logic, which the
    // units reach through the document, goes last.
    void destructionOrder()
    {
        QStringList events;
        MsgMgr manager;
        manager.SetMsgDisplay(false);
        manager.SetSuonoOn(false);
        kiv::SetDocumentMsgMgr(&manager);
        KivCartella other;
        {
            auto *document = new KivCartella;
            document->SetAction(std::make_unique<LoggingAction>(document, &events));
            document->AddDataUnit(new PlainUnit(document, 5, &events));
            // The signal comes from inside the document's destruction. The count of 1 proves that
            // listeners can still reach the units at that moment.
            connect(document, &KivCartella::CartellaDeleted, this, [&events, document] {
                events << QStringLiteral("deleted with %1 units").arg(document->GetDataUnitCount());
            });
            manager.AddMessageText("mine", document);
            manager.AddMessageText("other's", &other);
            delete document;
        }
        // The manager is a local object, so the global pointer to it is withdrawn before it goes
        // out of scope.
        kiv::SetDocumentMsgMgr(nullptr);
        QCOMPARE(events, QStringList({"deleted with 1 units", "unit 5 gone", "action gone"}));
        // The closed document's messages went with it.
        QCOMPARE(manager.GetMessageCount(), 1);
        QCOMPARE(manager.GetMessage(manager.GetMessageIds().at(0)).text, QString("other's"));
    }

    void unitNames()
    {
        KivCartella document;
        KDTabDati table(&document, 103);
        QSignalSpy names(&table, &KivDataUnit::NameChanged);
        QCOMPARE(table.GetDefaultName(), QString("TABELLA_103"));
        table.SetIdName("Conti Clienti");
        QCOMPARE(table.GetName(), QString("Conti Clienti"));
        // The first id name is turned into an identifier for the XML name. The second one,
        // "Other", no longer changes it, because an XML name is then already present.
        QCOMPARE(table.GetXmlName(), CStringW::ToIdentifier("Conti Clienti"));
        QCOMPARE(table.GetDisplayName(), QString("Conti Clienti"));
        table.SetIdName("Other");
        QCOMPARE(table.GetXmlName(), CStringW::ToIdentifier("Conti Clienti"));
        table.SetName("Header");
        QCOMPARE(table.GetDisplayName(), QString("Header"));
        // One signal for each setter call: two id names and one display name.
        QCOMPARE(names.count(), 3);
        QCOMPARE(table.GetAction(), nullptr);
        table.SetProperty(5, "v");
        QCOMPARE(table.GetProperty(5), QString("v"));
        // Setting a null text removes the entry instead of storing an empty one, so the count
        // returns to 0.
        table.SetProperty(5, QString());
        QCOMPARE(table.GetProperties().count(), 0);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<KivActionTest, DocumentTest>(argc, argv);
}

#include "tst_kivaction.moc"
