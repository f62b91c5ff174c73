// Every text of the menus in the user's language, on a real display: a document of each kind
// (the shipped templates of the language, and a report layout made in code where no template
// exists) is opened in the main window, once with the program in English and once in German,
// French or Italian, and every menu bar title, menu and submenu entry, tool bar tooltip and
// entry of the table's right-click menu is read in both. A text of the translated program that
// is equal to the text at the same place in the English one was never translated: the test
// lists each with its place and fails, unless the text is one that stays as it is in every
// language (the table below, each with its reason). The lookup of a text that the translation
// sources do not hold gives back the English source, so the test sees what the untranslated-
// texts check cannot: a text translated at run time but never marked for extraction.
#include "kiv70.h"

#include "yearfixture.h"

#include "appglobals.h"
#include "appicons.h"
#include "cambibasewindow.h"
#include "cassabasewindow.h"
#include "contabasewindow.h"
#include "contbase.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "contprosp1.h"
#include "doppiabasewindow.h"
#include "filecartella.h"
#include "impostazionibase.h"
#include "internetportal.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivrubrica.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "kivtest.h"
#include "languagedll.h"
#include "localfileopener.h"
#include "pr2app.h"
#include "prospbasewindow.h"
#include "rubrbasewindow.h"
#include "scripteddialogs.h"
#include "shortcutkeys.h"
#include "storicocambi.h"
#include "tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

namespace {

// One text the user reads: where it shows (the English path, for the report) and the key of
// its place (menu and entry positions), the same in every language.
struct Shown
{
    QString place;
    QString path;
    QString text;
};

// Texts that stay as they are in a language (or several, separated by blanks), with the reason.
struct Kept
{
    const char *text;
    const char *languages;
    const char *reason;
};

const Kept KeptTexts[] = {
    {"Format", "de fr", "the same word in German and French"},
    {"Links", "de", "German names hyperlinks with the English word, as the German translation "
                    "does throughout (\"Link öffnen\")"},
    {"Cascade", "fr", "the French word for windows laid one over the other"},
    {"File", "it", "Italian names the File menu with the English word"},
    {"JavaScripts", "de fr", "the scripting language's name, which German and French keep"},
    {"8 points", "fr", "the same words in French"},
    {"10 points", "fr", "the same words in French"},
    {"12 points", "fr", "the same words in French"},
    {"14 points", "fr", "the same words in French"},
};

const Kept *FindKept(const QString &text, const QString &language)
{
    for (const Kept &kept : KeptTexts) {
        if (text == QString::fromUtf8(kept.text) &&
            QString::fromLatin1(kept.languages).split(QLatin1Char(' ')).contains(language))
            return &kept;
    }
    return nullptr;
}

// The Window menu names the open documents by their files: a file's name is the file
// system's, in no language.
bool IsFileName(const QString &text)
{
    return text.endsWith(QLatin1String(".ac2")) && text.contains(QLatin1Char('/'));
}

QString Clean(const QString &text)
{
    QString clean = text;
    // The accelerator mark and the shortcut shown after a tab are no part of the words.
    const int tab = clean.indexOf(QLatin1Char('\t'));
    if (tab >= 0)
        clean.truncate(tab);
    clean.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return clean.trimmed();
}

// A text with no word in it (numbers, signs) has nothing to translate.
bool HasWords(const QString &text)
{
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
    return letters.match(text).hasMatch();
}

void CollectMenu(QMenu *menu, const QString &place, const QString &path, QVector<Shown> &texts,
                 QSet<QMenu *> &visited)
{
    if (!menu || visited.contains(menu))
        return;
    visited.insert(menu);
    // The entries as the menu shows them when it opens.
    emit menu->aboutToShow();
    int position = 0;
    for (QAction *action : menu->actions()) {
        ++position;
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString entryPlace = place + QLatin1Char('/') + QString::number(position);
        const QString entryPath = path + QLatin1String(" > ") + Clean(action->text());
        texts.append({entryPlace, entryPath, Clean(action->text())});
        if (action->menu())
            CollectMenu(action->menu(), entryPlace, entryPath, texts, visited);
    }
}

// The kinds: the template of the language (%1: en, de, fr or it; the English walk opens the
// English one, as a user of the English program would) or, where none ships, a document of
// the kind made in code. A template holds texts of its own language (the names of its
// compositions, of its tables and columns), which the menus show as they are.
struct Kind
{
    const char *name;
    const char *file; // null: made in code
    const char *kind; // for a document made in code
};

const Kind Kinds[] = {
    {"double entry", "company-%1.ac2", nullptr},
    {"double entry with VAT", "ch-company-vat-effective-%1.ac2", nullptr},
    {"multi-currency", "ch-multicurrency-%1.ac2", nullptr},
    {"income & expense", "association-%1.ac2", nullptr},
    {"cash book", "household-%1.ac2", nullptr},
    {"address book", "addressbook-%1.ac2", nullptr},
    {"exchange rates", "exchange.ac2", nullptr},
    {"report layout", nullptr, "100.500.100"},
};

} // namespace

