/*
 * Lets the user correct the three layer thicknesses of an imported element until all are in range,
 * or go back to the imported values. The constructor builds the controls, and FillControls saves
 * the thicknesses and shows them with their validity. From then on the event filter turns each
 * real exit from a field into LeaveField, which parses the text, writes the number into the shared
 * input and decides whether "Übernehmen" is enabled. Every accept or reject passes through done,
 * which restores the saved values unless one of the two buttons has already settled the matter.
 */
#include "gui/cad/layer_thickness_dialog.h"

#include "gui/common/control_names.h"
#include "input/entry/number_input.h"
#include "model/position_input.h"
#include "texts/input_texts.h"
#include "texts/maker_contact.h"
#include "texts/message_boxes.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The three edits must stay together and in layer order, because EditControl calculates their
// entries. A new entry also needs its row at the same place in kNames.
enum class Control {
    Window,
    Panel,
    Warning1,
    Warning2,
    Warning3,
    Warning4,
    ImportValuesLabel,
    FacingEdit,
    InsulationEdit,
    BearingEdit,
    UnitLabel,
    NominalValuesLabel,
    BuildUpPicture,
    Closing1,
    Closing2,
    MailLink,
    PhoneLabel,
    ApplyButton,
    ExitButton,
    FocusStop,
};

// The control-name table of the window.
constexpr auto kNames = ControlNames<Control>({
    {Control::Window, "DreiD_Import"},      {Control::Panel, "Panel1"},       {Control::Warning1, "Label1"},
    {Control::Warning2, "Label2"},          {Control::Warning3, "Label3"},    {Control::Warning4, "Label4"},
    {Control::ImportValuesLabel, "Label5"}, {Control::FacingEdit, "Edit1"},   {Control::InsulationEdit, "Edit2"},
    {Control::BearingEdit, "Edit3"},        {Control::UnitLabel, "Label10"},  {Control::NominalValuesLabel, "Label6"},
    {Control::BuildUpPicture, "Image1"},    {Control::Closing1, "Label7"},    {Control::Closing2, "Label8"},
    {Control::MailLink, "Label9"},          {Control::PhoneLabel, "Label11"}, {Control::ApplyButton, "BitBtn2"},
    {Control::ExitButton, "BitBtn1"},       {Control::FocusStop, "Edit4"},
});
// Stops the build when the rows of the table and the enum get out of step.
static_assert(kNames.FollowsEnumOrder());

constexpr int kEditWidth = 70;
constexpr int kEditGap = 8;

// Layers count from 1, hence the minus one: layer 2 gives FacingEdit + 1, which is InsulationEdit.
Control EditControl(ImportLayer layer)
{
    return Control(int(Control::FacingEdit) + int(layer) - 1);
}

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

// The admissible build-up under the three fields: the facing layer, the
// insulation and the load-bearing layer in section, each with its range.
QPixmap BuildUpPicture(const QFont& font)
{
    // As wide as the row of edits, 3 * 70 + 2 * 8 = 226, so that each layer stands under its own
    // field.
    const int w = 3 * kEditWidth + 2 * kEditGap;
    const int h = 76;
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    struct Layer {
        int Width;
        QColor Fill;
        QString Range;
    };
    // These ranges are only drawn text. ImportThicknessValid decides what is accepted, so changed
    // limits have to be entered here as well.
    const Layer layers[] = {
        {18, QColor(0xB4, 0xB4, 0xB4), QStringLiteral("7 – 12")},
        {30, QColor(0xF2, 0xD7, 0x5C), QStringLiteral("3 – 40")},
        {42, QColor(0x96, 0x96, 0x96), QStringLiteral("≥ 10")},
    };
    p.setFont(font);
    for (int i = 0; i < 3; ++i) {
        const int column = i * (kEditWidth + kEditGap);
        // Centres the band in its column: for the insulation the column starts at 78, and (70 -
        // 30) / 2 = 20 puts the band at 98.
        const QRect band(column + (kEditWidth - layers[i].Width) / 2, 2, layers[i].Width, 44);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(layers[i].Fill);
        p.drawRect(band);
        if (i == 1) {
            // The insulation's hatch.
            p.setClipRect(band);
            // Lines rise from left to right. The first starts one band width above the top, at 2 -
            // 30 = -28, so that the upper left corner is hatched too; the clip cuts off what
            // sticks out.
            for (int y = band.top() - band.width(); y < band.bottom(); y += 6)
                p.drawLine(band.left(), y + band.width(), band.right(), y);
            p.setClipping(false);
        }
        p.setPen(Qt::black);
        p.drawText(QRect(column, 50, kEditWidth, h - 50), Qt::AlignHCenter | Qt::AlignTop, layers[i].Range);
    }
    return pixmap;
}

void SetTextColour(QLineEdit* edit, const QColor& colour)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, colour);
    edit->setPalette(p);
}

}  // namespace

