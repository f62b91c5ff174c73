#pragma once

#include "ielementireport.h"
#include "tristate.h"
#include "variabileflags.h"

#include <QObject>
#include <QString>

// The options of one element of an enhanced report (a title, a section, a chart row): hidden
// or not, new page, alternative text, level, percentage base, sign inversion, and what kind
// of element it is. The options live as flags in the element's own flag text and are read
// and written as three-state values: an option that is not set falls back on the base
// parameters, which the element owns and which may have a base of their own. The own flags
// are what the user chose; the base flags what the report itself decided.
//
// Setters store only what differs from the inherited answer, so a later change of the base
// still shows through. Every setter tells DataChanged at its end (also when nothing
// changed), except CancellaTipo, SetFlagGP here and SetEscludiFigli when nothing changes.
// Owns its base chain; GUI thread only.
class ParametriReport : public QObject, public IElementiReport
{
    Q_OBJECT

public:
    ParametriReport();
    explicit ParametriReport(const QString &testoFlags);
    ParametriReport(const QString &testoFlags, const QString &testoTipo);
    // A deep copy: flags (with their modified mark), type and every level of the base chain.
    // A null source gives empty flags marked modified, no type and no base.
    explicit ParametriReport(const ParametriReport *source);
    ParametriReport(const ParametriReport &source) : ParametriReport(&source) {}
    ParametriReport &operator=(const ParametriReport &) = delete;
    ~ParametriReport() override;

    [[nodiscard]] virtual ParametriReport *Clona() const;
    // The base, created empty (and owned) on first use.
    virtual ParametriReport *GetParametriBase();
    // Include accounts with a zero balance: XB0 false, ZB0 true. The setter does not look at
    // the unset state: an unset argument counts as false.
    virtual void SetFlagB0(const TriStateBool &value);
    [[nodiscard]] virtual TriStateBool GetFlagB0() const;
    // Include groups with a zero balance: XD0 false, ZD0 true.
    virtual void SetFlagD0(const TriStateBool &value);
    [[nodiscard]] virtual TriStateBool GetFlagD0() const;
    // Include accounts with transactions but no balance: XM0 false, ZM0 true.
    virtual void SetFlagM0(const TriStateBool &value);
    [[nodiscard]] virtual TriStateBool GetFlagM0() const;
    // PA true; else the base's answer unless PN is present; else false. Never unset.
    [[nodiscard]] virtual TriStateBool GetFlagPA() const;
    // PB true, PN false.
    [[nodiscard]] virtual TriStateBool GetNuovaPagina() const;
    // The group-printing option belongs to the double-entry sections: nothing here.
    virtual void SetFlagGP(const TriStateInt &value);
    [[nodiscard]] virtual TriStateInt GetFlagGP() const;
    [[nodiscard]] virtual bool HasTipo() const;
    // LINVERT true, LNINVERT false; a set value is written whatever the base says.
    virtual void SetFlagLInvert(const TriStateBool &value);
    [[nodiscard]] virtual TriStateBool GetFlagLInvert() const;
    // SINVERT flips the answer at every level of the chain that has it.
    virtual void SetFlagSInvert(bool value);
    [[nodiscard]] virtual bool GetFlagSInvert() const;
    virtual void SetVisualizzazione(const TriState<ElementiReport::Visualizzazione> &value);
    [[nodiscard]] virtual TriState<ElementiReport::Visualizzazione> GetVisualizzazione() const;
    // 1 "?", 2 "#X", 3 "#", 4 "*", 5 "**", 6 "***"; other numbers leave the type text.
    virtual void SetTipo(const TriStateInt &value);
    // The number of the type text; unset for an empty one, 1 for any text not listed.
    [[nodiscard]] virtual TriStateInt GetTipo() const;
    // Empties the type text, without telling DataChanged.
    virtual void CancellaTipo();

    [[nodiscard]] ListaContCampo GetListaTipi() const override;
    [[nodiscard]] ListaContCampo GetListaVisualizzazioni() const override;
    [[nodiscard]] ListaContCampo GetListaOpzioni() const override;

