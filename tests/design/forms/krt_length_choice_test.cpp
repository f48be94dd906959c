/*
 * Tests the choice of another height for a designed KRT anchor, first as plain data and then
 * through the Qt dialog. PrepareKrtLengthChoice turns the design results into up to five buttons
 * and asks a fit check about each candidate height; ApplyKrtLengthChoice writes the checked height
 * back and returns the new designation. ChooseKrtLength joins both around the modal dialog. Most
 * tests replace the fit check with FakeFit, so the fitting heights are set by the test and not by
 * a calculation. Heights are in cm in the design results and in mm in captions and buttons.
 */
#include "design/forms/krt_length_choice.h"
#include "gui/design/krt_length_dialog.h"
#include "support/shipped_data.h"
#include "texts/text_resources.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Type 1 designed at 18 cm; FindKrtHeightRange left the least height 18 cm
// (index 2).
std::unique_ptr<DesignState> DesignedType1(const QString& designation = QStringLiteral("KRT-1-05-180"))
{
    auto s = StartedState();
    s->Results.KrtType = 1;
    s->Results.KrtMinHeight = 18;
    s->Results.KrtHeightIndex = 2;
    s->Results.KrtHeights.Computed[1] = 18;
    // Zero means nothing chosen yet, so tests can tell whether a height was written.
    s->Results.KrtHeights.Chosen[1] = 0;
    s->Results.KrtTexts.Bearing[1] = designation;
    return s;
}

// A fit check that fits the heights (mm) of `fitting` and notes every
// height it was asked about.
struct FakeFit {
    explicit FakeFit(std::set<int> fits) : fitting(std::move(fits)) {}
    std::set<int> fitting;
    std::vector<int> asked;
    KrtFitCheck Check()
    {
        // The check gets no height argument: it reads the trial height from Computed, so the
        // caller must store each candidate there first and put the old value back. The lambda
        // holds a pointer to this object, which must outlive it.
        return [this](DesignState& s, int type) {
            // Converts cm to mm and rounds, since plain truncation could turn a float just below
            // 18 into 179.
            const int mm = int(std::lround(s.Results.KrtHeights.Computed[size_t(type)] * 10));
            asked.push_back(mm);
            return fitting.count(mm) > 0;
        };
    }
};

const std::set<int> kAllFit = {180, 200, 220, 240, 260};

KrtLengthChoice Prepare(DesignState& s, FakeFit& fit, int heightCount,
                        const QString& caption = QStringLiteral("KRT-1-05-180"), int previous = 1)
{
    // The type is fixed at 1. A missing choice is recorded as a failure, and the test goes on with
    // an empty one instead of reading an empty optional.
    const auto choice = PrepareKrtLengthChoice(s, {1, heightCount, caption, previous}, fit.Check());
    EXPECT_TRUE(choice.has_value());
    return choice.value_or(KrtLengthChoice{});
}

std::vector<bool> Visibility(const KrtLengthChoice& c)
{
    std::vector<bool> v;
    // Buttons count from 1, as in the dialog, so element 0 is skipped; the result vector starts at
    // 0.
    for (int i = 1; i <= kKrtLengthButtonCount; ++i)
        v.push_back(c.Buttons[size_t(i)].Visible);
    return v;
}

const TextResources& Texts()
{
    // Loaded once, on first use, and shared by later calls. The error text is evaluated only if
    // the check fails, so error() is not called on a successful load.
    static const TextResources texts = [] {
        auto loaded = LoadTextResources(ShippedDataFolder() + QStringLiteral("/texts"));
        EXPECT_TRUE(loaded.has_value()) << loaded.error().ToString().toStdString();
        return loaded.has_value() ? std::move(*loaded) : TextResources{};
    }();
    return texts;
}

// FindKrtHeightRange for type 1: embedments 5 + 5 over column 8 need 18 cm;
// the load-bearing layer leaves room up to 30 cm, the type stops at 26 cm:
// four steps. With a 10 cm layer only up to 20 cm: one step.
void SetHeightRoom(DesignState& s, float tsThickness)
{
    // The upper limits agree with 8 + 7 + tsThickness less the margins 2 and 3: a layer of 20
    // gives 30 cm, a layer of 10 gives 20 cm.
    s.Input.KrtEmbedmentVs[1] = 5;
    s.Input.KrtEmbedmentTs[1] = 5;
    s.Input.VsThickness = 7;
    s.Input.TsThickness = tsThickness;
    s.Input.KrtHeightMargins = {2, 3};
    s.Results.KrtCapacityIndex.Anchor[1] = 8;
    s.Results.DesignClasses[0] = 8;
}

}  // namespace

