#pragma once

#include "kivdatawindow.h"

// The document window of a report layout: a plain document window with the help topic of its
// tables.
//
// Owned by its MDI sub-window, like every document window. GUI thread only.
class ProspBaseWindow : public KivDataWindow
{
    Q_OBJECT
public:
    ProspBaseWindow(KivCartella *cartella, QWidget *parent = nullptr,
                    Qt::WindowFlags flags = Qt::WindowFlags());

    // Makes the window manager open report layouts in this window class.
    static void Register();

public slots:
    // The help of the current cell's message, else the report-layout page of the current
    // table. Always true.
    bool OpenHelp() override;
};
