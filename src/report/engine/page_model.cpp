#include "report/engine/page_model.h"

#include "report/engine/report_units.h"

QSizeF ReportPage::Size() const
{
    return PaperMm * ReportUnits::kPerMm;
}

QRectF ReportPage::Printable() const
{
    const QRectF paper(QPointF(0, 0), Size());
    const QMarginsF margins = MarginsMm * ReportUnits::kPerMm;
    return paper.marginsRemoved(margins);
}

QPointF ReportPage::Origin(const ReportObject& object) const
{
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
    if (ReportPage* existing = FindPage(name))
        return *existing;
    auto page = std::make_unique<ReportPage>();
    page->Name = name;
    pages_.push_back(std::move(page));
    return *pages_.back();
}

QString ReportDocument::NextName(const QString& stem)
{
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
