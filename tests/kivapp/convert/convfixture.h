#pragma once

// Tables of a document for the spreadsheet and page writers, the whole file a converter
// writes for them, and the outside reader that checks it.
#include "converttabellato.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QBuffer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QVector>

namespace convfixture {

inline TipoDefCampo Column(const QString &name, int id, int type, int width = 30)
{
    TipoDefCampo column(name, id, TipoDatoCampo(type), width);
    return column;
}

// A table of the document with one view (number 1) over the columns.
inline KDTabDati *AddTable(KivCartella &document, int id, const QString &name,
                           const QVector<TipoDefCampo> &columns)
{
    auto *table = new KDTabDati(&document, id);
    table->SetIdName(name);
    table->SetPersistent(true);
    table->SetPersistentRows(true);
    StruVista view;
    view.Number = 1;
    view.XmlName = QStringLiteral("Base");
    view.Name = QStringLiteral("Base");
    for (const TipoDefCampo &column : columns)
        view.InsertColumn(column);
    StruTabella structure;
    structure.StoreView(view);
    table->SetStruttura(structure);
    document.AddDataUnit(table);
    return table;
}

inline void SetRows(KDTabDati *table, const QVector<QMap<int, QString>> &rows)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const auto &cells : rows) {
        TipoRiga row;
        for (auto it = cells.cbegin(); it != cells.cend(); ++it)
            row.SetCampo(it.key(), it.value());
        list.AppendRiga(row, true);
    }
    table->SetRighe(list);
}

// The whole file the converter writes for the tables, as the export driver drives it.
inline QByteArray Export(ConvertTabellaTo &converter, KivCartella *document,
                         const QVector<KDTabDati *> &tables)
{
    for (KDTabDati *table : tables) {
        QString text;
        QTextStream out(&text);
        if (!converter.ScriviTabella(out, table, 0))
            return QByteArray("failed");
        out.flush();
        converter.AggiungiTesto(text);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!converter.ScriviFile(buffer, document))
        return QByteArray("failed");
    return buffer.data();
}

// xmllint's complaints about the bytes (empty when it accepts them); valid also checks them
// against their DTD, resolved offline through the system's XML catalog.
inline QString Xmllint(const QByteArray &bytes, const QString &path, bool valid = false)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QStringLiteral("xmllint is not installed: scripts/install-deps.sh installs it");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("cannot write ") + path;
    file.close();
    QStringList arguments{QStringLiteral("--noout")};
    if (valid)
        arguments << QStringLiteral("--valid") << QStringLiteral("--nonet");
    arguments << path;
    QProcess lint;
    lint.start(xmllint, arguments);
    if (!lint.waitForFinished(-1))
        return QStringLiteral("xmllint did not finish");
    const QString complaints = QString::fromUtf8(lint.readAllStandardError());
    if (lint.exitCode() != 0 && complaints.isEmpty())
        return QStringLiteral("xmllint failed");
    return complaints;
}

} // namespace convfixture
