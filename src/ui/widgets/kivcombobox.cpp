/*
 * Shows the values of key and value pairs and answers keys. With a pair model the key goes by the
 * current row alone; otherwise it comes from the items' user data, where typed text has precedence
 * over the current row. The model is held by a QPointer, so after its deletion the box acts as if
 * it had none and the next addPair makes a new one.
 */
#include "kivcombobox.h"

#include "kivpairmodel.h"

#include <QLineEdit>

KivComboBox::KivComboBox(QWidget *parent) : QComboBox(parent) {}

void KivComboBox::setPairModel(KivPairModel *model)
{
    m_pairModel = model;
    setModel(model);
    setModelColumn(1);
}

void KivComboBox::addPair(const QString &key, const QString &value)
{
    if (!m_pairModel)
        setPairModel(new KivPairModel(this));
    m_pairModel->kivAddPair(key, value);
}

void KivComboBox::setCurrentKey(const QString &key)
{
    if (!m_pairModel)
        return;
    const int row = m_pairModel->kivFindRowFromKey(key, KivPairModel::FindEqual);
    // An unknown key keeps the current entry; passing -1 on would clear it.
    if (row >= 0)
        setCurrentIndex(row);
}

QString KivComboBox::currentKey() const
{
    if (m_pairModel)
        return m_pairModel->kivGetKey(currentIndex());
    return currentItemData().toString();
}

QVariant KivComboBox::currentItemData() const
{
    const QString typed = isEditable() && lineEdit() ? lineEdit()->text() : QString();
    if (!typed.isEmpty()) {
        // The first match in row order wins: with rows "Red" and "Reddish", typing "re" answers
        // the data of "Red".
        for (int i = 0; i < count(); ++i) {
            if (itemText(i).startsWith(typed, Qt::CaseInsensitive))
                return itemData(i, Qt::UserRole);
        }
    }
    if (currentIndex() < 0)
        return QVariant();
    return itemData(currentIndex(), Qt::UserRole);
}
