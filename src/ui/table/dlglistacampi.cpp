/*
 * Edits the columns of a table in a dialog with a list on one side and a form on the other.
 * m_columns is a working copy of the column list, m_shown the column in the form, and m_modified
 * tells that the form holds edits not yet stored. Selecting a row saves the old column through
 * SalvaCampo and then loads the new one with VisualizzaCampo. Adding, deleting and moving change
 * m_columns first and rebuild the list from it, while dragging changes the rows first and
 * OrderFromRows carries their order back.
 */
#include "dlglistacampi.h"

#include "appglobals.h"
#include "apptext.h"
#include "cstringw.h"
#include "dlgnuovocampo.h"
#include "kivcombobox.h"
#include "kivpairmodel.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "stileriga.h"
#include "userdialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Each list row carries its column's Number under this role, since neither the row nor the text
// identifies a column for good.
constexpr int IdRole = Qt::UserRole + 1;

// Without a message manager the text is dropped silently.
void PostMessage(const QString &text)
{
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AddMessageText(text);
}

void Beep()
{
    kiv::GetUserDialogs().Beep();
}

template <typename T>
T *AddField(QGridLayout *grid, const QString &label, const QString &objectName, QWidget *page)
{
    auto *field = new T(page);
    field->setObjectName(objectName);
    // The row is read before the caption is added: adding it raises rowCount, and a second reading
    // would put the field one row below its caption.
    const int row = grid->rowCount();
    if (!label.isEmpty()) {
        auto *caption = new QLabel(label, page);
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
    }
    grid->addWidget(field, row, 1);
    return field;
}

QCheckBox *AddCheck(QGridLayout *grid, const QString &label, const QString &objectName,
                    QWidget *page)
{
    auto *box = new QCheckBox(label, page);
    box->setObjectName(objectName);
    // A check box carries its own label, so it goes in the field column and the caption column
    // stays empty.
    grid->addWidget(box, grid->rowCount(), 1);
    return box;
}

QPushButton *AddButton(QHBoxLayout *row, const QString &text, const QString &objectName,
                       QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    row->addWidget(button);
    return button;
}

// Bounds typed by the user are kept as stored numbers: a point, no grouping, no exponent.
QDoubleValidator *StoredNumberValidator(QObject *parent)
{
    // With these settings 1234.5 can be typed, while 1,234.5 and 1e3 cannot, whatever the user's
    // own locale is.
    auto *validator = new QDoubleValidator(parent);
    validator->setNotation(QDoubleValidator::StandardNotation);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    validator->setLocale(c);
    return validator;
}

// A box with nothing chosen, or with a key that is not a number, reads as 0.
int KeyOf(const KivComboBox *box)
{
    return box->currentIndex() >= 0 ? box->currentKey().toInt() : 0;
}

} // namespace

// The order of the steps matters: the form exists before it is connected, the combos are filled
// before ConnectEdits so that filling them does not count as an edit, and the first row is
// selected last, which loads it into the form. A negative startRow selects the first row; one past
// the end selects nothing.
DlgListaCampi::DlgListaCampi(const StruVista &columns, int startRow, const QString &tableName,
                             QWidget *parent)
    : DlgBase(parent), m_columns(columns), m_startRow(startRow)
{
    setObjectName(QStringLiteral("DlgListaCampi"));
    BuildForm();
    setWindowTitle(tr("Columns setup") + QStringLiteral(" [") + tableName +
                   QStringLiteral(" - ") + m_columns.Name + QLatin1Char(']'));
    connect(m_add, &QPushButton::clicked, this, &DlgListaCampi::AggiungiCampo);
    connect(m_delete, &QPushButton::clicked, this, &DlgListaCampi::CancellaCampo);
    connect(m_up, &QPushButton::clicked, this, &DlgListaCampi::SpostaSu);
    connect(m_down, &QPushButton::clicked, this, &DlgListaCampi::SpostaGiu);
    // OK closes only once the shown column's edits are saved: a refused name keeps the
    // dialog open with every edit on screen.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &DlgListaCampi::LeggiDatiDialog);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &DlgListaCampi::helpRequested);

    m_list->setAcceptDrops(true);
    m_list->setDragEnabled(true);
    m_list->setDragDropOverwriteMode(false);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_model = new QStandardItemModel(m_list);
    m_list->setModel(m_model);
    connect(m_model, &QStandardItemModel::itemChanged, this, &DlgListaCampi::ItemChanged);
    // An internal move inserts a copy and removes the original without itemChanged: the
    // new order is read once the model has settled.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            &DlgListaCampi::ScheduleOrderFromRows);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &DlgListaCampi::ScheduleOrderFromRows);
    // setModel gives the list a new selection model, so this connection has to come after it; made
    // earlier, it would listen to the wrong object.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { CmSelChangeListaCampi(current); });

    m_maxValue->setValidator(StoredNumberValidator(m_maxValue));
    m_minValue->setValidator(StoredNumberValidator(m_minValue));

    m_types = new KivPairModel(this);
    // The keys are the type numbers written as text, the form in which VisualizzaCampo looks them
    // up and KeyOf turns them back into integers.
    for (int type = 0; type <= 5; ++type)
        m_types->kivAddPair(QString::number(type), TipoDefCampo::TypeName(type));
    m_type->setPairModel(m_types);
    m_alignment->addPair(QStringLiteral("0"), tr("Left"));
    m_alignment->addPair(QStringLiteral("1"), tr("Right"));
    m_alignment->addPair(QStringLiteral("2"), tr("Center"));
    m_styles = new KivPairModel(this);
    m_styles->kivFillListaCc(StileRiga::StyleChoices(true), nullptr);
    m_style->setPairModel(m_styles);
    m_modified = false;
    ConnectEdits();

    AggiornaDatiDlg();
    SelectRow(m_startRow < 0 ? 0 : m_startRow);
}

