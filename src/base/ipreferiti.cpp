#include "ipreferiti.h"

#include "apptext.h"
#include "kivcartella.h"
#include "parametridlgxml.h"

#include <QDebug>
#include <QDomElement>
#include <QTextStream>

#include <algorithm>
#include <utility>

namespace {

QString XmlText(const QDomNode &node)
{
    QString text;
    QTextStream out(&text);
    node.save(out, 0);
    return text;
}

} // namespace

IPreferiti::IPreferiti(KivCartella *document, const QString &id, const QString &title)
    : document(document), id(id), title(title), lista(document, id)
{
}

QString IPreferiti::GetTitolo() const
{
    return title;
}

bool IPreferiti::EliminaPreferito(const QString &name)
{
    modificato = true;
    modificaUtente = true;
    return lista.EliminaPreferito(name);
}

bool IPreferiti::EsistePreferito(const QString &name) const
{
    return lista.EsistePreferito(name);
}

bool IPreferiti::IsApriDialogoImpostazioni(const QString &name) const
{
    if (name == ClasseListaPreferiti::NomeDefault)
        return true;
    ParametriDlgXML parameters;
    lista.GetParametriDelPreferito(name, parameters);
    return parameters.apriDialogoImpostazioni;
}

int IPreferiti::GetLastPageIndex() const
{
    return lista.GetLastPageIndex();
}

QString IPreferiti::GetNomeNuovoPreferito(const QString &base) const
{
    const bool noBase = base.isEmpty() || base == AppText(AppText::PREFERITI_DEFAULT).GetText();
    return lista.GetNomeNuovoPreferito(noBase ? title : base);
}

QStringList IPreferiti::GetListaPreferiti() const
{
    QStringList names = lista.GetListaPreferitiContenuti();
    std::sort(names.begin(), names.end());
    return names;
}

bool IPreferiti::GetParametriPreferito(const QString &name, ParametriDlgXML &parameters) const
{
    if (lista.GetParametriDelPreferito(name, parameters))
        return true;
    // The first run of a command shows the options it starts from: stored unchanged they are
    // the options it ran with, not ones the user chose.
    if (name == ClasseListaPreferiti::NomeDefault)
        propostaUltimoUso = XmlText(parameters.ScriviInXml());
    return false;
}

bool IPreferiti::IsUltimoUso(const QString &name, const ParametriDlgXML &parameters) const
{
    if (name != ClasseListaPreferiti::NomeDefault)
        return false;
    const QString text = XmlText(parameters.ScriviInXml());
    const QDomElement stored = lista.TrovaPreferito(name);
    if (!stored.isNull())
        return XmlText(stored.firstChildElement(QStringLiteral("parametri")).firstChild()) == text;
    return !propostaUltimoUso.isEmpty() && propostaUltimoUso == text;
}

bool IPreferiti::GetParametriUltimoSelezionato(ParametriDlgXML &parameters) const
{
    return GetParametriPreferito(GetUltimoSelezionato(), parameters);
}

QString IPreferiti::GetUltimoSelezionato() const
{
    return lista.GetNomeFavoritoInUso();
}

bool IPreferiti::IsModificato() const
{
    return modificato;
}

bool IPreferiti::Salva(bool withUndo)
{
    if (!document)
        return false;
    // Only a changed list changes the document (writing it marks the document): the same
    // options stored again, as a print or an export stores the ones it ran with, leave a
    // saved book as it is on disk, and so do the options a command ran with the first time.
    modificato = false;
    const bool userChanged = std::exchange(modificaUtente, false);
    if (!userChanged && lista.SalvaUltimoUsoInSyskey(document, id))
        return true;
    if (!withUndo)
        return lista.SalvaInSyskey(document, id);
    AppText caption(AppText::UNDO_MODIFICA_PARAM);
    caption.AddArg(title);
    return lista.SalvaInSyskey(document, id, caption);
}

bool IPreferiti::SetUltimoSelezionato(const QString &name)
{
    return !name.isEmpty() && lista.SetUltimoSelezionato(name) == name;
}

void IPreferiti::SetLastPageIndex(int index)
{
    lista.SetLastPageIndex(index);
}

bool IPreferiti::SalvaPreferito(const QString &name, const ParametriDlgXML &parameters)
{
    modificato = true;
    if (!IsUltimoUso(name.trimmed(), parameters))
        modificaUtente = true;
    const QString used = lista.SalvaFavorito(name, parameters);
    return !used.isEmpty() && used == name;
}

bool IPreferiti::SalvaPreferitoCorrente(const ParametriDlgXML &parameters)
{
    modificato = true;
    const QString current = GetUltimoSelezionato();
    if (!IsUltimoUso(current, parameters))
        modificaUtente = true;
    // Nothing is stored without a last-selected name: that is no success.
    return !current.isEmpty() && lista.SalvaFavoritoCorrente(parameters) == current;
}

QDebug operator<<(QDebug debug, const IPreferiti &store)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "IPreferiti(" << store.GetId() << ", " << store.GetTitolo() << ", "
                    << store.GetListaPreferiti() << (store.IsModificato() ? ", modified" : "")
                    << ')';
    return debug;
}
