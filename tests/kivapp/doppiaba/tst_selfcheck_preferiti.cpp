// The favourites list of a document: reading and writing it, its names, the values renamed
// inside stored parameters, and the export favourites of a document saved by version 6.
//
// The two fixture documents are written here, before the class runs, into a temporary folder
// that then serves as the suite's test-data folder: a double-entry book holding three export
// favourites with their descriptions, and a book whose header says it was last saved by
// 6.0.5, with one favourite under each of the export ids as version 6 spelled them.
#include "appglobals.h"
#include "cb_archiviato_parametri.h"
#include "classelistapreferiti.h"
#include "cprogrversion.h"
#include "cprogrversionnum.h"
#include "filecartella.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "listacontcampo.h"
#include "readerfixture.h"
#include "testdocumentholder.h"
#include "testsuite.h"
#include "tipofile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using readertest::Book;

namespace {

// The literals of this file are UTF-8.
QString uText(const char *text)
{
    return QString::fromUtf8(text);
}

// The three names hold letters outside ASCII, and kN1 and kN2 also hold characters that XML has to
// escape: an ampersand in both, and both kinds of quotes in kN2. A favourite that survives
// writing, saving and reading under these names has passed through the escaping too.
const char *const kN1 = "Città 1 (Favorito&)";
const char *const kN2 = "Cittàü 2 (Favorito&/+\"*ç=')$£";
const char *const kN3 = "Città 3";

// The export ids of this version, their format codes and the ids version 6 stored them under.
struct ExportId
{
    // Key under which daKivano6() asks for the list; it differs from oldId just in the case of the
    // letter after "Archivia".
    const char *id;
    // Passed as the first argument of CB_ArchiviaTo_parametri both when the favourite is written
    // and when it is read back, so the two sides use the same parameters.
    int format;
    const char *oldId;
    // Different in each row, so a lookup that returned the list of another id would show up as a
    // wrong name and not pass by its count alone.
    const char *favourite;
};
constexpr ExportId kExportIds[] = {
    {"ArchiviaExcel", 3, "Archiviaexcel", "Favorit excel éàè"},
    {"ArchiviaXml", 2, "Archiviaxml", "Favorit xml éàè"},
    {"ArchiviaHtml", 1, "Archiviahtml", "Favorit html éàè"},
    {"ArchiviaPdf", 5, "Archiviapdf", "Favorit pdf éàè"},
};

// Builds the list in memory, stores it under "ArchiviaExcel" and saves the book to path. The first
// step that fails ends the function with false, which main() turns into an exit before any test
// runs.
bool WriteFavourites(const QString &path)
{
    Book book;
    if (!book.logic)
        return false;
    book.document->EnsureSystemTable();
    ClasseListaPreferiti list;
    // Each pair is a name and its description. getDescrizionePreferiti() compares these same
    // texts, so a change here has to be made there as well.
    const std::pair<const char *, const char *> favourites[] = {
        {kN1, "commento su più righe sul favorito Città 1:::"},
        {kN2, "xxx Città 2"},
        {kN3, "Città 3"},
    };
    for (const auto &favourite : favourites) {
        CB_ArchiviaTo_parametri parameters(3, book.document);
        parameters.csDescrizioneParametri = uText(favourite.second);
        // SalvaFavorito returns the name the favourite ended up with. Comparing it with the name
        // asked for stops the fixture here if the list chose another one, instead of letting later
        // tests fail for an unclear reason.
        if (list.SalvaFavorito(uText(favourite.first), parameters) != uText(favourite.first))
            return false;
    }
    // The order of the two operands matters: the list has to be in the document before the
    // document is saved, and a failed store skips the saving.
    return list.SalvaInSyskey(book.document, QStringLiteral("ArchiviaExcel")) &&
           FileCartella::SaveAs(*book.document, path, false, false);
}

// Records store texts as UTF-16 units, each complemented, little-endian.
QByteArray StoredText(const QString &text)
{
    // For "6", U+0036, the complement is 0xFFC9 and the bytes appended are C9 FF; for ".", U+002E,
    // they are D1 FF. The complement is computed as an int, and the cast to quint16 keeps its
    // lower 16 bits.
    QByteArray out;
    for (const QChar c : text) {
        const quint16 unit = static_cast<quint16>(~c.unicode());
        out.append(static_cast<char>(unit & 0xFF));
        out.append(static_cast<char>(unit >> 8));
    }
    return out;
}

// Works in two stages: a normal save of a document holding the old ids, then a patch of the bytes
// on disk that changes the recorded version. The second stage needs the file complete, so the
// first one sits in a block of its own.
bool WriteFromVersion6(const QString &path)
{
    {
        // The book lives just inside this block and is gone before the file is opened again for
        // patching.
        Book book;
        if (!book.logic)
            return false;
        book.document->EnsureSystemTable();
        for (const ExportId &entry : kExportIds) {
            // A new list for each id keeps the stored lists at one favourite each. With one list
            // shared by the loop, the second id would already be stored with two, and daKivano6()
            // expects a count of 1.
            ClasseListaPreferiti list;
            CB_ArchiviaTo_parametri parameters(entry.format, book.document);
            list.SalvaFavorito(uText(entry.favourite), parameters);
            if (!list.SalvaInSyskey(book.document, QLatin1String(entry.oldId)))
                return false;
        }
        if (!FileCartella::SaveAs(*book.document, path, false, false))
            return false;
    }
    // The writer records this program's version as last and highest saving one; both become
    // 6.0.5, a text of the same length, so every record keeps its size.
    const QString current = GetProgramVersionString();
    const QString old = QStringLiteral("6.0.5");
    // The patch overwrites text in place, so both versions need the same number of characters.
    // "6.0.5" has five, stored in ten bytes; a program version such as "10.0.1" has six and makes
    // the fixture fail here.
    if (current.size() != old.size())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    // Without this check a file that records the version in another form would go through the
    // replacement unchanged and still carry the current version.
    if (!bytes.contains(StoredText(current)))
        return false;
    // QByteArray::replace changes each occurrence in the buffer, which is how one call reaches
    // both version records. The same text stored anywhere else in the file would be changed too.
    bytes.replace(StoredText(current), StoredText(old));
    // Truncating first makes the file exactly the patched bytes. The count returned by write is
    // compared with the buffer's size, so a partial write counts as a failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The folder must end with a slash, because "unittest/" is appended to it directly. The directory
// is made first, as neither file could be created without it, and a false result stops the chain.
bool WriteFixtures(const QString &folder)
{
    const QString unittest = folder + QLatin1String("unittest/");
    return QDir().mkpath(unittest) &&
           WriteFavourites(unittest + QLatin1String("test_preferiti.ac2")) &&
           WriteFromVersion6(unittest + QLatin1String("test_preferiti_da_kivano6.ac2"));
}

} // namespace

// The slots form one sequence over a shared list, and Qt Test runs them in the order declared
// here. eliminaPreferito() removes kN1, and the two slots after it expect kN1 to be missing;
// rinominaFavorito() leaves two favourites and salvaFavorito() counts on them to reach three.
// Moving a slot, or running one of the later ones alone, changes what it finds.
class TestPreferiti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void salvaInSyskey();
    void convertToContCampoList();
    void getDescrizionePreferiti();
    void getListaPreferitiContenuti();
    void getNomeDiSistema();
    void getNomeFavoritoInUso();
    void getNomeNuovoPreferito();
    void getNomeNuovoPreferitoConParametri();
    void getNomePredefinito();
    void getParametriDelPreferito();
    void eliminaPreferito();
    void esistePreferito();
    void rinominaElemento();
    void rinominaFavorito();
    void salvaFavorito();
    void fromString();
    void daKivano6();

private:
    // Compares the text of every element called tagName below node, at any depth, with text;
    // returns how many it compared.
    int verificaElementi(const QDomNode &node, const QString &tagName, const QString &text);

