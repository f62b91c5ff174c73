#include "kivaction.h"

#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "cstringw.h"
#include "documentexporter.h"
#include "engineids.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivpairmodel.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "nomicampo.h"
#include "parametrinuovofile.h"
#include "tipodefcampo.h"
#include "tiporiga.h"
#include "tableresetguard.h"

#include <memory>

KivAction::KivAction(KivCartella *document, const ParametriNuovoFile & /*params*/)
    : m_document(document)
{
}

KivAction::KivAction(KivCartella *document) : m_document(document) {}

KivAction::~KivAction() = default;

void KivAction::RefreshMemorizedTable(int tableId)
{
    if (!m_document || tableId == KivDataUnit::ID_MEMORIZED)
        return;
    KDTabDati *memorized = m_document->GetTabDati(KivDataUnit::ID_MEMORIZED);
    KDTabDati *source = m_document->GetTabDati(tableId);
    if (!memorized || !source || memorized->GetMemorizedSourceId() != tableId)
        return;
    ListaRighe rows = source->GetRigheMemorizzate();
    // They are the rows of table 1001, shown and edited like any table's rows.
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    {
        kiv::TableResetGuard reset(memorized);
        memorized->SetStruttura(source->GetStruttura());
        memorized->SetRighe(rows);
    }
    memorized->SetModified(false);
}

bool KivAction::KindQuery()
{
    return false;
}

bool KivAction::ExportWithParams(CmdExecute_param &params)
{
    // The exporters live in the export library above this one; until it is installed, nothing
    // can be written and the command is told so.
    kiv::DocumentExporterFactory *factory = kiv::GetDocumentExporterFactory();
    if (!factory)
        return false;
    const int format = kiv::TipoFormatoDaNome(factory->GetNomeFormato(params));
    if (format == 0)
        return false;
    const std::unique_ptr<kiv::DocumentExporter> exporter =
        factory->CreaExporter(m_document, format);
    if (!exporter)
        return false;

    // The default name and headers first; the options used last only when the command asks
    // for them ("export_use_param"), and the command's own parameters over everything. A
    // command runs unattended: the written file is opened afterwards only when those stored
    // options ask for it, never because the format's defaults do.
    exporter->ImpostaNomeFileDefault();
    exporter->SetApriDopoExport(false);
    if (factory->HasParametro(params, QStringLiteral("export_use_param")))
        exporter->CaricaPreferito();
    exporter->LeggiParametriComando(params);
    return kiv::WriteDocumentExport(*exporter);
}

void KivAction::NotifyRowsChanged(int tableId, const QVector<int> &rows)
{
    for (int row : rows)
        NotifyRowChanged(tableId, row);
}

void KivAction::NotifyRowChanged(int tableId, int row)
{
    KDTabDati *table = m_document ? m_document->GetTabDati(tableId) : nullptr;
    TipoRiga values;
    if (!table || !table->GetRiga(row, values))
        return;
    if (NotifyRowChanged(tableId, values))
        table->SetRiga(row, values);
}

void KivAction::NotifyRowsChanged(int tableId, ListaRighe &rows)
{
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoRiga row = rows.At(i);
        if (NotifyRowChanged(tableId, row))
            rows.SetRiga(i, row);
    }
}

bool KivAction::NotifyRowChanged(int /*tableId*/, TipoRiga & /*row*/)
{
    return false;
}

void KivAction::CopyPreferitiFrom(KivCartella * /*other*/, int /*flag*/) {}

bool KivAction::CreateDataUnits()
{
    return false;
}

void KivAction::UpdateTotals(bool /*flag*/) {}

bool KivAction::RowEntered(int /*tableId*/, int /*row*/, int /*column*/)
{
    return true;
}

bool KivAction::RowLeaving(int /*tableId*/, int /*row*/, int /*column*/)
{
    return true;
}

bool KivAction::CallRowLeaving(int tableId, int row, int column)
{
    return RowLeaving(tableId, row, column);
}

bool KivAction::CallRowEntered(int tableId, int row, int column)
{
    return RowEntered(tableId, row, column);
}

void KivAction::AdjustCellInput(int /*tableId*/, int /*columnId*/, QString & /*text*/) {}

bool KivAction::ValidateCellInput(int /*tableId*/, int /*columnId*/, const QString & /*text*/)
{
    return true;
}

void KivAction::HandleCommand(CmdExecute_param & /*command*/) {}

KivCartella *KivAction::CreateNewFileFrom(const ParametriNuovoFile &params)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!m_document || !manager)
        return nullptr;
    ParametriNuovoFile newParams;
    newParams.FromCartella(m_document, 0);
    newParams.tipoFile = params.tipoFile;
    KivCartella *created = manager->CreaKivCartella(newParams, true);
    if (!created)
        return nullptr;
    created->CopyPropertiesFrom(m_document, 0);
    created->CopyDataFrom(m_document, 0);
    return created;
}

