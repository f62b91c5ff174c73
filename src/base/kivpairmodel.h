#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

class ContCampo;
class ListaContCampo;
class QItemSelection;

// A list of (key, value) text pairs behind combo boxes, list dialogs, lookup lists and the
// completion list of the cell editor, shown in two columns (key, value) or, in key-only mode,
// in the key column alone. Each pair may carry a few flag bits for its user.
//
// A Qt item model: owned by its parent, GUI thread only.
class KivPairModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Matches of the look-ups by key or value.
    enum FindMode : int
    {
        FindEqual = 0,      // the whole text, case-sensitive
        FindStartsWith = 1, // case-insensitive
        FindContains = 2,   // case-insensitive
    };

    // One pair of the list.
    struct Coppia
    {
        QString chiave;
        QString valore;
        int flags = 0;
    };

    explicit KivPairModel(QObject *parent = nullptr);

    // The pairs; a table model has no rows under a valid parent.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // 2, or 1 in key-only mode.
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // Display and edit role: the key in column 0, the value in any other column.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // By the key (column 0) or the value (any other column). Ascending ignores the letter
    // case; descending compares the texts as written, so "apple" comes before "Pear" both
    // ways. Attached views are told of the new order and keep their selections on the
    // same pairs.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Appends one pair at the end, announced as an inserted row.
    virtual void kivAppendPair(const QString &key, const QString &value, int flags);
    virtual void kivAddPair(const QString &key, const QString &value);
    // A pair whose value is its key.
    virtual void kivAddKey(const QString &text);
    // row from 0 to rowCount(); any other row inserts nothing.
    virtual void kivInsertPairAt(int row, const QString &key, const QString &value);
    // Nothing for a row outside the list.
    virtual void kivRemovePair(int row);
    // The pairs become copies of other's, inside one model reset; the key-only mode and the
    // name stay this model's own.
    virtual void kivSetPairs(const KivPairModel &other);
    // All pairs removed, inside one model reset.
    virtual void kivClear();

    // Empty texts for a row outside the list.
    [[nodiscard]] QString kivGetKey(int row) const;
    [[nodiscard]] QString kivGetValue(int row) const;
    void kivGetPair(int row, QString &key, QString &value) const;
    // Whether the row exists and its flags have a bit of mask set.
    [[nodiscard]] bool kivTestFlag(int row, int mask) const;

    // The first row from the top whose key (value) matches text, or -1. An unknown mode
    // matches nothing.
    [[nodiscard]] int kivFindRowFromKey(const QString &text, int mode = FindEqual) const;
    [[nodiscard]] int kivFindRowFromValue(const QString &text, int mode = FindEqual) const;

    // One pair per column from 1 to the record's highest, appended: key the column number in
    // decimal, value the column's text (empty for a column without value).
    void kivFillContCampo(const ContCampo &record);
    // Replaces the pairs by one per record: key column 1, value column 3. Every record with a
    // value in column 6 has its whole row appended to selection, when one is given.
    void kivFillListaCc(const ListaContCampo &records, QItemSelection *selection);

    // Switching on removes the value column, switching off puts it back; each announced
    // to the views as a removed or inserted column 1. The same mode again announces nothing.
    void kivSetKeyOnly(bool on);
    [[nodiscard]] bool kivIsKeyOnly() const { return soloChiave; }

    // Ascending by key as written (case-sensitive), announced as a change of every cell.
    void SortByKey();

    // A text the completion popup puts in front of what the user typed when it looks up keys;
    // empty at construction. No operation of the model reads it, and kivSetPairs leaves it.
    QString nome;

    // Appends the pairs at the end, announced as one inserted range: a list of a hundred
    // thousand texts made pair by pair would announce a hundred thousand insertions.
    void kivAppendPairs(const QVector<Coppia> &pairs);

    // Every change between BeginRefill and its EndRefill reaches the views as one model reset
    // at EndRefill, and nothing before: a list emptied and filled again at each key would
    // otherwise reset its views twice, and each reset makes a view set up every row again (a
    // completion list of a hundred thousand descriptions). Pairs of calls may nest.
    void BeginRefill();
    void EndRefill();

private:
    [[nodiscard]] static bool Matches(const QString &candidate, const QString &text, int mode);
    // Puts the pairs in the order of less, moving the views' persistent indexes along.
    template <typename Less> void Reorder(Less less);

    QVector<Coppia> coppie;
    bool soloChiave = false;
    // Open BeginRefill calls: while above 0 the views are told nothing.
    int m_refilling = 0;
};
