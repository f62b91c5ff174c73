#pragma once

#include "kivpairmodel.h"

#include <QComboBox>
#include <QPointer>
#include <QVariant>

// A combo box over key and value pairs, used by the dialogs: it shows the values (column 1 of
// the pair model) and answers the key of the entry shown. Without a model of its own the first
// addPair makes one.
//
// Owned by its parent widget; a model it made is its child, a model set from outside stays
// the caller's. GUI thread only.
class KivComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit KivComboBox(QWidget *parent = nullptr);

    void setPairModel(KivPairModel *model);
    [[nodiscard]] KivPairModel *pairModel() const { return m_pairModel; }
    void addPair(const QString &key, const QString &value);
    // The row of the key (exact, case-sensitive) becomes current when it is there.
    void setCurrentKey(const QString &key);
    [[nodiscard]] QString currentKey() const;
    // The user data of the first item starting with the typed text (ignoring case), else of
    // the current item; invalid without one.
    [[nodiscard]] QVariant currentItemData() const;

private:
    QPointer<KivPairModel> m_pairModel;
};
