/*
 * Keeps the currently installed row reader and table exporter factory, both null until a setter is
 * called; a later set replaces the earlier one.
 */
#include "cmdexecutehooks.h"

namespace {

// Returning a reference to the local static lets getter and setter share one slot.
kiv::RowTextReader *&InstalledReader()
{
    static kiv::RowTextReader *reader = nullptr;
    return reader;
}

kiv::TableExporterFactory *&InstalledTableExporter()
{
    static kiv::TableExporterFactory *factory = nullptr;
    return factory;
}

} // namespace

kiv::RowTextReader *kiv::GetRowTextReader()
{
    return InstalledReader();
}

void kiv::SetRowTextReader(RowTextReader *reader)
{
    InstalledReader() = reader;
}

kiv::TableExporterFactory *kiv::GetTableExporterFactory()
{
    return InstalledTableExporter();
}

void kiv::SetTableExporterFactory(TableExporterFactory *factory)
{
    InstalledTableExporter() = factory;
}
