#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Every text the program can show in a language other than English, and what a translation
// source (".ts") holds of them. The texts come from three places: the sources as lupdate sees
// them (tr(), translate(), the NOOP markers and the forms), the numbered message catalogues
// (tables of literals that lupdate cannot read) and the four texts by which a translation file
// names its own language. Reads files and runs lupdate; keeps no state. Any one thread.
namespace kiv::translations {

// One text as the program looks it up: the triple is the key of a translator's lookup.
struct Text
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;

    [[nodiscard]] QString Key() const;
};

// One message of a translation source.
struct TsMessage
{
    Text text;
    QString translation;
    QStringList numerusForms;
    bool unfinished = false; // also "vanished" and "obsolete"
};

struct TsFile
{
    QString language; // the TS element's "language"
    QList<TsMessage> messages;
    QHash<QString, int> index; // Text::Key() -> position in messages
};

// One text that a translation lacks or gets wrong.
struct Gap
{
    QString fileName;
    Text text;
    QString reason;
    QString translation;

    // One line: file, reason, context, source and comment, readable in a test log.
    [[nodiscard]] QString ToString() const;
};

// The context and comments of the self-description (kept in step with LangModuleInfo).
QList<Text> SelfDescriptionTexts();
// The marker the build adds to a translation whose source has no gap; the program offers only
// the languages whose file carries it.
Text CompletenessMarker();

// The entries of every numbered catalogue under sourceDir (".cpp" files holding a table of
// catalogue entries), with the catalogue name as their context; also the literals of a file
// that names QT_TRANSLATE_NOOP under a macro of its own, and every text marked with its
// context written out (QT_TRANSLATE_NOOP, translate()), which lupdate may pass over.
QList<Text> CatalogueTexts(const QString &sourceDir, QStringList *errors = nullptr);
// The texts lupdate finds under sourceDir (the developer tools' folder left out, no user
// reaches them); empty with the reason in error when it fails.
QList<Text> LupdateTexts(const QString &lupdate, const QString &sourceDir, QString *error);
// Self-description, sources and catalogues, each key once, in that order.
QList<Text> Inventory(const QString &lupdate, const QString &sourceDir, QString *error);

// Reads a translation source; false with the reason in error when it is not one.
bool ReadTs(const QString &fileName, TsFile &file, QString *error);
// Writes a translation source holding exactly the inventory's texts (contexts in name order,
// texts in inventory order), each with the translation the old file had for it; new texts
// are unfinished. extra is appended as finished messages (the build's marker).
bool WriteTs(const QString &fileName, const QString &language, const QList<Text> &inventory,
             const TsFile &old, QString *error, const QList<TsMessage> &extra = {});

// The framework's own translation (Qt's, read with lconvert) in the spelling of ours: the
// German texts are written without "ß" ("Schliessen", as every German text of the program),
// so that a standard button does not read "Schließen" beside our "Schliessen". Other
// languages are copied as they are. False with the reason in error.
bool WriteInOwnSpelling(const QString &input, const QString &output, QString *error);

// What the file lacks of the inventory or translates wrongly: missing, unfinished or empty
// texts, and translations whose markers "%1".."%99", "%n", accelerators, HTML tags or trailing
// "..." and ":" differ from the source's.
QList<Gap> FindGaps(const QList<Text> &inventory, const TsFile &file, const QString &fileName);
// The mismatch between a source text and its translation; empty when they agree.
QString CheckMarkers(const QString &source, const QString &translation);

} // namespace kiv::translations