class TestMenuTranslationsXvfb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menusTranslated_data();
    void menusTranslated();
    void germanEditMenuPicture();

private:
    QVector<Shown> Walk(const QString &file, const QString &language);

    QTemporaryDir m_dir;
    std::unique_ptr<Pr2App> m_application;
};

void TestMenuTranslationsXvfb::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    QApplication::setQuitOnLastWindowClosed(false);
    m_application = std::make_unique<Pr2App>();
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    settings->CheckForProgramUpdate = false;
    settings->DownloadNews = false;
    InternetPortal::SetNetworkAllowed(false);
    // Every translation shipped with the program, complete or not: a missing text must show
    // here as English, not take the whole language away.
    QVERIFY(LanguageDll::Instance()->LoadModules(QStringLiteral(KIVANO_LANG_DIR)) >= 3);
    RegisterContDoppia();
    RegisterContCassa();
    RegisterStoricoCambi();
    RegisterKivRubrica();
    RegisterContProsp1();
    KDWindowMangager::ClearWindowClasses();
    RubrBaseWindow::Register();
    CambiBaseWindow::Register();
    DoppiaBaseWindow::Register();
    CassaBaseWindow::Register();
    ProspBaseWindow::Register();
    ContaBaseWindow::Register();
    ContBase::SetShortcutTextProvider([](int kind) { return GetShortcutText(kind); });
    KivTableModel::SetIconLoader(
        [](const QString &name) { return LoadAppIcon(name.toLatin1().constData()); });
    // Nothing leaves the test.
    kiv::SetUrlOpener([](const QString &) { return true; });
    kiv::SetLocalFileOpener([](const QString &) { return true; });
}

void TestMenuTranslationsXvfb::cleanupTestCase()
{
    kiv::SetLocalFileOpener({});
    kiv::SetUrlOpener({});
    ContBase::SetShortcutTextProvider({});
    KDWindowMangager::ClearWindowClasses();
    LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("en_US"));
    m_application.reset();
}

void TestMenuTranslationsXvfb::menusTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    for (const char *language : {"de", "fr", "it"}) {
        for (int k = 0; k < int(std::size(Kinds)); ++k)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                QLatin1String(language), QLatin1String(Kinds[k].name))))
                << QString::fromLatin1(language) << k;
    }
}

