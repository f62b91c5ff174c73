/*
 * Keeps the settings of a report element as coded text flags plus a type text, with an optional
 * base object that supplies inherited values. Getters generally look at the object's own flags
 * first and then ask the base, which does the same with its own base. Many setters clear their own
 * codes, read what is then inherited and store a code only where the wanted value differs. Changes
 * made through the setters are announced with DataChanged. The object owns its base, so copying
 * and destroying work on the whole chain.
 */
#include "parametrireport.h"

#include "contatext.h"

#include <limits>

namespace {

// TipoDiTesto searches these pairs by text and SetTipo searches them by number, so both must be
// unique in the table.
struct TipoElemento
{
    const char *testo;
    int numero;
};

// The type texts this class writes, by number; 1 stands for any text the user typed.
constexpr TipoElemento kTipi[] = {
    {"?", 1}, {"#X", 2}, {"#", 3}, {"*", 4}, {"**", 5}, {"***", 6},
};

// The order must follow the enum from VBalance to VFirstP, because the code at index i is read and
// written as VBalance + i.
const char *const kCodiciVisualizzazione[] = {"VBALANCE", "VINCOME", "VNOTES", "VHEADER",
                                              "VFIRSTP"};

} // namespace

ParametriReport::ParametriReport() = default;

ParametriReport::ParametriReport(const QString &testoFlags)
{
    m_flags.SetFlags(testoFlags, true);
}

// The type text is kept as given; one that is not in kTipi later reads as type 1.
ParametriReport::ParametriReport(const QString &testoFlags, const QString &testoTipo)
    : m_testoTipo(testoTipo)
{
    m_flags.SetFlags(testoFlags, true);
}

// The base is cloned, and its own base with it, so copy and source share nothing that either could
// delete or change for the other. A null source gives an object without flags, type or base.
ParametriReport::ParametriReport(const ParametriReport *source)
{
    if (!source) {
        m_flags.SetFlags(QString(), true);
        return;
    }
    m_flags = source->m_flags;
    m_testoTipo = source->m_testoTipo;
    if (source->m_base)
        m_base = source->m_base->Clona();
}

// Deleting the base deletes its own base in turn, down to the end of the chain.
ParametriReport::~ParametriReport()
{
    delete m_base;
}

// The caller owns the copy.
ParametriReport *ParametriReport::Clona() const
{
    return new ParametriReport(this);
}

// Creates an empty base on first use. The base stays owned by this object, so the pointer is valid
// only until the base is replaced or this object is destroyed.
ParametriReport *ParametriReport::GetParametriBase()
{
    if (!m_base)
        m_base = new ParametriReport;
    return m_base;
}

// Takes ownership of base, which must not lead back to this object: walks along the chain and the
// destructor rely on it ending. No signal is sent here; the callers do that.
void ParametriReport::SostituisciBase(ParametriReport *base)
{
    // Without this test the current base would be deleted and then kept as a dangling pointer.
    if (base == m_base)
        return;
    delete m_base;
    m_base = base;
}

// One level with the flag is enough, and a nearer level has no way to cancel it.
bool ParametriReport::InQualcheLivello(const char *flag) const
{
    for (const ParametriReport *level = this; level; level = level->m_base) {
        if (level->m_flags.GetBooleanFlag(flag))
            return true;
    }
    return false;
}

// The first match decides: the NOXL guard, the own true code, the own false code, then the base.
// The true code wins if both are present. The getter is called on the base so that it applies its
// own flags and its own base by the same rules; if nothing is found, the result is unset.
TriStateBool ParametriReport::LeggiCoppia(const char *codiceVero, const char *codiceFalso,
                                          bool guardiaNoXL, bool conBase, Getter getter) const
{
    if (guardiaNoXL && GetNoXL())
        return TriStateBool(false);
    if (m_flags.GetBooleanFlag(codiceVero))
        return TriStateBool(true);
    if (m_flags.GetBooleanFlag(codiceFalso))
        return TriStateBool(false);
    if (conBase && m_base) {
        const TriStateBool inherited = (m_base->*getter)();
        if (inherited.IsSet())
            return inherited;
    }
    return TriStateBool();
}

