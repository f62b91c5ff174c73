// The option dialogs of the exports: which pages each shows, what the pages fill from and
// write back to the export options, the file browse relative to the document's folder, and
// the include page of a whole accounting, which mends values out of range.
#include "kivtest.h"

#include "cardfixture.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "cb_archiviato_parametri.h"
#include "contadatibase.h"
#include "contcampo.h"
#include "dlgconverttoexcel.h"
#include "dlgconverttoexcelbase.h"
#include "dlgconverttohtml.h"
#include "dlgconverttohtmlbase.h"
#include "dlgconverttopdf.h"
#include "dlgconverttopdfbase.h"
#include "dlgconverttoxml.h"
#include "dlgconverttoxmlbase.h"
#include "listacontcampo.h"
#include "modaldialogs.h"
#include "tabcontbasearchiviainclude2.h"
#include "tabconverttoexcelbase.h"
#include "tabconverttohtmloptions.h"
#include "tabconverttopdfbase.h"
#include "tabconverttoxmlbase.h"
#include "userdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

// Returns the page labels in the order shown. The dialog must contain a tab widget with this
// object name, as the result of the search is used unchecked.
QStringList Tabs(QWidget *dialog)
{
    auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QStringList labels;
    for (int i = 0; i < tabs->count(); ++i)
        labels << tabs->tabText(i);
    return labels;
}

