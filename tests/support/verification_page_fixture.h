#pragma once

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "report/layout_toolkit.h"
#include "report/page_head_texts.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A toolkit on a fresh report with page 2 current, as the design report
// starts it (the next added page is "Page3"), and a German state to write
// the verification sections from.
struct VerificationPageFixture {
    ReportDocument report{QStringList{QStringLiteral("Page1"), QStringLiteral("Page2")}};
    PageHeadTexts head;
    std::unique_ptr<ReportToolkit> toolkit;
    std::unique_ptr<DesignContext> context = std::make_unique<DesignContext>();
    std::unique_ptr<DesignState> state = std::make_unique<DesignState>();

    VerificationPageFixture()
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

    // The texts of the cells at `left`, in writing order.
    QStringList TextsAt(int left) const
    {
        QStringList out;
        for (const ReportObject* o : CellMemos())
            if (int(o->Bounds.left()) == left)
                out << o->Text;
        return out;
    }

    bool Has(int left, const QString& text) const { return TextsAt(left).contains(text); }
};
