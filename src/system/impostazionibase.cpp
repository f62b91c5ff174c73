/*
 * Holds the program's settings in memory and carries them to and from an INI store. The
 * constructor fills in defaults, Leggi lays the stored values over them, and Salva rewrites the
 * store, leaving out many values that equal those of a freshly built reference object. Four lists
 * of names live beside the plain settings; the methods that change them announce it by signal, and
 * each list has a store group of its own. One object can be registered as the global instance,
 * which ApplyZoom consults.
 */
#include "impostazionibase.h"

#include "applocaleinfo.h"
#include "cprogrversion.h"
#include "kivclock.h"
#include "tipofile.h"
#include "workplaceref.h"

#include <QFont>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <limits>
#include <memory>

namespace {

// Not owned: replacing the pointer deletes nothing, and it is null until SetImpostazioniBase is
// called.
ImpostazioniBase *g_impostazioni = nullptr;

// Indexed by group number minus one, so kGroupRecent (3) picks "RecentFileList". The order has to
// match the constants below, or values would be read from and written to another group.
const char *const kGroupNames[] = {"General", "Autobackup",       "RecentFileList",
                                   "Data",    "FavoriteFileList", "EnabledFilterList",
                                   "Test"};
constexpr int kGroupGeneral = 1;
constexpr int kGroupAutobackup = 2;
constexpr int kGroupRecent = 3;
constexpr int kGroupData = 4;
constexpr int kGroupFavorites = 5;
constexpr int kGroupFilters = 6;

// The store group of each file list; list 3 has keys of its own.
constexpr int kListGroups[] = {kGroupRecent, kGroupAutobackup, kGroupFavorites, kGroupFilters};

QString DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Blank-separated because GetSecureFileExtensions splits at blanks, and in lower case because
// IsSecureFile compares with the lower-cased name.
QString DefaultSecureFileExt()
{
    return QStringLiteral("html pdf txt bmp gif jpg png");
}

QString FileKey(int n)
{
    return QStringLiteral("File%1").arg(n);
}
QString FilterKey(int n)
{
    return QStringLiteral("Filter%1").arg(n);
}

// The column of a list entry that carries the name; MakeEntry fills no other.
constexpr int kNameColumn = 1;

QString EntryName(const ContCampo &entry)
{
    QString name;
    entry.GetString(kNameColumn, name);
    return name;
}

ContCampo MakeEntry(const QString &name)
{
    ContCampo entry;
    entry.SetString(kNameColumn, name);
    return entry;
}

// Stored names are compared as stored, in upper case, with the upper-cased name looked for.
void RemoveEntries(QVector<ContCampo> &entries, const QString &upperName)
{
    // Runs backwards because removeAt shifts the later entries down; going forwards, the entry
    // after a removed one would be skipped.
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (EntryName(entries.at(i)).toUpper() == upperName)
            entries.removeAt(i);
    }
}

// Guards the index into m_fileLists: the public list methods do nothing, or return an empty
// result, for a number outside 0 to 3.
bool ValidList(int list)
{
    return list >= 0 && list < 4;
}

// The current value is the fallback for a missing key only. A stored text that is no number
// converts to 0.
int ReadInt(const QSettings &store, const QString &key, int current)
{
    return store.value(key, current).toInt();
}

bool ReadBool(const QSettings &store, const QString &key, bool current)
{
    return store.value(key, current).toBool();
}

QString ReadText(const QSettings &store, const QString &key, const QString &current)
{
    return store.value(key, current).toString();
}

// A missing key keeps the locale object as it is, number options included.
QLocale ReadLocale(const QSettings &store, const QString &key, const QLocale &current)
{
    return store.contains(key) ? QLocale(store.value(key).toString()) : current;
}

} // namespace

ImpostazioniBase *GetImpostazioniBase()
{
    return g_impostazioni;
}
void SetImpostazioniBase(ImpostazioniBase *settings)
{
    g_impostazioni = settings;
}

// Neither reads the store nor registers the object as the global instance. Salva relies on this
// when it builds a second object just to learn the defaults.
ImpostazioniBase::ImpostazioniBase(QObject *parent) : QObject(parent)
{
    SetDefaults();
}

ImpostazioniBase::~ImpostazioniBase()
{
    // Only the registered object clears the global pointer. Without the test, the reference object
    // destroyed at the end of Salva would unregister the program's settings.
    if (g_impostazioni == this)
        g_impostazioni = nullptr;
}

