#pragma once

// Positions the benchmarks share, as field lines.

#include <QString>

#include <algorithm>

inline QString DefaultPanel()
{
    return QStringLiteral("AnchorSystem=2\n");
}

// 1500 x 400 cm with ten rectangular, ten round and ten polygonal openings
// in a row of bays, and the pin grid entered as 32 x 32.
inline QString LargestPanel()
{
    QString t =
        QStringLiteral("AnchorSystem=2\nPanelLength=1500\nHeightLeft=400\nHeightRight=400\nInsulationThickness=12\n"
                       "PinGridMode=2\nPinGridSize[0]=32\nPinGridSize[1]=32\n"
                       "RectOpeningCount=10\nRoundOpeningCount=10\nPolyOpeningCount=10\n");
    for (int i = 1; i <= 10; ++i) {
        const double x = 20 + (i - 1) * 147.0;
        t += QStringLiteral("RectOpenings[%1].X=%2\nRectOpenings[%1].Y=40\nRectOpenings[%1].Length=40\n"
                            "RectOpenings[%1].Height=60\n")
                 .arg(i)
                 .arg(x);
        t += QStringLiteral("RoundOpenings[%1].X=%2\nRoundOpenings[%1].Y=180\nRoundOpenings[%1].Diameter=40\n"
                            "RoundOpenings[%1].EndAngle=360\nRoundOpeningMovable[%1]=1\n")
                 .arg(i)
                 .arg(x + 60);
        t += QStringLiteral("PolyOpenings[%1].X=%2\nPolyOpenings[%1].Y=280\nPolyOpeningVertexCount[%1]=3\n"
                            "PolyOpeningVertices[%1][1].X=40\nPolyOpeningVertices[%1][1].Y=0\n"
                            "PolyOpeningVertices[%1][2].X=20\nPolyOpeningVertices[%1][2].Y=50\n"
                            "PolyOpeningVertices[%1][3].X=0\nPolyOpeningVertices[%1][3].Y=0\n")
                 .arg(i)
                 .arg(x + 20);
    }
    return t;
}

// A panel of the scaling table: `length` x 300 cm with `openings` openings
// (a third of each kind: a rectangular, a round and a triangular one in
// each of openings / 3 bays along the panel) and the pin grid entered as
// grid x grid, which the rules raise only where the largest spacing asks.
inline QString ScalingPanel(int length, int openings, int grid)
{
    QString t = QStringLiteral("AnchorSystem=2\nPanelLength=%1\nHeightLeft=300\nHeightRight=300\n"
                               "InsulationThickness=12\nPinGridMode=2\nPinGridSize[0]=%2\nPinGridSize[1]=%2\n"
                               "PinGridAspectCheck=0\n")
                    .arg(length)
                    .arg(grid);
    const int each = openings / 3;
    t += QStringLiteral("RectOpeningCount=%1\nRoundOpeningCount=%1\nPolyOpeningCount=%1\n").arg(each);
    const double bay = each > 0 ? double(length) / each : 0;
    const double size = std::min(bay * 0.25, 60.0);
    for (int i = 1; i <= each; ++i) {
        const double x = (i - 1) * bay;
        t += QStringLiteral("RectOpenings[%1].X=%2\nRectOpenings[%1].Y=30\nRectOpenings[%1].Length=%3\n"
                            "RectOpenings[%1].Height=60\n")
                 .arg(i)
                 .arg(x + 0.05 * bay)
                 .arg(size);
        t += QStringLiteral("RoundOpenings[%1].X=%2\nRoundOpenings[%1].Y=150\nRoundOpenings[%1].Diameter=%3\n"
                            "RoundOpenings[%1].EndAngle=360\nRoundOpeningMovable[%1]=1\n")
                 .arg(i)
                 .arg(x + 0.5 * bay)
                 .arg(size);
        t += QStringLiteral("PolyOpenings[%1].X=%2\nPolyOpenings[%1].Y=220\nPolyOpeningVertexCount[%1]=3\n"
                            "PolyOpeningVertices[%1][1].X=%3\nPolyOpeningVertices[%1][1].Y=0\n"
                            "PolyOpeningVertices[%1][2].X=%4\nPolyOpeningVertices[%1][2].Y=50\n"
                            "PolyOpeningVertices[%1][3].X=0\nPolyOpeningVertices[%1][3].Y=0\n")
                 .arg(i)
                 .arg(x + 0.7 * bay)
                 .arg(size)
                 .arg(size / 2);
    }
    return t;
}
