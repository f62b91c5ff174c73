#pragma once

#include <QObject>
#include <QStringList>

// The program's automation object. COM automation exists only on Windows; here the object is
// a plain QObject that main creates and destroys in its place in the start-up order. What its
// drop target does is DropFiles. Owned by main (on its stack); GUI thread only.
class ComServer : public QObject
{
    Q_OBJECT
public:
    explicit ComServer(QObject *parent = nullptr);
    ~ComServer() override;

    // Longest file name a drop hands over; longer ones do not fit the drop's name buffer.
    static constexpr int MaxDroppedNameLength = 259;

    // Files dropped on the program from outside: posts one file-open event per name of 1 to
    // MaxDroppedNameLength characters to the application object, in list order, and skips
    // the others. The files open later, when the event loop runs the events. Always true:
    // the dropping side learns nothing of files that cannot be opened.
    static bool DropFiles(const QStringList &fileNames);
};
