#pragma once

#include <QDir>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class KivCartella;
class ScriptFilter;

// The add-on updater of the user filter folder as the filter libraries see it: the portal
// layer (above this library) derives the real one from it. It downloads the add-on list and
// every add-on file into its folder and emits finished() once, unless cancelled; error() is
// then its result code (0 success, 1 no connection or no list, 2 no list on the server, 3 a file
// not downloaded, 4 folder not writable, 5 cancelled).
class AddOnsUpdaterBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~AddOnsUpdaterBase() override;

    virtual void setDirectory(const QDir &directory) = 0;
    virtual void start() = 0;
    // Stops a running update: error() becomes 5 and finished() is not emitted.
    virtual void cancel() = 0;
    [[nodiscard]] virtual int error() const = 0;

signals:
    void finished();
};

// Where the script filters live and how their updates are fetched. The program installs the
// real folders at start-up; tests install temporary ones. Without an installed provider every
// folder is empty (nothing is listed or installed) and there is no updater.
struct FilterFolders
{
    // Index 7 program, 8 shared, 9 user, 17 temporary files; empty when unknown.
    std::function<QString(int index)> directory;
    // A new updater (owned by the caller), or null when the program has no add-on server.
    std::function<AddOnsUpdaterBase *()> createUpdater;
    // Whether there is an add-on server at this moment (one may be configured or removed
    // while the program runs); without it, whenever createUpdater is set.
    std::function<bool()> updaterAvailable;
};

namespace kiv {
// Installs the provider and returns the one installed before.
FilterFolders SetFilterFolders(FilterFolders folders);
// The folder of an index through the installed provider, ending with "/"; empty without one.
QString GetFilterFolder(int index);
// Whether the installed provider can make an updater now.
bool IsAddOnsUpdaterAvailable();
} // namespace kiv

// A list of script filters owned by the library, in loading order. GUI thread only.
class FilterLibrary
{
public:
    enum Folder : int
    {
        ProgramFolder = 7,
        SharedFolder = 8,
        UserFolder = 9,
        TempFolder = 17,
    };

    FilterLibrary() = default;
    virtual ~FilterLibrary();
    FilterLibrary(const FilterLibrary &) = delete;
    FilterLibrary &operator=(const FilterLibrary &) = delete;

    void Clear();
    [[nodiscard]] ScriptFilter *FindById(const QString &id) const;
    [[nodiscard]] QList<ScriptFilter *> GetAll() const { return m_filters; }
    // Every filter for task 0, else those of that task in library order.
    [[nodiscard]] QList<ScriptFilter *> GetFilters(int task) const;

    // The id without slashes, backslashes and "..", followed by ".js": the file name always
    // lies in the folder it is joined to.
    [[nodiscard]] static QString FilterFileName(const QString &id);
    // Writes the bytes as the filter file of the id into the user folder (created when
    // missing). The file is replaced whole or not at all. False for an id that gives no name
    // and when the file cannot be written.
    static bool InstallFilter(const QString &id, const QByteArray &bytes);
    // Deletes the first script of the user folder that carries the id and disables the id;
    // filters of the program and shared folders cannot be removed.
    static bool UninstallFilter(const QString &id);
    // The enabled list holds at most 16 ids, the latest enabled first.
    static void SetFilterEnabled(const QString &id, bool on);
    [[nodiscard]] static bool IsFilterEnabled(const QString &id);
    // An updater of the user folder (created when missing), or null without an add-on server.
    [[nodiscard]] static AddOnsUpdaterBase *CreateAddOnsUpdater();
    // Display order: by description, locale-aware; a missing filter first.
    static bool CompareByDescription(ScriptFilter *a, ScriptFilter *b);

    // The "*.js" files of a folder and its subfolders, hidden ones and link loops left out.
    [[nodiscard]] static QStringList ListScriptFiles(const QString &folder);

protected:
    void Append(ScriptFilter *filter) { m_filters.append(filter); }
    // Takes the filter out of the list without deleting it; false when it is not listed.
    bool Take(ScriptFilter *filter) { return m_filters.removeOne(filter); }

private:
    QList<ScriptFilter *> m_filters;
};

// The filters installed with the program and by the user, read from the script folders when
// constructed. A filter of the program folder hides one with the same id in the shared or the
// user folder, and the shared folder's hides the user folder's.
class SystemFilterLibrary : public FilterLibrary
{
public:
    SystemFilterLibrary();
    void Load();
};

// The scripts a document carries in its system keys, each with its enabled flag. Changes reach
// the document only through Save(). A stored script whose file is missing stays listed as a
// placeholder whose run fails with "File not found: " and its path.
class CartFilterLibrary : public FilterLibrary
{
public:
    explicit CartFilterLibrary(KivCartella *document);

    void Load();
    void Save();
    void Reload();
    [[nodiscard]] ScriptFilter *FindByPath(const QString &path) const;
    ScriptFilter *AddFilter(const QString &path);
    bool RemoveFilter(const QString &path);
    void SetEnabled(const QString &path, bool on);
    [[nodiscard]] bool IsEnabled(const QString &path) const;

    // The script text standing for a stored script whose file is missing: its run fails with
    // "File not found: " and the path.
    [[nodiscard]] static QString PlaceholderScript(const QString &path);

private:
    KivCartella *m_document; // not owned
    QHash<ScriptFilter *, bool> m_enabled;
};