// Searches the whole tree below the parent by object name and type, and gives null if either does
// not match. The object names of the widgets are therefore part of what these tests rely on:
// renaming one in a page breaks them.
template <typename T> T *Find(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Two sizes, each with the same string in fields 1 and 3. The order matters: A4 comes first and is
// what a page falls back to for a key not in the list.
ListaContCampo PageSizes()
{
    ListaContCampo sizes;
    for (const char *size : {"A4", "letter"}) {
        ContCampo entry;
        entry.SetString(1, QLatin1String(size));
        entry.SetString(3, QLatin1String(size));
        sizes.Append(entry);
    }
    return sizes;
}

// Turns the whole option set into one string, so a single comparison notices a change in whatever
// field is written to XML. The node belongs to another document and has to be imported, with its
// children, before it can be appended here.
QString Xml(const ParametriDlgXML &params)
{
    QDomDocument dom;
    dom.appendChild(dom.importNode(params.ScriviInXml(), true));
    return dom.toString();
}

// Clicks the real button, so the dialog takes its usual way through accepting and writing the
// pages back. The dialog need not be shown for that.
void Ok(QDialog *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// Answers the file choosers in order and keeps what each was asked; any other question is
// an error of the test.
class FileChooser final : public kiv::UserDialogs
{
public:
    struct Asked
    {
        // True for the chooser that names a file to write, false for the one that picks a file to
        // open.
        bool save = false;
        QString caption;
        QString start;
        QString filter;
    };
    // Used up from the front, one for each chooser opened. An empty string plays the user who
    // cancels. An answer left over at the end fails the test in cleanup.
    QStringList answers;
    QVector<Asked> asked;
    QStringList errors;

protected:
    int DoAsk(const QString &text, int, int defaultButton, const QString &, Icon) override
    {
        // The question is noted and answered with its default, so the code under test runs on and
        // the failure is reported in cleanup.
        errors << QStringLiteral("asked: ") + text;
        return defaultButton;
    }
    QString DoAskPassword(const QString &, bool &ok) override
    {
        // Clearing ok tells the caller that the question was cancelled.
        ok = false;
        errors << QStringLiteral("password");
        return QString();
    }
    bool DoShowNotice(const QString &text, const QString &) override
    {
        errors << QStringLiteral("notice: ") + text;
        return false;
    }
    QString DoChooseOpenFile(const QString &caption, const QString &dir,
                             const QString &filter) override
    {
        return Answer(false, caption, dir, filter);
    }
    QString DoChooseSaveFile(const QString &caption, const QString &dir,
                             const QString &filter) override
    {
        return Answer(true, caption, dir, filter);
    }
    void DoBeep() override {}

private:
    QString Answer(bool save, const QString &caption, const QString &dir, const QString &filter)
    {
        // Recorded before the answers are looked at, so an unexpected chooser is in the list too.
        asked.append({save, caption, dir, filter});
        if (answers.isEmpty()) {
            errors << QStringLiteral("unexpected chooser: ") + caption;
            // With nothing queued the chooser behaves as if cancelled. The early return also keeps
            // takeFirst away from an empty list.
            return QString();
        }
        return answers.takeFirst();
    }
};

} // namespace

class TestConvertDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls these four by name: the first two once around the whole class, init and
    // cleanup around each test function and again for each of its data rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rowExportTabs();
    void includeTabFollowsItsFlag();
    void hiddenIncludePageWritesBackWhatItShowed();
    void pdfRowsPassHiddenValuesThrough();
    void accountingTabs_data();
    void accountingTabs();
    void accountingTitleCarriesComposition();
    void cancelLeavesAccountingOptionsAlone();

    void selectionBoxFollowsTheSelection_data();
    void selectionBoxFollowsTheSelection();
    void restartBoxIsTheNegation();
    void pageSizeByKey_data();
    void pageSizeByKey();
    void emptyPageSizeListReadsEmpty();
    void browseKeepsNamesRelativeToTheDocument_data();
    void browseKeepsNamesRelativeToTheDocument();
    void stylesheetBrowseAsksForAnExistingFile();
    void htmlOptionsPage();

    void periodChoicesMendUnknownLengths();
    void maxPeriodsOutOfRange_data();
    void maxPeriodsOutOfRange();
    void staleViewBecomesTheFirstView();
    void uncheckingARowChangesOnlyThatItem();
    void excelIncludeHasNoViews();
    void rowWithoutViewsDisablesTheViewChoice();

private:
    // Made in init and deleted in cleanup, so it is valid only while a test function runs.
    FileChooser *m_dialogs = nullptr;
    // The dialogs installed before the test, put back in cleanup.
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

void TestConvertDialogs::initTestCase()
{
    KIV_TEST_INIT();
    // A failure here ends the preparation, and Qt Test then skips the test functions, which could
    // not work without the globals.
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo();
    RegisterContDoppia();
}

void TestConvertDialogs::cleanupTestCase()
{
    // Taken down in the reverse order of their making.
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

void TestConvertDialogs::init()
{
    // A new chooser for every data row, so neither queued answers nor recorded questions carry
    // over.
    m_dialogs = new FileChooser;
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
}

void TestConvertDialogs::cleanup()
{
    // Put back before the chooser is deleted, so the installed pointer never refers to a freed
    // object.
    kiv::SetUserDialogs(m_previousDialogs);
    // Copied out before the delete. Unused answers count as errors: the test expected a chooser
    // that never opened. An unused empty answer is caught too, as the check below looks at the
    // length of the list and not at its texts.
    const QStringList errors = m_dialogs->errors + m_dialogs->answers;
    delete m_dialogs;
    m_dialogs = nullptr;
    // Last, because a failing QVERIFY2 returns at once and would leave the steps above undone.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestConvertDialogs::rowExportTabs()
{
    // The number is the export format. The tests pair 1 with Html, 2 with Xml, 3 with Excel and 5
    // with Pdf.
    ConvertTo_Parametri excelParams(3);
    DlgConvertToExcelBase excel(nullptr, &excelParams);
    // Switches the include page off. The Pdf dialog below gets no such call and still shows a
    // single page.
    excel.SetMostraIncludi(false);
    QCOMPARE(Tabs(&excel), QStringList({"Base"}));
    QCOMPARE(excel.windowTitle(), QStringLiteral("Export rows to Excel"));

    ConvertTo_Parametri xmlParams(2);
    DlgConvertToXmlBase xml(nullptr, &xmlParams);
    xml.SetMostraIncludi(false);
    QCOMPARE(Tabs(&xml), QStringList({"Base"}));
    QCOMPARE(xml.windowTitle(), QStringLiteral("Export rows to Xml"));

    ConvertTo_Parametri htmlParams(1);
    DlgConvertToHtmlBase html(nullptr, &htmlParams);
    html.SetMostraIncludi(false);
    QCOMPARE(Tabs(&html), QStringList({"Base", "Html Options"}));
    QCOMPARE(html.windowTitle(), QStringLiteral("Export rows to Html"));

    ConvertTo_Parametri pdfParams(5);
    DlgConvertToPdfBase pdf(nullptr, &pdfParams, PageSizes());
    QCOMPARE(Tabs(&pdf), QStringList({"Base"}));
    QCOMPARE(pdf.windowTitle(), QStringLiteral("Print rows to Pdf"));
    // The dialog is never shown, so isVisible would be false for all its widgets. isHidden tells
    // whether this one was hidden on purpose.
    QVERIFY(Find<QGroupBox>(&pdf, "fileCreationGroupBox")->isHidden());
    QVERIFY(Find<QCheckBox>(&pdf, "restartNumberingCheckBox")->isHidden());
}

void TestConvertDialogs::includeTabFollowsItsFlag()
{
    ConvertTo_Parametri params(1);
    DlgConvertToHtmlBase dialog(nullptr, &params);
    dialog.SetMostraIncludi(false);
    dialog.SetMostraIncludi(true);
    // In a row export the include page is labelled Base as well, so it shows up as a second Base
    // and not under a name of its own.
    QCOMPARE(Tabs(&dialog), QStringList({"Base", "Base", "Html Options"}));
    dialog.SetMostraIncludi(false);
    QCOMPARE(Tabs(&dialog), QStringList({"Base", "Html Options"}));
    // The same value again rebuilds nothing: the page shown stays.
    dialog.SetCurrentTab(1);
    dialog.SetMostraIncludi(false);
    QCOMPARE(dialog.GetCurrentTab(), 1);
}

void TestConvertDialogs::hiddenIncludePageWritesBackWhatItShowed()
{
    ConvertTo_Parametri params(3);
    // Set before the dialog is built, because the pages are filled from the parameters then. OK
    // must write these values back even from a page that is not shown, and not the initial state
    // of its boxes.
    params.ricalcolaTutto = false;
    params.includiStat = false;
    DlgConvertToExcelBase dialog(nullptr, &params);
    dialog.SetMostraIncludi(false);
    Ok(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(params.ricalcolaTutto, false);
    QCOMPARE(params.includiStat, false);
}

void TestConvertDialogs::pdfRowsPassHiddenValuesThrough()
{
    ConvertTo_Parametri params(5);
    params.csIntestazione1 = QStringLiteral("Company");
    params.csIntestazione2 = QStringLiteral("2026");
    // The box for this value is hidden in a row export and holds its negation. False goes in, the
    // box stands checked, and false must come out again.
    params.numerazionePagineProgressiva = false;
    DlgConvertToPdfBase dialog(nullptr, &params, PageSizes());
    Ok(&dialog);
    QCOMPARE(params.csIntestazione1, QStringLiteral("Company"));
    QCOMPARE(params.csIntestazione2, QStringLiteral("2026"));
    QCOMPARE(params.numerazionePagineProgressiva, false);
}

// Composition closes each list, the VAT page stands just before it when the accounting has VAT,
// and Html puts its options after Period.
void TestConvertDialogs::accountingTabs_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("vat");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("title");
    QTest::newRow("Excel without VAT")
        << 3 << false << QStringList({"Base", "Include", "Period", "Composition"})
        << QStringLiteral("Export file to Excel");
    QTest::newRow("Excel with VAT")
        << 3 << true << QStringList({"Base", "Include", "Period", "VAT/Sales tax", "Composition"})
        << QStringLiteral("Export file to Excel");
    QTest::newRow("Html with VAT") << 1 << true
                                   << QStringList({"Base", "Include", "Period", "Html Options",
                                                   "VAT/Sales tax", "Composition"})
                                   << QStringLiteral("Export file to Html");
    QTest::newRow("Xml without VAT")
        << 2 << false << QStringList({"Base", "Include", "Period", "Composition"})
        << QStringLiteral("Export file to Xml");
    QTest::newRow("Pdf with VAT") << 5 << true
                                  << QStringList({"Base", "Include", "Period", "VAT/Sales tax",
                                                  "Composition"})
                                  << QStringLiteral("Create Pdf dossier");
}

void TestConvertDialogs::accountingTabs()
{
    QFETCH(int, format);
    QFETCH(bool, vat);
    QFETCH(QStringList, tabs);
    QFETCH(QString, title);
    cardtest::Accounting book;
    // Checked first, as both pointers are used below without a further test.
    QVERIFY(book.document && book.logic);
    // Set before the dialog is built, because the VAT page depends on it.
    book.logic->DatiBaseConta().ConIva = vat;
    CB_ArchiviaTo_parametri params(format, book.document);
    // The four dialogs are unrelated to this test except for their common base, which is enough to
    // add the composition and to read the title and the pages.
    std::unique_ptr<DlgTabBase> dialog;
    switch (format) {
    case 1:
        dialog = std::make_unique<DlgConvertToHtml>(book.logic, &params);
        break;
    case 2:
        dialog = std::make_unique<DlgConvertToXml>(book.logic, &params);
        break;
    case 3:
        dialog = std::make_unique<DlgConvertToExcel>(book.logic, &params);
        break;
    default:
        dialog = std::make_unique<DlgConvertToPdf>(book.logic, &params, PageSizes());
    }
    // The name __default__ does not appear in the title, unlike an ordinary composition name,
    // which accountingTitleCarriesComposition expects in brackets.
    dialog->AddTabPreferito(QStringLiteral("__default__"), &params, {});
    QCOMPARE(Tabs(dialog.get()), tabs);
    QCOMPARE(dialog->GetTitle(), title);
    // Never a selection in a whole-file export.
    auto *selection = Find<QCheckBox>(dialog.get(), "exportSelectionOnlyCheckBox");
    QVERIFY(selection);
    // The box exists but is hidden. In a row export it takes part, as
    // selectionBoxFollowsTheSelection shows.
    QVERIFY(selection->isHidden());
    // The same two widgets that rowExportTabs expects to be hidden are offered when a whole file
    // is printed.
    if (format == 5) {
        QVERIFY(!Find<QGroupBox>(dialog.get(), "fileCreationGroupBox")->isHidden());
        QVERIFY(!Find<QCheckBox>(dialog.get(), "restartNumberingCheckBox")->isHidden());
    }
}

void TestConvertDialogs::accountingTitleCarriesComposition()
{
    cardtest::Accounting book;
    QVERIFY(book.document && book.logic);
    CB_ArchiviaTo_parametri params(3, book.document);
    DlgConvertToExcel dialog(book.logic, &params);
    dialog.AddTabPreferito(QStringLiteral("Q"), &params, {QStringLiteral("Q")});
    // The name of the composition follows the plain title in square brackets.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export file to Excel [Q]"));
}

void TestConvertDialogs::cancelLeavesAccountingOptionsAlone()
{
    cardtest::Accounting book;
    QVERIFY(book.document && book.logic);
    book.logic->DatiBaseConta().ConIva = true;
    for (const int format : {1, 2, 3, 5}) {
        CB_ArchiviaTo_parametri params(format, book.document);
        params.csFileName = QStringLiteral("out.file");
        // Within the range of the include page, which would otherwise replace it while filling, as
        // in maxPeriodsOutOfRange, and so spoil the comparison at the end.
        params.maxNrPeriodi = 12;
        // Values in range only: the include page mends the others when it fills.
        for (int i = 0; i < params.GetNrElementi(); ++i) {
            // The selected view is looked up by field 1, the key of a view. An item whose key is
            // unknown gets the key of its first view here, just as the page would do it.
            CB_ArchiviaTo_parametri::Item *item = params.GetElemento(i);
            if (item->listaViste.FindByValue(1, item->viewSelected) < 0)
                item->viewSelected = item->listaViste.GetCampo1At(0);
        }
        // Taken after the values were put in range and before the dialog exists, so a change made
        // while filling would be noticed as well as one made by cancelling.
        const QString before = Xml(params);
        std::unique_ptr<DlgTabBase> dialog;
        if (format == 1)
            dialog = std::make_unique<DlgConvertToHtml>(book.logic, &params);
        else if (format == 2)
            dialog = std::make_unique<DlgConvertToXml>(book.logic, &params);
        else if (format == 3)
            dialog = std::make_unique<DlgConvertToExcel>(book.logic, &params);
        else
            dialog = std::make_unique<DlgConvertToPdf>(book.logic, &params, PageSizes());
        dialog->AddTabPreferito(QStringLiteral("A"), &params, {QStringLiteral("A")});
        // Two edits on the pages give the cancel something to throw away. Without them the
        // comparison would hold even if the pages were written back.
        Find<QLineEdit>(dialog.get(), "fileNameEdit")->setText(QStringLiteral("changed"));
        Find<QCheckBox>(dialog.get(), "recheckAccountingCheckBox")->toggle();
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // Compares the whole written form, not just the two edited values.
        QCOMPARE(Xml(params), before);
    }
}

void TestConvertDialogs::selectionBoxFollowsTheSelection_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("Excel") << 3;
    QTest::newRow("Html") << 1;
    QTest::newRow("Xml") << 2;
    QTest::newRow("Pdf") << 5;
}

void TestConvertDialogs::selectionBoxFollowsTheSelection()
{
    QFETCH(int, format);
    for (const bool selection : {true, false}) {
        ConvertTo_Parametri params(format);
        // The field has two roles. Going in, it tells that there is a selection, which decides
        // whether the box can be used. Coming out, it holds the user's choice.
        params.soloSelezione = selection;
        std::unique_ptr<DlgTabBase> dialog;
        if (format == 1)
            dialog = std::make_unique<DlgConvertToHtmlBase>(nullptr, &params);
        else if (format == 2)
            dialog = std::make_unique<DlgConvertToXmlBase>(nullptr, &params);
        else if (format == 3)
            dialog = std::make_unique<DlgConvertToExcelBase>(nullptr, &params);
        else
            dialog = std::make_unique<DlgConvertToPdfBase>(nullptr, &params, PageSizes());
        auto *box = Find<QCheckBox>(dialog.get(), "exportSelectionOnlyCheckBox");
        QCOMPARE(box->isChecked(), selection);
        QCOMPARE(box->isEnabled(), selection);
        // With a selection the user unticks the box, and without one it starts unticked and
        // disabled. Both ways OK has to store false.
        if (selection)
            box->setChecked(false);
        Ok(dialog.get());
        QCOMPARE(params.soloSelezione, false);
    }
}

void TestConvertDialogs::restartBoxIsTheNegation()
{
    ConvertTo_Parametri params(5);
    params.numerazionePagineProgressiva = true;
    // The page is built without its dialog. It fills itself while being constructed, so its boxes
    // can be checked right away.
    TabConvertToPdfBase page(nullptr, &params, PageSizes(), nullptr);
    auto *restart = Find<QCheckBox>(&page, "restartNumberingCheckBox");
    auto *numbers = Find<QCheckBox>(&page, "includePageNumbersCheckBox");
    QVERIFY(numbers->isChecked());
    QVERIFY(!restart->isChecked());
    QVERIFY(restart->isEnabled());
    restart->setChecked(true);
    // Called by name through the meta-object, so the page must keep a slot or invokable method
    // with this name. The result is not checked here, but a call that failed would leave the value
    // true and the next line would fail.
    QMetaObject::invokeMethod(&page, "LeggiDatiDialog");
    // The box says restart and the field says continue: the ticked box must be stored as false.
    QCOMPARE(params.numerazionePagineProgressiva, false);

    // The restart box makes sense only with page numbers, and follows this box in both directions
    // while the page is open.
    numbers->setChecked(false);
    QVERIFY(!restart->isEnabled());
    numbers->setChecked(true);
    QVERIFY(restart->isEnabled());

    // Filled without page numbers, the restart box is disabled from the start.
    params.conNumeroPagina = false;
    params.numerazionePagineProgressiva = false;
    TabConvertToPdfBase off(nullptr, &params, PageSizes(), nullptr);
    QVERIFY(!Find<QCheckBox>(&off, "restartNumberingCheckBox")->isEnabled());
    // A disabled box still shows its stored value, the negation of false, so it is ticked.
    QVERIFY(Find<QCheckBox>(&off, "restartNumberingCheckBox")->isChecked());
}

void TestConvertDialogs::pageSizeByKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("read");
    QTest::newRow("letter") << QStringLiteral("letter") << QStringLiteral("letter")
                            << QStringLiteral("letter");
    // A3 is not in PageSizes, so the first entry is shown. Reading the page back then replaces the
    // stored A3 with A4.
    QTest::newRow("unknown A3") << QStringLiteral("A3") << QStringLiteral("A4")
                                << QStringLiteral("A4");
}

void TestConvertDialogs::pageSizeByKey()
{
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(QString, read);
    ConvertTo_Parametri params(5);
    params.formatoPagina = key;
    TabConvertToPdfBase page(nullptr, &params, PageSizes(), nullptr);
    QCOMPARE(Find<QComboBox>(&page, "pageSizeComboBox")->currentText(), shown);
    QMetaObject::invokeMethod(&page, "LeggiDatiDialog");
    QCOMPARE(params.formatoPagina, read);
}

void TestConvertDialogs::emptyPageSizeListReadsEmpty()
{
    ConvertTo_Parametri params(5);
    TabConvertToPdfBase page(nullptr, &params, ListaContCampo(), nullptr);
    QMetaObject::invokeMethod(&page, "LeggiDatiDialog");
    // With no sizes nothing can be chosen, and reading back stores an empty key whatever was there
    // before.
    QCOMPARE(params.formatoPagina, QString());
}

void TestConvertDialogs::browseKeepsNamesRelativeToTheDocument_data()
{
    QTest::addColumn<QString>("chosen"); // relative to the temporary folder; empty: cancelled
    QTest::addColumn<bool>("inside");
    // For the row outside the folder, this too is relative to the temporary folder and is made
    // absolute before it is compared.
    QTest::addColumn<QString>("shown");
    QTest::newRow("inside the folder")
        << QStringLiteral("book/sub/out.xls") << true << QStringLiteral("sub/out.xls");
    QTest::newRow("outside the folder")
        << QStringLiteral("elsewhere/out.xls") << false << QStringLiteral("elsewhere/out.xls");
    QTest::newRow("cancelled") << QString() << true << QStringLiteral("typed.xls");
}

void TestConvertDialogs::browseKeepsNamesRelativeToTheDocument()
{
    QFETCH(QString, chosen);
    QFETCH(bool, inside);
    QFETCH(QString, shown);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cardtest::Accounting book;
    QVERIFY(book.document);
    // Cleaned so that it compares as plain text with the start path of the chooser below.
    const QString bookFolder = QDir::cleanPath(folder.filePath(QStringLiteral("book")));
    QVERIFY(book.document->SetDefaultDirectory(bookFolder));
    ConvertTo_Parametri params(3);
    params.csFileName = QStringLiteral("typed.xls");
    TabConvertToExcelBase page(book.document, &params, nullptr);
    // A cancelled chooser must answer with an empty string. Passing the empty name through
    // filePath would name the temporary folder itself.
    const QString answer = chosen.isEmpty() ? QString() : QDir::cleanPath(folder.filePath(chosen));
    m_dialogs->answers << answer;
    Find<QPushButton>(&page, "fileNameButton")->click();
    // Three outcomes: book/sub/out.xls lies below the document's folder and is shortened to
    // sub/out.xls, elsewhere/out.xls lies outside it and keeps its full path, and a cancel leaves
    // the typed name.
    const QString expected =
        chosen.isEmpty() || inside ? shown : QDir::cleanPath(folder.filePath(shown));
    // The edit may show the separators of the platform, while the expected name is written with
    // slashes.
    QCOMPARE(QDir::fromNativeSeparators(Find<QLineEdit>(&page, "fileNameEdit")->text()), expected);
    const auto asked = m_dialogs->asked;
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.at(0).save);
    QCOMPARE(asked.at(0).caption, QStringLiteral("Save file"));
    // The chooser starts on the typed name taken against the document's folder.
    QCOMPARE(QDir::cleanPath(asked.at(0).start), bookFolder + QStringLiteral("/typed.xls"));
    QCOMPARE(asked.at(0).filter, QStringLiteral("Excel (*.xls );;All files (*.* )"));
}

