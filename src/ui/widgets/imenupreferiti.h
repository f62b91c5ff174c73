#pragma once

#include <QList>
#include <QMenu>
#include <QPair>
#include <QString>

class IPreferiti;

// The drop-down menu of the compositions of one set: "Default...", the stored compositions
// (those that open their settings dialog first end in "..."), "Manage compositions...". The
// entries are rebuilt each time the menu is about to show, so it always lists what the store
// holds now. The menu only emits signals; the window that receives them runs the composition
// or opens the manager. A composition name is data: it is shown as typed, never read as a
// mnemonic. Owned by its parent widget; GUI thread only.
class IMenuPreferiti : public QMenu
{
    Q_OBJECT
public:
    explicit IMenuPreferiti(QWidget *parent = nullptr);

    // Connects both signals to the receiver's PreferitiVisualizza(id, name) and
    // PreferitiGestisci(id), queued: the command runs from the event loop once the menu has
    // closed. A null receiver connects nothing.
    virtual void ConnectReceiver(QObject *receiver);

    // The set's id given with every signal; empty without a store.
    [[nodiscard]] virtual QString GetIdPreferiti() const = 0;
    // The compositions to list as (stored name, shown text), in the store's order; empty
    // without a store.
    [[nodiscard]] virtual QList<QPair<QString, QString>> GetNomiPreferiti() const = 0;

public slots:
    virtual void Gestisci();
    virtual void Seleziona(const QString &nome);

signals:
    void GestisciClicked(QString idPreferiti);
    void PreferitoClicked(QString idPreferiti, QString nomePreferito);

protected slots:
    virtual void RiempiMenu();

protected:
    // The entries of one store: each composition is read into fresh parameters for its "..."
    // mark; one that cannot be read keeps the mark.
    [[nodiscard]] static QList<QPair<QString, QString>> NomiDelloStore(const IPreferiti &store);
};

namespace kiv {
// The text of a menu entry that shows text as it is: every "&" doubled, so none becomes a
// mnemonic.
[[nodiscard]] QString TestoVoceMenu(const QString &text);
} // namespace kiv