// Both codes go first, so that the getter then returns the inherited value and not the old own
// one. With a base that says true, setting true stores nothing and setting false stores
// codiceFalso. An unset value stores nothing either, which brings back inheritance.
void ParametriReport::ScriviCoppia(const char *codiceVero, const char *codiceFalso,
                                   const TriStateBool &value, Getter getter)
{
    m_flags.CancellaFlag(codiceVero);
    m_flags.CancellaFlag(codiceFalso);
    const TriStateBool inherited = (this->*getter)();
    if (value.IsSet() && value.value != inherited.value)
        m_flags.SetBooleanFlag(value.value ? codiceVero : codiceFalso, true);
    emit DataChanged();
}

// The mirror of LeggiCoppia: the false code is the first argument and is tested first, so it wins
// if both are present. There is no NOXL guard, and the base is consulted whenever there is one.
TriStateBool ParametriReport::LeggiCoppiaInversa(const char *codiceFalso, const char *codiceVero,
                                                 Getter getter) const
{
    if (m_flags.GetBooleanFlag(codiceFalso))
        return TriStateBool(false);
    if (m_flags.GetBooleanFlag(codiceVero))
        return TriStateBool(true);
    if (m_base) {
        const TriStateBool inherited = (m_base->*getter)();
        if (inherited.IsSet())
            return inherited;
    }
    return TriStateBool();
}

// Follows the same order as ScriviCoppia: clear, read the inherited value, store a difference.
// With "XB0" in the base, setting true stores "ZB0" here and setting false stores nothing.
void ParametriReport::ScriviCoppiaInversa(const char *codiceFalso, const char *codiceVero,
                                          const TriStateBool &value, Getter getter)
{
    m_flags.CancellaFlag(codiceFalso);
    m_flags.CancellaFlag(codiceVero);
    const TriStateBool inherited = (this->*getter)();
    if (value.value != inherited.value)
        m_flags.SetBooleanFlag(value.value ? codiceVero : codiceFalso, true);
    emit DataChanged();
}

// For this flag and the two after it the X code means false and the Z code true, the reverse of
// "XS" and "ZS"; swapping the arguments would invert the setting.
void ParametriReport::SetFlagB0(const TriStateBool &value)
{
    ScriviCoppiaInversa("XB0", "ZB0", value, &ParametriReport::GetFlagB0);
}

TriStateBool ParametriReport::GetFlagB0() const
{
    return LeggiCoppiaInversa("XB0", "ZB0", &ParametriReport::GetFlagB0);
}

void ParametriReport::SetFlagD0(const TriStateBool &value)
{
    ScriviCoppiaInversa("XD0", "ZD0", value, &ParametriReport::GetFlagD0);
}

TriStateBool ParametriReport::GetFlagD0() const
{
    return LeggiCoppiaInversa("XD0", "ZD0", &ParametriReport::GetFlagD0);
}

void ParametriReport::SetFlagM0(const TriStateBool &value)
{
    ScriviCoppiaInversa("XM0", "ZM0", value, &ParametriReport::GetFlagM0);
}

TriStateBool ParametriReport::GetFlagM0() const
{
    return LeggiCoppiaInversa("XM0", "ZM0", &ParametriReport::GetFlagM0);
}

// Unlike the pair getters this one gives a definite answer, false when nothing is found. "PN"
// blocks inheritance here and is also the false code of GetNuovaPagina, so storing it there
// affects this flag too.
TriStateBool ParametriReport::GetFlagPA() const
{
    if (m_flags.GetBooleanFlag("PA"))
        return TriStateBool(true);
    if (!m_flags.GetBooleanFlag("PN") && m_base) {
        const TriStateBool inherited = m_base->GetFlagPA();
        if (inherited.IsSet())
            return inherited;
    }
    return TriStateBool(false);
}

TriStateBool ParametriReport::GetNuovaPagina() const
{
    return LeggiCoppia("PB", "PN", false, true, &ParametriReport::GetNuovaPagina);
}

void ParametriReport::SetNuovaPagina(const TriStateBool &value)
{
    ScriviCoppia("PB", "PN", value, &ParametriReport::GetNuovaPagina);
}

void ParametriReport::SetFlagGP(const TriStateInt &value)
{
    Q_UNUSED(value)
}

TriStateInt ParametriReport::GetFlagGP() const
{
    return TriStateInt();
}

// Looks at this object's own text; a type in the base does not count.
bool ParametriReport::HasTipo() const
{
    return !m_testoTipo.isEmpty();
}

// An explicit value is stored even when it equals the inherited one, so it stays when the base
// changes. An unset value removes both codes and lets the base decide again.
void ParametriReport::SetFlagLInvert(const TriStateBool &value)
{
    m_flags.CancellaFlag("LINVERT");
    m_flags.CancellaFlag("LNINVERT");
    if (value.IsSet())
        m_flags.SetBooleanFlag(value.value ? "LINVERT" : "LNINVERT", true);
    emit DataChanged();
}

