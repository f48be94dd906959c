/*
 * Plays one text step on the main window, by menu items, clicks, keys and dialogs, and prints the
 * result strip and the anchors' places as text. RunEditStep splits a step into verb and arguments,
 * checks them, then runs the branch of that verb. Where a step needs a dialog, WithDialog leaves
 * its name and a fill function in the shared `pending`, and a timer ticking inside the dialog's
 * event loop passes the dialog to HandleEditDialog, which fills it once. A disabled menu item is
 * reported on standard error and the step goes on; a missing one fails the step.
 */
#include "view_shot_edits.h"

#include "design/anchor_slot.h"
#include "design/part_anchor_results.h"
#include "document/position_document.h"
#include "gui/common/main_window_controls.h"
#include "gui/design/result_editor.h"
#include "gui/main_window/main_window.h"
#include "view/panel_canvas.h"
#include "view/panel_view.h"
#include "view/results_strip.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>

namespace {

// The dialog the running step waits for, by its objectName, and what the
// step does with it.
struct PendingDialog {
    QString Name;
    std::function<void(QDialog*)> Fill;
    // Set once the named dialog has turned up. From then on it is not filled again, and the timer
    // cancels it if it is still open.
    bool Done = false;
};
// Points to a local of WithDialog while that function runs and is null otherwise, so one dialog at
// a time can be awaited.
PendingDialog* pending = nullptr;

void Settle()
{
    // Handling one event may post others, which a single pass can leave in the queue.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Slot 1..4, 5 the added anchor: its picture.
int PictureOfSlot(int slot)
{
    switch (slot) {
    case 1: return int(ResultPicture::Slot1Anchor);
    case 2: return int(ResultPicture::Slot2Anchor);
    case 3: return int(ResultPicture::Slot3Anchor);
    case 4: return int(ResultPicture::Slot4Anchor);
    case 5: return int(ResultPicture::AddedAnchor);
    default: return 0;
    }
}

// False only when no action has this object name. A disabled item gives true, so callers go on to
// their next action.
bool Trigger(MainWindow& w, const char* item, QString& error)
{
    auto* action = w.findChild<QAction*>(QString::fromLatin1(item));
    if (action == nullptr) {
        error = QStringLiteral("no menu item ") + QString::fromLatin1(item);
        return false;
    }
    if (!action->isEnabled()) {
        // As the user finds it: the item is greyed and does nothing.
        std::fprintf(stderr, "vrk-view-shot: \"%s\" is disabled\n", item);
        return true;
    }
    action->trigger();
    Settle();
    return true;
}

// The anchor popup opened on the picture of `slot`.
void OpenPopupOn(MainWindow& w, int slot)
{
    // ActiveSlot takes the picture's number, not the slot's. The move and turn steps set it again
    // before each item they trigger.
    const int picture = PictureOfSlot(slot);
    w.Document().ApplyView([picture](ViewState& v) { v.ActiveSlot = picture; });
}

void Key(MainWindow& w, Qt::Key key)
{
    // A closed dialog may leave the application's focus with one of its
    // controls; the key goes to the window then, as after a click on it.
    QWidget* focus = QApplication::focusWidget();
    // With no focus widget at all the window gets the key too.
    QTest::keyClick(focus && focus->window() == &w ? focus : static_cast<QWidget*>(&w), key);
    Settle();
}

// Runs `open` with a dialog named `name` expected; `fill` sets its fields
// and presses its button.
bool WithDialog(const QString& name, const std::function<void(QDialog*)>& fill, const std::function<void()>& open,
                QString& error)
{
    PendingDialog dialog{name, fill, false};
    pending = &dialog;
    // The dialog runs its own event loop: it is filled from a timer.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A dialog that refused what the step typed into it is cancelled.
        if (modal && !HandleEditDialog(modal) && pending && pending->Done)
            modal->reject();
    });
    // The timer has to run before open(), which does not return while a dialog it executes is
    // still on screen.
    poll.start(20);
    open();
    Settle();
    // Cleared only after Settle, so that a dialog opened from a queued event is still matched, and
    // before `dialog` goes out of scope.
    pending = nullptr;
    if (!dialog.Done)
        error = QStringLiteral("the dialog ") + name + QStringLiteral(" did not open");
    // True means that the dialog opened and was filled, even if it refused the values and was
    // cancelled afterwards.
    return dialog.Done;
}

