// The "Save" dialog of exports on real widgets (offscreen): names shown relative to the base
// directory, made absolute again, and a browse whose cancel keeps the typed name.
#include "kivtest.h"

#include "dlgsaveanddisplay.h"
#include "scripteddialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

// Checks how the save dialog turns names into what it shows and what it returns. The constructor
// gets a name, a file filter and a base directory; the edit field shows the name relative to that
// directory, and GetFileName makes it absolute again. The browse test replaces the program's file
// dialogs with scripted answers, so no real dialog opens.
class DlgSaveAndDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        DlgSaveAndDisplay dialog(QStringLiteral("/docs/report.pdf"), QStringLiteral("PDF (*.pdf)"),
                                 QStringLiteral("/docs"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save"));
        QCOMPARE(dialog.size(), QSize(352, 134));
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("fileNameButton")));
        auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(box);
        // The whole set of buttons is compared, so an added or missing one fails too.
        QCOMPARE(box->standardButtons(),
                 QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
        auto *display = dialog.findChild<QCheckBox *>(QStringLiteral("displayAfterSaveCheckBox"));
        QVERIFY(display);
        QCOMPARE(display->text(), QStringLiteral("Display file immediately"));
        // The box starts checked, so displaying the file is the default a user has to turn off.
        QVERIFY(dialog.IsDisplayChecked());
        display->setChecked(false);
        QVERIFY(!dialog.IsDisplayChecked());
    }

    void namesRelativeToTheBase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("fileName");
        // With the base "/docs", a name inside it loses the prefix when shown, a bare name gains
        // it when returned, and a path elsewhere stays absolute both ways.
        QTest::newRow("inside the base") << "/docs/report.pdf" << "report.pdf" << "/docs/report.pdf";
        QTest::newRow("bare name") << "notes.pdf" << "notes.pdf" << "/docs/notes.pdf";
        QTest::newRow("other directory") << "/other/x.pdf" << "/other/x.pdf" << "/other/x.pdf";
    }
    void namesRelativeToTheBase()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QString, fileName);
        DlgSaveAndDisplay dialog(name, QString(), QStringLiteral("/docs"));
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(dialog.GetFileName(), fileName);
    }

    void browse()
    {
        ScriptedDialogs dialogs;
        // The scripted object takes the place of the current one for the program's dialogs. The
        // earlier pointer is kept so that it can be put back.
        kiv::UserDialogs *previous = kiv::SetUserDialogs(&dialogs);
        DlgSaveAndDisplay dialog(QStringLiteral("/docs/report.pdf"), QStringLiteral("PDF (*.pdf)"),
                                 QStringLiteral("/docs"));
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("fileNameButton"));
        edit->setText(QStringLiteral("typed.pdf"));
        // Answers are queued before the click that uses them. The empty name is how a cancelled
        // dialog reports itself, and the typed text must survive it.
        dialogs.ExpectSaveFile(QString());  // cancelled
        button->click();
        QCOMPARE(edit->text(), QStringLiteral("typed.pdf"));
        dialogs.ExpectSaveFile(QStringLiteral("/docs/year/chosen.pdf"));
        button->click();
        QCOMPARE(dialog.GetFileName(), QStringLiteral("/docs/year/chosen.pdf"));
        // The chosen file lies in a subdirectory of the base, so only "/docs/" is cut off.
        QCOMPARE(edit->text(), QStringLiteral("year/chosen.pdf"));
        // The cancelled browse counts as a question too.
        QCOMPARE(dialogs.Questions().size(), 2);
        // The browse starts from the typed name made absolute.
        QCOMPARE(dialogs.Questions().first().detail, QStringLiteral("/docs/typed.pdf"));
        QCOMPARE(dialogs.Questions().first().text, QStringLiteral("Save file"));
        QVERIFY2(dialogs.Errors().isEmpty(), qPrintable(dialogs.Errors().join(QLatin1Char('\n'))));
        // Put back before the end of the function, where the scripted object is destroyed and a
        // pointer to it would dangle.
        kiv::SetUserDialogs(previous);
    }
};

QTEST_MAIN(DlgSaveAndDisplayTest)
#include "tst_dlgsaveanddisplay.moc"
