/*
 * Runs the editing session of the polygonal opening dialog, from a table of typed points to the
 * stored opening. BeginPolygonDialog copies an opening into text rows, the row functions edit
 * them, and ReadTableVertices turns them into vertices when something is to be stored. In add mode
 * the new opening is counted as soon as the session begins, so cancelling or accepting too few
 * points takes that count back. FinishPolygonDialog belongs after either end, since neither
 * accepting nor cancelling resets the view's mode.
 */
#include "input/forms/polygon_dialog.h"

#include "base/number_format.h"
#include "input/entry/number_input.h"
#include "input/geometry_edits.h"
#include "input/opening_records.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "model/message_catalogue.h"
#include "texts/ordinal_words.h"

#include <QLocale>

#include <algorithm>

#include <cmath>

namespace {

// Positions are shown with one significant digit more than small sizes.
QString FormatPosition(const UnitSettings& units, float cm)
{
    return FormatFixed(ToDisplay(units, cm), units.DisplayPrecision + 1, units.DisplayDigits);
}

std::vector<PolygonTableRow> StartRows()
{
    return std::vector<PolygonTableRow>(size_t(kPolygonTableStartRows));
}

// A cell holds a plain number (no formula) with either separator.
std::optional<float> ParseCell(const QString& text)
{
    // Both 12,5 and 12.5 are accepted this way. A text with a thousands separator, such as
    // 1.234,5, becomes 1.234.5 and is refused, as is an empty cell.
    QString t = TrimBlanksAndControls(text);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return float(v);
}

// The table, the reference point and the layer become opening `index`.
void StoreOpening(const PolygonDialogSession& session, OpeningInput& openings, ScreenLayout& screen, int index,
                  const std::vector<Point2F>& vertices)
{
    SetPolygonOpeningVertices(openings, index, vertices);
    PolygonOpening& o = openings.PolyOpenings[size_t(index)];
    o.X = session.RefX;
    o.Y = session.RefY;
    o.Layer = session.Layer;
    screen.PolyOpeningMarks[size_t(index)] = {1, 1};
    o.ShowDims = 1;
}

// Stores the table into the slot already counted for the running opening, then counts the next
// one. Starting from 2 openings, the session has raised the count to 3; storing fills opening 3
// and moves both the count and Current to 4. The checks come before the first write, so a refused
// table changes nothing. At the limit the call is ignored, and the tenth opening is left to
// AcceptPolygonDialog.
PolygonEditResult StoreCurrent(PolygonDialogSession& session, DesignState& state, const UnitSettings& units)
{
    if (!CanAddAnotherOpening(session, state))
        return {PolygonEditOutcome::Ignored};
    const TableVertices table = ReadTableVertices(session, units);
    if (table.BadRow != 0)
        return {PolygonEditOutcome::CellNotANumber, table.BadRow};
    if (int(table.Vertices.size()) < kMinPolygonVertices)
        return {PolygonEditOutcome::TooFewPoints};
    OpeningInput& openings = state.Input;
    StoreOpening(session, openings, state.View, openings.PolyOpeningCount, table.Vertices);
    ++openings.PolyOpeningCount;
    session.Current = openings.PolyOpeningCount;
    ++session.StoredOpenings;
    return {};
}

}  // namespace

