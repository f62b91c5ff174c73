#pragma once

#include "guastifile.h"

#include <QString>
#include <QVector>

#include <algorithm>

#include <array>

// Failures of the raw file calls for one test: installed while the object lives, so a test
// that fails half-way leaves no failure behind for the next one.
//
// Calls are counted per step among the files whose name contains the filter (every file
// while it is empty); a rule fails the n-th counted call of its step, or that call and every
// later one, with an errno. A read rule fails every read that reaches a given offset of a
// file, after handing over the bytes before it.
class GuastiProgrammati final : public kiv::GuastiFile
{
public:
    GuastiProgrammati();
    ~GuastiProgrammati() override;

    GuastiProgrammati(const GuastiProgrammati &) = delete;
    GuastiProgrammati &operator=(const GuastiProgrammati &) = delete;

    // Only files whose name contains parte are counted and failed.
    void SoloPer(const QString &parte) { m_filtro = parte; }
    // The volta-th call (from 1) of the step fails with codice; with sempre, every later too.
    // A write given a bytes count moves that many bytes before it fails.
    void Fallisci(kiv::PassoFile passo, int volta, int codice, bool sempre = false,
                  qint64 bytesPrima = 0);
    // Every read reaching offset fails with codice, after the bytes before offset.
    void LetturaGuastaDa(qint64 offset, int codice);
    // Forgets the rules and the counts.
    void Azzera();

    [[nodiscard]] int Chiamate(kiv::PassoFile passo) const;
    // Calls failed so far.
    [[nodiscard]] int Inflitti() const { return m_inflitti; }

    int Guasto(kiv::PassoFile passo, const QString &nome, qint64 posizione,
               qint64 &quanti) override;

private:
    struct Regola
    {
        kiv::PassoFile passo;
        int volta;
        int codice;
        bool sempre;
        qint64 bytesPrima;
    };

    kiv::GuastiFile *m_precedenti = nullptr;
    QString m_filtro;
    QVector<Regola> m_regole;
    qint64 m_offsetLettura = -1;
    int m_codiceLettura = 0;
    std::array<int, 10> m_chiamate{};
    int m_inflitti = 0;
};

// The text of a step for the names of table rows and failure messages.
const char *NomePasso(kiv::PassoFile passo);
