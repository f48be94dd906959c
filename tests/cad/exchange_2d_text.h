/*
 * Turns an element stated as outlines into the line-by-line text that the 2D parser reads. Tests
 * fill the fields, often through Rect, and call Text, which writes the head, parts, load-bearing
 * layer, openings and strengthenings in that fixed order. Counts are taken from the lists, so they
 * agree with what follows them.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Writes the text of a 2D exchange file, one value a line, as the CAD
// program lays it out, so that tests state their elements as outlines.
struct Exchange2DText {
    // Tests fill this by position, as in {5, 0, points, 1}, so the order of the members must stay.
    struct Outline {
        float Thickness = 0;
        float Bottom = 0;
        std::vector<std::pair<float, float>> Points;
        int Kind = 0;  // contours only
        int Pen = 1;
    };

    // The head values are strings so that a test can write forms a number could not hold, such as
    // "12,5".
    QString Name = QStringLiteral("W1");
    QString Grade = QStringLiteral("C30/37");
    QString Cover = QStringLiteral("3");
    QString Vs = QStringLiteral("8");
    QString Insulation = QStringLiteral("12");
    QString Ts = QStringLiteral("15");
    std::vector<Outline> Parts;
    Outline Bearing;
    std::vector<Outline> Openings;
    std::vector<Outline> Strengthenings;

    static Outline Rect(float x0, float y0, float x1, float y1)
    {
        // The four corners are not closed by a repeat of the first.
        return Outline{0, 0, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
    }

    QString Text() const
    {
        QStringList l{QStringLiteral("VRK2D"),
                      Name,
                      Grade,
                      QStringLiteral("0"),
                      QStringLiteral("0"),
                      Cover,
                      Vs,
                      Insulation,
                      Ts,
                      QStringLiteral("-"),
                      QString::number(Parts.size())};
        auto points = [&](const Outline& o) {
            // QString::number keeps six significant digits: 1234.567 is written as 1234.57.
            for (const auto& [x, y] : o.Points)
                l << QString::number(x) << QString::number(y) << QStringLiteral("0") << QString::number(o.Pen);
        };
        for (const Outline& p : Parts) {
            l << QString::number(p.Points.size()) << QString::number(p.Thickness) << QString::number(p.Bottom);
            points(p);
        }
        // The layer's Thickness is not written here; it goes into the head as Ts.
        l << QStringLiteral("-") << QString::number(Bearing.Points.size()) << QString::number(Bearing.Bottom);
        points(Bearing);
        auto contours = [&](const std::vector<Outline>& list) {
            l << QStringLiteral("-") << QString::number(list.size());
            for (const Outline& c : list) {
                // The kind stands between thickness and bottom, unlike the order in Outline.
                l << QString::number(c.Points.size()) << QString::number(c.Thickness) << QString::number(c.Kind)
                  << QString::number(c.Bottom);
                points(c);
            }
        };
        contours(Openings);
        contours(Strengthenings);
        return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
};