    // Hide the section: XS true, ZS false.
    [[nodiscard]] TriStateBool GetEscludiSezione() const;
    void SetEscludiSezione(const TriStateBool &value);
    // Hide the element's own row: XL true, ZL false; false wherever NOXL is.
    [[nodiscard]] TriStateBool GetEscludiRiga() const;
    void SetEscludiRiga(const TriStateBool &value);
    // Hide the account rows: XA true, ZA false; false wherever NOXL is.
    [[nodiscard]] TriStateBool GetEscludiConti() const;
    void SetEscludiConti(const TriStateBool &value);
    // Hide the empty rows: XE true, ZE false; false wherever NOXL is. Never asks the base.
    [[nodiscard]] TriStateBool GetEscludiVuote() const;
    void SetEscludiVuote(const TriStateBool &value);
    // Hide the child rows: XC or GA true, ZC false; false wherever NOXL is. The setter
    // changes nothing, and tells nothing, when the answer already is the new one.
    [[nodiscard]] TriStateBool GetEscludiFigli() const;
    void SetEscludiFigli(const TriStateBool &value);
    // Show the group as an account: GA, own flags only.
    [[nodiscard]] TriStateBool GetComeConto() const;
    void SetComeConto(const TriStateBool &value);
    // The row's level, written compactly ("G2").
    [[nodiscard]] TriStateInt GetLivello() const;
    void SetLivello(const TriStateInt &value);
    // Hide rows of this level or deeper: XG=n; ZG stops the fallback on the base.
    [[nodiscard]] TriStateInt GetLivelloEscluso() const;
    void SetLivelloEscluso(const TriStateInt &value);
    // Start on a new page: PB true, PN false.
    void SetNuovaPagina(const TriStateBool &value);
    // The alternative text (DES); an empty text is a set value.
    [[nodiscard]] TriStateQString GetDescrizione() const;
    void SetDescrizione(const TriStateQString &value);
    // The group whose amount is the 100 % of the percentages ("%").
    [[nodiscard]] TriStateQString GetGruppoPercentuale() const;
    void SetGruppoPercentuale(const TriStateQString &value);
    // False wherever XFORMAT is, in the own flags or any base.
    [[nodiscard]] bool GetFormattazione() const;
    void SetFormattazione(bool value);
    // True wherever NOXL is, in the own flags or any base.
    [[nodiscard]] bool GetNoXL() const;
    void SetNoXL(bool value);

    [[nodiscard]] QString GetTestoFlags() const { return m_flags.GetTesto(); }
    // Loading replaces the base, it never merges.
    void SetTestoFlags(const QString &testo);
    // The own flags and a new plain base of the base text (none for an empty one).
    void SetTestoFlagsEBase(const QString &testo, const QString &testoBase);
    [[nodiscard]] QString GetTestoTipo() const { return m_testoTipo; }
    // The base without creating one.
    [[nodiscard]] ParametriReport *GetBase() const { return m_base; }
    // 1 for "*", 2 for "**", 3 for "***", the largest int for any other type.
    [[nodiscard]] int GetLivelloTitolo() const;
    [[nodiscard]] const VariabileFlags &GetFlags() const { return m_flags; }

signals:
    void DataChanged();

protected:
    using Getter = TriStateBool (ParametriReport::*)() const;

    // X true, Z false, else (when withBase) the base's set answer, else unset; false first
    // wherever NOXL is when guarded.
    TriStateBool LeggiCoppia(const char *codiceVero, const char *codiceFalso, bool guardiaNoXL,
                             bool conBase, Getter getter) const;
    // The pair rule: both codes go, and the code of the new value comes back only where it
    // differs from what would be inherited.
    void ScriviCoppia(const char *codiceVero, const char *codiceFalso, const TriStateBool &value,
                      Getter getter);
    // Reversed pair: X false, Z true; the unset state of the argument is not looked at.
    TriStateBool LeggiCoppiaInversa(const char *codiceFalso, const char *codiceVero,
                                    Getter getter) const;
    void ScriviCoppiaInversa(const char *codiceFalso, const char *codiceVero,
                             const TriStateBool &value, Getter getter);
    // The type number of a type text as this class knows it.
    static TriStateInt TipoDiTesto(const QString &testo);
    // The base is replaced by (and takes ownership of) base.
    void SostituisciBase(ParametriReport *base);
    bool InQualcheLivello(const char *flag) const;

    VariabileFlags m_flags;
    ParametriReport *m_base = nullptr;
    QString m_testoTipo;
};