// Only creates and lays out the widgets; signals, models and values are left to the constructor,
// which relies on every member set here.
void DlgListaCampi::BuildForm()
{
    resize(551, 437);
    auto *layout = new QVBoxLayout(this);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    m_list = new QListView(splitter);
    m_list->setObjectName(QStringLiteral("fieldsList"));
    m_tabs = new QTabWidget(splitter);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    auto *display = new QWidget(m_tabs);
    display->setObjectName(QStringLiteral("tab_display"));
    auto *grid = new QGridLayout(display);
    grid->setHorizontalSpacing(40);
    m_header = AddField<QLineEdit>(grid, tr("&Header"), QStringLiteral("headerLineEdit"), display);
    m_header2 =
        AddField<QLineEdit>(grid, tr("Header&2"), QStringLiteral("header2LineEdit"), display);
    m_description = AddField<QLineEdit>(grid, tr("Des&cription"),
                                        QStringLiteral("descriptionLineEdit"), display);
    m_format = AddField<QLineEdit>(grid, tr("Fo&rmat"), QStringLiteral("formatLineEdit"), display);
    m_width = AddField<QDoubleSpinBox>(grid, tr("&Width"), QStringLiteral("widthDoubleSpinBox"),
                                       display);
    m_width->setSuffix(QStringLiteral(" cm"));
    m_width->setDecimals(2);
    // The box works in centimetres while the stored width is in hundredths of one: 400 is shown as
    // 4.00, and the largest width that can be entered is 9999.
    m_width->setRange(0, 99.99);
    m_style = AddField<KivComboBox>(grid, tr("Column &style"),
                                    QStringLiteral("columnStyleComboBox"), display);
    m_alignment =
        AddField<KivComboBox>(grid, tr("Ali&gnment"), QStringLiteral("alignmentComboBox"), display);
    m_wrap = AddCheck(grid, tr("Wrap &text"), QStringLiteral("wrapTextCheckBox"), display);
    m_protected = AddCheck(grid, tr("&Protected"), QStringLiteral("protectedCheckBox"), display);
    m_excludePrint =
        AddCheck(grid, tr("&Exclude from printing"), QStringLiteral("excludePrintCheckBox"), display);
    m_visible = AddCheck(grid, tr("&Visible"), QStringLiteral("visibleCheckBox"), display);
    // The empty row after the last field takes all the spare height, which keeps the fields
    // together at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    m_tabs->addTab(display, tr("Display"));

    m_settingsPage = new QWidget(m_tabs);
    m_settingsPage->setObjectName(QStringLiteral("tab_base"));
    grid = new QGridLayout(m_settingsPage);
    grid->setHorizontalSpacing(40);
    m_name = AddField<QLineEdit>(grid, tr("&Name"), QStringLiteral("nameLineEdit"), m_settingsPage);
    m_xmlName =
        AddField<QLineEdit>(grid, tr("Name &Xml"), QStringLiteral("xmlNameLineEdit"), m_settingsPage);
    m_type = AddField<KivComboBox>(grid, tr("Data t&ype"), QStringLiteral("dataTypeComboBox"),
                                   m_settingsPage);
    m_maxLength = AddField<QSpinBox>(grid, tr("&Max length"), QStringLiteral("maxLengthSpinBox"),
                                     m_settingsPage);
    m_minLength = AddField<QSpinBox>(grid, tr("Min &length"), QStringLiteral("minLengthSpinBox"),
                                     m_settingsPage);
    m_maxValue = AddField<QLineEdit>(grid, tr("Max &value"), QStringLiteral("maxValueLineEdit"),
                                     m_settingsPage);
    m_minValue = AddField<QLineEdit>(grid, tr("M&in value"), QStringLiteral("minValueLineEdit"),
                                     m_settingsPage);
    m_decimals = AddField<QSpinBox>(grid, tr("D&ecimal points"),
                                    QStringLiteral("decimalPointsSpinBox"), m_settingsPage);
    // A spin box stops at 99 by default, and setValue would silently clamp longer stored lengths
    // to that.
    for (QSpinBox *box : {m_maxLength, m_minLength, m_decimals})
        box->setRange(0, 65536);
    m_number = AddField<QLabel>(grid, tr("Column number"), QStringLiteral("ncdLabelValue"),
                                m_settingsPage);
    m_allCaps = AddCheck(grid, tr("All &caps"), QStringLiteral("allCampsCheckBox"), m_settingsPage);
    grid->setRowStretch(grid->rowCount(), 1);
    m_tabs->addTab(m_settingsPage, tr("Settings"));
    m_tabs->setCurrentIndex(0);

    auto *buttonRow = new QHBoxLayout;
    m_up = AddButton(buttonRow, tr("Move &Up"), QStringLiteral("moveUpButton"), this);
    m_down = AddButton(buttonRow, tr("Move D&own"), QStringLiteral("moveDownButton"), this);
    m_add = AddButton(buttonRow, tr("&Add"), QStringLiteral("addFieldButton"), this);
    m_delete = AddButton(buttonRow, tr("&Delete"), QStringLiteral("deleteFieldButton"), this);
    layout->addLayout(buttonRow);
    m_buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttons);
}