// Sets the values that Leggi falls back on and that Salva compares with. Members not assigned
// here, such as LangProgram, Workplace, MainWindowPanelSizes and the file lists, keep what they
// hold, so calling this on a used object is not a full reset.
void ImpostazioniBase::SetDefaults()
{
    FontName = QStringLiteral("Arial");
    const AppLocaleInfo *localeInfo = GetAppLocaleInfo();
    // Without a locale record two decimals are assumed. The default thus follows the locale, and
    // so does the value that Salva regards as unchanged.
    DecimalAmount = localeInfo ? localeInfo->currencyDigits : 2;
    DecimalAmountCurrency = DecimalAmount;
    Round05Up = 3;
    CountryNewFile = 0;
    NewFilesWithAddressInTabAccounts = false;
    NewFilesWithCostCenters = true;
    NewFilesWithCurrency2 = false;
    MaxUndo = 20;
    CreateBackup = true;
    SaveAutomatically = false;
    SaveInterval = 0;
    Zoom = 100;
    SumSelection = true;
    LimitSmartFill = 0;
    AutoCompleteEdit = true;
    EditWithSingleClick = false;
    PrintAllBW = false;
    RecentUsedFileList = true;
    SecureFileExt = DefaultSecureFileExt();
    CaretAlwaysOn = false;
    SmartListEnabled = true;
    CheckForProgramUpdate = true;
    NetworkAgreementVersion.clear();
    DownloadNews = true;
    WebSiteAddress.clear();
    SupportEmailAddress.clear();
    AllowThirdPartiesExternalTools = false;
    ShowNegativeNumbersInRed = true;
    ScriptExecutedLast = DocumentsFolder();
    MainWindowMaximized = false;
    MainWindowRect = DefaultMainWindowRect();
}

// Takes effect at the next Leggi or Salva, as each opens the store anew. An empty name selects the
// per-user store again.
void ImpostazioniBase::SetStoreFile(const QString &iniFile)
{
    m_storeFile = iniFile;
}

// Gives "<short version>/<group>", so another short version text leads to a separate set of keys.
// A number outside 1 to 7 gives the version and the slash alone.
QString ImpostazioniBase::GetSettingsGroupName(int n)
{
    QString name = GetProgramVersionShort() + QLatin1Char('/');
    if (n >= 1 && n <= 7)
        name += QLatin1String(kGroupNames[n - 1]);
    return name;
}

// Leaves the font as it is when no settings object is registered or the zoom is 100.
void ImpostazioniBase::ApplyZoom(QFont &font)
{
    const ImpostazioniBase *settings = GetImpostazioniBase();
    if (!settings || settings->Zoom == 100)
        return;
    const int zoom = settings->Zoom;
    // A font is sized in points or in pixels, and the unit not in use reports -1. Multiplying
    // before the integer division keeps the precision, and the result is cut: 10 points at 125
    // give 12.
    if (font.pointSize() > 0)
        font.setPointSize(font.pointSize() * zoom / 100);
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * zoom / 100);
}

