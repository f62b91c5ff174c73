// Every access key (the letter after "&" that Alt, or the letter alone in an open menu, goes
// to) leads to one place, in every language the program ships: a document of each kind is
// opened in the main window with the program in English, German, French and Italian; the menu
// bar's titles, the entries of each menu and submenu (the table's right-click menus included)
// and the widgets of each dialog that a menu or tool bar command opens (each page of a tabbed
// or stacked dialog with the widgets around the pages) are read, and a letter that two of them
// share in one place is listed with the place and fails the test, unless it stands in the
// table of accepted clashes below with its reason. With two entries on one letter, the key
// only moves between them (a menu) or reaches the first (a dialog): the user of the German
// program pressed Alt+D for "Daten" and got "Datei".
#include "kiv70.h"

#include "yearfixture.h"

#include "accountingreportengine.h"
#include "appglobals.h"
#include "appicons.h"
#include "cambibasewindow.h"
#include "cassabasewindow.h"
#include "contabasewindow.h"
#include "contbase.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "contprosp1.h"
#include "conversionefilevecchi.h"
#include "dlgimportamov.h"
#include "doppiabasestampa2jccreator.h"
#include "doppiabasewindow.h"
#include "esportatoriarchivia.h"
#include "filecartella.h"
#include "importamov.h"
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
#include "modaldialogs.h"
#include "pr2app.h"
#include "prospbasewindow.h"
#include "reportsemplicecreator.h"
#include "righetestoreader.h"
#include "rubrbasewindow.h"
#include "scripteddialogs.h"
#include "sendfilebymail.h"
#include "shortcutkeys.h"
#include "storicocambi.h"
#include "tabdatiview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace {

// Clashes accepted in one place, with the reason: the place as the report names it (the
// English path of the menu or the dialog's class), the languages ("*": all) and the letter.
struct Accepted
{
    const char *place;
    const char *languages;
    const char *key;
    const char *reason;
};

const Accepted AcceptedClashes[] = {
    // None yet: a clash is a fault of the texts, mended in the translation (or the source).
    {nullptr, nullptr, nullptr, nullptr},
};

const Accepted *FindAccepted(const QString &place, const QString &language, QChar key)
{
    for (const Accepted &entry : AcceptedClashes) {
        if (!entry.place)
            continue;
        const QString languages = QString::fromLatin1(entry.languages);
        if (place == QString::fromUtf8(entry.place) &&
            (languages == QLatin1String("*") ||
             languages.split(QLatin1Char(' ')).contains(language)) &&
            QString::fromUtf8(entry.key) == QString(key))
            return &entry;
    }
    return nullptr;
}

// The access key of a text: the character after a single "&" ("&&" is an ampersand), lower
// case as Qt matches it; a null character when there is none.
QChar AccessKey(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (text.at(i + 1).isSpace())
            continue;
        return text.at(i + 1).toLower();
    }
    return QChar();
}

QString Clean(const QString &text)
{
    QString clean = text;
    const int tab = clean.indexOf(QLatin1Char('\t'));
    if (tab >= 0)
        clean.truncate(tab);
    clean.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return clean.trimmed();
}

struct Keyed
{
    QChar key;
    QString text;
};

// The clashes among the entries of one place: "place: Alt+x: "a", "b"".
QStringList Clashes(const QString &place, const QString &language,
                    const QVector<Keyed> &entries)
{
    QMap<QChar, QStringList> byKey;
    for (const Keyed &entry : entries) {
        if (!entry.key.isNull())
            byKey[entry.key].append(QLatin1Char('"') + entry.text + QLatin1Char('"'));
    }
    // The letters in use there, so that a free one can be chosen for the mend.
    QString inUse;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        inUse += it.key();
    QStringList found;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() < 2 || FindAccepted(place, language, it.key()))
            continue;
        found.append(QStringLiteral("%1 [%2]: Alt+%3: %4 (in use: %5)")
                         .arg(place, language, QString(it.key()),
                              it.value().join(QLatin1String(", ")), inUse));
    }
    return found;
}