TriStateBool ParametriReport::GetFlagLInvert() const
{
    return LeggiCoppia("LINVERT", "LNINVERT", false, true, &ParametriReport::GetFlagLInvert);
}

// The own flag inverts what the base says, so toggling it is what changes the result. With the
// flag set both here and in the base the result is false; setting true removes the own flag and
// leaves the base's true.
void ParametriReport::SetFlagSInvert(bool value)
{
    if (value != GetFlagSInvert()) {
        const bool own = m_flags.GetBooleanFlag("SINVERT");
        if (own)
            m_flags.CancellaFlag("SINVERT");
        else
            m_flags.SetBooleanFlag("SINVERT", true);
    }
    emit DataChanged();
}

// The result is true when an odd number of levels in the chain carry the flag: two cancel out,
// three give true.
bool ParametriReport::GetFlagSInvert() const
{
    const bool own = m_flags.GetBooleanFlag("SINVERT");
    return m_base ? own != m_base->GetFlagSInvert() : own;
}

void ParametriReport::SetVisualizzazione(const TriState<ElementiReport::Visualizzazione> &value)
{
    for (const char *code : kCodiciVisualizzazione)
        m_flags.CancellaFlag(code);
    // The range test keeps the index within the code table; an unset or outside value leaves no
    // code, so the base decides.
    if (value.IsSet() && value.value >= ElementiReport::VBalance &&
        value.value <= ElementiReport::VFirstP)
        m_flags.SetBooleanFlag(kCodiciVisualizzazione[value.value - ElementiReport::VBalance], true);
    emit DataChanged();
}

TriState<ElementiReport::Visualizzazione> ParametriReport::GetVisualizzazione() const
{
    // The bound is the length of kCodiciVisualizzazione. If several codes are present, the first
    // in table order wins.
    for (int i = 0; i < 5; ++i) {
        if (m_flags.GetBooleanFlag(kCodiciVisualizzazione[i]))
            return TriState<ElementiReport::Visualizzazione>(
                ElementiReport::Visualizzazione(ElementiReport::VBalance + i));
    }
    if (m_base) {
        const TriState<ElementiReport::Visualizzazione> inherited = m_base->GetVisualizzazione();
        if (inherited.IsSet())
            return inherited;
    }
    return {};
}

// The match is exact: "#" gives 3, an empty text is unset, and a text outside the table, such as
// "Cash", gives 1.
TriStateInt ParametriReport::TipoDiTesto(const QString &testo)
{
    if (testo.isEmpty())
        return TriStateInt();
    for (const TipoElemento &tipo : kTipi) {
        if (testo == QLatin1String(tipo.testo))
            return TriStateInt(tipo.numero);
    }
    return TriStateInt(1);
}

// The text is replaced only when the number changes. With "Cash" stored, which reads as 1, setting
// 1 keeps "Cash" and does not overwrite it with "?". A number that is not in kTipi leaves the text
// as it is.
void ParametriReport::SetTipo(const TriStateInt &value)
{
    if (value.value != GetTipo().value) {
        for (const TipoElemento &tipo : kTipi) {
            if (tipo.numero == value.value) {
                m_testoTipo = QLatin1String(tipo.testo);
                break;
            }
        }
    }
    emit DataChanged();
}

TriStateInt ParametriReport::GetTipo() const
{
    return TipoDiTesto(m_testoTipo);
}

// Makes the type unset again; DataChanged is not sent.
void ParametriReport::CancellaTipo()
{
    m_testoTipo.clear();
}

// The types offered for choice, titles first: key 1 the number, key 2 the type text, key 3 the
// description. The numbers must agree with kTipi, since SetTipo looks them up there.
ListaContCampo ParametriReport::GetListaTipi() const
{
    const struct
    {
        int numero;
        const char *testo;
        int descrizione;
    } voci[] = {
        {4, "*", ContaText::REP_SEC_TITOLO},
        {5, "**", ContaText::REP_SEC_TITOLO2},
        {3, "#", ContaText::REP_SEC_NOTE},
        {2, "#X", ContaText::REP_SEC_NASCOSTA},
    };
    ListaContCampo lista;
    for (const auto &voce : voci) {
        ContCampo record;
        record.SetInt(1, voce.numero);
        record.SetString(2, QLatin1String(voce.testo));
        record.SetString(3, ContaText(voce.descrizione).GetText());
        lista.Append(record);
    }
    return lista;
}

