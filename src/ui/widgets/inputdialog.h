#pragma once

#include <QDate>
#include <QString>

class QWidget;

// Prompts for one value: a date, an integer, a password, a text, a date held as "yyyyMMdd"
// text, a file name. Titled with the application's name, over the parent given (none allowed).
// Each returns true when the user pressed Ok and only then writes the value; a cancelled
// prompt leaves the caller's value as it was. Unlike the message boxes they do not pause the
// progress service. Modal; GUI thread only.
namespace InputDialog {

// An invalid date starts on today; an invalid bound leaves that side open.
bool GetDate(const QString &label, QDate &date, const QDate &minimum, const QDate &maximum,
             QWidget *parent = nullptr);
// The label says the maximum unless it is the largest int; the value shown is clamped.
bool GetInteger(const QString &label, int &value, int minimum, int maximum,
                QWidget *parent = nullptr);
bool GetPassword(QString &password, QWidget *parent = nullptr);
// The same with the caller's own label; an empty label reads "Enter password".
bool GetPassword(const QString &label, QString &password, QWidget *parent);
bool GetText(const QString &label, QString &text, QWidget *parent = nullptr);
// A text that is not an eight-character date starts on today.
bool GetDateString(const QString &label, QString &date, QWidget *parent = nullptr);
// The name is shown relative to baseDirectory when it lies inside it.
bool GetFile(const QString &label, QString &fileName, const QString &filter,
             const QString &baseDirectory, QWidget *parent = nullptr);

} // namespace InputDialog
