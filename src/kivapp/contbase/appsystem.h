#pragma once

#include "kivaction.h"

class KDTabDati;
class KivCartella;
class ParametriNuovoFile;

// The logic of the "App System" document: a document holding only a table of keys and
// values (100) and a file-information table (101). Everything else behaves as the engine's
// default logic. The document is marked as a system document (category 10) for the document
// manager. Owned by its document; the table references are not owned. GUI thread only.
class AppSystem : public KivAction
{
    Q_OBJECT
public:
    static constexpr int TabDataId = 100;
    static constexpr int FileInfoId = 101;
    static constexpr int SystemCategory = 10;

    AppSystem(KivCartella *document, const ParametriNuovoFile &creation);
    ~AppSystem() override;

    // Both tables, data table first; always true.
    bool CreateDataUnits() override;
    // True only when the document holds both tables.
    bool AttachDataUnits() override;

    // The two tables of a new file; the caller adds them to the document.
    [[nodiscard]] KDTabDati *CreateTabDataTable();
    [[nodiscard]] KDTabDati *CreateFileInfoTable();

    [[nodiscard]] KDTabDati *GetTabData() const { return m_tabData; }
    [[nodiscard]] KDTabDati *GetTabFileInfo() const { return m_tabFileInfo; }

private:
    KDTabDati *m_tabData = nullptr;
    KDTabDati *m_tabFileInfo = nullptr;
};

// Installs the "App System" logic in the catalogue of document kinds; the program calls it
// once at start. Calling it again changes nothing.
void RegisterAppSystem();