void TestConvertDialogs::stylesheetBrowseAsksForAnExistingFile()
{
    ConvertTo_Parametri params(2);
    params.csFileNameStyleSheet = QStringLiteral("old.xsl");
    TabConvertToXmlBase page(nullptr, &params, nullptr);
    // An empty answer, so the user cancels and the old name must remain in the edit.
    m_dialogs->answers << QString();
    Find<QPushButton>(&page, "stylesheetButton")->click();
    QCOMPARE(m_dialogs->asked.size(), 1);
    // The stylesheet of the Xml export is asked for with the chooser for opening. The Html options
    // use the one for saving, as htmlOptionsPage checks.
    QVERIFY(!m_dialogs->asked.at(0).save);
    QCOMPARE(m_dialogs->asked.at(0).caption, QStringLiteral("Select file"));
    QCOMPARE(m_dialogs->asked.at(0).filter,
             QStringLiteral("Xslt (*.xslt *.xsl );;All files (*.* )"));
    QCOMPARE(Find<QLineEdit>(&page, "stylesheetEdit")->text(), QStringLiteral("old.xsl"));
}

// The Html options: every box from its own field and back, the external stylesheet usable
// whatever the two boxes above it say, and its browse naming a file that may not exist yet.
void TestConvertDialogs::htmlOptionsPage()
{
    ConvertTo_Parametri params(1);
    // Opposite values for the two fields, so boxes wired to each other's field would be noticed.
    params.conTableBorder = false;
    params.conTitoliColonne = true;
    params.csFileNameStyleSheet = QStringLiteral("site.css");
    TabConvertToHtmlOptions page(nullptr, &params, nullptr);
    QCOMPARE(page.windowTitle(), QStringLiteral("Html Options"));
    QVERIFY(!Find<QCheckBox>(&page, "tableWithBordersCheckBox")->isChecked());
    QVERIFY(Find<QCheckBox>(&page, "columnsWithHeadersCheckBox")->isChecked());
    QVERIFY(QMetaObject::invokeMethod(&page, "LeggiDatiDialog"));
    QVERIFY(!params.conTableBorder);
    QVERIFY(params.conTitoliColonne);

    auto *useStylesheet = Find<QCheckBox>(&page, "useStylesheetCheckBox");
    QVERIFY(useStylesheet->isChecked());
    useStylesheet->click();
    auto *group = Find<QGroupBox>(&page, "externalStylesheetGroupBox");
    // Unticking the stylesheet box must not lock the name of the external file.
    QVERIFY(group->isEnabled());
    QVERIFY(Find<QLineEdit>(&page, "fileNameEdit")->isEnabled());
    // Unticked until now: the click ticks it, and reading back below has to find true.
    Find<QCheckBox>(&page, "includeStylesheetCheckBox")->click();
    QVERIFY(QMetaObject::invokeMethod(&page, "LeggiDatiDialog"));
    QVERIFY(!params.useStyleSheet);
    QVERIFY(params.embedStyleSheet);
    QCOMPARE(params.csFileNameStyleSheet, QStringLiteral("site.css"));

    m_dialogs->answers << QString();
    Find<QPushButton>(&page, "fileNameButton")->click();
    QCOMPARE(m_dialogs->asked.size(), 1);
    QVERIFY(m_dialogs->asked.at(0).save);
    QCOMPARE(m_dialogs->asked.at(0).caption, QStringLiteral("Select file"));
    QCOMPARE(m_dialogs->asked.at(0).filter, QStringLiteral("Css (*.css );;All files (*.* )"));
    QCOMPARE(Find<QLineEdit>(&page, "fileNameEdit")->text(), QStringLiteral("site.css"));

    // A second fill shows the parameters again and drops what was not read back.
    Find<QCheckBox>(&page, "exportAsDataCheckBox")->click();
    params.conSaltoPagina = true;
    QVERIFY(QMetaObject::invokeMethod(&page, "AggiornaDatiDialog"));
    QVERIFY(!Find<QCheckBox>(&page, "exportAsDataCheckBox")->isChecked());
    QVERIFY(Find<QCheckBox>(&page, "preservePageBreaksCheckBox")->isChecked());
    // This one was read back as false earlier in the test, so it survives the fill.
    QVERIFY(!Find<QCheckBox>(&page, "useStylesheetCheckBox")->isChecked());
}

