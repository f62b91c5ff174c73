/*
 * Keeps a list of named parameter sets, the compositions, as an XML text stored in a document's
 * system keys, one text per id. Parse turns that text into a DOM in m_dom, with m_root as a handle
 * on its root, and copies the selected, default and system names and the page index into fields.
 * From then on the fields are the authority: ToString writes them over the DOM's elements in a
 * copy. Edits stay in memory until one of the Salva...InSyskey methods compares ToString with the
 * stored text and writes it. NumeroDiPreferiti has to follow each composition added to or removed
 * from the DOM.
 */
#include "classelistapreferiti.h"

#include "appglobals.h"
#include "boundedinput.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "lastrunwrites.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgbase.h"
#include "msgmgr.h"
#include "parametridlgxml.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomNode>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

// Reserved name of the composition that ToStringSenzaUltimoUso leaves out, so a change to it
// counts as use of the list and not as an edit of it.
const QString ClasseListaPreferiti::NomeDefault = QStringLiteral("__default__");

namespace {

// Section under which the lists are filed. Together with the element names below it fixes the
// stored form: changing one of these values would leave lists already stored in documents unread.
const QString kSection = QStringLiteral("PREFERITI");
// The root holds one "preferito" for each composition, made of a "nomePreferito" and a "parametri"
// whose first child is the parameter tree. The names in use and the page index are siblings of the
// compositions.
const QString kRoot = QStringLiteral("listaPreferiti");
const QString kPreferito = QStringLiteral("preferito");
const QString kNomePreferito = QStringLiteral("nomePreferito");
const QString kParametri = QStringLiteral("parametri");
const QString kUltimoSelezionato = QStringLiteral("ultimoSelezionato");
const QString kNomeDiSistema = QStringLiteral("nomeDiSistema");
const QString kNomePredefinito = QStringLiteral("nomePredefinito");
const QString kLastPageIndex = QStringLiteral("lastPageIndex");
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" ?>");
// A composition takes a few kilobytes; a store beyond this many characters, or nested deeper
// than the readers' bound, is not given to the DOM, which would exhaust memory or recurse
// past the stack.
constexpr qint64 kMaxStoreCharacters = 16 * 1024 * 1024;

QString CompositionWord()
{
    return QCoreApplication::translate("ClasseListaPreferiti", "Composition");
}

// Removes an existing element of that name; appends a new one with the text unless the text
// is empty, so a name given up in memory does not come back from the stored list.
void ReplaceTextElement(QDomDocument &dom, QDomElement &root, const QString &name,
                        const QString &text)
{
    const QDomElement old = root.firstChildElement(name);
    if (!old.isNull())
        root.removeChild(old);
    if (text.isEmpty())
        return;
    QDomElement element = dom.createElement(name);
    element.appendChild(dom.createTextNode(text));
    root.appendChild(element);
}

// Walks the whole subtree below node. Only an element whose first child is a text node is changed,
// since the new value is written into that node.
bool RenameUnder(QDomNode node, const QString &elementName, const QString &oldValue,
                 const QString &newValue)
{
    bool changed = false;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.nodeName() == elementName &&
            child.toElement().text() == oldValue && child.firstChild().isText()) {
            child.firstChild().setNodeValue(newValue);
            changed = true;
        }
        // The recursive call stands first so that it runs even when changed is already true; the
        // other way round, the short circuit would skip the rest of the tree after the first
        // match.
        changed = RenameUnder(child, elementName, oldValue, newValue) || changed;
    }
    return changed;
}

bool IsDeclaration(const QDomNode &node)
{
    return node.isProcessingInstruction() &&
           node.toProcessingInstruction().target() == QLatin1String("xml");
}

} // namespace

// Without a document nothing is parsed and m_root stays null: ToString then gives an empty text
// until SalvaFavorito creates the root.
ClasseListaPreferiti::ClasseListaPreferiti(const KivCartella *document, const QString &id)
{
    if (!document)
        return;
    ReadStored(*document, id);
}

