/*
 * Builds three pages of a properties dialog and moves values between their widgets and the base
 * and accounting data handed in by pointer. Each constructor creates its widgets and ends by
 * calling AggiornaDatiDialog to fill them; LeggiDatiDialog later writes the values back. The
 * accounting page also remembers what its dates and currency showed when filled, and compares with
 * that on reading back, so that a value left alone is not converted again. Typed dates pass
 * through LeggiData twice, for the check on each text change and for the final reading. The
 * options and address pages copy their values across unchecked.
 */
#include "tabcontbasebase.h"

#include "cdate.h"
#include "contadatibase.h"
#include "contbase.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "filetypefilter.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "listarighe.h"
#include "storicocambi.h"
#include "tipodefcampo.h"
#include "userdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Places the label only, in column 0; the caller fills column 1, because that cell may hold a
// layout of several widgets. Making the field the buddy is what lets the & letter in the text move
// the focus to it.
QLabel *AddLabel(QGridLayout *grid, int row, const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    grid->addWidget(label, row, 0);
    return label;
}

QLineEdit *NewLineEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QCheckBox *NewCheckBox(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

// A short date field followed by a spacer, so that it does not stretch.
void AddDateRow(QGridLayout *grid, int row, QLineEdit *edit)
{
    // The line has no parent here. addLayout hands it to the grid, which then owns it together
    // with the spacer.
    auto *line = new QHBoxLayout;
    line->addWidget(edit);
    line->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(line, row, 1);
}

// A stored date in the user's short form with a four-digit year; empty when it is none.
QString DataMostrata(const QString &stored)
{
    // ConvSNumToDate4 converts in place and reports success. A stored text it cannot convert is
    // shown as an empty field, and AggiornaDatiDialog remembers that empty text as the one shown,
    // so the stored text survives as long as the field is left alone.
    CStringW text(stored);
    if (!text.ConvSNumToDate4())
        return QString();
    return text;
}

} // namespace

// ---- Accounting ----------------------------------------------------------------------

TabContBaseBase::TabContBaseBase(DatiBaseCartella *datiBase, ContaDatiBase *datiConta,
                                 QWidget *parent)
    : TabWidgetBase(parent), datiBase(datiBase), datiConta(datiConta)
{
    setObjectName(QStringLiteral("TabContBaseBase"));
    setWindowTitle(tr("Accounting"));
    auto *grid = new QGridLayout(this);
    headerLeftLineEdit = NewLineEdit(QStringLiteral("headerLeftLineEdit"), this);
    headerRightLineEdit = NewLineEdit(QStringLiteral("headerRightLineEdit"), this);
    openingDateLineEdit = NewLineEdit(QStringLiteral("openingDateLineEdit"), this);
    closingDateLineEdit = NewLineEdit(QStringLiteral("closingDateLineEdit"), this);
    basicCurrencyComboBox = new QComboBox(this);
    basicCurrencyComboBox->setObjectName(QStringLiteral("basicCurrencyComboBox"));
    // Editable, so that a currency outside the list can be typed. NoInsert keeps Enter from adding
    // the typed text as a row, which would put an entry into modelDivise that listaDivise does not
    // have.
    basicCurrencyComboBox->setEditable(true);
    basicCurrencyComboBox->setInsertPolicy(QComboBox::NoInsert);

    AddLabel(grid, 0, tr("Header &left"), headerLeftLineEdit, this);
    grid->addWidget(headerLeftLineEdit, 0, 1);
    AddLabel(grid, 1, tr("Header &right"), headerRightLineEdit, this);
    grid->addWidget(headerRightLineEdit, 1, 1);
    AddLabel(grid, 2, tr("O&pening date"), openingDateLineEdit, this);
    AddDateRow(grid, 2, openingDateLineEdit);
    AddLabel(grid, 3, tr("&Closing date"), closingDateLineEdit, this);
    AddDateRow(grid, 3, closingDateLineEdit);
    basicCurrencyLabel = AddLabel(grid, 4, tr("Basic c&urrency"), basicCurrencyComboBox, this);
    basicCurrencyLabel->setObjectName(QStringLiteral("basicCurrencyLabel"));
    grid->addWidget(basicCurrencyComboBox, 4, 1);
    // The expanding spacer in the last row takes up spare height, so the rows above stay together
    // at the top.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
    setTabOrder(headerLeftLineEdit, headerRightLineEdit);
    setTabOrder(headerRightLineEdit, openingDateLineEdit);
    setTabOrder(openingDateLineEdit, closingDateLineEdit);
    setTabOrder(closingDateLineEdit, basicCurrencyComboBox);

    // Connected before the first filling, so VerificaDate already runs from the setText calls in
    // AggiornaDatiDialog, at a moment when only one of the two fields may be filled.
    connect(openingDateLineEdit, &QLineEdit::textChanged, this, &TabContBaseBase::VerificaDate);
    connect(closingDateLineEdit, &QLineEdit::textChanged, this, &TabContBaseBase::VerificaDate);

    // The combo shows column 1 of the model, while the code to be stored is fetched by row with
    // kivGetKey. The model is still empty here; AggiornaDatiDialog fills it and then selects a
    // row.
    modelDivise = new KivPairModel(this);
    basicCurrencyComboBox->setModel(modelDivise);
    basicCurrencyComboBox->setModelColumn(1);
    // Loaded once for the life of the page. Later fillings only append codes that are missing.
    CaricaListaDivise(listaDivise);
    valid = true;
    AggiornaDatiDialog();
}

