// The favourite files: the list model (names, missing files, drops from the desktop) and the
// "Favorites" dialog on real widgets (offscreen) with the modal helper and scripted file
// choices: the limit of the list, apply, cancel, open and the buttons' states.
#include "kivtest.h"

#include "modaldialogs.h"
#include "scripteddialogs.h"

#include "dlgfileslist.h"
#include "impostazionibase.h"
#include "localfileopener.h"
#include "qfilelistmodel.h"

#include <QBrush>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

// Drives the favourites list at two levels: the model tests hand mime data straight to
// dropMimeData and compare the whole string list, and the dialog tests click child widgets found
// by object name and read back GetFileList and GetSelectedFile. The slots share one temporary
// folder, filled on demand and not emptied between them, so each slot uses file names of its own.
// Message boxes, file choices and the modal dialog itself are answered by scripts, which must be
// queued before the click or call that opens them, because that call returns only when the dialog
// has closed.
class TestFavoriteFiles : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object; the folder and everything in it go when it is destroyed.
    QTemporaryDir m_dir;

    // Gives the full path of a file in the shared folder and creates it with one byte if it isn't
    // there yet. Asking twice for a name gives the same path and leaves the file alone.
    QString File(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        if (!QFile::exists(path)) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("x");
        }
        return path;
    }
    // Numbers the files from 0: Files("sel", 3) makes sel0.ac2, sel1.ac2 and sel2.ac2, so
    // files.at(1) is sel1.ac2. The prefix must hold no place marker such as %1, or the second
    // arg() would fill that one too.
    QStringList Files(const QString &prefix, int count)
    {
        QStringList files;
        for (int i = 0; i < count; ++i)
            files.append(File(QStringLiteral("%1%2.ac2").arg(prefix).arg(i)));
        return files;
    }
    // The caller owns the result. Text with "://" in it becomes a URL as it stands; everything
    // else is taken as a local path and turned into a file URL, the form in which a desktop
    // delivers dropped files.
    static QMimeData *Urls(const QStringList &paths)
    {
        auto *data = new QMimeData;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(path.contains(QLatin1String("://")) ? QUrl(path)
                                                             : QUrl::fromLocalFile(path));
        data->setUrls(urls);
        return data;
    }
    // Finds by object name, not by the label, and gives null when the dialog has no such button.
    static QPushButton *Button(QWidget *dialog, const char *name)
    {
        return dialog->findChild<QPushButton *>(QLatin1String(name));
    }
    // The dialog must have a button box named "buttonBox", which is used unchecked; a standard
    // button the box doesn't have comes back as null.
    static QPushButton *BoxButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }

private slots:
    // Runs once before the other slots. If it fails, Qt Test runs none of them, so they can rely
    // on the folder.
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }

    void modelRoles()
    {
        const QString present = File(QStringLiteral("present.ac2"));
        // The folder "gone" is never made, so this path cannot exist.
        const QString missing = m_dir.filePath(QStringLiteral("gone/missing.ac2"));
        QFileListModel model;
        model.setStringList({present, missing});
        const QModelIndex first = model.index(0);
        const QModelIndex second = model.index(1);
        QCOMPARE(first.data(Qt::DisplayRole).toString(), QStringLiteral("present.ac2"));
        QCOMPARE(first.data(Qt::EditRole).toString(), present);
        QCOMPARE(first.data(Qt::ToolTipRole).toString(), present);
        QVERIFY(!first.data(Qt::ForegroundRole).isValid());
        QCOMPARE(first.data(Qt::UserRole + 1).toString(), present);
        QCOMPARE(second.data(Qt::DisplayRole).toString(), QStringLiteral("missing.ac2"));
        QCOMPARE(second.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("File \"%1\" doesn't exist").arg(missing));
        QCOMPARE(second.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        // A row lacks the drop flag and the edit flag: nothing can be dropped onto a file or typed
        // over it. The invalid index, which stands for the space between and around the rows,
        // takes the drops instead.
        QCOMPARE(model.flags(first),
                 Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
        QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsDropEnabled);
        QVERIFY(model.mimeTypes().contains(QStringLiteral("text/uri-list")));
        // The file URLs come in addition to at least one other type and don't replace the model's
        // own.
        QVERIFY(model.mimeTypes().size() > 1);
    }

    // Rows a, b, c, d; what is dropped at which row; the list afterwards ("+n": the n-th new
    // file, "=x": an existing name x).
    void drops_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("expected");
        // The row counts from 0 and the title from 1: row 2 is c, and the new files go in before
        // it in the order in which they were dropped.
        QTest::newRow("three between rows 2 and 3")
            << QStringList{"+1", "+2", "+3"} << 2
            << QStringList{"a", "b", "+1", "+2", "+3", "c", "d"};
        // Row 0 is a special case: the file goes to the end and not before a.
        QTest::newRow("above row 0 appends") << QStringList{"+1"} << 0
                                             << QStringList{"a", "b", "c", "d", "+1"};
        // Qt passes row -1 when the drop is not between two rows.
        QTest::newRow("beside the rows appends") << QStringList{"+1", "+2"} << -1
                                                 << QStringList{"a", "b", "c", "d", "+1", "+2"};
        // A row beyond the four listed is no error and counts as the end.
        QTest::newRow("past the end") << QStringList{"+1"} << 99
                                      << QStringList{"a", "b", "c", "d", "+1"};
        // This row and the next three drop things the list refuses: a folder, a file already
        // listed, one that doesn't exist and an address that is not local. The list stays as it
        // was.
        QTest::newRow("folder") << QStringList{"=folder"} << 1
                                << QStringList{"a", "b", "c", "d"};
        QTest::newRow("listed file") << QStringList{"=c"} << 1 << QStringList{"a", "b", "c", "d"};
        QTest::newRow("missing file") << QStringList{"=nothing.ac2"} << 1
                                      << QStringList{"a", "b", "c", "d"};
        QTest::newRow("web address") << QStringList{"http://example.invalid/x.ac2"} << 1
                                     << QStringList{"a", "b", "c", "d"};
        // Refused entries use up no row. The folder and a are skipped, +1 goes in at row 3 and +2
        // at row 4, which pushes d to row 5.
        QTest::newRow("mixed") << QStringList{"=folder", "+1", "=a", "+2"} << 3
                               << QStringList{"a", "b", "c", "+1", "+2", "d"};
    }
    void drops()
    {
        QFETCH(QStringList, dropped);
        QFETCH(int, row);
        QFETCH(QStringList, expected);
        // A folder for each data row, so that a new1.ac2 made for one row is not there in the
        // next.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        // Turns the short names of the table into paths: "+1" becomes new1.ac2, "=c" and "c" both
        // become c, and a web address stays as it is. The dropped and the expected names go
        // through the same function, so they can be compared as full paths.
        const auto path = [&dir](const QString &name) {
            if (name.contains(QLatin1String("://")))
                return name;
            const QString bare = name.startsWith(QLatin1Char('=')) || name.startsWith(QLatin1Char('+'))
                                     ? name.mid(1)
                                     : name;
            const QString full = dir.filePath(name.startsWith(QLatin1Char('+'))
                                                  ? QStringLiteral("new%1.ac2").arg(bare)
                                                  : bare);
            // Creates plain names, the "+n" files and one-letter "=" names. The longer "=" names
            // are left alone: "=folder" must stay a folder and "=nothing.ac2" must stay missing.
            if (!name.startsWith(QLatin1Char('=')) || bare.size() == 1) {
                QFile file(full);
                if (file.open(QIODevice::WriteOnly))
                    file.write("x");
            }
            return full;
        };
        QFileListModel model;
        model.setStringList({path("a"), path("b"), path("c"), path("d")});
        QStringList urls;
        for (const QString &name : qAsConst(dropped))
            urls.append(path(name));
        // The model only reads the mime data, so the test keeps and deletes it.
        const std::unique_ptr<QMimeData> data(Urls(urls));
        // The result is true even when every entry is refused: it says that the data held URLs,
        // not that the list grew.
        QVERIFY(model.dropMimeData(data.get(), Qt::CopyAction, row, 0, QModelIndex()));
        QStringList paths;
        for (const QString &name : qAsConst(expected))
            paths.append(path(name));
        QCOMPARE(model.stringList(), paths);
    }

    // The model sets no limit of its own and takes all the files; the limit of 16 is checked by
    // the dialog on Apply and Open.
    void dropOfAThousandFiles()
    {
        const QStringList many = Files(QStringLiteral("many"), 1000);
        QFileListModel model;
        model.setStringList({many.first()});
        const std::unique_ptr<QMimeData> data(Urls(many));
        QVERIFY(model.dropMimeData(data.get(), Qt::CopyAction, -1, 0, QModelIndex()));
        // The one already listed is skipped: the others follow it in their order.
        QCOMPARE(model.stringList(), many);
    }

    void dropWithoutUrls()
    {
        QFileListModel model;
        model.setStringList({File(QStringLiteral("one.ac2"))});
        QMimeData data;
        // Text that reads like a path is not a URL and is refused, although the file may well
        // exist.
        data.setText(QStringLiteral("/etc/passwd"));
        QVERIFY(!model.dropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex()));
        QCOMPARE(model.rowCount(), 1);
        // Null data is refused with false as well.
        QVERIFY(!model.dropMimeData(nullptr, Qt::CopyAction, 0, 0, QModelIndex()));
    }

    void buttonsFollowTheSelection()
    {
        const QStringList files = Files(QStringLiteral("sel"), 3);
        DlgFilesList dialog(files);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Favorites"));
        // These four act on the current row, so they stay disabled until there is one. Adding and
        // removing are enabled from the start.
        const QList<QPushButton *> needSelection = {
            BoxButton(&dialog, QDialogButtonBox::Open), Button(&dialog, "moveUpButton"),
            Button(&dialog, "moveDownButton"), Button(&dialog, "openFolderButton")};
        for (QPushButton *button : needSelection)
            QVERIFY(button && !button->isEnabled());
        QVERIFY(Button(&dialog, "addFileButton")->isEnabled());
        QVERIFY(Button(&dialog, "removeFileButton")->isEnabled());
        QVERIFY(!BoxButton(&dialog, QDialogButtonBox::Apply)->isEnabled());
        auto *view = dialog.findChild<QListView *>(QStringLiteral("filesListView"));
        // The row is set by code and not by a mouse click, so the buttons must follow the view's
        // current row itself.
        view->setCurrentIndex(view->model()->index(1, 0));
        for (QPushButton *button : needSelection)
            QVERIFY(button->isEnabled());
        QCOMPARE(dialog.GetSelectedFile(), files.at(1));

        QStringList opened;
        // The opener is global. The lambda records the path in place of opening a desktop window,
        // and the previous opener is put back right after the click because the lambda refers to a
        // local list.
        const auto previous = kiv::SetLocalFileOpener([&opened](const QString &path) {
            opened.append(path);
            return true;
        });
        Button(&dialog, "openFolderButton")->click();
        kiv::SetLocalFileOpener(previous);
        // The opener gets the folder that holds the selected file, not the file.
        QCOMPARE(opened, QStringList{m_dir.path()});

        // Moving swaps with the neighbour, keeps the file selected and is a change to apply.
        Button(&dialog, "moveUpButton")->click();
        QCOMPARE(dialog.GetSelectedFile(), files.at(1));
        QVERIFY(BoxButton(&dialog, QDialogButtonBox::Apply)->isEnabled());
        // By number the order is 1, 0, 2 after the first move up. This second one changes nothing,
        // and the two moves down give 0, 1, 2 and then 0, 2, 1.
        Button(&dialog, "moveUpButton")->click(); // already on top
        Button(&dialog, "moveDownButton")->click();
        Button(&dialog, "moveDownButton")->click();
        BoxButton(&dialog, QDialogButtonBox::Apply)->click();
        // The list is read after Apply, since GetFileList gives the applied list and not what the
        // view shows at the moment.
        QCOMPARE(dialog.GetFileList(), (QStringList{files.at(0), files.at(2), files.at(1)}));
        QVERIFY(!BoxButton(&dialog, QDialogButtonBox::Apply)->isEnabled());
        // The moved file is still selected, now in the last row, so it is the one that goes.
        Button(&dialog, "removeFileButton")->click();
        BoxButton(&dialog, QDialogButtonBox::Apply)->click();
        QCOMPARE(dialog.GetFileList(), (QStringList{files.at(0), files.at(2)}));
    }

    void moreThanSixteenFilesAreRefused()
    {
        const QStringList files = Files(QStringLiteral("limit"), 17);
        // Starts with limit1 to limit16, exactly the 16 files that are allowed; limit0 is kept
        // back as the one too many.
        DlgFilesList dialog(files.mid(1));
        auto *apply = BoxButton(&dialog, QDialogButtonBox::Apply);
        auto *view = dialog.findChild<QListView *>(QStringLiteral("filesListView"));
        const std::unique_ptr<QMimeData> data(Urls({files.first()}));
        // The drop itself succeeds and the view holds 17 files; the refusal comes only with Apply.
        QVERIFY(view->model()->dropMimeData(data.get(), Qt::CopyAction, -1, 0, QModelIndex()));
        QVERIFY(apply->isEnabled());
        ModalDialogs answers;
        // Queued before the click, because the click doesn't return until the message box is
        // answered.
        answers.Press<QMessageBox>(QMessageBox::Ok);
        apply->click();
        // value(0) gives an empty entry if no box came up, so the comparison fails without reading
        // past the end of the list.
        QCOMPARE(answers.Answered().value(0).text,
                 QStringLiteral("Can't have more than 16 files in the list"));
        QCOMPARE(answers.Answered().value(0).parent, &dialog);
        // A refused Apply loses nothing: the change stays pending and the button enabled, while
        // GetFileList still gives the 16 files applied last.
        QVERIFY(apply->isEnabled());
        QCOMPARE(dialog.GetFileList(), files.mid(1));
        // Open refuses the same way and keeps the dialog open.
        view->setCurrentIndex(view->model()->index(0, 0));
        // Without this the dialog would be hidden anyway, and the visibility check below would say
        // nothing about Open.
        dialog.show();
        answers.Press<QMessageBox>(QMessageBox::Ok);
        BoxButton(&dialog, QDialogButtonBox::Open)->click();
        QVERIFY(dialog.isVisible());
        // 0 is QDialog::Rejected, so the dialog was not accepted.
        QCOMPARE(dialog.result(), 0);
        // Sixteen go.
        view->model()->removeRows(0, 1);
        // 17 - 1 = 16 files, the limit itself, and the same button now applies them without a
        // message.
        apply->click();
        QCOMPARE(dialog.GetFileList().size(), 16);
        QVERIFY(!apply->isEnabled());
    }

    void addingPutsEachFileOnTop()
    {
        ImpostazioniBase settings;
        ImpostazioniBase *previous = GetImpostazioniBase();
        // The dialog reads and writes the last folder through the global settings, so a local
        // object takes their place for this test and the previous one is set again at the end.
        SetImpostazioniBase(&settings);
        settings.OpenFileLastDirectory = QStringLiteral("/start/here");
        const QString old = File(QStringLiteral("old.ac2"));
        const QString first = File(QStringLiteral("first.ac2"));
        // The second file lies in another folder, which shows whose folder is remembered: that of
        // the last file chosen.
        QTemporaryDir other;
        const QString second = other.filePath(QStringLiteral("second.ac2"));
        // The temporary object creates an empty file and closes it at the end of the statement.
        QFile(second).open(QIODevice::WriteOnly);
        DlgFilesList dialog({old});
        ScriptedDialogs dialogs;
        dialogs.ExpectOpenFiles({first, second});
        Button(&dialog, "addFileButton")->click();
        // The file choice started in the folder held by the settings.
        QCOMPARE(dialogs.Questions().value(0).detail, QStringLiteral("/start/here"));
        QCOMPARE(dialog.GetSelectedFile(), second);
        QVERIFY(BoxButton(&dialog, QDialogButtonBox::Apply)->isEnabled());
        BoxButton(&dialog, QDialogButtonBox::Apply)->click();
        // Each file goes above the ones before it: old, then first above old, then second above
        // both. The order chosen therefore ends up reversed.
        QCOMPARE(dialog.GetFileList(), (QStringList{second, first, old}));
        QCOMPARE(QDir(settings.OpenFileLastDirectory).absolutePath(), other.path());
        // A cancelled choice adds nothing.
        dialogs.ExpectOpenFiles({});
        Button(&dialog, "addFileButton")->click();
        // The last change was applied before, so an enabled button here would mean that the
        // cancelled choice had counted as a change.
        QVERIFY(!BoxButton(&dialog, QDialogButtonBox::Apply)->isEnabled());
        SetImpostazioniBase(previous);
    }

    // What the caller gets back: the applied list whatever closed the dialog, the file to
    // open only when it was accepted.
    void runDialog()
    {
        const QStringList files = Files(QStringLiteral("run"), 3);
        QWidget parent;
        ModalDialogs answers;
        // Cancel without Apply: the list as it was.
        answers.Run<DlgFilesList>([](DlgFilesList *shown) {
            Button(shown, "removeFileButton")->click();
            ModalDialogs::PressButton(shown, QDialogButtonBox::Cancel);
        });
        QStringList list = files;
        // A value left over from before, to show that a cancelled dialog clears it.
        QString selected = QStringLiteral("stale");
        QVERIFY(!RunFavoriteFilesDialog(&parent, list, selected));
        QCOMPARE(list, files);
        QVERIFY(selected.isEmpty());
        // Cancel after Apply: the applied list.
        answers.Run<DlgFilesList>([](DlgFilesList *shown) {
            auto *view = shown->findChild<QListView *>(QStringLiteral("filesListView"));
            view->setCurrentIndex(view->model()->index(0, 0));
            Button(shown, "removeFileButton")->click();
            ModalDialogs::PressButton(shown, QDialogButtonBox::Apply);
            // The first removal was applied and stays; this second one comes after Apply and is
            // dropped by Cancel. Of three files the last two remain.
            Button(shown, "removeFileButton")->click();
            ModalDialogs::PressButton(shown, QDialogButtonBox::Cancel);
        });
        QVERIFY(!RunFavoriteFilesDialog(&parent, list, selected));
        QCOMPARE(list, files.mid(1));
        // A double click applies, closes and names the file.
        answers.Run<DlgFilesList>([](DlgFilesList *shown) {
            auto *view = shown->findChild<QListView *>(QStringLiteral("filesListView"));
            view->model()->removeRows(0, 1);
            // Measured after the removal, when run1 has moved up to row 0.
            const QRect rect = view->visualRect(view->model()->index(0, 0));
            // An item view accepts a double click only on the item that was pressed last, so a
            // plain click comes first.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        });
        // The run before left two files in the list, so it starts again from all three.
        list = files;
        QVERIFY(RunFavoriteFilesDialog(&parent, list, selected));
        QCOMPARE(list, files.mid(1));
        QCOMPARE(selected, files.at(1));
        // Each queued script was used, so none of the three runs went by without its dialog.
        QCOMPARE(answers.Remaining(), 0);
    }
};

QTEST_MAIN(TestFavoriteFiles)
#include "tst_favoritefiles.moc"