bool KivAction::ClearDataOfCopy(bool /*clearA*/, bool /*clearB*/, bool /*clearC*/)
{
    return true;
}

void KivAction::AddFileInfoRows(StruFileInfo & /*info*/) {}

bool KivAction::ExecuteTableCommand(int /*command*/, int /*tableId*/, int /*a*/, int /*b*/)
{
    return false;
}

bool KivAction::CheckCellEdit(StruEseguiMacro & /*request*/)
{
    return false;
}

bool KivAction::GetRowText(QString &out, int /*tableId*/, int /*row*/, int /*columnId*/)
{
    out.clear();
    return false;
}

void KivAction::GetOptions(ParametriNuovoFile & /*params*/) {}

int KivAction::GetColumnKind(int /*tableId*/, int /*columnId*/)
{
    return 0;
}

bool KivAction::IsSpecialColumn(int /*tableId*/, int /*row*/, int /*columnId*/)
{
    return false;
}

bool KivAction::HasParts(int /*tableId*/, int /*columnId*/)
{
    return false;
}

void KivAction::HandleCellHook(int /*tableId*/, int /*row*/, int /*columnId*/,
                               const QString & /*text*/, int /*cursorPosition*/, bool /*filter*/,
                               KivPairModel * /*model*/)
{
}

void KivAction::FillBoolValues(KivPairModel *model)
{
    if (!model)
        return;
    model->kivSetKeyOnly(true);
    // The cell shows the document's texts, which need not be the program's language.
    const LangModuleInfo *language = m_document ? m_document->GetLanguageInfo() : nullptr;
    model->kivAddKey(TipoDefCampo::BoolText(true, language));
    model->kivAddKey(TipoDefCampo::BoolText(false, language));
}

void KivAction::FormatPartsText(int /*tableId*/, int /*row*/, int /*columnId*/, QString &out,
                                int &length, const QString &text)
{
    out = text;
    length = text.length();
}

bool KivAction::IsPartSeparator(int /*tableId*/, int /*row*/, int /*columnId*/, QChar /*c*/)
{
    return false;
}

bool KivAction::GetFlag()
{
    return false;
}

bool KivAction::CheckFileInfoRow(KDTabDati *table, int row, const QString &baseText, QString &out)
{
    if (!table || table->GetId() != kiv::tab::FileInfo)
        return false;
    // Table 1000 may also hold an extract of another table; only the file information is
    // recognised, by its language-independent name.
    const QString fileInfoXmlName =
        NomiCampo::FromCatalogue(AppText(AppText::STATISTICA_NOMETAB)).XmlName;
    if (table->GetXmlName() != fileInfoXmlName)
        return false;

    QString sectionId;
    QString itemId;
    table->GetCampo(row, kiv::col::FileInfo::SectionXml, sectionId);
    table->GetCampo(row, kiv::col::FileInfo::IdXml, itemId);
    if (!sectionId.isEmpty() || !itemId.isEmpty()) {
        const QChar separator = GetIdentifierSeparator();
        out = baseText;
        if (!sectionId.isEmpty())
            out += separator + sectionId;
        if (!itemId.isEmpty())
            out += separator + itemId;
    }
    return true;
}

bool KivAction::CheckRowBeforeStore(KDTabDati * /*table*/, TipoRiga & /*row*/)
{
    return true;
}

bool KivAction::TakeDataFrom(KivCartella * /*other*/)
{
    return true;
}

IPreferiti KivAction::GetPreferiti(const QString & /*name*/)
{
    return IPreferiti();
}

KivDataUnit *KivAction::CreateVatSummaryTable(const RiassuntoIva_Parametri & /*params*/)
{
    return nullptr;
}

KivDataUnit *KivAction::CreateJournalTable(bool /*flag*/)
{
    return nullptr;
}

void KivAction::Recalculate() {}

void KivAction::RecheckAll() {}

bool KivAction::CheckCellWithParts(int /*tableId*/, int /*row*/, int /*columnId*/)
{
    return false;
}

bool KivAction::SetCellWithParts(int /*tableId*/, int /*row*/, int /*columnId*/,
                                 const QString & /*text*/)
{
    return false;
}

void KivAction::AdjustColumnDefinitions() {}

void KivAction::SetArrotondaSu05(int rounding)
{
    if (m_document)
        m_document->SetArrotondamento(rounding);
}

void KivAction::ReadPrintSettings() {}

void KivAction::WritePrintSettings() {}

bool KivAction::AcceptOpening(bool /*showMessages*/)
{
    return true;
}

bool KivAction::AttachDataUnits()
{
    return false;
}

void KivAction::UpgradeDocument() {}

bool KivAction::CollectRowInfo(InfoMessages & /*info*/, int /*tableId*/, int /*row*/,
                               int /*columnId*/)
{
    return false;
}

bool KivAction::RecheckAfterOpening()
{
    return false;
}
