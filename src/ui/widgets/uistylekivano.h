#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPalette>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;

// Gives the program's widgets their look from the style sheets compiled into the resources
// (":/kiv70/resources/Styles/win/", whatever the platform), whose colour variables ("@Name")
// are replaced by colours derived from the application palette, so that a dark colour scheme
// stays readable. It also draws the text icons of actions (a letter in a weight and style).
// When the application palette changes, every registered widget and action is restyled once.
//
// One instance, created on first use without parent and kept for the program's run.
// Registered widgets and actions leave its lists when they are destroyed. GUI thread only.
class uiStyleKivano : public QObject
{
    Q_OBJECT
public:
    static uiStyleKivano *instance();

    // The resource folder the sheets are read from.
    static QString StylesFolder();
    // The colour variables for a palette, longest names first, so that replacing them in this
    // order never cuts a name that begins another ("@SelBg" and "@SelBgLighter").
    static QList<QPair<QString, QColor>> ColorVariables(const QPalette &palette);
    // The sheet's text with every variable replaced by its colour's "#rrggbb" name.
    static QString ReplaceVariables(const QString &sheet, const QPalette &palette);
    // The sheet file of that name, variables replaced for the application palette; empty when
    // the file cannot be read.
    static QString LoadSheet(const QString &sheetName);

    void SetWidgetStyle(QWidget *widget, const QString &sheetName);
    void SetActionTextIcon(QAction *action, const QString &text, int weight, int style);

    [[nodiscard]] int GetStyledWidgetCount() const { return m_widgets.size(); }
    [[nodiscard]] int GetStyledActionCount() const { return m_actions.size(); }

public slots:
    void updateWidgetStyle(QWidget *widget);
    void updateActionIcon(QAction *action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void RemoveWidget(QObject *obj);
    void RemoveAction(QObject *obj);

private:
    uiStyleKivano();

    QList<QWidget *> m_widgets;
    QList<QAction *> m_actions;
    QPalette m_palette;
};
