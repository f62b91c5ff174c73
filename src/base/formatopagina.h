#pragma once

#include "contcampo.h"

class QDebug;

// The page margins of a printed report, kept as a column-value map so that it travels and is
// stored inside report option records like any other map (its XML form is the map's). Values
// are whole tenths of a millimetre under fixed keys; a value of 0 is no entry, so a margin
// set to 0 and a missing one read alike. Adds no fields to the map; plain value type.
class FormatoPagina : public ContCampo
{
public:
    enum Key : int
    {
        KeyTop = 1,
        KeyBottom = 2,
        KeyLeft = 3,
        KeyRight = 4,
        KeyHeader = 7,
        KeyFooter = 8,
        KeyExtraLeft = 9,
        KeyFitPrintable = 11,
    };

    // The four margins at once, in millimetres.
    struct Margins
    {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;

        bool operator==(const Margins &other) const
        {
            return left == other.left && top == other.top && right == other.right &&
                   bottom == other.bottom;
        }
        bool operator!=(const Margins &other) const { return !(*this == other); }
    };

    // Top 25, bottom 20, left 25, right 20, header and footer 10 mm, no extra left margin,
    // widened to the printable area.
    FormatoPagina();
    // A stored map taken as it is, without defaults.
    explicit FormatoPagina(const ContCampo &map) : ContCampo(map) {}

    // Millimetres. The margin setters round up to the next tenth in single precision
    // (12.34 stores 124); the header and footer setters cut (12.39 stores 123).
    float GetMargin1() const; // top
    float GetMargin2() const; // bottom
    float GetMargin3() const; // left
    float GetMargin4() const; // right
    void SetMargin1(float mm);
    void SetMargin2(float mm);
    void SetMargin3(float mm);
    void SetMargin4(float mm);
    float GetHeader() const;
    float GetFooter() const;
    void SetHeader(float mm);
    void SetFooter(float mm);
    // Added to the left margin by the page style; set only by the stored map.
    float GetExtraLeft() const;
    bool GetFitPrintable() const;
    void SetFitPrintable(bool fit);

    Margins GetMargins() const;
    void SetMargins(const Margins &margins);

private:
    float GetTenths(int key) const;
    void SetCeiling(int key, float mm);
};

QDebug operator<<(QDebug debug, const FormatoPagina::Margins &margins);
