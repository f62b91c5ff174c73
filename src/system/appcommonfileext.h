#pragma once

#include <QCoreApplication>

// The translation context of the names of file types in file dialogs:
// AppCommonFileExt::tr(name, comment) gives the name in the program language.
class AppCommonFileExt final
{
    Q_DECLARE_TR_FUNCTIONS(AppCommonFileExt)
};