// The keyed widgets under root that show with it, pages of tab and stacked widgets left out:
// those go to pages, each a place of its own together with what surrounds it.
void CollectWidgets(QWidget *root, QVector<Keyed> &entries, QVector<QWidget *> &pages)
{
    for (QObject *object : root->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget || widget->isHidden() || widget->isWindow())
            continue;
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->tabBar()->isTabVisible(i))
                    entries.append({AccessKey(tabs->tabText(i)), Clean(tabs->tabText(i))});
                pages.append(tabs->widget(i));
            }
            continue;
        }
        if (auto *stack = qobject_cast<QStackedWidget *>(widget)) {
            for (int i = 0; i < stack->count(); ++i)
                pages.append(stack->widget(i));
            continue;
        }
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->buddy() ? label->text() : QString();
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            text = group->title();
        if (!text.isEmpty())
            entries.append({AccessKey(text), Clean(text)});
        CollectWidgets(widget, entries, pages);
    }
}

void CheckWidgetPlace(QWidget *root, const QString &place, const QString &language,
                      QVector<Keyed> around, QStringList &found)
{
    QVector<QWidget *> pages;
    CollectWidgets(root, around, pages);
    if (pages.isEmpty()) {
        found.append(Clashes(place, language, around));
        return;
    }
    for (QWidget *page : qAsConst(pages)) {
        const QString pagePlace =
            place + QLatin1String(" / ") +
            (page->objectName().isEmpty() ? QString::fromLatin1(page->metaObject()->className())
                                          : page->objectName());
        CheckWidgetPlace(page, pagePlace, language, around, found);
    }
}

// The entries of a menu and its submenus, each menu a place.
void CheckMenu(QMenu *menu, const QString &place, const QString &language, QStringList &found,
               QSet<QMenu *> &visited)
{
    if (!menu || visited.contains(menu))
        return;
    visited.insert(menu);
    emit menu->aboutToShow();
    QVector<Keyed> entries;
    QVector<QPair<QMenu *, QString>> submenus;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        entries.append({AccessKey(action->text()), Clean(action->text())});
        if (action->menu())
            submenus.append({action->menu(), place + QLatin1String(" > ") + Clean(action->text())});
    }
    found.append(Clashes(place, language, entries));
    for (const auto &submenu : qAsConst(submenus))
        CheckMenu(submenu.first, submenu.second, language, found, visited);
}

// Checks each dialog shown while armed, then closes it as a user cancelling it.
class DialogInspector : public QObject
{
public:
    DialogInspector(const QString &language, QStringList &found, QSet<QString> &seen)
        : m_language(language), m_found(found), m_seen(seen)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &DialogInspector::Poll);
    }
    void Arm() { m_timer.start(); }
    void Disarm() { m_timer.stop(); }
    int inspected = 0;

private:
    void Poll()
    {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        const QString place = QString::fromLatin1(modal->metaObject()->className()) +
                              (modal->objectName().isEmpty() ? QString()
                                                             : QLatin1Char(' ') + modal->objectName());
        if (!m_seen.contains(place)) {
            m_seen.insert(place);
            ++inspected;
            CheckWidgetPlace(modal, place, m_language, {}, m_found);
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            QAbstractButton *escape = box->escapeButton();
            if (escape)
                escape->click();
            else
                box->reject();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    QString m_language;
    QStringList &m_found;
    QSet<QString> &m_seen;
    QTimer m_timer;
};

// The kinds: the template of the language where one ships, else a document made in code.
struct Kind
{
    const char *name;
    const char *file; // %1: en, de, fr or it; null: made in code
    const char *kind; // for a document made in code
};

const Kind Kinds[] = {
    {"double entry with VAT", "ch-company-vat-effective-%1.ac2", nullptr},
    {"multi-currency", "ch-multicurrency-%1.ac2", nullptr},
    {"income & expense", "association-%1.ac2", nullptr},
    {"cash book", "household-%1.ac2", nullptr},
    {"address book", "addressbook-%1.ac2", nullptr},
    {"exchange rates", "exchange.ac2", nullptr},
    {"report layout", nullptr, "100.500.100"},
};

} // namespace

