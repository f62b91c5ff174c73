/*
 * Reads a headerless record file one record at a time. Apri clears the inversion state and notes
 * the file size; each LeggiRecord call then fills the public record members, obeying switch
 * records on the way instead of returning them. The inversion state carries over from call to
 * call, so the records have to be read in file order.
 */
#include "tipofileparsecver2.h"

#include <QByteArray>

TipoFileParsecVer2::TipoFileParsecVer2(const QString &nomeFile) : TipoFile(nomeFile) {}

TipoFileParsecVer2::~TipoFileParsecVer2() = default;

bool TipoFileParsecVer2::Chiudi()
{
    m_dimensioneFile = -1;
    return TipoFile::Chiudi();
}

void TipoFileParsecVer2::SegnalaErrore()
{
    TipoFile::SegnalaErrore();
    SvuotaRecord();
}

bool TipoFileParsecVer2::Apri(int modo, bool testo)
{
    // The same object can open another file: an inversion left on by the previous one would garble
    // the first payloads of this one.
    m_inversione = false;
    m_dimensioneFile = -1;
    SvuotaRecord();
    if (!TipoFile::Apri(modo, testo))
        return false;
    AzzeraErrore();
    m_dimensioneFile = DimensioneFile(GetNomeFile());
    return true;
}

void TipoFileParsecVer2::SvuotaRecord()
{
    tipo = 0;
    livello = 0;
    lunghezza = 0;
    campi = ContCampo();
}

bool TipoFileParsecVer2::LeggiRecord()
{
    // The switches are taken in a loop: a file of nothing but switches must not nest a call
    // per record.
    for (;;) {
        SvuotaRecord();
        // Kept to measure the head afterwards: from position 100, the three reads must end at 106.
        const qint64 inizio = GetPosizione();
        qint16 valori[3] = {0, 0, 0};
        for (qint16 &valore : valori)
            LeggiShort(valore);
        if (errore != 0) {
            SvuotaRecord();
            return false;
        }
        // The end of the file, or a head it cuts short, is a failed read here: these files
        // end with their own closing record.
        if (inizio < 0 || GetPosizione() != inizio + DimensioneTestata) {
            SegnalaErrore();
            return false;
        }
        const int tipoLetto = valori[0];
        const int livelloLetto = valori[1];
        const int lunghezzaLetta = valori[2];
        ContCampo letti;
        if (lunghezzaLetta > 0) {
            const qint64 posizione = GetPosizione();
            // A payload of 20 bytes starting at 106 needs a file of at least 126 bytes. The check
            // comes before the read, so a false length asks for no buffer.
            if (m_dimensioneFile < 0 || posizione + lunghezzaLetta > m_dimensioneFile) {
                SegnalaErrore();
                return false;
            }
            QByteArray bytes;
            if (!LeggiByteArray(bytes, lunghezzaLetta) ||
                GetPosizione() != posizione + lunghezzaLetta) {
                SegnalaErrore();
                return false;
            }
            if (m_inversione) {
                for (char &c : bytes)
                    c = static_cast<char>(~static_cast<quint8>(c));
            }
            letti.FromByteArray(bytes);
        }
        // Tested only after the payload is consumed, because the next pass must start on the
        // following head.
        if (tipoLetto == TipoInversioneOn) {
            m_inversione = true;
            continue;
        }
        if (tipoLetto == TipoInversioneOff) {
            m_inversione = false;
            continue;
        }
        tipo = tipoLetto;
        livello = livelloLetto;
        lunghezza = lunghezzaLetta;
        campi = letti;
        return true;
    }
}