// Writes the value in the default locale with two decimals: 12.5 becomes "12,50" under a German
// one, though the step itself is read with a decimal point. A field that is not found is skipped.
void SetEdit(QDialog* d, const char* edit, double value)
{
    if (auto* field = d->findChild<QLineEdit*>(QString::fromLatin1(edit))) {
        field->setFocus();
        field->setText(QLocale().toString(value, 'f', 2));
    }
}

// If the button is missing or disabled nothing happens; the dialog then stays open until the timer
// in WithDialog rejects it.
void Press(QDialog* d, const char* button)
{
    if (auto* b = d->findChild<QAbstractButton*>(QString::fromLatin1(button)))
        b->click();
}

// A click on the panel drawing at the design point (x, y), cm.
bool ClickPanelAt(MainWindow& w, double x, double y, QString& error)
{
    QWidget* panel = w.findChild<QWidget*>(PictureName(ResultPicture::PanelView));
    if (panel == nullptr || panel->isHidden()) {
        error = QStringLiteral("the result view is not shown");
        return false;
    }
    const PanelTransform t = PanelTransform::FromArray(w.State().View.PanelViewTransform);
    // Design y grows upwards and widget y downwards, hence the minus. With origin (100, 500) and
    // both scales 2, the point (30, 40) is clicked at (160, 420).
    const QPoint at(int(std::lround(t.FacingOriginX + x * t.ScaleX)), int(std::lround(t.FacingOriginY - y * t.ScaleY)));
    QTest::mouseClick(panel, Qt::LeftButton, {}, at);
    Settle();
    return true;
}

bool ClickPicture(MainWindow& w, int slot, QString& error)
{
    QWidget* anchor = w.findChild<QWidget*>(PictureName(ResultPicture(PictureOfSlot(slot))));
    if (anchor == nullptr || anchor->isHidden()) {
        error = QStringLiteral("anchor slot %1 is not shown").arg(slot);
        return false;
    }
    QTest::mouseClick(anchor, Qt::LeftButton, {}, anchor->rect().center());
    Settle();
    return true;
}

}  // namespace

bool HandleEditDialog(QDialog* dialog)
{
    // A dialog of another name is left alone, and the step goes on waiting for its own.
    if (pending == nullptr || pending->Done || dialog->objectName() != pending->Name)
        return false;
    // Set before Fill, which presses buttons and may run events, so that the same request cannot
    // be filled a second time.
    pending->Done = true;
    pending->Fill(dialog);
    return true;
}

