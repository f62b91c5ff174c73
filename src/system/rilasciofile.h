#pragma once

#include <QByteArray>

// Files whose blocks are given back to the file system by a worker thread, not by the caller.
//
// Taking away the last name of a file frees its blocks within that call: for a large book,
// tens of milliseconds of whoever does it, a saving thread included. A file still open keeps
// its blocks until it is closed, so the name goes at once (the folder looks the same as after
// a plain removal) and the worker closes the file. No name refers to it meanwhile: a program
// that stops before the worker has run leaves nothing behind, the system closes its files.
namespace kiv {

// Opens the file `nome` names to read, so that its blocks outlive its last name; -1 when there
// is nothing worth holding: no such file, not a regular file (a link is not followed, a FIFO
// not waited for), or a file another name still keeps.
int TieniFile(const QByteArray &nome);
// Hands an open file to the worker, which closes it; -1 is ignored. Closes it here when no
// worker can be started.
void ChiudiSulLavoratore(int descrittore);
// Removes the name as unlink does (errno set on failure); when it was the file's last name the
// blocks are given back by the worker.
bool RimuoviNome(const QByteArray &nome);
// Waits until the worker has closed every file handed to it so far.
void AttendiChiusure();
// The files the worker has closed since the program started.
int ChiusureSulLavoratore();

} // namespace kiv