    // Obtained from the document manager in initTestCase() and handed back in cleanupTestCase();
    // null outside that span or when the opening failed.
    KivCartella *kivCartella = nullptr;
    // Filled once in initTestCase() and then changed by the slots: 3 favourites at first, 2 after
    // eliminaPreferito(), 3 again after salvaFavorito(), and finally whatever fromString() reads.
    // rinominaElemento() and daKivano6() work on lists of their own.
    ClasseListaPreferiti listaPreferiti;
};

void TestPreferiti::initTestCase()
{
    const QString fileName =
        TestSuite::Instance()->GetTestDataPath() + QLatin1String("unittest/test_preferiti.ac2");
    // This is the first fixture written by main(). A failed opening makes initTestCase() fail, and
    // Qt Test then skips the test slots, so they need no null check of their own.
    kivCartella = ToolMgr::GetCartMgr()->Apri(fileName, QString(), 0);
    QVERIFY(kivCartella);
    CB_ArchiviaTo_parametri parametri(3, kivCartella);
    // The key and the format code 3 are the ones WriteFavourites() used.
    listaPreferiti.LeggiDaSyskey(kivCartella, parametri, QStringLiteral("ArchiviaExcel"));
    QCOMPARE(listaPreferiti.NumeroDiPreferiti, 3);
}

