/*
 * Downloads a list of add-on files, then the files themselves, and saves each one as it arrives.
 * start() requests the list, listDownloaded() requests its items, and itemDownloaded() saves a
 * file and leaves it to ItemHandled() to report progress and to finish once pending reaches 0. A
 * reply counts only while its wrapper is in wrappers, which cancel() empties, so late replies are
 * ignored. Nothing sets the state back to Idle, so one object serves one run.
 */
#include "addonsupdater.h"

#include "internetportal.h"
#include "kivanoportal.h"
#include "networkreplymapper.h"
#include "rss2file.h"

#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

AddOnsUpdater::AddOnsUpdater(const QUrl &listUrl) : AddOnsUpdaterBase(nullptr), listUrl(listUrl) {}

// In a destructor the virtual call runs this class's cancel(), even for an object of a derived
// type.
AddOnsUpdater::~AddOnsUpdater()
{
    cancel();
}

void AddOnsUpdater::setDirectory(const QDir &directory)
{
    dir = directory;
}

void AddOnsUpdater::start()
{
    if (m_state != Idle)
        return;
    m_error = NoError;
    m_state = ListRequested;
    pending = 0;
    QNetworkReply *reply = KivanoPortal::instance()->startDownload(listUrl);
    if (!reply) {
        // Refused (not the portal's address, or a run without network): no reply will ever
        // end, so the update ends here, once the caller is back in its event loop.
        QTimer::singleShot(0, this, [this] {
            // cancel() may have run before the timer fired, and a cancelled update must not emit
            // finished().
            if (m_state != ListRequested)
                return;
            m_error = ListDownloadFailed;
            emit progressChanged(10);
            Finish();
        });
        return;
    }
    auto *wrapper = new NetworkReplyMapper(reply, this);
    connect(wrapper, qOverload<NetworkReplyMapper *>(&NetworkReplyMapper::finished), this,
            &AddOnsUpdater::listDownloaded);
    wrappers.insert(wrapper);
}

void AddOnsUpdater::listDownloaded(NetworkReplyMapper *wrapper)
{
    if (m_state == Cancelled || !wrappers.contains(wrapper))
        return;
    wrappers.remove(wrapper);
    // The deletion waits for the event loop, so the wrapper can still be read below.
    wrapper->deleteLater();
    QNetworkReply *reply = wrapper->reply();
    if (!kiv::IsSuccessfulReply(reply)) {
        m_error = reply && reply->error() == QNetworkReply::ContentNotFoundError
                      ? ListNotFound
                      : ListDownloadFailed;
        emit progressChanged(10);
        Finish();
        return;
    }
    emit progressChanged(10);
    m_state = ListReceived;

    const Rss2File list = Rss2File::FromBytes(wrapper->readAll());
    if (!list.isValid()) {
        // Whatever came is no list: nothing to fetch, and the user hears that it failed.
        m_error = ListDownloadFailed;
        Finish();
        return;
    }
    const QList<Rss2Item> items = list.channel().items();
    total = items.size();
    // An empty list is no error: the run finishes with the progress left at 10.
    if (total == 0) {
        Finish();
        return;
    }
    int refused = 0;
    for (const Rss2Item &item : items) {
        ++pending;
        QNetworkReply *itemReply = KivanoPortal::instance()->startDownload(QUrl(item.link()));
        if (!itemReply) {
            // A link off the portal is never fetched; the item counts as failed below, once
            // every other download is under way.
            ++refused;
            continue;
        }
        auto *itemWrapper = new NetworkReplyMapper(itemReply, this);
        itemWrapper->setName(item.guid());
        connect(itemWrapper, qOverload<NetworkReplyMapper *>(&NetworkReplyMapper::finished), this,
                &AddOnsUpdater::itemDownloaded);
        wrappers.insert(itemWrapper);
    }
    // Handled in the loop above, a refused first item would take pending from 1 back to 0 and
    // finish the run before the other items were requested. The state is tested on each turn
    // because ItemHandled() emits signals whose slots can change it.
    for (int i = 0; i < refused && m_state == ListReceived; ++i) {
        m_error = ItemDownloadFailed;
        --pending;
        ItemHandled();
    }
}

void AddOnsUpdater::itemDownloaded(NetworkReplyMapper *wrapper)
{
    if (m_state != ListReceived || !wrappers.contains(wrapper))
        return;
    --pending;
    wrappers.remove(wrapper);
    if (!kiv::IsSuccessfulReply(wrapper->reply()))
        m_error = ItemDownloadFailed;
    else if (!saveItem(wrapper->name(), wrapper->readAll()))
        m_error = SaveFailed;
    ItemHandled();
}

void AddOnsUpdater::ItemHandled()
{
    // Expects pending to be lowered already. With 4 items the integer division gives 32, 55, 77
    // and 100.
    if (total > 0)
        emit progressChanged(10 + 90 * (total - pending) / total);
    if (pending == 0)
        Finish();
}

void AddOnsUpdater::Finish()
{
    m_state = Finished;
    emit finished();
}

bool AddOnsUpdater::saveItem(const QString &name, const QByteArray &data)
{
    QString clean = name;
    clean.remove(QLatin1Char('\\'));
    clean.remove(QLatin1Char('/'));
    // Must follow the removal of the separators, since ./. turns into two dots only once its slash
    // is gone. ../../a.js ends as a.js.
    clean.remove(QLatin1String(".."));
    // What is left must name a file inside the folder, not the folder itself.
    if (clean.isEmpty() || clean == QLatin1String("."))
        return false;
    QSaveFile file(dir.absoluteFilePath(clean));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void AddOnsUpdater::cancel()
{
    m_state = Cancelled;
    m_error = UpdateCancelled;
    // Deletion is deferred because cancel() may be called from a slot that a wrapper's own signal
    // is running.
    for (NetworkReplyMapper *wrapper : std::as_const(wrappers))
        wrapper->deleteLater();
    wrappers.clear();
}
