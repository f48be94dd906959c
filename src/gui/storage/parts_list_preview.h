#pragma once

#include "gui/common/report_preview.h"
#include "report/layout_toolkit.h"
#include "storage/forms/position_browser_form.h"

class Prompts;
class QWidget;
struct MessageCatalogue;

// The page view on a parts list of the position browser, built for it and
// shown modally: the order list (every part summed over the whole project,
// or over the positions chosen in the position-list mode) or the rows of
// the browser's search. A list that cannot be read gets an error box.
void ShowPartsListPreview(const QString& projectFile, const BrowserSearch& search, bool orderList,
                          const PageHeadTexts& head, Prompts& prompts, const MessageCatalogue& messages,
                          QWidget* parent, const PreviewOutput& output);