// An id that is not stored leaves text empty, which Parse takes as an empty list. A text refused
// by the checks also ends as an empty list, but is reported with its section and id when a message
// manager exists.
void ClasseListaPreferiti::ReadStored(const KivCartella &document, const QString &id)
{
    QString text;
    document.GetSystemKey(text, kSection, id, QString());
    const kiv::InputCheck check = Parse(text);
    if (check.IsOk())
        return;
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AddMsgText(kiv::NotReadMessage(check), kSection + QLatin1Char(' ') + id);
}

ClasseListaPreferiti::ClasseListaPreferiti(const ClasseListaPreferiti &other)
{
    *this = other;
}

ClasseListaPreferiti &ClasseListaPreferiti::operator=(const ClasseListaPreferiti &other)
{
    if (this == &other)
        return *this;
    NumeroDiPreferiti = other.NumeroDiPreferiti;
    m_ultimoSelezionato = other.m_ultimoSelezionato;
    m_nomeDiSistema = other.m_nomeDiSistema;
    m_nomePredefinito = other.m_nomePredefinito;
    m_lastPageIndex = other.m_lastPageIndex;
    m_declaration = other.m_declaration;
    // A DOM copy shares its nodes: two stores of one list would change each other.
    m_dom = other.m_dom.cloneNode(true).toDocument();
    // m_root must be looked up again in the cloned DOM: the handle of the other list points into
    // the other list's nodes, and edits through it would land there.
    m_root = other.m_root.isNull() ? QDomElement() : m_dom.firstChildElement(kRoot);
    return *this;
}

void ClasseListaPreferiti::FromString(const QString &text)
{
    (void)Parse(text);
}

// Replaces the content of the list. Whatever the text, m_root ends up valid and belongs to m_dom,
// so the other methods can work on the result even after a failed check.
kiv::InputCheck ClasseListaPreferiti::Parse(const QString &text)
{
    kiv::InputCheck check;
    m_ultimoSelezionato.clear();
    m_nomeDiSistema.clear();
    m_nomePredefinito.clear();
    NumeroDiPreferiti = 0;
    m_dom = QDomDocument();
    m_root = QDomElement();
    m_declaration.clear();

    if (!text.isEmpty()) {
        // The stored text carries one byte per character: back to the UTF-8 bytes first.
        const QString xml = QString::fromUtf8(text.toLatin1());
        // The size and depth check has to come before setContent, which builds the whole tree. An
        // outcome other than "not well-formed" is kept and returned, so that ReadStored can report
        // it.
        check = kiv::CheckXml(xml, kMaxStoreCharacters);
        if (check.GetOutcome() == kiv::InputCheck::NotWellFormed) {
            // Not well-formed was always read as an empty list, without a word: kept so.
            check = kiv::InputCheck();
            m_dom = QDomDocument();
        } else if (!check.IsOk() || !m_dom.setContent(xml, false)) {
            m_dom = QDomDocument();
        } else if (IsDeclaration(m_dom.firstChild())) {
            // The capture includes the blanks after the declaration, such as a line break before
            // the root, so that ToString can put back exactly the same characters.
            static const QRegularExpression head(QStringLiteral("^\\s*(<\\?xml.*?\\?>\\s*)"),
                                                 QRegularExpression::DotMatchesEverythingOption);
            const QRegularExpressionMatch match = head.match(xml);
            if (match.hasMatch())
                m_declaration = match.captured(1);
        }
    }

    const QDomElement root = m_dom.firstChildElement(kRoot);
    if (!root.isNull()) {
        const auto readName = [&root](const QString &name, QString &field) {
            const QDomElement element = root.firstChildElement(name);
            if (!element.isNull())
                field = CStringW::XmlUnescape(element.text());
        };
        readName(kUltimoSelezionato, m_ultimoSelezionato);
        readName(kNomeDiSistema, m_nomeDiSistema);
        readName(kNomePredefinito, m_nomePredefinito);
        const QDomElement page = root.firstChildElement(kLastPageIndex);
        if (!page.isNull()) {
            bool ok = false;
            const int index = page.text().trimmed().toInt(&ok);
            // Blanks around the number are accepted: " 3 " gives 3 and "-1" gives -1, while a text
            // that is no number gives 0, the first page.
            m_lastPageIndex = ok ? index : 0;
        }
        for (QDomElement e = root.firstChildElement(kPreferito); !e.isNull();
             e = e.nextSiblingElement(kPreferito))
            ++NumeroDiPreferiti;
        m_root = root;
    }
    // With no composition the DOM is rebuilt as a bare root and the default declaration applies.
    // The names and the page index read above stay in their fields, so ToString still writes them.
    if (NumeroDiPreferiti == 0) {
        m_dom = QDomDocument();
        m_declaration.clear();
        m_root = m_dom.createElement(kRoot);
        m_dom.appendChild(m_root);
    }
    return check;
}

