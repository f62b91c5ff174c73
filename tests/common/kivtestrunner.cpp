/*
 * Runs Qt Test classes and whole test programs that share one executable. RunTestProgram picks a
 * program by its first argument and calls that program's main with the arguments shifted by one.
 * RunTestClasses sorts its arguments into options and function requests, checks the requests
 * against the slots found in each meta-object, and only then runs the classes, each with its own
 * argument list. The lists of functions and requests are kept by class index, so they must stay in
 * the order of the classes.
 */
#include "kivtestrunner.h"

#include <QFileInfo>
#include <QMetaMethod>
#include <QSet>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <string>

namespace kivtest {

namespace {

// Options of Qt Test that take the next argument as their value.
bool TakesValue(const QString &option)
{
    // An option missing here would have its value taken for a function name: without "-seed" in
    // the set, "-seed 42" would ask for a function "42" and fail. RunTestClasses consults the set
    // twice, when it collects the options and when it copies them for a class.
    static const QSet<QString> withValue{QStringLiteral("-o"),
                                         QStringLiteral("-maxwarnings"),
                                         QStringLiteral("-eventdelay"),
                                         QStringLiteral("-keydelay"),
                                         QStringLiteral("-mousedelay"),
                                         QStringLiteral("-seed"),
                                         QStringLiteral("-perfcounter"),
                                         QStringLiteral("-minimumvalue"),
                                         QStringLiteral("-minimumtotal"),
                                         QStringLiteral("-iterations"),
                                         QStringLiteral("-median")};
    return withValue.contains(option);
}

// The functions Qt Test runs for a class: private parameterless slots that return nothing,
// except the set-up and clean-up slots and the data functions.
QStringList TestFunctions(const QMetaObject &meta)
{
    QStringList names;
    // Starting at methodOffset leaves out inherited slots, so a slot of a base class is neither
    // listed nor accepted as a request.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private ||
            method.parameterCount() != 0 || method.returnType() != QMetaType::Void)
            continue;
        const QString name = QString::fromLatin1(method.name());
        if (name.isEmpty() || name.endsWith(QLatin1String("_data")) ||
            name == QLatin1String("initTestCase") || name == QLatin1String("cleanupTestCase") ||
            name == QLatin1String("init") || name == QLatin1String("cleanup"))
            continue;
        names.append(name);
    }
    return names;
}

// One function asked for on the command line.
struct Request
{
    QString text;      // as given, passed on to the class without the class part
    QString className; // empty: any class that has the function
    QString function;  // without tag
};

// Splits "TestA::sum:big" into className "TestA", text "sum:big" and function "sum". The tag stays
// in text for Qt Test, while the lookup needs the bare function name.
Request ParseRequest(const QString &argument)
{
    Request request;
    QString rest = argument;
    // The class part has to come off first, or the search for the tag's colon would stop at the
    // "::".
    const int scope = rest.indexOf(QLatin1String("::"));
    if (scope > 0) {
        request.className = rest.left(scope);
        rest = rest.mid(scope + 2);
    }
    request.text = rest;
    const int colon = rest.indexOf(QLatin1Char(':'));
    request.function = colon < 0 ? rest : rest.left(colon);
    return request;
}

// "-o" value for one class of several: the class name goes before the file's suffix.
QString ReportFor(const QString &value, const QString &className)
{
    // Example for class TestA: "out/report.xml,junitxml" becomes "out/report-TestA.xml,junitxml".
    // The format keeps its comma, so it can be put back as it is.
    const int comma = value.indexOf(QLatin1Char(','));
    const QString file = comma < 0 ? value : value.left(comma);
    const QString format = comma < 0 ? QString() : value.mid(comma);
    if (file == QLatin1String("-"))
        return value;
    const QFileInfo info(file);
    const QString name = info.fileName();
    // The search starts at the second character, so the leading dot of a hidden file does not
    // count as a suffix. The first dot after it ends the stem: "a.b.xml" becomes "a-TestA.b.xml".
    const int dot = name.indexOf(QLatin1Char('.'), 1);
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString suffix = dot < 0 ? QString() : name.mid(dot);
    // Cutting the name off the given text keeps the folder as written, with its slash, or empty
    // when there is none.
    const QString folder = file.left(file.size() - name.size());
    return folder + stem + QLatin1Char('-') + className + suffix + format;
}

} // namespace

