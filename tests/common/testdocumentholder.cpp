#include "testdocumentholder.h"

#include "appglobals.h"
#include "kivcartmgr.h"

namespace {

// Given back as a document window gives its document back: when this was the last opening,
// the file goes to the front of the recent files.
void ReleaseDocument(KivCartella *document)
{
    if (!document)
        return;
    if (KivCartMgr *manager = ToolMgr::GetCartMgr())
        manager->Release(document, true);
}

} // namespace

TestDocumentHolder::~TestDocumentHolder()
{
    Close();
}

KivCartella *TestDocumentHolder::Open(QString fileName)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *opened = manager ? manager->Apri(fileName, QString(), false) : nullptr;
    ReleaseDocument(m_cartella);
    m_cartella = opened;
    return opened;
}

void TestDocumentHolder::Close()
{
    ReleaseDocument(m_cartella);
    m_cartella = nullptr;
}
