#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

class KivCartella;
class QDebug;

// The compositions of one favourites id in one document: one XML list stored as the value of
// the system key ("PREFERITI", id). The stored text holds the UTF-8 bytes of the XML, one
// character per byte.
//
// A minimal first version until issue 23: it reads and writes the list and renames a value inside
// the stored parameters, which is what renaming an id of the accounting needs. Storing, loading,
// naming and removing single compositions come with the compositions dialogs.
//
// A plain value, used on the stack or owned by value; GUI thread only.
class ClasseListaPreferiti
{
public:
    ClasseListaPreferiti() = default;
    // Reads the stored list of the id; nothing without a document.
    ClasseListaPreferiti(const KivCartella *document, const QString &id);

    // Replaces the whole list by the parsed text; a text that does not parse gives an empty
    // list.
    void FromString(const QString &text);
    // The list text to store.
    [[nodiscard]] QString ToString() const;

    // Replaces the text oldValue by newValue in every parameter element of the kind (0
    // "sezione", 1 "parametro2", any other "parametro1") of every stored composition; true
    // when at least one value changed. The caller writes the list back.
    bool RinominaElemento(const QString &oldValue, const QString &newValue, int kind);

    [[nodiscard]] int GetNumeroDiPreferiti() const { return NumeroDiPreferiti; }
    [[nodiscard]] QString GetNomeFavoritoInUso() const { return m_ultimoSelezionato; }
    [[nodiscard]] QString GetNomeDiSistema() const { return m_nomeDiSistema; }
    [[nodiscard]] QString GetNomePredefinito() const { return m_nomePredefinito; }
    [[nodiscard]] int GetLastPageIndex() const { return m_lastPageIndex; }

    // The element name RinominaElemento changes for a kind.
    [[nodiscard]] static QString ElementNameOfKind(int kind);

    int NumeroDiPreferiti = 0;

private:
    QString m_ultimoSelezionato;
    QString m_nomeDiSistema;
    QString m_nomePredefinito;
    int m_lastPageIndex = 0;
    // The XML declaration exactly as the stored text had it, written back unchanged.
    QString m_declaration;
    QDomDocument m_dom;
    QDomElement m_root;
};

QDebug operator<<(QDebug debug, const ClasseListaPreferiti &list);
