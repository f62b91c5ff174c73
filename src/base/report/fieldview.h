#pragma once

#include "textview.h"

namespace Report {

// A field ("page-nr", "total-pages"): its text is the field value looked up through the
// views each time it is measured or painted, "{name}" while nobody holds it.
class FieldView final : public TextView
{
public:
    using TextView::TextView;

    QString GetText() const override;
    QString PendingField() const override;

protected:
    TextView *NewContinuation() override;
};

} // namespace Report
