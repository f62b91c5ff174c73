#pragma once

#include <QMetaType>
#include <QString>

class LangModuleInfo;
class QDebug;

// One condition of the Extract rows command: a column, an operator and a value, with the
// options for case, whole words, numbers and inversion. The table and the row lists apply
// it to the stored text of every row's cell; reports and imports fill the same record for
// their own lists. Plain value type, no ownership, GUI thread (the operator names are
// translated).
class StruRigheEstrai
{
public:
    enum Operatore : int
    {
        OP_NESSUNO = 0,
        OP_UGUALE = 1,
        OP_DIVERSO = 2,
        OP_MAGGIORE = 3,
        OP_MINORE = 4,
        OP_MAGGIOREUGUALE = 5,
        OP_MINOREUGUALE = 6,
        OP_CONTIENE = 7,
        OP_NONCONTIENE = 8,
        OP_VUOTO = 9,
        OP_NONVUOTO = 10
    };

    StruRigheEstrai() = default;

    // Whether a cell's stored text satisfies the condition. In numeric mode a cell or a
    // value that is not a number (a text, "Infinity", "NaN") never compares as one: it
    // is only "<> Different" and "Not blank"; without that rule "abc" read as NaN would
    // pass ">= Greater or equal" against every value.
    [[nodiscard]] bool CondizioneVera(const QString &text) const;

    // The operator's translated name in context "StruRigheEstrai" (program language, or the
    // module's when one is given); empty for 0 and for any number above 10.
    [[nodiscard]] static QString OperatorName(int operatore, LangModuleInfo *module = nullptr);

    bool operator==(const StruRigheEstrai &other) const;
    bool operator!=(const StruRigheEstrai &other) const { return !(*this == other); }

    QString testo;      // carried with the condition; the test does not read it
    qint32 colonna = 0; // column id whose cell text is tested
    qint32 operatore = OP_NESSUNO;
    bool inverti = false;
    QString valore;
    bool ignoraMaiuscole = false;  // the dialog stores the negation of "&Match case"
    bool parolaIntera = false;     // "Contains text" only as a whole word
    bool numerico = false;         // cell and value compared as amounts
    bool tutteLeRighe = false;     // the extraction keeps every row
    bool righeSelezionate = false; // the view extracts the selected rows

private:
    bool TestNumerico(const QString &text) const;
    bool TestTesto(const QString &text) const;
};

QDebug operator<<(QDebug debug, const StruRigheEstrai &condition);

Q_DECLARE_METATYPE(StruRigheEstrai)
