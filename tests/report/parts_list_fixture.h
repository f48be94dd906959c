#pragma once

#include "storage/project_table.h"

#include <QString>

#include <utility>
#include <vector>

// A small project for the parts lists: two positions of 3 and 5 pieces
// (one name with an apostrophe) with parts saved in German and in English,
// KRT anchors, additional reinforcement, article numbers holding "%" and
// "_", and a third position kept without design.
inline ProjectRow PartRow(const QString& position, int quantity, const QString& designation, const QString& article,
                          int count, const QString& partNumber = QString())
{
    ProjectRow r;
    r.Position = position;
    r.Quantity = quantity;
    r.Designation = designation;
    r.Article = article;
    r.Count = count;
    r.PartNumber = partNumber;
    r.Office = QStringLiteral("Planungsbüro Nord");
    r.Editor = QStringLiteral("K. Meier");
    r.BuildingProject = QStringLiteral("Halle 7");
    return r;
}

inline const QString kApostrophePosition = QStringLiteral("O'Neil 2");

inline std::vector<std::pair<QString, std::vector<ProjectRow>>> PartsListFixture()
{
    const QString w1 = QStringLiteral("W1");
    const QString o = kApostrophePosition;
    return {
        {w1,
         {PartRow(w1, 3, QStringLiteral("Flachanker"), QStringLiteral("FA-100"), 4, QStringLiteral("E1")),
          PartRow(w1, 3, QStringLiteral("Manschettenanker"), QStringLiteral("MA-200"), 2, QStringLiteral("E2")),
          PartRow(w1, 3, QStringLiteral("Zulagebewehrung Ø8"), QStringLiteral("Z8"), 6),
          PartRow(w1, 3, QStringLiteral("KRT-1"), QStringLiteral("KRT1-160"), 4, QStringLiteral("E3")),
          PartRow(w1, 3, QStringLiteral("Flachanker"), QStringLiteral("FA-100"), 1, QStringLiteral("E9")),
          PartRow(w1, 3, QStringLiteral("Verbundnadeln"), QStringLiteral("VRZR-5"), 10),
          PartRow(w1, 3, QStringLiteral("Sonderteil"), QStringLiteral("A%"), 1),
          PartRow(w1, 3, QStringLiteral("Sonderteil"), QStringLiteral("A_1"), 1)}},
        {o,
         {PartRow(o, 5, QStringLiteral("Flachanker"), QStringLiteral("FA-100"), 2, QStringLiteral("E1")),
          PartRow(o, 5, QStringLiteral("Flat Anchor"), QStringLiteral("FA-100"), 1, QStringLiteral("E1")),
          PartRow(o, 5, QStringLiteral("Add. reinforcem. Ø10"), QStringLiteral("Z10"), 3),
          PartRow(o, 5, QStringLiteral("Connector Pin"), QStringLiteral("VRZR-5"), 2),
          PartRow(o, 5, QStringLiteral("Sonderteil"), QStringLiteral("AB"), 1)}},
        {QStringLiteral("W3"), {PartRow(QStringLiteral("W3"), 2, QStringLiteral("nicht berechnet"), QString(), 0)}},
    };
}

// The fixture written as a project file at `path`; false on an error.
inline bool WritePartsListFixture(const QString& path)
{
    auto table = ProjectTable::Create(path);
    if (!table)
        return false;
    for (const auto& [position, rows] : PartsListFixture())
        if (!table->ReplacePosition(position, rows))
            return false;
    return true;
}
