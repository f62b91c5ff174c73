#pragma once

// Answers the user dialogs of the developer menu's tests: records the text of every notice
// (a full recheck opens its messages whenever the pop-up is on, which the recheck itself
// switches on) and counts any other question, which those tests never expect.
#include "userdialogs.h"

#include <QString>
#include <QStringList>

class NoticeRecorder final : public kiv::UserDialogs
{
public:
    NoticeRecorder() : m_previous(kiv::SetUserDialogs(this)) {}
    ~NoticeRecorder() override { kiv::SetUserDialogs(m_previous); }
    NoticeRecorder(const NoticeRecorder &) = delete;
    NoticeRecorder &operator=(const NoticeRecorder &) = delete;

    QStringList notices;
    int others = 0;

protected:
    int DoAsk(const QString &, int, int defaultButton, const QString &, Icon) override
    {
        ++others;
        return defaultButton;
    }
    QString DoAskPassword(const QString &, bool &ok) override
    {
        ++others;
        ok = false;
        return QString();
    }
    bool DoShowNotice(const QString &text, const QString &) override
    {
        notices.append(text);
        return false;
    }
    QString DoChooseOpenFile(const QString &, const QString &, const QString &) override
    {
        ++others;
        return QString();
    }
    QString DoChooseSaveFile(const QString &, const QString &, const QString &) override
    {
        ++others;
        return QString();
    }
    void DoBeep() override {}

private:
    kiv::UserDialogs *m_previous = nullptr;
};
