/*
 * Gives scripts their user interface: input boxes, messages, a period dialog, a text viewer and
 * forms loaded from the script's folder. The shorter overloads of each input slot fill in one
 * default and call the next longer one, so the dialog itself is built only in the longest. The
 * input and message boxes hold a WaitToolSuspend while they run. Failures in createUi and
 * createQml go through Throw, which raises a script exception whose value the slot must return.
 * Forms and viewers handed to a script belong to the script engine, which deletes them by garbage
 * collection.
 */
#include "scriptui.h"

#include "appicons.h"
#include "boundedinput.h"
#include "cdate.h"
#include "contexthelp.h"
#include "datiselezionaperiodo.h"
#include "dlgtextviewer.h"
#include "interrompiscriptengine.h"
#include "scriptdataconvertionfunctions.h"
#include "scriptmsg.h"
#include "tabselezionaperiodo.h"
#include "waittoolsuspend.h"

#include <QApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScriptContext>
#include <QScriptEngine>
#include <QSet>
#include <QSpacerItem>
#include <QUiLoader>
#include <QVBoxLayout>
#include <QXmlStreamReader>

namespace {

// Title bar and system menu, no context-help button.
constexpr Qt::WindowFlags kDialogHints = Qt::WindowTitleHint | Qt::WindowSystemMenuHint;

// A form is a small description of widgets; anything bigger is no form of a script.
constexpr qint64 kMaxFormBytes = 4 * 1024 * 1024;

// Null when no window of the application is active; the dialogs then open without a parent.
QWidget *ActiveWindow()
{
    return QApplication::activeWindow();
}

// Whether the bytes are a whole form whose every widget class the loader can make: the loader
// itself skips what it cannot read or make and still gives a widget.
bool IsLoadableForm(const QByteArray &bytes, const QStringList &available)
{
    const QSet<QString> known(available.cbegin(), available.cend());
    QSet<QString> declared;
    QStringList used;
    QXmlStreamReader reader(bytes);
    bool rootSeen = false;
    bool inCustomWidget = false;
    // The loader reads nested widgets and layouts by recursion: a form nested deeper than any
    // dialog would exhaust the stack.
    int depth = 0;
    // A syntax error also makes atEnd true, so a malformed form leaves the loop here and is
    // refused by the hasError test below.
    while (!reader.atEnd()) {
        reader.readNext();
        // A document type declaration ends the check at once, so a form with a DOCTYPE line is
        // refused even if it is otherwise well formed.
        if (reader.tokenType() == QXmlStreamReader::DTD)
            return false;
        if (reader.tokenType() == QXmlStreamReader::EndElement) {
            --depth;
            if (reader.name() == QLatin1String("customwidget"))
                inCustomWidget = false;
        }
        if (reader.tokenType() != QXmlStreamReader::StartElement)
            continue;
        if (++depth > kiv::MaxXmlDepth)
            return false;
        // Only the first element is tested: a well-formed XML file with another root is refused
        // before its widgets are looked at.
        if (!rootSeen) {
            if (reader.name() != QLatin1String("ui"))
                return false;
            rootSeen = true;
        }
        // A widget names its class in an attribute, a custom widget in a nested class element. The
        // inCustomWidget flag is needed because a form also has a class element directly under its
        // root, which holds the form's own name and is no widget class.
        if (reader.name() == QLatin1String("widget"))
            used << reader.attributes().value(QLatin1String("class")).toString();
        else if (reader.name() == QLatin1String("customwidget"))
            inCustomWidget = true;
        else if (inCustomWidget && reader.name() == QLatin1String("class"))
            declared << reader.readElementText();
    }
    if (reader.hasError() || !rootSeen || used.isEmpty())
        return false;
    // One unknown class refuses the whole form: QDialog with QPushButton passes, but adding a
    // widget of class MyPlot fails unless the loader lists MyPlot.
    for (const QString &name : qAsConst(used)) {
        if (!known.contains(name))
            return false;
    }
    // A declared custom widget would be made from a designer plugin: none is loaded, so it
    // could only come out as something else than the form says.
    return declared.isEmpty() || std::all_of(declared.cbegin(), declared.cend(),
                                             [&known](const QString &c) { return known.contains(c); });
}

} // namespace

