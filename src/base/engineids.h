#pragma once

// Table and column ids of the engine's own tables, and the base columns every table has.
//
// The numbers are stored in the files and never change. A table the engine adds later gets its
// ids here in the same change; the accounting tables are in kivapp/contbase/columnids.h.

namespace kiv::tab {

constexpr int FileInfo = 1000;      // the file-information list
constexpr int MemorizedRows = 1001; // rows the user memorized for reuse

} // namespace kiv::tab

namespace kiv::col {

// Columns of every table.
namespace Base {
constexpr int Index = 1;
constexpr int SysCod = 2;
constexpr int Section = 4;
} // namespace Base

// The file-information table (kiv::tab::FileInfo).
namespace FileInfo {
constexpr int SectionText = 1000;
constexpr int Id = 1001;
constexpr int SectionXml = 1002;
constexpr int IdXml = 1003;
constexpr int Description = 1004;
constexpr int Value = 1005;
constexpr int ValueXml = 1006;
} // namespace FileInfo

} // namespace kiv::col
