#pragma once

#include <QMenu>
#include <QPointer>

class KDWindowMangager;

// Menu of developer commands over the documents of one main window. Its only command with a
// body fills the missing amounts in currency of a multi-currency double-entry book; the other
// slots are kept for commands that have none. Nothing in the program shows it: a developer
// build adds it where it likes. The window manager is watched, not owned. GUI thread only.
class TestMenu : public QMenu
{
    Q_OBJECT
public:
    explicit TestMenu(KDWindowMangager *windowManager, QWidget *parent = nullptr);

    // The text of the message of a changed accounting result.
    static QString DifferenceMessage();

protected slots:
    void testConta();
    void testCompare();
    void testAnalizzaTraduzioni();
    void testAnalizzaTraduzioniAffiancate();
    void testAnalizzaErroriTraduzioni();
    void testEsempiCfg();
    void testConvertiEsempi();
    void testApplicaScript();
    void testSpareOne();
    void testSpareTwo();
    void toolRiempiImportiMonetaMancanti();

private:
    QPointer<KDWindowMangager> m_windowManager;
};
