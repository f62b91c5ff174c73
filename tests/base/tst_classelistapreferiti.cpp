// The compositions store: reading and writing the stored list, proposed names, rename and
// removal with their effect on the default and last-selected names, the store handed to
// reports and dialogs, and saving back into the document as one undo step.
#include "kivtest.h"

#include "appglobals.h"
#include "classelistapreferiti.h"
#include "ipreferiti.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "parametridlgxml.h"
#include "storiaundo.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTest>

namespace {

// Section of the system keys under which the lists stand; together with the store's id it forms
// the key.
const QString kSection = QStringLiteral("PREFERITI");
// The id most tests store under. Tests that need a second list use another id in the same section.
const QString kId = QStringLiteral("SchedaConto");
// The title appears in the undo caption and serves as the base for proposed names.
const QString kTitle = QStringLiteral("Account card");

// A stored list text: the UTF-8 bytes of the XML, one character per byte.
QString StoredText(const QByteArray &utf8)
{
    // Latin-1 turns each byte into the character with the same number, so the two bytes of a small
    // u-umlaut become two characters. RootChildren goes the opposite way before parsing.
    return QString::fromLatin1(utf8);
}

// The stored list text with one composition per name, each holding a base parameter element
// whose description is the name followed by " options"; tail is appended inside the root.
QString ListOf(const QStringList &names, const QByteArray &tail = QByteArray())
{
    // Names go into the XML as they are, without escaping, so callers pass names free of markup
    // characters.
    QByteArray xml = "<?xml version=\"1.0\" ?>\n<listaPreferiti>\n";
    for (const QString &name : names) {
        xml += " <preferito>\n  <nomePreferito>" + name.toUtf8() +
               "</nomePreferito>\n  <parametri>\n   <ParametriDlgCC_default>\n"
               "    <csDescrizioneParametri>" +
               name.toUtf8() +
               " options</csDescrizioneParametri>\n"
               "   </ParametriDlgCC_default>\n  </parametri>\n </preferito>\n";
    }
    // The tail follows the last composition and carries the single entries, such as the
    // last-selected or default name.
    xml += tail + "</listaPreferiti>\n";
    return StoredText(xml);
}

// The description works as a label: a test recognises which options were loaded by reading it
// back. Members not set here keep their default values.
ParametriDlgXML Options(const QString &description, bool openSettings = true)
{
    ParametriDlgXML p;
    p.csDescrizioneParametri = description;
    p.apriDialogoImpostazioni = openSettings;
    return p;
}

// A document with a system-key store, not modified.
struct Book
{
    // The system table must exist before a key can be stored. Creating it may mark the document,
    // so the flag is cleared last.
    Book()
    {
        document.EnsureSystemTable();
        document.SetModified(false);
    }
    // Writes the key directly, past the store under test, and clears the modified flag. Whatever a
    // test sees changed afterwards comes from the store alone.
    void Store(const QString &text, const QString &id = kId)
    {
        document.SetSystemKey(text, kSection, id, QString());
        document.SetModified(false);
    }
    // Gives an empty text for a missing key as well; Has tells a missing key from an empty one.
    QString Stored(const QString &id = kId) const
    {
        QString text;
        document.GetSystemKey(text, kSection, id, QString());
        return text;
    }
    // Uses the result of the lookup and ignores the text, so a key that holds an empty list still
    // counts as present.
    bool Has(const QString &id) const
    {
        QString text;
        return document.GetSystemKey(text, kSection, id, QString());
    }
    KivCartella document;
};

// Lists the tags directly under the root in document order. A text that does not parse gives a
// marker that matches no tag, so the comparison fails with a readable reason.
QStringList RootChildren(const QString &stored)
{
    QDomDocument dom;
    if (!dom.setContent(QString::fromUtf8(stored.toLatin1())))
        return {QStringLiteral("<does not parse>")};
    QStringList names;
    for (QDomElement e = dom.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

} // namespace

class TestClasseListaPreferiti : public QObject
{
    Q_OBJECT
private slots:
    // Each text is read by itself. In the row with names unescaped twice, the DOM turns
    // A&amp;amp;B into A&amp;B, and the second pass makes it A&B.
    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("lastSelected");
        QTest::addColumn<QString>("defaultName");
        // The two names are reported although no composition bears them: reading does not check
        // them against the list.
        QTest::newRow("names without compositions")
            << StoredText("<?xml version=\"1.0\" ?><listaPreferiti><ultimoSelezionato>A"
                          "</ultimoSelezionato><nomePredefinito>B</nomePredefinito>"
                          "</listaPreferiti>")
            << 0 << "A"
            << "B";
        // A bare ampersand makes the XML ill-formed, and the whole list then reads as empty.
        // Nothing is kept from the part before the error, nor is the last-selected name.
        QTest::newRow("raw ampersand in a name")
            << StoredText("<listaPreferiti><preferito><nomePreferito>A&B</nomePreferito>"
                          "<parametri/></preferito><ultimoSelezionato>A&B</ultimoSelezionato>"
                          "</listaPreferiti>")
            << 0 << ""
            << "";
        // Compositions count even without name and parameters, so the list of names has three
        // entries too.
        QTest::newRow("three empty compositions")
            << StoredText("<?xml version=\"1.0\" ?><listaPreferiti><preferito/><preferito/>"
                          "<preferito/></listaPreferiti>")
            << 3 << ""
            << "";
        // The DOM takes one level of escaping, the names a second one.
        QTest::newRow("names unescaped twice")
            << ListOf({"X"}, "<ultimoSelezionato>A&amp;amp;B</ultimoSelezionato>"
                             "<nomePredefinito>x&amp;lt;y</nomePredefinito>")
            << 1 << "A&B"
            << "x<y";
        QTest::newRow("empty text") << QString() << 0 << ""
                                    << "";
        // Well-formed XML with another root element reads like an empty text.
        QTest::newRow("no root") << StoredText("<?xml version=\"1.0\" ?><other/>") << 0 << ""
                                 << "";
    }
    void reading()
    {
        QFETCH(QString, text);
        ClasseListaPreferiti list;
        list.FromString(text);
        // QTEST compares with the column of that name in the current data row, so no fetch is
        // needed for it.
        QTEST(list.GetNumeroDiPreferiti(), "count");
        QTEST(list.GetNomeFavoritoInUso(), "lastSelected");
        QTEST(list.GetNomePredefinito(), "defaultName");
        // The count and the list of names must agree for each text, also for those that fail to
        // parse.
        QCOMPARE(list.GetListaPreferitiContenuti().size(), list.GetNumeroDiPreferiti());
    }

    // A free base name is taken as it is; otherwise the first free number from 2 up is put
    // directly behind it.
    void nameProposals_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        // A is taken, then A2 is tried and taken too, so the proposal is A3.
        QTest::newRow("A and A2 taken") << QStringList{"A", "A2"} << "A"
                                        << "A3";
        // Without a base the fixed word stands in, and it gets numbered like any other name, as
        // the next row shows.
        QTest::newRow("none, empty base") << QStringList{} << ""
                                          << "Composition";
        QTest::newRow("Composition taken") << QStringList{"Composition"} << ""
                                           << "Composition2";
        QTest::newRow("free base") << QStringList{"A"} << "B"
                                   << "B";
        // Names are compared with their case, so "a" does not occupy "A".
        QTest::newRow("case counts") << QStringList{"a"} << "A"
                                     << "A";
    }
    void nameProposals()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, base);
        ClasseListaPreferiti list;
        list.FromString(ListOf(names));
        QTEST(list.GetNomeNuovoPreferito(base), "expected");
    }

    // All rows start from X, Y and S, with X last selected and S the system composition. The
    // result is the name the composition bears afterwards, which may differ from the one asked
    // for.
    void rename_data()
    {
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("lastSelected");
        // Y is taken, so X becomes Y2. It keeps its place in the list, and the last-selected name
        // follows it.
        QTest::newRow("to the name of another") << "X"
                                                << "Y"
                                                << "Y2" << QStringList{"Y2", "Y", "S"} << "Y2";
        QTest::newRow("to a free name") << "X"
                                        << "Z"
                                        << "Z" << QStringList{"Z", "Y", "S"} << "Z";
        // The composition's own name counts as taken, so renaming X to X gives X2 instead of
        // leaving it alone.
        QTest::newRow("to its own name") << "X"
                                         << "X"
                                         << "X2" << QStringList{"X2", "Y", "S"} << "X2";
        // The blanks are cut off before the name is used. X stays last selected because it was Y
        // that changed.
        QTest::newRow("blanks around the new name") << "Y"
                                                    << " W "
                                                    << "W" << QStringList{"X", "W", "S"} << "X";
        // The system composition keeps its name: the call returns the old one and changes nothing.
        QTest::newRow("system composition") << "S"
                                            << "Z"
                                            << "S" << QStringList{"X", "Y", "S"} << "X";
        // An unknown name is handed back just as it was passed, so the return value alone does not
        // prove that it exists.
        QTest::newRow("unknown name") << "Q"
                                      << "Z"
                                      << "Q" << QStringList{"X", "Y", "S"} << "X";
    }
    void rename()
    {
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        ClasseListaPreferiti list;
        list.FromString(ListOf({"X", "Y", "S"}, "<ultimoSelezionato>X</ultimoSelezionato>"
                                                "<nomeDiSistema>S</nomeDiSistema>"));
        QTEST(list.RinominaFavorito(oldName, newName), "result");
        QTEST(list.GetListaPreferitiContenuti(), "names");
        QTEST(list.GetNomeFavoritoInUso(), "lastSelected");
        // A rename neither adds nor drops a composition, including when the new name was taken.
        QCOMPARE(list.GetNumeroDiPreferiti(), 3);
    }

    // Each row removes one name from A, B and C. The first column holds the single entries that
    // stand behind the compositions.
    void removal_data()
    {
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("defaultName");
        QTest::addColumn<QString>("lastSelected");
        QTest::addColumn<int>("count");
        // With A gone, the first remaining composition, B, becomes the default. It also becomes
        // last selected, although that name was empty before.
        QTest::newRow("default, no last selected")
            << QByteArray("<nomePredefinito>A</nomePredefinito>") << "A" << true << "B"
            << "B" << 2;
        // The last-selected composition still exists, so it takes over as default in preference to
        // B, the first in the list.
        QTest::newRow("default, another last selected")
            << QByteArray("<ultimoSelezionato>C</ultimoSelezionato>"
                          "<nomePredefinito>A</nomePredefinito>")
            << "A" << true << "C"
            << "C" << 2;
        // Both names pointed to the removed composition, so neither can serve as a substitute and
        // both fall back to B.
        QTest::newRow("default and last selected")
            << QByteArray("<ultimoSelezionato>A</ultimoSelezionato>"
                          "<nomePredefinito>A</nomePredefinito>")
            << "A" << true << "B"
            << "B" << 2;
        // Removing a composition that has no special role leaves both names alone, and the empty
        // one stays empty.
        QTest::newRow("neither") << QByteArray("<nomePredefinito>A</nomePredefinito>") << "C"
                                 << true << "A"
                                 << "" << 2;
        // The system composition cannot be removed: the call returns false and all three stay.
        QTest::newRow("system composition")
            << QByteArray("<nomeDiSistema>B</nomeDiSistema>") << "B" << false << ""
            << "" << 3;
        QTest::newRow("unknown") << QByteArray("<nomePredefinito>A</nomePredefinito>") << "D"
                                 << false << "A"
                                 << "" << 3;
    }
    void removal()
    {
        QFETCH(QByteArray, names);
        QFETCH(QString, removed);
        ClasseListaPreferiti list;
        list.FromString(ListOf({"A", "B", "C"}, names));
        QTEST(list.EliminaPreferito(removed), "done");
        QTEST(list.GetNomePredefinito(), "defaultName");
        QTEST(list.GetNomeFavoritoInUso(), "lastSelected");
        QTEST(list.GetNumeroDiPreferiti(), "count");
        // The cast gives the value the type of the "count" column, since QTEST compares values of
        // the same type.
        QTEST(int(list.GetListaPreferitiContenuti().size()), "count");
    }

    void removingTheLastOneClearsTheDefault()
    {
        ClasseListaPreferiti list;
        // No composition is left to take over the default, so the name is cleared instead of
        // passed on.
        list.FromString(ListOf({"A"}, "<nomePredefinito>A</nomePredefinito>"));
        QVERIFY(list.EliminaPreferito(QStringLiteral("A")));
        QCOMPARE(list.GetNomePredefinito(), QString());
        // A name given up in memory does not come back from the written list.
        ClasseListaPreferiti back;
        back.FromString(list.ToString());
        QCOMPARE(back.GetNomePredefinito(), QString());
    }

    void savedCompositionIsLoadedBack()
    {
        ClasseListaPreferiti list;
        // The return value is the name the options were stored under.
        QCOMPARE(list.SalvaFavorito(QStringLiteral("Q1"), Options("first", false)),
                 QStringLiteral("Q1"));
        QCOMPARE(list.SalvaFavorito(QStringLiteral("Q2"), Options("second")), QStringLiteral("Q2"));
        // Stored again under the same name: replaced, not added.
        QCOMPARE(list.SalvaFavorito(QStringLiteral("Q1"), Options("changed", false)),
                 QStringLiteral("Q1"));
        QCOMPARE(list.GetNumeroDiPreferiti(), 2);

        // A second list built from the written text shows that the options survive the way through
        // the XML and not just in memory.
        ClasseListaPreferiti back;
        back.FromString(list.ToString());
        ParametriDlgXML p;
        QVERIFY(back.GetParametriDelPreferito(QStringLiteral("Q1"), p));
        QCOMPARE(p.csDescrizioneParametri, QStringLiteral("changed"));
        QCOMPARE(p.apriDialogoImpostazioni, false);
        // For an unknown name the call returns false and leaves p as it was, so the caller keeps
        // its own options; the next line checks this.
        QVERIFY(!back.GetParametriDelPreferito(QStringLiteral("Q3"), p));
        QCOMPARE(p.csDescrizioneParametri, QStringLiteral("changed"));
        // A name of blanks is empty once trimmed. The empty return value says that nothing was
        // stored, and the count below confirms it.
        QVERIFY2(!back.SalvaFavorito(QStringLiteral("  "), p).size(),
                 "an empty name stores nothing");
        QCOMPARE(back.GetNumeroDiPreferiti(), 2);
    }

    void writtenForm()
    {
        // A stored list whose single names stand before the compositions.
        ClasseListaPreferiti list;
        list.FromString(StoredText("<?xml version=\"1.0\" ?><listaPreferiti>"
                                   "<ultimoSelezionato>A</ultimoSelezionato>"
                                   "<lastPageIndex>3</lastPageIndex><preferito><nomePreferito>"
                                   "A</nomePreferito><parametri/></preferito></listaPreferiti>"));
        QCOMPARE(list.GetLastPageIndex(), 3);
        // Adding a composition changes the list, so that ToString has something new to write.
        list.SalvaFavorito(QStringLiteral("B"), Options("b"));
        QCOMPARE(list.SetNomePredefinito(QStringLiteral("B")), QStringLiteral("B"));
        // Returns the default in force after the call: a name that is not in the list is ignored
        // and B stays.
        QCOMPARE(list.SetNomePredefinito(QStringLiteral("none")), QStringLiteral("B"));
        const QString written = list.ToString();
        QVERIFY2(written.startsWith(QStringLiteral("<?xml version=\"1.0\" ?>")),
                 qPrintable(written));
        // The text that was read had a declaration already; writing must not put a second one in
        // front of it.
        QCOMPARE(written.count(QStringLiteral("<?xml")), 1);
        // The compositions come first and the single names after them, although the text read had
        // it the other way round. "A" is still last selected and B is now the default, so both
        // elements are present.
        QCOMPARE(RootChildren(written), QStringList({"preferito", "preferito", "ultimoSelezionato",
                                                     "nomePredefinito", "lastPageIndex"}));
        // Page 0 is expressed by leaving the element out, so the list loses its last child and
        // nothing else.
        list.SetLastPageIndex(0);
        QCOMPARE(RootChildren(list.ToString()),
                 QStringList({"preferito", "preferito", "ultimoSelezionato", "nomePredefinito"}));

        // A new list starts with the plain declaration.
        ClasseListaPreferiti fresh;
        // A list that never read a text has no declaration to keep, and the root follows directly
        // with no line break between them.
        fresh.SalvaFavorito(QStringLiteral("N"), Options("n"));
        QVERIFY(fresh.ToString().startsWith(
            QStringLiteral("<?xml version=\"1.0\" ?><listaPreferiti>")));
    }

    // Three layouts of the declaration and the line breaks. A list that nobody changed must leave
    // each of them exactly as it was stored.
    void unchangedListKeepsItsText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("declaration on its own line") << ListOf({"A", "B"});
        QTest::newRow("declaration joined to the root")
            << StoredText("<?xml version=\"1.0\" ?><listaPreferiti>\n <preferito>\n"
                          "  <nomePreferito>A</nomePreferito>\n  <parametri/>\n </preferito>\n"
                          " <ultimoSelezionato>A</ultimoSelezionato>\n</listaPreferiti>\n");
        QTest::newRow("declaration with encoding")
            << StoredText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<listaPreferiti>\n"
                          " <preferito>\n  <nomePreferito>A</nomePreferito>\n  <parametri/>\n"
                          " </preferito>\n</listaPreferiti>\n");
    }
    void unchangedListKeepsItsText()
    {
        QFETCH(QString, stored);
        Book book;
        book.Store(stored);
        IPreferiti store(&book.document, kId, kTitle);
        // False means that there was nothing to write. The text, the modified flag and the undo
        // count are each checked, since a rewrite with equal content could still disturb one of
        // them.
        QVERIFY(!store.Salva(true));
        QCOMPARE(book.Stored(), stored);
        QVERIFY(!book.document.IsModified());
        QCOMPARE(book.document.GetStoriaUndo().GetUndoCount(), 0);
        // The other argument value must behave the same way for an unchanged list.
        QVERIFY(!store.Salva(false));
        QVERIFY(!book.document.IsModified());
    }

    // Opening a store on a document without a list and saving it must not leave a trace.
    void nothingStoredStaysNothing()
    {
        Book book;
        IPreferiti store(&book.document, kId, kTitle);
        QCOMPARE(store.GetListaPreferiti(), QStringList());
        QVERIFY(!store.Salva(true));
        QVERIFY(!store.Salva(false));
        // Not even an empty entry is created, which Stored could not show.
        QVERIFY(!book.Has(kId));
        QVERIFY(!book.document.IsModified());
        QCOMPARE(book.document.GetStoriaUndo().GetUndoCount(), 0);
    }

    void storeReadsTheDocumentList()
    {
        Book book;
        book.Store(ListOf({"beta", "Zeta", "Alpha"}, "<ultimoSelezionato>Zeta</ultimoSelezionato>"
                                                     "<lastPageIndex>2</lastPageIndex>"));
        // A second list under another id; its "Other" must not turn up among the names below.
        book.Store(ListOf({"Other"}), QStringLiteral("RiassuntoIva"));
        const IPreferiti store(&book.document, kId, kTitle);
        QCOMPARE(store.GetId(), kId);
        QCOMPARE(store.GetTitolo(), kTitle);
        // Plain code-unit order: capitals before small letters.
        QCOMPARE(store.GetListaPreferiti(), QStringList({"Alpha", "Zeta", "beta"}));
        QCOMPARE(store.GetUltimoSelezionato(), QStringLiteral("Zeta"));
        QCOMPARE(store.GetLastPageIndex(), 2);
        QVERIFY(store.EsistePreferito(QStringLiteral("beta")));
        // Names are looked up with their case.
        QVERIFY(!store.EsistePreferito(QStringLiteral("Beta")));
        // Reading alone leaves the store unmodified.
        QVERIFY(!store.IsModificato());
        ParametriDlgXML p;
        // Loads the options of Zeta, the last-selected name. ListOf gave them the description
        // "Zeta options", so a mix-up with another composition would show.
        QVERIFY(store.GetParametriUltimoSelezionato(p));
        QCOMPARE(p.csDescrizioneParametri, QStringLiteral("Zeta options"));

        // A store without a document is allowed and simply empty.
        const IPreferiti none(nullptr, kId, kTitle);
        QCOMPARE(none.GetListaPreferiti(), QStringList());
    }

    void copiesAreIndependent()
    {
        Book book;
        book.Store(ListOf({"A"}));
        IPreferiti store(&book.document, kId, kTitle);
        // The copy carries its own list. Adding B and removing A there must neither reach the
        // original nor mark it as modified.
        IPreferiti copy = store;
        QVERIFY(copy.SalvaPreferito(QStringLiteral("B"), Options("b")));
        QVERIFY(copy.EliminaPreferito(QStringLiteral("A")));
        QCOMPARE(store.GetListaPreferiti(), QStringList({"A"}));
        QCOMPARE(copy.GetListaPreferiti(), QStringList({"B"}));
        QVERIFY(!store.IsModificato());
    }

    // The column "exact" holds the return value: true only if the options were stored under
    // precisely the name passed in.
    void savedNameIsTrimmed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QStringList>("names");
        // The options are stored, but under "Rent" and not under " Rent ", so the call returns
        // false. False is therefore no proof of failure.
        QTest::newRow("blanks around") << " Rent " << false << QStringList{"Rent"};
        QTest::newRow("exact") << "Rent" << true << QStringList{"Rent"};
        // Nothing remains after trimming, so nothing is stored, and the return value is false here
        // as well.
        QTest::newRow("blanks only") << "   " << false << QStringList{};
        QTest::newRow("empty") << "" << false << QStringList{};
    }
    void savedNameIsTrimmed()
    {
        QFETCH(QString, name);
        // A store made without arguments has no document and can still collect compositions in
        // memory.
        IPreferiti store;
        QTEST(store.SalvaPreferito(name, Options("rent")), "exact");
        QTEST(store.GetListaPreferiti(), "names");
        // The flag is set in all four rows, also where a blank name stored nothing. It says that a
        // save was asked for, not that the list differs.
        QVERIFY(store.IsModificato());
    }

    void saveUnderTheLastSelected()
    {
        Book book;
        book.Store(ListOf({"A", "B"}));
        IPreferiti store(&book.document, kId, kTitle);
        // Without a last-selected name there is no place to store the options: the call returns
        // false and adds nothing.
        QVERIFY2(!store.SalvaPreferitoCorrente(Options("lost")), "no last-selected name");
        QCOMPARE(store.GetListaPreferiti(), QStringList({"A", "B"}));
        // Only a name in the list can become last selected. The unknown and the empty one are
        // refused, and B is then accepted.
        QVERIFY(!store.SetUltimoSelezionato(QStringLiteral("C")));
        QVERIFY(!store.SetUltimoSelezionato(QString()));
        QVERIFY(store.SetUltimoSelezionato(QStringLiteral("B")));
        // Replaces the options of B, which the line before made last selected.
        QVERIFY(store.SalvaPreferitoCorrente(Options("B changed")));
        ParametriDlgXML p;
        QVERIFY(store.GetParametriPreferito(QStringLiteral("B"), p));
        QCOMPARE(p.csDescrizioneParametri, QStringLiteral("B changed"));
    }

    // The stored flag decides only for ordinary names that exist. The default entry and unknown
    // names open the dialog in any case.
    void openSettingsDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("open");
        QTest::newRow("__default__") << "__default__" << true;
        // This name is stored nowhere, so there is no flag to read and the dialog opens.
        QTest::newRow("unknown name") << "Nowhere" << true;
        QTest::newRow("stored off") << "Quiet" << false;
        QTest::newRow("stored on") << "Loud" << true;
    }
    void openSettingsDialog()
    {
        QFETCH(QString, name);
        // One store serves all rows; each row merely asks for another name.
        IPreferiti store;
        // Even a stored "__default__" whose flag is off opens the dialog.
        store.SalvaPreferito(QStringLiteral("__default__"), Options("d", false));
        store.SalvaPreferito(QStringLiteral("Quiet"), Options("q", false));
        store.SalvaPreferito(QStringLiteral("Loud"), Options("l", true));
        QTEST(store.IsApriDialogoImpostazioni(name), "open");
    }

    // The list holds one composition, called "Account card" like the title, so a proposal built
    // from the title always needs a number.
    void proposalsOfTheStore_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        // The title replaces the empty base, is found to be taken, and gets the 2.
        QTest::newRow("empty base takes the title") << "Account card"
                                                    << ""
                                                    << "Account card2";
        // The word counts as no base at all, which gives the same result as the row before.
        QTest::newRow("the word Default takes the title") << "Account card"
                                                          << "Default"
                                                          << "Account card2";
        // A real base is used as it stands and is free, so the title plays no part.
        QTest::newRow("other base") << "Account card"
                                    << "Rent"
                                    << "Rent";
        // With neither base nor title, the list's own fixed word is proposed.
        QTest::newRow("no title") << ""
                                  << ""
                                  << "Composition";
    }
    void proposalsOfTheStore()
    {
        QFETCH(QString, title);
        QFETCH(QString, base);
        Book book;
        book.Store(ListOf({"Account card"}));
        const IPreferiti store(&book.document, kId, title);
        QTEST(store.GetNomeNuovoPreferito(base), "expected");
    }

    void utf8NamesRoundTrip()
    {
        Book book;
        IPreferiti store(&book.document, kId, kTitle);
        // In memory the name has one character for the umlaut; the stored form checked below has
        // two, one per byte.
        QVERIFY(store.SalvaPreferito(QStringLiteral("Z\u00fcrich"), Options("Z\u00fcrich Miete")));
        QVERIFY(store.Salva(false));
        // Stored as UTF-8 bytes, one per character: u-umlaut is C3 BC.
        QVERIFY2(book.Stored().contains(QString::fromLatin1("Z\xc3\xbcrich")),
                 qPrintable(book.Stored()));
        // A second store on the same document must join the two bytes into one character again, in
        // the name and in the options.
        const IPreferiti back(&book.document, kId, kTitle);
        QCOMPARE(back.GetListaPreferiti(), QStringList({QStringLiteral("Z\u00fcrich")}));
        ParametriDlgXML p;
        QVERIFY(back.GetParametriPreferito(QStringLiteral("Z\u00fcrich"), p));
        QCOMPARE(p.csDescrizioneParametri, QStringLiteral("Z\u00fcrich Miete"));
    }

    void saveIsOneUndoStep()
    {
        Book book;
        // Kept aside so that the text after the undo can be compared character by character.
        const QString before = ListOf({"A"});
        book.Store(before);
        IPreferiti store(&book.document, kId, kTitle);
        QVERIFY(store.SalvaPreferito(QStringLiteral("B"), Options("b")));
        // The flag is up between the change and the save; a successful save takes it down again
        // while marking the document.
        QVERIFY(store.IsModificato());
        QVERIFY(store.Salva(true));
        QVERIFY(!store.IsModificato());
        QVERIFY(book.document.IsModified());
        StoriaUndo &history = book.document.GetStoriaUndo();
        QCOMPARE(history.GetUndoCount(), 1);
        // The caption ends with the title the store was given, so the user sees which options the
        // step concerns.
        QCOMPARE(history.UndoCaption(), QStringLiteral("Edit parameters Account card"));
        // A new store reads the document again, which shows that the save reached it and not just
        // the first store's memory.
        QCOMPARE(IPreferiti(&book.document, kId, kTitle).GetListaPreferiti(),
                 QStringList({"A", "B"}));
        // Undo brings back the whole former text, not an equivalent list written anew.
        QVERIFY(history.Undo());
        QCOMPARE(book.Stored(), before);
    }

    void changedButEqualLeavesTheDocumentUnmodified()
    {
        // Storing the same options again changes no text: the document stays as saved, as a
        // print or export that keeps the options it ran with must leave it.
        Book book;
        // The first save creates the text that the second must not change. The flag is cleared
        // after it, as if the document had been saved.
        IPreferiti first(&book.document, kId, kTitle);
        QVERIFY(first.SalvaPreferito(QStringLiteral("A"), Options("a")));
        QVERIFY(first.Salva(false));
        const QString stored = book.Stored();
        book.document.SetModified(false);

        IPreferiti again(&book.document, kId, kTitle);
        QVERIFY(again.SalvaPreferito(QStringLiteral("A"), Options("a")));
        // Modified here only means that something was stored. Salva compares the resulting text
        // with the stored one, finds them equal, returns false and lowers the flag.
        QVERIFY(again.IsModificato());
        QVERIFY(!again.Salva(true));
        QVERIFY(!again.IsModificato());
        QCOMPARE(book.Stored(), stored);
        QVERIFY(!book.document.IsModified());
        QCOMPARE(book.document.GetStoriaUndo().GetUndoCount(), 0);
    }

    // A command that only reads keeps the options it ran with ("__default__"), the
    // last-selected name and the page as last-run entries: written without marking a saved
    // document or adding an undo step. Anything the user chose still does both.
    void lastRunEntries_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("modifiedBefore");
        QTest::addColumn<bool>("modified");
        // The caller saves just what it offered, so the user chose nothing and the document stays
        // unmarked.
        QTest::newRow("first options as offered") << 0 << false << false;
        // The options differ from those offered, which counts as a choice of the user even though
        // "__default__" was not stored before.
        QTest::newRow("first options changed from those offered") << 1 << false << true;
        // Here "__default__" is already stored, and replacing it by other options marks the
        // document.
        QTest::newRow("kept options changed") << 2 << false << true;
        // Where the user last was is no content of the document: both values are written, but the
        // document is not marked.
        QTest::newRow("last selected and page") << 3 << false << false;
        QTest::newRow("a composition under a name") << 4 << false << true;
        QTest::newRow("a composition removed") << 5 << false << true;
        // The same action as in the first row: the save must not clear a flag that was set for
        // another reason.
        QTest::newRow("modified before stays so") << 0 << true << true;
    }
    void lastRunEntries()
    {
        QFETCH(int, change);
        QFETCH(bool, modifiedBefore);
        QFETCH(bool, modified);
        Book book;
        const QString def = ClasseListaPreferiti::NomeDefault;
        // Only case 2 starts with a stored "__default__"; in the others the store has no such
        // entry yet.
        book.Store(change == 2 ? ListOf({"A", "B", "__default__"}) : ListOf({"A", "B"}));
        // Must follow Store, which clears the flag.
        book.document.SetModified(modifiedBefore);
        const QString before = book.Stored();
        IPreferiti store(&book.document, kId, kTitle);
        ParametriDlgXML offered = Options("offered");
        // The call below passes these in as the offered options. If "__default__" is missing they
        // stay as they are, and the store can later tell kept options from changed ones: case 0
        // saves them back, case 1 saves others.
        ParametriDlgXML options = offered;
        (void)store.GetParametriPreferito(def, options);
        switch (change) {
        case 0:
            QVERIFY(store.SalvaPreferito(def, options));
            break;
        case 1:
            QVERIFY(store.SalvaPreferito(def, Options("chosen")));
            break;
        case 2:
            // The stored options replaced the offered ones during the call above, so saving
            // "offered" in the next line is a real change.
            QCOMPARE(options.csDescrizioneParametri, QStringLiteral("__default__ options"));
            QVERIFY(store.SalvaPreferito(def, offered));
            break;
        case 3:
            QVERIFY(store.SetUltimoSelezionato(QStringLiteral("B")));
            store.SetLastPageIndex(2);
            break;
        case 4:
            QVERIFY(store.SalvaPreferito(QStringLiteral("C"), offered));
            break;
        default:
            QVERIFY(store.EliminaPreferito(QStringLiteral("A")));
            break;
        }
        // True in each case: last-run entries are written too, and only the marking of the
        // document differs.
        QVERIFY(store.Salva(true));
        QVERIFY(book.Stored() != before);
        QCOMPARE(book.document.IsModified(), modified);
        // An undo step only for a change of the book.
        QCOMPARE(book.document.GetStoriaUndo().GetUndoCount(), modified && !modifiedBefore ? 1 : 0);
        // What was written is what the store holds, whichever way it went.
        QCOMPARE(IPreferiti(&book.document, kId, kTitle).GetListaPreferiti(),
                 store.GetListaPreferiti());
    }

    void initialiseTheDefault()
    {
        ClasseListaPreferiti empty;
        ParametriDlgXML current = Options("current");
        // An empty list has nothing to make the default, so a composition is created from the
        // current options under the fixed word. It becomes default and last selected at once.
        empty.InizializzaPredefinito(current);
        QCOMPARE(empty.GetListaPreferitiContenuti(), QStringList({"Composition"}));
        QCOMPARE(empty.GetNomePredefinito(), QStringLiteral("Composition"));
        QCOMPARE(empty.GetNomeFavoritoInUso(), QStringLiteral("Composition"));

        // With a last-selected name and no default, that one is loaded and becomes default.
        Book book;
        book.Store(ListOf({"A", "B"}, "<ultimoSelezionato>B</ultimoSelezionato>"));
        ClasseListaPreferiti list;
        ParametriDlgXML p;
        // Reads the list under the key and settles the default in the same call; p receives the
        // options of the composition chosen, here B.
        list.LeggiDaSyskey(&book.document, p, kId);
        QCOMPARE(list.GetNomePredefinito(), QStringLiteral("B"));
        QCOMPARE(p.csDescrizioneParametri, QStringLiteral("B options"));
        // The composition existed already, so none was added for the default.
        QCOMPARE(list.GetNumeroDiPreferiti(), 2);

        // A stale last-selected name is created from the current options.
        ClasseListaPreferiti stale;
        stale.FromString(ListOf({"A"}, "<ultimoSelezionato>Gone</ultimoSelezionato>"));
        ParametriDlgXML now = Options("now");
        // The last-selected name is in the entry but not among the compositions. It is added
        // behind A under that name instead of being dropped.
        stale.InizializzaUltimoSelezionato(now);
        QCOMPARE(stale.GetListaPreferitiContenuti(), QStringList({"A", "Gone"}));
        ParametriDlgXML loaded;
        QVERIFY(stale.GetParametriDelPreferito(QStringLiteral("Gone"), loaded));
        QCOMPARE(loaded.csDescrizioneParametri, QStringLiteral("now"));
    }

    // Three ids cover three cases: "One" exists only in the source and is copied, "Two" is empty
    // there and is removed from the target, "Three" exists only in the target and stays.
    void copyBetweenDocuments()
    {
        Book source;
        source.Store(ListOf({"A"}), QStringLiteral("One"));
        source.Store(QString(), QStringLiteral("Two"));
        Book target;
        target.Store(ListOf({"T"}), QStringLiteral("Two"));
        target.Store(ListOf({"Kept"}), QStringLiteral("Three"));
        ClasseListaPreferiti::CopiaPreferiti(&source.document, &target.document);
        QCOMPARE(target.Stored(QStringLiteral("One")), ListOf({"A"}));
        QVERIFY2(!target.Has(QStringLiteral("Two")), "an empty list of the source removes it");
        QCOMPARE(target.Stored(QStringLiteral("Three")), ListOf({"Kept"}));
        // The copy neither marks the target nor adds an undo step, so a caller that wants either
        // must see to it.
        QVERIFY(!target.document.IsModified());
        QCOMPARE(target.document.GetStoriaUndo().GetUndoCount(), 0);
        // A null document on either side must be tolerated; there is nothing to compare, the calls
        // just have to return.
        ClasseListaPreferiti::CopiaPreferiti(nullptr, &target.document);
        ClasseListaPreferiti::CopiaPreferiti(&source.document, nullptr);
    }

    // Regression: an option dialog last left on its composition page (index -1) opened on
    // the first page again once the list was stored, as only indexes above 0 were written.
    void compositionPageIndexIsStored()
    {
        ClasseListaPreferiti list;
        list.SalvaFavorito(QStringLiteral("A"), ParametriDlgXML());
        list.SetLastPageIndex(-1);
        // A negative index is written like any other that is not 0.
        QVERIFY(list.ToString().contains(QStringLiteral("<lastPageIndex>-1</lastPageIndex>")));
        ClasseListaPreferiti back;
        // The written text alone is not enough: the reader has to accept the minus sign as well.
        back.FromString(list.ToString());
        QCOMPARE(back.GetLastPageIndex(), -1);
        // The first page, 0, is what a list without the element means: nothing is written.
        list.SetLastPageIndex(0);
        QVERIFY(!list.ToString().contains(QStringLiteral("lastPageIndex")));
    }

    void garbledTextNeverCrashes_data()
    {
        QTest::addColumn<QString>("text");
        // No XML at all; the parser fails at the start.
        QTest::newRow("angle brackets") << QStringLiteral("<<<>>>");
        // The text ends inside three open elements, so what was begun must not become a
        // composition.
        QTest::newRow("cut short") << StoredText("<listaPreferiti><preferito><nomePreferito>");
        // The bytes FF and FE occur in no valid UTF-8 text.
        QTest::newRow("invalid UTF-8") << StoredText("<listaPreferiti>\xff\xfe</listaPreferiti>");
        // A stored text has one character per byte, but the euro sign lies beyond 255 and so
        // stands for no byte.
        QTest::newRow("beyond one byte")
            << QStringLiteral("<listaPreferiti>\u20ac</listaPreferiti>");
        // Well-formed, so it can yield compositions, but one has no name and the other an empty
        // one and no parameters. The lookups with an empty name below must not find either.
        QTest::newRow("composition without name or parameters")
            << StoredText("<listaPreferiti><preferito><parametri/></preferito>"
                          "<preferito><nomePreferito/></preferito></listaPreferiti>");
        // Text that is no number has to read as page 0, which the last check of the test confirms.
        QTest::newRow("last page not a number")
            << StoredText("<listaPreferiti><lastPageIndex>x</lastPageIndex></listaPreferiti>");
        // The DOM recurses once per level, in reading and in freeing: this overflowed the stack.
        QTest::newRow("100,000 levels inside a composition")
            << StoredText("<listaPreferiti><preferito><nomePreferito>deep</nomePreferito>"
                          "<parametri>" + QByteArray("<a>").repeated(100000)
                          + QByteArray("</a>").repeated(100000)
                          + "</parametri></preferito></listaPreferiti>");
    }
    void garbledTextNeverCrashes()
    {
        QFETCH(QString, text);
        ClasseListaPreferiti list;
        list.FromString(text);
        // Filled beforehand so that a failed lookup can be seen to leave the options alone.
        ParametriDlgXML p = Options("kept", false);
        QVERIFY(!list.GetParametriDelPreferito(QString(), p));
        QCOMPARE(p.csDescrizioneParametri, QStringLiteral("kept"));
        // The empty old name comes back, as for any unknown name, and no composition receives the
        // name X.
        QCOMPARE(list.RinominaFavorito(QString(), QStringLiteral("X")), QString());
        // The result does not matter here; the call only has to return.
        list.EliminaPreferito(QString());
        // Whatever was read, the list must remain usable: a new composition can be stored, written
        // and read back.
        QCOMPARE(list.SalvaFavorito(QStringLiteral("New"), p), QStringLiteral("New"));
        ClasseListaPreferiti back;
        back.FromString(list.ToString());
        QVERIFY(back.EsistePreferito(QStringLiteral("New")));
        QCOMPARE(back.GetLastPageIndex(), 0);
    }

    // A stored list nested too deep is not given to the parser: the list reads as empty, one
    // message names the store, and a store that reads well posts nothing.
    void tooDeepStoreIsReported()
    {
        // The message manager belongs to the application globals. This test creates them itself,
        // since the class has no init slot that would do it.
        QVERIFY(CreateAppGlobals());
        MsgMgr *messages = ToolMgr::GetMsgMgr();
        QVERIFY(messages);
        Book book;
        // "<listaPreferiti>" (16) + "<preferito>" (11) + 255 x "<a>" (3): the 257th start tag
        // is the 255th "<a>", which ends at column 16 + 11 + 255 x 3 = 792.
        book.Store(StoredText("<listaPreferiti><preferito>" + QByteArray("<a>").repeated(300)
                              + QByteArray("</a>").repeated(300)
                              + "</preferito></listaPreferiti>"));
        // A list that reads well under another id of the same document, for the second half of the
        // test.
        book.Store(ListOf({"Kept"}), QStringLiteral("RiassuntoIva"));
        const ClasseListaPreferiti deep(&book.document, kId);
        // Nothing is taken from the part before the limit: the list is empty, not cut off.
        QCOMPARE(deep.GetListaPreferitiContenuti(), QStringList());
        // One message for the whole text, although many of its levels lie beyond the limit.
        QCOMPARE(messages->GetMessageCount(), 1);
        const MsgMgrMessage message = messages->GetMessage(messages->GetMessageIds().constFirst());
        QCOMPARE(message.msgId, QStringLiteral("SystemMsg::ERR_NONLETTO"));
        QCOMPARE(message.text, QStringLiteral("Not read: Elements nested deeper than 256 levels "
                                              "(line 1, column 792)"));
        // The extra text is the section, a blank and the store's id, so the user can tell which
        // list was not read.
        QCOMPARE(message.extraText, QStringLiteral("PREFERITI ") + kId);

        // Reads from the same document as the failed list: one bad entry does not spoil the
        // others.
        const ClasseListaPreferiti kept(&book.document, QStringLiteral("RiassuntoIva"));
        QCOMPARE(kept.GetListaPreferitiContenuti(), QStringList({"Kept"}));
        // Still the one message from before, so the good list added none.
        QCOMPARE(messages->GetMessageCount(), 1);
        // Balances the creation at the top, so that no other test runs with these globals.
        DeleteAppGlobals();
    }
};

// A core application is enough: the stores and documents are tested without any dialog.
QTEST_GUILESS_MAIN(TestClasseListaPreferiti)
#include "tst_classelistapreferiti.moc"