// Runs even when initTestCase() has failed, and the pointer may then still be null; hence the test
// before the release.
void TestPreferiti::cleanupTestCase()
{
    // The opening is given back with the file kept in the recent-files list.
    if (kivCartella)
        ToolMgr::GetCartMgr()->Release(kivCartella, true);
    kivCartella = nullptr;
}

// Stores the list back under the key it was read from. The slots that follow go on with the list
// in memory and do not read the stored copy again.
void TestPreferiti::salvaInSyskey()
{
    listaPreferiti.SalvaInSyskey(kivCartella, QStringLiteral("ArchiviaExcel"));
}

void TestPreferiti::convertToContCampoList()
{
    ListaContCampo list;
    listaPreferiti.ConvertToContCampoList(list, true);
    // Sorted by name: a blank sorts before "ü", so N3 precedes N2.
    const char *expected[] = {kN1, kN3, kN2};
    // Comes before the loop so that a list of another length ends the slot here and the index
    // never runs past the three expected names.
    QCOMPARE(list.GetCount(), 3);
    for (int i = 0; i < list.GetCount(); ++i) {
        QString csReturnValue;
        QString csDisplayValue;
        QString csSort;
        // The three columns read here, 1, 3 and 4, are the returned value, the displayed text and
        // the sort text; for a favourite each of them is expected to be its name.
        list.At(i).GetString(1, csReturnValue);
        list.At(i).GetString(3, csDisplayValue);
        list.At(i).GetString(4, csSort);
        QCOMPARE(QString(csReturnValue), uText(expected[i]));
        QCOMPARE(QString(csDisplayValue), uText(expected[i]));
        QCOMPARE(QString(csSort), uText(expected[i]));
    }
}

void TestPreferiti::getDescrizionePreferiti()
{
    // The numbers in these variables follow the sorted order of the list and not the constants:
    // the second one asks for kN3 and the third for kN2.
    const QString csDescrizioneFavorito1 = listaPreferiti.GetDescrizionePreferito(uText(kN1));
    const QString csDescrizioneFavorito2 = listaPreferiti.GetDescrizionePreferito(uText(kN3));
    const QString csDescrizioneFavorito3 = listaPreferiti.GetDescrizionePreferito(uText(kN2));
    QCOMPARE(QString(csDescrizioneFavorito1),
             uText("commento su più righe sul favorito Città 1:::"));
    QCOMPARE(QString(csDescrizioneFavorito2), uText("Città 3"));
    QCOMPARE(QString(csDescrizioneFavorito3), uText("xxx Città 2"));
}

void TestPreferiti::getListaPreferitiContenuti()
{
    const int nElementi = listaPreferiti.GetListaPreferitiContenuti().size();
    QCOMPARE(nElementi, 3);
}

void TestPreferiti::getNomeDiSistema()
{
    const QString csNomeDiSistema = listaPreferiti.GetNomeDiSistema();
    QCOMPARE(QString(csNomeDiSistema), QString());
}

void TestPreferiti::getNomeFavoritoInUso()
{
}