// Works in two steps through a temporary table: the currency file is loaded into rows, then the
// rows are turned into entries. If loading fails, the second step is skipped and list keeps what
// it held.
void TabContBaseBase::CaricaListaDivise(ListaContCampo &list)
{
    ListaRighe rows;
    if (StoricoCambi::Cambio_CaricaFileDivise(rows, false))
        StoricoCambi::Cambio_ListaDivise(rows, list);
}

// Field 1 is the key the search looks at; fields 3 and 4 receive the code as well, because no
// description is known. With entries CHF and EUR, a stored XAU is not found and is appended at the
// end; a second call finds it and does nothing, so repeated fillings add no duplicates. The pages
// in tabcontbasemulti.cpp use it for account lists too.
void TabContBaseBase::AggiungiSeManca(ListaContCampo &list, const QString &code)
{
    if (code.isEmpty() || list.FindByValue(1, code) >= 0)
        return;
    ContCampo entry;
    entry.SetString(1, code);
    entry.SetString(3, code);
    entry.SetString(4, code);
    list.Append(entry);
}

bool TabContBaseBase::ValuesValid()
{
    return valid;
}

// The list has one element however many dates failed, since VerificaDate joins its messages with a
// line break. That element is an empty string while the dates pass, so the size of the list says
// nothing about validity.
QStringList TabContBaseBase::ValuesErrors()
{
    return QStringList{errorText};
}

// Can be called again at any time after construction. It replaces the remembered texts along with
// the fields, so whatever was typed since the last filling is dropped.
void TabContBaseBase::AggiornaDatiDialog()
{
    headerLeftLineEdit->setText(datiBase->intestazione1);
    headerRightLineEdit->setText(datiBase->intestazione2);
    // What the fields show is remembered first: the checks the texts trigger leave an
    // untouched field alone.
    inizioMostrato = DataMostrata(datiConta->DataInizio);
    fineMostrata = DataMostrata(datiConta->DataFine);
    openingDateLineEdit->setText(inizioMostrato);
    closingDateLineEdit->setText(fineMostrata);

    // Both currencies of the accounting have to be in the list before the model is filled, because
    // the row lookup below only sees what the model holds.
    AggiungiSeManca(listaDivise, datiConta->DivisaBase);
    AggiungiSeManca(listaDivise, datiConta->Divisa2);
    modelDivise->kivFillListaCc(listaDivise, nullptr);
    basicCurrencyComboBox->setCurrentIndex(modelDivise->kivFindRowFromKey(datiConta->DivisaBase));
    // Both the row and the text are remembered: typing into an editable combo can change its text
    // while the current row stays the same, so neither alone would reveal every edit.
    rigaDivisaMostrata = basicCurrencyComboBox->currentIndex();
    testoDivisaMostrato = basicCurrencyComboBox->currentText();
    // Once transactions are locked their amounts are in this currency for good.
    basicCurrencyComboBox->setVisible(datiConta->BloccoRegistrazioni_ActualDate.isEmpty());
    // setText signals only a real change of text. This call settles valid and errorText also when
    // the fields already showed the same texts.
    VerificaDate();
}

