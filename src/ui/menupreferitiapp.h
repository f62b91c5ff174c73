#pragma once

#include <QMenu>
#include <QPair>
#include <QPointer>
#include <QString>

class KivAction;
class KivDataWindow;

// TODO(issue 69): the least drop-down the document windows and the table view need; that issue
// builds the compositions menus of every owner around one interface.
// The drop-down menu of the compositions of one id of a document: "Default...", the stored
// compositions ("..." after those that open their settings dialog first), "Manage
// compositions...". The store is asked of the owner each time the menu opens, so the menu always
// lists what is stored now; without an owner or an id only the fixed entries remain. The menu
// only emits signals. The owner is not owned; a deleted owner counts as none. GUI thread only.
class MenuPreferitiApp : public QMenu
{
    Q_OBJECT
public:
    // No owner and no id: the table view binds its menu later.
    explicit MenuPreferitiApp(QWidget *parent = nullptr);
    MenuPreferitiApp(KivAction *owner, const QString &idPreferiti, QWidget *parent = nullptr);

    void SetIdPreferiti(KivAction *owner, const QString &idPreferiti);
    [[nodiscard]] QString GetIdPreferiti() const { return m_id; }
    [[nodiscard]] KivAction *GetOwner() const;
    // The compositions to list as (stored name, shown text), in the store's order; empty without
    // an owner or an id.
    [[nodiscard]] QList<QPair<QString, QString>> GetNomiPreferiti() const;

    // Choices reach the window's PreferitiVisualizza(id, name) and PreferitiGestisci(id) from the
    // event loop, once the menu has closed. A null window connects nothing.
    void ConnectReceiver(KivDataWindow *receiver);

public slots:
    void Gestisci();
    void Seleziona(const QString &nome);

signals:
    void GestisciClicked(QString idPreferiti);
    void PreferitoClicked(QString idPreferiti, QString nomePreferito);

protected slots:
    void RiempiMenu();

private:
    QPointer<KivAction> m_owner;
    QString m_id;
};