QString ClasseListaPreferiti::ToString() const
{
    if (m_root.isNull())
        return QString();
    // Written from a copy: asking for the text must not reorder the list itself.
    QDomDocument dom = m_dom.cloneNode(true).toDocument();
    QDomElement root = dom.firstChildElement(kRoot);
    // Each replaced element is appended at the end, so these four always follow the compositions
    // in this order. The fixed order lets the save methods detect a change by comparing texts.
    ReplaceTextElement(dom, root, kUltimoSelezionato, m_ultimoSelezionato);
    ReplaceTextElement(dom, root, kNomeDiSistema, m_nomeDiSistema);
    ReplaceTextElement(dom, root, kNomePredefinito, m_nomePredefinito);
    // -1, the composition page, is a page like any other: only the first page (0, the value
    // of a list without the element) goes unwritten.
    ReplaceTextElement(dom, root, kLastPageIndex,
                       m_lastPageIndex != 0 ? QString::number(m_lastPageIndex) : QString());

    // The parser keeps a declaration as a processing instruction, which the DOM would write
    // back in a form of its own: the stored one is written exactly as it was read, so an
    // unchanged list gives back its stored text.
    QString declaration = kDeclaration;
    const QDomNode first = dom.firstChild();
    if (IsDeclaration(first)) {
        dom.removeChild(first);
        if (!m_declaration.isEmpty())
            declaration = m_declaration;
    }
    // The inverse of the decoding in Parse: the DOM gives UTF-8 bytes and each byte becomes one
    // character. An "é", bytes C3 A9, is therefore stored as two characters.
    return declaration + QString::fromLatin1(dom.toByteArray(1));
}

// Reads the list and then makes its default composition current. A list without compositions gains
// one built from the parameters passed in, in memory only: the document is not written here.
void ClasseListaPreferiti::LeggiDaSyskey(const KivCartella *document, ParametriDlgXML &parameters,
                                         const QString &id)
{
    if (!document)
        return;
    ReadStored(*document, id);
    InizializzaPredefinito(parameters);
}

// Tells a list with nothing to store. The save methods need it because ToString of an empty list
// is still a declaration and a root, which differs from the empty text of an id never stored.
bool ClasseListaPreferiti::IsVuota() const
{
    return NumeroDiPreferiti <= 0 && m_ultimoSelezionato.isEmpty() && m_nomeDiSistema.isEmpty() &&
           m_nomePredefinito.isEmpty() && m_lastPageIndex == 0;
}

// Returns true only when a new text was written and the document marked as modified; false covers
// an unchanged list as well as a write that failed.
bool ClasseListaPreferiti::SalvaInSyskey(KivCartella *document, const QString &id) const
{
    if (!document)
        return false;
    QString stored;
    document->GetSystemKey(stored, kSection, id, QString());
    const QString text = ToString();
    // A document that never stored the id holds nothing an empty list would add.
    if (text == stored || (stored.isEmpty() && IsVuota()))
        return false;
    if (!document->SetSystemKey(text, kSection, id, QString()))
        return false;
    document->SetModified(true);
    return true;
}

