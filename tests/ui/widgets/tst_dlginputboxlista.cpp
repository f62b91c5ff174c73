/*
 * Checks a dialog that lets the user pick one row of a list and hands back its key and its text.
 * The rows come either from a ListaContCampo or from a model owned by the caller, and a key can be
 * preselected once they are set. Key and value line are separate results: choosing a row sets
 * both, while typing changes the value alone. Most checks work on the dialog without showing it;
 * mouse clicks and the OK button go through exec().
 */
#include "kivtest.h"

#include "contcampo.h"
#include "dlginputboxlista.h"
#include "kivpairmodel.h"
#include "listacontcampo.h"
#include "modaldialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace {

// Pick-list rows: key in column 1, shown text in column 3.
ListaContCampo Values()
{
    // The two lists below run in parallel: entry i of each makes one row, such as key "1020" with
    // text "1020 Bank".
    ListaContCampo list;
    const QStringList keys = {"1000", "1020", "2000"};
    const QStringList texts = {"1000 Cash", "1020 Bank", "2000 Suppliers"};
    for (int i = 0; i < keys.size(); ++i) {
        ContCampo row;
        row.SetString(1, keys.at(i));
        row.SetString(3, texts.at(i));
        list.Append(row);
    }
    return list;
}

QListView *View(QDialog *dialog)
{
    // Looked up by object name, so renaming the widget in the dialog makes this return null.
    return dialog->findChild<QListView *>(QStringLiteral("valuesListView"));
}

QLineEdit *ValueEdit(QDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("valueLineEdit"));
}

} // namespace

// The select-value dialog: preselection, the chosen key, the value line and help.
class TestDlgInputBoxLista : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void doubleClickAcceptsWithThatKey();
    void unknownKeyLeavesNoCurrentRow();
    void messageAndTitle();
    void helpTopic_data();
    void helpTopic();
    void valueLineFollowsTheChoiceOnly();
    void callersModel();
};

void TestDlgInputBoxLista::doubleClickAcceptsWithThatKey()
{
    DlgInputBoxLista dialog(QStringLiteral("Choose an account"));
    dialog.SetListaValori(Values());
    // Starts on another row, so the "2000" at the end can only come from the mouse.
    dialog.SelezionaChiave(QStringLiteral("1000"));
    ModalDialogs answers;
    answers.Run<DlgInputBoxLista>([](DlgInputBoxLista *shown) {
        QListView *view = View(shown);
        // Row 2 is the third entry, "2000 Suppliers". Column 1 is the one the view shows; for
        // another column visualRect() would be empty and the check below would fail.
        const QRect rect = view->visualRect(view->model()->index(2, 1));
        QVERIFY(rect.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetChiaveSelezionata(), QStringLiteral("2000"));
    QCOMPARE(dialog.GetValore(), QStringLiteral("2000 Suppliers"));
}

void TestDlgInputBoxLista::unknownKeyLeavesNoCurrentRow()
{
    DlgInputBoxLista dialog(QStringLiteral("Choose"));
    dialog.SetListaValori(Values());
    dialog.SelezionaChiave(QStringLiteral("9999"));
    QVERIFY(!View(&dialog)->currentIndex().isValid());
    QVERIFY(ValueEdit(&dialog)->text().isEmpty());
    ModalDialogs answers;
    answers.Press<DlgInputBoxLista>(QDialogButtonBox::Ok);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // OK is accepted without a current row, so callers get an empty key together with Accepted.
    QCOMPARE(dialog.GetChiaveSelezionata(), QString());
}

void TestDlgInputBoxLista::messageAndTitle()
{
    // Braces, because with round brackets this line would declare a function instead of a dialog.
    DlgInputBoxLista silent{QString()};
    DlgInputBoxLista speaking(QStringLiteral("Choose the column"));
    DlgInputBoxLista titled(QStringLiteral("Sort by"), QString(), QString());
    auto *silentLabel = silent.findChild<QLabel *>(QStringLiteral("messageLabel"));
    auto *label = speaking.findChild<QLabel *>(QStringLiteral("messageLabel"));
    // isHidden() reads the widget's own flag; isVisible() would be false for both labels, as
    // neither dialog is shown.
    QVERIFY(silentLabel->isHidden());
    QVERIFY(!label->isHidden());
    QCOMPARE(label->text(), QStringLiteral("Choose the column"));
    QCOMPARE(speaking.windowTitle(), QStringLiteral("Select value"));
    QCOMPARE(titled.windowTitle(), QStringLiteral("Sort by"));
    QCOMPARE(speaking.size(), QSize(312, 316));
    speaking.SetValueEditVisible(false);
    QVERIFY(ValueEdit(&speaking)->isHidden());
}

void TestDlgInputBoxLista::helpTopic_data()
{
    QTest::addColumn<QString>("helpId");
    QTest::addColumn<QString>("topic");
    QTest::newRow("given") << "ConvertFile" << "ConvertFile";
    // An empty help id falls back to the class name of the dialog.
    QTest::newRow("none") << "" << "DlgInputBoxLista";
}

void TestDlgInputBoxLista::helpTopic()
{
    QFETCH(QString, helpId);
    QFETCH(QString, topic);
    HelpTopics help;
    DlgInputBoxLista dialog(QString(), QStringLiteral("Choose"), helpId);
    ModalDialogs::PressButton(&dialog, QDialogButtonBox::Help);
    QCOMPARE(help.topics, QStringList(topic));
}

void TestDlgInputBoxLista::valueLineFollowsTheChoiceOnly()
{
    DlgInputBoxLista dialog(QStringLiteral("Choose"));
    dialog.SetListaValori(Values());
    dialog.SelezionaChiave(QStringLiteral("1020"));
    QCOMPARE(dialog.GetValore(), QStringLiteral("1020 Bank"));
    View(&dialog)->setCurrentIndex(View(&dialog)->model()->index(0, 1));
    QCOMPARE(dialog.GetValore(), QStringLiteral("1000 Cash"));
    // Typed text is added to the value, but the current row and with it the key stay as they were.
    QTest::keyClicks(ValueEdit(&dialog), QStringLiteral(" extra"));
    QCOMPARE(dialog.GetValore(), QStringLiteral("1000 Cash extra"));
    QCOMPARE(dialog.GetChiaveSelezionata(), QStringLiteral("1000"));
    dialog.SetValore(QStringLiteral("set"));
    QCOMPARE(dialog.GetValore(), QStringLiteral("set"));
    QCOMPARE(dialog.GetChiaveSelezionata(), QStringLiteral("1000"));
}

void TestDlgInputBoxLista::callersModel()
{
    // Declared before the dialog, so it is destroyed after it; the view works on this very object.
    KivPairModel model;
    model.kivAddPair(QStringLiteral("EUR"), QStringLiteral("Euro"));
    model.kivAddPair(QStringLiteral("CHF"), QStringLiteral("Swiss franc"));
    DlgInputBoxLista dialog(QStringLiteral("Currency"));
    dialog.SetModelloValori(&model);
    // Null is ignored, so the model set before stays in the view.
    dialog.SetModelloValori(nullptr); // changes nothing
    QCOMPARE(View(&dialog)->model(), &model);
    dialog.SelezionaChiave(QStringLiteral("CHF"));
    QCOMPARE(dialog.GetValore(), QStringLiteral("Swiss franc"));
    QCOMPARE(dialog.GetChiaveSelezionata(), QStringLiteral("CHF"));
}

QTEST_MAIN(TestDlgInputBoxLista)
#include "tst_dlginputboxlista.moc"
