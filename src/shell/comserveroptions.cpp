/*
 * Finds the first automation option on the command line and keeps both the action and the spelling
 * used, for the start-up code to act on.
 */
#include "comserveroptions.h"

ComServerOptions ComServerOptions::Parse(const QStringList &arguments)
{
    ComServerOptions result;
    // Entry 0 is the program path, which may itself begin with "/".
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1Char('/')))
            continue;
        // Cuts one prefix character: "/RegServer" becomes "regserver" and matches, while
        // "--regserver" leaves "-regserver" and is passed over.
        const QString name = argument.mid(1).toLower();
        Action action = RunProgram;
        if (name == QLatin1String("activex") || name == QLatin1String("embedding"))
            action = RunAsServer;
        else if (name == QLatin1String("regserver"))
            action = RegisterServer;
        else if (name == QLatin1String("unregserver"))
            action = UnregisterServer;
        else if (name == QLatin1String("dumpidl"))
            action = DumpIdl;
        if (action != RunProgram) {
            result.m_action = action;
            result.m_option = argument;
            break;
        }
    }
    return result;
}

ComServerOptions ComServerOptions::Parse(int argc, const char *const *argv)
{
    QStringList arguments;
    // Ends at argc or at the first null entry; a null argv gives an empty list and so RunProgram.
    for (int i = 0; i < argc && argv && argv[i]; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return Parse(arguments);
}

bool ComServerOptions::EndsProcess() const
{
    return m_action == RegisterServer || m_action == UnregisterServer || m_action == DumpIdl;
}

QString ComServerOptions::UnavailableText() const
{
    return m_option + QLatin1String(": COM registration is not available on this platform.");
}