void TestConvertDialogs::periodChoicesMendUnknownLengths()
{
    cardtest::Accounting book;
    QVERIFY(book.document);
    CB_ArchiviaTo_parametri params(1, book.document);
    // Five months is a length neither list offers. The accounts fall back to Daily, stored as -1,
    // and the VAT periods to one month, stored as 1.
    params.contiPeriodiNrMesi = 5;
    params.ivaPeriodiNrMesi = 5;
    // The second argument tells whether the page offers a choice of views. excelIncludeHasNoViews
    // passes false.
    TabContBaseArchiviaInclude2 page(&params, true, nullptr);
    QCOMPARE(Find<QComboBox>(&page, "accountsPeriodComboBox")->currentText(),
             QStringLiteral("Daily"));
    QCOMPARE(Find<QComboBox>(&page, "vatPeriodComboBox")->currentText(), QStringLiteral("1 Month"));
    QCOMPARE(Find<QComboBox>(&page, "vatPeriodComboBox")->count(), 6);
    QCOMPARE(Find<QComboBox>(&page, "accountsPeriodComboBox")->count(), 7);
    QMetaObject::invokeMethod(&page, "LeggiDatiDialog");
    QCOMPARE(params.contiPeriodiNrMesi, -1);
    QCOMPARE(params.ivaPeriodiNrMesi, 1);
}

