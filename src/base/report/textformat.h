#pragma once

#include <QString>

namespace Report {

// How a Text column's format text shortens or transforms a cell's shown text. The format
// text is a list of colon-separated tokens: "link" (the cell is a link), "symbol" (a link
// shows ">>" instead of its text), "file" (only the file name of a path), "ellipsis" (a cut
// text shows "..." where it was cut) and a non-zero number (keep that many characters from
// the start, or from the end when negative). Unknown tokens are ignored: parsing never
// fails. Plain value type.
class TextFormat
{
public:
    TextFormat() = default;
    explicit TextFormat(const QString &formatText) { Parse(formatText); }

    void Parse(const QString &formatText);
    [[nodiscard]] bool IsValid() const { return valid; }
    [[nodiscard]] bool IsLink() const { return link; }
    [[nodiscard]] bool ShowSymbol() const { return symbol; }
    // The text as a cell shows it.
    [[nodiscard]] QString Format(const QString &text) const;

    QString spec;
    QString ellipsisText = QStringLiteral("...");
    bool link = false;
    bool file = false;
    bool hasMaxLength = false;
    // Positive keeps the beginning, negative the end.
    int maxLength = 0;
    bool ellipsis = false;
    bool symbol = false;
    bool valid = true;
};

} // namespace Report