// Saves as the method above does, but as an undoable change named by caption.
bool ClasseListaPreferiti::SalvaInSyskey(KivCartella *document, const QString &id,
                                         const MsgBase &caption) const
{
    if (!document)
        return false;
    QString stored;
    const bool exists = document->GetSystemKey(stored, kSection, id, QString());
    const QString text = ToString();
    if (text == stored || (stored.isEmpty() && IsVuota()))
        return false;
    // A key that does not exist yet is created empty first, so that it is there when its state is
    // recorded for undo. The recording must precede the write of the new text, or it would hold
    // the new state.
    if (!exists)
        document->SetSystemKey(QString(), kSection, id, QString());
    document->RecordSystemKeysForUndo(caption, kSection, id, QString());
    if (!document->SetSystemKey(text, kSection, id, QString()))
        return false;
    document->SetModified(true);
    return true;
}

// Stores the list only when it differs from the stored one in last use: the NomeDefault
// composition, the last selected name or the page index. With another difference, such as a
// renamed composition, it writes nothing and returns false; such a change needs SalvaInSyskey. The
// document's modified state stays as it was.
bool ClasseListaPreferiti::SalvaUltimoUsoInSyskey(KivCartella *document, const QString &id) const
{
    if (!document)
        return false;
    QString stored;
    document->GetSystemKey(stored, kSection, id, QString());
    const QString text = ToString();
    if (text == stored || (stored.isEmpty() && IsVuota()))
        return false;
    // The stored text is parsed and written again, so both sides of the comparison go through the
    // same formatting.
    ClasseListaPreferiti before;
    before.FromString(stored);
    if (before.ToStringSenzaUltimoUso() != ToStringSenzaUltimoUso())
        return false;
    // Has to be read before the write, which may set the flag; only a document that was unmodified
    // is put back.
    const bool wasModified = document->IsModified();
    if (!document->SetSystemKey(text, kSection, id, QString()))
        return false;
    if (!wasModified)
        document->SetModified(false);
    kiv::TellLastRunWritten(document, kSection, id, text);
    return true;
}

// Works on a deep copy, so removing nodes leaves this list untouched. The loop searches again
// after each removal and so also drops duplicates of the reserved name.
QString ClasseListaPreferiti::ToStringSenzaUltimoUso() const
{
    ClasseListaPreferiti rest(*this);
    for (QDomElement last = rest.TrovaPreferito(NomeDefault); !last.isNull();
         last = rest.TrovaPreferito(NomeDefault)) {
        rest.m_root.removeChild(last);
        --rest.NumeroDiPreferiti;
    }
    rest.m_ultimoSelezionato.clear();
    rest.m_lastPageIndex = 0;
    return rest.ToString();
}

// Exact, case-sensitive match on the name; the first of several equal names wins, and a null
// element means not found. Callers may chain on the result, as a null element only yields further
// null nodes.
QDomElement ClasseListaPreferiti::TrovaPreferito(const QString &name) const
{
    for (QDomElement e = m_root.firstChildElement(kPreferito); !e.isNull();
         e = e.nextSiblingElement(kPreferito)) {
        const QDomElement nameElement = e.firstChildElement(kNomePreferito);
        if (!nameElement.isNull() && nameElement.text() == name)
            return e;
    }
    return QDomElement();
}

bool ClasseListaPreferiti::EsistePreferito(const QString &name) const
{
    return !name.trimmed().isEmpty() && !TrovaPreferito(name).isNull();
}

// The single null test covers an unknown name, a composition without "parametri" and an empty one.
// In these cases parameters is left as the caller passed it.
bool ClasseListaPreferiti::GetParametriDelPreferito(const QString &name,
                                                    ParametriDlgXML &parameters) const
{
    const QDomNode stored = TrovaPreferito(name).firstChildElement(kParametri).firstChild();
    if (stored.isNull())
        return false;
    parameters.LeggiDaXml(stored);
    return true;
}

