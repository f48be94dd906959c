/*
 * Lets the user place the transport anchors by choosing a mode and typing four coordinates,
 * editing the design state live inside one document transaction. Opening the dialog begins the
 * transaction, takes the limits and a snapshot, and fills the fields. A finished field or a mode
 * click then goes straight into the state, so OK has nothing left to copy. Closing runs through
 * done(), which puts the snapshot back on a cancel and commits either way. State() needs an open
 * transaction, so the handlers test for one first.
 */
#include "gui/input/transport_anchor_position_dialog.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
#include "input/entry/number_input.h"
#include "model/design_context.h"
#include "texts/input_texts.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

enum class PositionControl {
    Form,
    ManualButton,
    AutomaticButton,
    XLabel,
    YLabel,
    LeftLabel,
    RightLabel,
    ModeLabel,
    LeftXEdit,
    LeftYEdit,
    RightXEdit,
    RightYEdit,
    XUnitLabel,
    YUnitLabel,
    OkButton,
    CancelButton,
};

constexpr auto kControlNames = ControlNames<PositionControl>({
    {PositionControl::Form, "Form23"},
    {PositionControl::ManualButton, "RadioButton1"},
    {PositionControl::AutomaticButton, "RadioButton2"},
    {PositionControl::XLabel, "Label1"},
    {PositionControl::YLabel, "Label2"},
    {PositionControl::LeftLabel, "Label3"},
    {PositionControl::RightLabel, "Label4"},
    {PositionControl::ModeLabel, "Label7"},
    {PositionControl::LeftXEdit, "Edit1"},
    {PositionControl::LeftYEdit, "Edit2"},
    {PositionControl::RightXEdit, "Edit3"},
    {PositionControl::RightYEdit, "Edit4"},
    {PositionControl::XUnitLabel, "Label5"},
    {PositionControl::YUnitLabel, "Label6"},
    {PositionControl::OkButton, "BitBtn1"},
    {PositionControl::CancelButton, "BitBtn2"},
});
// A new control needs its row at the same place as its enumerator; a row out of order stops the
// build here.
static_assert(kControlNames.FollowsEnumOrder());

QString Name(PositionControl c)
{
    return kControlNames.Name(c);
}

// The two lists run in parallel: entry i of kEditControls names the field that edits entry i of
// kCoordinates. The layout below also relies on the two left-hand coordinates coming first.
constexpr std::array kCoordinates{TransportCoordinate::LeftX, TransportCoordinate::LeftY, TransportCoordinate::RightX,
                                  TransportCoordinate::RightY};
constexpr std::array kEditControls{PositionControl::LeftXEdit, PositionControl::LeftYEdit, PositionControl::RightXEdit,
                                   PositionControl::RightYEdit};

}  // namespace

