/*
 * Turns a position into rows of the project table and reads the last row back when a project is
 * opened. PreparePositionRows checks name and path, sets the position's file path and has PartRows
 * build the rows into a plan; WritePositionRows then puts the plan into the table. The two are
 * separate so that a caller can save the position file between them. Building also changes the
 * DesignState: it stores reinforcement bar counts and joint conductivities there. The designations
 * written into rows are later compared as text to recognise and translate them.
 */
#include "storage/project_file.h"

#include "base/prompts.h"
#include "design/active_pins.h"
#include "design/design_run.h"
#include "model/design_state.h"
#include "model/message_catalogue.h"
#include "storage/file_names.h"
#include "storage/forms/project_data_form.h"
#include "storage/outdated_positions.h"
#include "texts/message_boxes.h"

#include <QDir>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

// Counts the characters of the whole path, folder included; a path of exactly 255 still passes.
constexpr int kMaxPositionPath = 255;

// The designations the parts lists select rows by, in German and English.
struct RowTexts {
    const char16_t* German;
    const char16_t* English;
};
// Stored rows are recognised by comparing with these exact texts, so rows written with an old
// wording are no longer matched once a text here changes.
constexpr RowTexts kSleeveAnchor{u"Manschettenanker", u"Sleeve Anchor"};
constexpr RowTexts kFlatAnchor{u"Flachanker", u"Flat Anchor"};
// The trailing blank belongs to the text: the diameter sign is appended right after it, and
// DesignationInLanguage cuts the prefix off by its full length.
constexpr RowTexts kReinforcement{u"Zulagebewehrung ", u"Add. reinforcem. "};
constexpr RowTexts kConnectorPins{u"Verbundnadeln", u"Connector Pin"};
constexpr RowTexts kClipOnPins{u"Anstecknadeln", u"Clip-On Pins"};
constexpr RowTexts kConnectorStirrups{u"Verbundbügel", u"Connector Stirrup"};
constexpr RowTexts kHjAnchor{u"HJ-Anker", u"HJ Anchor"};
// The one row of a position kept without design.
constexpr RowTexts kUncalculated{u"nicht berechnet", u"not calculated"};

// A float as the shortest decimal that reads back as the same float, so
// that 0.035 is stored as 0.035 and not as 0.03500000014901161.
double Decimal(float value)
{
    // Read back with from_chars: strtod follows the desktop's locale and
    // stops at the "." under a German one (0.035 would become 0).
    char buffer[32];
    // Without a format argument to_chars writes the shortest digits that read back as the same
    // float, which fit easily into 32 characters.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    // from_chars leaves its target alone when it fails, so the plainly widened value would remain.
    double result = value;
    std::from_chars(buffer, end, result);
    return result;
}

// Gathers the rows of one position. It holds references into the state, so it must not outlive it,
// and what it writes through in_ and r_ stays in the state after the rows are built.
class PartRows {
public:
    explicit PartRows(DesignState& s) : s_(s), in_(s.Input), r_(s.Results) {}

    std::vector<ProjectRow> Build();
    // The row of a position kept as entered: no article, no count, its
    // build-up as every row of it.
    ProjectRow Uncalculated()
    {
        // An empty article, a count of 0 and this designation together are what IsUncalculatedRow
        // looks for; changing one here means changing it there.
        rows_.clear();
        Add(QString(), 0, Text(kUncalculated), QString());
        return rows_.front();
    }

private:
    QString Text(const RowTexts& t) const
    {
        return QString::fromUtf16(s_.View.LanguageFlag == 1 ? t.German : t.English);
    }
    void Add(const QString& article, int count, const QString& designation, const QString& partNumber);
    // "Zulagebewehrung Ø8": the bar diameter is the number in characters 6
    // and 7 of the bar article.
    void AddReinforcement(const QString& article, int count);
    void AddDlxPins(int count) { Add(r_.DlxTexts[0], count, Text(kConnectorPins), r_.DlxTexts[1]); }
    bool Shown(int slot) const { return in_.SlotHidden[size_t(slot)] == 0; }
    int Group(int slot) const { return int(r_.AnchorGroupSize[size_t(slot)]); }
    // Bars of the anchor in the order sleeve, WY, WY1, WY2, WY3, added WY.
    int Bars(size_t anchor) const { return r_.RebarDiameterAndCount[anchor][1]; }

