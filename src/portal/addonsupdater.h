#pragma once

#include "filterlibrary.h"

#include <QByteArray>
#include <QDir>
#include <QSet>
#include <QString>
#include <QUrl>

class NetworkReplyMapper;

// Brings the user's script filters up to date from the portal: downloads the add-on list (RSS
// 2.0; each item's link is a file, its guid the file name), then every file at once, and saves
// each into the folder under its cleaned name. Reports progress (10 when the list is in, then
// up to 100), ends with one finished() unless cancelled, and keeps the code of the last
// failure in error(). Only portal addresses are fetched: the files are scripts the program
// runs later. Created without parent; its user deletes it. GUI thread only.
class AddOnsUpdater : public AddOnsUpdaterBase
{
    Q_OBJECT
public:
    enum State
    {
        Idle = 0,
        ListRequested = 1,
        ListReceived = 2,
        Finished = 3,
        Cancelled = 4
    };
    enum Error
    {
        NoError = 0,
        ListDownloadFailed = 1,
        ListNotFound = 2,
        ItemDownloadFailed = 3,
        SaveFailed = 4,
        UpdateCancelled = 5
    };

    explicit AddOnsUpdater(const QUrl &listUrl);
    ~AddOnsUpdater() override;

    void setDirectory(const QDir &directory) override;
    void start() override;
    // Stops everything: error 5, no finished(); replies still ending change nothing.
    void cancel() override;
    [[nodiscard]] int error() const override { return m_error; }
    [[nodiscard]] int state() const { return m_state; }

    // Writes one file into the folder, its name stripped of every folder part; false when the
    // name is left empty or the file cannot be written whole (any older file then stays).
    virtual bool saveItem(const QString &name, const QByteArray &data);

signals:
    void progressChanged(int value);

public slots:
    void listDownloaded(NetworkReplyMapper *wrapper);
    void itemDownloaded(NetworkReplyMapper *wrapper);

private:
    void ItemHandled();
    void Finish();

    QUrl listUrl;
    QDir dir;
    int m_state = Idle;
    int m_error = NoError;
    int total = 0;
    int pending = 0;
    QSet<NetworkReplyMapper *> wrappers;
};