QVector<Shown> TestMenuTranslationsXvfb::Walk(const QString &file, const QString &language)
{
    QVector<Shown> texts;
    // Both walks start from the same lists of recent files: the opened file is added to them.
    for (int list = 0; list < 4; ++list)
        ToolMgr::GetImpostazioni()->ClearFileList(list);
    LanguageDll::Instance()->SetProgramLanguage(language);
    auto window = std::make_unique<kiv70>();
    window->initMainWindow();
    window->resize(1200, 800);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return texts;
    window->open(file);
    KivDataWindow *documentWindow = window->GetWindowManager()->currentKivWindow();
    if (!documentWindow)
        return texts;

    QSet<QMenu *> visited;
    int position = 0;
    for (QAction *title : window->menuBar()->actions()) {
        ++position;
        if (!title->menu() || !title->isVisible())
            continue;
        const QString place = QStringLiteral("menu bar/%1").arg(position);
        const QString path = Clean(title->menu()->title());
        texts.append({place, path, path});
        CollectMenu(title->menu(), place, path, texts, visited);
    }

    QList<QToolBar *> bars;
    for (QToolBar *bar : window->findChildren<QToolBar *>()) {
        if (bar->parentWidget() == window.get())
            bars << bar;
    }
    TabDatiView *view = documentWindow->currentTabDatiView();
    if (view)
        bars << view->floatingToolBar();
    for (QToolBar *bar : qAsConst(bars)) {
        if (!bar)
            continue;
        position = 0;
        for (QAction *action : bar->actions()) {
            ++position;
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QString place =
                QStringLiteral("tool bar %1/%2").arg(bar->objectName()).arg(position);
            const QString path = QStringLiteral("Tool bar %1 > %2 (tooltip)")
                                     .arg(bar->objectName(), Clean(action->text()));
            texts.append({place, path, Clean(action->toolTip())});
        }
    }

    // The table's right-click menu over one cell and over whole rows.
    if (view && view->tableView() && view->tableView()->model() &&
        view->tableView()->model()->rowCount() > 0) {
        KivTableView *table = view->tableView();
        table->setCurrentIndex(table->model()->index(0, 0));
        table->selectionModel()->select(table->model()->index(0, 0),
                                        QItemSelectionModel::ClearAndSelect);
        std::unique_ptr<QMenu> cell(view->buildTableContextMenu());
        QSet<QMenu *> seen;
        CollectMenu(cell.get(), QStringLiteral("cell menu"), QStringLiteral("Table menu (cell)"),
                    texts, seen);
        table->selectRow(0);
        std::unique_ptr<QMenu> rows(view->buildTableContextMenu());
        seen.clear();
        CollectMenu(rows.get(), QStringLiteral("row menu"), QStringLiteral("Table menu (rows)"),
                    texts, seen);
    }

    for (KivCartella *document : ToolMgr::GetCartMgr()->GetDocuments())
        document->SetModified(false);
    window->GetWindowManager()->closeAllSubWindows();
    window.reset();
    return texts;
}

void TestMenuTranslationsXvfb::menusTranslated()
{
    QFETCH(QString, language);
    QFETCH(int, kind);
    const Kind &entry = Kinds[kind];
    QString file;
    QString englishFile;
    if (entry.file) {
        const QDir examples(QStringLiteral(KIVANO_EXAMPLES_DIR));
        file = examples.filePath(QString::fromLatin1(entry.file).arg(language));
        englishFile = examples.filePath(QString::fromLatin1(entry.file).arg(QLatin1String("en")));
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        QVERIFY2(QFileInfo::exists(englishFile), qPrintable(englishFile));
    } else {
        file = m_dir.filePath(QString::fromLatin1(entry.kind).replace(QLatin1Char('.'),
                                                                        QLatin1Char('_')) +
                              QLatin1String(".ac2"));
        if (!QFileInfo::exists(file)) {
            yeartest::Holder holder(IdApplicazione::FromString(QLatin1String(entry.kind)));
            QVERIFY(holder.document);
            QVERIFY(FileCartella::SaveAs(*holder.document, file, false, false));
        }
        englishFile = file;
    }

    ScriptedDialogs dialogs;
    dialogs.CancelWhenUnscripted();
    const QVector<Shown> english = Walk(englishFile, QStringLiteral("en_US"));
    const QVector<Shown> translated = Walk(file, language);
    LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("en_US"));
    QVERIFY2(english.size() > 20, qPrintable(QString::number(english.size())));

    QHash<QString, const Shown *> byPlace;
    for (const Shown &shown : english)
        byPlace.insert(shown.place, &shown);
    QStringList untranslated;
    QStringList unmatched;
    for (const Shown &shown : translated) {
        const Shown *source = byPlace.value(shown.place);
        if (!source) {
            unmatched << shown.place + QLatin1String(": ") + shown.text;
            continue;
        }
        if (shown.text != source->text || !HasWords(shown.text) || IsFileName(shown.text) ||
            FindKept(shown.text, language))
            continue;
        untranslated << QStringLiteral("\"%1\" at %2").arg(shown.text, source->path);
    }
    untranslated.removeDuplicates();
    // Every one on a line of its own: a failure message is cut after a thousand characters.
    for (const QString &line : qAsConst(untranslated))
        qWarning("untranslated: %s", qPrintable(line));
    // The same entries in both languages: a menu of the translated program that lacks one or
    // has one more is no menu of the same document.
    QVERIFY2(unmatched.isEmpty(), qPrintable(unmatched.join(QLatin1Char('\n'))));
    QCOMPARE(translated.size(), english.size());
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringLiteral("%1 texts in English:\n").arg(untranslated.size()) +
                        untranslated.join(QLatin1Char('\n'))));
}

