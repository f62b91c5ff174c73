#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

// A list of (key, value) text pairs behind combo boxes, list dialogs and completion lists,
// shown in two columns (key, value) or, in key-only mode, in the key column alone. This is
// the part the document logic fills (the true/false completion texts); lookups, removal,
// sorting and the fills from record lists come with the table views.
//
// A Qt item model: owned by its parent, GUI thread only.
class KivPairModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit KivPairModel(QObject *parent = nullptr);

    // The pairs; a table model has no rows under a valid parent.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // 2, or 1 in key-only mode.
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // Display and edit role: the key in column 0, the value in any other column.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Appends one pair at the end, announced as an inserted row.
    virtual void kivAppendPair(const QString &key, const QString &value, int flags);
    virtual void kivAddPair(const QString &key, const QString &value);
    // A pair whose value is its key.
    virtual void kivAddKey(const QString &text);

    // Switching on removes the value column, switching off puts it back; each announced
    // to the views as a removed or inserted column 1. The same mode again announces nothing.
    void kivSetKeyOnly(bool on);

private:
    struct Coppia
    {
        QString chiave;
        QString valore;
        int flags = 0;
    };

    QVector<Coppia> coppie;
    bool soloChiave = false;
};