void TestConvertDialogs::maxPeriodsOutOfRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("shown");
    // Three stages: the value stored before, the parameter once the page is filled, and what the
    // box shows. A stored 0 is mended to 1000, and the box, which goes no higher than 36, shows
    // 36.
    QTest::newRow("0") << 0 << 1000 << 36;
    QTest::newRow("5000") << 5000 << 1000 << 36;
    // The parameter accepts 500, so filling leaves it alone, but the box cannot show it and
    // displays 36.
    QTest::newRow("500 kept as written") << 500 << 500 << 36;
    QTest::newRow("12") << 12 << 12 << 12;
}

void TestConvertDialogs::maxPeriodsOutOfRange()
{
    QFETCH(int, stored);
    QFETCH(int, filled);
    QFETCH(int, shown);
    cardtest::Accounting book;
    QVERIFY(book.document);
    CB_ArchiviaTo_parametri params(1, book.document);
    params.maxNrPeriodi = stored;
    TabContBaseArchiviaInclude2 page(&params, true, nullptr);
    // Checked before anything is read back: the parameter was already mended while the page was
    // being built.
    QCOMPARE(params.maxNrPeriodi, filled);
    QCOMPARE(Find<QSpinBox>(&page, "maxPeriodsSpinBox")->value(), shown);
    QMetaObject::invokeMethod(&page, "LeggiDatiDialog");
    // Reading back stores what the box shows, so the 500 that filling had kept becomes 36 here.
    QCOMPARE(params.maxNrPeriodi, shown);
}

