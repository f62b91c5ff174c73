/*
 * Fills a menu with the compositions of a set and reports the chosen one. aboutToShow runs
 * RiempiMenu, which takes the names from GetNomiPreferiti; an entry calls Seleziona or Gestisci,
 * which emit a signal with the set's id, and ConnectReceiver carries that signal to the window's
 * slots.
 */
#include "imenupreferiti.h"

#include "apptext.h"
#include "classelistapreferiti.h"
#include "ipreferiti.h"
#include "parametridlgxml.h"

#include <QAction>
#include <QMetaObject>

namespace kiv {

QString TestoVoceMenu(const QString &text)
{
    QString shown = text;
    // "R&D" becomes "R&&D", which Qt draws as "R&D".
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return shown;
}

} // namespace kiv

IMenuPreferiti::IMenuPreferiti(QWidget *parent) : QMenu(parent)
{
    connect(this, &QMenu::aboutToShow, this, &IMenuPreferiti::RiempiMenu);
}

void IMenuPreferiti::ConnectReceiver(QObject *receiver)
{
    if (!receiver)
        return;
    // Queued: the receiver's command, which may open modal dialogs, runs after the menu has
    // closed, not inside its event. The slots are found by name, as any window may receive.
    connect(
        this, &IMenuPreferiti::PreferitoClicked, receiver,
        [receiver](const QString &id, const QString &nome) {
            // receiver is also the connection's context object, so the connection ends with it and
            // the captured pointer is not used after its deletion.
            QMetaObject::invokeMethod(receiver, "PreferitiVisualizza", Qt::DirectConnection,
                                      Q_ARG(QString, id), Q_ARG(QString, nome));
        },
        Qt::QueuedConnection);
    connect(
        this, &IMenuPreferiti::GestisciClicked, receiver,
        [receiver](const QString &id) {
            QMetaObject::invokeMethod(receiver, "PreferitiGestisci", Qt::DirectConnection,
                                      Q_ARG(QString, id));
        },
        Qt::QueuedConnection);
}

void IMenuPreferiti::Gestisci()
{
    emit GestisciClicked(GetIdPreferiti());
}

void IMenuPreferiti::Seleziona(const QString &nome)
{
    emit PreferitoClicked(GetIdPreferiti(), nome);
}

void IMenuPreferiti::RiempiMenu()
{
    // Removes the entries of the last showing, which would otherwise pile up.
    clear();
    // The default composition comes first whether or not it is stored, and only once.
    addAction(AppText(AppText::PREFERITI_DEFAULT).GetText() + QStringLiteral("..."), this,
              [this] { Seleziona(ClasseListaPreferiti::NomeDefault); });
    addSeparator();
    for (const auto &entry : GetNomiPreferiti()) {
        if (entry.first == ClasseListaPreferiti::NomeDefault)
            continue;
        // The stored name is captured, not the shown text, whose doubled "&" or added "..." would
        // not match the store.
        const QString name = entry.first;
        QAction *action = addAction(kiv::TestoVoceMenu(entry.second));
        connect(action, &QAction::triggered, this, [this, name] { Seleziona(name); });
    }
    addSeparator();
    addAction(AppText(AppText::PREFERITI_GESTISCI).GetText(), this, &IMenuPreferiti::Gestisci);
}

QList<QPair<QString, QString>> IMenuPreferiti::NomiDelloStore(const IPreferiti &store)
{
    QList<QPair<QString, QString>> names;
    const QStringList stored = store.GetListaPreferiti();
    names.reserve(stored.size());
    for (const QString &name : stored) {
        // Declared inside the loop so that apriDialogoImpostazioni of one composition does not
        // carry over to the next.
        ParametriDlgXML parameters;
        (void)store.GetParametriPreferito(name, parameters);
        names.append(qMakePair(
            name, parameters.apriDialogoImpostazioni ? name + QStringLiteral("...") : name));
    }
    return names;
}
