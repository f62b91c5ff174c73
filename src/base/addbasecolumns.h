#pragma once

class LangModuleInfo;
class StruVista;

// Appends the three hidden system columns every table of the program begins with: 1 index
// and 2 system code (both protected from the user) and 4 section, text columns 100 wide,
// named in the given language (the program's when null). Used by the tables the engine
// builds itself, such as the file information, and by the accounting kinds for their own
// tables; the accounting core cannot be reached from the engine, so the definition lives
// here. Validates nothing.
void AddBaseColumns(StruVista &columns, LangModuleInfo *language);
