#pragma once

#include <QDebug>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One step of the data-analysis dialog's filter: show or hide the rows whose cell in a column
// (every column for -1) equals, starts with or contains one of the values. A plain value,
// copied into the proxy that applies it; compared by all four fields.
class FiltroAnalizzaDati
{
public:
    enum Azione
    {
        Nascondi = 1,
        Visualizza = 2
    };
    enum Tipo
    {
        Uguale = 0,
        IniziaPer = 3,
        Contiene = 4
    };

    FiltroAnalizzaDati() = default;
    FiltroAnalizzaDati(int azione, int tipo, const QStringList &valori, int colonna)
        : azione(azione), tipo(tipo), valori(valori), colonna(colonna)
    {
    }

    // Whether the text satisfies the kind of comparison with one of the values; compared
    // case-sensitively, as the cells show them.
    [[nodiscard]] bool Corrisponde(const QString &text) const;

    bool operator==(const FiltroAnalizzaDati &other) const
    {
        return azione == other.azione && tipo == other.tipo && valori == other.valori &&
               colonna == other.colonna;
    }
    bool operator!=(const FiltroAnalizzaDati &other) const { return !(*this == other); }

    int azione = Visualizza;
    int tipo = Uguale;
    QStringList valori;
    int colonna = -1; // -1: every column
};

QDebug operator<<(QDebug debug, const FiltroAnalizzaDati &filtro);

Q_DECLARE_METATYPE(FiltroAnalizzaDati)