// Converts first and then guards against readings that succeed but mean something else: a text
// without digits, a result TestaData rejects, and groups of characters too long for their place.
// On success out is in stored form. On failure it holds the typed text, except after TestaData,
// where the converted text stays; VerificaDate prints whichever it is.
bool TabContBaseBase::LeggiData(const QString &text, QString &out)
{
    CStringW date(text);
    date.ConvDateToSNum(QString());
    out = date;
    // The reading fills a missing part with today's, so a text without any digit would
    // silently become today.
    bool digits = false;
    for (const QChar c : text)
        digits = digits || c.isDigit();
    if (!digits) {
        out = text;
        return false;
    }
    if (!CDate::TestaData(out))
        return false;
    // The reading keeps the first two characters of a day or month and the first four of a
    // year, so "2025-07-01" typed in a day-first form reads as a valid but other date: a
    // group longer than its part allows is refused (shown as typed, not as it was read).
    const auto refuse = [&out, &text]() {
        out = text;
        return false;
    };
    QStringList typed;
    QString part;
    // Splits the text into runs of letters and digits: "1.7.2025" gives "1", "7" and "2025". Any
    // other character separates, and several in a row count as one separator.
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            part.append(c);
        } else if (!part.isEmpty()) {
            typed.append(part);
            part.clear();
        }
    }
    if (!part.isEmpty())
        typed.append(part);
    // One unbroken group has no places to compare, so only its length is limited: "01072025" has
    // eight characters and passes, nine are refused. The digit test above ensures that at least
    // one group exists.
    if (typed.size() == 1)
        return typed.first().size() <= 8 || refuse();
    // Finds the order of the parts from the locale's mask, taking each letter at its first
    // appearance: "dd.MM.yyyy" gives "dmy". Lower-casing is what lets the capital M of the mask
    // count as the month.
    QString order;
    for (const QChar c : GetLocaleDateMask(true)) {
        const QChar letter = c.toLower();
        if ((letter == QLatin1Char('d') || letter == QLatin1Char('m') ||
             letter == QLatin1Char('y')) &&
            !order.contains(letter))
            order.append(letter);
    }
    // More than three groups are refused in either case. If the mask does not yield all three
    // letters, the places are unknown, and up to three groups pass without the length check.
    if (typed.size() > 3 || order.size() != 3)
        return typed.size() <= 3 || refuse();
    // With "dmy" the limits are 2, 2 and 4 characters: "1.7.2025" has groups of 1, 1 and 4 and
    // passes, while "1.7.02025" fails on its third group. order.at(i) stays in range because there
    // are at most three groups and exactly three letters here.
    for (int i = 0; i < typed.size(); ++i) {
        const QString &group = typed.at(i);
        bool number = false;
        (void)group.toInt(&number);
        // A month written as a name is read by name.
        if (!number)
            continue;
        if (group.size() > (order.at(i) == QLatin1Char('y') ? 4 : 2))
            return refuse();
    }
    return true;
}

// Checks both dates on every call, whichever field changed, because valid and errorText describe
// the page as a whole and are rebuilt from nothing. It shows no message itself; ValuesValid and
// ValuesErrors hand out the result.
bool TabContBaseBase::VerificaDate()
{
    valid = true;
    errorText.clear();
    const struct
    {
        QLineEdit *edit;
        const QString &shown;
    } fields[] = {{openingDateLineEdit, inizioMostrato}, {closingDateLineEdit, fineMostrata}};
    for (const auto &field : fields) {
        const QString text = field.edit->text();
        // A text still equal to what was filled in is not read at all, so a displayed form that
        // LeggiData would refuse cannot block the dialog.
        if (text.isEmpty() || text == field.shown)
            continue;
        QString parsed;
        if (!LeggiData(text, parsed)) {
            if (!errorText.isEmpty())
                errorText += QLatin1Char('\n');
            // The message's text with the form the program reads.
            errorText += parsed + QLatin1Char(' ') + TipoDefCampo::InvalidDateText();
            valid = false;
        }
    }
    return valid;
}

