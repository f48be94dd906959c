#include "view/results_strip.h"

#include "base/message_texts.h"
#include "base/number_format.h"
#include "base/truncate.h"
#include "design/anchor_slot.h"
#include "design/design_run.h"
#include "design/layout_admissibility.h"
#include "design/pin_editing.h"
#include "input/sketch_pens.h"
#include "model/design_context.h"
#include "model/design_state.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kAnchorColumns = 4;  // drawn even when fewer anchors exist, so the strip keeps its place
constexpr int kMaxNameSteps = 13;
constexpr int kEnglish = 2;
constexpr int kGerman = 1;
constexpr int kNoteHeight = 14;
constexpr int kNoteColour = 0x0000FF;  // red, 0xBBGGRR

// A ratio without a resistance to divide by (no number) shows "n/a".
QString Percent(float ratio)
{
    if (std::isnan(ratio))
        return QStringLiteral("n/a");
    return FormatFixed(ratio * 100.0f, 15, 0) + QStringLiteral("%");
}

// The larger of the tension and compression ratios of the governing pin; a
// missing capacity counts as no ratio rather than an infinite one.
float PinUtilisation(const DesignResults& r, const ConcreteTableSet& set)
{
    const int diameterClass = r.PinDiameterClass;
    if (diameterClass < 0 || diameterClass >= int(set.PinCapacityTable.size()))
        return 0;
    const auto& capacities = set.PinCapacityTable[size_t(diameterClass)];
    const auto capacity = [&](int step) {
        return step >= 0 && step < int(capacities.size()) ? capacities[size_t(step)] : 0.0f;
    };
    const auto ratio = [](float force, float cap) { return cap != 0 ? force / cap : 0.0f; };
    const auto& steps = r.PinCapacityIndex[size_t(diameterClass)];
    const float tension = ratio(r.PinDesignForce[1], capacity(steps[0]));
    const float compression = ratio(r.PinDesignForce[0], capacity(steps[1]));
    return std::max(tension, compression);
}

// A sleeve or flat anchor for which the sizing found no admissible size
// (the pins that may stand in for the torsion anchor have a design of
// their own).
bool AnchorNotSized(const DesignState& s, int slot)
{
    const PositionInput& in = s.Input;
    if (in.AnchorSystem != AnchorSystemCode::BqWy || slot < 1 || slot > 4)
        return false;
    const bool wyWy = in.AnchorArrangement == ArrangementCode::WyWy;
    if (in.TorsionAnchorMode == 2 && ((slot == 2 && !wyWy) || (slot == 3 && wyWy)))
        return false;
    return GetAnchorSlot(s, slot).DesignFailed == 1;
}

// The kind an anchor without a size is named by: the designation keeps
// the size of an earlier design.
QString AnchorKind(const DesignState& s, int slot)
{
    const bool sleeve = slot == 1 && s.Input.AnchorArrangement != ArrangementCode::WyWy;
    return sleeve ? QStringLiteral("BQ") : QStringLiteral("WY");
}

bool ColumnNotes(const ResultsStripTexts& texts)
{
    return std::any_of(texts.Anchors.begin(), texts.Anchors.end(),
                       [](const StripAnchorColumn& a) { return !a.Note.isEmpty(); });
}

int TextWidth(const QString& text, int height)
{
    return PanelTextSize(text, PanelFont(height)).width();
}

int LineHeight(int height)
{
    return QFontMetrics(PanelFont(height)).height();
}

class StripPainter {
public:
    StripPainter(QPainter& painter, const ResultsStripMeasures& m, int colour) : canvas_(painter), m_(m)
    {
        canvas_.SetPen(colour, 1);
    }

    void Rule(int fromX, int toX, int y) { canvas_.Line({fromX, y}, {toX, y}); }
    void CellLine(int x) { canvas_.Line({x, m_.Top}, {x, m_.Top + m_.Height}); }

    void Text(int x, int y, const QString& text, int height)
    {
        if (!text.isEmpty())
            canvas_.Text({x, y}, text, PanelFont(height), kSketchBlack);
    }
    // A note just beneath the strip, in red: it flags what the view could
    // not draw.
    void Note(int x, const QString& text)
    {
        canvas_.Text({x, m_.Top + m_.Height + 3}, text, PanelFont(kNoteHeight), kNoteColour);
    }
    // A line of the notes beneath the strip, `line` 0 the first.
    void NoteLine(int x, int line, const QString& text)
    {
        canvas_.Text({x, m_.Top + m_.Height + 3 + line * (LineHeight(kNoteHeight) + 1)}, text, PanelFont(kNoteHeight),
                     kNoteColour);
    }
    int Line1Y() const { return m_.Top + m_.Gap; }
    int Line2Y() const { return m_.Top + m_.Gap + LineHeight(16) + m_.Gap; }

