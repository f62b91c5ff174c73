#pragma once

#include "boundedinput.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>

class FileCartella;
class IdApplicazione;
class KivCartella;
class KivDataUnit;
class ListaContCampo;
class ParametriNuovoFile;

// The single owner of every open document. It opens document files (current format and older
// ones through the loader), creates new documents from new-file parameters, templates or the
// new-file dialogs, counts the references that windows and other users hold on each document
// and closes a document when the last one is given back, writes the automatic copies of
// modified documents from its one-minute timer, and passes changed program settings on to the
// documents.
//
// Every operation that hands out a document counts one reference for its caller, who gives it
// back with Release. A document stands in the list at most once; the manager deletes it when
// it is closed (Chiudi, ChiudiTutte, the last Release, the destructor).
//
// One instance without parent, created by the application globals. GUI thread only; the
// open-in-progress and autosave-in-progress guards only stop re-entry from nested event loops
// (a question or a progress display inside an open or an automatic save).
class KivCartMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int TimerIntervalMs = 60000;
    // The largest file opened as a document: 512 MiB, more than ten times the largest book
    // the benchmarks make (43 MB for 100,000 transactions), whose rows take several times
    // their file's size in memory. A larger file is refused before it is read, as a text to
    // import is (kiv::MaxWholeFileBytes).
    static constexpr qint64 MaxDocumentBytes = kiv::MaxWholeFileBytes;

    // The two new-file dialogs, which live in the widget layer. Without them installed the
    // new-file slot creates nothing, and a create that asks for the outline dialog counts as
    // cancelled.
    class NewFileDialogs
    {
    public:
        virtual ~NewFileDialogs() = default;
        // "Create new file" over the template catalogue. True when accepted; then either
        // templateFile is the chosen template's path, or it is empty and kind and locale give
        // the blank document to make.
        virtual bool ChooseNewFile(const ListaContCampo &templates, QString &templateFile,
                                   IdApplicazione &kind, QLocale &locale) = 0;
        // "Outline to create new file" on params; true when accepted, params then hold the
        // accepted values. hideDecimals hides the two decimals fields.
        virtual bool EditNewFileParams(ParametriNuovoFile &params, bool hideDecimals) = 0;
    };

    // The folder of the program's new-file templates ("Examples/", ending in "/").
    using DirectoryProvider = std::function<QString()>;
    // Reads a file without a valid document header that may still be a document of the
    // oldest format; returns the document with one reference for the caller, or null.
    using OldFileReader = std::function<KivCartella *(const QString &fileName)>;
    // Reads and converts the contents of a file of the old formats 0, 300 or 400, whose header
    // the loader has read; it may put a new document in the loader's place. True when the
    // loader's document is a converted current one.
    using OldFormatConverter = std::function<bool(FileCartella &loader)>;
    // Imports a bank statement into a new cash book: checks that the book has the cash-book
    // logic, recognises the file, imports its transactions and sets the book's headers, base
    // currency and opening balance. True when the file was recognised.
    using StatementImporter = std::function<bool(KivCartella *cashBook, const QString &fileName)>;

    KivCartMgr();
    // Closes every document, remembering them in the recent-file list.
    ~KivCartMgr() override;

    [[nodiscard]] KivCartella *Apri(const QString &fileName, const QString &password,
                                    bool warnReadOnly);
    [[nodiscard]] KivCartella *ApriFile(const QString &fileName, const QString &password,
                                        bool warnReadOnly, bool showMessages, bool allowSystemFile,
                                        bool updateRecentList, bool checkPassword);
    // An open document of that file, with one more reference; null when none.
    [[nodiscard]] KivCartella *FindByFileName(const QString &fileName, bool partial);
    [[nodiscard]] bool IsDocumentOpen(const KivCartella *document) const;
    [[nodiscard]] bool IsDataUnitOpen(const KivDataUnit *unit) const;

    // A document of the parameters' kind with its logic, one reference counted, not yet in the
    // list; null (message 38 posted) for a kind without logic.
    [[nodiscard]] KivCartella *NuovaCartella(const ParametriNuovoFile &params);
    // A new, prepared, listed document; with showDialog the user edits the parameters first.
    [[nodiscard]] KivCartella *CreaKivCartella(const ParametriNuovoFile &params, bool showDialog);
    // Takes ownership; false (nothing changes) when the document is already listed.
    bool Aggiungi(KivCartella *document);
    void Release(KivCartella *document, bool rememberInRecentList);
    // Removes the document from the list and deletes it; false when it was not listed.
    bool Chiudi(KivCartella *document, bool rememberInRecentList);
    void ChiudiTutte(bool rememberInRecentList);

    // Open documents in the order they were added.
    [[nodiscard]] QVector<KivCartella *> GetDocuments() const { return m_documents; }
    [[nodiscard]] const QTimer &GetTimer() const { return m_timer; }

    // Installation points of the layers above; each returns what was installed before.
    NewFileDialogs *SetNewFileDialogs(NewFileDialogs *dialogs);
    [[nodiscard]] NewFileDialogs *GetNewFileDialogs() const { return m_newFileDialogs; }
    DirectoryProvider SetExamplesDirectoryProvider(DirectoryProvider provider);
    OldFileReader SetOldFileReader(OldFileReader reader);
    OldFormatConverter SetOldFormatConverter(OldFormatConverter converter);
    [[nodiscard]] const OldFormatConverter &GetOldFormatConverter() const
    {
        return m_oldFormatConverter;
    }
    StatementImporter SetStatementImporter(StatementImporter importer);
    // The templates folder: the installed provider's, else "Examples/" beside the program.
    [[nodiscard]] QString GetExamplesDirectory() const;

    // Whether an open runs at this moment.
    [[nodiscard]] static bool IsOpenInProgress();

    // An open takes the book's writing lock before it reads the file (TipoFile::
    // BloccaScrittura), so that no other writer saves between this read and the document's
    // own save. How long it waits for another holder to let go before the book opens
    // read-only, in ms: 0 (a window's open, which says so at once) unless set. Returns the
    // previous wait.
    int SetAttesaScrittura(int ms);
    [[nodiscard]] int GetAttesaScrittura() const { return m_attesaScrittura; }

public slots:
    KivCartella *CreaNuovaKivCartella();
    bool SalvaAutomatico();
    void UpdateImpostazioniBaseChange();

private:
    // The open sequence; without reuseOpen an open document of the file is not handed back,
    // the file is read into a separate document.
    KivCartella *OpenSequence(const QString &name, const QString &password, bool warnReadOnly,
                              bool showMessages, bool allowSystemFile, bool updateRecentList,
                              bool checkPassword, bool reuseOpen);
    KivCartella *ApriFileGuarded(const QString &name, const QString &password, bool warnReadOnly,
                                 bool showMessages, bool allowSystemFile, bool updateRecentList,
                                 bool checkPassword);
    KivCartella *ImportStatement(const QString &name, bool showMessages);
    // Deletes a document that is not listed (a half-built one).
    void Discard(KivCartella *document);
    // Prepares a created document as a new one, marks it unmodified and lists it.
    void AddAsNew(KivCartella *document);

    QVector<KivCartella *> m_documents; // owned
    QTimer m_timer;
    NewFileDialogs *m_newFileDialogs = nullptr;
    int m_attesaScrittura = 0;
    DirectoryProvider m_examplesDirectory;
    OldFileReader m_oldFileReader;
    OldFormatConverter m_oldFormatConverter;
    StatementImporter m_statementImporter;
};