    // Both functions add to the totals they are given, which may already hold the anchor added by
    // hand: k1 and k2 count KRT-1 and KRT-2 anchors, `bars` the bars of the flat anchors.
    void SandwichAnchors(int& k1, int& k2);
    void SleeveAndFlatAnchors(int& bars);

    DesignState& s_;
    PositionInput& in_;
    DesignResults& r_;
    std::vector<ProjectRow> rows_;
};

// The four arguments are what sets one row apart from the next; the rest is project and build-up
// data read from the state again for each row, so all rows of a position repeat it.
void PartRows::Add(const QString& article, int count, const QString& designation, const QString& partNumber)
{
    const ProjectInput& p = in_;
    const ThermalInput& t = in_;
    ProjectRow row;
    row.Position = p.PositionName[0].trimmed();
    row.Quantity = p.PositionQuantity;
    row.Article = article;
    row.Count = count;
    row.Designation = designation;
    row.PartNumber = partNumber;
    row.BuildingProject = p.ProjectHeader[1];
    row.Note = p.ProjectHeader[2];
    row.Office = p.ProjectHeader[3];
    row.Editor = p.ProjectHeader[4];
    row.PositionFile = s_.View.PositionFilePath;
    row.FacingArea = Decimal(r_.JointLengthArea[2]);
    row.JointLengthHorizontal = Decimal(r_.JointLengthArea[0]);
    row.JointLengthVertical = Decimal(r_.JointLengthArea[1]);
    row.FacingThickness = Decimal(in_.VsThickness);
    row.InsulationThickness = Decimal(in_.InsulationThickness);
    row.BearingThickness = Decimal(in_.TsThickness);
    row.LambdaFacing = Decimal(t.LayerConductivity[0]);
    row.LambdaInsulation = Decimal(t.LayerConductivity[3]);
    row.LambdaBearing = Decimal(t.LayerConductivity[4]);
    row.LambdaAnchor = Decimal(t.JointConductivity[0]);
    // The resulting conductivity of each joint: its insulation plus the
    // equivalent of its air layer; kept in the state for the U-values.
    in_.JointConductivity[3] = t.JointInsulation[0] + t.JointConductivity[1];
    // Slots 3 and 4 are computed from slots 1 and 2, which stay as they are, so repeating this for
    // each row does not add up: 0.035 and 0.020 give 0.055 every time.
    in_.JointConductivity[4] = t.JointInsulation[1] + t.JointConductivity[2];
    row.LambdaJointHorizontal = Decimal(in_.JointConductivity[3]);
    row.LambdaJointVertical = Decimal(in_.JointConductivity[4]);
    row.JointWidthHorizontal = Decimal(t.JointInsulation[2]);
    row.JointWidthVertical = Decimal(t.JointInsulation[3]);
    row.Rsi = Decimal(t.SurfaceResistance[0]);
    row.Rse = Decimal(t.SurfaceResistance[1]);
    rows_.push_back(std::move(row));
}

void PartRows::AddReinforcement(const QString& article, int count)
{
    bool whole = false;
    // mid counts from 0, so this takes the sixth and seventh characters: "08" there gives 8 and
    // the text ends in Ø8 without the zero. If they are no number, or the article is too short,
    // the row is still added, without a diameter.
    const int diameter = article.mid(5, 2).toInt(&whole);
    QString designation = Text(kReinforcement);
    if (whole)
        designation += QChar(0x00D8) + QString::number(diameter);
    Add(article, count, designation, QString());
}

