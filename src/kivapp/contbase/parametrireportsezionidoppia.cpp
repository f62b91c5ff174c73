/*
 * Reads and writes the element options that depend on a double-entry chart: the section type, the
 * report part and the group printing. Each getter looks at the element's own flags or type text
 * first and turns to the base only when these give no answer, so the answer can come from several
 * levels up. Copying and assigning go through CopiaDa, which rebuilds the base chain level by
 * level in this class, so that inherited section codes are still recognised. The type text also
 * steers the report part, unless a V code is present.
 */
#include "parametrireportsezionidoppia.h"

#include "contatext.h"
#include "doppiatext.h"

namespace {

// The section codes of a double-entry chart, numbers 7 to 14 in this order.
const char *const kSezioni[] = {"1", "2", "3", "4", "01", "02", "03", "04"};
// Number minus this constant is the index in kSezioni: 11 gives index 4, the code "01". The table
// needs one entry for each number up to kUltimaSezione.
constexpr int kPrimaSezione = 7;
constexpr int kUltimaSezione = 14;

} // namespace

ParametriReportSezioniDoppia::ParametriReportSezioniDoppia() = default;

ParametriReportSezioniDoppia::ParametriReportSezioniDoppia(const QString &testoFlags,
                                                           const QString &testoTipo)
    : ParametriReport(testoFlags, testoTipo)
{
}

ParametriReportSezioniDoppia::ParametriReportSezioniDoppia(const ParametriReport *source)
{
    if (source)
        CopiaDa(*source);
}

ParametriReportSezioniDoppia::~ParametriReportSezioniDoppia() = default;

ParametriReportSezioniDoppia &ParametriReportSezioniDoppia::operator=(const ParametriReport &source)
{
    if (&source != this)
        CopiaDa(source);
    return *this;
}

// Recursive: building the new base runs this method again on the source's base, until a level has
// none. The old chain is released last, so source stays readable throughout, even when it is one
// of this element's own bases.
void ParametriReportSezioniDoppia::CopiaDa(const ParametriReport &source)
{
    m_flags.SetFlags(source.GetTestoFlags(), false);
    m_testoTipo = source.GetTestoTipo();
    // Built before the old chain goes: the source may be part of it.
    ParametriReport *base =
        source.GetBase() ? new ParametriReportSezioniDoppia(source.GetBase()) : nullptr;
    SostituisciBase(base);
}

ParametriReportSezioniDoppia *ParametriReportSezioniDoppia::Clona() const
{
    return new ParametriReportSezioniDoppia(this);
}

ParametriReport *ParametriReportSezioniDoppia::GetParametriBase()
{
    // The base must be of this class: a plain one would take a section code such as "3" for type
    // 1.
    if (!m_base)
        m_base = new ParametriReportSezioniDoppia;
    return m_base;
}

void ParametriReportSezioniDoppia::SetFlagGP(const TriStateInt &value)
{
    // All three codes go first, so at most one is ever present; with none left, GetFlagGP answers
    // with the base's option.
    m_flags.CancellaFlag("GPB");
    m_flags.CancellaFlag("GPI");
    m_flags.CancellaFlag("GP0");
    switch (value.value) {
    case 1:
        m_flags.SetBooleanFlag("GPB", true);
        break;
    case 2:
        m_flags.SetBooleanFlag("GPI", true);
        break;
    case 3:
        m_flags.SetBooleanFlag("GP0", true);
        break;
    default:
        break;
    }
}

TriStateInt ParametriReportSezioniDoppia::GetFlagGP() const
{
    if (m_flags.GetBooleanFlag("GPB"))
        return TriStateInt(1);
    if (m_flags.GetBooleanFlag("GPI"))
        return TriStateInt(2);
    if (m_flags.GetBooleanFlag("GP0"))
        return TriStateInt(3);
    if (m_base) {
        const TriStateInt inherited = m_base->GetFlagGP();
        if (inherited.IsSet())
            return inherited;
    }
    return TriStateInt();
}

void ParametriReportSezioniDoppia::SetVisualizzazione(
    const TriState<ElementiReport::Visualizzazione> &value)
{
    const char *const codes[] = {"VBALANCE", "VINCOME", "VNOTES", "VHEADER", "VFIRSTP"};
    for (const char *code : codes)
        m_flags.CancellaFlag(code);
    m_flags.CancellaFlag("SNOLIST");
    // The range check protects the index into codes. An unset value leaves no V code, so the type
    // or the base decides again.
    if (value.IsSet() && value.value >= ElementiReport::VBalance &&
        value.value <= ElementiReport::VFirstP)
        m_flags.SetBooleanFlag(codes[value.value - ElementiReport::VBalance], true);
}