// The dates are written together or not at all: if either fails the check, both stored dates stay
// as they were. Headers and currency are written regardless, and the result is true in each case,
// since a bad date is reported through ValuesValid.
bool TabContBaseBase::LeggiDatiDialog()
{
    datiBase->intestazione1 = headerLeftLineEdit->text();
    datiBase->intestazione2 = headerRightLineEdit->text();
    if (VerificaDate()) {
        const auto read = [](const QLineEdit *edit, const QString &shown, QString &stored) {
            const QString text = edit->text();
            // An untouched field keeps the stored text, also one that shows as nothing.
            if (text == shown)
                return;
            // The result of LeggiData can be dropped, because VerificaDate has just accepted this
            // same text.
            if (text.isEmpty())
                stored.clear();
            else
                (void)LeggiData(text, stored);
        };
        read(openingDateLineEdit, inizioMostrato, datiConta->DataInizio);
        read(closingDateLineEdit, fineMostrata, datiConta->DataFine);
    }
    if (basicCurrencyComboBox->currentIndex() != rigaDivisaMostrata ||
        basicCurrencyComboBox->currentText() != testoDivisaMostrato) {
        const QString text = basicCurrencyComboBox->currentText();
        // The row is looked up from the text and not taken from the current index, which may be
        // out of step after typing. A text that matches an entry is stored as that entry's key;
        // any other is taken as the code itself, so " xyz " becomes "XYZ".
        const int row = modelDivise->kivFindRowFromValue(text);
        const QString code = row >= 0 ? modelDivise->kivGetKey(row) : text;
        datiConta->DivisaBase = code.toUpper().trimmed();
    }
    return true;
}

// ---- Options -------------------------------------------------------------------------

TabContBaseOpzioni::TabContBaseOpzioni(ContaDatiBase *datiConta, ContBase *cont, QWidget *parent)
    : TabWidgetBase(parent), datiConta(datiConta), cont(cont)
{
    // cont may be null. The page then keeps the cost center option visible and uses the previous
    // year's path exactly as it is typed.
    setObjectName(QStringLiteral("TabContBaseOpzioni"));
    setWindowTitle(tr("Options"));
    auto *layout = new QVBoxLayout(this);
    dateRequiredCheckBox =
        NewCheckBox(QStringLiteral("dateRequiredCheckBox"), tr("&Transaction date required"), this);
    recalculateManuallyCheckBox = NewCheckBox(QStringLiteral("recalculateManuallyCheckBox"),
                                              tr("R&ecalculate totals manually (F9)"), this);
    auto *group = new QGroupBox(tr("File from previous year"), this);
    group->setObjectName(QStringLiteral("previousYearGroupBox"));
    auto *groupLayout = new QVBoxLayout(group);
    auto *fileLine = new QHBoxLayout;
    previousYearFileLineEdit = NewLineEdit(QStringLiteral("previousYearFileLineEdit"), group);
    previousYearFileBrowseButton = new QPushButton(tr("&Browse..."), group);
    previousYearFileBrowseButton->setObjectName(QStringLiteral("previousYearFileBrowseButton"));
    fileLine->addWidget(previousYearFileLineEdit);
    fileLine->addWidget(previousYearFileBrowseButton);
    groupLayout->addLayout(fileLine);
    previousYearSmartFillChekBox =
        NewCheckBox(QStringLiteral("previousYearSmartFillChekBox"),
                    tr("&Smart fill with transactions from previous year"), group);
    groupLayout->addWidget(previousYearSmartFillChekBox);
    minusAsSegmentSeparatorCheckBox =
        NewCheckBox(QStringLiteral("minusAsSegmentSeparatorCheckBox"),
                    tr("&Use the minus sign (-) as segments separator"), this);
    recordCostCentersAccordingToCategoryCheckBox =
        NewCheckBox(QStringLiteral("recordCostCentersAccordingToCategoryCheckBox"),
                    tr("&Records (+/-) cost centers according to the category"), this);
    layout->addWidget(dateRequiredCheckBox);
    layout->addWidget(recalculateManuallyCheckBox);
    layout->addWidget(group);
    layout->addWidget(minusAsSegmentSeparatorCheckBox);
    layout->addWidget(recordCostCentersAccordingToCategoryCheckBox);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // The box stays visible and only loses its input, so LeggiDatiDialog writes back the state it
    // was filled with.
    if (!datiConta->BloccoRegistrazioni_ActualDate.isEmpty())
        dateRequiredCheckBox->setEnabled(false);
    // Hidden, not removed: LeggiDatiDialog still reads the box, which then returns the value it
    // was filled with.
    if (cont && cont->IsContDoppia())
        recordCostCentersAccordingToCategoryCheckBox->hide();
    connect(previousYearFileBrowseButton, &QPushButton::clicked, this,
            &TabContBaseOpzioni::BrowsePreviousYear);
    AggiornaDatiDialog();
}