// The names, the description and the visible box are saved as soon as their edit ends, because the
// list row shows them. The other controls only set the mark and wait for the next SalvaCampo.
// textEdited and clicked are emitted for user actions alone, but valueChanged and
// currentIndexChanged also fire when code sets a value, which is why VisualizzaCampo blocks those
// controls.
void DlgListaCampi::ConnectEdits()
{
    connect(m_name, &QLineEdit::editingFinished, this, &DlgListaCampi::CmModificaNomeCampo);
    connect(m_xmlName, &QLineEdit::editingFinished, this, &DlgListaCampi::CmModificaNomeCampoXml);
    connect(m_description, &QLineEdit::editingFinished, this,
            &DlgListaCampi::CmModificaDescription);
    connect(m_visible, &QCheckBox::clicked, this, &DlgListaCampi::CmModificaVisibile);
    for (QLineEdit *edit : {m_header, m_header2, m_format, m_maxValue, m_minValue})
        connect(edit, &QLineEdit::textEdited, this, &DlgListaCampi::EmitModifica);
    connect(m_width, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &DlgListaCampi::EmitModifica);
    for (QSpinBox *box : {m_maxLength, m_minLength, m_decimals})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &DlgListaCampi::EmitModifica);
    for (KivComboBox *box : {m_style, m_alignment, m_type})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &DlgListaCampi::EmitModifica);
    for (QCheckBox *box : {m_wrap, m_protected, m_excludePrint, m_allCaps})
        connect(box, &QCheckBox::clicked, this, &DlgListaCampi::EmitModifica);
}

// Hides adding and deleting only; columns can still be edited, hidden and reordered.
void DlgListaCampi::SetColonneFisse(bool fixed)
{
    m_add->setVisible(!fixed);
    m_delete->setVisible(!fixed);
}

// ---- List ------------------------------------------------------------------------------------

QString DlgListaCampi::ToolTip(const TipoDefCampo &column) const
{
    const QString description = column.Description.isEmpty() ? column.Name : column.Description;
    return AppText(AppText::DESCRIPTION).AddArg(description).GetText() + QLatin1Char('\n') +
           AppText(AppText::ID_XML).AddArg(column.XmlName).GetText();
}

