#pragma once

#include <QString>

// vrk-report --calculate-into PROJECT.prj --name NAME FILE: the
// calculation command on position NAME of a project, outside the window.
// The project is opened as the program opens it (made as "Neues Projekt"
// makes it when the file does not exist); NAME, when the project holds it
// with its file, is opened as "Position öffnen" opens it and unlocked for
// editing, else started as a new position (it keeps the layers and the
// anchor system of the position before). FILE's Field=value lines are
// entered on it, then the calculation command runs: the position file and
// its rows are saved when the design finishes, and the command goes back
// to the input when it does not.
struct CalculateIntoOptions {
    QString Project;
    QString Name;
    QString LinesFile;
    int Language = 1;  // 1 German, 2 English
};

// Prints "finished" (designed and saved) or "not finished: REASON" (the
// error the command showed, or why nothing was saved) on standard output,
// and the command's messages on standard error. 0 after either; 2 for
// input that cannot be read or a project that cannot be opened or made.
int CalculateIntoProject(const CalculateIntoOptions& options);