void PartRows::SandwichAnchors(int& k1, int& k2)
{
    // The type indexes the text and image tables below; outside 1 to 4 no row is added and the bar
    // counts are not set.
    const int t = r_.KrtType;
    if (t < 1 || t > 4)
        return;
    const size_t ti = size_t(t);
    const KrtTextValues& texts = r_.KrtTexts;
    const auto& images = r_.KrtCountInImage;
    const bool turned = in_.TurnPanel == 1;
    const auto addKind = [&](int kind, int n) { (kind == 1 ? k1 : k2) += n; };

    // Anchors of the same kind share one row. With one each in images 2 and 3 and a torsion anchor
    // of the same kind, an unturned panel gets n = 3; a torsion anchor of another kind leaves n =
    // 2 and gets its own row below.
    int n = images[2][ti] + images[3][ti];
    if (turned) {
        n += images[4][ti];
        if (in_.FourthAnchorActive == 1)
            n += images[6][ti];
    } else if (in_.TorsionAnchorMode == 1 && r_.KrtTorsionKind == r_.KrtKind) {
        ++n;  // the torsion anchor is of the same kind
    }
    Add(texts.BearingArticle, n, texts.Bearing[ti].left(12), texts.BearingPartName);
    addKind(r_.KrtKind, n);

    if (!turned) {
        // The test for different kinds keeps a torsion anchor already counted in n from being
        // listed twice. In a turned panel the torsion mode is not looked at; images 4 and 6 take
        // its place.
        if (r_.KrtKind != r_.KrtTorsionKind && in_.TorsionAnchorMode == 1) {
            Add(texts.TorsionArticle, 1, texts.Torsion[ti].left(12), texts.TorsionPartName);
            addKind(r_.KrtTorsionKind, 1);
        } else if (in_.TorsionAnchorMode == 2) {
            AddDlxPins(2);
        }
    }

    // One bar per layer for a KRT-1, two for a KRT-2; one count for both
    // layers when they take the same bar.
    if (texts.FacingRebarArticle == r_.KrtReinforcementArticleTs) {
        // Two KRT-1 and one KRT-2 give 2 * 2 + 4 * 1 = 8 bars in slot 0 when both layers share an
        // article, otherwise 2 + 2 = 4 bars in each slot.
        r_.PartsRebarCounts[0] = 2 * k1 + 4 * k2;
    } else {
        r_.PartsRebarCounts[0] = k1 + 2 * k2;
        r_.PartsRebarCounts[1] = k1 + 2 * k2;
    }
}

void PartRows::SleeveAndFlatAnchors(int& bars)
{
    const ArrangementCode a = in_.AnchorArrangement;
    // With WyWy, slot 1 holds a flat anchor where the other arrangements have the sleeve anchor,
    // and only then are slots 3 and 4 used.
    const bool flatPair = a == ArrangementCode::WyWy;
    // Slots and articles are numbered differently: slots 1, 2, 3 and 4 take flat articles 3, 2, 4
    // and 5. The bars of article n are always Bars(n - 1), which also holds for the sleeve anchor,
    // article 1 with Bars(0).
    const auto flat = [&](size_t article, int count) {
        Add(r_.ArticleNumbers[article], count, Text(kFlatAnchor), r_.PartNumbers[article]);
    };
    if (!flatPair && Shown(1)) {
        Add(r_.ArticleNumbers[1], 1, Text(kSleeveAnchor), r_.PartNumbers[1]);
        // The count is doubled, as for the flat anchors below: Bars(0) = 4 gives 8. The sleeve
        // anchor's bars have their own article and count slot, so they do not go into `bars`.
        r_.PartsRebarCounts[0] = 2 * Bars(0);
        AddReinforcement(r_.ArticleNumbers[7], r_.PartsRebarCounts[0]);
    } else if (flatPair && Shown(1)) {
        flat(3, Group(1));
        bars += Group(1) * Bars(2);
    }

    // Here the two DLX pins replace the flat anchor of slot 2, whether that slot is shown or
    // hidden. For WyWy they replace the one in slot 3 instead.
    if (in_.TorsionAnchorMode == 2 && a == ArrangementCode::Bq) {
        AddDlxPins(2);
    } else if (Shown(2)) {
        flat(2, Group(2));
        bars += Group(2) * Bars(1);
    }

    if (flatPair) {
        if (in_.TorsionAnchorMode == 2) {
            AddDlxPins(2);
        } else if (Shown(3)) {
            flat(4, Group(3));
            bars += Group(3) * Bars(3);
        }
        if (in_.FourthAnchorActive == 1 && Shown(4)) {
            flat(5, Group(4));
            bars += Group(4) * Bars(4);
        }
    }

    // All flat anchors share one reinforcement row, including the one added by hand in Build. Two
    // groups of 2 anchors with 4 bars each make bars = 16 and a count of 32. Without bars there is
    // no row and the count stays 0.
    if (bars > 0) {
        r_.PartsRebarCounts[1] = 2 * bars;
        AddReinforcement(r_.ArticleNumbers[8], r_.PartsRebarCounts[1]);
    }
}

