#pragma once

#include "kivpairmodel.h"

#include <QFont>

// The completion list of the cell editor: a pair model that also serves its font and the
// sizes the popup needs to fit its columns to the widest key and value added since the
// last clear. Owned by its parent (the popup), GUI thread only.
class SmartListModel : public KivPairModel
{
    Q_OBJECT
public:
    // The font is the parent widget's (the application's without a widget parent), scaled by
    // the program zoom.
    explicit SmartListModel(QObject *parent = nullptr);

    // Qt::FontRole gives the list's font; other roles as the pair model.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Size hints: a row header fits the row count and a row; a column header fits the widest
    // text of its column and a line of the font. Other roles as the base model.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void kivAppendPair(const QString &key, const QString &value, int flags) override;
    void kivAddPair(const QString &key, const QString &value) override;
    void kivSetPairs(const KivPairModel &other) override;
    void kivClear() override;

    // The font scaled by the program zoom.
    void SetFont(const QFont &f);
    [[nodiscard]] const QFont &GetFont() const { return font; }
    // One and a half lines of the font in pixels, plus 2.
    [[nodiscard]] int RowHeight() const;
    [[nodiscard]] int KeyColumnWidth() const { return larghezzaChiave + 10; }
    [[nodiscard]] int ValueColumnWidth() const { return larghezzaValore + 10; }

private:
    [[nodiscard]] int TextWidth(const QString &text) const;

    int larghezzaChiave = 0;
    int larghezzaValore = 0;
    QFont font;
};