ListaContCampo ParametriReport::GetListaVisualizzazioni() const
{
    return {};
}

ListaContCampo ParametriReport::GetListaOpzioni() const
{
    return {};
}

TriStateBool ParametriReport::GetEscludiSezione() const
{
    return LeggiCoppia("XS", "ZS", false, true, &ParametriReport::GetEscludiSezione);
}

void ParametriReport::SetEscludiSezione(const TriStateBool &value)
{
    ScriviCoppia("XS", "ZS", value, &ParametriReport::GetEscludiSezione);
}

// With NOXL at some level the answer is false even if "XL" is stored. The stored code stays and
// counts again once NOXL is gone.
TriStateBool ParametriReport::GetEscludiRiga() const
{
    return LeggiCoppia("XL", "ZL", true, true, &ParametriReport::GetEscludiRiga);
}

void ParametriReport::SetEscludiRiga(const TriStateBool &value)
{
    ScriviCoppia("XL", "ZL", value, &ParametriReport::GetEscludiRiga);
}

TriStateBool ParametriReport::GetEscludiConti() const
{
    return LeggiCoppia("XA", "ZA", true, true, &ParametriReport::GetEscludiConti);
}

void ParametriReport::SetEscludiConti(const TriStateBool &value)
{
    ScriviCoppia("XA", "ZA", value, &ParametriReport::GetEscludiConti);
}

// This setting is not inherited from the base, but a NOXL in the base still forces false.
TriStateBool ParametriReport::GetEscludiVuote() const
{
    return LeggiCoppia("XE", "ZE", true, false, &ParametriReport::GetEscludiVuote);
}

void ParametriReport::SetEscludiVuote(const TriStateBool &value)
{
    ScriviCoppia("XE", "ZE", value, &ParametriReport::GetEscludiVuote);
}

// "GA" implies true unless an own "ZC" overrides it: "GA" with "ZC" gives false, "GA" alone gives
// true. NOXL comes before all of them.
TriStateBool ParametriReport::GetEscludiFigli() const
{
    if (GetNoXL())
        return TriStateBool(false);
    if (m_flags.GetBooleanFlag("XC"))
        return TriStateBool(true);
    if (m_flags.GetBooleanFlag("ZC"))
        return TriStateBool(false);
    if (m_flags.GetBooleanFlag("GA"))
        return TriStateBool(true);
    if (m_base) {
        const TriStateBool inherited = m_base->GetEscludiFigli();
        if (inherited.IsSet())
            return inherited;
    }
    return TriStateBool();
}

void ParametriReport::SetEscludiFigli(const TriStateBool &value)
{
    // If the effective value is already the wanted one, the own codes stay as they are and no
    // signal is sent. Otherwise ScriviCoppia compares with what remains without "XC" and "ZC",
    // which includes the true implied by "GA", so setting false next to "GA" stores "ZC".
    const TriStateBool current = GetEscludiFigli();
    if (value.unset == current.unset && value.value == current.value)
        return;
    ScriviCoppia("XC", "ZC", value, &ParametriReport::GetEscludiFigli);
}

// Reads the own flag and not the base; without it the result is unset rather than false.
TriStateBool ParametriReport::GetComeConto() const
{
    return m_flags.GetBooleanFlag("GA") ? TriStateBool(true) : TriStateBool();
}

// False and unset both just remove "GA". The change also reaches GetEscludiFigli, which reads the
// same flag.
void ParametriReport::SetComeConto(const TriStateBool &value)
{
    m_flags.CancellaFlag("GA");
    if (value.IsSet() && value.value)
        m_flags.SetBooleanFlag("GA", true);
    emit DataChanged();
}

TriStateInt ParametriReport::GetLivello() const
{
    int level = 0;
    if (m_flags.GetIntFlag("G", level))
        return TriStateInt(level);
    if (m_base) {
        const TriStateInt inherited = m_base->GetLivello();
        if (inherited.IsSet())
            return inherited;
    }
    return TriStateInt();
}

void ParametriReport::SetLivello(const TriStateInt &value)
{
    // Cleared first so that GetLivello returns the inherited level. With level 2 in the base,
    // setting 2 stores nothing and setting 3 stores an own "G".
    m_flags.CancellaFlag("G");
    const TriStateInt inherited = GetLivello();
    if (value.IsSet() && value.value != inherited.value)
        m_flags.SetIntegerFlagCompact("G", value.value);
    emit DataChanged();
}