// Builds and connects the widgets but leaves their values to FillControls(). The document and the
// context are held by reference, so both must outlive the dialog.
TransportAnchorPositionDialog::TransportAnchorPositionDialog(PositionDocument& document, const DesignContext& context,
                                                             std::function<Prompts&()> prompts, QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts))
{
    setObjectName(Name(PositionControl::Form));
    SetTitleButtons(DialogButtons::Usual);
    setWindowTitle(QStringLiteral("Transportankerlage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);

    auto* mode = new QHBoxLayout;
    mode->setSpacing(12);
    mode->addWidget(NamedLabel(Name(PositionControl::ModeLabel), QStringLiteral("Eingabe:"), this));
    manualButton_ = new QRadioButton(QStringLiteral("manuell"), this);
    manualButton_->setObjectName(Name(PositionControl::ManualButton));
    automaticButton_ = new QRadioButton(QStringLiteral("automatisch"), this);
    automaticButton_->setObjectName(Name(PositionControl::AutomaticButton));
    auto* group = new QButtonGroup(this);
    group->addButton(manualButton_);
    group->addButton(automaticButton_);
    mode->addWidget(manualButton_);
    mode->addWidget(automaticButton_);
    mode->addStretch(1);
    outer->addLayout(mode);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    auto* left = NamedLabel(Name(PositionControl::LeftLabel), QStringLiteral("links"), this);
    auto* right = NamedLabel(Name(PositionControl::RightLabel), QStringLiteral("rechts"), this);
    left->setAlignment(Qt::AlignCenter);
    right->setAlignment(Qt::AlignCenter);
    grid->addWidget(left, 0, 1);
    grid->addWidget(right, 0, 2);
    grid->addWidget(NamedLabel(Name(PositionControl::XLabel), QStringLiteral("X-Koordinate:"), this), 1, 0);
    grid->addWidget(NamedLabel(Name(PositionControl::YLabel), QStringLiteral("Y-Koordinate:"), this), 2, 0);
    // Rows hold X and Y, columns hold left and right. For i = 1 (LeftY) x is false and isLeft is
    // true, giving row 2, column 1; for i = 2 (RightX) it is row 1, column 2.
    for (size_t i = 0; i < kCoordinates.size(); ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(Name(kEditControls[i]));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFixedWidth(90);
        // Filled by loop index but read elsewhere by size_t(c), so the numeric values of
        // TransportCoordinate must follow the order of kCoordinates.
        edits_[i] = edit;
        const bool x = kCoordinates[i] == TransportCoordinate::LeftX || kCoordinates[i] == TransportCoordinate::RightX;
        const bool isLeft = i < 2;
        grid->addWidget(edit, x ? 1 : 2, isLeft ? 1 : 2);
        const TransportCoordinate c = kCoordinates[i];
        connect(edit, &QLineEdit::editingFinished, this, [this, c] { TakeCoordinate(c); });
    }
    grid->addWidget(NamedLabel(Name(PositionControl::XUnitLabel), QStringLiteral("cm"), this), 1, 3);
    grid->addWidget(NamedLabel(Name(PositionControl::YUnitLabel), QStringLiteral("cm"), this), 2, 3);
    grid->setColumnStretch(4, 1);
    outer->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(Name(PositionControl::OkButton));
    auto* cancel = new QPushButton(QStringLiteral("Abbruch"), this);
    cancel->setObjectName(Name(PositionControl::CancelButton));
    for (QPushButton* b : {ok, cancel}) {
        b->setMinimumWidth(90);
        // With no default button, Enter in a coordinate field finishes that entry instead of
        // pressing OK.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // clicked comes from the user and not from setChecked(), so FillControls() can set the buttons
    // without starting ChooseMode() and its warning.
    connect(manualButton_, &QRadioButton::clicked, this, [this] { ChooseMode(true); });
    connect(automaticButton_, &QRadioButton::clicked, this, [this] { ChooseMode(false); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TransportAnchorPositionDialog::FillControls()
{
    // The argument of emplace() is evaluated before the old value is destroyed, so without this
    // reset Begin() would run while an earlier transaction still exists.
    transaction_.reset();
    transaction_.emplace(document_.Begin(StepName(UndoStep::TransportAnchorPosition)));
    const TransportAnchorSettings& a = State().Input.TransportAnchor;
    bounds_ = TransportPositionBoundsOf(State());
    // Must be taken before a handler can write to the settings, because done() uses it to undo a
    // cancelled session.
    saved_ = TakeTransportPositions(a);
    for (TransportCoordinate c : kCoordinates)
        ShowCoordinate(c);
    const bool manual = a.Manual == 1;
    manualButton_->setChecked(manual);
    automaticButton_->setChecked(!manual);
    for (QLineEdit* e : edits_)
        e->setEnabled(manual);
}

void TransportAnchorPositionDialog::ShowCoordinate(TransportCoordinate c)
{
    const PositionInput& in = State().Input;
    const float v = TransportCoordinateField(State().Input.TransportAnchor, c);
    edits_[size_t(c)]->setText(FormatFixed(v, in.DisplayPrecision + 1, in.DisplayDigits));
}

void TransportAnchorPositionDialog::TakeCoordinate(TransportCoordinate c)
{
    // A field can also finish editing while the dialog closes. By then done() may have emptied
    // transaction_, and State() must not be called on an empty optional.
    if (!transaction_ || !isVisible())
        return;
    const ParsedNumber n =
        ParseEditInput(edits_[size_t(c)]->text(), prompts_(), InputTextsFor(State().View.LanguageFlag));
    // An entry that does not parse is passed on as nullopt, so the rule decides what to store. The
    // field is then rewritten from the state and shows the stored value, not the typed text.
    EnterTransportCoordinate(State().Input.TransportAnchor, c,
                             n.valid ? std::optional<float>(float(n.value)) : std::nullopt, bounds_);
    ShowCoordinate(c);
}

void TransportAnchorPositionDialog::ChooseMode(bool manual)
{
    if (!transaction_ || !Activated())
        return;
    ChooseTransportPositionMode(State().Input.TransportAnchor, manual);
    if (manual)
        prompts_().Message(context_.Messages.EdgeDistanceWaiverWarning, context_.Messages.NoteCaption,
                           PromptIcon::Warning);
    // Comes before the focus call below, since a disabled field cannot take the focus.
    for (QLineEdit* e : edits_)
        e->setEnabled(manual);
    if (manual) {
        edits_[0]->setFocus();
        edits_[0]->selectAll();
    }
}

void TransportAnchorPositionDialog::closeEvent(QCloseEvent* event)
{
    // The window's close button keeps what was entered, as "OK" does;
    // only "Abbruch" (and Escape) take it back.
    event->accept();
    // QDialog's own close handler would reject; calling accept() sends the close through done()
    // with the accepted result.
    accept();
}

void TransportAnchorPositionDialog::done(int result)
{
    if (transaction_) {
        // Coordinates typed before the cancel are already in the state, so they are put back first
        // and the commit then sees the restored values.
        if (result != QDialog::Accepted)
            RestoreTransportPositions(State().Input.TransportAnchor, saved_);
        transaction_->Commit();
        // Emptied before the base class hides the window, so a late editingFinished finds no
        // transaction and changes nothing.
        transaction_.reset();
    }
    VrkDialog::done(result);
}
