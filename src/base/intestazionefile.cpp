#include "intestazionefile.h"

#include "applocaleinfo.h"
#include "cstringw.h"
#include "tipofile.h"

#include <QDebug>

namespace {

// Bytes 0 to 79 carry values; what follows them is padding that no reader looks at.
constexpr qint64 kFineValori = 80;
constexpr int kPadding = IntestazioneFile::Dimensione - kFineValori;

} // namespace

IntestazioneFile::IntestazioneFile()
    : piattaforma(GetPlatformId()), lingua(static_cast<qint32>(GetSystemLanguage()))
{
}

qint32 IntestazioneFile::Checksum() const
{
    // Unsigned arithmetic: the sum wraps in 32 bits as the file format wants, without the
    // undefined behaviour of a signed overflow.
    quint32 somma = 17;
    for (const qint32 valore : {gruppo, applicazione, versioneApplicazione, versioneFormato,
                                sottoversioneFormato, piattaforma, lingua, riservato1, riservato2})
        somma += static_cast<quint32>(valore);
    for (const quint8 byte : bloccoRiservato)
        somma += static_cast<quint32>(static_cast<qint32>(static_cast<qint8>(byte)));
    return static_cast<qint32>(somma);
}

bool IntestazioneFile::LeggiIntestazione(TipoFile &stream, IntestazioneFile &header)
{
    if (!stream.Posiziona(0))
        return false;
    IntestazioneFile letta;
    // Each read that meets the end of the file leaves 0 where bytes are missing; whether the
    // header was whole is judged by the position reached, below.
    for (qint32 *campo :
         {&letta.gruppo, &letta.applicazione, &letta.versioneApplicazione, &letta.versioneFormato,
          &letta.sottoversioneFormato, &letta.piattaforma, &letta.lingua})
        stream.LeggiLong(*campo);
    stream.LeggiBlocco(letta.bloccoRiservato.data(), DimensioneBlocco);
    stream.LeggiLong(letta.riservato1);
    stream.LeggiLong(letta.riservato2);
    stream.LeggiLong(letta.checksum);
    header = letta;
    if (stream.errore != 0)
        return false;
    // A file cut inside the header would otherwise pass whenever the missing bytes happen to
    // be zeros, and be read as an empty document.
    if (stream.GetPosizione() != kFineValori)
        return false;
    if (header.checksum != header.Checksum())
        return false;
    return stream.Posiziona(Dimensione);
}

bool IntestazioneFile::ScriviIntestazione(TipoFile &stream, IntestazioneFile &header)
{
    header.checksum = header.Checksum();
    if (!stream.Posiziona(0))
        return false;
    bool ok = true;
    for (const qint32 valore :
         {header.gruppo, header.applicazione, header.versioneApplicazione, header.versioneFormato,
          header.sottoversioneFormato, header.piattaforma, header.lingua})
        ok = ok && stream.ScriviLong(valore);
    ok = ok && stream.ScriviBlocco(header.bloccoRiservato.data(), DimensioneBlocco);
    ok = ok && stream.ScriviLong(header.riservato1);
    ok = ok && stream.ScriviLong(header.riservato2);
    ok = ok && stream.ScriviLong(header.checksum);
    const std::array<quint8, kPadding> padding{};
    ok = ok && stream.ScriviBlocco(padding.data(), kPadding);
    if (!ok || stream.errore != 0)
        return false;
    return stream.Posiziona(Dimensione);
}

bool IntestazioneFile::operator==(const IntestazioneFile &other) const
{
    return gruppo == other.gruppo && applicazione == other.applicazione &&
           versioneApplicazione == other.versioneApplicazione &&
           versioneFormato == other.versioneFormato &&
           sottoversioneFormato == other.sottoversioneFormato && piattaforma == other.piattaforma &&
           lingua == other.lingua && bloccoRiservato == other.bloccoRiservato &&
           riservato1 == other.riservato1 && riservato2 == other.riservato2 &&
           checksum == other.checksum;
}

QDebug operator<<(QDebug debug, const IntestazioneFile &header)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "IntestazioneFile(" << header.gruppo << '.' << header.applicazione << '.'
                    << header.versioneApplicazione << ", format " << header.versioneFormato << '.'
                    << header.sottoversioneFormato << ", platform " << header.piattaforma
                    << ", language " << header.lingua << ", checksum " << header.checksum;
    const bool bloccoVuoto = header.bloccoRiservato == std::array<quint8, 40>{};
    if (!bloccoVuoto || header.riservato1 != 0 || header.riservato2 != 0) {
        debug << ", reserved "
              << QByteArray(reinterpret_cast<const char *>(header.bloccoRiservato.data()),
                            IntestazioneFile::DimensioneBlocco)
                     .toHex(' ')
              << " / " << header.riservato1 << " / " << header.riservato2;
    }
    debug << ')';
    return debug;
}

IdApplicazione IntestazioneFile::GetTipoApplicazione() const
{
    return IdApplicazione(gruppo, applicazione, 100);
}
