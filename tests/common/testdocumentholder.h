#pragma once

#include <QString>

class KivCartella;

// Holds one fixture document for the length of a test function. The holder owns nothing: it
// counts as one opening of the document in the application's open-documents manager, which
// owns the document and destroys it when its last opening is given back. Every Open replaces
// the held document, and the destructor gives back the last one, so a test that fails half-way
// leaves no document open. Needs the application globals (CreateAppGlobals).
class TestDocumentHolder
{
public:
    TestDocumentHolder() = default;
    ~TestDocumentHolder();
    TestDocumentHolder(const TestDocumentHolder &) = delete;
    TestDocumentHolder &operator=(const TestDocumentHolder &) = delete;

    // Opens the file first and only then gives back the document held before, so opening the
    // same file again keeps it loaded. Returns the new document, null when it cannot be opened
    // (the one held before has been given back all the same).
    KivCartella *Open(QString fileName);
    void Close();
    [[nodiscard]] KivCartella *Cartella() const { return m_cartella; }

private:
    KivCartella *m_cartella = nullptr;
};
