#include "smartlistmodel.h"

#include "impostazionibase.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>

#include <algorithm>

namespace {
// Room for the cell's margins and the header's frame beside the measured text.
constexpr int kHeaderPadding = 18;
constexpr int kColumnPadding = 10;

bool HasGuiApplication()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

// The logical vertical resolution a widget on the primary screen paints with; 72 without a
// screen, as widgets use then.
int LogicalDpiY()
{
    if (!HasGuiApplication())
        return 72;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 72;
}
} // namespace

SmartListModel::SmartListModel(QObject *parent) : KivPairModel(parent)
{
    // The widget's font is read as its property, so this logic stays free of widget code.
    if (parent && parent->isWidgetType())
        font = parent->property("font").value<QFont>();
    else if (HasGuiApplication())
        font = QGuiApplication::font();
    ImpostazioniBase::ApplyZoom(font);
    // Whatever changes the pairs (the pair model's own operations included) says so here.
    connect(this, &QAbstractItemModel::modelReset, this, &SmartListModel::ForgetWidths);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &SmartListModel::ForgetWidths);
    connect(this, &QAbstractItemModel::layoutChanged, this, &SmartListModel::ForgetWidths);
    connect(this, &QAbstractItemModel::dataChanged, this, &SmartListModel::ForgetWidths);
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int) {
                // The texts measured are all still there; the rows from first on moved.
                m_measuredRows = qMin(m_measuredRows, first);
            });
}

QVariant SmartListModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::FontRole)
        return font;
    if (role == Qt::DisplayRole && index.isValid() && index.row() >= m_measuredRows)
        MeasureRow(index.row());
    return KivPairModel::data(index, role);
}

QVariant SmartListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::SizeHintRole)
        return KivPairModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return QSize(TextWidth(QString::number(rowCount())) + kHeaderPadding, RowHeight());
    MeasureLeadingRows();
    const int width = section == 0 ? larghezzaChiave : larghezzaValore;
    const int lineHeight = HasGuiApplication() ? QFontMetrics(font).height() : 0;
    return QSize(width + kHeaderPadding, lineHeight + 2);
}

void SmartListModel::kivAppendPair(const QString &key, const QString &value, int flags)
{
    KivPairModel::kivAppendPair(key, value, flags);
}

void SmartListModel::kivAddPair(const QString &key, const QString &value)
{
    SmartListModel::kivAppendPair(key, value, 0);
}

void SmartListModel::kivSetPairs(const KivPairModel &other)
{
    // Measured from scratch, as the reset says.
    KivPairModel::kivSetPairs(other);
}

void SmartListModel::kivClear()
{
    KivPairModel::kivClear();
}

int SmartListModel::KeyColumnWidth() const
{
    MeasureLeadingRows();
    return larghezzaChiave + kColumnPadding;
}

int SmartListModel::ValueColumnWidth() const
{
    MeasureLeadingRows();
    return larghezzaValore + kColumnPadding;
}

void SmartListModel::MeasureLeadingRows() const
{
    const int rows = qMin(rowCount(), MeasuredRows);
    for (int row = m_measuredRows; row < rows; ++row)
        MeasureRow(row);
    m_measuredRows = qMax(m_measuredRows, rows);
}

void SmartListModel::MeasureRow(int row) const
{
    larghezzaChiave = std::max(larghezzaChiave, TextWidth(kivGetKey(row)));
    larghezzaValore = std::max(larghezzaValore, TextWidth(kivGetValue(row)));
}

void SmartListModel::ForgetWidths()
{
    larghezzaChiave = 0;
    larghezzaValore = 0;
    m_measuredRows = 0;
}

void SmartListModel::SetFont(const QFont &f)
{
    font = f;
    ImpostazioniBase::ApplyZoom(font);
}

int SmartListModel::RowHeight() const
{
    int pixels = 0;
    if (font.pointSizeF() > 0)
        pixels = int(LogicalDpiY() * font.pointSizeF() / 72);
    else if (font.pixelSize() > 0) // a font given in pixels has no point size to convert
        pixels = font.pixelSize();
    return int(1.5 * pixels) + 2;
}

int SmartListModel::TextWidth(const QString &text) const
{
    // Fonts cannot be measured before the GUI application exists; a list filled by the
    // document logic alone then simply reports no text width.
    if (text.isEmpty() || !HasGuiApplication())
        return 0;
    return QFontMetrics(font).horizontalAdvance(text);
}
