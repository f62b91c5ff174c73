// The print side of the application globals: the only part that needs the print library, so
// it is built into the small library above the document engine.
#include "appglobals.h"

#include <QPaintDevice>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>

namespace {

class QPrinterTarget final : public kiv::PrinterTarget
{
public:
    explicit QPrinterTarget(QPrinter &printer) : m_printer(printer) {}

    bool IsValid() const override { return m_printer.isValid(); }
    QString GetPrinterName() const override { return m_printer.printerName(); }
    void SetPrinterName(const QString &name) override { m_printer.setPrinterName(name); }
    int LogicalDpiX() const override { return m_printer.logicalDpiX(); }
    int LogicalDpiY() const override { return m_printer.logicalDpiY(); }
    void SetPdfOutput() override { m_printer.setOutputFormat(QPrinter::PdfFormat); }

private:
    QPrinter &m_printer;
};

} // namespace

void RememberPrinterName(QPrinter *printer)
{
    if (!printer)
        return;
    kiv::RememberPrinterName(QPrinterTarget(*printer));
}

void ApplyDefaultPrinter(QPrinter *printer)
{
    if (!printer)
        return;
    QPrinterTarget target(*printer);
    kiv::ApplyDefaultPrinter(target, QPrinterInfo::availablePrinterNames());
}
