#include "testdocumentholder.h"

#include "appglobals.h"
#include "kivcartmgr.h"

namespace {

void ReleaseDocument(KivCartella *document)
{
    if (!document)
        return;
    if (KivCartMgr *manager = ToolMgr::GetCartMgr())
        manager->Release(document, false);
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