    // Both lines centred in `width` after the cell's gap.
    void Centred(int x, int width, const StripCellTexts& texts)
    {
        Text(CentredX(x, width, texts.Line1, 16), Line1Y(), texts.Line1, 16);
        Text(CentredX(x, width, texts.Line2, 16), Line2Y(), texts.Line2, 16);
    }
    int CentredX(int x, int width, const QString& text, int height) const
    {
        return TruncateToInt(x + m_.Gap + std::abs(width - TextWidth(text, height)) / 2.0);
    }

private:
    SketchCanvas canvas_;
    const ResultsStripMeasures& m_;
};

}  // namespace

ResultsStripMeasures MeasureResultsStrip(const QString& utilisationLabel)
{
    ResultsStripMeasures m;
    m.Height = 15 + 2 * LineHeight(16);
    m.NumberWidth = TextWidth(QStringLiteral("2"), 20);
    m.CellWidth = TextWidth(utilisationLabel + QStringLiteral("100%"), 16);
    return m;
}

PositionNameFit FitPositionName(const QString& name, int regularWidth)
{
    PositionNameFit fit;
    int w = TextWidth(name, fit.FontHeight);
    const int wn = regularWidth;
    if (w <= wn || w == 2 * wn)
        fit.CellWidth = wn;
    else if (w < 2 * wn)
        fit.CellWidth = w;
    else
        fit.CellWidth = 2 * wn;
    for (int step = 0; step < kMaxNameSteps && w >= fit.CellWidth; ++step) {
        --fit.FontHeight;
        w = TextWidth(name, fit.FontHeight);
    }
    fit.TextWidth = w;
    return fit;
}

ResultsStripTexts BuildResultsStripTexts(const DesignState& state, const DesignContext& context,
                                         const PartAnchorResults& anchors, const std::vector<int>& slotsWithoutPicture,
                                         const DesignedLayout* designed)
{
    const MessageCatalogue& texts = context.Messages;
    const PositionInput& in = state.Input;
    const DesignResults& r = state.Results;
    const int language = state.View.LanguageFlag;
    ResultsStripTexts out;
    out.Notes = HandEditNotes(state, context, designed);
    // A layout that is not admissible is not saved: say what to change.
    for (QString& line : InadmissibleLayoutAdvice(state, context))
        out.Notes.push_back(std::move(line));
    // Figures of another layout than the one shown are not written: the
    // note above says why.
    const bool outOfDate = FiguresOutOfDate(state, context, designed);
    const QString unknown = QStringLiteral("\u2013");

    // An anchor without a size has no utilisation to show; in a design that
    // did not finish, neither has one that was not sized at all (0).
    const bool finished = DesignComplete(state);
    std::vector<QString> notSized;

    // The anchors of one slot (a group of two, a double point) share a column.
    const auto& entries = anchors.Entries;
    for (size_t k = 0; k < entries.size();) {
        const AnchorEntry& e = entries[k];
        StripAnchorColumn column;
        const bool failed = AnchorNotSized(state, e.Slot);
        const bool unsized = failed || (!finished && e.Utilisation == 0.0f);
        column.Texts.Line1 = failed ? AnchorKind(state, e.Slot) : e.Designation;
        column.Texts.Line2 = e.Utilisation == -1.0f ? texts.AddedAnchorLabel
                             : outOfDate || unsized ? texts.UtilisationLabel + unknown
                                                    : texts.UtilisationLabel + Percent(e.Utilisation);
        if (failed && !outOfDate)
            notSized.push_back(Message(MessageText::AnchorNotSized, language)
                                   .arg(int(out.Anchors.size()) + 1)
                                   .arg(AnchorKind(state, e.Slot), FormatFixed(e.LoadShare, 15, 1)));
        column.SmallDesignation = anchors.System == AnchorSystemCode::BqWy &&
                                  e.Designation.startsWith(QStringLiteral("BQ")) && language == kEnglish;
        column.Slot = e.Slot;
        if (std::find(slotsWithoutPicture.begin(), slotsWithoutPicture.end(), e.Slot) != slotsWithoutPicture.end())
            column.Note = texts.AnchorWithoutPicturePrefix + QString::number(out.Anchors.size() + 1) +
                          texts.AnchorWithoutPictureSuffix;
        out.Anchors.push_back(column);
        ++k;
        while (k < entries.size() && entries[k].Slot == e.Slot)
            ++k;
    }

    out.Notes.insert(out.Notes.end(), notSized.begin(), notSized.end());
    // The pin check gives each pin the wind on its own grid cell: a pin
    // deleted by hand leaves its share to no one.
    if (!outOfDate) {
        if (const int deleted = PinsDeletedFromLayout(state))
            out.Notes.push_back(Message(MessageText::PinCheckAssumesFullGrid, language).arg(deleted));
    }

    out.HasPins = r.ActivePinCount != 0;
    if (out.HasPins) {
        out.Pins.Line1 = texts.PinsLabel + r.ArticleNumbers[14].left(9);
        out.Pins.Line2 =
            texts.UtilisationLabel +
            (outOfDate ? unknown : Percent(PinUtilisation(r, context.Tables.ForKind(in.LightweightConcrete))));
    } else {
        out.Pins.Line1 = texts.PinsLabel + QStringLiteral(" -");
    }

    out.Position = {in.PositionName[0], QString::number(in.PositionQuantity) + QStringLiteral("x")};
    out.Concrete = {texts.ConcreteGradeLabel, in.ConcreteGrade};
    const bool turned = in.TurnPanel == 1;
    const QString yes = language == kGerman ? QStringLiteral("ja") : QStringLiteral("yes");
    const QString no = language == kGerman ? QStringLiteral("nein") : QStringLiteral("no");
    out.TurnPanel = {texts.TurnPanelLabel, turned ? yes : no};
    out.WindZone = {texts.WindZoneLabel, QString::number(in.WindZone)};
    out.VelocityPressure = {QStringLiteral("q(z) [kN/m") + QChar(0x00B2) + QStringLiteral("]"),
                            FormatFixed(in.VelocityPressure, 5, 2)};
    return out;
}

