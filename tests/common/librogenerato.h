#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class KivCartella;

// Generated books for the tests of saving: one transactions table of a chosen number of rows
// (date, text, amount, account), drawn from a seed. The same seed and number give the same
// document and so the same file bytes, in any process.
namespace librogenerato {

constexpr int kTabella = 103;

// A document of kind 100.110.100 whose logic attaches nothing, so it saves and loads alone.
std::unique_ptr<KivCartella> Genera(quint32 seme, int transazioni);
// The file read into a document of the same kind; null when it does not load whole.
std::unique_ptr<KivCartella> Carica(const QString &nome);
// The table's rows, one text line per row, for comparing two documents.
QStringList Righe(const KivCartella &documento);

} // namespace librogenerato
