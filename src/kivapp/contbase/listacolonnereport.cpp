#include "listacolonnereport.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

const QString ListaColonneReport::Elemento = QStringLiteral("datiColonneReport");
const QString ListaColonneReport::ElementoLista = QStringLiteral("listaColonneReport");

namespace {

struct Preset
{
    const char *group;
    const char *kind;
    bool shown;
    bool multiCurrencyOnly;
};

// The order in which columns are offered, and so the order a list keeps.
const Preset kPresets[] = {
    {"BALANCE", "VIRTUAL_ACCOUNT", true, false},
    {"BALANCE", "VIRTUAL_ACCOUNTGROUP", false, false},
    {"BALANCE", "VIRTUAL_DESCRIPTION", true, false},
    {"BALANCE", "VIRTUAL_CURRENCY", true, true},
    {"BALANCE", "ACTUAL_FOREIGNCURRENCY", true, true},
    {"BALANCE", "ACTUAL", true, false},
    {"BALANCE", "ACTUAL_ROWPERCENTAGE", true, false},
    {"BALANCE", "ACTUAL_OPENING", true, false},
    {"BALANCE", "ACTUAL_OPENING_ROWPERCENTAGE", false, false},
    {"BALANCE", "ACTUAL_PREVPERIOD", true, false},
    {"BALANCE", "ACTUAL_PREVPERIOD_ROWPERCENTAGE", true, false},
    {"BALANCE", "ACTUAL_DIFF_PREVPERIOD", false, false},
    {"BALANCE", "ACTUAL_DIFFPERC_PREVPERIOD", false, false},
    {"BALANCE", "ACTUAL_PREVYEAR", true, false},
    {"BALANCE", "ACTUAL_PREVYEAR_ROWPERCENTAGE", true, false},
    {"BALANCE", "ACTUAL_DIFF_PREVYEAR", false, false},
    {"BALANCE", "ACTUAL_DIFFPERC_PREVYEAR", false, false},
    {"BALANCE", "BUDGET", true, false},
    {"BALANCE", "BUDGET_DIFF_ACTUAL", false, false},
    {"BALANCE", "BUDGET_DIFFPERC_ACTUAL", false, false},
    {"BALANCE", "BUDGET_PREVPERIOD", true, false},
    {"BALANCE", "BUDGET_DIFF_PREVPERIOD", false, false},
    {"BALANCE", "BUDGET_DIFFPERC_PREVPERIOD", false, false},
    {"BALANCE", "BUDGET_PREVYEAR", true, false},
    {"BALANCE", "BUDGET_DIFF_PREVYEAR", false, false},
    {"BALANCE", "BUDGET_DIFFPERC_PREVYEAR", false, false},
    {"PL", "VIRTUAL_ACCOUNT", true, false},
    {"PL", "VIRTUAL_ACCOUNTGROUP", false, false},
    {"PL", "VIRTUAL_DESCRIPTION", true, false},
    {"PL", "ACTUAL", true, false},
    {"PL", "ACTUAL_ROWPERCENTAGE", true, false},
    {"PL", "BUDGET", true, false},
    {"PL", "BUDGET_DIFF_ACTUAL", false, false},
    {"PL", "BUDGET_DIFFPERC_ACTUAL", false, false},
    {"PL", "ACTUAL_PREVPERIOD", true, false},
    {"PL", "ACTUAL_PREVPERIOD_ROWPERCENTAGE", true, false},
    {"PL", "ACTUAL_DIFF_PREVPERIOD", false, false},
    {"PL", "ACTUAL_DIFFPERC_PREVPERIOD", false, false},
    {"PL", "BUDGET_PREVPERIOD", true, false},
    {"PL", "BUDGET_DIFF_PREVPERIOD", false, false},
    {"PL", "BUDGET_DIFFPERC_PREVPERIOD", false, false},
    {"PL", "ACTUAL_PREVYEAR", true, false},
    {"PL", "ACTUAL_PREVYEAR_ROWPERCENTAGE", true, false},
    {"PL", "ACTUAL_DIFF_PREVYEAR", false, false},
    {"PL", "ACTUAL_DIFFPERC_PREVYEAR", false, false},
    {"PL", "BUDGET_PREVYEAR", true, false},
    {"PL", "BUDGET_DIFF_PREVYEAR", false, false},
    {"PL", "BUDGET_DIFFPERC_PREVYEAR", false, false},
    {"PL", "ACTUAL_YTD", true, false},
    {"NOTES", "VIRTUAL_DESCRIPTION", true, false},
};

enum class When
{
    Always,
    MultiCurrency,
    Budget
};

const struct
{
    const char *group;
    const char *kind;
    When when;
} kDefaults[] = {
    {"BALANCE", "VIRTUAL_DESCRIPTION", When::Always},
    {"BALANCE", "VIRTUAL_CURRENCY", When::MultiCurrency},
    {"BALANCE", "ACTUAL_FOREIGNCURRENCY", When::MultiCurrency},
    {"BALANCE", "ACTUAL", When::Always},
    {"PL", "VIRTUAL_DESCRIPTION", When::Always},
    {"PL", "ACTUAL", When::Always},
    {"PL", "BUDGET", When::Budget},
    {"NOTES", "VIRTUAL_DESCRIPTION", When::Always},
};

} // namespace