std::vector<ProjectRow> PartRows::Build()
{
    rows_.clear();
    // The branches below set only the counts they need, so values of an earlier build would
    // otherwise remain.
    r_.PartsRebarCounts = {0, 0};
    const KrtTextValues& texts = r_.KrtTexts;

    // Sandwich anchor added by hand, KRT-1 or KRT-2.
    int k1 = 0;
    // Counted before the system's own anchors, so that SandwichAnchors includes the added anchor
    // in its bar counts.
    int k2 = 0;
    if (in_.AddedAnchorActive == 1 && (in_.AddedAnchorKind == 1 || in_.AddedAnchorKind == 2)) {
        const size_t kind = size_t(in_.AddedAnchorKind);
        Add(texts.AddedArticle[kind], 1, texts.AddedDesignation[kind], texts.AddedPartName[kind]);
        (kind == 1 ? k1 : k2) += 1;
    }
    if (in_.AnchorSystem == AnchorSystemCode::Krt)
        SandwichAnchors(k1, k2);

    // Bars of the flat anchors.
    int bars = 0;
    if (in_.AddedAnchorActive == 1 && in_.AddedAnchorKind == 0) {
        Add(r_.ArticleNumbers[6], 1, Text(kFlatAnchor), r_.PartNumbers[6]);
        bars += Bars(5);
    }
    if (in_.AnchorSystem == AnchorSystemCode::BqWy)
        SleeveAndFlatAnchors(bars);

    if (in_.AnchorSystem == AnchorSystemCode::Dlx)
        AddDlxPins(in_.TurnPanel == 1 && in_.FourthAnchorActive == 1 ? 8 : 6);

    if (CountActivePins(s_) != 0) {
        // Any pin type other than the two named is listed as connector pins.
        const RowTexts& kind = in_.PinType == PinTypeCode::ClipOnPin          ? kClipOnPins
                               : in_.PinType == PinTypeCode::ConnectorStirrup ? kConnectorStirrups
                                                                              : kConnectorPins;
        Add(r_.ArticleNumbers[0], r_.ActivePinCount, Text(kind), r_.PartNumbers[0]);
    }

    if (in_.HjAnchorState[1] != 0)
        Add(in_.HjAnchorArticle, in_.HjAnchorState[1], Text(kHjAnchor), QString());
    // A member is not moved on return by itself; without std::move the rows would be copied. Build
    // and Uncalculated both clear rows_ first, so the emptied member does no harm.
    return std::move(rows_);
}

void ShowTableError(Prompts& prompts, const MessageCatalogue& messages, const ReadError& error)
{
    ShowErrorBox(prompts, messages, error.ToString());
}

}  // namespace

bool IsValidPositionName(const QString& name)
{
    // The name becomes a file name, so "." and ".." are ruled out as directory names. Outer blanks
    // are ignored here, and PositionFileFor and the rows trim them too, so all three agree on the
    // name.
    const QString n = name.trimmed();
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..") || n.size() > kMaxPositionNameLength)
        return false;
    return std::none_of(n.begin(), n.end(), IsForbiddenInFileName);
}

QString PositionFileFor(const DesignState& state, const QString& positionName)
{
    // The suffix is kept without its dot: position "P1" with suffix "abc" gives "P1.abc" in the
    // project folder.
    return QDir(state.View.ProjectDirectory)
        .filePath(positionName.trimmed() + QLatin1Char('.') + state.View.RevisionSuffix);
}

std::vector<ProjectRow> BuildPositionParts(DesignState& state)
{
    return PartRows(state).Build();
}

bool CreateProjectTable(const DesignState& state, const MessageCatalogue& messages, Prompts& prompts)
{
    const Expected<ProjectTable> table = ProjectTable::Create(state.View.ProjectFilePath);
    if (!table)
        ShowTableError(prompts, messages, table.error());
    return table.has_value();
}