TEST(KrtLengthChoice, CaptionsRunFromTheLeastHeightInTwoCentimetreSteps)
{
    // The designation carries a count after the height; the button captions must drop it.
    auto s = DesignedType1(QStringLiteral("KRT-1-05-180  2x"));
    FakeFit fit{kAllFit};
    const KrtLengthChoice c = Prepare(*s, fit, 7);
    const char* const captions[] = {"", "KRT-1-05-180", "KRT-1-05-200", "KRT-1-05-220", "KRT-1-05-240", "KRT-1-05-260"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(c.Buttons[size_t(i)].Caption, QString::fromLatin1(captions[i])) << i;
        EXPECT_EQ(c.Buttons[size_t(i)].HeightMm, 160 + 20 * i) << i;
    }
    EXPECT_EQ(c.Checked, 1);  // the computed 18 cm

    // Button 3 stands for 18 + 2 x 2 = 22 cm. Three heights fit, so it is still shown and can be
    // checked.
    s->Results.KrtHeights.Computed[1] = 22;
    fit.fitting = {220, 240, 260};
    EXPECT_EQ(Prepare(*s, fit, 7).Checked, 3);
}

TEST(KrtLengthChoice, ButtonsNeedBothTheHeightRangeAndTheFitCount)
{
    struct Case {
        const char* what;
        int heightCount;
        std::set<int> fitting;
        int fitCount;
        std::vector<bool> visible;
    };
    // Button i shows if i is at most both the step count and the fit count, and button 1 shows in
    // any case. With two steps 18, 20 and 22 cm are reachable, but only 18 and 20 are offered.
    const Case cases[] = {
        {"two steps: the largest reachable height is not offered", 2, kAllFit, 5, {true, true, false, false, false}},
        {"seven steps show at most five", 7, kAllFit, 5, {true, true, true, true, true}},
        {"one step: only the least height", 1, kAllFit, 5, {true, false, false, false, false}},
        {"20 cm fails: the count hides the highest", 7, {180, 220, 240, 260}, 4, {true, true, true, true, false}},
        {"nothing fits: the least height stays", 7, {}, 0, {true, false, false, false, false}},
    };
    for (const Case& k : cases) {
        auto s = DesignedType1();
        FakeFit fit{k.fitting};
        const KrtLengthChoice c = Prepare(*s, fit, k.heightCount);
        EXPECT_EQ(c.FitCount, k.fitCount) << k.what;
        EXPECT_EQ(Visibility(c), k.visible) << k.what;
    }
}

TEST(KrtLengthChoice, FitCountStartsAtTheDesignedHeightAndStopsAtTheTypesLargest)
{
    // Designed at 20 cm: 20, 22, 24, 26 are tried; 28 lies above type 1's
    // 26 cm and counts as not fitting without being checked.
    auto s = DesignedType1();
    // 21 differs from the 200 in the caption on purpose: the trials must start at the caption's
    // height, and 21 must be back afterwards.
    s->Results.KrtHeights.Computed[1] = 21;
    FakeFit fit{{200, 220, 240, 260, 280}};
    const KrtLengthChoice c = Prepare(*s, fit, 7, QStringLiteral("KRT-1-05-200  1x"));
    EXPECT_EQ(fit.asked, (std::vector<int>{200, 220, 240, 260}));
    EXPECT_EQ(c.FitCount, 4);
    EXPECT_FLOAT_EQ(s->Results.KrtHeights.Computed[1], 21.0f);  // put back

    // A type that could not be designed has no height in its caption.
    FakeFit none{kAllFit};
    // Without digits there is no height to start from, so the check is not asked at all.
    const KrtLengthChoice x = Prepare(*s, none, 7, QStringLiteral("KRT-x-05-xxx"));
    EXPECT_TRUE(none.asked.empty());
    EXPECT_EQ(x.FitCount, 0);
    EXPECT_EQ(Visibility(x), (std::vector<bool>{true, false, false, false, false}));
}