// Empty parts are skipped so that doubled blanks yield no empty entry, which would count as the
// ending of every name.
QStringList ImpostazioniBase::GetSecureFileExtensions() const
{
    return SecureFileExt.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool ImpostazioniBase::IsSecureFile(const QString &name) const
{
    QString lower = name.toLower();
    int dots = 0;
    // Leading dots are no extension separators here: ".pdf" is compared as "pdf".
    while (dots < lower.size() && lower.at(dots) == QLatin1Char('.'))
        ++dots;
    lower.remove(0, dots);
    // The name matches an entry (as written) only where a whole extension ends it: a name that
    // merely ends with a listed text ("notapdf", "x.shtml") would otherwise be opened by the
    // system's default application, and a link may come from someone else's document.
    const QStringList entries = GetSecureFileExtensions();
    for (const QString &entry : entries) {
        if (!lower.endsWith(entry))
            continue;
        // The position just before the matched ending. For "report.pdf" and "pdf" it is 10 - 3 - 1
        // = 6, the dot, so the name matches; for "notapdf" it is 3, a letter, so it does not. A
        // negative position means that the name is the entry itself, and an entry written with its
        // own dot needs no further check.
        const int before = lower.size() - entry.size() - 1;
        if (before < 0 || entry.startsWith(QLatin1Char('.')) ||
            lower.at(before) == QLatin1Char('.'))
            return true;
    }
    return false;
}

// Reads the names from the front and stops at the first empty one: entries behind it are not
// returned, even if they have names.
QStringList ImpostazioniBase::TestiColonna1(const QVector<ContCampo> &entries)
{
    QStringList names;
    for (const ContCampo &entry : entries) {
        const QString name = EntryName(entry);
        if (name.isEmpty() || names.size() >= MaxFiles)
            break;
        names.append(name);
    }
    return names;
}

QString ImpostazioniBase::TestoColonna1(const QVector<ContCampo> &entries, int i)
{
    if (i < 0 || i >= entries.size())
        return QString();
    return EntryName(entries.at(i));
}

QStringList ImpostazioniBase::GetFileList(int list) const
{
    if (!ValidList(list))
        return QStringList();
    return TestiColonna1(m_fileLists[list]);
}

// Puts the name at the front of the list. An empty name leaves the list alone and returns false,
// yet the signal is still emitted.
bool ImpostazioniBase::AddFileToList(int list, const QString &fileName)
{
    if (!ValidList(list))
        return false;
    bool added = false;
    if (!fileName.isEmpty()) {
        const QString normalised = TipoFile::NormalizzaPath(fileName);
        QVector<ContCampo> &entries = m_fileLists[list];
        // Dropping the older entry first makes a repeated name move to the front instead of
        // appearing twice. The comparison ignores case, and the new spelling is the one kept.
        RemoveEntries(entries, normalised.toUpper());
        // Makes room for one more, so the list never grows past MaxFiles here; the oldest entries
        // at the end go first.
        while (entries.size() > MaxFiles - 1)
            entries.removeLast();
        entries.prepend(MakeEntry(normalised));
        added = true;
    }
    emit ListaUltimiFilesChanged();
    return added;
}

void ImpostazioniBase::RemoveFileFromList(int list, const QString &fileName)
{
    if (!ValidList(list))
        return;
    RemoveEntries(m_fileLists[list], TipoFile::NormalizzaPath(fileName).toUpper());
    emit ListaUltimiFilesChanged();
}

void ImpostazioniBase::ClearFileList(int list)
{
    if (!ValidList(list))
        return;
    m_fileLists[list].clear();
    emit ListaUltimiFilesChanged();
}

// Replaces the whole list, keeping the given order. Only the first MaxFiles names are looked at,
// and empty ones among them use up a place. Unlike AddFileToList it does not remove duplicates.
void ImpostazioniBase::SetFileList(int list, const QStringList &names)
{
    if (!ValidList(list))
        return;
    QVector<ContCampo> &entries = m_fileLists[list];
    entries.clear();
    for (int i = 0; i < names.size() && i < MaxFiles; ++i) {
        if (!names.at(i).isEmpty() && entries.size() < MaxFiles)
            entries.append(MakeEntry(TipoFile::NormalizzaPath(names.at(i))));
    }
    emit ListaUltimiFilesChanged();
}

// Neither Leggi nor Salva emits this signal, so code that changes settings and wants listeners to
// follow has to call this.
void ImpostazioniBase::notifyImpostazioniChange()
{
    emit ImpostazioniChanged();
}

void ImpostazioniBase::notifyListaUltimiFilesChange()
{
    emit ListaUltimiFilesChanged();
}

// Writes the maximized flag, the four edges and, if there are at least two, the first two panel
// sizes. QRect's right and bottom are inclusive, so a window of 1280 by 800 at the origin that is
// not maximized gives "0 0 0 1279 799". ReadMainWindowText depends on this order.
QString ImpostazioniBase::MainWindowText() const
{
    QString text = QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(MainWindowMaximized ? 1 : 0)
                       .arg(MainWindowRect.left())
                       .arg(MainWindowRect.top())
                       .arg(MainWindowRect.right())
                       .arg(MainWindowRect.bottom());
    if (MainWindowPanelSizes.size() > 1)
        text += QStringLiteral(" %1 %2")
                    .arg(MainWindowPanelSizes.at(0))
                    .arg(MainWindowPanelSizes.at(1));
    return text;
}

void ImpostazioniBase::ReadMainWindowText(const QString &text)
{
    // Empty parts are skipped because a leading blank would otherwise shift every number by one
    // place.
    const QStringList parts =
        text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // A missing part or one that is no number reads as 0, so a text without panel sizes gives two
    // zeros.
    const auto number = [&parts](int i) { return i < parts.size() ? parts.at(i).toInt() : 0; };
    MainWindowMaximized = number(0) > 0;
    // setCoords takes edges, not sizes: "0 10 20 809 619" gives a rectangle of 800 by 600 at 10,
    // 20.
    MainWindowRect.setCoords(number(1), number(2), number(3), number(4));
    // The splitter sizes are replaced, not appended to: reading the store a second time
    // would otherwise leave four entries, and the window restores its splitter only from
    // exactly two.
    MainWindowPanelSizes = QList<int>{number(5), number(6)};
}

// Collects the names first and hands them to SetFileList, which normalises them, applies the
// MaxFiles limit and emits the signal. The list number is not checked here and must be valid.
void ImpostazioniBase::ReadFileList(QSettings &store, int list)
{
    QStringList names;
    store.beginGroup(GetSettingsGroupName(kListGroups[list]));
    if (list == 3) {
        // The filter keys are counted up to the first missing one, so a gap ends the list; a key
        // with an empty value is skipped without ending it.
        for (int n = 1; store.contains(FilterKey(n)); ++n) {
            const QString name = store.value(FilterKey(n)).toString();
            if (!name.isEmpty())
                names.append(name);
        }
    } else {
        // Every possible number is tried, so a missing key in the middle does not hide the names
        // after it.
        for (int n = 1; n <= MaxFiles; ++n) {
            const QString name = store.value(FileKey(n)).toString();
            if (!name.isEmpty())
                names.append(name);
        }
    }
    store.endGroup();
    SetFileList(list, names);
}

void ImpostazioniBase::WriteFileList(QSettings &store, int list) const
{
    const QStringList names = GetFileList(list);
    store.beginGroup(GetSettingsGroupName(kListGroups[list]));
    if (list == 3) {
        int n = 1;
        for (const QString &name : names)
            store.setValue(FilterKey(n++), name);
        // Clears what a longer earlier list left behind. With three names now and five stored,
        // Filter4 and Filter5 go; otherwise the next reading would count on into them.
        for (; store.contains(FilterKey(n)); ++n)
            store.remove(FilterKey(n));
    } else {
        // Keys beyond the current names are removed, so a shortened list does not get its old
        // entries back when read again.
        for (int n = 1; n <= MaxFiles; ++n) {
            if (n <= names.size())
                store.setValue(FileKey(n), names.at(n - 1));
            else
                store.remove(FileKey(n));
        }
    }
    store.endGroup();
}

namespace {

// A named file is used as it is; otherwise the store is the user's INI file for the organization
// and product names. The caller owns the result, and its destruction writes out pending changes.
std::unique_ptr<QSettings> OpenStore(const QString &iniFile)
{
    if (!iniFile.isEmpty())
        return std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       GetOrganizationName(), GetProductName());
}

} // namespace

