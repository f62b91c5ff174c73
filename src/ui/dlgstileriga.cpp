#include "dlgstileriga.h"

#include "stileriga.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

constexpr int kSizes[] = {0, 80, 100, 120, 140};

} // namespace

DlgStileRiga::DlgStileRiga(int code, QWidget *parent) : DlgBase(parent)
{
    setObjectName(QStringLiteral("DlgStileRiga"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_size = new QComboBox(this);
    m_size->addItem(tr("Default size"));
    for (const char *text : {"8 points", "10 points", "12 points", "14 points"})
        m_size->addItem(tr(text));
    const int size = StileRiga::SizeCode(code);
    for (int i = 0; i < 5; ++i) {
        if (kSizes[i] == size)
            m_size->setCurrentIndex(i);
    }
    form->addRow(tr("&Size"), m_size);
    m_bold = new QCheckBox(tr("&Bold"), this);
    m_bold->setChecked(StileRiga::IsBold(code));
    m_italic = new QCheckBox(tr("&Italic"), this);
    m_italic->setChecked(StileRiga::IsItalic(code));
    form->addRow(QString(), m_bold);
    form->addRow(QString(), m_italic);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int DlgStileRiga::GetStile() const
{
    int code = kSizes[qBound(0, m_size->currentIndex(), 4)];
    code = StileRiga::SetBold(code, m_bold->isChecked());
    return StileRiga::SetItalic(code, m_italic->isChecked());
}
