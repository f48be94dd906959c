/*
 * Turns formula markup into cells that a writer can print on one line. ParseFormula cuts the
 * string into runs by kind; PlaceFormula takes these in order and gives each a size, a vertical
 * offset and a left edge. An edge can depend on the run before it, so the runs are placed in
 * sequence. Nothing is drawn here: the caller gets the cells back and writes them itself.
 */
#include "report/verification/formula_line.h"

#include "report/engine/page_model.h"
#include "report/engine/text_measure.h"

#include <cmath>
#include <memory>

namespace {

constexpr QChar kEta(0x03B7);
constexpr QChar kLessEqual(0x2264);
constexpr QChar kGreaterEqual(0x2265);

bool IsSign(QChar c)
{
    return c == kLessEqual || c == kGreaterEqual;
}

bool OnlyBlanks(const QString& text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

}  // namespace

std::vector<FormulaRun> ParseFormula(const QString& markup)
{
    std::vector<FormulaRun> runs;
    QString plain;
    // Skips empty text, so an "&" straight after a closing brace adds no run and uses up no
    // position.
    const auto endPlain = [&] {
        if (!plain.isEmpty())
            runs.push_back({FormulaRunKind::Plain, plain});
        plain.clear();
    };
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        // A "_" or "^" without a "{" right after it stays plain text.
        const bool group = (c == QLatin1Char('_') || c == QLatin1Char('^')) && i + 1 < markup.size() &&
                           markup[i + 1] == QLatin1Char('{');
        if (group) {
            endPlain();
            const qsizetype close = markup.indexOf(QLatin1Char('}'), i + 2);
            // Without a closing brace the group takes the rest of the string. Otherwise i is set
            // to the brace, and the loop's increment steps past it.
            const qsizetype end = close < 0 ? markup.size() : close;
            const FormulaRunKind kind = c == QLatin1Char('_') ? FormulaRunKind::Subscript : FormulaRunKind::Exponent;
            runs.push_back({kind, markup.mid(i + 2, end - i - 2)});
            i = end;
        } else if (c == kEta) {
            endPlain();
            runs.push_back({FormulaRunKind::Eta, QString(c)});
        } else if (IsSign(c)) {
            // Blanks just before the sign go with it into its cell.
            QString sign = OnlyBlanks(plain) ? plain : QString();
            // In "_{Rd} ≤" the blank joins the sign as one run; in "a ≤" the text "a " ends as its
            // own run and the sign stands alone. Clearing plain afterwards keeps the blank from
            // being printed twice.
            if (sign.isEmpty())
                endPlain();
            plain.clear();
            runs.push_back({FormulaRunKind::Sign, sign + c});
        } else if (c == QLatin1Char('&')) {
            endPlain();
        } else {
            plain += c;
        }
    }
    endPlain();
    return runs;
}

std::vector<PlacedFormulaRun> PlaceFormula(const QString& markup, std::initializer_list<int> lefts,
                                           const FormulaStyle& style, const TextMeasure* measure)
{
    std::unique_ptr<FontMetricsMeasure> ownMeasure;
    // Creates the fallback measure on first need, so a line with enough positions never builds
    // one; ownMeasure keeps it alive until the return.
    const auto width = [&](const PlacedFormulaRun& run) {
        if (measure == nullptr) {
            ownMeasure = std::make_unique<FontMetricsMeasure>();
            measure = ownMeasure.get();
        }
        ReportFont font;
        font.PointSize = run.Size;
        return measure->Width(font, run.Text);
    };

    std::vector<PlacedFormulaRun> placed;
    auto left = lefts.begin();
    bool afterEta = false;
    for (const FormulaRun& run : ParseFormula(markup)) {
        PlacedFormulaRun cell;
        cell.Text = run.Text;
        switch (run.Kind) {
        case FormulaRunKind::Plain: cell.Size = style.Size; break;
        case FormulaRunKind::Subscript:
            cell.Size = style.SubscriptSize;
            cell.Dy = style.SubscriptDrop;
            break;
        case FormulaRunKind::Exponent:
            cell.Size = style.ExponentSize;
            cell.Dy = style.ExponentRise;
            break;
        case FormulaRunKind::Eta:
            cell.Size = style.EtaSize;
            cell.Dy = style.EtaRise;
            break;
        case FormulaRunKind::Sign:
            cell.Size = style.Size;
            cell.Dy = style.SignRise;
            break;
        }
        // With the default step an eta at 194 puts its subscript at 204 and uses up no entry of
        // lefts. placed cannot be empty here, because afterEta is set only after an eta was
        // placed.
        if (afterEta && run.Kind == FormulaRunKind::Subscript) {
            cell.Left = placed.back().Left + style.EtaSubscriptStep;
        } else if (left != lefts.end()) {
            cell.Left = *left++;
        } else if (!placed.empty()) {
            // Rounded up so that the runs do not overlap: a run at 200 that is 12.3 wide puts the
            // next at 213. If lefts is empty, the first run stays at 0.
            cell.Left = placed.back().Left + int(std::ceil(width(placed.back())));
        }
        // Set anew for each run, so only a subscript directly after the eta gets the fixed step.
        afterEta = run.Kind == FormulaRunKind::Eta;
        placed.push_back(cell);
    }
    return placed;
}
