/*
 * Decides whether a cell's text meets one condition and supplies the operators' names for display.
 * CondizioneVera checks the operator, picks a numeric or a text comparison and applies the
 * inversion last, so neither comparison needs to know about it. Both comparisons read valore and
 * the options straight from the object and change nothing, so one condition can be run over many
 * cells.
 */
#include "strurigheestrai.h"

#include "cdecimal.h"
#include "cstringtesto.h"
#include "langmoduleinfo.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// Indexed directly by operator number, so the order must follow the Operatore enum, with nullptr
// holding the place of OP_NESSUNO. The macro only marks the texts for translation; the lookup
// happens in OperatorName.
const char *const kOperatorNames[] = {
    nullptr,
    QT_TRANSLATE_NOOP("StruRigheEstrai", "= Equal"),
    QT_TRANSLATE_NOOP("StruRigheEstrai", "<> Different"),
    QT_TRANSLATE_NOOP("StruRigheEstrai", "> Greater"),
    QT_TRANSLATE_NOOP("StruRigheEstrai", "< Less"),
    QT_TRANSLATE_NOOP("StruRigheEstrai", ">= Greater or equal"),
    QT_TRANSLATE_NOOP("StruRigheEstrai", "<= Less or equal"),
    QT_TRANSLATE_NOOP("StruRigheEstrai", "Contains text"),
    QT_TRANSLATE_NOOP("StruRigheEstrai", "Does not contain the text"),
    QT_TRANSLATE_NOOP("StruRigheEstrai", "Blank"),
    QT_TRANSLATE_NOOP("StruRigheEstrai", "Not blank"),
};

} // namespace

bool StruRigheEstrai::CondizioneVera(const QString &text) const
{
    // An operator outside 1 to 10 leaves result false, and the inversion still applies: operator 0
    // with inverti set accepts every text.
    bool result = false;
    if (operatore >= OP_UGUALE && operatore <= OP_NONVUOTO) {
        // The two "contains" operators work on characters even in numeric mode, so value "12" is
        // found in cell "3125" when whole words are not asked for.
        if (operatore == OP_CONTIENE || operatore == OP_NONCONTIENE || !numerico)
            result = TestTesto(text);
        else
            result = TestNumerico(text);
    }
    return inverti ? !result : result;
}

bool StruRigheEstrai::TestNumerico(const QString &text) const
{
    // An empty text reads as zero on both sides.
    const CDecimal cell(text);
    const bool cellIsNumber = !cell.IsSpecial();
    // In numeric mode blank means zero: a cell "0" is blank here, whereas TestTesto counts it as
    // not blank. A cell that is no number is not blank.
    if (operatore == OP_VUOTO)
        return cellIsNumber && cell.IsZero();
    if (operatore == OP_NONVUOTO)
        return !(cellIsNumber && cell.IsZero());

    // Read only after the two blank tests, which ignore valore.
    const CDecimal value(valore);
    // Has to precede the switch, whose comparisons expect two ordinary numbers. With value "abc"
    // even a cell "5" passes only OP_DIVERSO.
    if (!cellIsNumber || value.IsSpecial())
        return operatore == OP_DIVERSO;

    switch (operatore) {
    case OP_UGUALE:
        return cell == value;
    case OP_DIVERSO:
        return cell != value;
    case OP_MAGGIORE:
        return cell > value;
    case OP_MINORE:
        return cell < value;
    case OP_MAGGIOREUGUALE:
        return cell >= value;
    case OP_MINOREUGUALE:
        return cell <= value;
    default:
        return false;
    }
}

bool StruRigheEstrai::TestTesto(const QString &text) const
{
    // The option is stored as "ignore case" while the CStringTesto calls take "case-sensitive",
    // hence the negation.
    const bool caseSensitive = !ignoraMaiuscole;
    switch (operatore) {
    case OP_CONTIENE:
        return CStringTesto::FindText(text, valore, caseSensitive, parolaIntera);
    case OP_NONCONTIENE:
        return !CStringTesto::FindText(text, valore, caseSensitive, parolaIntera);
    case OP_VUOTO:
        return text.isEmpty();
    case OP_NONVUOTO:
        return !text.isEmpty();
    default:
        break;
    }

    // One three-way comparison serves the six remaining operators; only the sign of r matters,
    // negative meaning that the cell sorts before valore.
    const int r = CStringTesto::compareStringAlphaNumeric(text, valore, caseSensitive);
    switch (operatore) {
    case OP_UGUALE:
        return r == 0;
    case OP_DIVERSO:
        return r != 0;
    case OP_MAGGIORE:
        return r > 0;
    case OP_MINORE:
        return r < 0;
    case OP_MAGGIOREUGUALE:
        return r >= 0;
    case OP_MINOREUGUALE:
        return r <= 0;
    default:
        return false;
    }
}

QString StruRigheEstrai::OperatorName(int operatore, LangModuleInfo *module)
{
    // Must come before the array access: kOperatorNames has entries for 0 to 10 only, and entry 0
    // is a null pointer.
    if (operatore < OP_UGUALE || operatore > OP_NONVUOTO)
        return QString();
    const char *source = kOperatorNames[operatore];
    if (module)
        return module->Translate("StruRigheEstrai", source);
    return QCoreApplication::translate("StruRigheEstrai", source);
}

bool StruRigheEstrai::operator==(const StruRigheEstrai &other) const
{
    // testo counts here although the test ignores it, so two conditions that accept the same cells
    // can still be unequal.
    return testo == other.testo && colonna == other.colonna && operatore == other.operatore &&
           inverti == other.inverti && valore == other.valore &&
           ignoraMaiuscole == other.ignoraMaiuscole && parolaIntera == other.parolaIntera &&
           numerico == other.numerico && tutteLeRighe == other.tutteLeRighe &&
           righeSelezionate == other.righeSelezionate;
}

QDebug operator<<(QDebug debug, const StruRigheEstrai &condition)
{
    QDebugStateSaver saver(debug);
    // Options appear only when set, so a plain condition prints just its column, operator and
    // value.
    debug.nospace() << "StruRigheEstrai(column " << condition.colonna << ", op "
                    << condition.operatore << ", value " << condition.valore
                    << (condition.inverti ? ", invert" : "")
                    << (condition.ignoraMaiuscole ? ", ignore case" : "")
                    << (condition.parolaIntera ? ", whole word" : "")
                    << (condition.numerico ? ", numeric" : "")
                    << (condition.tutteLeRighe ? ", all rows" : "")
                    << (condition.righeSelezionate ? ", selected rows" : "") << ')';
    return debug;
}
