#pragma once

#include <QString>

// Shared by the spreadsheet and page writers: texts that must stay readable by any XML
// reader, whatever a user typed into a cell or a name.
namespace kiv::convxml {

// The text with every character XML 1.0 cannot carry (controls other than TAB, LF and CR,
// U+FFFE, U+FFFF, halves of surrogate pairs standing alone) replaced by U+FFFD; nothing is
// escaped. Writers that escape through a library of their own need this before it.
QString SoloCaratteriXml(const QString &text);

// A stored time ("hhmmsszzz") split into its parts; false for any other text.
bool PartiOra(const QString &stored, QStringView &hours, QStringView &minutes,
              QStringView &seconds, QStringView &millis);

} // namespace kiv::convxml
