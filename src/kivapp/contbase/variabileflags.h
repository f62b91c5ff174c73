#pragma once

#include <QString>
#include <QStringList>

// The options of one enhanced-report element (a title, a section, a row) kept as one short
// text such as "CASA;TETTO=-5;GR22;Ufficio=1": entries separated by ";", each a name alone
// (a boolean flag), a name with "=" and a value, or a name directly followed by digits
// ("GR22" is "GR" with 22 for every reader but the boolean one). A value may be a list whose
// items are separated by ",". A value may hold any text: in the options text a ";" of an
// entry, and a backslash that would read as an escape, are written with a backslash in front
// ("DES=Cash\; XS" is the one entry "DES=Cash; XS"); texts without them read and write as
// they did before escapes existed.
//
// Names are 8-bit texts compared without regard to case; values are compared with case
// (except when a list item is removed). Writers change an entry in place, or put a new one in
// front of the others. Every change of the entries sets the modified flag; readers leave it.
class VariabileFlags
{
public:
    VariabileFlags() = default;
    explicit VariabileFlags(const QString &testo);
    VariabileFlags(const VariabileFlags &) = default;
    VariabileFlags &operator=(const VariabileFlags &) = default;

    virtual ~VariabileFlags();

    virtual void CancellaFlag(const char *nome);
    virtual void CancellaTutti(bool modificato);
    virtual bool GetBooleanFlag(const char *nome) const;
    virtual bool GetFlagValue(const char *nome, QString &valore) const;
    virtual QString GetStringFlag(const char *nome) const;
    virtual bool GetIntFlag(const char *nome, int &valore) const;
    virtual bool GetListFlag(const char *nome, QStringList &lista) const;
    virtual void ListFlagAdd(const char *nome, const QString &valore);
    virtual bool ListFlagContains(const char *nome, const QString &valore) const;
    virtual void ListFlagRemove(const char *nome, const QString &valore);
    virtual void SetFlags(const QString &testo, bool modificato);
    virtual void SetFlag(const QString &flag);
    virtual void SetBooleanFlag(const char *nome, bool valore);
    virtual void SetIntegerFlag(const char *nome, int valore);
    virtual void SetIntegerFlagCompact(const char *nome, int valore);
    virtual void SetStringFlag(const char *nome, const QString &valore);

    QString GetTesto() const;
    QStringList GetEntries() const { return m_flags; }
    bool GetModified() const { return m_modificato; }

    // Splits one entry into name and value, at the first "=" (not in first position) or,
    // unless noDigitSplit, before the first digit that is not the first character.
    static void SeparaFlag(const QString &flag, QString &nome, QString &valore, bool noDigitSplit = false);
    // "name=value", or the name alone when the value is empty.
    static QString ComponiFlag(const QString &nome, const QString &valore);
    // Position of the first digit (any script), -1 when there is none.
    static int IndicePrimaCifra(const QString &testo);

private:
    QStringList m_flags;
    bool m_modificato = false;
};