// Mirrors LeggiDatiDialog entry by entry. A new option needs a line in both, otherwise it would be
// shown but not kept, or overwritten with the widget's initial state.
void TabContBaseOpzioni::AggiornaDatiDialog()
{
    dateRequiredCheckBox->setChecked(datiConta->DataRegistrazioneObbligatoria);
    recalculateManuallyCheckBox->setChecked(datiConta->RicalcoloManuale);
    previousYearFileLineEdit->setText(datiConta->NomeFileAnnoPrecedente);
    previousYearSmartFillChekBox->setChecked(datiConta->RiprendiDesMovAnnoPrec);
    minusAsSegmentSeparatorCheckBox->setChecked(datiConta->usaSegnoMenoComeSeparatoreSegmenti);
    recordCostCentersAccordingToCategoryCheckBox->setChecked(datiConta->segnoCCisSegnoImporto);
}

// Check marks and plain text need no conversion, so nothing is compared with what was filled in,
// unlike the dates and the currency of the accounting page.
bool TabContBaseOpzioni::LeggiDatiDialog()
{
    datiConta->DataRegistrazioneObbligatoria = dateRequiredCheckBox->isChecked();
    datiConta->RicalcoloManuale = recalculateManuallyCheckBox->isChecked();
    datiConta->NomeFileAnnoPrecedente = previousYearFileLineEdit->text();
    datiConta->RiprendiDesMovAnnoPrec = previousYearSmartFillChekBox->isChecked();
    datiConta->usaSegnoMenoComeSeparatoreSegmenti = minusAsSegmentSeparatorCheckBox->isChecked();
    datiConta->segnoCCisSegnoImporto = recordCostCentersAccordingToCategoryCheckBox->isChecked();
    return true;
}

// The document converts the path in both directions, before the dialog opens and again on the
// chosen file. Only the line edit changes here; the data follow in LeggiDatiDialog.
void TabContBaseOpzioni::BrowsePreviousYear()
{
    KivCartella *document = cont ? cont->GetDocument() : nullptr;
    QString start = previousYearFileLineEdit->text();
    if (document) {
        start = document->AggiungiPathCartella(start);
        // If the first path does not exist on disk, a second one is derived from it by
        // CambiaPathCartella and used as the starting point without a further test.
        if (!QFileInfo::exists(start))
            start = document->CambiaPathCartella(start);
    }
    const QString chosen = kiv::GetUserDialogs().ChooseOpenFile(
        tr("File from previous year"), start, FileTypeFilterString(FileTypeFilter(1), true));
    // An empty result means that no file was chosen, and the field keeps its text.
    if (chosen.isEmpty())
        return;
    previousYearFileLineEdit->setText(document ? document->RimuoviPathCartella(chosen) : chosen);
}