class TestAccessKeysXvfb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void accessKeyOf_data();
    void accessKeyOf();
    void clashesFound();
    void oneKeyOnePlace_data();
    void oneKeyOnePlace();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Pr2App> m_application;
    // Dialogs already checked in a language (class and object name), by language.
    QHash<QString, QSet<QString>> m_dialogsSeen;
};

void TestAccessKeysXvfb::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    // Without a site "Check for updates" is disabled: with the test run's site and no network
    // it waits the whole check time for an answer that never comes, in every document walked.
    // Its progress box has no access keys to check.
    qunsetenv("KIVANO_SITE_ROOT");
    QApplication::setQuitOnLastWindowClosed(false);
    m_application = std::make_unique<Pr2App>();
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    settings->CheckForProgramUpdate = false;
    settings->DownloadNews = false;
    InternetPortal::SetNetworkAllowed(false);
    QVERIFY(LanguageDll::Instance()->LoadModules(QStringLiteral(KIVANO_LANG_DIR)) >= 3);
    // The program's own set-up, as its start does it.
    RegisterContDoppia();
    RegisterContCassa();
    InstallaImportatoreEstratti();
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
    InstallAccountingReportEngine();
    InstallBilancioGruppiArchivio();
    ConversioneFileVecchi::Installa();
    RigheTestoReader::Installa();
    EsportatoriArchivia::Installa();
    kiv::InstallEnhancedStatementArchive();
    InstallImportOptionsDialogs();
    // Nothing leaves the test.
    kiv::SetUrlOpener([](const QString &) { return true; });
    kiv::SetLocalFileOpener([](const QString &) { return true; });
    kiv::SetProgramRunner([](const QString &, const QStringList &) { return 0; });
    kiv::SetItemShower([](const QString &) { return true; });
}

void TestAccessKeysXvfb::cleanupTestCase()
{
    kiv::SetItemShower({});
    kiv::SetProgramRunner({});
    kiv::SetLocalFileOpener({});
    kiv::SetUrlOpener({});
    ContBase::SetShortcutTextProvider({});
    KDWindowMangager::ClearWindowClasses();
    LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("en_US"));
    m_application.reset();
}

void TestAccessKeysXvfb::accessKeyOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("first letter") << "&Datei" << "d";
    QTest::newRow("inner letter, upper case") << "Da&Ten" << "t";
    QTest::newRow("none") << "Daten" << "";
    QTest::newRow("literal ampersand") << "Income && Expense" << "";
    QTest::newRow("literal, then a key") << "A && &B" << "b";
    QTest::newRow("ampersand before a blank") << "A & B" << "";
    QTest::newRow("accented letter") << "&Öffnen" << "ö";
}

void TestAccessKeysXvfb::accessKeyOf()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    const QChar found = AccessKey(text);
    QCOMPARE(found.isNull() ? QString() : QString(found), key);
}