bool RunEditStep(MainWindow& w, const QString& step, QString& error)
{
    const QStringList words = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // value(0) gives an empty verb for an empty step instead of reading past the list.
    const QString verb = words.value(0);
    std::vector<double> n;
    bool numbers = true;
    for (qsizetype i = 1; i < words.size(); ++i) {
        bool ok = false;
        // A word that is no number still adds an entry, so n[i] stays in line with words[i + 1];
        // `numbers` records the failure.
        n.push_back(QLocale::c().toDouble(words[i], &ok));
        numbers = numbers && ok;
    }
    // Must succeed before a branch indexes `n` or `words`. With firstIsWord only the count is
    // checked, so the caller has to parse its numbers itself.
    const auto arguments = [&](size_t count, bool firstIsWord = false) {
        const bool fits = size_t(words.size() - 1) == count && (numbers || firstIsWord);
        if (!fits)
            error = QStringLiteral("cannot read the step \"") + step + QStringLiteral("\"");
        return fits;
    };
    // Returns 0 after setting the error. Fractions are refused: 1.5 truncates to 1, which differs
    // from 1.5.
    const auto slotArgument = [&]() {
        const int slot = int(n[0]);
        if (slot < 1 || slot > 5 || double(slot) != n[0]) {
            error = QStringLiteral("no anchor slot in \"") + step + QStringLiteral("\"");
            return 0;
        }
        return slot;
    };
    // Only "escape" may run outside the result view; the other verbs need its pictures and items.
    if (!w.InResultView() && verb != QLatin1String("escape")) {
        error = QStringLiteral("\"") + step + QStringLiteral("\": the result view is not shown");
        return false;
    }

    if (verb == QLatin1String("move")) {
        if (!arguments(3))
            return false;
        const int slot = slotArgument();
        if (slot == 0)
            return false;
        OpenPopupOn(w, slot);
        if (!Trigger(w, "Verschiebenerlauben1", error))
            return false;
        OpenPopupOn(w, slot);
        const double x = n[1], y = n[2];
        // Checked here because a disabled item opens no dialog, which WithDialog would report as a
        // failure; the step carries on instead.
        if (!w.findChild<QAction*>(QStringLiteral("LagederAnker1"))->isEnabled()) {
            std::fprintf(stderr, "vrk-view-shot: \"LagederAnker1\" is disabled\n");
        } else if (!WithDialog(
                       QStringLiteral("Form11"),
                       [x, y](QDialog* d) {
                           SetEdit(d, "Edit1", x);
                           SetEdit(d, "Edit2", y);
                           Press(d, "BitBtn1");
                       },
                       [&w] { w.findChild<QAction*>(QStringLiteral("LagederAnker1"))->trigger(); }, error)) {
            return false;
        }
        OpenPopupOn(w, slot);
        return Trigger(w, "Verschiebenabschlieen1", error);
    }
    if (verb == QLatin1String("nudge")) {
        if (!arguments(3))
            return false;
        const int slot = slotArgument();
        // The click comes first so that the arrow keys below follow a click on this anchor's
        // picture.
        if (slot == 0 || !ClickPicture(w, slot, error))
            return false;
        const float stepWidth = w.State().View.MoveStep;
        // Turns a distance into whole key presses: with a step of 0.5, a distance of 1.2 gives
        // 2.4, rounded to 2 presses. A step width of zero or less gives none, which also avoids
        // the division.
        const auto presses = [stepWidth](double d) {
            return stepWidth > 0 ? int(std::lround(std::fabs(d) / stepWidth)) : 0;
        };
        // The sign picks the key and its size the number of presses; positive x goes right,
        // positive y up. Zero presses nothing.
        for (int i = 0; i < presses(n[1]); ++i)
            Key(w, n[1] > 0 ? Qt::Key_Right : Qt::Key_Left);
        for (int i = 0; i < presses(n[2]); ++i)
            Key(w, n[2] > 0 ? Qt::Key_Up : Qt::Key_Down);
        return true;
    }
    if (verb == QLatin1String("turn")) {
        if (!arguments(1))
            return false;
        const int slot = slotArgument();
        if (slot == 0)
            return false;
        OpenPopupOn(w, slot);
        if (!Trigger(w, "Verschiebenerlauben1", error))
            return false;
        OpenPopupOn(w, slot);
        if (!Trigger(w, "Ankerum90drehen1", error))
            return false;
        OpenPopupOn(w, slot);
        return Trigger(w, "Verschiebenabschlieen1", error);
    }
    if (verb == QLatin1String("insert")) {
        if (!arguments(3, true))
            return false;
        const QString kind = words[1];
        // "bq" and "wy" share RadioButton1. An unknown kind lands there too, but is refused just
        // below before the button is used.
        const char* button = kind == QLatin1String("krt") ? "RadioButton2" : "RadioButton1";
        if (kind != QLatin1String("bq") && kind != QLatin1String("wy") && kind != QLatin1String("krt")) {
            error = QStringLiteral("no anchor kind in \"") + step + QStringLiteral("\"");
            return false;
        }
        // Parsed again because the word in front switched off the number check in `arguments`.
        bool okX = false, okY = false;
        const double x = QLocale::c().toDouble(words[2], &okX), y = QLocale::c().toDouble(words[3], &okY);
        if (!okX || !okY) {
            error = QStringLiteral("cannot read the step \"") + step + QStringLiteral("\"");
            return false;
        }
        auto* add = w.findChild<QToolButton*>(QStringLiteral("SpeedButton19"));
        if (w.State().Input.AddedAnchorActive == 1) {
            // The button removes the anchor first; a second press adds it.
            add->click();
            Settle();
        }
        return WithDialog(
            QStringLiteral("Form8"),
            [x, y, button](QDialog* d) {
                // A kind that is disabled in the dialog is not clicked, so the dialog keeps the
                // choice it opened with.
                if (auto* kindButton = d->findChild<QRadioButton*>(QString::fromLatin1(button));
                    kindButton && kindButton->isEnabled())
                    kindButton->click();
                SetEdit(d, "Edit1", x);
                SetEdit(d, "Edit2", y);
                Press(d, "BitBtn1");
            },
            [add] { add->click(); }, error);
    }
    if (verb == QLatin1String("delete-pin") || verb == QLatin1String("add-pin")) {
        if (!arguments(2))
            return false;
        const bool del = verb == QLatin1String("delete-pin");
        // The function is switched on before the panel is clicked, and the last item switches it
        // off again after the click.
        if (!Trigger(w, del ? "einzelneNadelnlschen1" : "ein1", error) || !ClickPanelAt(w, n[0], n[1], error))
            return false;
        return Trigger(w, "Funktionendeaktivieren1", error);
    }
    if (verb == QLatin1String("recalc")) {
        if (!arguments(0))
            return false;
        w.findChild<QToolButton*>(QStringLiteral("SpeedButton13"))->click();
        Settle();
        return true;
    }
    if (verb == QLatin1String("escape")) {
        if (!arguments(0))
            return false;
        Key(w, Qt::Key_Escape);
        return true;
    }
    error = QStringLiteral("unknown step \"") + step + QStringLiteral("\"");
    return false;
}

