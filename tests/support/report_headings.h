#pragma once

#include "report/engine/page_model.h"

#include <QString>
#include <QStringList>

// A heading of the verification pages (German): a group or point label,
// "zulässige Werte:" or the heading of a verification block.
inline bool IsVerificationHeading(const QString& text)
{
    return text == QStringLiteral("Traganker:") || text == QStringLiteral("Torsionsanker:") ||
           text == QStringLiteral("zulässige Werte:") || text.startsWith(QStringLiteral("Tragpunkt ")) ||
           text.startsWith(QStringLiteral("Punkt")) || text.startsWith(QStringLiteral("Nachweis gegen"));
}

// The headings left alone at the foot of a page that another page follows:
// no cell of the page's column band lies below them.
inline QStringList HeadingsAloneAtPageFoot(const ReportDocument& report)
{
    QStringList alone;
    for (int p = 0; p + 1 < report.PageCount(); ++p) {
        const ReportPage& page = report.Page(p);
        std::vector<const ReportObject*> cells;
        for (const ReportObject& o : page.Objects)
            if (o.Kind == ReportObjectKind::Memo && o.Band >= 0 &&
                page.Bands[std::size_t(o.Band)].Kind == ReportBandKind::ColumnHeader)
                cells.push_back(&o);
        for (const ReportObject* heading : cells) {
            if (!IsVerificationHeading(heading->Text))
                continue;
            bool below = false;
            for (const ReportObject* o : cells)
                below = below || o->Bounds.top() > heading->Bounds.top() + 5;
            if (!below)
                alone << QStringLiteral("%1 at %2 on %3").arg(heading->Text).arg(heading->Bounds.top()).arg(page.Name);
        }
    }
    return alone;
}