ProjectOpenResult OpenProjectTable(DesignState& state, const MessageCatalogue& messages, Prompts& prompts)
{
    const Expected<ProjectTable> table = ProjectTable::Open(state.View.ProjectFilePath);
    if (!table) {
        ShowTableError(prompts, messages, table.error());
        return ProjectOpenResult::Failed;
    }
    // Two levels of result: the outer one fails when the table cannot be read, the inner one is
    // empty when it holds no rows, which earns only a warning.
    const Expected<std::optional<ProjectRow>> lastRow = table->LastRow();
    if (!lastRow) {
        ShowTableError(prompts, messages, lastRow.error());
        return ProjectOpenResult::Failed;
    }
    if (!lastRow->has_value()) {
        ShowWarningBox(prompts, messages, messages.NoPositionsYetMessage);
        return ProjectOpenResult::NoPositions;
    }
    const ProjectRow& last = **lastRow;
    ProjectInput& p = state.Input;
    // The input is filled before the name is checked, so after InvalidName the name, quantity and
    // header texts of the last row are in the state all the same.
    p.PositionName[0] = last.Position;
    p.PositionQuantity = last.Quantity;
    // A table written elsewhere may hold line breaks the position file
    // cannot keep: the texts are taken on one line.
    p.ProjectHeader[1] = ProjectTextOnOneLine(last.BuildingProject);
    p.ProjectHeader[2] = ProjectTextOnOneLine(last.Note);
    p.ProjectHeader[3] = ProjectTextOnOneLine(last.Office);
    p.ProjectHeader[4] = ProjectTextOnOneLine(last.Editor);
    if (!IsValidPositionName(last.Position)) {
        // Cleared so that the path of a position opened before does not stay behind as the current
        // one.
        state.View.PositionFilePath.clear();
        ShowErrorBox(prompts, messages, messages.PositionNameInvalidMessage);
        return ProjectOpenResult::InvalidName;
    }
    state.View.PositionFilePath = PositionFileFor(state, last.Position);
    return ProjectOpenResult::Opened;
}

PositionRowsPlan PreparePositionRows(DesignState& state, const MessageCatalogue& messages, Prompts& prompts)
{
    PositionRowsPlan plan;
    plan.Name = state.Input.PositionName[0].trimmed();
    if (!IsValidPositionName(plan.Name)) {
        ShowErrorBox(prompts, messages, messages.PositionNameInvalidMessage);
        plan.Result = PositionRowsResult::InvalidName;
        return plan;
    }
    const QString path = PositionFileFor(state, plan.Name);
    if (path.size() > kMaxPositionPath) {
        ShowErrorBox(prompts, messages, messages.ProjectPathTooLongMessage);
        plan.Result = PositionRowsResult::PathTooLong;
        return plan;
    }
    // Set before the rows are built, because each row copies this path, and before the design
    // check, so that a position without a finished design has its path too. After an invalid name
    // or a path too long the old path remains.
    state.View.PositionFilePath = path;
    // No message here: the caller learns it from the result, and the plan carries no rows.
    if (!DesignFinished(state)) {
        plan.Result = PositionRowsResult::DesignFailed;
        return plan;
    }
    plan.Rows = BuildPositionParts(state);
    plan.Result = PositionRowsResult::RowsReplaced;
    return plan;
}

bool WritePositionRows(const DesignState& state, const PositionRowsPlan& plan, const MessageCatalogue& messages,
                       Prompts& prompts)
{
    // A plan without rows to replace counts as success and leaves the table as it is; its reason
    // stays in plan.Result.
    if (plan.Result != PositionRowsResult::RowsReplaced)
        return true;
    Expected<ProjectTable> table = ProjectTable::Open(state.View.ProjectFilePath);
    // The rows record the position file they go with (as it lies now: a
    // save has just written it), so that a file written later without its
    // rows is found. A position kept without design records none: the
    // lists pass it by, and its file is written after its row.
    const std::optional<QString> digest = MarksUncalculatedPosition(plan.Rows)
                                              ? std::nullopt
                                              : std::optional<QString>(PositionFileDigest(state.View.PositionFilePath));
    // An error from opening the table is passed on as the write error, so both failures end in the
    // same message below.
    Expected<void> written =
        table ? table->ReplacePosition(plan.Name, plan.Rows, digest) : Expected<void>(Unexpected{table.error()});
    if (!written) {
        ShowTableError(prompts, messages, written.error());
        return false;
    }
    return true;
}

