#pragma once

#include <QString>
#include <QStringList>

// The check of a composition name typed by the user: not empty, not the reserved name
// "__default__", and not used by another composition of the list, without regard to case
// (the list itself compares names exactly). The name being edited may keep its own name.
// Messages in the translation context "PreferitiNameValidator". GUI thread only.
class PreferitiNameValidator
{
public:
    // Both kept lower-cased.
    void SetNomi(const QStringList &namesInUse, const QString &nameBeingEdited);
    // On failure the message goes to error when given; on success error is cleared.
    bool VerificaNome(const QString &name, QString *error = nullptr) const;

private:
    QStringList m_nomi;
    QString m_nomeInModifica;
};
