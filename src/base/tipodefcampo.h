#pragma once

#include "contcampo.h"
#include "tipodatocampo.h"

#include <QMetaType>
#include <QString>

class LangModuleInfo;
class MsgBase;
class NomiCampo;
class QDebug;

// The definition of one table column: names and headers, display attributes (width,
// alignment, style, visibility, protection), the field type and further properties by key.
// A plain value type copied whole, properties included; column lists and views hold their
// own copies. GUI thread only, as the translations it reads.
class TipoDefCampo
{
public:
    // Column attributes settable from a text (SetAttribute); above 100 a property key.
    enum Attribute : int
    {
        AttrHeader1 = 1,
        AttrHeader2 = 2,
        AttrDescription = 3,
        AttrName = 4,
        AttrXmlName = 5,
        AttrVisible = 6,
        AttrWidthPx = 7,
        AttrWrapText = 8,
        AttrStyle = 9,
        AttrSystemProtected = 11,
        AttrAppProtected = 12,
        AttrMinValue = 13,
        AttrMaxValue = 14,
        AttrExcludeFromPrint = 15,
        AttrMinLength = 16,
        AttrMaxLength = 17,
        AttrFormat = 18,
        AttrWidth = 19,
    };

    // Keys of Properties.
    enum Property : int
    {
        PropPeriod = 101,
        PropPeriodBegin = 103,
        PropPeriodEnd = 104,
        PropPeriodFreq = 105,
    };

    TipoDefCampo() = default;
    // With placeholder true: the definition handed out for a column that does not exist,
    // invalid, invisible, protected and system-owned, so no caller shows or edits it.
    explicit TipoDefCampo(bool placeholder);
    // Right-aligned unless the type is Text; the width (tenths of a millimetre) truncated.
    TipoDefCampo(const NomiCampo &names, int number, const TipoDatoCampo &type, double width);
    // Name and XML name the identifier form of name; header and description name itself.
    TipoDefCampo(const QString &name, int number, const TipoDatoCampo &type, double width);

    // Translated display name of a type code (program language); empty outside 0 to 5.
    static QString TypeName(int type);
    // The name the XML form writes as "Datatype": "String", "Number", "Amount", "Date",
    // "Time", "Bool", and "Error" for any other code.
    static QString XmlTypeName(int type);
    // "Yes" or "No" in the module's language, or the program's without one.
    static QString BoolText(bool value, const LangModuleInfo *language = nullptr);
    // The application message for an error code of CheckValue or the table.
    static MsgBase ErrorMessage(int code);
    // The text of a refused typed date: the message's own text ("Invalid date") and the form
    // the program reads, as an example in the active date form: "Invalid date: type it as
    // 2024-01-31" without regional settings, "... as 31.01.2024" under a day-first one.
    static QString InvalidDateText();
    // The text of a refused number: the message's own text, the text as it came (cut when
    // long) and the form the program reads, as an example in the number settings: "Must be a
    // numeric value: "1.234,5.6", type it as 1.234.567,89".
    static QString NotNumericText(const QString &text);

    void SetName(const QString &text, bool alsoXmlName);
    void SetXmlName(const QString &text);
    void SetDatoCampo(const TipoDatoCampo &type) { DatoCampo = type; }
    QString GetProperty(int key) const;
    // Ignored for attribute 10 and the other numbers up to 100 that name no attribute.
    void SetAttribute(int attribute, const QString &value);
    // Headers, description, format, style, properties, alignment, widths and the user's
    // protection; Visible only with alsoVisible. Names, type, number and other flags stay.
    void CopyDisplayAttributes(const TipoDefCampo &other, bool alsoVisible);

    bool operator==(const TipoDefCampo &other) const;
    bool operator!=(const TipoDefCampo &other) const { return !(*this == other); }

    // Identifier in the document's language (always in identifier form).
    QString Name;
    // Language-independent identifier by which tables, scripts and exports address the
    // column; the XML form writes it as "ID".
    QString XmlName;
    QString Header1;
    // A non-empty second line makes the view show two header lines.
    QString Header2;
    QString Description;
    // Display mask for DisplayText.
    QString Format;
    // 0 left, 1 right, 2 center.
    qint32 Alignment = 0;
    // Marks a definition that a column-list merge removes; never stored.
    bool ToRemove = false;
    TipoDatoCampo DatoCampo;
    bool System = false;
    bool SystemProtected = false;
    // Last width in pixels shown by a view.
    qint32 WidthPx = 0;
    // Tenths of a millimetre.
    qint32 Width = 0;
    // Column id, unique within a column list.
    qint32 Number = 0;
    // Protected by the user.
    bool Protected = false;
    // Protected by the document's logic while the document is open; never stored.
    bool AppProtected = false;
    bool Visible = true;
    bool WrapText = false;
    // Style code (StileRiga).
    qint32 Style = 0;
    bool ExcludeFromPrint = false;
    // False only in the placeholder of a missing column.
    bool Valid = true;
    // Share of the total width in percent, for HTML output.
    double WidthPercent = 0;
    // Further attributes, keys above 100 (see Property).
    ContCampo Properties;
};

QDebug operator<<(QDebug debug, const TipoDefCampo &definition);

Q_DECLARE_METATYPE(TipoDefCampo)