void TestMenuTranslationsXvfb::germanEditMenuPicture()
{
    // The German program with the German template of a Swiss company with VAT, its Edit menu
    // opened from the menu bar: the picture of the manual (KIV_SCREENSHOT_DIR), drawn by the
    // program itself: the window, and the open menu at its place over it.
    const QString file = QDir(QStringLiteral(KIVANO_EXAMPLES_DIR))
                             .filePath(QStringLiteral("ch-company-vat-effective-de.ac2"));
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    ScriptedDialogs dialogs;
    dialogs.CancelWhenUnscripted();
    for (int list = 0; list < 4; ++list)
        ToolMgr::GetImpostazioni()->ClearFileList(list);
    LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("de_DE"));
    const auto english =
        qScopeGuard([] { LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("en_US")); });
    auto window = std::make_unique<kiv70>();
    window->initMainWindow();
    window->resize(1024, 720);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->open(file);
    KivDataWindow *documentWindow = window->GetWindowManager()->currentKivWindow();
    QVERIFY(documentWindow);
    QVERIFY(window->GetMdiArea()->activeSubWindow());
    window->GetMdiArea()->activeSubWindow()->showMaximized();
    TabDatiView *view = documentWindow->currentTabDatiView();
    QVERIFY(view);
    QMenu *edit = view->menus().value(0);
    QVERIFY(edit);
    QCOMPARE(edit->title(), QStringLiteral("&Bearbeiten"));
    QStringList texts;
    for (QAction *action : edit->actions()) {
        if (!action->isSeparator())
            texts << Clean(action->text());
    }
    QVERIFY2(texts.contains(QStringLiteral("Ausschneiden")) &&
                 texts.contains(QStringLiteral("Zeilen einfügen...")) &&
                 texts.contains(QStringLiteral("Zeilenschutz aufheben...")),
             qPrintable(texts.join(QLatin1String(", "))));

    QAction *title = nullptr;
    for (QAction *action : window->menuBar()->actions()) {
        if (action->menu() == edit)
            title = action;
    }
    QVERIFY(title);
    window->menuBar()->setActiveAction(title);
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    QImage picture = window->grab().toImage();
    QVERIFY(HasWords(texts.join(QLatin1Char(' '))));
    {
        QPainter painter(&picture);
        painter.drawPixmap(edit->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()),
                           edit->grab());
    }
    edit->hide();
    QVERIFY(!picture.isNull());
    const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(picture.save(QDir(folder).filePath(QStringLiteral("de-main-window-edit-menu.png")),
                             "PNG"));
    }
    for (KivCartella *document : ToolMgr::GetCartMgr()->GetDocuments())
        document->SetModified(false);
    window->GetWindowManager()->closeAllSubWindows();
}

QTEST_MAIN(TestMenuTranslationsXvfb)
#include "tst_menutranslations_xvfb.moc"
