/*
 * Builds the about box in code and fills one rich-text label from small static text functions. The
 * constructor registers the resources, loads the picture, lays out picture, scrolling text and
 * button row, and then composes the text as HTML paragraphs. Patents() and Credits() put their own
 * text together from the same kind of functions when clicked and show it in a message box over the
 * dialog. The pieces are joined as markup, so plain text from outside has to be escaped before it
 * goes in.
 */
#include "dlgabout.h"

#include "appicons.h"
#include "cprogrversion.h"
#include "kivmessagebox.h"

#include <hpdf.h>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Inserts the text as it is: a caller may pass markup such as a line break, but must escape plain
// text itself.
QString Paragraph(const QString &text)
{
    return QLatin1String("<p>") + text + QLatin1String("</p>");
}

} // namespace

// The picture lives in a static library: its resources are registered by hand, outside any
// namespace as the macro wants.
static void InitResources()
{
    Q_INIT_RESOURCE(kivui);
}

// Asked anew on each call, so a newly opened box shows the address in force at that moment.
QString DlgAbout::HomePage()
{
    return GetWebUrl(0);
}

QString DlgAbout::RightsNotice()
{
    return tr("Copyright © the Kivano developers. All rights reserved.");
}

QString DlgAbout::PatentNotice()
{
    return tr("Kivano is not covered by any patent held by its developers.");
}

QString DlgAbout::TrademarkNotice()
{
    return tr("The names of other products mentioned in this program and its documentation "
              "may be trademarks of their respective owners.");
}

// Credits() joins the entries with commas into one line, so only the first starts with a capital:
// "The Kivano development team, the translators, the testers".
QStringList DlgAbout::Contributors()
{
    return {tr("The Kivano development team"), tr("the translators"), tr("the testers")};
}

// Each library sentence is completed first and then put into the shared "This software uses %1"
// frame. The result is already a paragraph with its own style, so callers append it without
// Paragraph().
QString DlgAbout::LibraryCredits()
{
    // The libraries' names, versions and licences stay as they are in every language; the
    // words around them are translated.
    const QString qt = tr("Qt Framework %1 under the terms of the GNU LGPL license version 2.1, "
                          "copyright by its contributors.")
                           .arg(QString::fromLatin1(qVersion()));
    const QString haru = tr("LibHaru %1 under the terms of the ZLIB/LIBPNG license, copyright by "
                            "its contributors.")
                             .arg(QString::fromLatin1(HPDF_GetVersion()));
    return QLatin1String("<p style=\"font-size:small;\">") + tr("This software uses %1").arg(qt) +
           QLatin1String("<br />") + tr("This software uses %1").arg(haru) +
           QLatin1String("</p>");
}

DlgAbout::DlgAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint)
{
    // Has to come before the picture is loaded below: until the resources are registered the path
    // finds nothing and the pixmap is null.
    InitResources();
    setObjectName(QStringLiteral("DlgAbout"));
    setWindowTitle(tr("About"));
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("imageLabel"));
    const QPixmap picture(QStringLiteral(":/kiv70/resources/kivano.png"), "PNG");
    image->setPixmap(picture);
    image->setBackgroundRole(QPalette::Base);
    image->setAutoFillBackground(true);
    image->setFixedSize(picture.isNull() ? QSize() : picture.size());
    layout->addWidget(image);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Sideways scrolling is not needed: the resizable contents take the width of the view and the
    // label wraps its words to it.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *contentsLayout = new QVBoxLayout(contents);
    auto *product = new QLabel(contents);
    product->setObjectName(QStringLiteral("productLabel"));
    product->setTextFormat(Qt::RichText);
    product->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    product->setWordWrap(true);
    contentsLayout->addWidget(product);
    // The scroll area takes ownership of the contents, which were created without a parent; their
    // layout has to be in place before this call.
    scroll->setWidget(contents);
    layout->addWidget(scroll, 1);

    auto *row = new QHBoxLayout;
    auto *patents = new QPushButton(tr("Patents and legal notices"), this);
    patents->setObjectName(QStringLiteral("patentsButton"));
    // Without auto-default these two buttons do not answer Return, which is left to Close.
    patents->setAutoDefault(false);
    auto *credits = new QPushButton(tr("Credits"), this);
    credits->setObjectName(QStringLiteral("creditsButton"));
    credits->setAutoDefault(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->setCenterButtons(false);
    row->addWidget(patents);
    row->addWidget(credits);
    row->addStretch();
    row->addWidget(buttons);
    layout->addLayout(row);

    // Close has the reject role; connecting clicked() to accept() makes it end with Accepted, the
    // same result as a mouse press in the box.
    connect(buttons, &QDialogButtonBox::clicked, this, &QDialog::accept);
    connect(patents, &QPushButton::clicked, this, &DlgAbout::Patents);
    connect(credits, &QPushButton::clicked, this, &DlgAbout::Credits);

    QString text = Paragraph(GetProgramVersionText());
    QString version = tr("Version %1").arg(GetProgramVersionString());
    // The address comes from the settings or the environment, so it is escaped; without one the
    // version paragraph keeps its single line.
    const QString homePage = HomePage();
    if (!homePage.isEmpty())
        version += QLatin1String("<br />") + tr("Homepage %1").arg(homePage.toHtmlEscaped());
    text += Paragraph(version);
    text += Paragraph(RightsNotice());
    text += LibraryCredits();
    text += Paragraph(QStringLiteral("<br />"));
    product->setText(text);
    product->setBackgroundRole(QPalette::Window);
    product->setAutoFillBackground(true);
    // A picture 400 pixels wide gives a box 424 wide; without a picture the width is 480.
    resize(picture.isNull() ? 480 : picture.width() + 24, 360);
}

void DlgAbout::Patents()
{
    const QString text = Paragraph(RightsNotice()) + Paragraph(PatentNotice()) +
                         Paragraph(TrademarkNotice()) + LibraryCredits();
    KivMessageBox::InformationButton(text, QMessageBox::Close, this);
}

QString DlgAbout::ThanksNotice()
{
    return tr("We would like to thank our employees and contributors, whose efforts make this "
              "software what it is. These people have helped by writing code and documentation, "
              "and by testing. They have created and maintained this product and our web sites.");
}

void DlgAbout::Credits()
{
    const QString text =
        Paragraph(ThanksNotice()) + Paragraph(Contributors().join(QLatin1String(", ")));
    KivMessageBox::InformationButton(text, QMessageBox::Close, this);
}

// Receives the presses that no child widget takes, for example on the picture; a press on a button
// stays with the button and does not close the box.
void DlgAbout::mousePressEvent(QMouseEvent *event)
{
    QDialog::mousePressEvent(event);
    accept();
}
