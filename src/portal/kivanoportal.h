#pragma once

#include "contexthelp.h"

#include <QObject>
#include <QString>

// Pages of the maker's site that the program opens by number; any other number is the home
// page.
enum class PortalPage
{
    Home = 0,
    Support = 1,
    Manual = 2,
    Download = 3,
    ContactForm = 8
};

// TODO(issue 72): the portal client in its full form (the cache, the news channels, the
// download of the last program version); this first version opens the maker's pages and help
// topics in the system's browser and answers the version request at once without a version,
// so that a check reports that it could not find out.
//
// The program's client of the maker's portal, also the help portal every help request goes
// to. One instance, created on first use as child of the application object; tests put their
// own in its place. GUI thread only.
class KivanoPortal : public QObject, public kiv::HelpPortal
{
    Q_OBJECT
public:
    explicit KivanoPortal(QObject *parent = nullptr);

    // The installed portal, created on first use.
    static KivanoPortal *instance();
    // Puts a portal in the place of the built-in one and returns the one installed before;
    // null goes back to the built-in one. Not owned.
    static KivanoPortal *SetInstance(KivanoPortal *portal);

    // The text of the last program version received, empty when there is none.
    [[nodiscard]] virtual QString lastProgramVersion() const;
    // Asks for the last program version; lastProgramVersionUpdated() tells when the request
    // has finished, with or without an answer.
    virtual void updateLastProgramVersion();
    // Opens the help page of the topic in the browser; false when it was not opened.
    virtual bool openHelpTopic(const QString &topic, const QString &hds);
    virtual bool openPage(PortalPage page);

    // The help portal's requests.
    bool OpenHelpTopic(const QString &topic, const QString &extra) override;
    bool OpenPage(int page) override;

    // The address of a page on the maker's redirect page.
    [[nodiscard]] static QString PageUrl(PortalPage page);

signals:
    void lastProgramVersionUpdated();
};

// Opens a page of the maker's site in the system's browser; false when it was not opened.
bool OpenPortalPage(PortalPage page);
