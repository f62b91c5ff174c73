// The widget style sheets: the colour variables for light and dark palettes, the sheets as the
// widgets receive them, restyling on palette changes and the text icons of actions.
#include "uistylekivano.h"

#include "appglobals.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "impostazionibase.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivlabel.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "msgpanel.h"
#include "shelltestdocument.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Starts from the application's current palette, so roles other than Base keep whatever value is
// set at the moment of the call.
QPalette PaletteWithBase(const QColor &base)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, base);
    return palette;
}

// Linear search through the name and colour pairs built for this palette. The name is given with
// its leading @, and an unknown name gives an invalid colour.
QColor Variable(const QPalette &palette, const QString &name)
{
    for (const auto &variable : uiStyleKivano::ColorVariables(palette)) {
        if (variable.first == name)
            return variable.second;
    }
    return QColor();
}

// File-level state because a Qt message handler is a plain function pointer: it can't capture a
// variable or belong to the test object.
QStringList g_parseWarnings;
QtMessageHandler g_previousHandler = nullptr;

// Keeps the messages in which Qt reports a style sheet it could not parse, then passes every
// message on, so that output still reaches the handler that was active before.
void RecordParseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("Could not parse")))
        g_parseWarnings.append(text);
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// The sheet as it lies on disk, with its @ names still in place, unlike the result of LoadSheet.
// The name is appended directly, so the folder must end with a separator. A file that can't be
// opened gives an empty string.
QString RawSheet(const QString &name)
{
    QFile file(uiStyleKivano::StylesFolder() + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The tests share the application palette and the uiStyleKivano instance. The palette is put back
// after each test, and the counts of styled widgets and actions are compared with their value at
// the start of the test, not with fixed numbers.
class TestStyleSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after each test function and data row, also when a check failed and
    // returned early, so a changed palette doesn't leak into the next one.
    void cleanup();

    void variables_data();
    void variables();
    void longerNamesReplacedFirst();
    void sheetsUseTheirVariables_data();
    void sheetsUseTheirVariables();
    void definedVariablesReplaced_data();
    void definedVariablesReplaced();
    void missingSheetIsEmpty();
    void paletteChangeRestylesOnce();
    void textIconSizes();
    void windowsCarryTheirSheets();

private:
    QPalette m_original;
};

void TestStyleSheets::initTestCase()
{
    KIV_TEST_INIT();
    // One test shows and closes a main window; with Qt's default, closing the last window would
    // ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // Must be read before a test replaces the application palette.
    m_original = QApplication::palette();
}

void TestStyleSheets::cleanup()
{
    QApplication::setPalette(m_original);
}

void TestStyleSheets::variables_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("light check") << QColor(Qt::white) << "@TbHeadCheckBg" << QColor("#F29536");
    QTest::newRow("light window") << QColor(Qt::white) << "@WindowBg" << QColor("#DCE6FA");
    // A dark base: the "Check" colours darkened by 150, the others by 200.
    QTest::newRow("dark check") << QColor(Qt::black) << "@TbHeadCheckBg"
                                << QColor("#F29536").darker(150);
    // darker(200) halves the HSV value: for #DCE6FA it falls from 250 to 125.
    QTest::newRow("dark window") << QColor(Qt::black) << "@WindowBg"
                                 << QColor("#DCE6FA").darker(200);
    QTest::newRow("dark vertical check") << QColor(Qt::black) << "@TbHeadVerCheckBg"
                                         << QColor("#FFD58D").darker(150);
    // Lightness 255 - 128 = 127 is not more than 127: still light.
    QTest::newRow("grey 128 is light") << QColor(128, 128, 128) << "@WindowBg"
                                       << QColor("#DCE6FA");
    // The other side of the limit: 255 - 127 = 128 is more than 127, so this base counts as dark.
    QTest::newRow("grey 127 is dark") << QColor(127, 127, 127) << "@WindowBg"
                                      << QColor("#DCE6FA").darker(200);
    QTest::newRow("base from palette") << QColor(Qt::black) << "@Base" << QColor(Qt::black);
}

void TestStyleSheets::variables()
{
    QFETCH(QColor, base);
    QFETCH(QString, name);
    QFETCH(QColor, expected);
    // Compares the #rrggbb text and not the QColor objects, whose equality also depends on the
    // colour model and on 16-bit components that darker() can leave with finer fractions.
    QCOMPARE(Variable(PaletteWithBase(base), name).name(), expected.name());
}

