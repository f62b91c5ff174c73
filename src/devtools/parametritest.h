#pragma once

#include <QString>
#include <QStringList>

// The parameters of a regression-test run as DlgTestParam edits them: the choices offered in
// two of its boxes, the input folder, the test selection (a text beginning with
// "COMPLETE_TEST" or "QUICK_TEST", or test keys such as "BASE/;"), the run's options and
// arguments, the test name and the comparison with an earlier run. A plain value owned by
// the caller.
struct ParametriTest
{
    QStringList listaFileConfronto; // offered in the compare-file box
    QStringList listaOpzioni;       // offered in the options box
    QString cartellaInput;
    QString selezioneTest;
    QString opzioni;
    QString argomenti;
    QString nomeTest;
    bool confronta = false;
    QString fileConfronto;
    bool fermaAllaPrimaDifferenza = false;
    bool conservaFileOutput = false;
};
