/*
 * Decides for each raw file call it is asked about whether that call fails, and with which errno.
 * Building the object installs it and destroying it reinstates the one before, so nested objects
 * must go in reverse order. Guasto counts the call, then tries the read offset and after it the
 * rules; it answers 0 or the error and lowers the size to what may still pass.
 */
#include "guastiprogrammati.h"

GuastiProgrammati::GuastiProgrammati() : m_precedenti(kiv::ImpostaGuastiFile(this)) {}

GuastiProgrammati::~GuastiProgrammati()
{
    kiv::ImpostaGuastiFile(m_precedenti);
}

void GuastiProgrammati::Fallisci(kiv::PassoFile passo, int volta, int codice, bool sempre,
                                 qint64 bytesPrima)
{
    m_regole.append({passo, volta, codice, sempre, bytesPrima});
}

void GuastiProgrammati::LetturaGuastaDa(qint64 offset, int codice)
{
    m_offsetLettura = offset;
    m_codiceLettura = codice;
}

void GuastiProgrammati::Azzera()
{
    // The name filter stays in force; an offset of -1 switches the read rule off.
    m_regole.clear();
    m_offsetLettura = -1;
    m_codiceLettura = 0;
    m_chiamate.fill(0);
    m_inflitti = 0;
}

int GuastiProgrammati::Chiamate(kiv::PassoFile passo) const
{
    return m_chiamate[static_cast<size_t>(passo)];
}

int GuastiProgrammati::Guasto(kiv::PassoFile passo, const QString &nome, qint64 posizione,
                              qint64 &quanti)
{
    // Leaving before the count keeps other files from shifting the call numbers the rules refer
    // to.
    if (!m_filtro.isEmpty() && !nome.contains(m_filtro))
        return 0;
    const int volta = ++m_chiamate[static_cast<size_t>(passo)];
    // With offset 100, a read of 64 bytes at 64 would end at 128, so 36 bytes pass before the
    // error; a read ending exactly at 100 is left alone.
    if (passo == kiv::PassoFile::Lettura && m_offsetLettura >= 0 && posizione >= 0 &&
        posizione + quanti > m_offsetLettura) {
        quanti = std::max<qint64>(m_offsetLettura - posizione, 0);
        ++m_inflitti;
        return m_codiceLettura;
    }
    // Rules are tried in the order they were added, and the first match wins.
    for (const Regola &regola : qAsConst(m_regole)) {
        if (regola.passo != passo)
            continue;
        if (volta == regola.volta || (regola.sempre && volta > regola.volta)) {
            quanti = std::min(quanti, regola.bytesPrima);
            ++m_inflitti;
            return regola.codice;
        }
    }
    return 0;
}

const char *NomePasso(kiv::PassoFile passo)
{
    switch (passo) {
    case kiv::PassoFile::AperturaLettura:
        return "open to read";
    case kiv::PassoFile::AperturaScrittura:
        return "open to write";
    case kiv::PassoFile::Scrittura:
        return "write";
    case kiv::PassoFile::Svuotamento:
        return "flush";
    case kiv::PassoFile::Sincronizzazione:
        return "fsync";
    case kiv::PassoFile::Conferma:
        return "rename";
    case kiv::PassoFile::SincronizzazioneCartella:
        return "folder sync";
    case kiv::PassoFile::Lettura:
        return "read";
    case kiv::PassoFile::Collegamento:
        return "link";
    case kiv::PassoFile::BloccoScrittura:
        return "writing lock";
    }
    return "?";
}
