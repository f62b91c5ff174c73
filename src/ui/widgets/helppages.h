#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

namespace kiv {

// The help pages that ship with the program, read where no web site is configured. The help
// folder holds one folder of pages per language ("en", "de" ...) and the topic map
// "topics.map": one line per help topic, the topic (a dialog's class name, a window's
// "kind::table", a message's "Catalogue::KEY") and the page, separated by blanks; a topic
// ending in "*" stands for every topic that begins with the rest; "#" starts a comment. Topics
// compare without letter case. A page missing in a language is taken from "en". The folder
// is the one the settings name when "WebSiteAddress" is a local folder, else the program's,
// which the shell sets at start. Static functions over files; GUI thread only.
class HelpPages final
{
public:
    using Entry = QPair<QString, QString>;

    // The program's help folder; returned with one "/" at the end by Folder().
    static void SetFolder(const QString &folder);
    [[nodiscard]] static QString Folder();
    // The entries of the topic map in file order, topics in lower case; empty without a map.
    [[nodiscard]] static QVector<Entry> Entries();
    // The page the map names for the topic: its own line, else the longest "prefix*" line
    // that fits; empty when none does.
    [[nodiscard]] static QString PageOfTopic(const QString &topic);
    // The file of a page in the language ("de", "de_CH": the first two letters count), else
    // the English one; empty when neither exists.
    [[nodiscard]] static QString PageFile(const QString &page, const QString &language);
    // The file shown for a topic in the program's language: its page, else the index page.
    [[nodiscard]] static QString TopicFile(const QString &topic);
    // The language of the pages shown: that of the program's language, "en" without one.
    [[nodiscard]] static QString ProgramLanguage();
    // Show the topic's page (or the index page) in the program's help window; false when there
    // is no page or it could not be shown.
    static bool OpenTopic(const QString &topic);
    static bool OpenIndex();

    // Shows one page file. Without one installed the help window (DlgHelpViewer) over the
    // active window shows it; tests install one that records the file.
    using PageShower = std::function<bool(const QString &file)>;
    // Installs a shower and returns the one installed before; an empty function goes back to
    // the help window.
    static PageShower SetPageShower(PageShower shower);

    static constexpr const char *IndexPage = "index.html";
    static constexpr const char *MapFile = "topics.map";
};

} // namespace kiv
