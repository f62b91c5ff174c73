#include "converttabellato.h"

#include "cstringw.h"
#include "kdtabdati.h"

#include <QDomNode>
#include <QIODevice>
#include <QTextStream>

namespace {

bool IsXmlChar(const QString &text, int i)
{
    const ushort c = text.at(i).unicode();
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    if (c == 0xFFFE || c == 0xFFFF)
        return false;
    if (QChar::isHighSurrogate(c))
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return i > 0 && text.at(i - 1).isHighSurrogate();
    return true;
}

bool NeedsWork(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == '&' || u == '<' || u == '>' || u == '"' || u == '\'' || u >= 0xD800)
            return true;
    }
    return false;
}

} // namespace

ConvertTabellaTo::ConvertTabellaTo(const ConvertTo_Parametri &options) : m_opzioni(options) {}

ConvertTabellaTo::~ConvertTabellaTo() = default;

bool ConvertTabellaTo::Prepara(QTextStream & /*out*/, KDTabDati * /*table*/)
{
    return true;
}

bool ConvertTabellaTo::InizioDocumento(QTextStream & /*out*/, KivCartella * /*document*/)
{
    return true;
}

bool ConvertTabellaTo::FineDocumento(QTextStream & /*out*/)
{
    return true;
}

bool ConvertTabellaTo::ScriviReport(Report::DocumentNode * /*report*/,
                                    Report::CssStyleSheet * /*styleSheet*/)
{
    return true;
}

bool ConvertTabellaTo::ScriviTabella(QTextStream & /*out*/, KDTabDati * /*table*/, int /*viewId*/)
{
    return true;
}

bool ConvertTabellaTo::ScriviFile(QIODevice &device, KivCartella *document)
{
    // UTF-8 without byte-order mark; the tables' texts are UTF-8 already.
    const auto write = [&device](const QByteArray &bytes) {
        return device.write(bytes) == bytes.size();
    };
    QString head;
    QTextStream headStream(&head);
    if (!InizioDocumento(headStream, document))
        return false;
    headStream.flush();
    if (!write(head.toUtf8()))
        return false;
    for (const QByteArray &text : qAsConst(m_testi)) {
        if (!write(text))
            return false;
    }
    QString tail;
    QTextStream tailStream(&tail);
    const bool done = FineDocumento(tailStream);
    tailStream.flush();
    if (!m_altaSospesa.isNull())
        tail.prepend(m_altaSospesa);
    return write(tail.toUtf8()) && done;
}

bool ConvertTabellaTo::InizioSezione(const QString & /*title*/)
{
    return true;
}

bool ConvertTabellaTo::FineSezione()
{
    return true;
}

QString ConvertTabellaTo::TestoErrore() const
{
    return QString();
}

void ConvertTabellaTo::AggiungiTesto(const QString &text)
{
    // Kept as UTF-8 from the start: a whole archive's tables run to hundreds of megabytes as
    // UTF-16, and a text converted while it is fresh in the cache costs less than one
    // converted at the end. Each text stays a piece of its own, so no single block has to
    // hold the whole body. A surrogate pair cut between two texts is joined again.
    QString joined;
    QStringView view(text);
    if (!m_altaSospesa.isNull()) {
        joined = m_altaSospesa + text;
        m_altaSospesa = QChar();
        view = joined;
    }
    if (!view.isEmpty() && view.back().isHighSurrogate()) {
        m_altaSospesa = view.back();
        view.chop(1);
    }
    if (view.isEmpty())
        return;
    QByteArray bytes = view.toUtf8();
    // The conversion leaves room for three bytes a character; giving the rest back shrinks
    // the block where it lies.
    bytes.squeeze();
    m_testi.append(bytes);
}

bool ConvertTabellaTo::ConsegnaSeLungo(QString &text)
{
    constexpr int slice = 1 << 20;
    if (!m_consegnaParziale || text.size() < slice)
        return false;
    AggiungiTesto(text);
    text.resize(0);
    return true;
}

void ConvertTabellaTo::ScriviElemento(QTextStream &out, const QString &tag, const QString &text,
                                      bool sempre)
{
    if (tag.isEmpty() || (!sempre && text.isEmpty()))
        return;
    out << '<' << tag;
    if (text.isEmpty())
        out << "/>\n";
    else
        out << '>' << TestoXml(text) << "</" << tag << ">\n";
}

void ConvertTabellaTo::ScriviElementoInt(QTextStream &out, const QString &tag, int value,
                                         bool scriviZero)
{
    const QString text = value != 0 || scriviZero ? QString::number(value) : QString();
    ScriviElemento(out, tag, text, false);
}

void ConvertTabellaTo::ApriElemento(QTextStream &out, const QString &tag)
{
    out << '<' << tag << ">\n";
}

void ConvertTabellaTo::ElementoVuoto(QTextStream &out, const QString &tag)
{
    out << '<' << tag << "/>\n";
}

void ConvertTabellaTo::ChiudiElemento(QTextStream &out, const QString &tag)
{
    out << "</" << tag << ">\n";
}

QString ConvertTabellaTo::RiferimentoFoglioStile(const QString &path)
{
    QString reference = path;
    reference.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (reference.contains(QLatin1Char(':')) && !reference.contains(QLatin1String("://")))
        reference.prepend(QLatin1String("file:///"));
    return QLatin1Char('"') + reference + QLatin1Char('"');
}

QString ConvertTabellaTo::TestoXml(const QString &text)
{
    if (!NeedsWork(text))
        return text;
    QString clean = text;
    for (int i = 0; i < clean.size(); ++i) {
        if (!IsXmlChar(text, i))
            clean[i] = QChar(QChar::ReplacementCharacter);
    }
    return CStringW::XmlEscape(clean);
}

void ConvertTabellaTo::ImpostaRighe(const KDTabDati &table)
{
    if (m_opzioni.soloSelezione)
        return;
    m_opzioni.primaRiga = 0;
    m_opzioni.ultimaRiga = table.GetRowCount() - 1;
}