TriState<ElementiReport::Visualizzazione> ParametriReportSezioniDoppia::GetVisualizzazione() const
{
    using Vis = TriState<ElementiReport::Visualizzazione>;
    const char *const codes[] = {"VBALANCE", "VINCOME", "VNOTES", "VHEADER", "VFIRSTP"};
    // The index doubles as the offset from VBalance, so codes must keep the order of the
    // enumeration, here and in the setter.
    for (int i = 0; i < 5; ++i) {
        if (m_flags.GetBooleanFlag(codes[i]))
            return Vis(ElementiReport::Visualizzazione(ElementiReport::VBalance + i));
    }
    // An own type settles the part before the base is asked: an element of type "3" (number 9) is
    // in the income statement even if its base carries VBALANCE.
    switch (GetTipoProprio().value) {
    case 0:
        if (m_base) {
            const Vis inherited = m_base->GetVisualizzazione();
            if (inherited.IsSet())
                return inherited;
        }
        return Vis();
    case 3:
        return Vis(ElementiReport::VNotes);
    case 4:
    case 5:
    case 6:
        return Vis(ElementiReport::VHeader);
    case 9:
    case 10:
    case 13:
    case 14:
        return Vis(ElementiReport::VIncome);
    default:
        return Vis(ElementiReport::VBalance);
    }
}

void ParametriReportSezioniDoppia::SetTipo(const TriStateInt &value)
{
    // Compares with the effective type, inherited or own. With no own type and a base of type 8,
    // setting 8 stores nothing and the element keeps following its base; with an own "1" over that
    // base, setting 8 does write "2".
    if (value.value == GetTipo().value)
        return;
    if (value.value >= kPrimaSezione && value.value <= kUltimaSezione) {
        m_testoTipo = QLatin1String(kSezioni[value.value - kPrimaSezione]);
        return;
    }
    ParametriReport::SetTipo(value);
}

TriStateInt ParametriReportSezioniDoppia::GetTipo() const
{
    const TriStateInt own = GetTipoProprio();
    if (own.value != 0)
        return own;
    if (m_base) {
        const TriStateInt inherited = m_base->GetTipo();
        if (inherited.value != 0)
            return inherited;
    }
    return TriStateInt(0);
}

TriStateInt ParametriReportSezioniDoppia::GetTipoProprio() const
{
    // Section codes are tried first because TipoDiTesto knows none of them and would answer 1. The
    // text "01" matches at index 4 and gives 7 + 4 = 11.
    for (int i = 0; i <= kUltimaSezione - kPrimaSezione; ++i) {
        if (m_testoTipo == QLatin1String(kSezioni[i]))
            return TriStateInt(kPrimaSezione + i);
    }
    return TipoDiTesto(m_testoTipo);
}

ListaContCampo ParametriReportSezioniDoppia::GetListaTipi() const
{
    enum Catalogo
    {
        Conta,
        Doppia
    };
    // The rows are listed in this order, and numero and testo must agree with what SetTipo writes.
    // Types 1 and 6 are not offered. The catalogue tells which text class descrizione belongs to,
    // as the two number their texts separately.
    const struct
    {
        int numero;
        const char *testo;
        Catalogo catalogo;
        int descrizione;
    } voci[] = {
        {4, "*", Conta, ContaText::REP_SEC_TITOLO},
        {5, "**", Conta, ContaText::REP_SEC_TITOLO2},
        {7, "1", Doppia, DoppiaText::REP_SEC_ATTIVI},
        {8, "2", Doppia, DoppiaText::REP_SEC_PASSIVI},
        {9, "3", Doppia, DoppiaText::REP_SEC_COSTI},
        {10, "4", Doppia, DoppiaText::REP_SEC_RICAVI},
        {11, "01", Doppia, DoppiaText::REP_SEC_VISTA_ATTIVI},
        {12, "02", Doppia, DoppiaText::REP_SEC_VISTA_PASSIVI},
        {13, "03", Doppia, DoppiaText::REP_SEC_VISTA_COSTI},
        {14, "04", Doppia, DoppiaText::REP_SEC_VISTA_RICAVI},
        {3, "#", Conta, ContaText::REP_SEC_NOTE},
        {2, "#X", Conta, ContaText::REP_SEC_NASCOSTA},
    };
    ListaContCampo lista;
    for (const auto &voce : voci) {
        ContCampo record;
        record.SetInt(1, voce.numero);
        record.SetString(2, QLatin1String(voce.testo));
        record.SetString(3, voce.catalogo == Conta ? ContaText(voce.descrizione).GetText()
                                                   : DoppiaText(voce.descrizione).GetText());
        lista.Append(record);
    }
    return lista;
}
