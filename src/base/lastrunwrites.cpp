/*
 * Keeps one list of callbacks for the whole process and calls the non-empty ones when
 * TellLastRunWritten runs. The number given out on registration is the handle for removal, and the
 * list has no lock.
 */
#include "lastrunwrites.h"

#include <QVector>

#include <utility>

namespace kiv {

namespace {

struct Watch
{
    int id = 0;
    LastRunWritten watcher;
};

QVector<Watch> &Watches()
{
    static QVector<Watch> watches;
    return watches;
}

} // namespace

int WatchLastRunWrites(LastRunWritten watcher)
{
    // Raised before use, so the first number is 1; removing a watcher does not free its number.
    static int last = 0;
    Watches().append({++last, std::move(watcher)});
    return last;
}

void UnwatchLastRunWrites(int watch)
{
    QVector<Watch> &watches = Watches();
    for (int i = 0; i < watches.size(); ++i) {
        if (watches.at(i).id == watch) {
            watches.remove(i);
            return;
        }
    }
}

void TellLastRunWritten(KivCartella *document, const QString &section, const QString &key,
                        const QString &text)
{
    // A copy: a watcher may come or go while the others are told.
    const QVector<Watch> watches = Watches();
    for (const Watch &watch : watches) {
        if (watch.watcher)
            watch.watcher(document, section, key, text);
    }
}

} // namespace kiv
