#pragma once

class ReportToolkit;

// A two-page sample of what the toolkit builds, for the report tool and
// the tests until the design report exists: the design pages "Page1" and
// "Page2" of the toolkit's report ("Page2" stays hidden), the page head and
// footer on "Page1", a heading, a wrapped paragraph, a framed table,
// padded numbers, shapes and a drawing, and numbered rows that run over
// the page break onto "Page3".
void BuildToolkitSample(ReportToolkit& toolkit);
