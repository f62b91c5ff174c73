/*
 * Shows local help pages in a text browser and decides itself what each clicked link does.
 * ShowPageOver is the entry for callers: it picks a parent, reuses the viewer already open there
 * or makes one, and loads the page through ShowPage. Clicks arrive in FollowLink, which loads a
 * page, hands the link to the desktop or beeps. The browser keeps the history, and its signals
 * drive UpdateState, which sets the buttons and the title.
 */
#include "dlghelpviewer.h"

#include "dlgtextviewer.h"
#include "helppages.h"
#include "localfileopener.h"
#include "userdialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCodec>
#include <QVBoxLayout>

namespace {

// The pages are XHTML: each begins with its XML declaration, which the rich text reader does
// not know, so that a page would be taken for plain text. Read here and handed over without it.
class HelpTextBrowser final : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        // The base class finds and reads the resource; only HTML that arrived as raw bytes is
        // reworked, while pictures and style sheets pass through unchanged.
        const QVariant data = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || data.userType() != QMetaType::QByteArray)
            return data;
        const QByteArray bytes = data.toByteArray();
        // The encoding the page itself declares wins; UTF-8 is used when it names none.
        QString text =
            QTextCodec::codecForHtml(bytes, QTextCodec::codecForName("UTF-8"))->toUnicode(bytes);
        if (text.startsWith(QLatin1String("<?xml"))) {
            const int end = text.indexOf(QLatin1String("?>"));
            // Cuts through the two characters of the end mark: found at position 19, it makes 21
            // characters go. Without an end mark the search gives -1 and the text stays whole.
            if (end > 0)
                text.remove(0, end + 2);
        }
        return text;
    }
};

// Accepts readable files by suffix only, in upper or lower case; the content is not looked at. A
// folder is refused even when its name ends in a page suffix.
bool IsPageFile(const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        return false;
    const QString suffix = info.suffix().toLower();
    return suffix == QLatin1String("html") || suffix == QLatin1String("htm") ||
           suffix == QLatin1String("xhtml");
}

QUrl WithoutFragment(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

} // namespace

DlgHelpViewer::DlgHelpViewer(QWidget *parent) : DlgBase(parent)
{
    setObjectName(QStringLiteral("DlgHelpViewer"));
    // A window of its own, beside the one it helps with, which stays usable.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setModal(false);
    // QDialog::done honours this attribute too, so the Close button, which ends in reject, deletes
    // the window just as the title bar does. Pointers to a viewer must not be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Help"));
    resize(760, 640);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *navigation = new QHBoxLayout;
    m_back = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"), this);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_forward =
        new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"), this);
    m_forward->setObjectName(QStringLiteral("forwardButton"));
    m_contents = new QPushButton(tr("Contents"), this);
    m_contents->setObjectName(QStringLiteral("contentsButton"));
    for (QPushButton *button : {m_back, m_forward, m_contents}) {
        button->setAutoDefault(false);
        navigation->addWidget(button);
    }
    navigation->addStretch();
    layout->addLayout(navigation);

    m_browser = new HelpTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("textBrowser"));
    // Every link is looked at here first: pages open in this window, nothing else does.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    layout->addWidget(m_browser, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // A button in the action role neither accepts nor rejects, so the window stays open while
    // printing.
    QPushButton *print = buttons->addButton(tr("Print"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("printButton"));
    // Return in the page is no request to print it.
    print->setAutoDefault(false);
    layout->addWidget(buttons);

    connect(m_back, &QPushButton::clicked, this, &DlgHelpViewer::Back);
    connect(m_forward, &QPushButton::clicked, this, &DlgHelpViewer::Forward);
    connect(m_contents, &QPushButton::clicked, this, &DlgHelpViewer::Contents);
    connect(print, &QPushButton::clicked, this, &DlgHelpViewer::CmPrint);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &DlgHelpViewer::FollowLink);
    connect(m_browser, &QTextBrowser::historyChanged, this, &DlgHelpViewer::UpdateState);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &DlgHelpViewer::UpdateState);
    UpdateState();
}

DlgHelpViewer::~DlgHelpViewer() = default;

bool DlgHelpViewer::ShowPage(const QString &file)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    if (!IsPageFile(path))
        return false;
    // Reached only with a page that passed the check, so a refused file leaves the shown page and
    // the history alone.
    m_browser->setSource(QUrl::fromLocalFile(path));
    return true;
}

