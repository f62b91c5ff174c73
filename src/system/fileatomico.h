#pragma once

#include <QString>

// A file written under a temporary name beside its target and put in the target's place whole.
//
// Prepara creates the temporary file in the target's folder (for a symbolic link, in the folder
// of the file it points to, so saving through a link replaces the linked file), with the
// target's owner and permissions. The caller writes it by name and syncs it
// (TipoFile::Sincronizza); Conferma renames it over the target and syncs the folder. Until the
// rename the target is untouched, and an object destroyed without a successful Conferma
// removes its temporary file: a failed write leaves nothing beside the target.
//
// A folder that cannot be synced after the rename makes Conferma fail, since nothing then
// promises that the new file outlives a power cut. The previous file, kept under a second name
// (a hard link) for that moment, is put back, so a failed Conferma leaves the previous file in
// place wherever the file system has hard links.
//
// Each raw step can be made to fail by a test (guastifile.h). Holds no shared state.
class FileAtomico final
{
public:
    explicit FileAtomico(const QString &destinazione);
    ~FileAtomico();

    FileAtomico(const FileAtomico &) = delete;
    FileAtomico &operator=(const FileAtomico &) = delete;

    // Creates the temporary file. False, with `errore` set, when the target is a folder or a
    // file that may not be written, or the folder takes no new file.
    [[nodiscard]] bool Prepara();
    // The temporary file's name (empty before Prepara and after Conferma or Annulla).
    [[nodiscard]] QString NomeTemporaneo() const { return m_temporaneo; }
    // The name the file takes: the target, its links followed.
    [[nodiscard]] QString NomeDestinazione() const { return m_destinazione; }
    // Puts the written temporary file in the target's place. False, with `errore` set, when it
    // cannot; the temporary file is gone either way.
    [[nodiscard]] bool Conferma();
    // Removes the temporary file.
    void Annulla();

    // The errno of the step that failed; 0 while none has.
    int errore = 0;

private:
    QString m_destinazione;
    QString m_temporaneo;
};