TEST(KrtLengthChoice, RedMarksHeightsTheKrt1StockLacksWhileARecalculationIsPending)
{
    struct Case {
        const char* what;
        int pending;
        // Table index of button 1; button i looks up firstIndex + i - 1. From 2, the missing index
        // 3 falls on button 2; from 17, the missing index 19 falls on button 3.
        int firstIndex;
        std::vector<bool> red;
    };
    // KRT-1 stock of type 1 lacks indices 3 and 19; KRT-2 lacks none and
    // is never read.
    const Case cases[] = {
        {"pending", 1, 2, {false, true, false, false, false}},
        {"not pending", 0, 2, {false, false, false, false, false}},
        // Indices 20 and 21 lie past the table: no flag, not red.
        {"end of the table", 1, 17, {false, false, true, false, false}},
    };
    for (const Case& k : cases) {
        auto s = DesignedType1();
        for (int i = 1; i <= kKrtHeightCount; ++i) {
            s->View.KrtStock1[1][size_t(i)] = (i == 3 || i == 19) ? 0 : 1;
            s->View.KrtStock2[1][size_t(i)] = 1;
        }
        s->View.StockRecalcPending = k.pending;
        s->Results.KrtHeightIndex = k.firstIndex;
        FakeFit fit{kAllFit};
        const KrtLengthChoice c = Prepare(*s, fit, 7);
        std::vector<bool> red;
        for (int i = 1; i <= kKrtLengthButtonCount; ++i)
            red.push_back(c.Buttons[size_t(i)].NotStocked);
        EXPECT_EQ(red, k.red) << k.what;
    }
}

TEST(KrtLengthChoice, WithoutTheCurrentHeightTheLastCheckedShownButtonStays)
{
    auto s = DesignedType1();
    s->Results.KrtHeights.Computed[1] = 30;  // none of 18 .. 26
    FakeFit fit{kAllFit};
    // No button has 30 cm, so the earlier button 3, which is visible here, stays checked.
    EXPECT_EQ(Prepare(*s, fit, 7, QStringLiteral("KRT-1-05-180"), 3).Checked, 3);
    // Button 4 is hidden with two steps: the least height is checked.
    EXPECT_EQ(Prepare(*s, fit, 2, QStringLiteral("KRT-1-05-180"), 4).Checked, 1);
}

TEST(KrtLengthChoice, ClosingWritesTheCheckedHeightAndGivesTheDesignation)
{
    struct Case {
        QString designation;
        int checked;
        float height;
        QString result;
    };
    const Case cases[] = {
        {QStringLiteral("KRT-1-05-180"), 2, 20, QStringLiteral("KRT-1-05-200")},
        {QStringLiteral("KRT-2-05-180  2x"), 5, 26, QStringLiteral("KRT-2-05-260  2x")},
        {QStringLiteral("KRT-1-05-180"), 1, 18, QStringLiteral("KRT-1-05-180")},
    };
    for (const Case& k : cases) {
        auto s = DesignedType1(k.designation);
        FakeFit fit{kAllFit};
        const KrtLengthChoice c = Prepare(*s, fit, 7);
        // Only the height digits are exchanged; the type number and the count at the end stay.
        // Button 5 means 18 + 4 x 2 = 26 cm, so 180 becomes 260 and "  2x" is kept.
        EXPECT_EQ(ApplyKrtLengthChoice(s->Results, c, k.checked), k.result);
        EXPECT_FLOAT_EQ(s->Results.KrtHeights.Chosen[1], k.height);
        // The computed height follows the chosen one, so both agree after closing.
        EXPECT_FLOAT_EQ(s->Results.KrtHeights.Computed[1], k.height);
    }
}

TEST(KrtLengthChoice, TypesAndButtonsOutsideTheirRangesChangeNothing)
{
    auto s = DesignedType1();
    FakeFit fit{kAllFit};
    // Valid types run from 1 to 4, so 0 and 5 are the nearest values outside and give no choice.
    EXPECT_FALSE(PrepareKrtLengthChoice(*s, {0, 7, QStringLiteral("KRT-1-05-180"), 1}, fit.Check()));
    EXPECT_FALSE(PrepareKrtLengthChoice(*s, {5, 7, QStringLiteral("KRT-1-05-180"), 1}, fit.Check()));
    const KrtLengthChoice c = Prepare(*s, fit, 7);
    // Buttons 6 and 0 lie just outside 1 to 5: the answer is an empty designation and Chosen keeps
    // its zero.
    EXPECT_TRUE(ApplyKrtLengthChoice(s->Results, c, 6).isEmpty());
    EXPECT_TRUE(ApplyKrtLengthChoice(s->Results, c, 0).isEmpty());
    EXPECT_FLOAT_EQ(s->Results.KrtHeights.Chosen[1], 0.0f);
}

// ---- The dialog ---------------------------------------------------------------

