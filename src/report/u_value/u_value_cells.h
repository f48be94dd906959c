#pragma once

#include "report/layout_toolkit.h"

#include <QColor>
#include <QString>

struct DesignState;

// What every section of the U-value report writes with: one-line cells on
// the band that takes the section (the first page's column band or a
// continuation page's), framed cells, rules, filled bars, and the texts in
// the report's language. Cells are as wide as the page and `Height` high
// unless a width is given.
class UValueCells {
public:
    UValueCells(ReportToolkit& toolkit, const DesignState& state);

    ReportToolkit& Kit;
    const DesignState& State;
    const bool German;
    BandRef Band;
    int Height = 20;

    QString Tr(const char* german, const char* english) const;

    ReportObject& Text(int left, int top, const QString& text, int size, bool bold = false,
                       const QColor& colour = Qt::black);
    ReportObject& Sized(int left, int top, int width, int height, const QString& text, int size, bool bold = false,
                        const QColor& colour = Qt::black);
    ReportObject& Framed(int left, int top, int width, const QString& text, int size);
    void Line(double left, double top, double width, double height);
    void Bar(double left, double top, double width, double height, const QColor& fill);

    // The page's width as the cells take it.
    int PageWidth() const;
};

// Greek letters and signs the sections print, as their Unicode letters.
namespace UValueSigns {
inline const QString Lambda = QString(QChar(0x03BB));
inline const QString Chi = QString(QChar(0x03A7));
inline const QString Psi = QString(QChar(0x03A8));
inline const QString Delta = QString(QChar(0x0394));
inline const QString Sigma = QString(QChar(0x03A3));
inline const QString Squared = QString(QChar(0x00B2));
// What a value that cannot be computed (a division by zero) prints.
inline const QString NoValue = QString(QChar(0x2014));
}  // namespace UValueSigns

// A number in fixed notation (precision, decimals) as the report prints
// it; a value that is not a number (from a division by zero upstream) is a
// dash.
QString UValueNumber(double value, int precision, int digits);

// The top of the page footer of `band`'s page, measured from the band's top.
double FooterTopInBand(const BandRef& band);
