#pragma once

#include <QDate>
#include <QString>

// The parts lists of vrk-report: the parts list of a project (of the
// positions named, or of all) or, with a filter, the filtered list, written
// as PDF, page images and the text dump like the position report.
struct PartsListOptions {
    QString Project;
    QString Positions;  // "A,B": the positions taken; empty: all
    QString Filter;     // MODE[:ARG]: article:ART, flat, sleeve, pins:KIND, krt, reinforcement
    int Language = 1;
    QString Pdf;
    QString PngDir;
    double PngDpi = 150;
    QString Dump;
    QDate Date;
};

// 0 when written, 1 when an output could not be written, 2 for a bad
// filter or a project that cannot be read (the reason on standard error,
// and no output is written).
int WritePartsList(const PartsListOptions& options);