// @SelBg is the beginning of @SelBgLighter, and @Dark of @DarkLighter. Replacing the short name
// first would turn "@SelBgLighter" into "#3060c0Lighter".
void TestStyleSheets::longerNamesReplacedFirst()
{
    QPalette palette = PaletteWithBase(Qt::white);
    palette.setColor(QPalette::Highlight, QColor("#3060C0"));
    palette.setColor(QPalette::Text, Qt::black);
    // A grey with easy numbers: lighter(150) raises each component from 64 to 96, so @DarkLighter
    // becomes #606060.
    palette.setColor(QPalette::Dark, QColor("#404040"));
    const QString text = uiStyleKivano::ReplaceVariables(
        QStringLiteral("a: @SelBgLighter; b: @SelBg; c: @DarkLighter; d: @Dark;"), palette);
    // Black text is darker than the highlight: the lighter shade is lighter by 150.
    QCOMPARE(text, QStringLiteral("a: %1; b: #3060c0; c: %2; d: #404040;")
                       .arg(QColor("#3060C0").lighter(150).name(),
                            QColor("#404040").lighter(150).name()));
}

void TestStyleSheets::sheetsUseTheirVariables_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("variables");
    QTest::newRow("main window")
        << "mainWindow.qss"
        << QStringList{"@WindowBg", "@MainMenuItemSelBg", "@MainMenuItemSelBorder", "@Base",
                       "@NormalText"};
    QTest::newRow("tab widget") << "tabWidget.qss" << QStringList{"@Borders", "@Base", "@WindowBg"};
    QTest::newRow("table view")
        << "tableView.qss"
        << QStringList{"@TbGridline",       "@TbItemSelected",    "@NormalText",
                       "@Base",             "@TbHeadBorder",      "@TbHeadHorBg0",
                       "@TbHeadHorBg1",     "@TbHeadVerBg",       "@TbHeadCheckBg",
                       "@TbHeadHorCheckBg0", "@TbHeadHorCheckBg1", "@TbHeadVerCheckBg",
                       "@WindowBg"};
    QTest::newRow("popup") << "tableViewPopup.qss" << QStringList{"@TbItemSelected", "@NormalText"};
    QTest::newRow("label") << "kivLabel.qss" << QStringList{"@WindowTxt"};
}

// Looks in the raw file because loading replaces the names. A sheet that no longer mentions a
// listed variable fails with that variable's name.
void TestStyleSheets::sheetsUseTheirVariables()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, variables);
    const QString raw = RawSheet(sheet);
    QVERIFY(!raw.isEmpty());
    for (const QString &variable : variables)
        QVERIFY2(raw.contains(variable), qPrintable(variable));
}

void TestStyleSheets::definedVariablesReplaced_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QStringList>("undefined");
    // The main window's sheet names a colour for the selected menu item's text that the
    // variables do not define: it stays as written and the style drops that one declaration.
    const QStringList none;
    const QStringList menuText{QStringLiteral("@MainMenuItemSelTxt")};
    for (const char *sheet : {"mainWindow.qss", "tabWidget.qss", "tableView.qss",
                              "tableViewPopup.qss", "kivLabel.qss"}) {
        // qstrcmp compares the characters; == on two const char pointers would compare addresses.
        const QStringList undefined = qstrcmp(sheet, "mainWindow.qss") == 0 ? menuText : none;
        QTest::addRow("%s light", sheet)
            << QString::fromLatin1(sheet) << QColor(Qt::white) << undefined;
        QTest::addRow("%s dark", sheet)
            << QString::fromLatin1(sheet) << QColor(Qt::black) << undefined;
    }
}

void TestStyleSheets::definedVariablesReplaced()
{
    QFETCH(QString, sheet);
    QFETCH(QColor, base);
    QFETCH(QStringList, undefined);
    // LoadSheet takes no palette, so the colours are chosen through the application palette, which
    // has to be set before the call.
    QApplication::setPalette(PaletteWithBase(base));
    const QString applied = uiStyleKivano::LoadSheet(sheet);
    QVERIFY(!applied.isEmpty());
    // A copy without the names that are expected to stay, so an @ still found in it belongs to a
    // variable that was not replaced.
    QString rest = applied;
    for (const QString &name : undefined) {
        // Matching from the colon to the semicolon shows that the name is still the whole value of
        // its declaration.
        QVERIFY2(applied.contains(QStringLiteral(": %1;").arg(name)), qPrintable(applied));
        rest.remove(name);
    }
    QVERIFY2(!rest.contains(QLatin1Char('@')), qPrintable(applied));
    // The style accepts the sheet: a refused sheet is reported once the widget is polished.
    g_parseWarnings.clear();
    // Installed only around the life of this widget. The previous handler is put back before the
    // check on the warnings, since a failed check leaves the function at once.
    g_previousHandler = qInstallMessageHandler(RecordParseWarnings);
    {
        QWidget widget;
        widget.setStyleSheet(applied);
        widget.ensurePolished();
    }
    qInstallMessageHandler(g_previousHandler);
    QVERIFY2(g_parseWarnings.isEmpty(), qPrintable(g_parseWarnings.join(QLatin1Char('\n'))));
}

