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
}

QVariant SmartListModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::FontRole)
        return font;
    return KivPairModel::data(index, role);
}

QVariant SmartListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::SizeHintRole)
        return KivPairModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return QSize(TextWidth(QString::number(rowCount())) + kHeaderPadding, RowHeight());
    const int width = section == 0 ? larghezzaChiave : larghezzaValore;
    const int lineHeight = HasGuiApplication() ? QFontMetrics(font).height() : 0;
    return QSize(width + kHeaderPadding, lineHeight + 2);
}

void SmartListModel::kivAppendPair(const QString &key, const QString &value, int flags)
{
    KivPairModel::kivAppendPair(key, value, flags);
    larghezzaChiave = std::max(larghezzaChiave, TextWidth(key));
    larghezzaValore = std::max(larghezzaValore, TextWidth(value));
}

void SmartListModel::kivAddPair(const QString &key, const QString &value)
{
    SmartListModel::kivAppendPair(key, value, 0);
}

void SmartListModel::kivSetPairs(const KivPairModel &other)
{
    KivPairModel::kivSetPairs(other);
    larghezzaChiave = 0;
    larghezzaValore = 0;
    for (int row = 0; row < rowCount(); ++row) {
        larghezzaChiave = std::max(larghezzaChiave, TextWidth(kivGetKey(row)));
        larghezzaValore = std::max(larghezzaValore, TextWidth(kivGetValue(row)));
    }
}

void SmartListModel::kivClear()
{
    larghezzaChiave = 0;
    larghezzaValore = 0;
    KivPairModel::kivClear();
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