// The checks themselves on a small menu and dialog with known clashes: one in the menu, one
// between a page and the buttons around the pages, none between two pages.
void TestAccessKeysXvfb::clashesFound()
{
    QMenu menu;
    menu.addAction(QStringLiteral("&Datei"));
    menu.addAction(QStringLiteral("&Daten"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("&Fenster"));
    QAction *hidden = menu.addAction(QStringLiteral("&Format"));
    hidden->setVisible(false);
    menu.addAction(QStringLiteral("Fo&rmat"));
    QStringList found;
    QSet<QMenu *> visited;
    CheckMenu(&menu, QStringLiteral("Menu"), QStringLiteral("de"), found, visited);
    QCOMPARE(found, QStringList{QStringLiteral(
                        "Menu [de]: Alt+d: \"Datei\", \"Daten\" (in use: dfr)")});

    QDialog dialog;
    dialog.setObjectName(QStringLiteral("Fixture"));
    auto *tabs = new QTabWidget(&dialog);
    auto *first = new QWidget;
    first->setObjectName(QStringLiteral("first"));
    new QPushButton(QStringLiteral("&Speichern"), first);
    auto *second = new QWidget;
    second->setObjectName(QStringLiteral("second"));
    new QPushButton(QStringLiteral("&Suchen"), second);
    auto *label = new QLabel(QStringLiteral("&Name"), second);
    label->setBuddy(new QLineEdit(second));
    new QLabel(QStringLiteral("&Nummer"), second); // no buddy: no key
    tabs->addTab(first, QStringLiteral("&Allgemein"));
    tabs->addTab(second, QStringLiteral("&Erweitert"));
    new QPushButton(QStringLiteral("&Abbrechen"), &dialog);
    found.clear();
    CheckWidgetPlace(&dialog, QStringLiteral("Fixture"), QStringLiteral("de"), {}, found);
    QCOMPARE(found, (QStringList{
                        QStringLiteral("Fixture / first [de]: Alt+a: \"Allgemein\", "
                                       "\"Abbrechen\" (in use: aes)"),
                        QStringLiteral("Fixture / second [de]: Alt+a: \"Allgemein\", "
                                       "\"Abbrechen\" (in use: aens)")}));
}

void TestAccessKeysXvfb::oneKeyOnePlace_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    for (const char *language : {"en", "de", "fr", "it"}) {
        for (int k = 0; k < int(std::size(Kinds)); ++k)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(language),
                                                                  QLatin1String(Kinds[k].name))))
                << QString::fromLatin1(language) << k;
    }
}

