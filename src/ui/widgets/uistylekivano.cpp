/*
 * Turns a sheet file and the application palette into a widget's style sheet, and a text into an
 * action's icon. LoadSheet reads the resource and ReplaceVariables swaps in the colours that
 * ColorVariables works out from the palette. SetWidgetStyle and SetActionTextIcon keep their
 * arguments as dynamic properties on the object and list it, so that the update methods can
 * rebuild its look from the object alone. After a palette change the event filter on the
 * application runs those methods over both lists; the destroyed signal takes dead objects out of
 * them.
 */
#include "uistylekivano.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>

#include <algorithm>

namespace {

struct FixedColor
{
    const char *name;
    const char *value;
};

// Colours for a light palette; ColorVariables darkens them for a dark one. An entry with "Check"
// in its name is darkened less, so the names matter beyond the replacement.
constexpr FixedColor FixedColors[] = {
    {"@WindowBg", "#DCE6FA"},          {"@Borders", "#A0A0A0"},
    {"@TbItemSelected", "#E2E4F1"},    {"@TbHeadBorder", "#9EB6CE"},
    {"@TbHeadHorBg0", "#F9FCFD"},      {"@TbHeadHorBg1", "#D3DBE9"},
    {"@TbHeadVerBg", "#E4ECF7"},       {"@TbHeadCheckBg", "#F29536"},
    {"@TbHeadHorCheckBg0", "#F8D99A"}, {"@TbHeadHorCheckBg1", "#F1C160"},
    {"@TbHeadVerCheckBg", "#FFD58D"},  {"@TbGridline", "#D8D8D8"},
};

QString ReadSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    QString sheet;
    while (!in.atEnd())
        sheet += in.readLine() + QLatin1Char('\n');
    return sheet;
}

} // namespace

// The sheets are resources of this static library: without the registration the linker would
// leave them out, and every widget would go unstyled. (Outside the unnamed namespace: the
// registration declares a function of the global one.)
static void RegisterStyleResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(kivui);
        return true;
    }();
    (void)registered;
}

// Reads the palette and hooks into qApp, so the QApplication must exist before the first call of
// instance().
uiStyleKivano::uiStyleKivano() : m_palette(QApplication::palette())
{
    qApp->installEventFilter(this);
}

uiStyleKivano *uiStyleKivano::instance()
{
    static uiStyleKivano *style = new uiStyleKivano();
    return style;
}

QString uiStyleKivano::StylesFolder()
{
    return QStringLiteral(":/kiv70/resources/Styles/win/");
}

QList<QPair<QString, QColor>> uiStyleKivano::ColorVariables(const QPalette &palette)
{
    QList<QPair<QString, QColor>> variables;
    // Dark means a base lightness below 128: 127 gives 128 > 127, while 128 gives 127 and counts
    // as light.
    const bool dark = 255 - palette.color(QPalette::Base).lightness() > 127;
    for (const FixedColor &fixed : FixedColors) {
        const QString name = QLatin1String(fixed.name);
        QColor colour(QLatin1String(fixed.value));
        // darker(200) halves the brightness and darker(150) divides it by 1.5: on a dark palette
        // @TbGridline goes from #D8D8D8 to #6C6C6C.
        if (dark)
            colour = colour.darker(name.contains(QLatin1String("Check")) ? 150 : 200);
        variables.append({name, colour});
    }
    const QColor highlight = palette.color(QPalette::Highlight);
    variables.append({QStringLiteral("@MainMenuItemSelBg"), palette.color(QPalette::Window)});
    variables.append({QStringLiteral("@MainMenuItemSelBorder"), highlight});
    // "@MainMenuItemSelTxt" of the main window's sheet is deliberately not defined: it stays in
    // the text, the style drops that one declaration and the selected menu item keeps the menu
    // bar's own text colour (the highlighted-text colour is unreadable on the window colour).
    variables.append({QStringLiteral("@NormalText"), palette.color(QPalette::Text)});
    variables.append({QStringLiteral("@Base"), palette.color(QPalette::Base)});
    variables.append({QStringLiteral("@WindowTxt"), palette.color(QPalette::WindowText)});
    variables.append({QStringLiteral("@Dark"), palette.color(QPalette::Dark)});
    variables.append({QStringLiteral("@DarkLighter"), palette.color(QPalette::Dark).lighter(150)});
    variables.append({QStringLiteral("@SelText"), palette.color(QPalette::HighlightedText)});
    variables.append({QStringLiteral("@SelBg"), highlight});
    // The "Lighter" names stand for shades further from the text colour, the "Darker" one for a
    // shade nearer to it. When the text is at least as light as the highlight, lighter() and
    // darker() therefore change places.
    if (palette.color(QPalette::Text).lightness() < highlight.lightness()) {
        variables.append({QStringLiteral("@SelBgLighter"), highlight.lighter(150)});
        variables.append({QStringLiteral("@SelBg2xLighter"), highlight.lighter(160)});
        variables.append({QStringLiteral("@SelBgDarker"), highlight.darker(200)});
    } else {
        variables.append({QStringLiteral("@SelBgLighter"), highlight.darker(200)});
        variables.append({QStringLiteral("@SelBg2xLighter"), highlight.darker(160)});
        variables.append({QStringLiteral("@SelBgDarker"), highlight.lighter(150)});
    }
    // Names of equal length keep the order in which they were added. With @Dark replaced before
    // @DarkLighter, the sheet would be left with a colour followed by the stray word Lighter.
    std::stable_sort(variables.begin(), variables.end(), [](const auto &a, const auto &b) {
        return a.first.size() > b.first.size();
    });
    return variables;
}