void PrintStrip(const MainWindow& w, std::FILE* out)
{
    const DesignState& s = w.State();
    const auto* result = w.findChild<ResultEditor*>();
    // An existing editor supplies its own texts; without one they are worked out from the state
    // and context.
    const ResultsStripTexts texts = result ? result->StripTexts() : ShownResultsStripTexts(s, w.Context(), nullptr);
    const auto cell = [out](const char* name, const StripCellTexts& c) {
        std::fprintf(out, "%s: %s%s%s\n", name, qPrintable(c.Line1), c.Line2.isEmpty() ? "" : " | ",
                     qPrintable(c.Line2));
    };
    // Counts the columns from left to right, apart from the slot: anchors in slots 1 and 3 print
    // as "anchor 1 (slot 1)" and "anchor 2 (slot 3)".
    int column = 1;
    for (const StripAnchorColumn& a : texts.Anchors) {
        std::fprintf(out, "anchor %d (slot %d): %s | %s%s%s\n", column++, a.Slot, qPrintable(a.Texts.Line1),
                     qPrintable(a.Texts.Line2), a.Note.isEmpty() ? "" : " | ", qPrintable(a.Note));
    }
    cell("pins", texts.Pins);
    cell("position", texts.Position);
    for (const QString& line : texts.Notes)
        std::fprintf(out, "note: %s\n", qPrintable(line));
    for (const AnchorMarker& m : ShownAnchorMarkers(s, w.Context().Tables)) {
        // The marker says which slots are shown and selected; place and turn are read from the
        // slot itself.
        const AnchorSlot slot = GetAnchorSlot(s, m.Slot);
        // QString::number uses a decimal point whatever the locale. With one decimal, 104.96
        // prints as 105.0, so very small moves may not show.
        std::fprintf(out, "slot %d: %s %s%s%s\n", m.Slot, qPrintable(QString::number(double(slot.DesignXY[0]), 'f', 1)),
                     qPrintable(QString::number(double(slot.DesignXY[1]), 'f', 1)), slot.Rotated == 1 ? " turned" : "",
                     m.Selected ? " selected" : "");
    }
}
