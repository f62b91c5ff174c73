#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

class KivCartella;
class ListaContCampo;
class MsgBase;
class ParametriDlgXML;
class QDebug;
namespace kiv {
class InputCheck;
}

// The compositions (named, saved parameter sets) of one favourites id in one document: one
// XML list "listaPreferiti" stored as the value of the system key ("PREFERITI", id). The
// stored text holds the UTF-8 bytes of the XML, one character per byte, headed by the
// declaration it was read with, or by <?xml version="1.0" ?> for a new list.
//
// Each composition is a "preferito" with its name and the element its parameter record
// wrote; the list never looks inside that element. Names are compared exactly (the name
// check of the dialogs ignores case); the list trims them and refuses only empty ones. The
// system composition, whose name only a stored list can give, is neither renamed nor
// removed.
//
// The last-selected, system and default names are read through a second XML unescape, which
// stored lists rely on. A copy holds its own DOM. A plain value, used on the stack or owned
// by value; GUI thread only.
class ClasseListaPreferiti
{
public:
    // The name of the composition that holds the last-used parameters of a kind.
    static const QString NomeDefault; // "__default__"

    ClasseListaPreferiti() = default;
    // Reads the stored list of the id; nothing without a document.
    ClasseListaPreferiti(const KivCartella *document, const QString &id);
    ClasseListaPreferiti(const ClasseListaPreferiti &other);
    ClasseListaPreferiti &operator=(const ClasseListaPreferiti &other);
    ~ClasseListaPreferiti() = default;

    // Replaces the whole list by the parsed text; a text that does not parse, or holds no
    // composition, gives an empty list. The last page index stays unless the text has one.
    void FromString(const QString &text);
    // The list text to store.
    [[nodiscard]] QString ToString() const;

    // Reads the stored list of the id, then makes sure a default composition exists and is
    // loaded into parameters. Nothing without a document.
    void LeggiDaSyskey(const KivCartella *document, ParametriDlgXML &parameters, const QString &id);
    // Writes the list into the document when its text differs from the stored one, and marks
    // the document modified; true when written. The second form records the previous list as
    // one undo step with the caption. False without a document.
    bool SalvaInSyskey(KivCartella *document, const QString &id) const;
    bool SalvaInSyskey(KivCartella *document, const QString &id, const MsgBase &caption) const;
    // Writes the list when it differs from the stored one in its last-run entries only (the
    // composition "__default__" a command keeps the options it ran with in, the last-selected
    // name, the last page): that is how the program was last used, no change of the book, so
    // the document keeps its modified state, no undo step is recorded, and the watchers of
    // such writes are told. False, writing nothing, when the texts are equal or anything
    // else differs, or without a document.
    bool SalvaUltimoUsoInSyskey(KivCartella *document, const QString &id) const;
    // The list text without its last-run entries.
    [[nodiscard]] QString ToStringSenzaUltimoUso() const;

    // The first composition of that name, or a null element.
    [[nodiscard]] QDomElement TrovaPreferito(const QString &name) const;
    // The name, trimmed, is not empty and names a composition.
    [[nodiscard]] bool EsistePreferito(const QString &name) const;
    // Loads the composition into parameters; false when there is no such composition or it
    // holds no parameters.
    bool GetParametriDelPreferito(const QString &name, ParametriDlgXML &parameters) const;
    // Stores parameters under the trimmed name, replacing a composition of that name or adding
    // one; returns the name used, empty (and nothing stored) for an empty name.
    QString SalvaFavorito(const QString &name, const ParametriDlgXML &parameters);
    // SalvaFavorito under the last-selected name; nothing without one.
    QString SalvaFavoritoCorrente(const ParametriDlgXML &parameters);
    // The names of every composition, in list order.
    [[nodiscard]] QStringList GetListaPreferitiContenuti() const;
    // Appends one record per composition, its name in columns 1 (value), 3 (display) and 4
    // (sort), then sorts the whole list by column 1 as plain text. The flag changes nothing.
    void ConvertToContCampoList(ListaContCampo &list, bool flag) const;
    // The description stored in the composition's parameters; empty for an unknown name.
    [[nodiscard]] QString GetDescrizionePreferito(const QString &name) const;
    // Each sets its name only when a composition has it, and returns the name then in force.
    QString SetUltimoSelezionato(const QString &name);
    QString SetNomePredefinito(const QString &name);
    // A name no composition uses: base itself, or base followed by 2, 3 ...; "Composition"
    // (translated) for an empty base.
    [[nodiscard]] QString GetNomeNuovoPreferito(const QString &base) const;
    // A free name made from a translated word: kind 0 "Composition", 1 "Last used", any
    // other "System's composition".
    [[nodiscard]] QString GetNomeNuovoPreferito(int kind) const;
    // Renames a composition to a free name made from newName; returns the name then in force,
    // the old one when nothing was renamed.
    QString RinominaFavorito(const QString &oldName, const QString &newName);
    // False for the system composition or an unknown name.
    bool EliminaPreferito(const QString &name);
    // Replaces the text oldValue by newValue in every parameter element of the kind (0
    // "sezione", 1 "parametro2", any other "parametro1") of every stored composition; true
    // when at least one value changed. The caller writes the list back.
    bool RinominaElemento(const QString &oldValue, const QString &newValue, int kind);
    // Make sure the last-selected (or the default) composition exists and is loaded into
    // parameters, storing parameters under a new name when it does not; it becomes the last
    // selected.
    void InizializzaUltimoSelezionato(ParametriDlgXML &parameters);
    void InizializzaPredefinito(ParametriDlgXML &parameters);
    // Copies every composition list of source into target, directly into its key store: no
    // undo step, no modified mark. An empty list of the source removes the target's.
    static void CopiaPreferiti(const KivCartella *source, KivCartella *target);

    [[nodiscard]] int GetNumeroDiPreferiti() const { return NumeroDiPreferiti; }
    [[nodiscard]] QString GetNomeFavoritoInUso() const { return m_ultimoSelezionato; }
    [[nodiscard]] QString GetNomeDiSistema() const { return m_nomeDiSistema; }
    [[nodiscard]] QString GetNomePredefinito() const { return m_nomePredefinito; }
    [[nodiscard]] int GetLastPageIndex() const { return m_lastPageIndex; }
    void SetLastPageIndex(int index) { m_lastPageIndex = index; }

    // The element name RinominaElemento changes for a kind.
    [[nodiscard]] static QString ElementNameOfKind(int kind);

    int NumeroDiPreferiti = 0;

private:
    // Loads the composition of that name, or stores parameters under a free name made from
    // it; the name used becomes the last selected and is returned.
    QString CaricaOCrea(QString name, ParametriDlgXML &parameters);
    // True when the list holds nothing a stored text would keep.
    [[nodiscard]] bool IsVuota() const;
    // FromString, telling why a stored text was not given to the parser.
    kiv::InputCheck Parse(const QString &text);
    // Reads the stored list of the id; a list refused unread is reported in the messages.
    void ReadStored(const KivCartella &document, const QString &id);

    QString m_ultimoSelezionato;
    QString m_nomeDiSistema;
    QString m_nomePredefinito;
    int m_lastPageIndex = 0;
    // The XML declaration exactly as the stored text had it, with the blanks after it,
    // written back unchanged.
    QString m_declaration;
    QDomDocument m_dom;
    QDomElement m_root;
};

QDebug operator<<(QDebug debug, const ClasseListaPreferiti &list);
