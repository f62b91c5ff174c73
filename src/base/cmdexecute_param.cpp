/*
 * Turns "-key=value" arguments into the fields of an external command, and turns numeric error
 * codes into the text its caller reports. SetCommandLine fills the options map and the file list,
 * then LeggiOpzioni copies the options the command uses into plain fields, so an option changed in
 * the map later has no effect until LeggiOpzioni runs again. TrovaRiga works on those fields and
 * on the table, and reports failure through SetErrore as well as by its result. The message
 * helpers work as a pair around an operation that may post messages.
 */
#include "cmdexecute_param.h"

#include "appglobals.h"
#include "appmsg.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivdataunit.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "parseflagletter.h"
#include "strutabella.h"
#include "struvista.h"

namespace {

// One "-key=value" argument into its lower-case key and its value; only the first "="
// splits, so values may hold further "=".
void ParseOption(const QString &argument, QString &key, QString &value)
{
    // For example "-Cmd_P1=a=b" gives the key "cmd_p1" and the value "a=b": the key loses its
    // case, the value keeps it. One leading minus is removed, no more.
    QString textPart = argument.trimmed();
    if (textPart.startsWith(QLatin1Char('-')))
        textPart.remove(0, 1);
    const int equals = textPart.indexOf(QLatin1Char('='));
    if (equals < 0) {
        // An argument without "=" is still stored as an option, with an empty value, which
        // LeggiOpzioni reads just like a missing one.
        key = textPart.toLower();
        value.clear();
    } else {
        key = textPart.left(equals).toLower();
        value = textPart.mid(equals + 1);
    }
}

// Covers only the codes whose text is a single message with the arguments filled in; SetErrore
// handles the others before it gets here. With -1 the error text stays at its numbered prefix.
int MessageOfCode(int code)
{
    switch (code) {
    case 2:
    case 4:
        return AppMsg::ERR_CMDPARAMNONVALIDO;
    case 5:
        return AppMsg::ERR_CMDFILENONTROVATO;
    case 6:
        return AppMsg::ERR_CMDTABNONTROVATA;
    case 7:
        return AppMsg::ERR_CMDCOLNONTROVATA;
    case 8:
        return AppMsg::ERR_CMDRIGANONTROVATA;
    case 9:
        return AppMsg::ERR_CMDCOLCONFRNONTROVATA;
    case 10:
        return AppMsg::ERR_CMDVALORECONFRNONTROVATO;
    case CmdExecute_param::ErrNotAvailable:
        return AppMsg::ERR_CMDCOMANDONONVALIDO;
    default:
        return -1;
    }
}

} // namespace

CmdExecute_param::CmdExecute_param() = default;

CmdExecute_param::CmdExecute_param(KivCartella *document, KivDataUnit *table)
    : document(document), table(table), commandLineMode(false)
{
}

CmdExecute_param::~CmdExecute_param() = default;

bool CmdExecute_param::SetCommandLine(const QStringList &arguments)
{
    // Only the file list starts afresh. Options from an earlier call or set by the caller stay,
    // and a repeated key keeps its last value.
    files.clear();
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1Char('-'))) {
            QString key;
            QString value;
            ParseOption(argument, key, value);
            options.insert(key, value);
        } else if (!argument.isEmpty()) {
            files.append(argument);
        }
    }
    LeggiOpzioni();
    return true;
}

bool CmdExecute_param::EndsAfterCommand(const QStringList &arguments)
{
    // Parsing into a temporary object lets the question be asked before any real command
    // parameters exist.
    CmdExecute_param params;
    params.SetCommandLine(arguments);
    return params.HasCommand() && params.exitAfter;
}

void CmdExecute_param::LeggiOpzioni()
{
    cmd = options.value(QStringLiteral("cmd"));
    cmd_file = options.value(QStringLiteral("cmd_file"));
    cmd_pw = options.value(QStringLiteral("cmd_pw"));
    cmd_table = options.value(QStringLiteral("cmd_table"));
    cmd_column = options.value(QStringLiteral("cmd_column"));
    cmd_row = options.value(QStringLiteral("cmd_row"));
    cmd_p1 = options.value(QStringLiteral("cmd_p1"));
    cmd_p2 = options.value(QStringLiteral("cmd_p2"));
    cmd_p3 = options.value(QStringLiteral("cmd_p3"));
    log_file = options.value(QStringLiteral("log_file"));
    cmd_op = options.value(QStringLiteral("cmd_op"));
    // Only the exact value "1" raises the flag; anything else leaves it as it was.
    if (options.value(QStringLiteral("cmd_exit")) == QLatin1String("1"))
        exitAfter = true;
    kiv::ParseFlagLetter(options.value(QStringLiteral("cmd_names")), QLatin1Char('A'), useXmlNames);
}

