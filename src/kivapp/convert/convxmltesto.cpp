/*
 * Keeps texts fit for XML and cuts stored times into parts, both by plain scans that leave the
 * input unchanged.
 */
#include "convxmltesto_p.h"

namespace kiv::convxml {

QString SoloCaratteriXml(const QString &text)
{
    QString clean;
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        bool ok = true;
        if (c < 0x20)
            ok = c == 0x09 || c == 0x0A || c == 0x0D;
        else if (c == 0xFFFE || c == 0xFFFF)
            ok = false;
        else if (QChar::isHighSurrogate(c))
            ok = i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        else if (QChar::isLowSurrogate(c))
            ok = i > 0 && text.at(i - 1).isHighSurrogate();
        if (!ok) {
            // The copy is made at the first bad character only. Neighbours are tested in text, not
            // in clean, so a replaced half cannot change the verdict on the next one.
            if (clean.isNull())
                clean = text;
            clean[i] = QChar(QChar::ReplacementCharacter);
        }
    }
    return clean.isNull() ? text : clean;
}

bool PartiOra(const QString &stored, QStringView &hours, QStringView &minutes,
              QStringView &seconds, QStringView &millis)
{
    if (stored.size() != 9)
        return false;
    for (const QChar c : stored) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // The parts point into stored and hold only while it lives unchanged: "093015250" gives 09,
    // 30, 15 and 250.
    const QStringView view(stored);
    hours = view.mid(0, 2);
    minutes = view.mid(2, 2);
    seconds = view.mid(4, 2);
    millis = view.mid(6, 3);
    return true;
}

} // namespace kiv::convxml