QString uiStyleKivano::ReplaceVariables(const QString &sheet, const QPalette &palette)
{
    QString result = sheet;
    // The inserted "#rrggbb" names contain no @, so a later pass cannot match inside an earlier
    // result.
    for (const auto &variable : ColorVariables(palette))
        result.replace(variable.first, variable.second.name(), Qt::CaseSensitive);
    return result;
}

QString uiStyleKivano::LoadSheet(const QString &sheetName)
{
    RegisterStyleResources();
    const QString sheet = ReadSheet(StylesFolder() + sheetName);
    return sheet.isEmpty() ? sheet : ReplaceVariables(sheet, QApplication::palette());
}

void uiStyleKivano::SetWidgetStyle(QWidget *widget, const QString &sheetName)
{
    if (!widget)
        return;
    widget->setProperty("kivStyle", sheetName);
    updateWidgetStyle(widget);
    // A widget given another sheet is already listed; a second entry would restyle it twice on
    // each palette change.
    if (!m_widgets.contains(widget)) {
        m_widgets.append(widget);
        connect(widget, &QObject::destroyed, this, &uiStyleKivano::RemoveWidget);
    }
}

void uiStyleKivano::SetActionTextIcon(QAction *action, const QString &text, int weight, int style)
{
    if (!action)
        return;
    action->setProperty("kivStyleText", text);
    action->setProperty("kivStyleWeight", weight);
    action->setProperty("kivStyleStyle", style);
    updateActionIcon(action);
    if (!m_actions.contains(action)) {
        m_actions.append(action);
        connect(action, &QObject::destroyed, this, &uiStyleKivano::RemoveAction);
    }
}

void uiStyleKivano::updateWidgetStyle(QWidget *widget)
{
    if (!widget)
        return;
    widget->setStyleSheet(LoadSheet(widget->property("kivStyle").toString()));
}

// Draws the stored text once per icon size on a transparent square, so that Qt can pick a fitting
// pixmap. An action that never went through SetActionTextIcon has none of the properties and gets
// blank pixmaps.
void uiStyleKivano::updateActionIcon(QAction *action)
{
    if (!action)
        return;
    const QString text = action->property("kivStyleText").toString();
    const int weight = action->property("kivStyleWeight").toInt();
    const int style = action->property("kivStyleStyle").toInt();
    QIcon icon;
    const int sizes[] = {16, 24, 32};
    const int margins[] = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        const int size = sizes[i];
        const int margin = margins[i];
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QFont font;
        font.setWeight(weight);
        font.setStyle(static_cast<QFont::Style>(style));
        // The font height matches the square inside the margin: size 16 with margin 2 gives 12
        // pixels, and the rectangle from (2,2) to (13,13) is 12 wide because QRect counts both
        // corner points.
        font.setPixelSize(size - 2 * margin);
        QPainter painter(&pixmap);
        painter.setFont(font);
        // This colour is baked into the pixmap, which is why a palette change needs the icon drawn
        // anew.
        painter.setPen(QApplication::palette().color(QPalette::WindowText));
        painter.drawText(QRect(QPoint(margin, margin),
                               QPoint(size - margin - 1, size - margin - 1)),
                         Qt::AlignCenter, text);
        painter.end();
        icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
    action->setIcon(icon);
}

bool uiStyleKivano::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange) {
        const QPalette current = QApplication::palette();
        // One palette change can bring this event several times. isCopyOf tells whether both
        // palettes share the same data, so once m_palette has taken the new one the repeats do
        // nothing.
        if (!current.isCopyOf(m_palette)) {
            for (QWidget *widget : qAsConst(m_widgets))
                updateWidgetStyle(widget);
            for (QAction *action : qAsConst(m_actions))
                updateActionIcon(action);
            m_palette = current;
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// "destroyed" comes from the QObject destructor, when the object is no widget or action any
// more: it is compared as the QObject it still is, never cast back to its old class.
template <typename T>
void RemoveDestroyed(QList<T *> &list, const QObject *destroyed)
{
    for (int i = 0; i < list.size(); ++i) {
        const QObject *object = list.at(i);
        if (object == destroyed) {
            list.removeAt(i);
            return;
        }
    }
}

} // namespace

void uiStyleKivano::RemoveWidget(QObject *obj)
{
    RemoveDestroyed(m_widgets, obj);
}

void uiStyleKivano::RemoveAction(QObject *obj)
{
    RemoveDestroyed(m_actions, obj);
}
