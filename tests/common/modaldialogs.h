#pragma once

#include "contexthelp.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

// Answers the modal dialogs a test opens, so that no test ever blocks on one. A test scripts,
// in order, what to do with each next modal widget of a given class: press a standard button,
// or run a lambda on it (set values, then accept or reject). A zero-delay timer looks for the
// scripted widget while the modal loop runs; when none appears within the timeout, or a modal
// widget nobody scripted stays up that long, the running test fails and that widget is
// rejected so the test can go on. Answers left over when the object is destroyed fail the test
// too. What each answered widget showed is kept for the test to check.
//
// Live on the stack of one test function; GUI thread only.
class ModalDialogs final : public QObject
{
    Q_OBJECT
public:
    // What an answered widget showed when it was answered.
    struct Seen
    {
        QString className;
        QString title;
        QString text;          // the box's text, or the input dialog's label
        QStringList buttons;   // texts of the buttons, in the box's order
        QWidget *parent = nullptr;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    explicit ModalDialogs(int timeoutMs = 5000);
    ~ModalDialogs() override;

    // Runs action on the next modal widget that is a T (by its meta-object).
    template <typename T>
    ModalDialogs &Run(std::function<void(T *)> action)
    {
        return Expect(T::staticMetaObject, [action](QWidget *widget) {
            action(qobject_cast<T *>(widget));
        });
    }
    // Clicks the standard button of the next modal T: a message box's own button or that of
    // the first button box in the widget.
    template <typename T>
    ModalDialogs &Press(int standardButton)
    {
        return Expect(T::staticMetaObject, [standardButton](QWidget *widget) {
            PressButton(widget, standardButton);
        });
    }

    ModalDialogs &Expect(const QMetaObject &type, std::function<void(QWidget *)> action);

    static void PressButton(QWidget *widget, int standardButton);

    [[nodiscard]] int Remaining() const { return m_script.size(); }
    [[nodiscard]] QVector<Seen> Answered() const { return m_seen; }

private:
    struct Answer
    {
        const QMetaObject *type = nullptr;
        std::function<void(QWidget *)> action;
    };

    void Schedule();
    void Poll();
    void Fail(const QString &error);

    QVector<Answer> m_script;
    QVector<Seen> m_seen;
    int m_timeoutMs;
    QElapsedTimer m_waiting; // since when an answer waits or a stray widget stands
    bool m_scheduled = false;
};

// Records the help topics asked for while it lives, in place of the portal.
class HelpTopics final : public kiv::HelpPortal
{
public:
    HelpTopics();
    ~HelpTopics() override;

    bool OpenHelpTopic(const QString &topic, const QString &extra) override;
    bool OpenPage(int page) override;

    QStringList topics;

private:
    kiv::HelpPortal *m_previous = nullptr;
};
