#pragma once

#include "waittooloperation.h"

#include <QObject>

namespace Report {

class IReportOut;

// Shows an output's layout progress through the program's progress service and lets the
// user's cancel there stop the layout. The bar never moves back.
class WaitToolReportOut : public QObject
{
    Q_OBJECT
public:
    explicit WaitToolReportOut(IReportOut *output, QObject *parent = nullptr);
    ~WaitToolReportOut() override;

public slots:
    void SetProgress(long value);
    void SetStatus(const QString &text);

private:
    long m_lastProgress = 0;
    IReportOut *m_output; // not owned
    WaitToolOperation m_operation;
};

} // namespace Report