QStandardItem *DlgListaCampi::MakeItem(const TipoDefCampo &column) const
{
    // The item is filled before it joins the model, so setting its text and check mark emits no
    // itemChanged.
    auto *item = new QStandardItem(column.Name);
    item->setToolTip(ToolTip(column));
    item->setCheckState(column.Visible ? Qt::Checked : Qt::Unchecked);
    item->setData(column.Number, IdRole);
    // Without the editable flag a name can change only in the form, where it is checked. Without
    // the drop flag a dragged row lands between rows, never on top of another one.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
                   Qt::ItemIsDragEnabled);
    return item;
}

void DlgListaCampi::AggiornaDatiDlg()
{
    // Clearing also loses the current row, so callers select a row again afterwards. Deleted
    // columns get no row, and from there on rows and column indexes differ: with A, a deleted B
    // and C, the row of C is 1 but its index is 2.
    m_model->clear();
    for (int i = 0; i < m_columns.GetCount(); ++i) {
        const TipoDefCampo &column = m_columns.At(i);
        if (!column.ToRemove)
            m_model->appendRow(MakeItem(column));
    }
}

int DlgListaCampi::IdAt(int row) const
{
    // A row without an item, including -1 from CurrentRow, gives 0, which callers take as no
    // column.
    const QStandardItem *item = m_model->item(row);
    return item ? item->data(IdRole).toInt() : 0;
}

int DlgListaCampi::CurrentRow() const
{
    const QModelIndex current = m_list->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Making another row current fires currentRowChanged and so runs CmSelChangeListaCampi, which
// saves the old column and loads this one. A row that does not exist is ignored.
void DlgListaCampi::SelectRow(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    if (!index.isValid())
        return;
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(index);
}

void DlgListaCampi::SelectId(int id)
{
    // Does nothing if the column has no row, as is the case for a deleted one.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (IdAt(row) == id) {
            SelectRow(row);
            return;
        }
    }
}

void DlgListaCampi::AggiornaFieldsList()
{
    // The current row is tried first, and the rows are searched only when there is none.
    QStandardItem *item = m_model->item(CurrentRow());
    if (!item) {
        for (int row = 0; row < m_model->rowCount() && !item; ++row) {
            if (IdAt(row) == m_shown.Number)
                item = m_model->item(row);
        }
        if (!item)
            return;
    }
    // The current row can belong to another column than the form: when SalvaCampo refuses a name
    // during a change of row, the form stays on the old column. That other row must not receive
    // the values of m_shown.
    if (item->data(IdRole).toInt() != m_shown.Number)
        return;
    // The column list holds these values already.
    m_refreshing = true;
    // These setters can emit itemChanged; m_refreshing makes ItemChanged ignore them, so writing
    // values back to the list does not start another update of the columns.
    item->setText(m_shown.Name);
    item->setToolTip(ToolTip(m_shown));
    item->setCheckState(m_shown.Visible ? Qt::Checked : Qt::Unchecked);
    m_refreshing = false;
}

void DlgListaCampi::ItemChanged(QStandardItem *item)
{
    if (!item || m_refreshing)
        return;
    const int id = item->data(IdRole).toInt();
    if (id < 1 || !m_columns.HasColumn(id))
        return;
    const bool visible = item->checkState() == Qt::Checked;
    // A tick in the list goes straight into m_columns, without passing through the form or its
    // mark.
    m_columns.SetColumnVisible(id, visible);
    OrderFromRows();
    // The form's box has to follow, because SalvaCampo reads Visible from it and would otherwise
    // undo the change. setChecked emits no clicked, so the column is not marked as edited.
    if (id == m_shown.Number)
        m_visible->setChecked(visible);
}

void DlgListaCampi::ScheduleOrderFromRows()
{
    // Several signals in a row lead to a single reading. The timer has the dialog as its context,
    // so it does not fire once the dialog is gone.
    if (m_orderPending)
        return;
    m_orderPending = true;
    QTimer::singleShot(0, this, [this] {
        m_orderPending = false;
        OrderFromRows();
    });
}

