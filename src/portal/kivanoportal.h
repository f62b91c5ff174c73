#pragma once

#include "contexthelp.h"
#include "internetportal.h"
#include "rss2file.h"

#include <QString>
#include <QUrl>

// Pages of the maker's site reached through its redirect page, by the numbers the program has
// always used; any other number is the home page.
enum class PortalPage
{
    Home = 0,
    Support = 1,
    Manual = 2,
    Download = 3,
    ContactForm = 8
};

// The program's portal: the news and highlights channels and the last program version as
// cached items, each finished download (failed ones too) announced by its own signal, and the
// help and page addresses of the maker's site. Also the help portal every help request goes
// to. One instance serves the program, created on first use as child of the application
// object over the cache folder the shell configured; tests build their own over a temporary
// folder or put a fake in its place. GUI thread only.
class KivanoPortal : public InternetPortal, public kiv::HelpPortal
{
    Q_OBJECT
public:
    // Over the program's cache folder (SetProgramCacheDirectory).
    explicit KivanoPortal(QObject *parent = nullptr);
    KivanoPortal(const QString &cacheDirectory, QObject *parent);

    // The installed portal; the program's own, created on first use, unless a test put another
    // in its place.
    static KivanoPortal *instance();
    // Puts a portal in the place of the program's own and returns the one installed before;
    // null goes back to the program's own. Not owned.
    static KivanoPortal *SetInstance(KivanoPortal *portal);
    // The cache folder of portals built without one; the shell sets it before the first use.
    static void SetProgramCacheDirectory(const QString &folder);
    // Whether a web site is configured. Without one nothing is requested, the cached items
    // read as never downloaded, and help and the manual open the pages shipped with the
    // program.
    [[nodiscard]] static bool HasSite();

    void updateNews();
    void updateHighlights();
    virtual void updateLastProgramVersion();
    // The cached channels; not valid before the first good download. A cached copy that does
    // not read as XML within the bounds of Rss2File is removed, with one message saying why.
    [[nodiscard]] Rss2File news();
    [[nodiscard]] Rss2File highlights();
    // The cached text of the last program version as it came, empty when there is none.
    [[nodiscard]] virtual QString lastProgramVersion() const;
    // Empty without a site.
    [[nodiscard]] static QUrl addOnsListUrl();

    // Opens the help page of the topic: the site's in the browser, without a site the shipped
    // one in the program's help window; false when it was not opened.
    virtual bool openHelpTopic(const QString &topic, const QString &hds);
    // Opens a page of the redirect page in the browser (without a site: the manual as the
    // shipped contents in the help window); false when it was not opened.
    virtual bool openPage(PortalPage page);

    // The help portal's requests.
    bool OpenHelpTopic(const QString &topic, const QString &extra) override;
    bool OpenPage(int page) override;

private:
    Rss2File readChannel(const QString &id);

signals:
    void adsUpdated();
    void lastProgramVersionUpdated();
    void highlightsUpdated();
    void newsUpdated();

public slots:
    void notifyUpdateFinished(const QString &id) override;
};

// Addresses on the portal, without the common query items (added when a request starts).
[[nodiscard]] QUrl GetChannelUrl(const QString &id);
[[nodiscard]] QUrl GetVersionUrl();
[[nodiscard]] QUrl GetAddOnsListUrl(const QString &name);
// The help page of a topic; hds, when given, as the query item "hds".
[[nodiscard]] QUrl GetHelpTopicUrl(const QString &topic, const QString &hds);
// A page of the redirect page with "cmd", the common query items and "sno".
[[nodiscard]] QUrl GetPortalPageUrl(PortalPage page);
[[nodiscard]] QUrl GetManualUrl();
// Opens a page of the maker's site through the installed portal; false when not opened.
bool OpenPortalPage(PortalPage page);