void TestAccessKeysXvfb::oneKeyOnePlace()
{
    QFETCH(QString, language);
    QFETCH(int, kind);
    const Kind &entry = Kinds[kind];
    QString file;
    if (entry.file) {
        // A copy: the walk runs every command, Save among them, and the templates of the
        // build are what the other tests and the program read.
        const QString name = QString::fromLatin1(entry.file).arg(language);
        const QString example = QDir(QStringLiteral(KIVANO_EXAMPLES_DIR)).filePath(name);
        QVERIFY2(QFileInfo::exists(example), qPrintable(example));
        file = m_dir.filePath(name);
        QFile::remove(file);
        QVERIFY(QFile::copy(example, file));
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    } else {
        file = m_dir.filePath(QString::fromLatin1(entry.kind).replace(QLatin1Char('.'),
                                                                        QLatin1Char('_')) +
                              QLatin1String(".ac2"));
        if (!QFileInfo::exists(file)) {
            yeartest::Holder holder(IdApplicazione::FromString(QLatin1String(entry.kind)));
            QVERIFY(holder.document);
            QVERIFY(FileCartella::SaveAs(*holder.document, file, false, false));
        }
    }

    ScriptedDialogs dialogs;
    dialogs.CancelWhenUnscripted();
    HelpTopics help;
    for (int list = 0; list < 4; ++list)
        ToolMgr::GetImpostazioni()->ClearFileList(list);
    LanguageDll::Instance()->SetProgramLanguage(language == QLatin1String("en")
                                                    ? QStringLiteral("en_US")
                                                    : language);
    auto english = qScopeGuard(
        [] { LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("en_US")); });
    auto window = std::make_unique<kiv70>();
    window->initMainWindow();
    window->resize(1200, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->open(file);
    KivDataWindow *documentWindow = window->GetWindowManager()->currentKivWindow();
    QVERIFY2(documentWindow, "the document opened in no window");
    QPointer<QMdiSubWindow> sub = window->GetMdiArea()->activeSubWindow();
    QVERIFY(sub);

    QStringList found;
    // The menu bar's titles, then each menu.
    QVector<Keyed> titles;
    QVector<QAction *> actions;
    QSet<QMenu *> visited;
    for (QAction *title : window->menuBar()->actions()) {
        if (!title->menu() || !title->isVisible())
            continue;
        titles.append({AccessKey(title->text()), Clean(title->text())});
    }
    found.append(Clashes(QStringLiteral("Menu bar"), language, titles));
    for (QAction *title : window->menuBar()->actions()) {
        if (title->menu() && title->isVisible())
            CheckMenu(title->menu(), Clean(title->text()), language, found, visited);
    }
    // The table's right-click menus over a cell and over whole rows.
    TabDatiView *view = documentWindow->currentTabDatiView();
    if (view && view->tableView() && view->tableView()->model() &&
        view->tableView()->model()->rowCount() > 0) {
        KivTableView *table = view->tableView();
        table->setCurrentIndex(table->model()->index(0, 0));
        std::unique_ptr<QMenu> cell(view->buildTableContextMenu());
        QSet<QMenu *> seen;
        CheckMenu(cell.get(), QStringLiteral("Table menu (cell)"), language, found, seen);
        table->selectRow(0);
        std::unique_ptr<QMenu> rows(view->buildTableContextMenu());
        seen.clear();
        CheckMenu(rows.get(), QStringLiteral("Table menu (rows)"), language, found, seen);
    }

    // Every command of the menus and tool bars that is enabled, its dialog checked and
    // cancelled; the commands that end the document come last.
    for (QMenu *menu : qAsConst(visited)) {
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible() && !action->menu())
                actions.append(action);
        }
    }
    for (QToolBar *bar : window->findChildren<QToolBar *>()) {
        for (QAction *action : bar->actions()) {
            if (!action->isSeparator() && action->isVisible() && !action->menu())
                actions.append(action);
        }
    }
    const QList<QAction *> ending = {window->GetCloseAction(), window->GetCloseAllAction(),
                                     window->GetExitAction()};
    QSet<QAction *> done;
    QVector<QPointer<QAction>> order;
    for (QAction *action : qAsConst(actions)) {
        if (done.contains(action) || ending.contains(action))
            continue;
        done.insert(action);
        order.append(action);
    }
    DialogInspector inspector(language, found, m_dialogsSeen[language]);
    const QWidgetList topLevelsBefore = QApplication::topLevelWidgets();
    for (const QPointer<QAction> &action : qAsConst(order)) {
        if (!action || !action->isEnabled())
            continue;
        const QString text = Clean(action->text());
        if (text.isEmpty())
            continue;
        if (sub && window->GetMdiArea()->activeSubWindow() != sub)
            window->GetMdiArea()->setActiveSubWindow(sub);
        if (!sub)
            break; // a command closed the document
        inspector.Arm();
        action->trigger();
        QCoreApplication::processEvents();
        inspector.Disarm();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget != window.get() &&
                !topLevelsBefore.contains(widget) && !qobject_cast<QMenu *>(widget))
                widget->close();
        }
    }
    qInfo("%s: %d dialogs checked", qPrintable(QString::fromLatin1(QTest::currentDataTag())),
          inspector.inspected);

    for (KivCartella *document : ToolMgr::GetCartMgr()->GetDocuments())
        document->SetModified(false);
    window->GetWindowManager()->closeAllSubWindows();
    window.reset();

    found.removeDuplicates();
    // Every one on a line of its own: a failure message is cut after a thousand characters.
    for (const QString &line : qAsConst(found))
        qWarning("clash: %s", qPrintable(line));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 access keys used twice in one place "
                                                        "(listed above)")
                                             .arg(found.size())));
}

QTEST_MAIN(TestAccessKeysXvfb)
#include "tst_accesskeys_xvfb.moc"
