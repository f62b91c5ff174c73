#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QString>
#include <QVector>

class IReportItem;
class ParametriReport;

// A sections tree as a tree view shows it in the report dialog: one line per heading, section
// and row with its description and its options, a check box on headings and sections to
// print or hide them, bold headings and greyed elements that an enclosing one leaves out. The
// sections the builder adds without a row of their own do not show: their children stand in
// their place. The dialog changes an element's options through the own operations, which
// write its parameters and refresh what the change touches.
//
// Every text and option is read from the tree when asked. The tree's shape is indexed on
// first use, since the view asks for the parent and row of every line; the tree must outlive
// the model and keep its shape (the model only ever changes parameters) until Ricarica.
// GUI thread only.
class ReportSezioniModelIndex : public QAbstractItemModel
{
    Q_OBJECT

public:
    // notifier: the parameters of the root, whose every change refreshes the whole view.
    ReportSezioniModelIndex(ParametriReport *notifier, IReportItem *root, QObject *parent);
    ~ReportSezioniModelIndex() override;

    [[nodiscard]] QModelIndex index(int row, int column,
                                    const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QModelIndex parent(const QModelIndex &child) const override;
    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index,
                                int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The builder rebuilt the tree (a new Crea after the series were cleared): the indexed
    // shape and every index handed out point into the old items, so the view starts afresh.
    void Ricarica();

    // Null for an invalid index.
    [[nodiscard]] virtual IReportItem *GetItemDaIndice(const QModelIndex &index) const;
    [[nodiscard]] virtual bool IsVisibile(const QModelIndex &index) const;
    [[nodiscard]] virtual QString GetDescrizione(const QModelIndex &index) const;
    [[nodiscard]] virtual bool GetNascondiFigli(const QModelIndex &index) const;
    [[nodiscard]] virtual bool GetNuovaPagina(const QModelIndex &index) const;
    [[nodiscard]] virtual QString GetTestoFlags(const QModelIndex &index) const;
    [[nodiscard]] virtual QString GetGruppoPercentuale(const QModelIndex &index) const;
    // The level from which rows are hidden; 0 for none.
    [[nodiscard]] virtual int GetLivelloEscluso(const QModelIndex &index) const;
    // The element prints as a total of the groups above it (level 1).
    [[nodiscard]] virtual bool GetGruppoTotale(const QModelIndex &index) const;
    [[nodiscard]] virtual bool GetComeConto(const QModelIndex &index) const;
    virtual void SetRigaInclusa(const QModelIndex &index, bool included);
    virtual void SetDescrizione(const QModelIndex &index, const QString &text);
    virtual void SetNascondiFigli(const QModelIndex &index, bool hide);
    virtual void SetNascondiSezione(const QModelIndex &index, bool hide);
    virtual void SetNuovaPagina(const QModelIndex &index, bool newPage);
    // Replaces the element's own flags; its base goes with them.
    virtual void SetTestoFlags(const QModelIndex &index, const QString &text);
    // An empty group id removes the option.
    virtual void SetGruppoPercentuale(const QModelIndex &index, const QString &groupId);
    // Less than 1 removes the element's own level; the base's then applies unless it
    // would hide rows the element no longer hides.
    virtual void SetLivelloEscluso(const QModelIndex &index, int level);
    virtual void SetGruppoTotale(const QModelIndex &index, bool total);
    virtual void SetComeConto(const QModelIndex &index, bool asAccount);

    // Some element above the item leaves it out: walking up to the root, a parent excludes
    // the child it comes from.
    [[nodiscard]] static bool EsclusoDaAntenato(const IReportItem *item);

protected slots:
    void notifyItemChangeAll();
    void notifyItemChange(const QModelIndex &index);
    void notifyItemChangeChildrens(const QModelIndex &index);
    void notifyItemChangeSiblings(const QModelIndex &index);

private:
    // A heading or section above the item is hidden by its own box: the item does not print
    // either, though no parent leaves it out by the rules of its rows.
    [[nodiscard]] static bool SezioneNascostaSopra(const IReportItem *item);
    // The children as the model shows them: a child without row is replaced by its own.
    [[nodiscard]] const QVector<IReportItem *> &Figli(const IReportItem *item) const;
    // The nearest ancestor with a row below the root; null at the top level.
    [[nodiscard]] IReportItem *PadreModello(const IReportItem *item) const;
    [[nodiscard]] int RigaModello(const IReportItem *item) const;
    [[nodiscard]] QModelIndex IndiceDi(IReportItem *item, int column) const;
    [[nodiscard]] QString TestoOpzioni(const IReportItem *item) const;

    ParametriReport *m_notifier = nullptr;
    IReportItem *m_root = nullptr;
    mutable QHash<const IReportItem *, QVector<IReportItem *>> m_figli;
    mutable QHash<const IReportItem *, int> m_righe;
};