void DrawResultsStrip(QPainter& painter, const DesignState& state, const DesignContext& context,
                      const PartAnchorResults& anchors, int colour, int pictureWidth,
                      const std::vector<int>& slotsWithoutPicture, const DesignedLayout* designed)
{
    const ResultsStripTexts texts = BuildResultsStripTexts(state, context, anchors, slotsWithoutPicture, designed);
    const ResultsStripMeasures m = MeasureResultsStrip(context.Messages.UtilisationLabel);
    const int g = m.Gap;
    const int wc = m.CellWidth;
    StripPainter strip(painter, m, colour);

    strip.Rule(-50, pictureWidth + 150, m.Top);
    strip.Rule(-50, pictureWidth + 150, m.Top + m.Height);

    int x = 10;
    int column = 1;
    const int numberY = TruncateToInt(m.Top + m.Height / 2.0 - LineHeight(24) / 2);
    for (const StripAnchorColumn& a : texts.Anchors) {
        strip.CellLine(x);
        strip.Text(x + g, numberY, QString::number(column), 24);
        x += 2 * g + m.NumberWidth;
        strip.CellLine(x);
        strip.Text(x + g, strip.Line1Y(), a.Texts.Line1, a.SmallDesignation ? 14 : 16);
        strip.Text(x + g, strip.Line2Y(), a.Texts.Line2, 16);
        if (!a.Note.isEmpty())
            strip.Note(x + g, a.Note);
        x += g + wc;
        ++column;
    }
    for (; column <= kAnchorColumns; ++column) {
        strip.CellLine(x);
        x += 2 * g + m.NumberWidth;
        strip.CellLine(x);
        x += g + wc;
    }

    strip.CellLine(x);
    if (texts.HasPins) {
        strip.Text(x + g, strip.Line1Y(), texts.Pins.Line1, 16);
        strip.Text(x + g, strip.Line2Y(), texts.Pins.Line2, 16);
        x += g + wc + 10;
    } else {
        strip.Text(strip.CentredX(x, wc, texts.Pins.Line1, 16), strip.Line1Y(), texts.Pins.Line1, 16);
        x += g + wc;
    }

    strip.CellLine(x);
    const PositionNameFit name = FitPositionName(texts.Position.Line1, wc - 20);
    const int j = name.CellWidth;
    strip.Text(TruncateToInt(x + g + std::abs(j - name.TextWidth) / 2.0), strip.Line1Y(), texts.Position.Line1,
               name.FontHeight);
    strip.Text(strip.CentredX(x, j, texts.Position.Line2, 16), strip.Line2Y(), texts.Position.Line2, 16);
    x += g + j;

    for (const StripCellTexts* cell : {&texts.Concrete, &texts.TurnPanel, &texts.WindZone}) {
        strip.CellLine(x);
        strip.Centred(x, wc, *cell);
        x += g + wc;
    }
    strip.CellLine(x);
    strip.Centred(x, wc, texts.VelocityPressure);
    strip.CellLine(x + g + wc);

    // Beneath the strip, below the notes of the columns when there are any.
    int line = ColumnNotes(texts) ? 1 : 0;
    for (const QString& note : texts.Notes)
        strip.NoteLine(10 + g, line++, note);
}

int ResultsStripNotesBottom(const ResultsStripTexts& texts)
{
    const int lines = (ColumnNotes(texts) ? 1 : 0) + int(texts.Notes.size());
    if (lines == 0)
        return 0;
    const ResultsStripMeasures m = MeasureResultsStrip(QString());
    return m.Top + m.Height + 3 + lines * (LineHeight(kNoteHeight) + 1);
}

ResultLabelPlaces PlaceResultLabels(const PanelTransform& t, int mouseYLabelHeight)
{
    const int left = TruncateToInt(t.FacingOriginX - 90);
    return {QPoint(left, TruncateToInt(t.FacingOriginY + 85)),
            QPoint(left, TruncateToInt(t.FacingOriginY + 85 + 1.3 * mouseYLabelHeight))};
}
