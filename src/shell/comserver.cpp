#include "comserver.h"

ComServer::ComServer(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ComServer"));
}

ComServer::~ComServer() = default;
