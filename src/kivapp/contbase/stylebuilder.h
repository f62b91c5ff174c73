#pragma once

#include "istylebuilder.h"

#include <vector>

// The base of the predefined report styles: the report font (100), the heading alignment
// (50), option words (500, of which only "-nobackground" means something) and inline CSS
// text (700), the page rules, and the base style sheet that every predefined style writes
// first and then overrides with rules added after it. Its own name is "No style".
class StyleBuilder : public IStyleBuilder
{
public:
    enum Parametro : int
    {
        ReportFont = 100,
        HeaderAlignment = 50,
        Options = 500,
        InlineStyle = 700,
    };

    StyleBuilder();

    void AddPageStyle(Report::CssStyleSheet *sheet, const FormatoPagina &format) const override;
    void AddStyles(Report::CssStyleSheet *sheet) const override;
    [[nodiscard]] QString GetName() const override;

protected:
    // One declaration of a rule: the property's name and its value, in which "{id}" stands
    // for the value of the builder's parameter id.
    struct Dichiarazione
    {
        const char *proprieta;
        const char *valore;
    };
    struct Regola
    {
        const char *selettore;
        std::vector<Dichiarazione> dichiarazioni;
    };

    // Each rule finished and added in the order of the table.
    void AggiungiRegole(Report::CssStyleSheet *sheet, const std::vector<Regola> &regole) const;
    // The value with every "{id}" replaced, in one pass, by that parameter's value.
    [[nodiscard]] QString Componi(const char *valore) const;
    // A parameter labelled by a StyleText entry translated now, at its default value.
    void NuovoParametro(int id, int testo, int tipo, const QString &predefinito);
};
