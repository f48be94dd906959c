/*
 * Builds the window for adding one anchor by hand and writes what the user enters straight into
 * the document state of an open transaction. FillControls begins that transaction, takes the
 * starting values from PrepareAddedAnchor and shows them; after that the kind buttons, lists and
 * coordinate fields change the state as they are used. Accept reads both fields once more, has the
 * place checked, and then either keeps the window open or finishes the anchor, commits and closes.
 * Closing runs through done(), which aborts a transaction still held. The handlers therefore need
 * FillControls to have run first, and Accept must release the transaction before it closes the
 * window.
 */
#include "gui/design/anchor_insertion_dialog.h"

#include "base/prompts.h"
#include "design/forms/anchor_dialogs.h"
#include "design/hand_edit_checks.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
#include "input/entry/number_input.h"
#include "model/design_context.h"
#include "model/length_units.h"
#include "texts/message_boxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The enumerators stand in the same order as the rows of kControlNames. A new control needs an
// entry at the same position in both lists.
enum class InsertionControl {
    Form,
    KindGroup,
    WyKindButton,
    Krt1KindButton,
    Krt2KindButton,
    ValueGroup,
    XLabel,
    YLabel,
    LengthLabel,
    XUnitLabel,
    YUnitLabel,
    LengthUnitLabel,
    AngleLabel,
    AngleUnitLabel,
    XEdit,
    YEdit,
    LengthList,
    AngleList,
    OkButton,
    CancelButton,
};

// The control-name table of the window.
constexpr auto kControlNames = ControlNames<InsertionControl>({
    {InsertionControl::Form, "Form8"},
    {InsertionControl::KindGroup, "GroupBox1"},
    {InsertionControl::WyKindButton, "RadioButton1"},
    {InsertionControl::Krt1KindButton, "RadioButton2"},
    {InsertionControl::Krt2KindButton, "RadioButton3"},
    {InsertionControl::ValueGroup, "GroupBox2"},
    {InsertionControl::XLabel, "Label1"},
    {InsertionControl::YLabel, "Label2"},
    {InsertionControl::LengthLabel, "Label3"},
    {InsertionControl::XUnitLabel, "Label4"},
    {InsertionControl::YUnitLabel, "Label5"},
    {InsertionControl::LengthUnitLabel, "Label6"},
    {InsertionControl::AngleLabel, "Label7"},
    {InsertionControl::AngleUnitLabel, "Label8"},
    {InsertionControl::XEdit, "Edit1"},
    {InsertionControl::YEdit, "Edit2"},
    {InsertionControl::LengthList, "ComboBox1"},
    {InsertionControl::AngleList, "ComboBox2"},
    {InsertionControl::OkButton, "BitBtn1"},
    {InsertionControl::CancelButton, "BitBtn2"},
});
// Stops the build when the name table and the enum are out of step, so that a wrong object name is
// not found only at run time.
static_assert(kControlNames.FollowsEnumOrder());

QString Name(InsertionControl control)
{
    return kControlNames.Name(control);
}

// Families by kind (WY, KRT-1, KRT-2) and by axis (x, y).
constexpr std::array kKindButtons{InsertionControl::WyKindButton, InsertionControl::Krt1KindButton,
                                  InsertionControl::Krt2KindButton};
// Index 0 is x and 1 is y here, in coordinateEdits_, unitLabels_ and Input.AddedAnchorXY alike, so
// a single axis number addresses the label, the field, the unit and the stored value.
constexpr std::array kAxisLabels{InsertionControl::XLabel, InsertionControl::YLabel};
constexpr std::array kAxisEdits{InsertionControl::XEdit, InsertionControl::YEdit};
constexpr std::array kAxisUnits{InsertionControl::XUnitLabel, InsertionControl::YUnitLabel};

}  // namespace

