#pragma once

#include <QString>
#include <QStringList>

// The automation options of the command line, read before anything else starts: "-activex"
// and "-embedding" start the process as automation server (its command line is then
// ignored); "-regserver", "-unregserver" and "-dumpidl" ask for registration work that this
// platform has no registry for. The options are compared without regard to case and may also
// be written with "/". A plain value; the first automation option found decides.
class ComServerOptions final
{
public:
    enum Action
    {
        RunProgram,
        RunAsServer,
        RegisterServer,
        UnregisterServer,
        DumpIdl
    };

    // arguments: the whole command line, the program path first.
    [[nodiscard]] static ComServerOptions Parse(const QStringList &arguments);
    [[nodiscard]] static ComServerOptions Parse(int argc, const char *const *argv);

    [[nodiscard]] Action GetAction() const { return m_action; }
    [[nodiscard]] bool IsServer() const { return m_action == RunAsServer; }
    // True for the registration options, which end the process at once.
    [[nodiscard]] bool EndsProcess() const;
    // The option as it was written.
    [[nodiscard]] QString GetOption() const { return m_option; }
    // The line printed for an option that ends the process.
    [[nodiscard]] QString UnavailableText() const;
    // The exit code of a process ended by a registration option.
    static constexpr int UnavailableExitCode = 1;

    bool operator==(const ComServerOptions &other) const
    {
        return m_action == other.m_action && m_option == other.m_option;
    }

private:
    Action m_action = RunProgram;
    QString m_option;
};
