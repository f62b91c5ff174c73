#include "parametrireportsezionidoppia.h"

void ParametriReportSezioniDoppia::SetEscludiVuote(bool value)
{
    m_flags.CancellaFlag(value ? "ZE" : "XE");
    m_flags.SetBooleanFlag(value ? "XE" : "ZE", true);
}