void TestStyleSheets::missingSheetIsEmpty()
{
    QWidget widget;
    // A sheet is set first so that the empty result proves it was cleared, not that nothing
    // happened. The requested name is still recorded in the kivStyle property.
    widget.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
    uiStyleKivano::instance()->SetWidgetStyle(&widget, QStringLiteral("missing.qss"));
    QCOMPARE(widget.styleSheet(), QString());
    QCOMPARE(widget.property("kivStyle").toString(), QStringLiteral("missing.qss"));
}

void TestStyleSheets::paletteChangeRestylesOnce()
{
    uiStyleKivano *style = uiStyleKivano::instance();
    // The style object outlives the single test, so widgets styled elsewhere may already be
    // counted.
    const int before = style->GetStyledWidgetCount();
    {
        QApplication::setPalette(PaletteWithBase(Qt::white));
        QWidget widget;
        style->SetWidgetStyle(&widget, QStringLiteral("tabWidget.qss"));
        QCOMPARE(style->GetStyledWidgetCount(), before + 1);
        const QString light = widget.styleSheet();
        // The light value of @WindowBg, which tabWidget.qss uses. QColor::name() gives it in lower
        // case, as the replaced text has it.
        QVERIFY(light.contains(QColor("#DCE6FA").name()));
        // A change event without a new palette leaves the widget alone.
        widget.setStyleSheet(QStringLiteral("/* marked */"));
        QEvent same(QEvent::ApplicationPaletteChange);
        // sendEvent delivers before it returns, so the marker can be checked at once; a restyling
        // would have overwritten it.
        QCoreApplication::sendEvent(qApp, &same);
        QCOMPARE(widget.styleSheet(), QStringLiteral("/* marked */"));
        // A dark palette restyles it with the darkened colours.
        QApplication::setPalette(PaletteWithBase(Qt::black));
        QVERIFY(widget.styleSheet().contains(QColor("#DCE6FA").darker(200).name()));
        QVERIFY(!widget.styleSheet().contains(QColor("#DCE6FA").name()));
    }
    // A destroyed widget leaves the list.
    QCOMPARE(style->GetStyledWidgetCount(), before);
}

void TestStyleSheets::textIconSizes()
{
    uiStyleKivano *style = uiStyleKivano::instance();
    const int before = style->GetStyledActionCount();
    {
        QAction action(QStringLiteral("Bold"), nullptr);
        style->SetActionTextIcon(&action, QStringLiteral("B"), QFont::Bold, QFont::StyleNormal);
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // macro arguments.
        QCOMPARE(action.icon().availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(24, 24), QSize(32, 32)}));
        QCOMPARE(action.property("kivStyleWeight").toInt(), int(QFont::Bold));
        QCOMPARE(style->GetStyledActionCount(), before + 1);
        // Something was drawn: the 32-pixel picture is not all transparent.
        const QImage image = action.icon().pixmap(32, 32).toImage();
        bool drawn = false;
        // Both loops also test drawn, so the scan ends at the first pixel that is not fully
        // transparent.
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) != 0;
        }
        QVERIFY(drawn);
    }
    // The action was destroyed at the end of the block and must have left the count by itself.
    QCOMPARE(style->GetStyledActionCount(), before);
}

// The globals have to exist before ToolMgr is used and the window classes be registered before a
// document is opened. The window lives in an inner block so that it is destroyed before the
// classes are cleared and the globals deleted.
void TestStyleSheets::windowsCarryTheirSheets()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    // Set after SetDefaults, which could otherwise overwrite it.
    settings->CheckForProgramUpdate = false;
    RegisterContDoppia();
    KDWindowMangager::ClearWindowClasses();
    ContaBaseWindow::Register();
    const QString file = dir.filePath(QStringLiteral("styled.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(file));
    {
        kiv70 window;
        window.initMainWindow();
        window.show();
        QVERIFY(!window.styleSheet().isEmpty());
        // Both sheets are built under the same palette, so they must match exactly.
        QCOMPARE(window.styleSheet(), uiStyleKivano::LoadSheet(QStringLiteral("mainWindow.qss")));
        QVERIFY(!window.GetTabWidget()->styleSheet().isEmpty());
        window.open(file);
        KivDataWindow *document = window.GetWindowManager()->currentKivWindow();
        QVERIFY(document);
        QCOMPARE(document->GetTabWidget()->property("kivStyle").toString(),
                 QStringLiteral("tabWidget.qss"));
        QVERIFY(!document->GetTabWidget()->styleSheet().isEmpty());
        const auto labels = document->findChildren<KivLabel *>();
        // Without this check, a document with no labels would pass because the loop below would
        // not run.
        QVERIFY(!labels.isEmpty());
        for (KivLabel *label : labels)
            QVERIFY(label->styleSheet().contains(QLatin1String("linkState")));
        // close() returns false when the window refuses to close.
        QVERIFY(window.close());
    }
    KDWindowMangager::ClearWindowClasses();
    DeleteAppGlobals();
}

// Creates the QApplication that the widgets need and runs the private slots in the order they are
// declared.
QTEST_MAIN(TestStyleSheets)
#include "tst_stylesheets.moc"