// Builds the controls only; the values come with FillControls. The input, messages, prompts and
// maker contact are kept by reference, the last one in the mail link's handler, so all of them
// must outlive the dialog.
LayerThicknessDialog::LayerThicknessDialog(PositionInput& input, const MessageCatalogue& messages, Prompts& prompts,
                                           const MakerContact& maker, int language, QWidget* parent)
    : VrkDialog(parent, DialogBehaviour{.EnterMovesOn = true, .StayInPlace = false, .SelectAllOnClick = true}),
      input_(input), messages_(messages), prompts_(prompts), language_(language)
{
    kNames.Named(this, Control::Window);
    setWindowTitle(QStringLiteral("3D Import"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = kNames.Named(new QFrame(this), Control::Panel);
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, QColor(240, 240, 240));
    panel->setPalette(grey);
    outer->addWidget(panel);
    // The window always takes the size its contents need and cannot be resized by hand.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 14, 16, 12);
    column->setSpacing(4);
    const QFont bold = Bold(font());
    for (Control c : {Control::Warning1, Control::Warning2, Control::Warning3, Control::Warning4})
        column->addWidget(kNames.Named(new QLabel(panel), c));
    column->addSpacing(10);

    // The imported values beside their labels, the build-up below them.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    auto* importLabel = kNames.Named(new QLabel(panel), Control::ImportValuesLabel);
    importLabel->setFont(bold);
    grid->addWidget(importLabel, 0, 0);
    auto* editRow = new QHBoxLayout;
    editRow->setSpacing(kEditGap);
    for (ImportLayer layer : kImportLayers) {
        auto* edit = kNames.Named(new QLineEdit(panel), EditControl(layer));
        edit->setFont(bold);
        edit->setFixedWidth(kEditWidth);
        edit->setAlignment(Qt::AlignRight);
        editRow->addWidget(edit);
        edits_[size_t(layer)] = edit;
    }
    grid->addLayout(editRow, 0, 1);
    grid->addWidget(kNames.Named(new QLabel(panel), Control::UnitLabel), 0, 2);
    auto* nominalLabel = kNames.Named(new QLabel(panel), Control::NominalValuesLabel);
    nominalLabel->setFont(bold);
    grid->addWidget(nominalLabel, 1, 0, Qt::AlignTop);
    auto* picture = kNames.Named(new QLabel(panel), Control::BuildUpPicture);
    picture->setPixmap(BuildUpPicture(font()));
    grid->addWidget(picture, 1, 1);
    // The empty fourth column takes any spare width, so the fields and the picture below them stay
    // aligned.
    grid->setColumnStretch(3, 1);
    column->addLayout(grid);
    column->addSpacing(10);

    for (Control c : {Control::Closing1, Control::Closing2})
        column->addWidget(kNames.Named(new QLabel(panel), c));
    auto* contact = new QHBoxLayout;
    contact->setSpacing(24);
    mailLink_ = kNames.Named(new LinkLabel(panel), Control::MailLink);
    contact->addWidget(mailLink_);
    auto* phone = kNames.Named(new QLabel(panel), Control::PhoneLabel);
    phone->setFont(bold);
    contact->addWidget(phone);
    contact->addStretch(1);
    column->addLayout(contact);
    column->addSpacing(8);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    applyButton_ = kNames.Named(new QPushButton(QStringLiteral("Übernehmen"), panel), Control::ApplyButton);
    exitButton_ = kNames.Named(new QPushButton(QStringLiteral("Beenden"), panel), Control::ExitButton);
    for (QPushButton* b : {applyButton_, exitButton_}) {
        b->setFont(bold);
        b->setMinimumWidth(110);
        // In a QDialog an auto-default button would be clicked by Enter in a field, but here Enter
        // moves on to the next control.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    column->addLayout(buttons);

    // A focus stop outside the layout, out of sight: first in the tab order.
    focusStop_ = kNames.Named(new QLineEdit(panel), Control::FocusStop);
    focusStop_->setGeometry(0, -100, 10, 10);

    // Each call places the second widget right after the first, so the pairs have to be chained in
    // this order.
    setTabOrder(focusStop_, edits_[1]);
    setTabOrder(edits_[1], edits_[2]);
    setTabOrder(edits_[2], edits_[3]);
    setTabOrder(edits_[3], applyButton_);
    setTabOrder(applyButton_, exitButton_);

    connect(applyButton_, &QPushButton::clicked, this, [this] { CloseByButton(true); });
    connect(exitButton_, &QPushButton::clicked, this, [this] { CloseByButton(false); });
    connect(mailLink_, &LinkLabel::clicked, this, [this, &maker] { OpenMakerMail(this, maker, language_); });
}

// Resets every flag as well as the fields, so nothing is left over from an earlier showing.
void LayerThicknessDialog::FillControls()
{
    focusStop_->move(0, -100);
    enterPressed_ = false;
    applied_ = false;
    closingByButton_ = false;
    closing_ = false;
    exitButton_->setFocus();
    // Stays off until a field has been left with a usable number and all three are in range.
    applyButton_->setEnabled(false);
    // Taken before any correction can reach the input, as this is what both ways of restoring put
    // back.
    saved_ = SaveImportThicknesses(input_);
    for (ImportLayer layer : kImportLayers) {
        // Validity is judged on the stored value, not on the text made from it for display.
        const float cm = ImportThicknessField(input_, layer);
        valid_[size_t(layer)] = ImportThicknessValid(layer, cm);
        ShowValidity(layer);
        edits_[size_t(layer)]->setText(ImportThicknessText(input_, cm));
    }
}

void LayerThicknessDialog::ShowValidity(ImportLayer layer)
{
    SetTextColour(edits_[size_t(layer)], valid_[size_t(layer)] ? QColor(Qt::black) : QColor(Qt::red));
}

// Only observes: the event goes on to the base class in every case, which still does its own
// handling.
bool LayerThicknessDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Set before the focus moves on, so the field left sees it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            enterPressed_ = true;
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving a field for another control of the dialog; the dialog
        // losing the window focus (a message box, another program) is no exit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (ImportLayer layer : kImportLayers)
                if (watched == edits_[size_t(layer)])
                    LeaveField(layer);
        }
    }
    return VrkDialog::eventFilter(watched, event);
}