// Covers the overload that takes a proposed name. An empty proposal has to give some non-empty
// name, while a proposal that no favourite bears comes back unchanged, special characters and
// great length included.
void TestPreferiti::getNomeNuovoPreferito()
{
    const QString csNuovoNome = listaPreferiti.GetNomeNuovoPreferito(QString());
    const QString csPropostaNome =
        listaPreferiti.GetNomeNuovoPreferito(uText("Prova con caratteri speciali üà12â|%&"));
    const char *lungo =
        "Prova con caratteri speciali üà12â|%& dfasf sdlfas flsf aslfl slf sfl asfllsjf0348503u5 "
        "34é5é ésaf 3405^23'5^435 34534 534l5j345'3452345^345 34j5o345l325l45l234lo5 3452345345 "
        "3452345345 345^534^503405'34533453455 345^3245'349534^~ à$${}[]";
    const QString csPropostaNomeLungo = listaPreferiti.GetNomeNuovoPreferito(uText(lungo));
    QVERIFY(!csNuovoNome.isEmpty());
    QCOMPARE(csPropostaNome, uText("Prova con caratteri speciali üà12â|%&"));
    // Guards the test's own literal: the count is taken after decoding, so each accented letter
    // counts as one character and not as its two UTF-8 bytes. The next comparison then shows that
    // 238 characters are not cut.
    QCOMPARE(uText(lungo).size(), 238);
    QCOMPARE(csPropostaNomeLungo, uText(lungo));
}

// These calls reach the overload that takes a number. The texts themselves are not fixed here;
// each code just has to give a non-empty one.
void TestPreferiti::getNomeNuovoPreferitoConParametri()
{
    const QString csTestoNuovo = listaPreferiti.GetNomeNuovoPreferito(0);
    const QString csTestoSystem = listaPreferiti.GetNomeNuovoPreferito(2);
    const QString csTestoUltimoUsato = listaPreferiti.GetNomeNuovoPreferito(1);
    QVERIFY(!csTestoNuovo.isEmpty());
    QVERIFY(!csTestoSystem.isEmpty());
    QVERIFY(!csTestoUltimoUsato.isEmpty());
}

void TestPreferiti::getNomePredefinito()
{
}

void TestPreferiti::getParametriDelPreferito()
{
}

void TestPreferiti::eliminaPreferito()
{
    listaPreferiti.EliminaPreferito(uText(kN1));
    // Three favourites were read from the fixture, so two remain, kN2 and kN3.
    QCOMPARE(listaPreferiti.NumeroDiPreferiti, 2);
}

void TestPreferiti::esistePreferito()
{
    // The answer is false because eliminaPreferito() ran before this slot.
    const bool lbEsiste1 = listaPreferiti.EsistePreferito(uText(kN1));
    const bool lbEsiste2 = listaPreferiti.EsistePreferito(uText(kN2));
    const bool lbEsiste3 = listaPreferiti.EsistePreferito(uText(kN3));
    const bool lbEsiste4 = listaPreferiti.EsistePreferito(QStringLiteral("*&\\**"));
    const bool lbEsiste5 = listaPreferiti.EsistePreferito(QStringLiteral(""));
    QCOMPARE(lbEsiste1, false);
    QCOMPARE(lbEsiste2, true);
    QCOMPARE(lbEsiste3, true);
    QCOMPARE(lbEsiste4, false);
    QCOMPARE(lbEsiste5, false);
}

int TestPreferiti::verificaElementi(const QDomNode &node, const QString &tagName,
                                    const QString &text)
{
    // Counts comparisons, not elements seen, so that the caller can tell "all equal" from "nothing
    // found": with a wrong tag name the result would be 0 and no comparison would fail.
    int compared = 0;
    const QDomNodeList children = node.childNodes();
    for (int i = 0; i < children.size(); ++i) {
        const QDomNode child = children.at(i);
        if (child.isElement() && child.toElement().tagName() == tagName) {
            const QString csValue = child.toElement().text();
            ++compared;
            // On a mismatch QCOMPARE executes a plain return, which does not compile in a function
            // returning int. The lambda returns void and takes that return; since it leaves just
            // the lambda, the failure has to be asked for on the next line.
            [&] { QCOMPARE(csValue, text); }();
            if (QTest::currentTestFailed())
                return compared;
        }
        // The search also goes into elements that matched, so nested ones of the same name are
        // found. The check after it carries a failure up through the recursion, and one mismatch
        // is reported once.
        compared += verificaElementi(child, tagName, text);
        if (QTest::currentTestFailed())
            return compared;
    }
    return compared;
}

