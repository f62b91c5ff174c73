#include "istylebuilder.h"

#include "cssstyle.h"
#include "cssstylesheet.h"
#include "paramstyle.h"
#include "xmlserialiser.h"

#include <QDomElement>

namespace {

void AddRule(Report::CssStyleSheet *sheet, const QString &selector, int property,
             const QString &value)
{
    if (!sheet)
        return;
    auto *rule = new Report::CssStyle(selector);
    rule->SetProperty(property, value);
    sheet->AddStyle(rule);
}

} // namespace

IStyleBuilder::~IStyleBuilder()
{
    qDeleteAll(m_parametri);
}

QMap<int, ParamStyle *> IStyleBuilder::GetParameters() const
{
    return m_parametri;
}

QString IStyleBuilder::GetParameterValue(int id) const
{
    const ParamStyle *parameter = m_parametri.value(id);
    return parameter ? parameter->value : QString();
}

void IStyleBuilder::HideEmpty(Report::CssStyleSheet *sheet) const
{
    AddRule(sheet, QStringLiteral(".empty"), Report::CssStyle::PropDisplay, QStringLiteral("none"));
}

void IStyleBuilder::HidePageHeader(Report::CssStyleSheet *sheet) const
{
    AddRule(sheet, QStringLiteral("phead"), Report::CssStyle::PropDisplay, QStringLiteral("none"));
}

void IStyleBuilder::HidePageFooter(Report::CssStyleSheet *sheet) const
{
    AddRule(sheet, QStringLiteral("pfoot"), Report::CssStyle::PropDisplay, QStringLiteral("none"));
}

void IStyleBuilder::HideColumn(Report::CssStyleSheet *sheet, const QString &columnClass) const
{
    if (columnClass.isEmpty())
        return;
    AddRule(sheet, QStringLiteral("col.") + columnClass, Report::CssStyle::PropDisplay,
            QStringLiteral("none"));
}

void IStyleBuilder::HideTableHeaders(Report::CssStyleSheet *sheet) const
{
    for (const char *selector : {".theader1", ".theader2", ".theader3"})
        AddRule(sheet, QLatin1String(selector), Report::CssStyle::PropDisplay,
                QStringLiteral("none"));
}

void IStyleBuilder::SetLandscape(Report::CssStyleSheet *sheet) const
{
    AddRule(sheet, QStringLiteral("@page"), Report::CssStyle::PropSize, QStringLiteral("landscape"));
}

void IStyleBuilder::SetPortrait(Report::CssStyleSheet *sheet) const
{
    AddRule(sheet, QStringLiteral("@page"), Report::CssStyle::PropSize, QStringLiteral("portrait"));
}

bool IStyleBuilder::SetParameterValue(int id, const QString &value)
{
    ParamStyle *parameter = m_parametri.value(id);
    if (!parameter)
        return false;
    parameter->value = value;
    return true;
}

void IStyleBuilder::SetZoom(Report::CssStyleSheet *sheet, int percent) const
{
    if (!sheet || percent < 1 || percent > 999)
        return;
    sheet->SetScale(float(percent) / 100.0f);
}

void IStyleBuilder::ReadParameters(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomNode source = node.firstChildElement(QStringLiteral("styleBuilder"));
    if (source.isNull())
        source = node;
    for (QDomElement style = source.firstChildElement(QStringLiteral("style")); !style.isNull();
         style = style.nextSiblingElement(QStringLiteral("style"))) {
        const QDomElement idElement = style.firstChildElement(QStringLiteral("id"));
        const QDomElement parameterElement = style.firstChildElement(QStringLiteral("parameter"));
        if (idElement.isNull() || parameterElement.isNull())
            continue;
        int id = 0;
        XmlSerialiser::XmlToInt(style, QStringLiteral("id"), id);
        ParamStyle read;
        read.ReadXml(parameterElement);
        // The style page may hold the parameter objects: they are updated, never replaced.
        if (ParamStyle *held = m_parametri.value(id))
            *held = read;
        else
            m_parametri.insert(id, new ParamStyle(read));
    }
}

QDomElement IStyleBuilder::WriteParameters(QDomNode node) const
{
    QDomElement element = XmlSerialiser::AppendElement(node, QStringLiteral("styleBuilder"), QString());
    if (element.isNull())
        return element;
    for (auto it = m_parametri.cbegin(); it != m_parametri.cend(); ++it) {
        QDomElement style = XmlSerialiser::AppendElement(element, QStringLiteral("style"), QString());
        XmlSerialiser::LongToXml(QStringLiteral("id"), it.key(), style);
        QDomElement parameter =
            XmlSerialiser::AppendElement(style, QStringLiteral("parameter"), QString());
        it.value()->WriteXml(parameter);
    }
    return element;
}

void IStyleBuilder::AggiungiParametro(int id, ParamStyle *parameter)
{
    if (!parameter)
        return;
    delete m_parametri.value(id);
    m_parametri.insert(id, parameter);
}
