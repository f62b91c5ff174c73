#pragma once

#include "contcampo.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class QFont;
class QSettings;

// The user's program-wide preferences and remembered values, and the four file lists (0
// recent documents, 1 automatic copies, 2 favourites, 3 enabled script filters, at most 16
// names each). One object lives for the whole program, owned by the application singletons;
// other code reads and changes the public fields directly and announces preference changes
// with ImpostazioniChanged(). Leggi() and Salva() move everything from and to the settings
// store; nothing is written on destruction. GUI thread only.
//
// The store is an INI file in the user's configuration folder, named after the organisation
// and the product; every group is prefixed with the program version ("7.0/General"), so each
// version keeps its own settings. SetStoreFile() points an object at another file, which is
// how tests stay away from the user's store.
class ImpostazioniBase : public QObject
{
    Q_OBJECT
public:
    explicit ImpostazioniBase(QObject *parent = nullptr);
    ~ImpostazioniBase() override;

    // Every preference and remembered date to its default; the file lists, the locales and
    // the other remembered texts stay as they are.
    void SetDefaults();
    void Leggi();
    void Salva();

    // An INI file to read and write instead of the user's store; empty goes back to it.
    void SetStoreFile(const QString &iniFile);
    QString GetStoreFile() const { return m_storeFile; }

    // Version, "/" and the name of group n (1 General ... 7 Test); only the version and "/"
    // for an unknown number.
    static QString GetSettingsGroupName(int n);

    // Scales the font's point size, or its pixel size when it has none, by the program
    // settings' Zoom percent (truncated). Nothing changes at 100 % or without settings.
    static void ApplyZoom(QFont &font);

    // SecureFileExt split at blanks, empty parts dropped.
    QStringList GetSecureFileExtensions() const;
    // Whether a file name or a bare extension has a secure extension: the text after the
    // name's last dot (the whole name without one), lower case, leading dots dropped, equal to
    // an entry compared the same way.
    bool IsSecureFile(const QString &name) const;
    // The column-1 names of the records in order, at most 16, stopping before the first empty
    // one.
    static QStringList TestiColonna1(const QVector<ContCampo> &entries);
    // Column 1 of record i; empty outside the list.
    static QString TestoColonna1(const QVector<ContCampo> &entries, int i);

    // File lists. A list number outside 0 to 3 makes each of them do nothing, emit nothing
    // and answer false or an empty list.
    QStringList GetFileList(int list) const;
    // Puts the normalised name first, dropping its other entries (letter case ignored) and
    // the oldest entries beyond 16; false for an empty name.
    bool AddFileToList(int list, const QString &fileName);
    void RemoveFileFromList(int list, const QString &fileName);
    void ClearFileList(int list);
    // The first 16 names, empty ones skipped (but counted), normalised, duplicates kept.
    void SetFileList(int list, const QStringList &names);

    // General group, in the order of the store.
    QString OpenFileLastDirectory;
    QString FontName;
    QString DateLastRun;
    QString CountryExamples;
    QString ProgramVersionStarted;
    int DecimalAmount = 2;
    int DecimalAmountCurrency = 2;
    int Round05Up = 3;
    QLocale LangProgram;
    QLocale LangNewFile;
    int CountryNewFile = 0;
    bool NewFilesWithAddressInTabAccounts = false;
    bool NewFilesWithCostCenters = true;
    bool NewFilesWithCurrency2 = false;
    int MaxUndo = 20;
    bool CreateBackup = true;
    bool SaveAutomatically = false;
    int SaveInterval = 0;
    int Zoom = 100;
    bool SumSelection = true;
    int LimitSmartFill = 0;
    bool AutoCompleteEdit = true;
    bool EditWithSingleClick = false;
    bool PrintAllBW = false;
    bool RecentUsedFileList = true;
    QString SecureFileExt;
    bool CaretAlwaysOn = false;
    bool SmartListEnabled = true;
    QString LastNotifiedAppVersion;
    QString DateLastChannelsUpdate;
    QString DateLastVersionUpdate;
    QString DateLastAdsUpdate;
    bool CheckForProgramUpdate = true;
    QString NetworkAgreementVersion;
    bool DownloadNews = true;
    // The maker's site (an http or https address) for the news, the update check, the add-on
    // list and the help pages; empty, or a local folder, means no site: help then opens the
    // pages shipped with the program (or those of that folder) and nothing is fetched.
    QString WebSiteAddress;
    // Where the support e-mail of the Help menu goes; empty (the default) for nowhere: the
    // program has no maker's address of its own.
    QString SupportEmailAddress;
    QString StartPageSettings;
    bool AllowThirdPartiesExternalTools = false;
    bool ShowNegativeNumbersInRed = true;
    QString ScriptExecutedLast;
    // Owner password of protected report PDF files: it limits what a viewer allows, the
    // files open without one. Never logged or shown.
    QString PdfOwnerPassword = DefaultPdfOwnerPassword();
    static QString DefaultPdfOwnerPassword() { return QStringLiteral("qormel"); }
    QString PreviewWindow;
    QString TextViewerWindow;
    QString Workplace;

    // Carried together by the MainWindow key.
    bool MainWindowMaximized = false;
    // Right and bottom inclusive, as QRect keeps them.
    QRect MainWindowRect;
    // Before the window was ever placed: 800 by 550 at (100, 100).
    static QRect DefaultMainWindowRect() { return QRect(QPoint(100, 100), QPoint(899, 649)); }
    QList<int> MainWindowPanelSizes;

signals:
    void ImpostazioniChanged();
    void ListaUltimiFilesChanged();

public slots:
    void notifyImpostazioniChange();
    void notifyListaUltimiFilesChange();

private:
    static constexpr int NumeroListe = 4;
    static constexpr int MaxFiles = 16;

    QString MainWindowText() const;
    void ReadMainWindowText(const QString &text);
    void ReadFileList(QSettings &store, int list);
    void WriteFileList(QSettings &store, int list) const;

    QString m_storeFile;
    // First entry first; column 1 of each entry holds the name as normalised.
    std::array<QVector<ContCampo>, NumeroListe> m_fileLists;
};

// The program-wide settings object, or null before it is created and after it is deleted.
// Not owned here: the owner of the application singletons installs and clears it.
ImpostazioniBase *GetImpostazioniBase();
void SetImpostazioniBase(ImpostazioniBase *settings);
