#pragma once

#include "dlgbase.h"
#include "ui_dlgfindandreplace.h"

#include "strufindreplace.h"

#include <QMutex>
#include <QPointer>

class QCloseEvent;
class TabDatiView;

// A guard that takes a non-recursive mutex only when it is free and gives back only what it
// took: a handler that finds the mutex held returns at once instead of blocking or, worse,
// unlocking someone else's lock.
class QtMutexTryLocker
{
public:
    explicit QtMutexTryLocker(QMutex *mutex) : m_mutex(mutex), m_locked(mutex && mutex->tryLock())
    {
    }
    virtual ~QtMutexTryLocker()
    {
        if (m_locked)
            m_mutex->unlock();
    }
    QtMutexTryLocker(const QtMutexTryLocker &) = delete;
    QtMutexTryLocker &operator=(const QtMutexTryLocker &) = delete;

    [[nodiscard]] bool IsLocked() const { return m_locked; }

private:
    QMutex *m_mutex;
    bool m_locked;
};

// "Find and replace" (or "Find"): edits its own copy of the search state and drives the
// view's find and replace operations at each click. A successful find and every Replace all
// become the program-wide state, from which the next dialog and the view's Find next go on.
// Lives for one modal run over the view, which is its parent and is not owned.
class DlgFindAndReplace : public DlgBase, protected Ui::DlgFindAndReplace
{
    Q_OBJECT
public:
    DlgFindAndReplace(StruFindReplace &state, TabDatiView *view);
    ~DlgFindAndReplace() override;

    [[nodiscard]] const StruFindReplace &GetDati() const { return m_state; }
    // Held while a click is handled: a click that arrives meanwhile (a search lets pending
    // events through to keep its progress display alive) finds it taken and does nothing.
    [[nodiscard]] QMutex &ReentryGuard() { return m_guard; }

    void SetModo(int mode);

public slots:
    bool TrovaSuccessivo();
    void SostituisciTutto();

protected slots:
    void AggiornaDatiDlg();
    bool LeggiDatiDialog();
    void cancelPendingOperations();
    bool FindNextClicked();
    void ReplaceClicked();
    void ReplaceAllClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void MostraTrovato(const Posizione &shown, const Posizione &other);

    QMutex m_guard;
    StruFindReplace m_state;
    int m_mode = 0;
    QPointer<TabDatiView> m_view;
    bool m_hasArea = false;
    Posizione m_areaStart;
    Posizione m_areaEnd;
};
