#pragma once

#include "cprogrversionnum.h"

#include <QString>

// The program's fixed identity: names, version, document extension, name patterns of
// automatic copies and translations, build id. Everything here is constant.
QString GetProductName();
QString GetProgramShortName();
QString GetProgramVersionShort();
CProgrVersionNum GetProgramVersion();
QString GetProgramVersionString();
QString GetProgramVersionStringAbout();
CProgrVersionNum GetMinReaderVersion();
QString GetDocumentExtension();
QString GetAutoBackupName();
QString GetTranslationFilePattern();
QString GetBuildId();
QString GetDefaultFontFamily();
QString GetOrganizationName();
QString GetOrganizationDomain();

// Translated captions, each falling back to the product name when untranslated.
QString GetAppName();
QString GetAppCaption();
QString GetPrintCaption();
QString GetProgramVersionText();

// Versions recorded in a document when it is written: who may write it after us and
// the oldest program that can still read it.
QString GetHighestWriterVersion(const QString &stored);
QString GetLowestReaderVersion(const QString &stored);

class CProgrVersion
{
public:
    // Consistency of the program's own version constants.
    static bool CheckNumbers();
};