// Creates the composition or replaces its parameters, and returns the name really used, which is
// trimmed: " Plan " is saved as "Plan". A blank name saves nothing and returns an empty string.
QString ClasseListaPreferiti::SalvaFavorito(const QString &name, const ParametriDlgXML &parameters)
{
    const QDomElement written = parameters.ScriviInXml();
    const QString used = name.trimmed();
    if (used.isEmpty())
        return used;
    // The written element belongs to a DOM of its own, so a deep copy owned by m_dom is made
    // before it is inserted.
    const QDomNode element = written.isNull() ? QDomNode() : m_dom.importNode(written, true);

    QDomElement existing = TrovaPreferito(used);
    if (!existing.isNull()) {
        QDomElement holder = existing.firstChildElement(kParametri);
        if (!holder.isNull()) {
            const QDomNode old = holder.firstChild();
            if (!old.isNull())
                holder.removeChild(old);
            if (!element.isNull())
                holder.appendChild(element);
        }
        return used;
    }

    QDomElement composition = m_dom.createElement(kPreferito);
    QDomElement nameElement = m_dom.createElement(kNomePreferito);
    nameElement.appendChild(m_dom.createTextNode(used));
    composition.appendChild(nameElement);
    QDomElement holder = m_dom.createElement(kParametri);
    if (!element.isNull())
        holder.appendChild(element);
    composition.appendChild(holder);
    if (m_root.isNull()) {
        m_root = m_dom.createElement(kRoot);
        m_dom.appendChild(m_root);
    }
    m_root.appendChild(composition);
    // Only this path adds a composition; replacing the parameters of an existing one returns
    // earlier and leaves the count alone.
    ++NumeroDiPreferiti;
    return used;
}

// Saves over the last selected composition; with none selected it saves nothing and returns an
// empty string.
QString ClasseListaPreferiti::SalvaFavoritoCorrente(const ParametriDlgXML &parameters)
{
    if (m_ultimoSelezionato.isEmpty())
        return QString();
    return SalvaFavorito(m_ultimoSelezionato, parameters);
}

// Names come in stored order, including the reserved NomeDefault. A composition without a name
// element gives an empty string instead of being skipped.
QStringList ClasseListaPreferiti::GetListaPreferitiContenuti() const
{
    QStringList names;
    for (QDomElement e = m_root.firstChildElement(kPreferito); !e.isNull();
         e = e.nextSiblingElement()) {
        if (e.tagName() == kPreferito)
            names.append(e.firstChildElement(kNomePreferito).text());
    }
    return names;
}

// A name not in the list is ignored. The return value is the selection in force afterwards, so a
// caller can see whether its name was taken.
QString ClasseListaPreferiti::SetUltimoSelezionato(const QString &name)
{
    if (GetListaPreferitiContenuti().contains(name))
        m_ultimoSelezionato = name;
    return m_ultimoSelezionato;
}

QString ClasseListaPreferiti::SetNomePredefinito(const QString &name)
{
    if (GetListaPreferitiContenuti().contains(name))
        m_nomePredefinito = name;
    return m_nomePredefinito;
}

// Returns base itself when free, else the first free name with a number from 2 up. With "Plan" and
// "Plan2" taken, "Plan" gives "Plan3"; the number is simply appended, so a taken "Plan2" as base
// gives "Plan22".
QString ClasseListaPreferiti::GetNomeNuovoPreferito(const QString &base) const
{
    if (base.isEmpty())
        return GetNomeNuovoPreferito(CompositionWord());
    if (TrovaPreferito(base).isNull())
        return base;
    // At most NumeroDiPreferiti candidates are taken, so the search ends.
    for (int number = 2;; ++number) {
        const QString candidate = base + QString::number(number);
        if (TrovaPreferito(candidate).isNull())
            return candidate;
    }
}

// Kind 0 and kind 1 have words of their own; any other value takes the system's word. The
// translated word then goes through the same search for a free name.
QString ClasseListaPreferiti::GetNomeNuovoPreferito(int kind) const
{
    const char *word = kind == 0   ? QT_TRANSLATE_NOOP("ClasseListaPreferiti", "Composition")
                       : kind == 1 ? QT_TRANSLATE_NOOP("ClasseListaPreferiti", "Last used")
                                   : QT_TRANSLATE_NOOP("ClasseListaPreferiti", "System's composition");
    return GetNomeNuovoPreferito(QCoreApplication::translate("ClasseListaPreferiti", word));
}

