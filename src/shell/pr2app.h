#pragma once

#include "cmdexecute_param.h"

#include <QObject>
#include <QString>

class kiv70;

// The application object: exactly one per process, on the stack of main from before the
// command line is read until after the event loop has ended. Its construction sets the
// application's identity, creates the program-wide services and loads the translations; its
// run step executes a command-line command or builds the main window and runs the event loop;
// its destruction ends the services again. It also answers the table of program and user
// directories. Needs the framework's application object; GUI thread only.
class Pr2App : public QObject
{
    Q_OBJECT
public:
    // Directory indexes of GetDirectory.
    enum Directory : int
    {
        DirProgram = 0,
        DirExamples = 1,
        DirDoc = 2,
        DirPlugins = 3,
        DirPluginsImport = 4,
        DirPluginsExport = 5,
        DirPluginsReport = 6,
        DirFilters = 7,
        DirSharedFilters = 8,
        DirUserFilters = 9,
        DirLang = 10,
        DirPortal = 12,
        DirUserData = 13,
        DirUserData2 = 14,
        DirSharedSettings = 15,
        DirSharedSettings2 = 16,
        DirTemp = 17,
        DirApplications = 19
    };

    Pr2App();
    ~Pr2App() override;

    // Hands the arguments after the program path to the command parameters; nothing with one
    // argument or none. Always true.
    bool SetArguments(int &argc, char **argv);
    // Runs a command-line command, or the main window and the event loop; the exit code.
    int Run();

    // An absolute path ending with exactly one "/"; the user directories 12 to 14 are created
    // when missing. Empty for an index without a directory. The program's read-only folders
    // (examples, documentation and help, plug-ins, filters, languages) are those beside the
    // program, or, when it has none of that name, those of "../share/kivano/" (an installed
    // program).
    [[nodiscard]] static QString GetDirectory(int index);
    // The same for a program in the given folder.
    [[nodiscard]] static QString GetDirectoryOf(const QString &programDirectory, int index);
    // Every language the program can run in may be chosen.
    [[nodiscard]] static bool IsLanguageAvailable(const QString &code);

    [[nodiscard]] CmdExecute_param &GetCommandParams() { return m_params; }

private:
    void LoadLanguages();
    // Closes the main window after the given time; read from the option "test_quit_after",
    // for test runs of the whole program.
    void ScheduleQuit(kiv70 *window);

    CmdExecute_param m_params;
};

// The application object; null before its construction and after its destruction.
[[nodiscard]] Pr2App *GetPr2App();
// The main window while the run step's event loop runs; null before and after.
[[nodiscard]] kiv70 *GetMainWindow();
