#pragma once

#include "storage/project_table.h"

// A project-table row of a position with the wall of a new position
// (facing 8 cm at 2.3 W/mK, insulation 8 cm at 0.035, load-bearing 14 cm at
// 2.3, anchor system 17, R_si 0.13, R_se 0.04, joints 20 mm insulated with
// 0.035), one article of it.
inline ProjectRow WallRow(const char* position, int quantity, const char* article, int count, double area,
                          double horizontal, double vertical)
{
    ProjectRow r;
    r.Position = QString::fromLatin1(position);
    r.Quantity = quantity;
    r.Article = QString::fromLatin1(article);
    r.Count = count;
    r.FacingArea = area;
    r.JointLengthHorizontal = horizontal;
    r.JointLengthVertical = vertical;
    r.FacingThickness = 8;
    r.InsulationThickness = 8;
    r.BearingThickness = 14;
    r.LambdaFacing = 2.3;
    r.LambdaInsulation = 0.035;
    r.LambdaBearing = 2.3;
    r.LambdaAnchor = 17;
    r.LambdaJointHorizontal = 0.035;
    r.LambdaJointVertical = 0.035;
    r.JointWidthHorizontal = 20;
    r.JointWidthVertical = 20;
    r.Rsi = 0.13;
    r.Rse = 0.04;
    return r;
}
