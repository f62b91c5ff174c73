#pragma once

#include <QMap>
#include <QString>

class FormatoPagina;
class ParamStyle;
class QDomElement;
class QDomNode;

namespace Report {
class CssStyleSheet;
}

// A report style: named, typed parameters that the user tunes on the style page, and the
// rules the style adds to a report's style sheet. The parameters are kept by id and walked in
// ascending id; the builder owns them, and no operation ever removes one, so every id a style
// reads exists from its construction on.
//
// Adding rules never removes or changes a rule already in the sheet and never changes the
// builder. Not copyable; GUI thread only.
class IStyleBuilder
{
public:
    IStyleBuilder() = default;
    IStyleBuilder(const IStyleBuilder &) = delete;
    IStyleBuilder &operator=(const IStyleBuilder &) = delete;
    virtual ~IStyleBuilder();

    // "@page" margins and the header and footer distances of the page format.
    virtual void AddPageStyle(Report::CssStyleSheet *sheet, const FormatoPagina &format) const = 0;
    virtual void AddStyles(Report::CssStyleSheet *sheet) const = 0;
    // Display name, translated.
    [[nodiscard]] virtual QString GetName() const = 0;
    // The same parameter objects, to read and change but never to delete.
    [[nodiscard]] virtual QMap<int, ParamStyle *> GetParameters() const;
    // Empty for an id the builder does not hold.
    [[nodiscard]] virtual QString GetParameterValue(int id) const;
    virtual void HideEmpty(Report::CssStyleSheet *sheet) const;
    virtual void HidePageHeader(Report::CssStyleSheet *sheet) const;
    virtual void HidePageFooter(Report::CssStyleSheet *sheet) const;
    // Nothing for an empty class text.
    virtual void HideColumn(Report::CssStyleSheet *sheet, const QString &columnClass) const;
    virtual void HideTableHeaders(Report::CssStyleSheet *sheet) const;
    virtual void SetLandscape(Report::CssStyleSheet *sheet) const;
    virtual void SetPortrait(Report::CssStyleSheet *sheet) const;
    // False, and nothing changed, for an id the builder does not hold.
    virtual bool SetParameterValue(int id, const QString &value);
    // Percent 1 to 999 sets the sheet's scale to percent / 100 (the sheet keeps its scale
    // outside 0.1 to 10); any other percent changes nothing.
    virtual void SetZoom(Report::CssStyleSheet *sheet, int percent) const;
    // From the child "styleBuilder" of node, or node itself: every "style" with an "id" and
    // a "parameter" updates the parameter of that id in place, or adds it when new.
    virtual void ReadParameters(const QDomNode &node);
    // Appends "styleBuilder" with one "style" per parameter, ascending id, to node and
    // returns it.
    virtual QDomElement WriteParameters(QDomNode node) const;

protected:
    // Takes ownership; a parameter already held under the id is replaced.
    void AggiungiParametro(int id, ParamStyle *parameter);

private:
    QMap<int, ParamStyle *> m_parametri;
};
