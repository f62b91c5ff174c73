#include "preferitinamevalidator.h"

#include "classelistapreferiti.h"

#include <QCoreApplication>

namespace {

bool Refuse(QString *error, const char *message)
{
    if (error)
        *error = QCoreApplication::translate("PreferitiNameValidator", message);
    return false;
}

} // namespace

void PreferitiNameValidator::SetNomi(const QStringList &namesInUse, const QString &nameBeingEdited)
{
    m_nomi.clear();
    for (const QString &name : namesInUse)
        m_nomi.append(name.toLower());
    m_nomeInModifica = nameBeingEdited.toLower();
}

bool PreferitiNameValidator::VerificaNome(const QString &name, QString *error) const
{
    // Checked first: a new composition whose edited name is still empty must not pass as
    // keeping its own name, since the list stores nothing under an empty name.
    if (name.isEmpty())
        return Refuse(error, QT_TRANSLATE_NOOP("PreferitiNameValidator", "Name can't be empty."));
    const QString lower = name.toLower();
    if (lower != m_nomeInModifica) {
        if (m_nomi.contains(lower))
            return Refuse(error, QT_TRANSLATE_NOOP("PreferitiNameValidator",
                                                   "Name is already used."));
        if (name == ClasseListaPreferiti::NomeDefault)
            return Refuse(error, QT_TRANSLATE_NOOP("PreferitiNameValidator",
                                                   "Name can't be a reserved name."));
    }
    if (error)
        error->clear();
    return true;
}
