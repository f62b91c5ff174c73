#pragma once

#include "filtroanalizzadati.h"
#include "ui_dlganalizzadatiform.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QStandardItemModel>
#include <QTimer>

#include <memory>

class AnalizzaDatiProxyModel;
class QAbstractItemModel;
class QMenu;
class QMimeData;
class QSortFilterProxyModel;

// Developer tool for looking into a table: shows a model through a filtering proxy and narrows
// its rows step by step (show or hide rows whose cells equal, start with or contain texts, or
// whose cells anywhere contain a typed text), lists the distinct values of columns, undoes the
// last step, starts again and copies cells or the whole filtered table to the clipboard.
//
// The analysed model is not owned and must outlive the dialog; everything else is owned by
// the dialog. GUI thread only.
class DlgAnalizzaDati : public QDialog
{
    Q_OBJECT
public:
    using Posizione = QPair<int, int>; // row, column of the analysed model

    DlgAnalizzaDati(QAbstractItemModel *model,
                    const QList<QList<FiltroAnalizzaDati>> &filtriPredefiniti = {},
                    QWidget *parent = nullptr);
    ~DlgAnalizzaDati() override;

    // The common start of two texts; empty when either is.
    static QString PrefissoComune(const QString &a, const QString &b);
    // The first longest run of characters the two texts share, in the order of a scan over a
    // and, inside, over b; empty when either text is.
    static QString SottostringaComune(const QString &a, const QString &b);

    // What the dialog holds, for tools and tests.
    [[nodiscard]] bool IsRaggruppato() const { return raggruppato; }
    [[nodiscard]] QList<FiltroAnalizzaDati> GetFiltri() const { return filtri; }
    [[nodiscard]] QList<Posizione> GetPosizioni() const { return posizioni; }
    [[nodiscard]] QStringList GetDescrizioniFiltri() const;
    [[nodiscard]] AnalizzaDatiProxyModel *GetProxy() const { return proxy; }
    [[nodiscard]] QStandardItemModel *GetModelloGruppi() { return &modelloGruppi; }
    [[nodiscard]] QTableView *GetTableView() const { return ui.tableView; }
    // The identity written with every copy to the clipboard: unique in the process.
    [[nodiscard]] QString GetIdTabella() const { return QString::number(m_idTabella); }

    // The context menu as the view shows it; the caller runs it.
    [[nodiscard]] std::unique_ptr<QMenu> CreaMenuContestuale();
    // The clipboard contents of the filtered table, as on_btnCopyToClipboard_clicked hands it.
    [[nodiscard]] std::unique_ptr<QMimeData> CreaDatiCopia() const;

protected slots:
    void on_contextMenu_copy();
    void on_textFilterInputTimer_timeout();

private slots:
    void on_btnCopyToClipboard_clicked();
    void on_btnRaggruppa_clicked();
    void on_btnEspandi_clicked();
    void on_btnEspandiTutti_clicked();
    void on_btnVisualizza_clicked();
    void on_btnVisualizzaInizianoPer_clicked();
    void on_btnVisualizzaContengono_clicked();
    void on_btnNascondi_clicked();
    void on_btnNascondiInizianoPer_clicked();
    void on_btnNascondiContengono_clicked();
    void on_btnAnnulla_clicked();
    void on_btnRipristina_clicked();
    void on_btnRimuovi_clicked();
    void on_lineEditTestoFiltro_textChanged(const QString &text);
    void on_tableView_customContextMenuRequested(const QPoint &pos);
    void on_listViewFiltriPredefiniti_doubleClicked(const QModelIndex &index);

private:
    void AggiornaFiltri();
    void Raggruppa(const QAbstractItemModel *model, const QList<int> &colonne);
    void EspandiGruppi();
    void MostraModello(QAbstractItemModel *shown);
    // The shared body of the equal buttons and of the starts-with and contains buttons.
    void AggiungiFiltroUguale(int azione);
    void AggiungiFiltroTesto(int azione, int tipo, const QString &prompt);
    [[nodiscard]] QModelIndex CellaCorrente() const;
    void RegistraPosizione(const QModelIndex &current);
    [[nodiscard]] QString NomeColonna(int colonna) const;
    [[nodiscard]] QString DescriviFiltro(const FiltroAnalizzaDati &filtro) const;
    void ConnettiForm();

    bool raggruppato = false;
    QList<FiltroAnalizzaDati> filtri;
    const QList<QList<FiltroAnalizzaDati>> filtriPredefiniti;
    QList<Posizione> posizioni;
    QAbstractItemModel *model = nullptr;
    AnalizzaDatiProxyModel *proxy = nullptr;
    QStandardItemModel modelloGruppi;
    QStandardItemModel modelloDescrizioni;
    QTimer textFilterInputTimer;

    // The grouping model as the view shows it, sorted without reordering the model itself.
    QSortFilterProxyModel *m_gruppiOrdinati = nullptr;
    QStandardItemModel m_modelloPredefiniti;
    qint64 m_idTabella = 0;
    QWidget *m_formWidget = nullptr;
    Ui::DlgAnalizzaDatiForm ui;
};