// Returns the chosen main's result, or 2 when no name is given or none matches. If two entries
// share a name, the first one runs.
int RunTestProgram(int argc, char **argv, std::initializer_list<TestProgramEntry> programs)
{
    const char *wanted = argc > 1 ? argv[1] : nullptr;
    for (const TestProgramEntry &entry : programs) {
        if (!wanted || std::strcmp(entry.name, wanted) != 0)
            continue;
        // The test's own argv[0] sits where its program would: Qt takes the application name
        // from it.
        std::string path = argv[0];
        // With "build/all" as argv[0] and "sum" as the name, path becomes "build/sum".
        const size_t slash = path.rfind('/');
        path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + wanted;
        // The range takes in the null pointer that ends argv, so the chosen main also gets a
        // terminated array. Its first element, the test name, is then replaced by path, which has
        // to live until that main returns.
        std::vector<char *> arguments(argv + 1, argv + argc + 1);
        arguments[0] = path.data();
        return entry.main(argc - 1, arguments.data());
    }
    if (wanted)
        std::fprintf(stderr, "Unknown test program: '%s'. Available programs:\n", wanted);
    else
        std::fprintf(stderr, "Name a test program:\n");
    for (const TestProgramEntry &entry : programs)
        std::fprintf(stderr, "%s\n", entry.name);
    return 2;
}

int RunOneClass(QObject *test, const QStringList &arguments)
{
    return QTest::qExec(test, arguments);
}

int RunTestClasses(const QStringList &arguments, const std::vector<TestClassEntry> &classes)
{
    // value gives an empty string for an empty list, where at would be out of range.
    const QString program = arguments.value(0);
    QStringList options;
    QVector<Request> requests;
    bool listFunctions = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-functions")) {
            listFunctions = true;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            // An option and its value stay neighbours in options, and the copying loop below
            // relies on that. Taking the value here also keeps the "-" of "-o -" from being read
            // as an option of its own.
            options.append(argument);
            if (TakesValue(argument) && i + 1 < arguments.size())
                options.append(arguments.at(++i));
        } else {
            requests.append(ParseRequest(argument));
        }
    }

    QVector<QStringList> functions;
    for (const TestClassEntry &entry : classes)
        functions.append(TestFunctions(*entry.metaObject));

    // Listing wins over any requests, which are not even checked then.
    if (listFunctions) {
        for (const QStringList &names : functions) {
            for (const QString &name : names)
                std::printf("%s()\n", qPrintable(name));
        }
        return 0;
    }

    // Every name must belong to some class before any class runs, as Qt Test itself refuses
    // an unknown name before running the first function.
    QVector<QStringList> asked(int(classes.size()));
    // A request without a class goes to every class that has the function, so "sum" runs in two
    // classes if both define it. Only the text without the class part is passed on.
    for (const Request &request : std::as_const(requests)) {
        bool found = false;
        for (size_t c = 0; c < classes.size(); ++c) {
            const QString className = QString::fromLatin1(classes[c].metaObject->className());
            if (!request.className.isEmpty() && request.className != className)
                continue;
            if (!functions.at(int(c)).contains(request.function))
                continue;
            asked[int(c)].append(request.text);
            found = true;
        }
        if (!found) {
            std::fprintf(stderr, "Unknown test function: '%s'. Available functions:\n",
                         qPrintable(request.function));
            for (size_t c = 0; c < classes.size(); ++c) {
                for (const QString &name : functions.at(int(c)))
                    std::fprintf(stderr, "%s::%s()\n", classes[c].metaObject->className(),
                                 qPrintable(name));
            }
            // No class has run yet, so one wrong name stops the valid requests too.
            return 1;
        }
    }

    int status = 0;
    for (size_t c = 0; c < classes.size(); ++c) {
        // A class without a request must be skipped here: Qt Test runs all functions when it is
        // given no names.
        if (!requests.isEmpty() && asked.at(int(c)).isEmpty())
            continue;
        const QString className = QString::fromLatin1(classes[c].metaObject->className());
        // Qt Test takes the first argument for the program name, so it has to lead each list.
        QStringList classArguments{program};
        for (int i = 0; i < options.size(); ++i) {
            classArguments.append(options.at(i));
            // "-o" is handled before the general case, which would copy its value unchanged. The
            // number of classes in the program decides on the renaming, not the number asked for,
            // so a report keeps its name when only one class runs.
            if (options.at(i) == QLatin1String("-o") && i + 1 < options.size()) {
                ++i;
                classArguments.append(classes.size() > 1 ? ReportFor(options.at(i), className)
                                                         : options.at(i));
            } else if (TakesValue(options.at(i)) && i + 1 < options.size()) {
                classArguments.append(options.at(++i));
            }
        }
        classArguments.append(asked.at(int(c)));
        // The results are combined bit by bit: any failure keeps the status from 0, but it is no
        // count, as 1 and 1 give 1.
        status |= classes[c].run(classArguments);
    }
    return status;
}

} // namespace kivtest