void DlgListaCampi::OrderFromRows()
{
    // Rows count only the listed columns while the list also holds the deleted ones: each
    // column goes right after the one listed above it, never to its row number.
    int previous = 0;
    // Example: the list holds A, B, C and the rows now read C, A, B. C is first and stays; A
    // stands before C and moves after it, giving B, C, A; then B moves after A, giving C, A, B. A
    // column already somewhere after its predecessor is left alone, so an unchanged order moves
    // nothing.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int id = IdAt(row);
        int index = -1;
        if (id < 1 || !m_columns.FindColumn(id, index))
            continue;
        int previousIndex = -1;
        if (previous > 0 && m_columns.FindColumn(previous, previousIndex) &&
            index < previousIndex)
            m_columns.MoveColumn(id, previousIndex); // previousIndex - 1 once removed, + 1
        previous = id;
    }
}

// ---- Shown column --------------------------------------------------------------------------

bool DlgListaCampi::VisualizzaCampo()
{
    {
        // These controls signal even when code sets them; unblocked, merely looking at a column
        // would mark it as edited. The others need no blocking, as they are connected to signals
        // that only the user causes.
        const QSignalBlocker b1(m_name), b2(m_xmlName), b3(m_type), b4(m_maxLength),
            b5(m_minLength), b6(m_decimals), b7(m_width), b8(m_style), b9(m_alignment);
        const TipoDatoCampo &data = m_shown.DatoCampo;
        m_type->setCurrentIndex(m_types->kivFindRowFromKey(QString::number(data.Datatype)));
        m_name->setText(m_shown.Name);
        m_xmlName->setText(m_shown.XmlName);
        m_maxLength->setValue(data.MaxLength);
        m_minLength->setValue(data.MinLength);
        m_decimals->setValue(data.Decimals());
        m_number->setText(QString::number(m_shown.Number));
        m_maxValue->setText(data.MaxValue);
        m_minValue->setText(data.MinValue);
        m_allCaps->setChecked(data.AllCaps);
        // A system column keeps its settings locked, while the display page stays open to edits.
        const bool editable = !m_shown.System;
        for (QWidget *control : std::initializer_list<QWidget *>{
                 m_name, m_xmlName, m_type, m_maxLength, m_minLength, m_decimals, m_maxValue,
                 m_minValue, m_allCaps})
            control->setEnabled(editable);
        m_settingsPage->setEnabled(editable);
        const int alignment = m_alignment->pairModel()->kivFindRowFromKey(
            QString::number(m_shown.Alignment));
        if (alignment >= 0)
            m_alignment->setCurrentIndex(alignment);
        m_header->setText(m_shown.Header1);
        m_header2->setText(m_shown.Header2);
        m_description->setText(m_shown.Description);
        m_format->setText(m_shown.Format);
        // A stored width beyond the box is shown clamped; the mark stays clear, so the
        // stored width is kept unless the column is edited.
        m_width->setValue(m_shown.Width / 100.0);
        m_wrap->setChecked(m_shown.WrapText);
        m_protected->setChecked(m_shown.Protected);
        m_protected->setEnabled(!m_shown.SystemProtected);
        m_excludePrint->setChecked(m_shown.ExcludeFromPrint);
        m_visible->setChecked(m_shown.Visible);
        // A style missing from the choices is shown as the first one; the stored style changes
        // only if the column is saved.
        const int style = m_styles->kivFindRowFromKey(QString::number(m_shown.Style));
        m_style->setCurrentIndex(style >= 0 ? style : 0);
    }
    return true;
}