void TestPreferiti::rinominaElemento()
{
    // The value 1000 stands in two elements named parametro1 at different depths: one within the
    // opzioni of a stored report row's parameters, one directly under the root. parametro2 is
    // empty and is not searched for.
    const QString x = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>          <listaPreferiti><preferito>"
        "<nomePreferito>Favorite</nomePreferito><parametri>         <ReportBilancioOpzioni2>"
        "<customRigaList><customRiga><opzioni>DES=cassaxx;</opzioni><parametro1>1000"
        "</parametro1><parametro2/>         <sezione/><descrizione>Cassa</descrizione>"
        "</customRiga></customRigaList></ReportBilancioOpzioni2></parametri></preferito>"
        "         <ultimoSelezionato>Favorite</ultimoSelezionato><nomePredefinito>Favorite"
        "</nomePredefinito><parametro1>1000</parametro1></listaPreferiti>");
    ClasseListaPreferiti lista;
    lista.FromString(x);
    // The result is verified as well as the text, because a rename that reported success without
    // touching the inner element would otherwise pass unnoticed.
    QVERIFY(lista.RinominaElemento(QStringLiteral("1000"), QStringLiteral("1000-C"), 2));
    QDomDocument first(QStringLiteral("test"));
    QVERIFY(first.setContent(QString::fromUtf8(lista.ToString().toLatin1())));
    QDomElement element = first.firstChildElement(QStringLiteral("listaPreferiti"));
    QVERIFY(!element.isNull());
    // One inside the stored parameters, one directly under the root.
    QCOMPARE(verificaElementi(element, QStringLiteral("parametro1"), QStringLiteral("1000-C")), 2);

    // Starts from the value the first rename produced, so the two elements are found again only if
    // both had been changed before.
    QVERIFY(lista.RinominaElemento(QStringLiteral("1000-C"), uText("Ü$aü!è*ç"), 2));
    QDomDocument second(QStringLiteral("test"));
    // ToString's text is taken as holding one character per UTF-8 byte. "Ü" is C3 9C in UTF-8 and
    // so is expected as the two characters U+00C3 and U+009C; toLatin1 turns them back into those
    // bytes and fromUtf8 decodes them to "Ü". Parsing the string directly would compare the
    // undecoded pair.
    QVERIFY(second.setContent(QString::fromUtf8(lista.ToString().toLatin1())));
    element = second.documentElement();
    QVERIFY(!element.isNull());
    QCOMPARE(verificaElementi(element, QStringLiteral("parametro1"), uText("Ü$aü!è*ç")), 2);
}