// Takes over one field when the focus leaves it. LeaveImportThicknessField judges the text against
// the value held so far and returns up to three things: the validity, a text to show instead and a
// number to store.
void LayerThicknessDialog::LeaveField(ImportLayer layer)
{
    // Focus also moves while the dialog is being set up or closed. Handling those exits could
    // write into the input after the saved values were put back.
    if (!Activated() || closing_ || !isVisible())
        return;
    QLineEdit* edit = edits_[size_t(layer)];
    const QString text = edit->text();
    const ParsedNumber typed = ParseEditInput(text, prompts_, InputTextsFor(language_));
    const ImportThicknessExit exit =
        LeaveImportThicknessField(layer, ImportThicknessField(input_, layer), text, typed, input_);
    valid_[size_t(layer)] = exit.Valid;
    ShowValidity(layer);
    if (!exit.Valid) {
        // Needed here as well as at the end, because an entry without a usable number returns
        // before the button is worked out again.
        applyButton_->setEnabled(false);
        // Leaving by Tab or mouse shows only the red text; the messages and the return to the
        // field come after Enter.
        if (enterPressed_) {
            enterPressed_ = false;
            // After the focus has moved on: the messages, then the field
            // again with its text selected for the correction.
            const std::vector<QString> lines = ImportThicknessMessages(layer, exit.Value, input_, messages_);
            // Becomes null if the edit is deleted before the timer fires.
            QPointer<QLineEdit> target(edit);
            // A zero timer runs once control is back in the event loop. The lines are copied,
            // since this method has returned by then, and with the dialog as context the call is
            // dropped if the dialog is destroyed. It may also have been closed meanwhile, hence
            // the test inside.
            QTimer::singleShot(0, this, [this, lines, target] {
                if (closing_ || !isVisible())
                    return;
                for (const QString& line : lines)
                    ShowErrorBox(prompts_, messages_, line);
                if (target) {
                    target->setFocus(Qt::OtherFocusReason);
                    target->selectAll();
                }
            });
        }
    } else if (exit.Text) {
        edit->setText(*exit.Text);
    }
    // A text that is no plain number leaves the field as it was.
    if (!exit.Field)
        return;
    // Stored even when out of range, so the input can hold bad values while the dialog is open.
    // That is why every way out except "Übernehmen" has to restore.
    SetImportThicknessField(input_, layer, *exit.Field);
    // One good field is not enough: with the facing layer corrected and the insulation still out
    // of range, the button stays off.
    applyButton_->setEnabled(valid_[1] && valid_[2] && valid_[3]);
}

// The flags must be set before accept or reject, since both call done at once and it reads
// closingByButton_ to see that the values are settled.
void LayerThicknessDialog::CloseByButton(bool apply)
{
    if (!apply)
        RestoreImportThicknesses(saved_, input_);
    applied_ = apply;
    closingByButton_ = true;
    if (apply)
        accept();
    else
        reject();
}

void LayerThicknessDialog::done(int result)
{
    // Escape, the window manager or the program closing it: the imported
    // values come back as with "Beenden", never half-corrected ones.
    closing_ = true;
    if (!closingByButton_) {
        RestoreImportThicknesses(saved_, input_);
        applied_ = false;
    }
    // Cleared so that the next closing is judged afresh.
    closingByButton_ = false;
    VrkDialog::done(result);
}
