#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

class MainWindow;
class QDialog;

// The result-view edits of vrk-view-shot --edit, driven through the window
// as a user drives it: the pictures clicked, the popup items triggered,
// the dialogs filled and confirmed, the keys pressed.

// Runs one step ("move 1 450 105", "recalc", ...); false with `error` set
// for a step it cannot read or carry out.
bool RunEditStep(MainWindow& window, const QString& step, QString& error);

// A dialog the running step opened: filled and closed by the step. False
// when no step waits for a dialog (the caller closes it as it would).
bool HandleEditDialog(QDialog* dialog);

// The result strip's texts, one line per cell, and the anchors' places
// ("slot N: X Y", cm) as the result view shows them now.
void PrintStrip(const MainWindow& window, std::FILE* out);
