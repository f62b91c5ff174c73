#include "converttabellato.h"

#include "cstringw.h"
#include "kdtabdati.h"

#include <QDate>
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

bool ConvertTabellaTo::IniziaScrittura(QIODevice &device, KivCartella *document)
{
    QString head;
    QTextStream headStream(&head);
    if (!InizioDocumento(headStream, document))
        return false;
    headStream.flush();
    const QByteArray bytes = head.toUtf8();
    if (device.write(bytes) != bytes.size())
        return false;
    m_uscita = &device;
    m_erroreUscita = false;
    // Texts handed over before go first, as ScriviFile would write them.
    for (const QByteArray &text : qAsConst(m_testi)) {
        if (device.write(text) != text.size())
            m_erroreUscita = true;
    }
    m_testi.clear();
    return true;
}

bool ConvertTabellaTo::ScriviFile(QIODevice &device, KivCartella *document)
{
    // UTF-8 without byte-order mark; the tables' texts are UTF-8 already.
    const auto write = [&device](const QByteArray &bytes) {
        return device.write(bytes) == bytes.size();
    };
    if (m_uscita == &device) {
        // Head and texts are out already.
        QString tail;
        QTextStream tailStream(&tail);
        const bool done = FineDocumento(tailStream);
        tailStream.flush();
        if (!m_altaSospesa.isNull())
            tail.prepend(m_altaSospesa);
        m_uscita = nullptr;
        return write(tail.toUtf8()) && !m_erroreUscita && done;
    }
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
    if (m_uscita) {
        ScriviUtf8(view);
        return;
    }
    QByteArray bytes = view.toUtf8();
    // The conversion leaves room for three bytes a character; giving the rest back shrinks
    // the block where it lies.
    bytes.squeeze();
    m_testi.append(bytes);
}

void ConvertTabellaTo::ScriviUtf8(QStringView text)
{
    // The conversion into one buffer kept from text to text: a fresh block for every slice
    // of a large export costs more in first touches of its memory than the conversion itself.
    // Standard UTF-8; a half of a surrogate pair standing alone is left to Qt's conversion,
    // which has its own way of writing it.
    if (m_utf8.capacity() < text.size() * 3)
        m_utf8.reserve(text.size() * 3);
    m_utf8.resize(text.size() * 3);
    char *out = m_utf8.data();
    const QChar *in = text.data();
    const int size = int(text.size());
    bool plain = true;
    for (int i = 0; i < size && plain; ++i) {
        const uint c = in[i].unicode();
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            if (!QChar::isHighSurrogate(c) || i + 1 >= size || !in[i + 1].isLowSurrogate()) {
                plain = false;
                break;
            }
            const uint code = QChar::surrogateToUcs4(ushort(c), in[i + 1].unicode());
            ++i;
            *out++ = char(0xF0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3F));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
            *out++ = char(0x80 | (code & 0x3F));
        } else {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    if (plain)
        m_utf8.resize(int(out - m_utf8.constData()));
    else
        m_utf8 = text.toUtf8();
    if (m_uscita->write(m_utf8) != m_utf8.size())
        m_erroreUscita = true;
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

bool ConvertTabellaTo::IsDataSemplice(const QString &stored)
{
    if (stored.size() != 8)
        return false;
    int digits[8];
    for (int i = 0; i < 8; ++i) {
        const ushort c = stored.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
        digits[i] = c - '0';
    }
    const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const int month = digits[4] * 10 + digits[5];
    const int day = digits[6] * 10 + digits[7];
    return QDate::isValid(year, month, day);
}

void ConvertTabellaTo::AggiungiDataXml(QString &text, const QString &stored)
{
    const QStringView view(stored);
    text += view.left(4);
    text += QLatin1Char('-');
    text += view.mid(4, 2);
    text += QLatin1Char('-');
    text += view.mid(6, 2);
}

void ConvertTabellaTo::ImpostaRighe(const KDTabDati &table)
{
    if (m_opzioni.soloSelezione)
        return;
    m_opzioni.primaRiga = 0;
    m_opzioni.ultimaRiga = table.GetRowCount() - 1;
}