// ---- Address -------------------------------------------------------------------------

TabContBaseIndirizzi::TabContBaseIndirizzi(DatiBaseCartella * /*datiBase*/,
                                           ContaDatiBase *datiConta, QWidget *parent)
    : TabWidgetBase(parent), datiConta(datiConta)
{
    setObjectName(QStringLiteral("TabContBaseIndirizzi"));
    setWindowTitle(tr("Address"));
    // Pairs each widget name with the data member it edits. The order matters: the row loop and
    // the tab order below walk these entries by position, so a new field belongs where it should
    // appear, and the rows must be adapted to it.
    const struct
    {
        const char *name;
        QString ContaDatiBase::*field;
    } fields[] = {
        {"companyLineEdit", &ContaDatiBase::csAddressCompany},
        {"nameLineEdit", &ContaDatiBase::csAddressName},
        {"street1LineEdit", &ContaDatiBase::csAddressStreet1},
        {"street2LineEdit", &ContaDatiBase::csAddressStreet2},
        {"zipLineEdit", &ContaDatiBase::csAddressZip},
        {"cityLineEdit", &ContaDatiBase::csAddressCity},
        {"stateLineEdit", &ContaDatiBase::csAddressRegion},
        {"countryLineEdit", &ContaDatiBase::csAddressCountry},
        {"webLineEdit", &ContaDatiBase::csAddressWeb},
        {"emailLineEdit", &ContaDatiBase::csAddressEmail},
        {"phoneLineEdit", &ContaDatiBase::csAddressPhone},
        {"faxLineEdit", &ContaDatiBase::csAddressFax},
        {"fiscalNumberLineEdit", &ContaDatiBase::csAddressFiscalNumber},
        {"vatNumberLineEdit", &ContaDatiBase::csAddressVatNumber},
    };
    for (const auto &field : fields)
        campi.append({NewLineEdit(QString::fromLatin1(field.name), this), field.field});

    // Ten rows; zip and city, state and country, web and e-mail, phone and fax share one.
    const QString labels[] = {tr("Company"),       tr("Name"),
                              tr("Address 1"),     tr("Address 2"),
                              tr("Zip / City"),    tr("State / Country"),
                              tr("Web / Email"),   tr("Phone / Fax"),
                              tr("Fiscal number"), tr("VAT/Sales tax number")};
    auto *grid = new QGridLayout(this);
    // field advances separately from row because rows 4 to 7 take two fields each: six single rows
    // and four pairs use up the fourteen entries. At row 4 it stands at 4 (zip, with city at 5),
    // and at row 8 it has reached 12, the fiscal number.
    int field = 0;
    for (int row = 0; row < 10; ++row) {
        const bool pair = row >= 4 && row <= 7;
        AddLabel(grid, row, labels[row], campi[field].edit, this);
        if (pair) {
            auto *line = new QHBoxLayout;
            line->addWidget(campi[field].edit);
            line->addWidget(campi[field + 1].edit);
            grid->addLayout(line, row, 1);
            field += 2;
        } else {
            grid->addWidget(campi[field].edit, row, 1);
            ++field;
        }
    }
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 10, 0);
    // Starts at 1 because each step links a field to the one before it. In a shared row the left
    // field therefore comes before the right one.
    for (int i = 1; i < campi.size(); ++i)
        setTabOrder(campi[i - 1].edit, campi[i].edit);
    AggiornaDatiDialog();
}

// The member pointer in each entry selects the text to show, so one loop serves the whole page.
// as_const keeps the loop from detaching the shared data of the vector.
void TabContBaseIndirizzi::AggiornaDatiDialog()
{
    for (const Campo &campo : std::as_const(campi))
        campo.edit->setText(datiConta->*campo.field);
}

// The same loop in the other direction, through the same member pointers, so a field added to the
// table is both shown and kept without a change here.
bool TabContBaseIndirizzi::LeggiDatiDialog()
{
    for (const Campo &campo : std::as_const(campi))
        datiConta->*campo.field = campo.edit->text();
    return true;
}
