#pragma once

#include "idapplicazione.h"

#include <QMetaType>
#include <QtGlobal>

#include <array>

class QDebug;
class TipoFile;

// The 100-byte header at the start of every document file: the document kind, the format
// version and sub-version, the writing machine's platform and language, and a checksum over
// them. On disk every integer is little-endian; bytes 80 to 99 are zero padding that is
// written and never read.
//
// The checksum is a plain sum (17, the nine integers and the 40 reserved bytes taken as
// signed bytes, wrapping in 32 bits): it tells a header of ours from the first bytes of an
// older file that has none, it does not protect the contents. Plain value type.
class IntestazioneFile
{
public:
    static constexpr int Dimensione = 100;
    static constexpr int DimensioneBlocco = 40;
    static constexpr qint32 VersioneFormatoCorrente = 500;

    // Kind 0.0.0, format 500.0, this machine's platform id and system language, the rest 0.
    IntestazioneFile();

    [[nodiscard]] qint32 Checksum() const;
    // The file's document kind: its group and number, with the kind's version fixed at 100.
    [[nodiscard]] IdApplicazione GetTipoApplicazione() const;

    // Seeks to 0 and reads the header into header; on success the stream stands at offset
    // 100. False on a read error, on a header cut short by the end of the file, or when the
    // stored checksum is not that of the values read (header then holds what was read).
    [[nodiscard]] static bool LeggiIntestazione(TipoFile &stream, IntestazioneFile &header);
    // Stores Checksum() in header.checksum, seeks to 0 and writes the 100 bytes; on success
    // the stream stands at offset 100. False when the stream is not open or a write fails.
    [[nodiscard]] static bool ScriviIntestazione(TipoFile &stream, IntestazioneFile &header);

    bool operator==(const IntestazioneFile &other) const;
    bool operator!=(const IntestazioneFile &other) const { return !(*this == other); }

    qint32 gruppo = 0;
    qint32 applicazione = 0;
    qint32 versioneApplicazione = 0;
    qint32 versioneFormato = VersioneFormatoCorrente;
    qint32 sottoversioneFormato = 0;
    qint32 piattaforma = 0;
    qint32 lingua = 0;
    // Offsets 28 to 67, 68 and 72: not interpreted, but counted by the checksum.
    std::array<quint8, DimensioneBlocco> bloccoRiservato{};
    qint32 riservato1 = 0;
    qint32 riservato2 = 0;
    qint32 checksum = 0;
};

// "IntestazioneFile(100.110.100, format 500.0, platform 2, language 31, checksum 860)", with
// the reserved values when any is not 0.
QDebug operator<<(QDebug debug, const IntestazioneFile &header);

Q_DECLARE_METATYPE(IntestazioneFile)