void TestPreferiti::rinominaFavorito()
{
    // kN1 was deleted earlier. Renaming a favourite that is not in the list returns the old name
    // and adds nothing, which the check for "nuovo nome" below confirms.
    QString csNome = listaPreferiti.RinominaFavorito(uText(kN1), QStringLiteral("nuovo nome"));
    QCOMPARE(csNome, uText("Città 1 (Favorito&)"));
    // kN2 is already taken, so a 2 is appended to the wanted name: kN3 becomes kN2 followed by
    // "2", and the favourite already called kN2 stays as it was.
    csNome = listaPreferiti.RinominaFavorito(uText(kN3), uText(kN2));
    QCOMPARE(csNome, uText("Cittàü 2 (Favorito&/+\"*ç=')$£2"));
    csNome = listaPreferiti.RinominaFavorito(uText("Cittàü 2 (Favorito&/+\"*ç=')$£2"),
                                             uText("&/()üäE!"));
    QCOMPARE(csNome, uText("&/()üäE!"));
    // An empty new name is replaced by a generated one. It is kept in csNome because the checks
    // below look it up without knowing its text.
    csNome = listaPreferiti.RinominaFavorito(uText("&/()üäE!"), QString());
    QVERIFY(!csNome.isEmpty());

    // After the four calls the list holds kN2 and the generated name. The names kN3 passed through
    // on the way must no longer be found, and the generated name in capitals must not be found
    // either, so the lookup distinguishes case.
    const bool lbEsiste1 = listaPreferiti.EsistePreferito(uText(kN1));
    const bool lbEsiste2 = listaPreferiti.EsistePreferito(uText(kN2));
    const bool lbEsiste3 = listaPreferiti.EsistePreferito(uText("Cittàü 2 (Favorito&/+\"*ç=')$£2"));
    const bool lbEsiste4 = listaPreferiti.EsistePreferito(uText(kN3));
    const bool lbEsiste5 = listaPreferiti.EsistePreferito(QStringLiteral("nuovo nome"));
    const bool lbEsiste6 = listaPreferiti.EsistePreferito(csNome);
    const bool lbEsiste7 = listaPreferiti.EsistePreferito(csNome.toUpper());
    const bool lbEsiste8 = listaPreferiti.EsistePreferito(QString());
    QCOMPARE(lbEsiste1, false);
    QCOMPARE(lbEsiste2, true);
    QCOMPARE(lbEsiste3, false);
    QCOMPARE(lbEsiste4, false);
    QCOMPARE(lbEsiste5, false);
    QCOMPARE(lbEsiste6, true);
    QCOMPARE(lbEsiste7, false);
    QCOMPARE(lbEsiste8, false);
}

void TestPreferiti::salvaFavorito()
{
    const QString nuovoNome = uText("myFavoritéeÜ 12*ç");
    CB_ArchiviaTo_parametri parametri(3, kivCartella);
    listaPreferiti.SalvaFavorito(nuovoNome, parametri);
    // The name in use and the default name are set separately and read back by different getters,
    // so both are set here and both are checked.
    listaPreferiti.SetUltimoSelezionato(nuovoNome);
    listaPreferiti.SetNomePredefinito(nuovoNome);
    const QString nomeFavoritoInUso = listaPreferiti.GetNomeFavoritoInUso();
    const QString nomePredefinito = listaPreferiti.GetNomePredefinito();
    // The renames kept the count at 2, and the new name is not among those two, so saving it adds
    // one.
    QCOMPARE(listaPreferiti.NumeroDiPreferiti, 3);
    QCOMPARE(nomeFavoritoInUso, nuovoNome);
    QCOMPARE(nomePredefinito, nuovoNome);
}

void TestPreferiti::fromString()
{
    // T1 is not well-formed (a raw "&" before the slash); in its default name the two
    // characters after "Citt" are the UTF-8 bytes of "à" read one per character.
    const QString t1 = uText("<?xml version=\"1.0\" ?><listaPreferiti><ultimoSelezionato>"
                             "Cittàü 2 (Favorito&/+\"*ç=')$£2</ultimoSelezionato><nomePredefinito>"
                             "CittÃ\u00a0 1 (Favorito&amp;amp;)</nomePredefinito></listaPreferiti>");
    // Well formed, but the three favourites are empty. They are counted all the same, while the
    // name in use and the default name stay empty.
    const QString t2 = QStringLiteral(
        "<?xml version=\"1.0\" ?><listaPreferiti><preferito></preferito><preferito></preferito>"
        "<preferito></preferito></listaPreferiti>");
    // Mismatched tags.
    const QString t3 = QStringLiteral(
        "<?xml version=\"1.0\" ?><listaPreferiti1><preferit></preferito><preferito></preferito>"
        "<preferito></preferito></listaPreferiti1>");

    // The text is held by reference, so the rows are valid just as long as t1, t2 and t3, which
    // are declared before them in the same function.
    struct Row
    {
        const QString &text;
        int preferiti;
    };
    // The order is part of the test. Before t1 the list holds the three favourites and the
    // selected names left by salvaFavorito(), and before t3 it holds the three of t2; a text that
    // cannot be parsed has to empty the list each time and not leave the earlier content.
    const Row rows[] = {{t1, 0}, {t2, 3}, {t3, 0}};
    for (const Row &row : rows) {
        listaPreferiti.FromString(row.text);
        const int nPreferiti = listaPreferiti.NumeroDiPreferiti;
        const QString csNomeFavoritoInUso = listaPreferiti.GetNomeFavoritoInUso();
        const QString csNomePredefinito = listaPreferiti.GetNomePredefinito();
        const bool lbEsiste1 = listaPreferiti.EsistePreferito(QStringLiteral("xx"));
        const bool lbEsiste2 = listaPreferiti.EsistePreferito(QString());
        QCOMPARE(nPreferiti, row.preferiti);
        // t1 does contain both names, yet neither may be taken from a text that is not well
        // formed.
        QCOMPARE(csNomeFavoritoInUso, QString());
        QCOMPARE(csNomePredefinito, QString());
        QCOMPARE(lbEsiste1, false);
        QCOMPARE(lbEsiste2, false);
    }
}