// A key absent from the store mostly leaves its member unchanged, so the defaults come from the
// constructor and not from here: reading again into a changed object does not bring them back.
// ListaUltimiFilesChanged is emitted once per list, through SetFileList.
void ImpostazioniBase::Leggi()
{
    const std::unique_ptr<QSettings> storePtr = OpenStore(m_storeFile);
    QSettings &store = *storePtr;

    store.beginGroup(GetSettingsGroupName(kGroupGeneral));
    // Falls back on the documents folder, not on the value the member holds.
    OpenFileLastDirectory =
        store.value(QStringLiteral("OpenFileLastDirectory"), DocumentsFolder()).toString();
    FontName = ReadText(store, QStringLiteral("FontName"), FontName);
    DateLastRun = ReadText(store, QStringLiteral("DateLastRun"), DateLastRun);
    CountryExamples = ReadText(store, QStringLiteral("CountryExamples"), CountryExamples);
    ProgramVersionStarted =
        ReadText(store, QStringLiteral("ProgramVersionStarted"), ProgramVersionStarted);
    DecimalAmount = ReadInt(store, QStringLiteral("DecimalAmount"), DecimalAmount);
    DecimalAmountCurrency =
        ReadInt(store, QStringLiteral("DecimalAmountCurrency"), DecimalAmountCurrency);
    Round05Up = ReadInt(store, QStringLiteral("Round05Up"), Round05Up);
    LangProgram = ReadLocale(store, QStringLiteral("LangProgram"), LangProgram);
    LangNewFile = ReadLocale(store, QStringLiteral("LangNewFile"), LangNewFile);
    CountryNewFile = ReadInt(store, QStringLiteral("CountryNewFile"), CountryNewFile);
    NewFilesWithAddressInTabAccounts =
        ReadBool(store, QStringLiteral("NewFilesWithAddressInTabAccounts"),
                 NewFilesWithAddressInTabAccounts);
    NewFilesWithCostCenters =
        ReadBool(store, QStringLiteral("NewFilesWithCostCenters"), NewFilesWithCostCenters);
    NewFilesWithCurrency2 =
        ReadBool(store, QStringLiteral("NewFilesWithCurrency2"), NewFilesWithCurrency2);
    MaxUndo = ReadInt(store, QStringLiteral("MaxUndo"), MaxUndo);
    CreateBackup = ReadBool(store, QStringLiteral("CreateBackup"), CreateBackup);
    SaveAutomatically = ReadBool(store, QStringLiteral("SaveAutomatically"), SaveAutomatically);
    SaveInterval = ReadInt(store, QStringLiteral("SaveInterval"), SaveInterval);
    Zoom = ReadInt(store, QStringLiteral("Zoom"), Zoom);
    SumSelection = ReadBool(store, QStringLiteral("SumSelection"), SumSelection);
    {
        // Kept as a 64-bit number in the store; a value beyond an int is held at its limit
        // rather than wrapped into a negative or small limit.
        const qlonglong limit =
            store.value(QStringLiteral("LimitSmartFill"), LimitSmartFill).toLongLong();
        LimitSmartFill = static_cast<int>(qBound<qlonglong>(std::numeric_limits<int>::min(), limit,
                                                            std::numeric_limits<int>::max()));
    }
    AutoCompleteEdit = ReadBool(store, QStringLiteral("AutoCompleteEdit"), AutoCompleteEdit);
    EditWithSingleClick =
        ReadBool(store, QStringLiteral("EditWithSingleClick"), EditWithSingleClick);
    PrintAllBW = ReadBool(store, QStringLiteral("PrintAllBW"), PrintAllBW);
    RecentUsedFileList = ReadBool(store, QStringLiteral("RecentUsedFileList"), RecentUsedFileList);
    SecureFileExt = ReadText(store, QStringLiteral("SecureFileExt"), SecureFileExt);
    CaretAlwaysOn = ReadBool(store, QStringLiteral("CaretAlwaysOn"), CaretAlwaysOn);
    SmartListEnabled = ReadBool(store, QStringLiteral("SmartListEnabled"), SmartListEnabled);
    LastNotifiedAppVersion =
        ReadText(store, QStringLiteral("LastNotifiedAppVersion"), LastNotifiedAppVersion);
    SupportEmailAddress =
        ReadText(store, QStringLiteral("SupportEmailAddress"), SupportEmailAddress);
    DateLastChannelsUpdate =
        ReadText(store, QStringLiteral("DateLastChannelsUpdate"), DateLastChannelsUpdate);
    DateLastVersionUpdate =
        ReadText(store, QStringLiteral("DateLastVersionUpdate"), DateLastVersionUpdate);
    DateLastAdsUpdate = ReadText(store, QStringLiteral("DateLastAdsUpdate"), DateLastAdsUpdate);
    store.value(QStringLiteral("AdsStatistics")); // no longer used
    CheckForProgramUpdate =
        ReadBool(store, QStringLiteral("CheckForProgramUpdate"), CheckForProgramUpdate);
    NetworkAgreementVersion =
        ReadText(store, QStringLiteral("NetworkAgreementVersion"), NetworkAgreementVersion);
    DownloadNews = ReadBool(store, QStringLiteral("DownloadNews"), DownloadNews);
    WebSiteAddress = ReadText(store, QStringLiteral("WebSiteAddress"), WebSiteAddress);
    StartPageSettings = ReadText(store, QStringLiteral("StartPageSettings"), StartPageSettings);
    AllowThirdPartiesExternalTools = ReadBool(
        store, QStringLiteral("AllowThirdPartiesExternalTools"), AllowThirdPartiesExternalTools);
    ShowNegativeNumbersInRed =
        ReadBool(store, QStringLiteral("ShowNegativeNumbersInRed"), ShowNegativeNumbersInRed);
    ScriptExecutedLast = ReadText(store, QStringLiteral("ScriptExecutedLast"), ScriptExecutedLast);
    PdfOwnerPassword = ReadText(store, QStringLiteral("PdfOwnerPassword"), PdfOwnerPassword);
    // Only fetched here and applied after the group is closed. The three texts that follow have no
    // fallback: a missing key empties the member.
    const QString mainWindow = store.value(QStringLiteral("MainWindow")).toString();
    PreviewWindow = store.value(QStringLiteral("PreviewWindow")).toString();
    TextViewerWindow = store.value(QStringLiteral("TextViewerWindow")).toString();
    Workplace = store.value(QStringLiteral("Workplace")).toString();
    store.endGroup();

    // Without a stored text the window members keep their values; parsing an empty one would set
    // the rectangle's edges to 0.
    if (!mainWindow.isEmpty())
        ReadMainWindowText(mainWindow);
    // A missing or unacceptable reference is replaced by a new call to GetWorkplaceRef. Salva
    // always writes the member, so the next reading finds it again.
    if (Workplace.isEmpty() || !IsValidWorkplaceRef(Workplace))
        Workplace = GetWorkplaceRef();

    // Recent files are read whatever RecentUsedFileList says: switching the list back on
    // brings back what was stored.
    for (int list = 0; list < NumeroListe; ++list)
        ReadFileList(store, list);
}