// A stored view the table no longer has becomes the item's first view as soon as the page is
// filled, and the row names it.
void TestConvertDialogs::staleViewBecomesTheFirstView()
{
    cardtest::Accounting book;
    QVERIFY(book.document);
    CB_ArchiviaTo_parametri params(1, book.document);
    int tableItem = -1;
    for (int i = 0; i < params.GetNrElementi(); ++i) {
        // Some items, such as reports, have no views. The test needs the first one that has at
        // least one.
        if (params.GetElemento(i)->listaViste.GetCount() > 0) {
            tableItem = i;
            break;
        }
    }
    QVERIFY(tableItem >= 0);
    CB_ArchiviaTo_parametri::Item *item = params.GetElemento(tableItem);
    const ContCampo first = item->listaViste.At(0);
    item->viewSelected = QStringLiteral("Gone");
    TabContBaseArchiviaInclude2 page(&params, true, nullptr);
    // Field 1 is the key stored in the item and field 3 the text shown. The row below uses field
    // 3, as the item's description followed by the view in brackets.
    QCOMPARE(item->viewSelected, first.Valore(1));
    auto *list = Find<QListView>(&page, "tablesList");
    // Row i of the list stands for item i of the parameters, which is what lets the tests use one
    // index for both.
    QCOMPARE(list->model()->index(tableItem, 0).data().toString(),
             item->descr + QStringLiteral(" [") + first.Valore(3) + QLatin1Char(']'));

    // Another view chosen goes into the item at once and renames the row.
    if (item->listaViste.GetCount() < 2)
        return;
    // The view box works on the current row, so the row has to be selected before a view is
    // chosen.
    list->setCurrentIndex(list->model()->index(tableItem, 0));
    auto *views = Find<QComboBox>(&page, "tablesViewComboBox");
    QVERIFY(views->isEnabled());
    views->setCurrentIndex(1);
    QCOMPARE(item->viewSelected, item->listaViste.At(1).Valore(1));
    QCOMPARE(list->model()->index(tableItem, 0).data().toString(),
             item->descr + QStringLiteral(" [") + item->listaViste.At(1).Valore(3) +
                 QLatin1Char(']'));
}