QUrl DlgHelpViewer::Source() const
{
    return m_browser->source();
}

QString DlgHelpViewer::PageTitle() const
{
    return m_browser->documentTitle();
}

DlgHelpViewer *DlgHelpViewer::ShowPageOver(const QString &file, QWidget *parent)
{
    // A modal dialog comes first because it blocks the other windows; a help window that is its
    // child stays usable.
    if (!parent)
        parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    // No window has the focus (the program is in the background): the main window.
    if (!parent) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow *>(window) && window->isVisible())
                parent = window;
        }
    }
    // Help asked from the help window goes to that window.
    if (auto *viewer = qobject_cast<DlgHelpViewer *>(parent)) {
        if (!viewer->ShowPage(file))
            return nullptr;
        viewer->raise();
        viewer->activateWindow();
        return viewer;
    }
    QPointer<DlgHelpViewer> viewer;
    if (parent) {
        // The parent's own child list serves as the register of open viewers, so no separate list
        // has to be kept in step when one deletes itself.
        for (QObject *child : parent->children()) {
            if (auto *open = qobject_cast<DlgHelpViewer *>(child))
                viewer = open;
        }
    } else {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *open = qobject_cast<DlgHelpViewer *>(window);
            // Viewers that have a parent belong to that window and are passed over.
            if (open && !open->parentWidget())
                viewer = open;
        }
    }
    const bool made = !viewer;
    if (made) {
        viewer = new DlgHelpViewer(parent);
        // A help window left open must not keep the program running.
        viewer->setAttribute(Qt::WA_QuitOnClose, false);
    }
    if (!viewer->ShowPage(file)) {
        // Only a window made for this request is thrown away; one that was open before keeps its
        // page.
        if (made)
            delete viewer;
        return nullptr;
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void DlgHelpViewer::Back()
{
    m_browser->backward();
}

void DlgHelpViewer::Forward()
{
    m_browser->forward();
}

void DlgHelpViewer::Contents()
{
    const QString index = kiv::HelpPages::PageFile(QLatin1String(kiv::HelpPages::IndexPage),
                                                   kiv::HelpPages::ProgramLanguage());
    if (index.isEmpty() || !ShowPage(index))
        kiv::GetUserDialogs().Beep();
}

void DlgHelpViewer::CmPrint()
{
    PrintTextDocument(m_browser->document());
}

void DlgHelpViewer::FollowLink(const QUrl &link)
{
    // Relative links are taken from the page shown: keys.html in a page of the folder "it" becomes
    // keys.html in that folder, and a bare anchor becomes the current page with that anchor.
    const QUrl target = m_browser->source().resolved(link);
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto")) {
        (void)kiv::OpenUrl(target.toString(QUrl::FullyEncoded));
        return;
    }
    if (!target.isLocalFile()) {
        kiv::GetUserDialogs().Beep();
        return;
    }
    // An anchor of the page shown: the browser only scrolls.
    if (WithoutFragment(target) == WithoutFragment(m_browser->source())) {
        m_browser->setSource(target);
        return;
    }
    // The local path carries no anchor, which is why it is put back on the address further down.
    QString file = target.toLocalFile();
    if (!QFileInfo::exists(file)) {
        // A page not translated yet: the English one, as the help does everywhere.
        file =
            kiv::HelpPages::PageFile(QFileInfo(file).fileName(), kiv::HelpPages::ProgramLanguage());
    }
    if (IsPageFile(file)) {
        QUrl page = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
        page.setFragment(target.fragment());
        m_browser->setSource(page);
        return;
    }
    // Anything else the pages link to (a picture, a document) is the desktop's to show.
    if (QFileInfo::exists(file)) {
        (void)kiv::OpenLocalFile(file);
        return;
    }
    kiv::GetUserDialogs().Beep();
}

// Runs once from the constructor, before any page, and then after each change of history or
// source. A page titled Keys gives "Help - Keys"; one without a title gives plain "Help".
void DlgHelpViewer::UpdateState()
{
    m_back->setEnabled(m_browser->isBackwardAvailable());
    m_forward->setEnabled(m_browser->isForwardAvailable());
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Help") : tr("Help - %1").arg(title));
}