// Returns no session, and leaves the state unchanged, when the mode has no opening to work on. Add
// mode raises the count here, so a session begun in it must end in AcceptPolygonDialog or
// CancelPolygonDialog.
std::optional<PolygonDialogSession> BeginPolygonDialog(DesignState& state, OpeningDialogMode mode,
                                                       OpeningLayer shownLayer)
{
    OpeningInput& openings = state.Input;
    const int count = openings.PolyOpeningCount;
    PolygonDialogSession session;
    session.Mode = mode;
    session.Layer = shownLayer;
    int shown = 0;
    switch (mode) {
    case OpeningDialogMode::Add:
        if (count < 0 || count >= kMaxOpeningsPerKind)
            return std::nullopt;
        // The last opening is the proposal for the new one, counted from here on.
        shown = count;
        // With 2 openings, opening 2 is shown and 3 becomes current; with none, slot 0 supplies
        // the proposal.
        openings.PolyOpeningCount = count + 1;
        session.Current = count + 1;
        break;
    case OpeningDialogMode::Correct:
        shown = state.View.PolyOpeningSelected;
        if (shown < 1 || shown > count)
            return std::nullopt;
        session.Current = shown;
        session.Layer = openings.PolyOpenings[size_t(shown)].Layer;
        break;
    case OpeningDialogMode::AfterCount:
        if (count < 1 || count > kMaxOpeningsPerKind)
            return std::nullopt;
        shown = count;
        session.Current = count;
        break;
    }
    const PolygonOpening& o = openings.PolyOpenings[size_t(shown)];
    session.RefX = o.X;
    session.RefY = o.Y;
    session.Rows = StartRows();
    // Set before the vertices are copied in, so it remains visible just for an opening that has
    // none.
    if (mode == OpeningDialogMode::AfterCount)
        session.Rows[0] = {QStringLiteral("0"), QStringLiteral("0")};
    const int n = std::min(o.VertexCount, kMaxPolygonVertices);
    if (n > int(session.Rows.size()))
        session.Rows.resize(size_t(n));
    // The record numbers vertices from 1, the table rows from 0. ShownPoints keeps the unrounded
    // point at the same index as its row, which ReadTableVertices relies on.
    for (int k = 1; k <= n; ++k) {
        session.ShownPoints.push_back({o.VertexX[size_t(k)], o.VertexY[size_t(k)]});
        session.Rows[size_t(k - 1)] = {FormatPosition(state.Input, o.VertexX[size_t(k)]),
                                       FormatPosition(state.Input, o.VertexY[size_t(k)])};
    }
    return session;
}

QString ReferenceText(const PolygonDialogSession& session, int axis, const UnitSettings& units)
{
    return FormatPosition(units, axis == 0 ? session.RefX : session.RefY);
}

QString CommitReferenceText(PolygonDialogSession& session, int axis, const QString& text, const UnitSettings& units,
                            Prompts& prompts, int language)
{
    // A field left as shown keeps the point: read back, its text would only
    // add the display rounding.
    if (text == ReferenceText(session, axis, units))
        return text;
    const ParsedNumber n = ParseEditInput(text, prompts, InputTextsFor(language));
    // The sign is dropped, so -25 is stored as 25. An invalid text changes nothing, and the return
    // below gives back the text of the old value.
    if (n.valid)
        (axis == 0 ? session.RefX : session.RefY) = std::fabs(FromDisplay(units, float(n.value)));
    return ReferenceText(session, axis, units);
}

// Appends one empty row once the last row is complete, up to the largest number of vertices. True
// tells the caller that the table has grown.
bool ExtendTableAfterTyping(PolygonDialogSession& session)
{
    if (session.Rows.empty() || !session.Rows.back().Complete() || int(session.Rows.size()) >= kMaxPolygonVertices)
        return false;
    session.Rows.emplace_back();
    return true;
}

PolygonEditResult InsertTableRow(PolygonDialogSession& session, int current)
{
    std::vector<PolygonTableRow>& rows = session.Rows;
    if (current < 1 || current > int(rows.size()))
        return {PolygonEditOutcome::Ignored};
    // An empty last row below the new one makes room (the table grows only
    // when the rows below need it); a full table takes no 21st point.
    const bool roomBelow = rows.back().Empty() && current < int(rows.size());
    if (int(rows.size()) >= kMaxPolygonVertices && !roomBelow)
        return {PolygonEditOutcome::TableFull};
    const PolygonTableRow inserted =
        session.HasCopiedPoint ? session.CopiedPoint : PolygonTableRow{QStringLiteral("0"), QStringLiteral("0")};
    // The current row is counted from 1, so this position lies just below it. With 5 rows, the
    // last one empty, and current 2, the new point becomes row 3 and the empty row is dropped,
    // which leaves 5.
    rows.insert(rows.begin() + current, inserted);
    if (roomBelow)
        rows.pop_back();
    return {};
}

