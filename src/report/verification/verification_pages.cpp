/*
 * Builds the verification part of the report: sets up its first page, writes the loads and then
 * the sections a plan lists for the design. The plan fixes which sections appear and in what
 * order; this code only sends each to its writer and decides what has to stay on one page. Headers
 * are joined with the section after them into one block, while sections that handle their own page
 * breaks are written directly. The writers share the toolkit, whose current page, cell band and
 * cursor carry over from one to the next.
 */
#include "report/verification/verification_pages.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/design_report/anchor_blocks.h"
#include "report/layout_toolkit.h"
#include "report/verification/bearing_point_headers.h"
#include "report/verification/closing_pages.h"
#include "report/verification/dlx_sections.h"
#include "report/verification/flat_anchor_blocks.h"
#include "report/verification/krt_sections.h"
#include "report/verification/loads_section.h"
#include "report/verification/pin_section.h"
#include "report/verification/section_cells.h"
#include "report/verification/sleeve_section.h"
#include "report/verification/verification_plan.h"

namespace {

void WriteSection(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context,
                  const VerificationSection& section)
{
    // Sections that occur per bearing point or anchor group get the point from the plan; the
    // others read what they need from the state. There is no default branch, so a kind without a
    // case here would be skipped silently.
    switch (section.Kind) {
    case VerificationSectionKind::Pins: WritePinVerification(toolkit, state, context); break;
    case VerificationSectionKind::KrtBearingAnchor: WriteBearingAnchorVerification(toolkit, state, context); break;
    case VerificationSectionKind::KrtTorsionAnchor: WriteTorsionAnchorVerification(toolkit, state, context); break;
    case VerificationSectionKind::PinTorsionAnchor: WritePinTorsionAnchorVerification(toolkit, state, context); break;
    case VerificationSectionKind::DlxHeader: WritePinAnchorHeader(toolkit, state, context); break;
    case VerificationSectionKind::DlxPointHeader:
        WritePinAnchorPointHeader(toolkit, state, context, section.Point);
        break;
    case VerificationSectionKind::DlxInteraction:
        WritePinAnchorInteraction(toolkit, state, context, section.Point);
        break;
    case VerificationSectionKind::SleeveAnchor: WriteSleeveAnchorVerification(toolkit, state, context); break;
    case VerificationSectionKind::AnchorGroupHeader:
        WriteAnchorGroupHeader(toolkit, state, context, section.Point);
        break;
    case VerificationSectionKind::BearingPointHeader:
        WriteBearingPointHeader(toolkit, state, context, section.Point);
        break;
    case VerificationSectionKind::ConeFailure: WriteConeFailureCheck(toolkit, state, context, section.Point); break;
    case VerificationSectionKind::ConeFailureLc: WriteConeFailureCheckLc(toolkit, state, context, section.Point); break;
    case VerificationSectionKind::ConeMoment: WriteConeMomentCheck(toolkit, state, context, section.Point); break;
    case VerificationSectionKind::ConeShear: WriteConeShearCheck(toolkit, state, context, section.Point); break;
    case VerificationSectionKind::SteelStability:
        WriteSteelStabilityCheck(toolkit, state, context, section.Point);
        break;
    case VerificationSectionKind::SteelStabilityMax:
        WriteSteelStabilityCheckMax(toolkit, state, context, section.Point);
        break;
    case VerificationSectionKind::PullOut: WritePullOutCheck(toolkit, state, context, section.Point); break;
    case VerificationSectionKind::ReinforcementPictures:
        // The closing content always starts a page of its own.
        toolkit.CursorY = 900;
        toolkit.CheckPageBreak();
        // Taken after the break, so that it is the zero-based index of the page just begun: with 5
        // pages it is 4. Read earlier, it would point to the page before.
        toolkit.ClosingPage = toolkit.Report().PageCount() - 1;
        WriteReinforcementPictures(toolkit, state, context);
        break;
    case VerificationSectionKind::ClosingPages: WriteClosingPages(toolkit, state, context); break;
    }
}

// A header section belongs on the page of the check that follows it.
bool IsHeader(VerificationSectionKind kind)
{
    using K = VerificationSectionKind;
    // A new kind of header has to be listed here; otherwise it forms a block of its own and can be
    // left at the foot of a page while its check goes to the next.
    return kind == K::AnchorGroupHeader || kind == K::BearingPointHeader || kind == K::DlxHeader ||
           kind == K::DlxPointHeader;
}

// Sections that hold several checks keep each of them on one page
// themselves; the closing content begins pages of its own.
bool KeepsItsOwnChecks(VerificationSectionKind kind)
{
    using K = VerificationSectionKind;
    // These are written outside KeepTogether, and a run of headers stops before them. The pictures
    // even force a page break while they are written, which does not go with a block meant for one
    // page.
    return kind == K::KrtBearingAnchor || kind == K::ReinforcementPictures || kind == K::ClosingPages;
}

}  // namespace

void BuildVerificationPages(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context)
{
    ReportDocument& report = toolkit.Report();
    ReportPage& page = report.AddPage(QStringLiteral("Page2"));
    page.Visible = true;
    // Page, band and base size are set before the first section, because the cell writers take
    // their band from the toolkit and some take their width from the current page.
    toolkit.CurrentPage = &page;
    toolkit.CurrentPageName = page.Name;
    toolkit.PageHeaderBand = toolkit.AddPageHead(page, 8, true);
    toolkit.CellBand = toolkit.AddCellBand(page);
    toolkit.BaseFontSize = 8;
    toolkit.AddPageFooter();

    WriteLoadsSection(toolkit, state);

    // A failed design has no checks to show: the page keeps its loads, gets one line about the
    // failure, and no plan is made.
    if (!AnchorDesignSucceeded(state)) {
        WriteFailedDesignLine(toolkit, state);
        return;
    }

    // Each check goes on one page with the headers before it: a run of
    // headers and the section after them are one block.
    const std::vector<VerificationSection> sections = PlanVerificationSections(VerificationPlanInputFrom(state));
    // The index is moved in the body, past one section or past a whole block, so each section is
    // written once.
    for (std::size_t i = 0; i < sections.size();) {
        if (KeepsItsOwnChecks(sections[i].Kind)) {
            WriteSection(toolkit, state, context, sections[i++]);
            continue;
        }
        std::size_t end = i;
        // Extends the block while its last section is a header. Group header, point header, cone
        // check, steel check: end goes from 0 to 2 and stops at the cone check, and the steel
        // check begins the next block at 3. A header at the very end of the plan is written alone,
        // as the bounds test comes first.
        while (end + 1 < sections.size() && IsHeader(sections[end].Kind) && !KeepsItsOwnChecks(sections[end + 1].Kind))
            ++end;
        // The lambda holds i and end by reference and so counts on being run before i moves on
        // below.
        toolkit.KeepTogether([&] {
            for (std::size_t k = i; k <= end; ++k)
                WriteSection(toolkit, state, context, sections[k]);
        });
        i = end + 1;
    }
}
