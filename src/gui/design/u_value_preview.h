#pragma once

#include "gui/common/report_preview.h"
#include "report/layout_toolkit.h"
#include "report/u_value/u_value_report.h"

class Prompts;
class QWidget;
struct DesignState;

// The page view on the U-value report of `state`, built for it and shown
// modally; saving as PDF builds the report again first.
void ShowUValueReportPreview(const DesignState& state, const UValueReportChoice& choice, const PageHeadTexts& head,
                             Prompts& prompts, QWidget* parent, const PreviewOutput& output);
