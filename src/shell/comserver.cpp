/*
 * Queues dropped file names as QFileOpenEvent events on the application object, where the main
 * window's application-wide event filter catches them and opens the files one by one.
 */
#include "comserver.h"

#include <QCoreApplication>
#include <QFileOpenEvent>

ComServer::ComServer(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ComServer"));
}

ComServer::~ComServer() = default;

bool ComServer::DropFiles(const QStringList &fileNames)
{
    for (const QString &name : fileNames) {
        if (name.isEmpty() || name.size() > MaxDroppedNameLength)
            continue;
        if (QCoreApplication *application = QCoreApplication::instance())
            QCoreApplication::postEvent(application, new QFileOpenEvent(name));
    }
    return true;
}
