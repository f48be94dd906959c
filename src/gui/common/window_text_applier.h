#pragma once

#include "texts/text_resources.h"

#include <QList>
#include <QString>

class QWidget;
struct DesignContext;
struct DesignState;

// The table name of a form: its objectName when the table knows it, else
// "T" + objectName (objectName "Form1" -> "TForm1"), else its class name.
// Empty when the table has none of them.
QString TextFormName(const QWidget* form, const WindowTextTable& table);

// Puts texts into the controls of a form. Controls are found by objectName
// among the form's descendants, menus and their actions included, without
// entering other windows the form owns (its dialogs). The form itself takes
// the texts whose control is empty. Controls the form does not have are
// skipped, so a form may be built up step by step.
//   Caption  window title, menu title, action, button, label, group box or
//            tab text, whichever the control is
//   Hint     tooltip (actions: also the status tip)
//   Field    property of the form; "Name[i]" gives a QStringList property
//            "Name" whose element i is the text (element 0 unused)
//   ColumnTitle[i]  header of column i of a grid (also kept as the
//            QStringList property "ColumnTitles" for a model set later)
//   Line[i]  the list box is cleared and refilled with the lines in order
//   Width, WidthKeepRight  the width; the second keeps the right edge
void ApplyResolvedTexts(QWidget* form, const QList<ResolvedText>& texts);

// The texts of the last language switch for this form (nothing before the
// first switch). A form built after the switch calls it once it has its
// controls.
void ApplyWindowTexts(QWidget* form, const DesignState& state, const DesignContext& context,
                      const TextResources& texts);
