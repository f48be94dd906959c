#pragma once

#include <QString>

class ReportDocument;
struct ReportObject;
struct ReportPage;
struct DesignState;

// What every text row of page 1 of the design report shares: the page the
// memos go on, the language, the columns and the texts of the display unit.
// Memos stand with their top left corner at the given place and run on to
// the right without wrapping.
class Page1Text {
public:
    static constexpr int kLeftColumn = 13;
    static constexpr int kRightColumn = 362;
    static constexpr int kRightValueColumn = 530;
    // One line step at size 9 (9 x 2.0) and one block step (3 x 9).
    static constexpr int kLineStep = 18;
    static constexpr int kBlockStep = 27;

    Page1Text(ReportDocument& report, ReportPage& page, const DesignState& state);

    ReportDocument& Report() { return report_; }
    ReportPage& Page() { return page_; }
    bool German() const { return german_; }
    // 223 in German, 213 in English.
    int ValueColumn() const { return german_ ? 223 : 213; }
    // The display unit's own text ("mm", "cm", "m", "Zoll", "Fuß", "Yard").
    const QString& UnitText() const { return unitText_; }
    // German or English by the report's language.
    QString Pick(const char* german, const char* english) const;

    // A memo on the page at (left, top) in Arial of `size` points.
    ReportObject& Write(double left, double top, const QString& text, double size, bool bold = false,
                        bool italic = false);
    // The same on a band of the page (the footer's texts).
    ReportObject& WriteOnBand(int band, double left, double top, const QString& text, double size);

private:
    ReportDocument& report_;
    ReportPage& page_;
    bool german_ = true;
    QString unitText_;
};

// A stored length (cm) in the display unit with `digits` decimals (never
// fewer than none) and the unit's significant digits.
QString FormatDisplayLength(const DesignState& state, float cm, int digits);
// A number fixed-point with `precision` significant digits and `digits`
// decimals; a negative count of decimals counts as none.
QString FormatReportNumber(double value, int precision, int digits);
