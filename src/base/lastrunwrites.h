#pragma once

#include <QString>

#include <functional>

class KivCartella;

namespace kiv {

// Tells who watches a document that a composition list was written with no more than its
// last-run entries changed: a write that leaves the document's modified state as it was. The
// saved-book guard of a read-only command takes such a write into the state it compares
// against, so it tells the options the command kept from a change of the book. Watchers are
// called in the order they came; GUI thread only.
using LastRunWritten = std::function<void(KivCartella *document, const QString &section,
                                          const QString &key, const QString &text)>;

// A number for UnwatchLastRunWrites, never 0.
int WatchLastRunWrites(LastRunWritten watcher);
void UnwatchLastRunWrites(int watch);
void TellLastRunWritten(KivCartella *document, const QString &section, const QString &key,
                        const QString &text);

} // namespace kiv