TEST(KrtLengthDialog, ShowsTheChoiceAndKeepsTheCheckedButtonWhenClosed)
{
    auto s = DesignedType1();
    s->View.StockRecalcPending = 1;
    s->View.KrtStock1[1][3] = 0;  // 20 cm not stocked
    FakeFit fit{kAllFit};
    const KrtLengthChoice c = Prepare(*s, fit, 3);

    KrtLengthDialog dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Form22"));
    EXPECT_EQ(dialog.CloseButton()->objectName(), QStringLiteral("BitBtn1"));
    dialog.SetChoice(c);
    // Must come before the checks below, because isVisible() is false for a child as long as its
    // window is not shown.
    dialog.show();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(dialog.HeightButton(i)->objectName(), QStringLiteral("RadioButton%1").arg(i));
        EXPECT_EQ(dialog.HeightButton(i)->isVisible(), i <= 3) << i;
        EXPECT_EQ(dialog.HeightButton(i)->text(), c.Buttons[size_t(i)].Caption) << i;
        EXPECT_TRUE(dialog.HeightButton(i)->font().bold());
    }
    EXPECT_TRUE(dialog.HeightButton(1)->isChecked());
    EXPECT_EQ(dialog.HeightButton(2)->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(dialog.HeightButton(1)->palette().color(QPalette::WindowText), QColor(Qt::black));

    // On the round mark: the button is wider than its caption.
    QTest::mouseClick(dialog.HeightButton(3), Qt::LeftButton, {}, QPoint(8, dialog.HeightButton(3)->height() / 2));
    QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // Closing hides the buttons and takes the red away, but the checked number must remain
    // readable, because the caller asks for it only afterwards.
    EXPECT_EQ(dialog.CheckedButton(), 3);
    // isHidden() and not isVisible(): in a closed dialog no child is visible, so only the explicit
    // hidden state proves that the button was reset.
    EXPECT_TRUE(dialog.HeightButton(1)->isHidden());
    EXPECT_EQ(dialog.HeightButton(2)->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(ApplyKrtLengthChoice(s->Results, c, dialog.CheckedButton()), QStringLiteral("KRT-1-05-220"));
}

TEST(KrtLengthDialog, OpensOnlyWithTwoStepsAndAnswersInTheLanguageOfTheSwitch)
{
    // One step: nothing opens, nothing changes.
    auto narrow = DesignedType1();
    SetHeightRoom(*narrow, 10);
    bool opened = false;
    // Queued before the call because a modal dialog would block it; its own event loop would then
    // run this function and close the dialog.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            opened = true;
            w->close();
        }
    });
    EXPECT_FALSE(ChooseKrtLength(nullptr, *narrow, ShippedContext(), Texts(), 1, QStringLiteral("KRT-1-05-180")));
    // Lets the queued function run now. Left pending, it would fire inside the dialog opened
    // further below and close that one.
    QTest::qWait(1);
    EXPECT_FALSE(opened);
    EXPECT_FLOAT_EQ(narrow->Results.KrtHeights.Chosen[1], 0.0f);

    // Four steps: the English dialog opens; closed at once it keeps 18 cm.
    DesignContext english = ShippedContext();
    // The expected English texts depend on this switch of the message catalogue; the test sets no
    // language in the design state.
    SwitchCatalogueLanguage(english.Messages, 2);
    auto s = DesignedType1();
    SetHeightRoom(*s, 20);
    s->Results.KrtMinHeight = 0;  // the choice finds it itself
    QString title, close;
    bool firstShown = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<KrtLengthDialog*>(QApplication::activeModalWidget());
        if (!d) {
            ADD_FAILURE() << "no KRT length dialog";
            // An unexpected modal window has to be closed too, or the call below would not return
            // and the test would hang.
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        title = d->windowTitle();
        close = d->CloseButton()->text();
        // Read while the dialog is open, since closing hides the buttons again. The click must
        // stay last: it ends the modal loop.
        firstShown = d->HeightButton(1)->isVisible() && d->HeightButton(1)->isChecked();
        d->CloseButton()->click();
    });
    const auto result = ChooseKrtLength(nullptr, *s, english, Texts(), 1, QStringLiteral("KRT-1-05-180"));
    EXPECT_EQ(title, QStringLiteral("KRT selection"));
    EXPECT_EQ(close, QStringLiteral("Close"));
    EXPECT_TRUE(firstShown);
    EXPECT_EQ(result, QStringLiteral("KRT-1-05-180"));
    // Closing without picking another button still counts as a choice and writes 18, whereas the
    // case with one step left the zero in place.
    EXPECT_FLOAT_EQ(s->Results.KrtHeights.Chosen[1], 18.0f);
    EXPECT_EQ(s->Results.KrtMinHeight, 18.0f);
}
