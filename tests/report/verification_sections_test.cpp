#include "design/krt_shear.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "report/layout_toolkit.h"
#include "report/verification/dlx_sections.h"
#include "report/verification/krt_sections.h"
#include "report/verification/section_cells.h"
#include "report/verification/verification_cells.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A toolkit on a fresh report with page 2 current, as the design report
// starts it (the next added page is "Page3").
struct Fixture {
    ReportDocument report{QStringList{QStringLiteral("Page1"), QStringLiteral("Page2")}};
    PageHeadTexts head;
    std::unique_ptr<ReportToolkit> toolkit;
    std::unique_ptr<DesignContext> context = std::make_unique<DesignContext>();
    std::unique_ptr<DesignState> state = std::make_unique<DesignState>();

    Fixture()
    {
        toolkit = std::make_unique<ReportToolkit>(report, head);
        toolkit->ExtraPageCount = 2;
        ReportPage& page = *report.FindPage(QStringLiteral("Page2"));
        toolkit->CurrentPage = &page;
        toolkit->PageHeaderBand = toolkit->AddPageHead(page, 8, true);
        toolkit->CellBand = toolkit->AddCellBand(page);
        state->View.LanguageFlag = 1;
    }

    // The memos of every page's column band.
    std::vector<const ReportObject*> CellMemos() const
    {
        std::vector<const ReportObject*> out;
        for (int p = 0; p < report.PageCount(); ++p) {
            const ReportPage& page = report.Page(p);
            for (const ReportObject& o : page.Objects)
                if (o.Kind == ReportObjectKind::Memo && o.Band >= 0 &&
                    page.Bands[std::size_t(o.Band)].Kind == ReportBandKind::ColumnHeader)
                    out.push_back(&o);
        }
        return out;
    }

    QStringList TextsAt(int left) const
    {
        QStringList out;
        for (const ReportObject* o : CellMemos())
            if (int(o->Bounds.left()) == left)
                out << o->Text;
        return out;
    }
};

TEST(VerificationSigns, EtaAndComparisonSignsAreUnicodeLettersInThePageFont)
{
    Fixture f;
    VerificationLines lines(*f.toolkit, true);
    lines.Eta(10);
    lines.LessEqual(20, 9, 0);
    lines.GreaterEqual(30, 9, 0);
    VerificationCells cells(*f.toolkit);
    cells.Symbol(40, 0, 104, 9);
    cells.Symbol(50, 0, 163, 9);
    cells.Symbol(60, 0, 179, 9);
    const QString expected = QString::fromUtf8("η≤≥η≤≥");
    const std::vector<const ReportObject*> memos = f.CellMemos();
    ASSERT_EQ(memos.size(), 6u);
    for (std::size_t i = 0; i < memos.size(); ++i) {
        EXPECT_EQ(memos[i]->Text, expected.mid(int(i), 1));
        EXPECT_EQ(memos[i]->Font.Family, QStringLiteral("Arial")) << i;
    }
}

// The torsion anchor of type 2 at column 10: V1 = 10, V2 = 8,
// V_Rd,c1 = 10, N_Rd,c1 = 20, V_Rd,c2 = 12, N_Rd,c2 = 16; torsion forces
// compression 1, tension 3. The design run reduces the resistances.
TEST(KrtTorsionSection, CapacityLinesPrintTheDesignRunsReducedValues)
{
    struct Case {
        int kind;
        QStringList results;  // concrete D, concrete Z, steel D, steel Z, interaction
    };
    // Kind 1: (1 - 1/20) 10 = 9.5, (1 - 3/20) 10 = 8.5, (1 - 1/10) 10 = 9, 10;
    // V_Rd 8.5 and 4.25 / 8.5 = 0.5. Kind 2: (1 - 1/16) 12 = 11.25,
    // (1 - 3/16) 12 = 9.75, (1 - 1/8) 8 = 7, 8; V_Rd 7 and 4.25 / 7 = 0.61.
    const Case cases[] = {
        {1, {" = 9.50 kN", " = 8.50 kN", " = 9.00 kN", " = 10.00 kN", " = 0.50"}},
        {2, {" = 11.25 kN", " = 9.75 kN", " = 7.00 kN", " = 8.00 kN", " = 0.61"}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.context->Tables.KrtVTable1[2][10] = 10;
        f.context->Tables.KrtVTable2[2][10] = 8;
        DesignResults& r = f.state->Results;
        r.KrtType = 2;
        r.KrtKind = c.kind;
        r.KrtTorsionKind = c.kind;
        r.KrtCapacityIndex.Anchor[2] = 10;
        r.KrtResistance.VRdcKRT1[2] = 10;
        r.KrtResistance.NRdcKRT1[2] = 20;
        r.KrtResistance.VRdcKRT2[2] = 12;
        r.KrtResistance.NRdcKRT2[2] = 16;
        r.TorsionDesignForce = {1, 3};
        r.KrtTorsionShare = 4.25f;
        ReduceKrtCapacities(*f.state, f.context->Tables);
        WriteTorsionAnchorVerification(*f.toolkit, *f.state, *f.context);
        EXPECT_EQ(f.TextsAt(627), c.results) << c.kind;
    }
}

// Every section tests for the break before each line: started just above
// it, no line is written at or below it and the rest goes to page 3.
TEST(VerificationSectionBreaks, NoLineAtOrBelowTheBreak)
{
    using Writer = std::function<void(Fixture&)>;
    const std::pair<const char*, Writer> sections[] = {
        {"KRT bearing",
         [](Fixture& f) { WriteBearingAnchorVerification(*f.toolkit, *f.state, *f.context); }},
        {"KRT torsion",
         [](Fixture& f) { WriteTorsionAnchorVerification(*f.toolkit, *f.state, *f.context); }},
        {"DLX torsion",
         [](Fixture& f) { WritePinTorsionAnchorVerification(*f.toolkit, *f.state, *f.context); }},
    };
    for (const auto& [name, write] : sections) {
        for (int start : {880, 860, 840}) {
            Fixture f;
            f.state->Results.KrtType = 1;
            f.state->Results.KrtKind = 1;
            f.state->Results.KrtTorsionKind = 1;
            f.toolkit->CursorY = start;
            write(f);
            ASSERT_NE(f.report.FindPage(QStringLiteral("Page3")), nullptr) << name << " " << start;
            int labels = 0;
            for (const ReportObject* o : f.CellMemos())
                if (int(o->Bounds.left()) == 13) {  // the label of each line, never shifted
                    ++labels;
                    EXPECT_LT(o->Bounds.top(), ReportToolkit::kPageBreakY) << name << " " << start << " "
                                                                          << o->Text.toStdString();
                }
            EXPECT_GE(labels, 6) << name;
        }
    }
}

}  // namespace