// Merges the names into the records already in list, so these are copied out before the list is
// cleared and refilled. The sort compares character codes, which puts "Z" before "a"; being
// stable, it keeps an existing record ahead of a new one with the same text.
void ClasseListaPreferiti::ConvertToContCampoList(ListaContCampo &list, bool flag) const
{
    Q_UNUSED(flag)
    QVector<ContCampo> records;
    records.reserve(list.GetCount() + NumeroDiPreferiti);
    for (int i = 0; i < list.GetCount(); ++i)
        records.append(list.At(i));
    for (const QString &name : GetListaPreferitiContenuti()) {
        ContCampo record;
        record.SetString(1, name);
        record.SetString(3, name);
        record.SetString(4, name);
        records.append(record);
    }
    std::stable_sort(records.begin(), records.end(), [](const ContCampo &a, const ContCampo &b) {
        QString first;
        QString second;
        a.GetString(1, first);
        b.GetString(1, second);
        return first < second;
    });
    list.Clear();
    for (const ContCampo &record : records)
        list.Append(record);
}

QString ClasseListaPreferiti::GetDescrizionePreferito(const QString &name) const
{
    ParametriDlgXML parameters;
    if (!GetParametriDelPreferito(name, parameters))
        return QString();
    return parameters.csDescrizioneParametri;
}

// Returns the name the composition has afterwards, which is oldName when the rename is refused, as
// for the system composition. A taken name gets a number: renaming "A" to an existing "B" gives
// "B2". A blank new name becomes the default word.
QString ClasseListaPreferiti::RinominaFavorito(const QString &oldName, const QString &newName)
{
    if (oldName == m_nomeDiSistema)
        return oldName;
    // A name with blanks around it could never be saved again under that name.
    const QString target = GetNomeNuovoPreferito(newName.trimmed());
    const QDomElement nameElement = TrovaPreferito(oldName).firstChildElement(kNomePreferito);
    if (nameElement.isNull() || !nameElement.firstChild().isText())
        return oldName;
    nameElement.firstChild().setNodeValue(target);
    // The selected and default names refer to compositions by name, so they must follow the rename
    // or they would point at nothing.
    if (m_ultimoSelezionato == oldName)
        m_ultimoSelezionato = target;
    if (m_nomePredefinito == oldName)
        m_nomePredefinito = target;
    return target;
}

// Removes a composition, except the system one, and repairs the names that referred to it. In a
// list of "A" and "B" with "A" both selected and default, deleting "A" makes "B" selected and
// default.
bool ClasseListaPreferiti::EliminaPreferito(const QString &name)
{
    if (name == m_nomeDiSistema)
        return false;
    const QDomElement composition = TrovaPreferito(name);
    if (composition.isNull())
        return false;
    m_root.removeChild(composition);
    --NumeroDiPreferiti;
    // Must come before the default is chosen below, which would otherwise take the deleted name
    // from m_ultimoSelezionato.
    if (m_ultimoSelezionato == name)
        m_ultimoSelezionato.clear();
    if (m_nomePredefinito == name) {
        if (!m_ultimoSelezionato.isEmpty()) {
            m_nomePredefinito = m_ultimoSelezionato;
        } else if (NumeroDiPreferiti < 1) {
            m_nomePredefinito.clear();
        } else {
            const QStringList names = GetListaPreferitiContenuti();
            m_nomePredefinito = names.isEmpty() ? QString() : names.first();
            m_ultimoSelezionato = m_nomePredefinito;
        }
    }
    return true;
}

// Replaces a value throughout the list, inside the parameters of each composition too; kind picks
// the element name. Returns whether something changed, in memory only.
bool ClasseListaPreferiti::RinominaElemento(const QString &oldValue, const QString &newValue,
                                            int kind)
{
    if (m_root.isNull())
        return false;
    return RenameUnder(m_root, ElementNameOfKind(kind), oldValue, newValue);
}

// Picks the last selected name, then the default, then a new name, and hands it to CaricaOCrea.
void ClasseListaPreferiti::InizializzaUltimoSelezionato(ParametriDlgXML &parameters)
{
    QString name = m_ultimoSelezionato;
    if (name.isEmpty())
        name = !m_nomePredefinito.isEmpty() ? m_nomePredefinito
                                            : GetNomeNuovoPreferito(CompositionWord());
    CaricaOCrea(name, parameters);
}

