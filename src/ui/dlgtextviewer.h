#pragma once

#include "dlgbase.h"

#include <QString>

class QTextBrowser;

// TODO(issue 68): the text viewer's printing, saving and copying. Here: a read-only view of a
// plain or rich text with a Close button; a rich text's own title becomes the window title.
class DlgTextViewer : public DlgBase
{
    Q_OBJECT
public:
    explicit DlgTextViewer(QWidget *parent = nullptr);

    // Rich text is recognised; a title in its head becomes the window title.
    void SetText(const QString &text);
    // The folder its save dialogs start from.
    void SetFileName(const QString &fileName) { m_fileName = fileName; }
    [[nodiscard]] QString GetFileName() const { return m_fileName; }
    [[nodiscard]] QString GetPlainText() const;

private:
    QTextBrowser *m_view = nullptr;
    QString m_fileName;
};