PolygonEditResult CopyTableRow(PolygonDialogSession& session, int current)
{
    if (current < 1 || current > int(session.Rows.size()))
        return {PolygonEditOutcome::Ignored};
    const PolygonTableRow& row = session.Rows[size_t(current - 1)];
    // Both cells must be numbers before the row is kept, so InsertTableRow does not add a copied
    // point that reading would later reject. An earlier copy survives the refusal.
    if (!ParseCell(row.X) || !ParseCell(row.Y))
        return {PolygonEditOutcome::CellNotANumber, current};
    session.CopiedPoint = row;
    session.HasCopiedPoint = true;
    return {};
}

PolygonEditResult DeleteTableRow(PolygonDialogSession& session, int current)
{
    // The last remaining row cannot be deleted, so the table does not become empty here.
    if (session.Rows.size() < 2 || current < 1 || current > int(session.Rows.size()))
        return {PolygonEditOutcome::Ignored};
    session.Rows.erase(session.Rows.begin() + (current - 1));
    return {};
}

// Stops at the first complete row with an unreadable cell and returns its number without vertices.
// A BadRow of 0 means the cells were readable; callers check separately whether there are enough
// points.
TableVertices ReadTableVertices(const PolygonDialogSession& session, const UnitSettings& units)
{
    TableVertices result;
    for (size_t i = 0; i < session.Rows.size(); ++i) {
        const PolygonTableRow& row = session.Rows[i];
        if (!row.Complete())
            continue;
        const std::optional<float> x = ParseCell(row.X);
        const std::optional<float> y = ParseCell(row.Y);
        if (!x || !y) {
            // Counts table rows from 1, skipped ones included, so the number matches the row's
            // place in the table.
            result.BadRow = int(i) + 1;
            result.Vertices.clear();
            return result;
        }
        // A cell that still shows the opening's own point gives it exactly.
        const auto cell = [&](const QString& text, float number, int axis) {
            // The text is compared with the point formatted as BeginPolygonDialog did. Reading the
            // text instead would store the rounded number and could move the opening on a mere OK.
            // The axes are compared separately, so editing x leaves y exact.
            if (i < session.ShownPoints.size() && text == FormatPosition(units, session.ShownPoints[i][size_t(axis)]))
                return session.ShownPoints[i][size_t(axis)];
            return FromDisplay(units, number);
        };
        result.Vertices.push_back({cell(row.X, *x, 0), cell(row.Y, *y, 1)});
    }
    return result;
}

bool CanAddAnotherOpening(const PolygonDialogSession& session, const DesignState& state)
{
    // Storing in between needs a slot for the opening that follows, so a count of 9 allows it and
    // 10 does not.
    return session.Mode == OpeningDialogMode::Add && state.Input.PolyOpeningCount < kMaxOpeningsPerKind;
}

PolygonEditResult StoreAndStartNewOpening(PolygonDialogSession& session, DesignState& state, const UnitSettings& units)
{
    const PolygonEditResult r = StoreCurrent(session, state, units);
    if (r.Outcome != PolygonEditOutcome::Done)
        return r;
    // The points start afresh, while the reference point, the layer and a copied point carry over
    // to the next opening.
    session.Rows = StartRows();
    session.Rows[0] = {QStringLiteral("0"), QStringLiteral("0")};
    // Otherwise a typed text that looks like a point of the stored opening would be read as that
    // point's exact value.
    session.ShownPoints.clear();
    return r;
}

PolygonEditResult StoreAndCopyOpening(PolygonDialogSession& session, DesignState& state, const UnitSettings& units)
{
    // The rows stay untouched, so the next opening begins as a copy of the one just stored.
    const PolygonEditResult r = StoreCurrent(session, state, units);
    // Too few points: nothing to copy, and nothing to say about it.
    if (r.Outcome == PolygonEditOutcome::TooFewPoints)
        return {PolygonEditOutcome::Ignored};
    return r;
}

