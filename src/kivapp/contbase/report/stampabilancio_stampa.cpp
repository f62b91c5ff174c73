#include "stampabilancio.h"

// TODO(issue 47): the printed report follows.
bool StampaBilancio::Stampa(Report::DocumentNode *, Report::CssStyleSheet *, const QList<double> &)
{
    return false;
}
