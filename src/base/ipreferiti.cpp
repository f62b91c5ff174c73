#include "ipreferiti.h"

#include "apptext.h"
#include "kivcartella.h"
#include "parametridlgxml.h"

#include <QDebug>

#include <algorithm>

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
    return lista.GetParametriDelPreferito(name, parameters);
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
    // saved book as it is on disk.
    modificato = false;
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
    const QString used = lista.SalvaFavorito(name, parameters);
    return !used.isEmpty() && used == name;
}

bool IPreferiti::SalvaPreferitoCorrente(const ParametriDlgXML &parameters)
{
    modificato = true;
    const QString current = GetUltimoSelezionato();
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