// Only creates and connects the widgets. There is no transaction yet, so nothing here may call
// State(); the lambdas do so later, once FillControls has begun one.
AnchorInsertionDialog::AnchorInsertionDialog(PositionDocument& document, const DesignContext& context,
                                             std::function<Prompts&()> prompts, QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts))
{
    setObjectName(Name(InsertionControl::Form));
    setWindowTitle(QStringLiteral("Auswahl des Ankers"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);

    auto* kindBox = new QGroupBox(QStringLiteral("Auswahl des Ankers"), this);
    kindBox->setObjectName(Name(InsertionControl::KindGroup));
    auto* kindRow = new QHBoxLayout(kindBox);
    kindRow->setContentsMargins(12, 8, 12, 8);
    const char* const kindTexts[] = {"WY", "KRT-1", "KRT-2"};
    for (int k = 0; k < 3; ++k) {
        // A reference to the array element, so that the new button lands in the member that
        // FillControls and KindButton() read.
        QRadioButton*& button = kindButtons_[size_t(k)];
        button = new QRadioButton(QString::fromLatin1(kindTexts[k]), kindBox);
        button->setObjectName(Name(kKindButtons[size_t(k)]));
        kindRow->addWidget(button);
        // clicked comes from the user only, not from setChecked(), so FillControls can preset a
        // kind without running ChooseKind.
        connect(button, &QRadioButton::clicked, this, [this, k] { ChooseKind(k); });
    }
    kindRow->addStretch(1);
    outer->addWidget(kindBox);

    auto* valueBox = new QGroupBox(this);
    valueBox->setObjectName(Name(InsertionControl::ValueGroup));
    auto* grid = new QGridLayout(valueBox);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    const char* const axisTexts[] = {"X-Koordinate:", "Y-Koordinate:"};
    for (int axis = 0; axis < 2; ++axis) {
        const size_t a = size_t(axis);
        grid->addWidget(NamedLabel(Name(kAxisLabels[a]), QString::fromUtf8(axisTexts[axis]), valueBox), axis, 0);
        coordinateEdits_[a] = new QLineEdit(valueBox);
        coordinateEdits_[a]->setObjectName(Name(kAxisEdits[a]));
        coordinateEdits_[a]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        coordinateEdits_[a]->setMinimumWidth(100);
        grid->addWidget(coordinateEdits_[a], axis, 1);
        unitLabels_[a] = NamedLabel(Name(kAxisUnits[a]), QStringLiteral("cm"), valueBox);
        unitLabels_[a]->setMinimumWidth(36);
        grid->addWidget(unitLabels_[a], axis, 2);
        connect(coordinateEdits_[a], &QLineEdit::editingFinished, this, [this, axis] {
            // The field loses the focus as OK closes the dialog, after its
            // step was committed: nothing is left to take the text.
            if (isVisible() && transaction_)
                TakeEdit(axis);
        });
    }
    grid->addWidget(NamedLabel(Name(InsertionControl::LengthLabel), QStringLiteral("Länge des Flachankers:"), valueBox),
                    2, 0);
    lengthList_ = new QComboBox(valueBox);
    lengthList_->setObjectName(Name(InsertionControl::LengthList));
    // The item index is what ChooseAddedAnchorLength receives and what
    // AddedAnchorStart::LengthItem selects, so the items must keep the order of
    // kAddedAnchorLengthItems.
    for (int mm : kAddedAnchorLengthItems)
        lengthList_->addItem(QString::number(mm));
    grid->addWidget(lengthList_, 2, 1);
    grid->addWidget(NamedLabel(Name(InsertionControl::LengthUnitLabel), QStringLiteral("mm"), valueBox), 2, 2);
    grid->addWidget(NamedLabel(Name(InsertionControl::AngleLabel), QStringLiteral("Einbauwinkel:"), valueBox), 3, 0);
    angleList_ = new QComboBox(valueBox);
    angleList_->setObjectName(Name(InsertionControl::AngleList));
    // The order matters: the handler below reads item 1 as 90 degrees and anything else as 0, and
    // FillControls selects by the same rule.
    angleList_->addItems({QStringLiteral("0"), QStringLiteral("90")});
    grid->addWidget(angleList_, 3, 1);
    grid->addWidget(NamedLabel(Name(InsertionControl::AngleUnitLabel), QStringLiteral("Grad"), valueBox), 3, 2);
    outer->addWidget(valueBox);

    // The list shows the item ChooseAddedAnchorLength returns, which has the last word over the
    // one picked. Setting the index in code does not emit activated, so this does not call itself
    // again.
    connect(lengthList_, &QComboBox::activated, this,
            [this](int item) { lengthList_->setCurrentIndex(ChooseAddedAnchorLength(State().Input, item)); });
    connect(angleList_, &QComboBox::activated, this,
            [this](int item) { State().Input.AddedAnchorAngle = item == 1 ? 90.0f : 0.0f; });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(Name(InsertionControl::OkButton));
    cancelButton_ = new QPushButton(QStringLiteral("Abbruch"), this);
    cancelButton_->setObjectName(Name(InsertionControl::CancelButton));
    for (QPushButton* b : {okButton_, cancelButton_}) {
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
        b->setMinimumWidth(90);
        // QDialog makes its push buttons auto-default, and Return in a field would then press one
        // of them. Switched off, Return only ends the edit of the field.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    setMinimumWidth(340);

    connect(okButton_, &QPushButton::clicked, this, &AnchorInsertionDialog::Accept);
    connect(cancelButton_, &QPushButton::clicked, this, &AnchorInsertionDialog::reject);
}

// Valid only while transaction_ holds a value, from FillControls until Accept or done() resets it;
// dereferencing the empty optional is undefined.
DesignState& AnchorInsertionDialog::State()
{
    return transaction_->State();
}

void AnchorInsertionDialog::FillControls()
{
    // A further call while the window is open refills the controls from the running transaction
    // instead of beginning a second one.
    if (!transaction_)
        transaction_.emplace(document_.Begin(StepName(UndoStep::AddAnchor)));
    DesignState& s = State();
    const AddedAnchorStart start = PrepareAddedAnchor(s);
    kindButtons_[0]->setChecked(start.Kind == kAddedWy);
    kindButtons_[1]->setChecked(start.Kind == kAddedKrt1);
    kindButtons_[2]->setChecked(start.Kind == kAddedKrt2);
    // The flat anchor is the only kind of the sleeve/flat-anchor system; in
    // the others the sandwich parts are added.
    kindButtons_[0]->setEnabled(!start.KrtKindsEnabled);
    kindButtons_[1]->setEnabled(start.KrtKindsEnabled);
    kindButtons_[2]->setEnabled(start.KrtKindsEnabled);
    lengthList_->setEnabled(start.Kind == kAddedWy);
    lengthList_->setCurrentIndex(start.LengthItem);
    angleList_->setCurrentIndex(start.Angle90 ? 1 : 0);
    const QString unit = LengthUnitLabel(s.Input.LengthUnit, s.View.LanguageFlag);
    for (int axis = 0; axis < 2; ++axis) {
        ShowEdit(axis);
        unitLabels_[size_t(axis)]->setText(unit);
    }
    coordinateEdits_[0]->setFocus();
    coordinateEdits_[0]->selectAll();
}

// The button index serves directly as the kind, so the kAdded... constants must match the button
// order. The length list is usable for the flat anchor alone, the same rule as in FillControls.
void AnchorInsertionDialog::ChooseKind(int kind)
{
    ChooseAddedAnchorKind(State(), kind);
    lengthList_->setEnabled(kind == kAddedWy);
}

// Must format exactly as the comparison in TakeEdit does; otherwise an untouched field would look
// edited and be parsed again.
void AnchorInsertionDialog::ShowEdit(int axis)
{
    const PositionInput& in = State().Input;
    coordinateEdits_[size_t(axis)]->setText(FormatLength(in, in.AddedAnchorXY[size_t(axis)]));
}

void AnchorInsertionDialog::TakeEdit(int axis)
{
    DesignState& s = State();
    // A field left as shown keeps the place: read back, its text would only
    // add the display rounding.
    const QString text = coordinateEdits_[size_t(axis)]->text();
    if (text == FormatLength(s.Input, s.Input.AddedAnchorXY[size_t(axis)]))
        return;
    // Text that does not parse leaves the stored value alone, and the ShowEdit below puts the old
    // number back into the field.
    const ParsedNumber n = ParseEditInput(text, prompts_(), InputTextsFor(s.View.LanguageFlag));
    if (n.valid) {
        // The anchor stays inside the facing layer's extent.
        const CoordinateBounds b = FacingCoordinateBounds(s.Derived);
        float& value = s.Input.AddedAnchorXY[size_t(axis)];
        // Converted from the display unit to cm first, because the stored coordinate and the
        // limits handed to TakeCoordinate are compared in cm.
        const float cm = FromDisplay(s.Input, float(n.value));
        value = axis == 0 ? TakeCoordinate(value, cm, b.Left, b.Right) : TakeCoordinate(value, cm, b.Bottom, b.Top);
    }
    ShowEdit(axis);
}

void AnchorInsertionDialog::Accept()
{
    // A field may still hold text that editingFinished has not delivered. One already taken shows
    // its stored value, so TakeEdit returns at once and the second call does no harm.
    TakeEdit(0);
    TakeEdit(1);
    DesignState& s = State();
    // The place typed is a proposal: the recalculation that follows lines
    // the anchor up with the anchors, and that place must hold it, neither
    // in an opening (no concrete) nor outside the facing layer (beside a
    // sloped edge). Otherwise the position is typed again.
    s.Input.AddedAnchorActive = 1;
    if (const AddedAnchorPlace place = CheckAddedAnchorPlace(s); place.Fault != AddedAnchorFault::None) {
        // A refused anchor must not stay active in the state. The transaction remains open, so the
        // user can correct the place and press OK again.
        s.Input.AddedAnchorActive = 0;
        ShowErrorBox(prompts_(), context_.Messages, AddedAnchorRefusal(s, place));
        coordinateEdits_[1]->setFocus();
        coordinateEdits_[1]->selectAll();
        return;
    }
    // Runs before the commit so that its changes belong to the same undo step as the entries.
    FinishAddedAnchor(s, context_.Tables);
    transaction_->Commit();
    // accept() leads to done(), which aborts any transaction it still finds; emptied here, it
    // finds none after OK.
    transaction_.reset();
    accept();
}

void AnchorInsertionDialog::done(int result)
{
    VrkDialog::done(result);
    // Cancel (or Esc): the position stays as it was.
    if (transaction_) {
        transaction_->Abort();
        // Emptied so that State() is no longer used on an ended transaction and the next
        // FillControls begins a new one.
        transaction_.reset();
    }
}
