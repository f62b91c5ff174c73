#include "modelindexwatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

const char CheckIndexCategoryName[] = "qt.core.qabstractitemmodel.checkindex";

QtMessageHandler g_nextIndexHandler = nullptr;
int g_indexWarningsOutsideTests = 0;

void WatchIndexMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && context.category &&
        qstrcmp(context.category, CheckIndexCategoryName) == 0) {
        const QByteArray text = "invalid model index used: " + message.toLocal8Bit();
        if (QTest::currentTestFunction())
            QTest::qFail(text.constData(), context.file ? context.file : __FILE__,
                         context.file ? context.line : __LINE__);
        else
            ++g_indexWarningsOutsideTests;
    }
    // The handler below may hand a message back to the one it replaced, which can be this one.
    static thread_local bool inside = false;
    if (inside || !g_nextIndexHandler) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    inside = true;
    g_nextIndexHandler(type, context, message);
    inside = false;
}

// Qt Test installs its own handler when a test class starts to run, after the application
// object is made: the watch puts itself in front of whatever handler is current whenever the
// application delivers an event, which every test does long before it shows a view.
class IndexHandlerKeeper final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *) override
    {
        const QtMessageHandler current = qInstallMessageHandler(WatchIndexMessages);
        if (current != WatchIndexMessages)
            g_nextIndexHandler = current;
        return false;
    }
};

void InstallIndexWatch()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new IndexHandlerKeeper(application));
    qAddPostRoutine([] {
        if (g_indexWarningsOutsideTests > 0) {
            std::fprintf(stderr, "FAIL: %d invalid model index warning(s) outside a test\n",
                         g_indexWarningsOutsideTests);
            std::_Exit(1);
        }
    });
}

} // namespace

namespace kivtest {

bool WatchModelIndexWarnings()
{
    static const bool installed = [] {
        qAddPreRoutine(InstallIndexWatch);
        return true;
    }();
    return installed;
}

} // namespace kivtest
