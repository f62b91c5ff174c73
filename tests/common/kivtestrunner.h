#pragma once

#include <QMetaObject>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

namespace kivtest {

// One test class of a program: its meta-object, known before the class is made, and a run that
// makes it, runs it with the given arguments and destroys it again.
struct TestClassEntry
{
    const QMetaObject *metaObject = nullptr;
    std::function<int(const QStringList &arguments)> run;
};

// Runs the test classes of one program in turn, each as if it were the only one:
// - a function name on the command line goes only to the class that has it ("name",
//   "name:tag", or "Class::name" where two classes share a name), and a class none of whose
//   functions was asked for does not run; a name no class has fails before anything runs;
// - with several classes, every "-o file[,format]" becomes one report per class,
//   "<file stem>-<class><suffix>", so no class overwrites another's report ("-" stays on
//   standard output);
// - "-functions" lists the functions of every class.
// Returns 0 when every class that ran passed.
int RunTestClasses(const QStringList &arguments, const std::vector<TestClassEntry> &classes);

// One test program of a folder's shared program (kiv_add_tests in cmake/KivTest.cmake): its
// name, as CTest knows it, and its own main.
struct TestProgramEntry
{
    const char *name;
    int (*main)(int argc, char **argv);
};

// The main of a shared test program: "<program> <name> [arguments]" runs the main of test <name>
// with the arguments, as if "<folder>/<name> [arguments]" had been started (the same application
// name, so the same settings and report names). Without a name, or with a name it does not know,
// it lists the names it has and fails.
int RunTestProgram(int argc, char **argv, std::initializer_list<TestProgramEntry> programs);

// QTest::qExec behind a function of its own, so this header needs no QtTest.
int RunOneClass(QObject *test, const QStringList &arguments);

template <typename... Tests> int RunTestClasses(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return RunTestClasses(arguments,
                          {TestClassEntry{&Tests::staticMetaObject, [](const QStringList &args) {
                                              Tests test;
                                              return RunOneClass(&test, args);
                                          }}...});
}

} // namespace kivtest
