#include "variabileflags.h"

namespace {

QString NameText(const char *nome)
{
    return QString::fromLatin1(nome ? nome : "");
}

bool SameName(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QStringList SplitList(const QString &valore)
{
    return valore.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

constexpr QChar kSeparatore = QLatin1Char(';');
constexpr QChar kEscape = QLatin1Char('\\');

// The entry as the options text holds it: a separator inside it, and a backslash that would
// otherwise escape what follows it (a separator, a backslash, or the separator after the
// entry), get a backslash in front. Any other backslash is written as it is, so a text without
// separators is written as it always was.
QString EscapedEntry(const QString &entry)
{
    if (!entry.contains(kSeparatore) && !entry.contains(kEscape))
        return entry;
    QString out;
    out.reserve(entry.size() + 4);
    for (int i = 0; i < entry.size(); ++i) {
        const QChar c = entry.at(i);
        if (c == kSeparatore) {
            out += kEscape;
        } else if (c == kEscape) {
            const bool last = i + 1 == entry.size();
            if (last || entry.at(i + 1) == kSeparatore || entry.at(i + 1) == kEscape)
                out += kEscape;
        }
        out += c;
    }
    return out;
}

// The entries of an options text: split at every separator without a backslash in front;
// a backslash before a separator or a backslash stands for that character. Texts written
// before escapes existed hold neither pair but by chance, and read as they always did.
QStringList SplitEntries(const QString &testo)
{
    QStringList entries;
    if (!testo.contains(kEscape)) {
        entries = testo.split(kSeparatore, Qt::SkipEmptyParts);
        return entries;
    }
    QString current;
    for (int i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c == kEscape && i + 1 < testo.size() &&
            (testo.at(i + 1) == kSeparatore || testo.at(i + 1) == kEscape)) {
            current += testo.at(++i);
        } else if (c == kSeparatore) {
            if (!current.isEmpty())
                entries.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        entries.append(current);
    return entries;
}

} // namespace

VariabileFlags::VariabileFlags(const QString &testo)
{
    SetFlags(testo, false);
}

VariabileFlags::~VariabileFlags() = default;

void VariabileFlags::SeparaFlag(const QString &flag, QString &nome, QString &valore, bool noDigitSplit)
{
    const int uguale = flag.indexOf(QLatin1Char('='));
    if (uguale >= 1) {
        nome = flag.left(uguale).trimmed();
        valore = flag.mid(uguale + 1).trimmed();
        return;
    }
    if (!noDigitSplit) {
        const int cifra = IndicePrimaCifra(flag);
        if (cifra >= 1) {
            nome = flag.left(cifra).trimmed();
            valore = flag.mid(cifra).trimmed();
            return;
        }
    }
    nome = flag.trimmed();
    valore.clear();
}

QString VariabileFlags::ComponiFlag(const QString &nome, const QString &valore)
{
    if (valore.isEmpty())
        return nome;
    return nome + QLatin1Char('=') + valore;
}

int VariabileFlags::IndicePrimaCifra(const QString &testo)
{
    for (int i = 0; i < testo.size(); ++i) {
        if (testo.at(i).isDigit())
            return i;
    }
    return -1;
}

void VariabileFlags::CancellaFlag(const char *nome)
{
    const QString cercato = NameText(nome);
    QString n;
    QString v;
    for (int i = m_flags.size() - 1; i >= 0; --i) {
        SeparaFlag(m_flags.at(i), n, v);
        if (SameName(m_flags.at(i), cercato) || SameName(n, cercato)) {
            m_flags.removeAt(i);
            m_modificato = true;
        }
    }
}

void VariabileFlags::CancellaTutti(bool modificato)
{
    m_flags.clear();
    m_modificato = modificato;
}

bool VariabileFlags::GetBooleanFlag(const char *nome) const
{
    const QString cercato = NameText(nome);
    QString n;
    QString v;
    for (const QString &flag : m_flags) {
        SeparaFlag(flag, n, v, true);
        if (SameName(n, cercato))
            return true;
    }
    return false;
}

bool VariabileFlags::GetFlagValue(const char *nome, QString &valore) const
{
    const QString cercato = NameText(nome);
    QString n;
    QString v;
    for (const QString &flag : m_flags) {
        SeparaFlag(flag, n, v);
        if (SameName(n, cercato)) {
            valore = v;
            return true;
        }
    }
    return false;
}

QString VariabileFlags::GetStringFlag(const char *nome) const
{
    QString valore;
    GetFlagValue(nome, valore);
    return valore;
}

bool VariabileFlags::GetIntFlag(const char *nome, int &valore) const
{
    QString testo;
    if (!GetFlagValue(nome, testo))
        return false;
    // A value that is not a number counts as 0: the flag is there, only its number is not.
    valore = testo.toInt(nullptr, 10);
    return true;
}

bool VariabileFlags::GetListFlag(const char *nome, QStringList &lista) const
{
    QString testo;
    if (!GetFlagValue(nome, testo))
        return false;
    lista = SplitList(testo);
    return true;
}

void VariabileFlags::ListFlagAdd(const char *nome, const QString &valore)
{
    QStringList lista;
    GetListFlag(nome, lista);
    if (lista.contains(valore, Qt::CaseSensitive))
        return;
    lista.append(valore);
    SetStringFlag(nome, lista.join(QLatin1Char(',')));
}

bool VariabileFlags::ListFlagContains(const char *nome, const QString &valore) const
{
    QStringList lista;
    GetListFlag(nome, lista);
    return lista.contains(valore, Qt::CaseSensitive);
}

void VariabileFlags::ListFlagRemove(const char *nome, const QString &valore)
{
    QStringList lista;
    if (!GetListFlag(nome, lista))
        return;
    for (int i = lista.size() - 1; i >= 0; --i) {
        if (QString::compare(lista.at(i), valore, Qt::CaseInsensitive) == 0) {
            lista.removeAt(i);
            SetStringFlag(nome, lista.join(QLatin1Char(',')));
            m_modificato = true;
        }
    }
}

void VariabileFlags::SetFlags(const QString &testo, bool modificato)
{
    m_flags = SplitEntries(testo);
    m_modificato = modificato;
}

void VariabileFlags::SetFlag(const QString &flag)
{
    QString nome;
    QString valore;
    SeparaFlag(flag, nome, valore);
    QString n;
    QString v;
    for (int i = 0; i < m_flags.size(); ++i) {
        SeparaFlag(m_flags.at(i), n, v);
        if (!SameName(n, nome))
            continue;
        if (v != valore) {
            m_flags[i] = flag;
            m_modificato = true;
        }
        return;
    }
    m_flags.prepend(flag);
    m_modificato = true;
}

void VariabileFlags::SetBooleanFlag(const char *nome, bool valore)
{
    if (GetBooleanFlag(nome) == valore)
        return;
    if (valore)
        SetStringFlag(nome, QString());
    else
        CancellaFlag(nome);
}

void VariabileFlags::SetIntegerFlag(const char *nome, int valore)
{
    int presente = 0;
    if (GetIntFlag(nome, presente) && presente == valore)
        return;
    SetStringFlag(nome, QString::number(valore));
}

void VariabileFlags::SetIntegerFlagCompact(const char *nome, int valore)
{
    int presente = 0;
    if (GetIntFlag(nome, presente) && presente == valore)
        return;
    const QString testoNome = NameText(nome);
    // The compact entry is read back by splitting before its first digit: a minus sign, or a
    // digit already in the name, would move that split and the value would be lost. Those
    // take the "=" form, which reads back the same under the same name.
    if (valore < 0 || IndicePrimaCifra(testoNome) >= 0) {
        SetStringFlag(nome, QString::number(valore));
        return;
    }
    SetFlag(testoNome + QString::number(valore));
}

void VariabileFlags::SetStringFlag(const char *nome, const QString &valore)
{
    SetFlag(ComponiFlag(NameText(nome), valore));
}

QString VariabileFlags::GetTesto() const
{
    QString testo;
    for (int i = 0; i < m_flags.size(); ++i) {
        if (i > 0)
            testo += kSeparatore;
        testo += EscapedEntry(m_flags.at(i));
    }
    return testo;
}