KDTabDati *CmdExecute_param::GetTabDati() const
{
    // The cast is unchecked, so IsTabDati must be asked first; callers have to expect null for a
    // missing table or one of another kind.
    return table && table->IsTabDati() ? static_cast<KDTabDati *>(table) : nullptr;
}

void CmdExecute_param::SetErrore(int code, const QString &argument1, const QString &argument2)
{
    errorCode = code;
    // Code 9 gives "009: " ahead of the common error words. The text is assigned here and only
    // appended to below, so a second error replaces the first.
    errorText = QStringLiteral("%1: ").arg(code, 3, 10, QLatin1Char('0')) +
                AppMsg(AppMsg::ERR_CMDERROR).GetText();
    // A write that failed and a change refused on a protected table carry the message the
    // user would have seen, so that a script learns why its command did nothing.
    if (code == ErrWriteFailed) {
        errorText += AppMsg(AppMsg::ERR_FILENONSCRIVE).GetText() + QLatin1String(": ") + argument1;
        return;
    }
    if (code == ErrTableProtected) {
        errorText += AppMsg(AppMsg::ERR_TABPROT).GetText();
        if (!argument1.isEmpty())
            errorText += QLatin1String(": ") + argument1;
        return;
    }
    if (code == ErrRowsProtected) {
        errorText += AppMsg(AppMsg::ERR_RIGHEPROT).GetText();
        return;
    }
    if (code == ErrFileRefused) {
        // The reason given by whatever refused the file already stands on its own, so the file
        // name is added only to the general message.
        errorText += argument2.isEmpty()
                         ? AppMsg(AppMsg::ERR_FILENONVALIDO).GetText() + QLatin1String(": ") +
                               argument1
                         : argument2;
        return;
    }
    if (code == ErrFileLocked || code == ErrRowsRefused) {
        const int message =
            code == ErrFileLocked ? AppMsg::ERR_FILENONAPRE_LOCKED : AppMsg::ERR_VALNUMERICO;
        // Rows left out for another reason than a number name it.
        const QString reason =
            code == ErrRowsRefused && !argument2.isEmpty() ? argument2 : AppMsg(message).GetText();
        errorText += reason + QLatin1String(": ") + argument1;
        return;
    }
    // Reached by the codes without a branch of their own; one unknown to MessageOfCode, such as
    // 12, adds nothing.
    const int message = MessageOfCode(code);
    if (message >= 0)
        errorText += AppMsg(message).AddArg(argument1).AddArg(argument2).GetText();
}

qulonglong CmdExecute_param::LastMessageId()
{
    // Take this id before the operation and pass it to MessageTextSince afterwards. Zero stands
    // for an empty list or no message manager, so any positive id posted later counts as new.
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    const QVector<qulonglong> ids = messages ? messages->GetMessageIds() : QVector<qulonglong>();
    return ids.isEmpty() ? 0 : ids.back();
}

QString CmdExecute_param::MessageTextSince(qulonglong lastId)
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (!messages)
        return QString();
    // Relies on the ids being listed in ascending order, as LastMessageId does by taking the last
    // one as the newest.
    for (qulonglong id : messages->GetMessageIds()) {
        if (id > lastId)
            return messages->GetMessage(id).GetFullText(false, false);
    }
    return QString();
}

int CmdExecute_param::TrovaRiga()
{
    // The header is accepted only as the literal "0", even without a table; other text that
    // converts to 0 must still fail the range checks below.
    if (cmd_row == QLatin1String("0"))
        return 0;
    KDTabDati *rows = GetTabDati();
    const int rowCount = rows ? rows->GetRowCount() : 0;
    int candidate = CStringW::ToInt(cmd_row);
    if (candidate >= 1 && candidate <= rowCount)
        return candidate;
    // With 5 rows, "3" has already returned 3, while "7" has no "=" and falls through to error 8.
    const int equals = cmd_row.indexOf(QLatin1Char('='));
    if (equals >= 0 && rows) {
        const QString columnName = cmd_row.left(equals);
        const QString value = cmd_row.mid(equals + 1);
        const StruVista &columns = rows->GetStruttura().GetColonne();
        int columnId = 0;
        const bool found = useXmlNames ? columns.FindColumnByXmlName(columnName, columnId, true)
                                       : columns.FindColumnByName(columnName, columnId, false);
        if (!found) {
            SetErrore(9);
            return -1;
        }
        // The first row holding the value: the key indexes of the table answer with the last.
        int row = -1;
        // FindValue answers with a row counted from 0, hence the added 1; a value not found
        // becomes 0, which the range check rejects.
        candidate = rows->GetRighe().FindValue(columnId, value, row) ? row + 1 : 0;
    }
    if (candidate >= 1 && candidate <= rowCount)
        return candidate;
    SetErrore(8);
    return -1;
}