namespace ScriptObjects {

ScriptUi::ScriptUi(const QString &scriptFolder, const QString &documentFolder,
                   QScriptEngine *engine)
    : QObject(engine), m_engine(engine), m_scriptFolder(scriptFolder),
      m_documentFolder(documentFolder)
{
}

ScriptUi::~ScriptUi() = default;

QScriptValue ScriptUi::Undefined() const
{
    return QScriptValue(QScriptValue::UndefinedValue);
}

// The null test tells an omitted path from an empty one: the default QString() adds no argument,
// while an empty but non-null string is still passed to the message. The script context exists
// only during a call from a script, so a direct C++ call gets undefined and no exception.
QScriptValue ScriptUi::Throw(int code, const QString &path)
{
    ScriptMsg message(code);
    if (!path.isNull())
        message.AddArg(path);
    if (QScriptContext *ctx = context())
        return ctx->throwError(message.GetText());
    return Undefined();
}

QScriptValue ScriptUi::createUi(const QString &name)
{
    // This is a plain substring test, so a name such as "form..ui" is refused as well as one that
    // climbs to a parent folder. Subfolders written with a slash pass.
    if (name.contains(QLatin1String("..")))
        return Throw(ScriptMsg::SECURITY_ERROR_PATH_WITH_PARENT_FOLDER);
    // Without a folder of its own the name would be read from the root of the file system.
    if (m_scriptFolder.isEmpty())
        return Throw(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND, name);
    const QString path = m_scriptFolder + QLatin1Char('/') + name;
    QByteArray bytes;
    const kiv::InputCheck read = kiv::ReadBoundedFile(path, kMaxFormBytes, bytes);
    // A missing file has its own message; the other failed outcomes of the bounded read are
    // reported as an invalid form.
    if (read.GetOutcome() == kiv::InputCheck::Missing)
        return Throw(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND, path);
    if (!read.IsOk())
        return Throw(ScriptMsg::ERROR_SCRIPT_UI_FILE_NOT_VALID, path);

    QUiLoader loader;
    // Designer plugins are native code: a form may only use the widgets the program has.
    loader.clearPluginPaths();
    // The list of available widgets is taken after the plugin paths are cleared. Taken earlier, it
    // could include plugin classes and let through a form that the loader can then no longer make.
    if (!IsLoadableForm(bytes, loader.availableWidgets()))
        return Throw(ScriptMsg::ERROR_SCRIPT_UI_FILE_NOT_VALID, path);
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // The form is loaded without a parent, so nothing owns it until newQObject below hands it to
    // the engine. An early return added in between would have to delete it.
    QWidget *form = loader.load(&buffer, nullptr);
    if (!form)
        return Throw(ScriptMsg::ERROR_SCRIPT_UI_FILE_NOT_VALID, path);
    // A form runs script code as the user works it: from now on the time limit tells that
    // code from the time the form waits for the user.
    kiv::WatchScriptCalls(m_engine);
    // The icon and flags are set before the script receives the form, so a script may still change
    // them before it shows the form.
    form->setWindowIcon(GetAppIcon());
    // The form's own window type (a dialog stays a dialog) with the program's hints.
    form->setWindowFlags((form->windowFlags() & Qt::WindowType_Mask) | kDialogHints);
    return m_engine->newQObject(form, QScriptEngine::ScriptOwnership);
}

QScriptValue ScriptUi::createQml(const QString &name)
{
    if (name.contains(QLatin1String("..")))
        return Throw(ScriptMsg::SECURITY_ERROR_PATH_WITH_PARENT_FOLDER);
    // A leading colon marks a path in Qt's resource system, which is how a package's folder is
    // given. A script started from an ordinary folder on disk is refused here, before its file is
    // looked for.
    if (!m_scriptFolder.startsWith(QLatin1Char(':')))
        return Throw(ScriptMsg::SECURITY_ERROR_QML_OUTSIDE_RESOURCE);
    const QString path = m_scriptFolder + QLatin1Char('/') + name;
    if (!QFile::exists(path))
        return Throw(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND, path);
    auto *viewer = new DlgQmlViewer(path, m_engine);
    viewer->setWindowIcon(GetAppIcon());
    if (viewer->qmlObject().isNull()) {
        delete viewer;
        return Throw(ScriptMsg::ERROR_SCRIPT_UI_FILE_NOT_VALID, path);
    }
    // From here the engine owns the viewer, which was created without a parent; it lives until the
    // script no longer refers to it and garbage is collected.
    return m_engine->newQObject(viewer, QScriptEngine::ScriptOwnership);
}

// First of a chain that adds value 0, minimum -2147483647, maximum 2147483647 and 2 decimals in
// turn. A call with title, label and 5 ends as value 5 within those limits, shown with 2 decimals.
QScriptValue ScriptUi::getDouble(const QString &title, const QString &label)
{
    return getDouble(title, label, 0);
}

QScriptValue ScriptUi::getDouble(const QString &title, const QString &label, double value)
{
    return getDouble(title, label, value, -2147483647);
}

QScriptValue ScriptUi::getDouble(const QString &title, const QString &label, double value,
                                 double min)
{
    return getDouble(title, label, value, min, 2147483647);
}

QScriptValue ScriptUi::getDouble(const QString &title, const QString &label, double value,
                                 double min, double max)
{
    return getDouble(title, label, value, min, max, 2);
}

QScriptValue ScriptUi::getDouble(const QString &title, const QString &label, double value,
                                 double min, double max, int decimals)
{
    // Declared before the dialog so that it is destroyed after it: the pause covers the dialog's
    // whole life, including the cancelled return.
    const WaitToolSuspend pause;
    QInputDialog dialog(ActiveWindow(), kDialogHints);
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    // The order matters: decimals, range, value. The input rounds to the decimals and clamps to
    // the range in force when a number is set, so a value set first could be altered by the
    // dialog's defaults before the script's own settings apply.
    dialog.setDoubleDecimals(decimals);
    dialog.setDoubleRange(min, max);
    dialog.setDoubleValue(value);
    if (dialog.exec() != QDialog::Accepted)
        return Undefined();
    return QScriptValue(dialog.doubleValue());
}

// Same chain as getDouble, with value 0, minimum -2147483647, maximum 2147483647 and step 1 as the
// defaults.
QScriptValue ScriptUi::getInt(const QString &title, const QString &label)
{
    return getInt(title, label, 0);
}

QScriptValue ScriptUi::getInt(const QString &title, const QString &label, int value)
{
    return getInt(title, label, value, -2147483647);
}

QScriptValue ScriptUi::getInt(const QString &title, const QString &label, int value, int min)
{
    return getInt(title, label, value, min, 2147483647);
}

QScriptValue ScriptUi::getInt(const QString &title, const QString &label, int value, int min,
                              int max)
{
    return getInt(title, label, value, min, max, 1);
}

QScriptValue ScriptUi::getInt(const QString &title, const QString &label, int value, int min,
                              int max, int steps)
{
    const WaitToolSuspend pause;
    QInputDialog dialog(ActiveWindow(), kDialogHints);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    // The range goes in before the value, which is clamped to it: value 150 with a range of 0 to
    // 100 opens showing 100. The step affects only the arrows, so a typed number need not be a
    // multiple of it.
    dialog.setIntRange(min, max);
    dialog.setIntStep(steps);
    dialog.setIntValue(value);
    if (dialog.exec() != QDialog::Accepted)
        return Undefined();
    return QScriptValue(dialog.intValue());
}

// The defaults lead to the first item being selected and to a list that cannot be edited.
QScriptValue ScriptUi::getItem(const QString &title, const QString &label,
                               const QStringList &items)
{
    return getItem(title, label, items, 0);
}

QScriptValue ScriptUi::getItem(const QString &title, const QString &label,
                               const QStringList &items, int currentItem)
{
    return getItem(title, label, items, currentItem, false);
}

QScriptValue ScriptUi::getItem(const QString &title, const QString &label,
                               const QStringList &items, int currentItem, bool editable)
{
    const WaitToolSuspend pause;
    QInputDialog dialog(ActiveWindow(), kDialogHints);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(editable);
    // An index outside the list is ignored rather than reported: with 3 items, 0 to 2 preselect
    // and -1 or 3 leave the dialog's own initial choice. The test also keeps items.at from being
    // called on an empty list.
    if (currentItem >= 0 && currentItem < items.size())
        dialog.setTextValue(items.at(currentItem));
    if (dialog.exec() != QDialog::Accepted)
        return Undefined();
    // The script gets the text, not the index. With an editable list it can be a text that is not
    // among the items.
    return QScriptValue(dialog.textValue());
}

QScriptValue ScriptUi::getText(const QString &title, const QString &label)
{
    return getText(title, label, QString());
}

QScriptValue ScriptUi::getText(const QString &title, const QString &label, const QString &text)
{
    const WaitToolSuspend pause;
    QInputDialog dialog(ActiveWindow(), kDialogHints);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    dialog.resize(400, 100);
    // An accepted empty input returns an empty string while a cancel returns undefined, so a
    // script can tell them apart only by testing for undefined, not by truth value.
    if (dialog.exec() != QDialog::Accepted)
        return Undefined();
    return QScriptValue(dialog.textValue());
}

// The shorter forms pass invalid script values for the missing selection dates and false for the
// check, all resolved in the longest overload.
QScriptValue ScriptUi::getPeriod(const QString &title, const QScriptValue &startDate,
                                 const QScriptValue &endDate)
{
    return getPeriod(title, startDate, endDate, QScriptValue());
}

QScriptValue ScriptUi::getPeriod(const QString &title, const QScriptValue &startDate,
                                 const QScriptValue &endDate,
                                 const QScriptValue &selectionStartDate)
{
    return getPeriod(title, startDate, endDate, selectionStartDate, QScriptValue());
}

QScriptValue ScriptUi::getPeriod(const QString &title, const QScriptValue &startDate,
                                 const QScriptValue &endDate,
                                 const QScriptValue &selectionStartDate,
                                 const QScriptValue &selectionEndDate)
{
    return getPeriod(title, startDate, endDate, selectionStartDate, selectionEndDate, false);
}

QScriptValue ScriptUi::getPeriod(const QString &title, const QScriptValue &startDate,
                                 const QScriptValue &endDate,
                                 const QScriptValue &selectionStartDate,
                                 const QScriptValue &selectionEndDate, bool selectionChecked)
{
    const QString start = ReadScriptDate(startDate);
    const QString end = ReadScriptDate(endDate);
    const QString selectionStart = ReadScriptDate(selectionStartDate);
    const QString selectionEnd = ReadScriptDate(selectionEndDate);

    DatiSelezionaPeriodo limits;
    limits.SetPeriodo(start, end);
    limits.periodoSpecificato = true;
    DatiSelezionaPeriodo selection;
    // Each end falls back on its own. With limits 1 January to 31 December and only a selection
    // start of 1 April, the selection runs from 1 April to 31 December.
    selection.SetPeriodo(selectionStart.isEmpty() ? start : selectionStart,
                         selectionEnd.isEmpty() ? end : selectionEnd);
    selection.periodoSpecificato = selectionChecked;

    DlgSelectPeriod dialog(limits, selection, ActiveWindow());
    dialog.setWindowTitle(title);
    // Unlike the other inputs, a cancel gives an object without properties and not undefined. The
    // object is true in a script, so the script has to test a property such as startDate.
    if (dialog.exec() != QDialog::Accepted)
        return m_engine->newObject();
    // The selected period counts only when the user left it switched on; otherwise the result is
    // the full limits. The reference points into the dialog's own data, so it must not be used
    // after the dialog is gone.
    const DatiSelezionaPeriodo &chosen = dialog.GetSelection().periodoSpecificato
                                             ? dialog.GetSelection()
                                             : dialog.GetLimits();
    QScriptValue result = m_engine->newObject();
    result.setProperty(QStringLiteral("startDate"), CDate::ToIsoDate(chosen.csPeriodo_DataInizio));
    result.setProperty(QStringLiteral("endDate"), CDate::ToIsoDate(chosen.csPeriodo_DataFine));
    // The property is a string, and in a script the string "false" is also true: scripts must
    // compare it with "true".
    result.setProperty(QStringLiteral("hasSelection"),
                       dialog.GetSelection().periodoSpecificato ? QStringLiteral("true")
                                                                : QStringLiteral("false"));
    return result;
}

void ScriptUi::showHelp(const QString &name)
{
    OpenHelpTopic(name);
}

void ScriptUi::showInformation(const QString &title, const QString &information)
{
    const WaitToolSuspend pause;
    QMessageBox box(QMessageBox::Information, title, information, QMessageBox::Ok, ActiveWindow(),
                    kDialogHints | Qt::Dialog);
    box.exec();
}

bool ScriptUi::showQuestion(const QString &title, const QString &question)
{
    const WaitToolSuspend pause;
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No,
                    ActiveWindow(), kDialogHints | Qt::Dialog);
    box.setDefaultButton(QMessageBox::NoButton);
    // Only an explicit Yes gives true; any other way of ending the box counts as a no.
    return box.exec() == QMessageBox::Yes;
}

