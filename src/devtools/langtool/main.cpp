// kivlangtool: keeps the translation sources in step with the program's texts.
//   kivlangtool update <lupdate> <source folder> <file.ts>...
//       adds every new text to each file as unfinished and drops texts the program lost
//   kivlangtool check <lupdate> <source folder> <file.ts>...
//       lists what each file lacks or translates wrongly; exit code 1 when anything
//   kivlangtool stage <lupdate> <source folder> <in.ts> <out.ts>
//       the file for lrelease: the source's texts, plus the completeness marker when it has
//       no gap (the program offers only the languages that carry it)
//   kivlangtool spell <in.ts> <out.ts>
//       the framework's translation (converted from Qt's .qm) in the spelling of ours
#include "translationinventory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace kiv::translations;

namespace {

int Fail(const QString &text)
{
    QTextStream(stderr) << "kivlangtool: " << text << '\n';
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("spell")) {
        QString error;
        return WriteInOwnSpelling(arguments.at(2), arguments.at(3), &error) ? 0 : Fail(error);
    }
    if (arguments.size() < 5)
        return Fail(QStringLiteral("usage: kivlangtool update|check|stage <lupdate> <sources> <ts>..."));
    const QString command = arguments.at(1);
    QString error;
    const QList<Text> inventory = Inventory(arguments.at(2), arguments.at(3), &error);
    if (inventory.isEmpty())
        return Fail(error);
    QTextStream out(stdout);

    if (command == QLatin1String("stage")) {
        if (arguments.size() != 6)
            return Fail(QStringLiteral("stage takes one source and one output"));
        TsFile file;
        if (!ReadTs(arguments.at(4), file, &error))
            return Fail(error);
        const QString name = QFileInfo(arguments.at(4)).fileName();
        const QList<Gap> gaps = FindGaps(inventory, file, name);
        QList<Text> own;
        for (const TsMessage &message : std::as_const(file.messages))
            own.append(message.text);
        QList<TsMessage> extra;
        if (gaps.isEmpty()) {
            TsMessage marker;
            marker.text = CompletenessMarker();
            marker.translation = QStringLiteral("yes");
            extra.append(marker);
        } else {
            QTextStream(stderr) << "kivlangtool: " << name << ": " << gaps.size()
                                << " texts lack a translation; the language is not offered "
                                   "(kivlangtool check lists them)\n";
        }
        if (!WriteTs(arguments.at(5), file.language, own, file, &error, extra))
            return Fail(error);
        return 0;
    }

    int result = 0;
    for (int i = 4; i < arguments.size(); ++i) {
        const QString &fileName = arguments.at(i);
        TsFile file;
        if (!ReadTs(fileName, file, &error))
            return Fail(error);
        if (command == QLatin1String("update")) {
            if (!WriteTs(fileName, file.language, inventory, file, &error))
                return Fail(error);
        } else if (command == QLatin1String("check")) {
            const QList<Gap> gaps = FindGaps(inventory, file, QFileInfo(fileName).fileName());
            for (const Gap &gap : gaps)
                out << gap.ToString() << '\n';
            out << QFileInfo(fileName).fileName() << ": " << gaps.size() << " of "
                << inventory.size() << " texts lack a translation\n";
            if (!gaps.isEmpty())
                result = 1;
        } else {
            return Fail(QStringLiteral("unknown command ") + command);
        }
    }
    return result;
}
