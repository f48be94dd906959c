/*
 * Builds and holds the pages of a report and answers where things lie on them. ReportDocument adds
 * pages, bands and objects, and makes names from a counter per stem, checked against the set of
 * names in use. Mark and RollBack undo additions by remembering counts, which works because
 * additions go to the end. The dump and the painter read the result through PrintedPages,
 * PlacedBounds and PrintedMemoText.
 */
#include "report/engine/page_model.h"

#include "report/engine/report_units.h"

QSizeF ReportPage::Size() const
{
    return PaperMm * ReportUnits::kPerMm;
}

QRectF ReportPage::Printable() const
{
    // With the default paper and margins this is 185 x 277 mm starting at 15,10 mm, in report
    // units.
    const QRectF paper(QPointF(0, 0), Size());
    const QMarginsF margins = MarginsMm * ReportUnits::kPerMm;
    return paper.marginsRemoved(margins);
}

QPointF ReportPage::Origin(const ReportObject& object) const
{
    // Covers -1 and an index past the last band; both fall back to the corner. Band bounds already
    // start at the printable corner, so no margin is added here.
    if (object.Band >= 0 && object.Band < int(Bands.size()))
        return Bands[std::size_t(object.Band)].Bounds.topLeft();
    return QPointF(0, 0);
}

QRectF ReportPage::PlacedBounds(const ReportObject& object) const
{
    return object.Bounds.translated(Origin(object));
}

ReportDocument::ReportDocument(const QStringList& designPages) : designPages_(designPages)
{
    Clear();
}

ReportPage* ReportDocument::FindPage(const QString& name)
{
    for (auto& page : pages_)
        if (page->Name == name)
            return page.get();
    return nullptr;
}

const ReportPage* ReportDocument::FindPage(const QString& name) const
{
    for (const auto& page : pages_)
        if (page->Name == name)
            return page.get();
    return nullptr;
}

ReportPage& ReportDocument::AddPage(const QString& name)
{
    // A name listed twice in the design pages therefore gives one page.
    if (ReportPage* existing = FindPage(name))
        return *existing;
    auto page = std::make_unique<ReportPage>();
    page->Name = name;
    pages_.push_back(std::move(page));
    return *pages_.back();
}

QString ReportDocument::NextName(const QString& stem)
{
    // A new stem starts at 0, so its first name ends in 1. Numbers taken by explicitly named
    // objects are skipped: with Memo2 in use, the names run Memo1, Memo3. The caller must put the
    // name into usedNames_ itself.
    int& counter = counters_[stem];
    QString name;
    do {
        name = stem + QString::number(++counter);
    } while (usedNames_.contains(name));
    return name;
}

int ReportDocument::AddBand(ReportPage& page, ReportBandKind kind, const QRectF& bounds)
{
    ReportBand band;
    band.Kind = kind;
    band.Name = NextName(ReportBandKindName(kind));
    usedNames_.insert(band.Name);
    band.Bounds = bounds;
    page.Bands.push_back(band);
    return int(page.Bands.size()) - 1;
}

ReportObject& ReportDocument::AddObject(ReportPage& page, ReportObject object)
{
    if (object.Name.isEmpty())
        object.Name = NextName(ReportObjectKindName(object.Kind));
    // Must come before the move, which may empty the name. The returned reference holds until the
    // page's object vector next grows or shrinks.
    usedNames_.insert(object.Name);
    page.Objects.push_back(std::move(object));
    return page.Objects.back();
}

void ReportDocument::Clear()
{
    pages_.clear();
    counters_.clear();
    usedNames_.clear();
    for (const QString& name : designPages_)
        AddPage(name);
}

ReportMark ReportDocument::Mark() const
{
    ReportMark mark;
    mark.Pages.reserve(pages_.size());
    for (const auto& page : pages_)
        mark.Pages.push_back({page->Bands.size(), page->Objects.size()});
    mark.Counters = counters_;
    return mark;
}

void ReportDocument::RollBack(const ReportMark& mark)
{
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        ReportPage& page = *pages_[p];
        // A page added after the mark has no entry and counts as empty, so all its names are
        // freed. Names must go before the vectors are cut, while they can still be read.
        const ReportMark::PageFill fill = p < mark.Pages.size() ? mark.Pages[p] : ReportMark::PageFill{};
        for (std::size_t b = fill.Bands; b < page.Bands.size(); ++b)
            usedNames_.remove(page.Bands[b].Name);
        for (std::size_t o = fill.Objects; o < page.Objects.size(); ++o)
            usedNames_.remove(page.Objects[o].Name);
        // Cuts but does not refill: a page that now holds less than at the mark, for instance
        // after Clear, stays as it is.
        if (fill.Bands < page.Bands.size())
            page.Bands.resize(fill.Bands);
        if (fill.Objects < page.Objects.size())
            page.Objects.erase(page.Objects.begin() + std::ptrdiff_t(fill.Objects), page.Objects.end());
    }
    if (mark.Pages.size() < pages_.size())
        pages_.resize(mark.Pages.size());
    // If the mark was taken after Memo3, the dropped Memo4 and Memo5 are free again and the next
    // memo is Memo4.
    counters_ = mark.Counters;
}

std::vector<const ReportPage*> ReportDocument::PrintedPages() const
{
    std::vector<const ReportPage*> printed;
    for (const auto& page : pages_)
        if (page->Visible)
            printed.push_back(page.get());
    return printed;
}

QString PrintedMemoText(const ReportObject& memo, int pageNumber, int pageCount)
{
    if (!memo.PageVariables)
        return memo.Text;
    // One pass over the text: a page number never turns into a variable.
    QString out;
    const QString number = QString::fromLatin1(kPageNumberVariable);
    const QString count = QString::fromLatin1(kPageCountVariable);
    // Near the end mid returns a shorter piece, which cannot match, so the loop stays in range. On
    // page 2 of 5, "[Page#]/[TOTALPAGES#]" gives 2, skips 7 characters, copies the slash and adds
    // 5: 2/5.
    for (qsizetype i = 0; i < memo.Text.size();) {
        if (memo.Text.mid(i, number.size()) == number) {
            out += QString::number(pageNumber);
            i += number.size();
        } else if (memo.Text.mid(i, count.size()) == count) {
            out += QString::number(pageCount);
            i += count.size();
        } else {
            out += memo.Text[i++];
        }
    }
    return out;
}

QString ReportObjectKindName(ReportObjectKind kind)
{
    switch (kind) {
    case ReportObjectKind::Memo: return QStringLiteral("Memo");
    case ReportObjectKind::Line: return QStringLiteral("Line");
    case ReportObjectKind::Rectangle: return QStringLiteral("Rectangle");
    case ReportObjectKind::Ellipse: return QStringLiteral("Ellipse");
    case ReportObjectKind::Polyline: return QStringLiteral("Polyline");
    case ReportObjectKind::Picture: return QStringLiteral("Picture");
    }
    return QStringLiteral("Object");
}

QString ReportBandKindName(ReportBandKind kind)
{
    switch (kind) {
    case ReportBandKind::PageHeader: return QStringLiteral("PageHeader");
    case ReportBandKind::ColumnHeader: return QStringLiteral("ColumnHeader");
    case ReportBandKind::Data: return QStringLiteral("MasterData");
    case ReportBandKind::PageFooter: return QStringLiteral("PageFooter");
    }
    return QStringLiteral("Band");
}