void ScriptUi::showText(const QString &text)
{
    ShowText(nullptr, text);
}

void ScriptUi::showText(const QString &title, const QString &text)
{
    ShowText(&title, text);
}

void ScriptUi::ShowText(const QString *title, const QString &text)
{
    DlgTextViewer viewer(ActiveWindow());
    viewer.SetText(text);
    // A null pointer means that no title was given and the viewer keeps its own; an empty title
    // from the script is still set.
    if (title)
        viewer.setWindowTitle(*title);
    viewer.SetFileName(m_documentFolder);
    viewer.exec();
}

// Both periods are copied, so the dialog never changes the caller's objects; the outcome is read
// through GetSelection while the dialog still exists.
DlgSelectPeriod::DlgSelectPeriod(const DatiSelezionaPeriodo &limits,
                                 const DatiSelezionaPeriodo &selection, QWidget *parent)
    : DlgBase(parent), m_limits(std::make_unique<DatiSelezionaPeriodo>(limits)),
      m_selection(std::make_unique<DatiSelezionaPeriodo>(selection))
{
    setObjectName(QStringLiteral("DlgSelectPeriod"));
    auto *layout = new QVBoxLayout(this);
    // The page receives a pointer to m_selection and edits that object directly. As a child widget
    // it is deleted after the dialog's members, so its destructor must not use that pointer.
    auto *page = new TabSelezionaPeriodo(m_selection.get(), *m_limits, this);
    layout->addWidget(page);
    auto *row = new QHBoxLayout;
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    row->addWidget(buttons);
    layout->addLayout(row);
    // The page's input is read before accept ends the modal loop; the other way round, the
    // selection would be filled only after the dialog had already been accepted. Cancel skips the
    // read.
    connect(buttons, &QDialogButtonBox::accepted, this, [this, page]() {
        page->LeggiDatiDialog();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(400, 250);
    // The page supplies the title as a default, which getPeriod replaces with the script's title
    // after construction.
    setWindowTitle(page->windowTitle());
}

// Defined here because the header only declares DatiSelezionaPeriodo, and the unique_ptr members
// need the complete type to delete it.
DlgSelectPeriod::~DlgSelectPeriod() = default;

// The path is only kept for GetPath; nothing is read from it here.
DlgQmlViewer::DlgQmlViewer(const QString &path, QScriptEngine *engine, QWidget *parent)
    : DlgBase(parent), m_engine(engine), m_path(path)
{
    setObjectName(QStringLiteral("DlgQmlViewer"));
}

QObject *UiObjectFactory::CreateUi(const QString &filterFolder, const QString &workingFolder,
                                   QScriptEngine *engine)
{
    // The new object is a child of the engine and is deleted with it, so the caller must not
    // delete it separately after the engine is gone.
    return new ScriptUi(filterFolder, workingFolder, engine);
}

} // namespace ScriptObjects
