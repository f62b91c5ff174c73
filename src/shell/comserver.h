#pragma once

#include <QObject>

// The program's automation object. COM automation exists only on Windows; here the object is
// a plain QObject that main creates and destroys in its place in the start-up order, so that
// the automation interface can be given its members (issue 40) without changing start-up.
// Owned by main (on its stack); GUI thread only.
class ComServer : public QObject
{
    Q_OBJECT
public:
    explicit ComServer(QObject *parent = nullptr);
    ~ComServer() override;
};