void TestConvertDialogs::uncheckingARowChangesOnlyThatItem()
{
    cardtest::Accounting book;
    QVERIFY(book.document);
    CB_ArchiviaTo_parametri params(1, book.document);
    QVERIFY(params.GetNrElementi() >= 2);
    QList<bool> before;
    for (int i = 0; i < params.GetNrElementi(); ++i) {
        // All items start as printed, whatever their defaults, so the one unticked row is the
        // single difference expected.
        params.GetElemento(i)->print = true;
        before << true;
    }
    TabContBaseArchiviaInclude2 page(&params, true, nullptr);
    // The generic model has no items to tick, so the test relies on the page using a
    // QStandardItemModel.
    auto *model = qobject_cast<QStandardItemModel *>(Find<QListView>(&page, "tablesList")->model());
    // The second row, so that a change landing on the first item by mistake would be noticed.
    model->item(1)->setCheckState(Qt::Unchecked);
    QMetaObject::invokeMethod(&page, "LeggiDatiDialog");
    // From here on the list holds the expected result and no longer the starting state.
    before[1] = false;
    QList<bool> after;
    for (int i = 0; i < params.GetNrElementi(); ++i)
        after << params.GetElemento(i)->print;
    QCOMPARE(after, before);
}

void TestConvertDialogs::excelIncludeHasNoViews()
{
    cardtest::Accounting book;
    QVERIFY(book.document);
    CB_ArchiviaTo_parametri params(3, book.document);
    TabContBaseArchiviaInclude2 page(&params, false, nullptr);
    // Without views the box and its label are hidden altogether, not just disabled as they are for
    // a row without views in the other formats.
    QVERIFY(Find<QComboBox>(&page, "tablesViewComboBox")->isHidden());
    QVERIFY(Find<QLabel>(&page, "tablesViewLabel")->isHidden());
    auto *list = Find<QListView>(&page, "tablesList");
    // The rows carry the bare description, with no view in brackets.
    for (int i = 0; i < params.GetNrElementi(); ++i)
        QCOMPARE(list->model()->index(i, 0).data().toString(), params.GetElemento(i)->descr);
}