// Without a stored default, the last selected composition is taken, or else the first in the list;
// an empty list gets a new name.
void ClasseListaPreferiti::InizializzaPredefinito(ParametriDlgXML &parameters)
{
    if (m_nomePredefinito.isEmpty()) {
        if (NumeroDiPreferiti == 0) {
            m_nomePredefinito = GetNomeNuovoPreferito(CompositionWord());
        } else if (!m_ultimoSelezionato.isEmpty()) {
            m_nomePredefinito = m_ultimoSelezionato;
        } else {
            const QStringList names = GetListaPreferitiContenuti();
            m_nomePredefinito = names.isEmpty() ? QString() : names.first();
        }
    }
    // The default follows the name the composition really got.
    m_nomePredefinito = CaricaOCrea(m_nomePredefinito, parameters);
}

// The parameters work in both directions: an existing composition is loaded into them, while for
// an unknown name they are saved as a new composition. Either way the resulting name becomes the
// last selected and is returned, as it can differ from the one asked for.
QString ClasseListaPreferiti::CaricaOCrea(QString name, ParametriDlgXML &parameters)
{
    if (EsistePreferito(name)) {
        GetParametriDelPreferito(name, parameters);
    } else {
        name = SalvaFavorito(GetNomeNuovoPreferito(name), parameters);
    }
    m_ultimoSelezionato = name;
    return name;
}

// Copies the lists of all ids from source to target. Ids found only in the target keep their
// lists.
void ClasseListaPreferiti::CopiaPreferiti(const KivCartella *source, KivCartella *target)
{
    if (!source || !target)
        return;
    const KDTabDati *sourceStore = source->GetSystemTable();
    KDTabDati *targetStore = target->GetSystemTable();
    if (!sourceStore || !targetStore)
        return;

    // An id can occur in more than one row of the section; the set keeps each once, in the order
    // of the rows.
    QStringList ids;
    QSet<QString> seen;
    const ListaRighe &sourceRows = sourceStore->GetRighe();
    for (int i = 0; i < sourceRows.GetCount(); ++i) {
        const TipoRiga &row = sourceRows.At(i);
        if (row.GetCampo(ListaRighe::SYSKEY_SEZIONE) != kSection)
            continue;
        const QString id = row.GetCampo(ListaRighe::SYSKEY_CHIAVE);
        if (!seen.contains(id)) {
            seen.insert(id);
            ids.append(id);
        }
    }
    if (ids.isEmpty())
        return;

    // The changes are made on a copy of the rows and set in one go, so the target's table is
    // replaced once and not id by id.
    ListaRighe rows = targetStore->GetRighe();
    for (const QString &id : std::as_const(ids)) {
        QString text;
        sourceRows.GetSystemKey(text, kSection, id, QString());
        // An empty text in the source removes the target's list of that id, except for an empty
        // id, where the target is left as it is.
        if (!text.isEmpty())
            rows.SetSystemKey(text, kSection, id, QString());
        else if (!id.isEmpty())
            rows.RemoveSystemKeys(kSection, id, QString());
    }
    // Taken over as settings, not as an edit: the target stays as modified as it was.
    const bool wasModified = target->IsModified();
    targetStore->SetRighe(rows);
    if (!wasModified)
        target->SetModified(false);
}

// Gives the element name that RinominaElemento looks for; a kind other than 0 or 1 falls to
// "parametro1".
QString ClasseListaPreferiti::ElementNameOfKind(int kind)
{
    if (kind == 0)
        return QStringLiteral("sezione");
    if (kind == 1)
        return QStringLiteral("parametro2");
    return QStringLiteral("parametro1");
}

QDebug operator<<(QDebug debug, const ClasseListaPreferiti &list)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ClasseListaPreferiti(" << list.GetNumeroDiPreferiti() << " compositions "
                    << list.GetListaPreferitiContenuti() << ", last selected "
                    << list.GetNomeFavoritoInUso() << ", default " << list.GetNomePredefinito()
                    << ", system " << list.GetNomeDiSistema() << ')';
    return debug;
}