PositionRowsResult ReplacePositionRows(DesignState& state, const MessageCatalogue& messages, Prompts& prompts)
{
    // No position file is saved between the two steps, so the digest recorded is that of the file
    // already on disk.
    const PositionRowsPlan plan = PreparePositionRows(state, messages, prompts);
    if (!WritePositionRows(state, plan, messages, prompts))
        return PositionRowsResult::Failed;
    return plan.Result;
}

PositionRowsResult ReplaceRowsWithUncalculatedRow(DesignState& state, const MessageCatalogue& messages,
                                                  Prompts& prompts)
{
    // Run for its checks and for the file path it sets; rows it may have built are thrown away
    // below.
    PositionRowsPlan plan = PreparePositionRows(state, messages, prompts);
    if (!PositionFileUsable(plan.Result))
        return plan.Result;
    plan.Rows = {PartRows(state).Uncalculated()};
    // WritePositionRows skips a plan with any other result, so this must be set even if the design
    // was not finished.
    plan.Result = PositionRowsResult::RowsReplaced;
    return WritePositionRows(state, plan, messages, prompts) ? plan.Result : PositionRowsResult::Failed;
}

bool IsUncalculatedRow(const ProjectRow& row)
{
    // Both languages are accepted, since the row may have been written under the other one. The
    // empty article and zero count keep a real part from matching by its text alone.
    return row.Article.isEmpty() && row.Count == 0 &&
           (row.Designation == QString::fromUtf16(kUncalculated.German) ||
            row.Designation == QString::fromUtf16(kUncalculated.English));
}

bool MarksUncalculatedPosition(const std::vector<ProjectRow>& rows)
{
    // The marker counts only when it stands alone; a list that also holds parts is a calculated
    // position.
    return rows.size() == 1 && IsUncalculatedRow(rows.front());
}

QStringList PartDesignations(PartDesignation kind)
{
    const RowTexts* texts = &kSleeveAnchor;
    switch (kind) {
    case PartDesignation::SleeveAnchor: texts = &kSleeveAnchor; break;
    case PartDesignation::FlatAnchor: texts = &kFlatAnchor; break;
    case PartDesignation::ConnectorPins: texts = &kConnectorPins; break;
    case PartDesignation::ClipOnPins: texts = &kClipOnPins; break;
    case PartDesignation::ConnectorStirrups: texts = &kConnectorStirrups; break;
    }
    // Gives both texts, German first, so that rows can be found whichever language they were
    // written in.
    return {QString::fromUtf16(texts->German), QString::fromUtf16(texts->English)};
}

QString DesignationInLanguage(const QString& designation, int language)
{
    const auto in = [language](const RowTexts& t) { return QString::fromUtf16(language == 1 ? t.German : t.English); };
    // Either language matches, so a text already in the wanted one comes back unchanged. The
    // reinforcement text is left out because its diameter rules out an exact match.
    for (const RowTexts* t : {&kSleeveAnchor, &kFlatAnchor, &kConnectorPins, &kClipOnPins, &kConnectorStirrups,
                              &kHjAnchor, &kUncalculated}) {
        if (designation == QString::fromUtf16(t->German) || designation == QString::fromUtf16(t->English))
            return in(*t);
    }
    // "Zulagebewehrung Ø8" / "Add. reinforcem. Ø8": the bar's diameter kept.
    for (const char16_t* prefix : {kReinforcement.German, kReinforcement.English}) {
        // Only the prefix is exchanged: for language 1, "Add. reinforcem. Ø8" loses its prefix,
        // keeps "Ø8" and becomes "Zulagebewehrung Ø8".
        const QString p = QString::fromUtf16(prefix);
        if (designation.startsWith(p))
            return in(kReinforcement) + designation.mid(p.size());
    }
    // Texts not in the tables above, such as the KRT designations taken from the results, stay as
    // they were stored.
    return designation;
}