// A report has no views: choosing its row leaves the view box showing, but not usable.
void TestConvertDialogs::rowWithoutViewsDisablesTheViewChoice()
{
    cardtest::Accounting book;
    QVERIFY(book.document);
    CB_ArchiviaTo_parametri params(1, book.document);
    // Looks for the first item with views and the first without, and needs both to be able to
    // switch between them.
    int table = -1;
    int report = -1;
    for (int i = 0; i < params.GetNrElementi(); ++i) {
        const bool views = params.GetElemento(i)->listaViste.GetCount() > 0;
        if (views && table < 0)
            table = i;
        if (!views && report < 0)
            report = i;
    }
    QVERIFY(table >= 0);
    QVERIFY(report >= 0);
    TabContBaseArchiviaInclude2 page(&params, true, nullptr);
    auto *list = Find<QListView>(&page, "tablesList");
    auto *views = Find<QComboBox>(&page, "tablesViewComboBox");
    // The row with views comes first, so the box is seen to go from usable to disabled.
    list->setCurrentIndex(list->model()->index(table, 0));
    QVERIFY(views->isEnabled());
    list->setCurrentIndex(list->model()->index(report, 0));
    QVERIFY(!views->isHidden());
    QVERIFY(!views->isEnabled());
    QCOMPARE(list->model()->index(report, 0).data().toString(), params.GetElemento(report)->descr);
}

// Supplies the main function and the application object, which must exist before the first widget
// is made, and then runs the private slots of the class.
QTEST_MAIN(TestConvertDialogs)

#include "tst_convertdialogs.moc"
