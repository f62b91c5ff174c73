#pragma once

#include "kivpairmodel.h"

#include <QFont>

// The completion list of the cell editor: a pair model that also serves its font and the
// sizes the popup needs to fit its columns to the widest key and value. Texts are measured
// when a width is asked for (the first rows of the list) and when a view reads a row to
// show it, never as pairs arrive: a list of every description of a large book would
// otherwise measure a hundred thousand texts the user never sees. Owned by its parent (the
// popup), GUI thread only.
class SmartListModel : public KivPairModel
{
    Q_OBJECT
public:
    // The font is the parent widget's (the application's without a widget parent), scaled by
    // the program zoom.
    explicit SmartListModel(QObject *parent = nullptr);

    // Qt::FontRole gives the list's font; other roles as the pair model. A row read for
    // display has its texts measured.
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
    // The widest key and value measured, plus 10.
    [[nodiscard]] int KeyColumnWidth() const;
    [[nodiscard]] int ValueColumnWidth() const;

    // The rows from the top that a width always takes into account: twice what the popup
    // shows at its greatest height.
    static constexpr int MeasuredRows = 16;

private:
    [[nodiscard]] int TextWidth(const QString &text) const;
    // The first MeasuredRows rows measured, once after each change.
    void MeasureLeadingRows() const;
    void MeasureRow(int row) const;
    // After a change that may have removed or moved measured texts.
    void ForgetWidths();

    mutable int larghezzaChiave = 0;
    mutable int larghezzaValore = 0;
    QFont font;
    // The leading rows already in the widths.
    mutable int m_measuredRows = 0;
};