// Also changes the object: the date of the last run and the version started are overwritten, so
// whoever needs the values of the previous run must take them between Leggi and this call.
void ImpostazioniBase::Salva()
{
    const std::unique_ptr<QSettings> storePtr = OpenStore(m_storeFile);
    QSettings &store = *storePtr;

    // Values equal to their default are not written below, so the old keys have to go first; a
    // setting put back to its default would otherwise return with its former value. The favourites
    // and filter groups are not removed here, as WriteFileList clears their surplus keys.
    store.remove(GetSettingsGroupName(kGroupGeneral));
    store.remove(GetSettingsGroupName(kGroupRecent));
    store.remove(GetSettingsGroupName(kGroupAutobackup));

    // A fresh object supplies the defaults to compare with, which keeps SetDefaults the one place
    // where those it assigns are defined.
    const ImpostazioniBase reference(nullptr);
    DateLastRun = kiv::CurrentDateTime().date().toString(QStringLiteral("yyyyMMdd"));
    ProgramVersionStarted = GetProgramVersionString();

    store.beginGroup(GetSettingsGroupName(kGroupGeneral));
    // A zoom of 100 leaves no key, while 125 is stored. A default that is later altered in
    // SetDefaults therefore also reaches users who had kept the old one.
    const auto writeIfChanged = [&store](const char *key, const auto &value,
                                         const auto &defaultValue) {
        if (value != defaultValue)
            store.setValue(QLatin1String(key), value);
    };
    // For texts that are stored whenever they have content, even if they equal the default. An
    // empty one leaves no key.
    const auto writeIfText = [&store](const char *key, const QString &value) {
        if (!value.isEmpty())
            store.setValue(QLatin1String(key), value);
    };
    writeIfText("OpenFileLastDirectory", OpenFileLastDirectory);
    // Compared with the stored default rather than with the platform's font: a user who
    // picks the platform's font must get it back, not "Arial".
    writeIfChanged("FontName", FontName, reference.FontName);
    store.setValue(QStringLiteral("DateLastRun"), DateLastRun);
    writeIfText("CountryExamples", CountryExamples);
    store.setValue(QStringLiteral("ProgramVersionStarted"), ProgramVersionStarted);
    // The reference takes its digits from the locale record, so an amount setting equal to the
    // locale's is not stored and follows the locale at the next start.
    writeIfChanged("DecimalAmount", DecimalAmount, reference.DecimalAmount);
    writeIfChanged("DecimalAmountCurrency", DecimalAmountCurrency, reference.DecimalAmountCurrency);
    writeIfChanged("Round05Up", Round05Up, reference.Round05Up);
    // By name, the form they are stored in: the default locale and the same locale built
    // from its name may differ in number options and would be written for nothing.
    writeIfChanged("LangProgram", LangProgram.name(), reference.LangProgram.name());
    writeIfChanged("LangNewFile", LangNewFile.name(), reference.LangNewFile.name());
    writeIfChanged("CountryNewFile", CountryNewFile, reference.CountryNewFile);
    writeIfChanged("NewFilesWithAddressInTabAccounts", NewFilesWithAddressInTabAccounts,
                   reference.NewFilesWithAddressInTabAccounts);
    writeIfChanged("NewFilesWithCostCenters", NewFilesWithCostCenters,
                   reference.NewFilesWithCostCenters);
    writeIfChanged("NewFilesWithCurrency2", NewFilesWithCurrency2, reference.NewFilesWithCurrency2);
    writeIfChanged("MaxUndo", MaxUndo, reference.MaxUndo);
    writeIfChanged("CreateBackup", CreateBackup, reference.CreateBackup);
    writeIfChanged("SaveAutomatically", SaveAutomatically, reference.SaveAutomatically);
    writeIfChanged("SaveInterval", SaveInterval, reference.SaveInterval);
    writeIfChanged("Zoom", Zoom, reference.Zoom);
    writeIfChanged("SumSelection", SumSelection, reference.SumSelection);
    // Both sides are widened so that the value is stored as the 64-bit number Leggi reads back.
    writeIfChanged("LimitSmartFill", static_cast<qlonglong>(LimitSmartFill),
                   static_cast<qlonglong>(reference.LimitSmartFill));
    writeIfChanged("AutoCompleteEdit", AutoCompleteEdit, reference.AutoCompleteEdit);
    writeIfChanged("EditWithSingleClick", EditWithSingleClick, reference.EditWithSingleClick);
    writeIfChanged("PrintAllBW", PrintAllBW, reference.PrintAllBW);
    writeIfChanged("RecentUsedFileList", RecentUsedFileList, reference.RecentUsedFileList);
    writeIfText("SecureFileExt", SecureFileExt);
    writeIfChanged("CaretAlwaysOn", CaretAlwaysOn, reference.CaretAlwaysOn);
    writeIfChanged("SmartListEnabled", SmartListEnabled, reference.SmartListEnabled);
    writeIfText("LastNotifiedAppVersion", LastNotifiedAppVersion);
    writeIfChanged("SupportEmailAddress", SupportEmailAddress, reference.SupportEmailAddress);
    writeIfText("DateLastChannelsUpdate", DateLastChannelsUpdate);
    writeIfText("DateLastVersionUpdate", DateLastVersionUpdate);
    writeIfText("DateLastAdsUpdate", DateLastAdsUpdate);
    writeIfChanged("CheckForProgramUpdate", CheckForProgramUpdate, reference.CheckForProgramUpdate);
    writeIfText("NetworkAgreementVersion", NetworkAgreementVersion);
    writeIfChanged("DownloadNews", DownloadNews, reference.DownloadNews);
    writeIfText("WebSiteAddress", WebSiteAddress);
    writeIfText("StartPageSettings", StartPageSettings);
    writeIfChanged("AllowThirdPartiesExternalTools", AllowThirdPartiesExternalTools,
                   reference.AllowThirdPartiesExternalTools);
    writeIfChanged("ShowNegativeNumbersInRed", ShowNegativeNumbersInRed,
                   reference.ShowNegativeNumbersInRed);
    writeIfChanged("ScriptExecutedLast", ScriptExecutedLast, reference.ScriptExecutedLast);
    writeIfChanged("PdfOwnerPassword", PdfOwnerPassword, reference.PdfOwnerPassword);
    // The window texts and the workplace are written without comparison, as they describe the
    // present state and not a choice against a default.
    store.setValue(QStringLiteral("MainWindow"), MainWindowText());
    store.setValue(QStringLiteral("PreviewWindow"), PreviewWindow);
    store.setValue(QStringLiteral("TextViewerWindow"), TextViewerWindow);
    store.setValue(QStringLiteral("Workplace"), Workplace);
    store.endGroup();

    if (RecentUsedFileList)
        WriteFileList(store, 0);
    WriteFileList(store, 1);
    WriteFileList(store, 2);
    WriteFileList(store, 3);

    store.beginGroup(GetSettingsGroupName(kGroupData));
    store.endGroup();
    // Writes the changes to the file before returning.
    store.sync();
}