TriStateInt ParametriReport::GetLivelloEscluso() const
{
    int level = 0;
    if (m_flags.GetIntFlag("XG", level))
        return TriStateInt(level);
    // "ZG" records that no level is excluded here and stops the search before the base is asked.
    if (m_flags.GetBooleanFlag("ZG"))
        return TriStateInt();
    if (m_base) {
        const TriStateInt inherited = m_base->GetLivelloEscluso();
        if (inherited.IsSet())
            return inherited;
    }
    return TriStateInt();
}

// Unset is a value of its own here. With "XG" 2 in the base, setting 2 stores nothing, setting 3
// stores "XG" 3, and unset stores "ZG" so that the base's 2 does not show through.
void ParametriReport::SetLivelloEscluso(const TriStateInt &value)
{
    m_flags.CancellaFlag("XG");
    m_flags.CancellaFlag("ZG");
    const TriStateInt inherited = GetLivelloEscluso();
    if (value != inherited) {
        if (value.unset)
            m_flags.SetBooleanFlag("ZG", true);
        else
            m_flags.SetIntegerFlag("XG", value.value);
    }
    emit DataChanged();
}

TriStateQString ParametriReport::GetDescrizione() const
{
    QString text;
    if (m_flags.GetFlagValue("DES", text))
        return TriStateQString(text);
    if (m_base) {
        const TriStateQString inherited = m_base->GetDescrizione();
        if (inherited.IsSet())
            return inherited;
    }
    return TriStateQString();
}

// The text is stored without comparing it with the base, so an own copy of the inherited text
// remains when the base changes. Unset removes it and the base's text applies again.
void ParametriReport::SetDescrizione(const TriStateQString &value)
{
    if (value.unset)
        m_flags.CancellaFlag("DES");
    else
        m_flags.SetStringFlag("DES", value.value);
    emit DataChanged();
}

TriStateQString ParametriReport::GetGruppoPercentuale() const
{
    QString text;
    if (m_flags.GetFlagValue("%", text))
        return TriStateQString(text);
    if (m_base) {
        const TriStateQString inherited = m_base->GetGruppoPercentuale();
        if (inherited.IsSet())
            return inherited;
    }
    return TriStateQString();
}

// Stored without comparison with the base, as in SetDescrizione.
void ParametriReport::SetGruppoPercentuale(const TriStateQString &value)
{
    m_flags.CancellaFlag("%");
    if (value.IsSet())
        m_flags.SetStringFlag("%", value.value);
    emit DataChanged();
}

bool ParametriReport::GetFormattazione() const
{
    return !InQualcheLivello("XFORMAT");
}

// The flag is the negative of the setting, so formatting is on when it is absent. Only this level
// is written; an "XFORMAT" in the base still turns formatting off.
void ParametriReport::SetFormattazione(bool value)
{
    m_flags.SetBooleanFlag("XFORMAT", !value);
    emit DataChanged();
}

bool ParametriReport::GetNoXL() const
{
    return InQualcheLivello("NOXL");
}

// Turning this on makes the getters for excluded rows, accounts, empty ones and children answer
// false, here and in objects that use this one as base.
void ParametriReport::SetNoXL(bool value)
{
    m_flags.SetBooleanFlag("NOXL", value);
    emit DataChanged();
}

// Replaces the flags and drops the base, so pointers from GetParametriBase become invalid. The
// type text stays. The signal comes last, when listeners can read the finished state.
void ParametriReport::SetTestoFlags(const QString &testo)
{
    m_flags.SetFlags(testo, true);
    SostituisciBase(nullptr);
    emit DataChanged();
}

void ParametriReport::SetTestoFlagsEBase(const QString &testo, const QString &testoBase)
{
    m_flags.SetFlags(testo, true);
    // An empty text means no base at all. Otherwise the new base holds just these flags and has no
    // base of its own.
    SostituisciBase(testoBase.isEmpty() ? nullptr : new ParametriReport(testoBase));
    emit DataChanged();
}

// Titles "*", "**" and "***" give 1, 2 and 3. Any other text gives the largest int, so in a
// comparison it ranks below every title level.
int ParametriReport::GetLivelloTitolo() const
{
    if (m_testoTipo == QLatin1String("*"))
        return 1;
    if (m_testoTipo == QLatin1String("**"))
        return 2;
    if (m_testoTipo == QLatin1String("***"))
        return 3;
    return std::numeric_limits<int>::max();
}
