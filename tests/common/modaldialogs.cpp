/*
 * Polls the event loop for modal widgets and answers each one from a script, so a test that opens
 * a dialog goes on without a user. Expect queues answers and Poll takes them strictly in order:
 * when the active modal widget fits the first answer, Poll records it and runs the action on it. A
 * single clock, m_waiting, covers both a missing dialog and one that stands in the way. Errors go
 * to Qt Test through qFail, which returns, so the code after each failure still has to bring the
 * modal loop to an end.
 */
#include "modaldialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// How often the timer looks while no modal widget is expected; answers are looked for on
// every pass of the event loop.
constexpr int IdleIntervalMs = 20;

// Copies the values out before the action runs, since the action usually closes the widget. For
// widgets other than message boxes and input dialogs, text and buttons stay empty.
ModalDialogs::Seen Describe(QWidget *widget)
{
    ModalDialogs::Seen seen;
    seen.className = QString::fromLatin1(widget->metaObject()->className());
    seen.title = widget->windowTitle();
    seen.parent = widget->parentWidget();
    if (auto *box = qobject_cast<QMessageBox *>(widget)) {
        seen.text = box->text();
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        // Without a default button, seen.defaultButton keeps NoButton; a custom default button
        // gives NoButton too.
        if (QPushButton *preferred = box->defaultButton())
            seen.defaultButton = box->standardButton(preferred);
    } else if (auto *input = qobject_cast<QInputDialog *>(widget)) {
        seen.text = input->labelText();
    }
    return seen;
}

} // namespace

ModalDialogs::ModalDialogs(int timeoutMs) : m_timeoutMs(timeoutMs)
{
    Schedule();
}

ModalDialogs::~ModalDialogs()
{
    // Silent when the test has already failed, because leftover answers are then usually just a
    // consequence.
    if (!m_script.isEmpty() && !QTest::currentTestFailed())
        Fail(QStringLiteral("%1 scripted dialog(s) never appeared").arg(m_script.size()));
}

ModalDialogs &ModalDialogs::Expect(const QMetaObject &type,
                                   std::function<void(QWidget *)> action)
{
    m_script.append({&type, std::move(action)});
    // Restarts the clock, so a newly added answer gets the full timeout.
    m_waiting.invalidate();
    Schedule();
    return *this;
}

void ModalDialogs::PressButton(QWidget *widget, int standardButton)
{
    QAbstractButton *button = nullptr;
    if (auto *box = qobject_cast<QMessageBox *>(widget))
        button = box->button(static_cast<QMessageBox::StandardButton>(standardButton));
    if (!button) {
        if (auto *buttons = widget->findChild<QDialogButtonBox *>())
            button = buttons->button(static_cast<QDialogButtonBox::StandardButton>(standardButton));
    }
    // Rejecting the dialog ends its modal loop; otherwise the test would hang on a box that lacks
    // the button.
    if (!button) {
        QTest::qFail(qPrintable(QStringLiteral("no button %1 on the %2")
                                    .arg(standardButton)
                                    .arg(QString::fromLatin1(widget->metaObject()->className()))),
                     __FILE__, __LINE__);
        if (auto *dialog = qobject_cast<QDialog *>(widget))
            dialog->reject();
        return;
    }
    // click() does nothing on a disabled button; the widget then stays up and the next poll sees
    // it as a new one.
    button->click();
}

void ModalDialogs::Fail(const QString &error)
{
    QTest::qFail(qPrintable(error), __FILE__, __LINE__);
}

void ModalDialogs::Schedule()
{
    // At most one poll is pending. As each Poll schedules the next, a second timer would start a
    // second chain.
    if (m_scheduled)
        return;
    m_scheduled = true;
    // A fresh single-shot timer each time: a repeating timer is not delivered again while its
    // own handler runs, and an action runs the nested loop of the box it opens.
    QTimer::singleShot(m_script.isEmpty() ? IdleIntervalMs : 0, this, &ModalDialogs::Poll);
}

void ModalDialogs::Poll()
{
    // The next poll is scheduled before anything else, so polling goes on inside a nested loop
    // that the action starts.
    m_scheduled = false;
    Schedule();
    QWidget *modal = QApplication::activeModalWidget();
    // A dialog shown again (exec run twice) is answered again.
    const bool fresh = modal && modal->isVisible();
    // inherits() goes by class name and accepts subclasses, so an answer for QDialog also takes a
    // QMessageBox.
    if (!m_script.isEmpty() && fresh && modal->inherits(m_script.first().type->className())) {
        // Taken off the script before the action runs: a nested poll must find the following
        // answer first, and the action may itself add answers.
        const Answer answer = m_script.takeFirst();
        m_seen.append(Describe(modal));
        m_waiting.invalidate();
        answer.action(modal);
        return;
    }
    // Count the time only while something is wrong: an answer waits or an unscripted widget
    // stands in the way.
    if (m_script.isEmpty() && !fresh) {
        m_waiting.invalidate();
        return;
    }
    // With a timeout of 5000, the first troubled poll starts the clock and the first poll at 5000
    // ms or later reports the failure.
    if (!m_waiting.isValid())
        m_waiting.start();
    if (m_waiting.elapsed() < m_timeoutMs)
        return;
    m_waiting.invalidate();
    if (fresh) {
        Fail(QStringLiteral("unexpected modal %1 \"%2\"%3")
                 .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(),
                      m_script.isEmpty() ? QString()
                                         : QStringLiteral(" instead of a %1").arg(QString::fromLatin1(
                                               m_script.first().type->className()))));
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        // The scripted answer stays queued and gets a fresh timeout, as its dialog may still come
        // once this widget is gone.
        return;
    }
    Fail(QStringLiteral("no modal %1 appeared").arg(
        QString::fromLatin1(m_script.first().type->className())));
    // Dropped so that the following answer gets its turn instead of this one failing again after
    // each timeout.
    m_script.removeFirst();
}

HelpTopics::HelpTopics() : m_previous(kiv::SetHelpPortal(this)) {}

HelpTopics::~HelpTopics()
{
    // Puts back the portal that was replaced, so nested objects must be destroyed in reverse order
    // of creation.
    kiv::SetHelpPortal(m_previous);
}

bool HelpTopics::OpenHelpTopic(const QString &topic, const QString &)
{
    topics << topic;
    return true;
}

bool HelpTopics::OpenPage(int)
{
    // Accepted but not recorded: topics holds only what came through OpenHelpTopic.
    return true;
}
