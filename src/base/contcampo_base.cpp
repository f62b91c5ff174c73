// The members of ContCampo that take types of this layer: the XML form (DOM) and the
// comparison under sort keys. The rest of the class lives with the basic types, which link
// neither Qt's XML module nor the document engine.
#include "contcampo.h"

#include "cdecimal.h"
#include "cstringtesto.h"
#include "strucampichiavisort.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>

#include <algorithm>

namespace {

const QString kElementContCampo = QStringLiteral("ContCampo");
const QString kElementCc = QStringLiteral("cc");
const QString kElementNrColonna = QStringLiteral("nrColonna");
const QString kElementValore = QStringLiteral("valore");

// Field types 1 to 5 (Number, Amount, Date, Time, True/False) order by value.
bool IsNumericType(int tipoDato)
{
    return tipoDato >= 1 && tipoDato <= 5;
}

// Text that is no amount counts as zero: a value that is unordered against everything
// would break the ordering a sort relies on.
CDecimal SortAmount(const QString &text)
{
    const CDecimal value(text);
    return value.IsSpecial() ? CDecimal() : value;
}

int CompareKey(const QString &a, const QString &b, int tipoDato, bool alfanumerico)
{
    if (tipoDato == 0 && alfanumerico)
        return CStringTesto::compareStringAlphaNumeric(a, b, true);
    if (IsNumericType(tipoDato)) {
        const CDecimal x = SortAmount(a);
        const CDecimal y = SortAmount(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    return QString::compare(a, b, Qt::CaseSensitive);
}

} // namespace

QDomElement ContCampo::ToXml(QDomDocument &document) const
{
    QDomElement element = document.createElement(kElementContCampo);
    for (const ContCampoVoce &voce : *this) {
        const int colonna = voce.colonna;
        QDomElement cc = document.createElement(kElementCc);
        QDomElement number = document.createElement(kElementNrColonna);
        number.appendChild(document.createTextNode(QString::number(colonna)));
        QDomElement value = document.createElement(kElementValore);
        value.appendChild(document.createTextNode(voce.valore));
        cc.appendChild(number);
        cc.appendChild(value);
        element.appendChild(cc);
    }
    return element;
}

void ContCampo::FromXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomNode root = node;
    const QDomElement inner = node.firstChildElement(kElementContCampo);
    if (!inner.isNull())
        root = inner;
    for (QDomNode entry = root.firstChild(); !entry.isNull(); entry = entry.nextSibling()) {
        const QDomElement number = entry.firstChildElement(kElementNrColonna);
        if (number.isNull())
            continue;
        const int colonna = number.text().trimmed().toInt();
        if (!IsColonnaValida(colonna))
            continue;
        SetString(colonna, entry.firstChildElement(kElementValore).text());
    }
}

bool ContCampo::IsMinore(const StruCampiChiaviSort &keys, const ContCampo &a, const ContCampo &b)
{
    for (int k = 0; k < StruCampiChiaviSort::MaxChiavi; ++k) {
        const int colonna = keys.colonna[k];
        if (colonna <= 0)
            break;
        const int result = CompareKey(a.Valore(colonna), b.Valore(colonna),
                                      keys.tipoDato[k], keys.alfanumerico[k]);
        if (result != 0)
            return keys.ascendente[k] ? result < 0 : result > 0;
    }
    return a.ordinale < b.ordinale;
}