// Stores the form in m_shown and m_columns. It returns false only when a name is refused, and then
// nothing has been written: m_shown still holds the last saved values, from which callers restore
// the fields, and the mark stays set so the other edits are not lost. With nothing to save it
// returns true.
bool DlgListaCampi::SalvaCampo()
{
    if (!m_modified)
        return true;
    // No stored column matches the form, so there is nowhere to save the edits and the mark is
    // dropped.
    if (m_shown.Number < 1 || !m_columns.HasColumn(m_shown.Number)) {
        m_modified = false;
        return true;
    }
    // Names are checked in the form they are stored, so two spellings of one identifier
    // cannot give two columns one name.
    const QString name = CStringW::ToIdentifier(m_name->text());
    // The column's own Number goes along because the name is checked at each save, also when it
    // has not changed and is already in the list under that number.
    if (!m_columns.IsNameFree(name, m_shown.Number)) {
        PostMessage(tr("Name is empty or already exists"));
        return false;
    }
    const QString xmlName = CStringW::ToIdentifier(m_xmlName->text());
    if (!m_columns.IsXmlNameFree(xmlName, m_shown.Number)) {
        PostMessage(tr("Name Xml is empty or already exists"));
        return false;
    }
    m_modified = false;
    m_shown.Name = name;
    m_shown.XmlName = xmlName;
    // Starting from the stored data keeps whatever the form has no control for.
    TipoDatoCampo data = m_shown.DatoCampo;
    data.Datatype = KeyOf(m_type);
    data.MaxLength = m_maxLength->value();
    data.MinLength = m_minLength->value();
    data.SetDecimals(m_decimals->value());
    data.MaxValue = m_maxValue->text();
    data.MinValue = m_minValue->text();
    data.AllCaps = m_allCaps->isChecked();
    m_shown.SetDatoCampo(data);
    m_shown.Header1 = m_header->text();
    m_shown.Header2 = m_header2->text();
    m_shown.Description = m_description->text();
    m_shown.Format = m_format->text();
    // A stored width beyond the box was shown clamped: it changes only when the box does.
    const int width = int(std::lround(m_width->value() * 100));
    // Example: a stored 12000 is shown as 99.99, which reads back as 9999; the stored value
    // clamped to the box is also 9999, so 12000 is kept. Setting the box to 50 gives 5000, which
    // differs and is stored.
    if (width != qBound(0, m_shown.Width, int(std::lround(m_width->maximum() * 100)))) {
        m_shown.Width = width;
        m_shown.WidthPx = 0; // the pixels shown last follow the new width
    }
    m_shown.Protected = m_protected->isChecked();
    m_shown.Visible = m_visible->isChecked();
    m_shown.WrapText = m_wrap->isChecked();
    m_shown.ExcludeFromPrint = m_excludePrint->isChecked();
    m_shown.Style = KeyOf(m_style);
    m_shown.Alignment = KeyOf(m_alignment);
    m_columns.SetDefCampo(m_shown, false);
    return true;
}

void DlgListaCampi::CmSelChangeListaCampi(const QModelIndex &index)
{
    const QStandardItem *item = m_model->itemFromIndex(index);
    if (!item) {
        Beep();
        return;
    }
    // The shown column's edits are saved before the column to show is read: it may be the
    // same one, selected again after a move.
    TipoDefCampo column;
    // If the save is refused, or the column cannot be shown, the form keeps the column it had,
    // although the list has already moved to the new row.
    if (SalvaCampo() && m_columns.GetDefCampo(item->data(IdRole).toInt(), column) &&
        !column.ToRemove) {
        m_shown = column;
        VisualizzaCampo();
        return;
    }
    Beep();
}

bool DlgListaCampi::LeggiDatiDialog()
{
    if (!SalvaCampo())
        return false;
    accept();
    return true;
}

void DlgListaCampi::EmitModifica()
{
    // Nothing is stored yet: the edits reach m_columns when another row is selected, a column is
    // added or moved, a name, description or visibility edit ends, or OK is pressed.
    m_modified = true;
}

void DlgListaCampi::CmModificaNomeCampo()
{
    // editingFinished also comes when the field merely loses focus, so an unchanged name must not
    // count as an edit.
    if (m_name->text() == m_shown.Name)
        return;
    m_modified = true;
    if (SalvaCampo()) {
        const QSignalBlocker blocker(m_name);
        // The field takes the identifier form that was stored, which can differ from the typed
        // text.
        m_name->setText(m_shown.Name);
        AggiornaFieldsList();
        return;
    }
    const QSignalBlocker blocker(m_name);
    // After a refusal the last saved name comes back. The mark is still set, so edits in the other
    // fields are saved at the next attempt.
    m_name->setText(m_shown.Name);
}

void DlgListaCampi::CmModificaNomeCampoXml()
{
    if (m_xmlName->text() == m_shown.XmlName)
        return;
    m_modified = true;
    const bool saved = SalvaCampo();
    const QSignalBlocker blocker(m_xmlName);
    // Right for both outcomes: m_shown holds the new name after a save and the old one after a
    // refusal.
    m_xmlName->setText(m_shown.XmlName);
    if (saved)
        AggiornaFieldsList();
}

void DlgListaCampi::CmModificaDescription()
{
    if (m_description->text() == m_shown.Description)
        return;
    m_modified = true;
    SalvaCampo();
    // The row's tooltip contains the description, so the row has to be refreshed too.
    AggiornaFieldsList();
}

void DlgListaCampi::CmModificaVisibile()
{
    m_modified = true;
    SalvaCampo();
    AggiornaFieldsList();
}

