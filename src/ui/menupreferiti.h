#pragma once

#include <QMenu>
#include <QString>

class IPreferiti;

// TODO(issue 69): the least compositions menu the print preview needs; that issue builds the
// menus of every owner with their shown names.
// The drop-down menu of one composition store: "Default...", the stored compositions,
// "Manage compositions...". Rebuilt each time it opens; it only emits signals. The store
// is not owned and must outlive the menu.
class MenuPreferiti : public QMenu
{
    Q_OBJECT
public:
    MenuPreferiti(IPreferiti *store, QWidget *parent = nullptr);

    [[nodiscard]] QString GetIdPreferiti() const;

public slots:
    void Gestisci();
    void Seleziona(const QString &nome);

signals:
    void GestisciClicked(QString idPreferiti);
    void PreferitoClicked(QString idPreferiti, QString nomePreferito);

protected slots:
    void RiempiMenu();

private:
    IPreferiti *m_store;
};