PolygonEditResult AcceptPolygonDialog(PolygonDialogSession& session, DesignState& state, const UnitSettings& units)
{
    // Read before the mode is considered, so a bad cell returns with the state unchanged.
    const TableVertices table = ReadTableVertices(session, units);
    if (table.BadRow != 0)
        return {PolygonEditOutcome::CellNotANumber, table.BadRow};
    OpeningInput& openings = state.Input;
    const bool enough = int(table.Vertices.size()) >= kMinPolygonVertices;
    switch (session.Mode) {
    case OpeningDialogMode::Correct:
        if (enough)
            StoreOpening(session, openings, state.View, session.Current, table.Vertices);
        break;
    case OpeningDialogMode::AfterCount:
        if (enough)
            StoreOpening(session, openings, state.View, session.Current, table.Vertices);
        else
            openings.PolyOpeningCount = 0;
        break;
    case OpeningDialogMode::Add:
        // With too few points just the opening counted ahead is dropped. Starting from 2 with one
        // stored in between, the count is 4 and falls to 3.
        if (enough)
            StoreOpening(session, openings, state.View, session.Current, table.Vertices);
        else
            openings.PolyOpeningCount = std::max(0, openings.PolyOpeningCount - 1);
        break;
    }
    return {};
}

void CancelPolygonDialog(const PolygonDialogSession& session, DesignState& state)
{
    state.View.OpeningDialogCancelled = 1;
    OpeningInput& openings = state.Input;
    // Correct mode needs no step, because its opening is not written before OK. In add mode,
    // openings stored during the session stay counted.
    if (session.Mode == OpeningDialogMode::AfterCount)
        openings.PolyOpeningCount = 0;
    else if (session.Mode == OpeningDialogMode::Add)
        openings.PolyOpeningCount = std::max(0, openings.PolyOpeningCount - 1);
}

void FinishPolygonDialog(ViewState& view, const OpeningInput& openings)
{
    view.OpeningDialogMode = int(OpeningDialogMode::Add);
    view.ShowDimensionEdits = 1;
    SetAllDimensionVisibility(view, openings);
}

QString PolygonOpeningTitle(int number, int language, const MessageCatalogue& messages)
{
    return QString::number(number) + MakeOrdinalSuffix(number, language) + messages.OpeningSuffix;
}

QString UnitBracketText(LengthUnitCode unit)
{
    // The unit names do not depend on the dialog language. A code outside the enumeration gives an
    // empty text.
    switch (unit) {
    case LengthUnitCode::Mm: return QStringLiteral("[mm]");
    case LengthUnitCode::Cm: return QStringLiteral("[cm]");
    case LengthUnitCode::M: return QStringLiteral("[m]");
    case LengthUnitCode::Inch: return QStringLiteral("[Zoll]");
    case LengthUnitCode::Foot: return QString::fromUtf8("[Fuß]");
    case LengthUnitCode::Yard: return QStringLiteral("[Yard]");
    }
    return QString();
}

QString PolygonColumnTitle(int column, LengthUnitCode unit, int language)
{
    if (column == 0)
        return language == 2 ? QStringLiteral("Point") : QStringLiteral("Punkt");
    return (column == 1 ? QStringLiteral("x ") : QStringLiteral("y ")) + UnitBracketText(unit);
}

QString PolygonRowTitle(int row)
{
    return QString::number(row);
}

QString PolygonDialogMessage(const PolygonEditResult& result, int language)
{
    const bool en = language == 2;
    // The numbers 20 and 3 are written out in these texts and must follow kMaxPolygonVertices and
    // kMinPolygonVertices if those change. Done and Ignored give an empty text.
    switch (result.Outcome) {
    case PolygonEditOutcome::TableFull:
        return en ? QStringLiteral("A polygonal opening has at most 20 points.")
                  : QString::fromUtf8("Eine polygonale Öffnung hat höchstens 20 Punkte.");
    case PolygonEditOutcome::TooFewPoints:
        return en ? QStringLiteral("A polygonal opening needs at least 3 complete points (x and y).")
                  : QString::fromUtf8("Eine polygonale Öffnung braucht mindestens 3 vollständige Punkte (x und y).");
    case PolygonEditOutcome::CellNotANumber:
        return en ? QStringLiteral("Point %1 is not a valid number.").arg(result.Row)
                  : QString::fromUtf8("Punkt %1 ist keine gültige Zahl.").arg(result.Row);
    case PolygonEditOutcome::Done:
    case PolygonEditOutcome::Ignored: break;
    }
    return QString();
}