void TestPreferiti::daKivano6()
{
    const QString fileName = TestSuite::Instance()->GetTestDataPath() +
                             QLatin1String("unittest/test_preferiti_da_kivano6.ac2");
    TestDocumentHolder scopedCartella;
    scopedCartella.Open(fileName);
    // One list object serves the four ids in turn. The count of 1 in each round shows that
    // LeggiDaSyskey replaces the earlier content; otherwise the second round would see 2.
    ClasseListaPreferiti listaDaKivano6;
    ListaContCampo list;
    QVERIFY(scopedCartella.Cartella());
    // Proves that the patch of the file took effect: 6.0.5 is below 7.0.0. Without it the rest
    // could run on a document that does not count as an old one.
    QVERIFY(CProgrVersionNum(scopedCartella.Cartella()->GetVersionLastSaved()) <
            CProgrVersionNum(QStringLiteral("7.0.0")));
    for (const ExportId &entry : kExportIds) {
        CB_ArchiviaTo_parametri parametri(entry.format, scopedCartella.Cartella());
        // The list was stored under entry.oldId and is asked for by entry.id, so the test passes
        // only if the old spelling is found for a document of version 6.
        listaDaKivano6.LeggiDaSyskey(scopedCartella.Cartella(), parametri,
                                     QLatin1String(entry.id));
        list.Clear();
        listaDaKivano6.ConvertToContCampoList(list, true);
        QCOMPARE(listaDaKivano6.NumeroDiPreferiti, 1);
        QString csReturnValue;
        list.At(0).GetString(1, csReturnValue);
        QCOMPARE(QString(csReturnValue), uText(entry.favourite));
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // Declared before the globals, and locals are destroyed in reverse order, so the folder with
    // the fixtures is removed after the globals are gone.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        qCritical("no temporary folder for the fixtures");
        return 1;
    }
    const QString folder = dir.path() + QLatin1Char('/');
    // Made before the fixtures are written, and kept to the end of main(), because the settings
    // are asked for through ToolMgr again after the tests have run.
    readertest::Globals globals;
    if (!globals.ok) {
        qCritical("the application globals could not be made");
        return 1;
    }
    if (!WriteFixtures(folder)) {
        qCritical("the fixture files could not be written");
        return 1;
    }
    // The folder keeps its final slash, since the slots append "unittest/..." to this path without
    // adding one.
    TestSuite::Instance()->SetTestDataPath(folder);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // Emptied so that an entry from an earlier run cannot satisfy the check of the recent files
    // after the tests.
    settings->ClearFileList(0);
    int failures = kivtest::RunTestClasses<TestPreferiti>(argc, argv);
    // The class gives its opening of the fixture back with the file kept in the recent-files
    // list.
    const QString fixture =
        TipoFile::NormalizzaPath(folder + QLatin1String("unittest/test_preferiti.ac2"));
    // The entry is searched for as a whole string, so the path is normalised first and then
    // compared with the entries. This can be checked only here, because the release happens in
    // cleanupTestCase(), after the last slot.
    if (!settings->GetFileList(0).contains(fixture)) {
        qCritical("%s is not among the recent files: %s", qPrintable(fixture),
                  qPrintable(settings->GetFileList(0).join(QLatin1String(", "))));
        // Counts as one more failure, so the exit code is not 0 even if each slot passed.
        ++failures;
    }
    return failures;
}

#include "tst_selfcheck_preferiti.moc"