QList<ColonnaReport> ListaColonneDisponibili(bool multiCurrency, const LangModuleInfo *language)
{
    QList<ColonnaReport> list;
    for (const Preset &preset : kPresets) {
        if (preset.multiCurrencyOnly && !multiCurrency)
            continue;
        list.append(ColonnaReport::CreaColonna(QString::fromLatin1(preset.kind),
                                               QString::fromLatin1(preset.group), language,
                                               preset.shown));
    }
    return list;
}

QList<ColonnaReport> ListaColonneDefault(bool multiCurrency, bool withBudget,
                                         const LangModuleInfo *language)
{
    QList<ColonnaReport> list;
    for (const auto &entry : kDefaults) {
        if ((entry.when == When::MultiCurrency && !multiCurrency) ||
            (entry.when == When::Budget && !withBudget))
            continue;
        list.append(ColonnaReport::CreaColonna(QString::fromLatin1(entry.kind),
                                               QString::fromLatin1(entry.group), language, true));
    }
    return list;
}

void ListaColonneReport::Reset()
{
    ParametriDlgXML::Reset();
    colonne.clear();
}

void ListaColonneReport::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomNode source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node;
    colonne.clear();
    const QDomElement list = source.firstChildElement(ElementoLista);
    if (list.isNull())
        return;
    // Every node after the first column is read as a column, whatever it is.
    for (QDomNode entry = list.firstChildElement(ColonnaReport::Elemento); !entry.isNull();
         entry = entry.nextSibling()) {
        ColonnaReport column;
        if (entry.isElement())
            column.LeggiDaXml(entry);
        colonne.append(column);
    }
}

QDomElement ListaColonneReport::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    QDomDocument document = element.ownerDocument();
    QDomElement list = document.createElement(ElementoLista);
    for (const ColonnaReport &column : colonne)
        list.appendChild(document.importNode(column.ScriviInXml(), true));
    element.appendChild(list);
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        element.appendChild(document.importNode(base, true));
    return element;
}

int ListaColonneReport::IndexOf(const QString &kind, const QString &group) const
{
    for (int i = 0; i < colonne.size(); ++i) {
        if (colonne.at(i).idColonna == kind && colonne.at(i).grColonna == group)
            return i;
    }
    return -1;
}

bool ListaColonneReport::EliminaColonna(const QString &kind, const QString &group)
{
    const int index = IndexOf(kind, group);
    if (index < 0)
        return false;
    colonne.removeAt(index);
    return true;
}

bool ListaColonneReport::EsisteColonna(const QString &kind, const QString &group) const
{
    return IndexOf(kind, group) >= 0;
}

bool ListaColonneReport::EsisteColonnaVisibile(const QString &kind, const QString &group) const
{
    for (const ColonnaReport &column : colonne) {
        if (column.idColonna == kind && column.grColonna == group && column.visibile)
            return true;
    }
    return false;
}

ColonnaReport ListaColonneReport::ColonnaPrecedente(const ColonnaReport &column) const
{
    // Always the full list, so that a currency column held in a list finds its place too.
    const QList<ColonnaReport> presets = ListaColonneDisponibili(true, nullptr);
    int start = -1;
    for (int i = 0; i < presets.size(); ++i) {
        if (presets.at(i).idColonna == column.idColonna &&
            presets.at(i).grColonna == column.grColonna) {
            start = i;
            break;
        }
    }
    ColonnaReport result;
    for (int i = start - 1; i >= 0; --i) {
        if (EsisteColonna(presets.at(i).idColonna, presets.at(i).grColonna)) {
            result.idColonna = presets.at(i).idColonna;
            result.grColonna = presets.at(i).grColonna;
            break;
        }
    }
    return result;
}

bool ListaColonneReport::ImpostaColonna(const ColonnaReport &column)
{
    const int held = IndexOf(column.idColonna, column.grColonna);
    if (held >= 0) {
        if (colonne.at(held).visibile == column.visibile)
            return false;
        colonne[held].visibile = column.visibile;
        return true;
    }
    if (column.idColonna == QLatin1String("VIRTUAL_ACCOUNT")) {
        colonne.prepend(column);
        return true;
    }
    const ColonnaReport before = ColonnaPrecedente(column);
    if (!before.idColonna.isEmpty()) {
        const int index = IndexOf(before.idColonna, before.grColonna);
        if (index >= 0) {
            colonne.insert(index + 1, column);
            return true;
        }
    }
    colonne.append(column);
    return true;
}

bool ListaColonneReport::operator==(const ListaColonneReport &other) const
{
    return ParametriDlgXML::operator==(other) && colonne == other.colonne;
}

QDebug operator<<(QDebug debug, const ListaColonneReport &list)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ListaColonneReport(" << list.colonne.size() << " columns";
    for (const ColonnaReport &column : list.colonne)
        debug.nospace() << ", " << column.idColonna << '/' << column.grColonna;
    debug.nospace() << ')';
    return debug;
}