// ---- Buttons ---------------------------------------------------------------------------------

void DlgListaCampi::AggiungiCampo()
{
    // Pending edits are saved first, so a name typed in the form counts as taken when the new one
    // is chosen. A refused name stops the whole operation.
    if (!SalvaCampo())
        return;
    int position = -1;
    const int currentId = IdAt(CurrentRow());
    // The position is an index in m_columns, not a row, and stays -1 when no row is current.
    if (currentId > 0)
        m_columns.FindColumn(currentId, position);
    const int id = m_columns.NextFreeColumnId();
    if (id < StruVista::PrimaColonnaUtente) {
        Beep();
        return;
    }
    const QString base = tr("NewColumn");
    QString name = base;
    // The plain text is tried first, then numbers from 1: if both the base and the base with 1 are
    // taken, the proposal ends in 2. The new column is not in the list yet, so 0 is passed in
    // place of its number.
    for (int n = 1; !m_columns.IsNameFree(CStringW::ToIdentifier(name), 0); ++n)
        name = base + QString::number(n);
    TipoDefCampo column(name, id, TipoDatoCampo(TipoDatoCampo::Text), 400);
    column.Visible = true;
    DlgNuovoCampo dialog(&column, &m_columns, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog works on the local column and the user may have changed its names there, so they
    // are checked again before the column joins the list.
    if (!m_columns.IsNameFree(column.Name, column.Number)) {
        PostMessage(tr("Name is empty or already exists"));
        return;
    }
    if (!m_columns.IsXmlNameFree(column.XmlName, column.Number)) {
        PostMessage(tr("Name Xml is empty or already exists"));
        return;
    }
    m_columns.InsertColumn(column, position);
    AggiornaDatiDlg();
    // Selected by number, because deleted columns can make its row smaller than its index.
    SelectId(column.Number);
}

void DlgListaCampi::CancellaCampo()
{
    // The ToRemove test matters once the last listed column is deleted: no other row is left to
    // load, so m_shown remains the deleted one.
    if (m_shown.Number < 1 || !m_columns.HasColumn(m_shown.Number) || m_shown.ToRemove) {
        Beep();
        return;
    }
    if (m_shown.System) {
        PostMessage(tr("System column: cannot delete"));
        return;
    }
    // Read now, because rebuilding the list loses the current row.
    int row = CurrentRow();
    // The column is only marked and stays in m_columns with a placeholder name, so its former
    // names no longer stand in the list. AggiornaDatiDlg gives marked columns no row.
    m_shown.ToRemove = true;
    m_shown.Name = CStringW::ToIdentifier(QStringLiteral("- - - -"));
    m_shown.XmlName = m_shown.Name;
    m_shown.Visible = false;
    m_columns.SetDefCampo(m_shown, false);
    // The deleted column's unsaved edits go with it.
    m_modified = false;
    // The mark has to be clear by now: selecting a row below runs SalvaCampo, which would write
    // the old names still in the form over the placeholder.
    AggiornaDatiDlg();
    // The selection stays at the same height, on the column that followed. Deleting row 4 of five
    // leaves four rows, so row 3 is selected; with no rows left the result is -1 and nothing is
    // selected.
    if (row >= m_model->rowCount())
        row = m_model->rowCount() - 1;
    if (row >= 0)
        SelectRow(row);
}

void DlgListaCampi::Move(int step)
{
    if (!m_list->selectionModel()->hasSelection())
        return;
    if (!SalvaCampo()) {
        Beep();
        return;
    }
    const int row = CurrentRow();
    const int target = row + step;
    // A first row going up or a last row going down stays where it is.
    if (row < 0 || target < 0 || target >= m_model->rowCount())
        return;
    const int id = IdAt(row);
    const int neighbour = IdAt(target);
    int neighbourIndex = -1;
    if (id < 1 || !m_columns.FindColumn(neighbour, neighbourIndex))
        return;
    // The list also holds deleted columns: the column takes the place of its listed
    // neighbour, whatever lies between them. Down: the neighbour's index once the column
    // is taken out, plus one.
    m_columns.MoveColumn(id, neighbourIndex);
    AggiornaDatiDlg();
    SelectId(id);
}

void DlgListaCampi::SpostaSu()
{
    Move(-1);
}

void DlgListaCampi::SpostaGiu()
{
    // Even on the last row, where nothing moves, pending edits are saved first.
    Move(1);
}
