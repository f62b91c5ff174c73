#pragma once

#include <QDialog>

// Base of every dialog of the program. exec() is the one way a dialog is shown modally: while
// its loop runs the progress service is paused, so a dialog opened in the middle of a long
// operation shows the normal cursor and the time it stays open is not counted as work.
// Help opens the topic named after the dialog's class. Owned by its parent (or the stack);
// GUI thread only.
class DlgBase : public QDialog
{
    Q_OBJECT
public:
    explicit DlgBase(QWidget *parent = nullptr);

public slots:
    int exec() override;

protected slots:
    // A dialog with a button box connects the box's helpRequested() here.
    virtual void helpRequested();
};
