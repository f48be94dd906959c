/*
 * Builds the dialogs for one rectangular or round opening and carries what is typed into the
 * position. The base dialog makes the rows, the layer buttons and the closing buttons; the class
 * template on top runs the entry and takes what differs between the two shapes from EntryRules. On
 * opening, an entry is proposed and shown; leaving a changed field parses its text into the entry
 * and shows the entry's value again; OK stores the entry in one transaction. Cancelling aborts
 * that transaction and then changes the document directly. The constructors must make their rows
 * before TakeFieldsOnLeaving connects them.
 */
#include "gui/input/opening_entry_dialogs.h"

#include "base/prompts.h"
#include "document/position_document.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
#include "model/length_units.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using C = OpeningEntryControl;

// Control names depend on the dialog: Edit3 is the height here and the diameter in kRoundNames,
// Label8 the length's unit here and the end angle's caption there. The base class therefore gets a
// function for the names and knows neither table.
constexpr auto kRectNames = ControlNames<OpeningEntryControl>({
    {C::Window, "Form13"},
    {C::ValuesFrame, "GroupBox1"},
    {C::YLabel, "Label1"},
    {C::YEdit, "Edit1"},
    {C::YUnit, "Label5"},
    {C::XLabel, "Label2"},
    {C::XEdit, "Edit2"},
    {C::XUnit, "Label6"},
    {C::HeightLabel, "Label3"},
    {C::HeightEdit, "Edit3"},
    {C::HeightUnit, "Label7"},
    {C::LengthLabel, "Label4"},
    {C::LengthEdit, "Edit4"},
    {C::LengthUnit, "Label8"},
    {C::LayerFrame, "GroupBox2"},
    {C::LayerLabel, "Label9"},
    {C::BothLayersButton, "RadioButton1"},
    {C::FacingLayerButton, "RadioButton2"},
    {C::BearingLayerButton, "RadioButton3"},
    {C::OkButton, "BitBtn1"},
    {C::CancelButton, "BitBtn2"},
});

constexpr auto kRoundNames = ControlNames<OpeningEntryControl>({
    {C::Window, "Form17"},
    {C::ValuesFrame, "GroupBox1"},
    {C::YLabel, "Label1"},
    {C::YEdit, "Edit1"},
    {C::YUnit, "Label5"},
    {C::XLabel, "Label2"},
    {C::XEdit, "Edit2"},
    {C::XUnit, "Label6"},
    {C::DiameterLabel, "Label3"},
    {C::DiameterEdit, "Edit3"},
    {C::DiameterUnit, "Label7"},
    {C::StartAngleLabel, "Label4"},
    {C::StartAngleEdit, "Edit4"},
    {C::StartAngleDegrees, "DegreeLabel4"},
    {C::EndAngleLabel, "Label8"},
    {C::EndAngleEdit, "Edit5"},
    {C::EndAngleDegrees, "DegreeLabel5"},
    {C::LayerFrame, "GroupBox2"},
    {C::LayerLabel, "Label9"},
    {C::BothLayersButton, "RadioButton1"},
    {C::FacingLayerButton, "RadioButton2"},
    {C::BearingLayerButton, "RadioButton3"},
    {C::OkButton, "BitBtn1"},
    {C::CancelButton, "BitBtn2"},
});

// The rules of each entry, the fields in the order OK takes them and the
// names of its undo steps.
template <class Kind>
struct EntryRules;

// The functions are held as pointers under common names, so the template calls them without
// knowing the shape. Fields drives filling, connecting and storing alike; a field missing from it
// would be neither shown nor taken. Its order, Y before X, is independent of the rows on screen,
// which start with X.
template <>
struct EntryRules<RectOpeningKind> {
    static constexpr RectEntryField Fields[] = {RectEntryField::Y, RectEntryField::X, RectEntryField::Height,
                                                RectEntryField::Length};
    static constexpr auto Propose = &ProposeRectOpening;
    static constexpr auto Text = &RectFieldText;
    static constexpr auto Enter = &EnterRectField;
    static constexpr auto Store = &AcceptRectOpeningDialog;
    static constexpr auto EndMode = &CancelRectOpeningDialog;
    // Cancelled after "Details", the rectangles it laid out go back.
    static constexpr bool TakesBackLaidOut = true;
    static QString Step() { return StepName(UndoStep::RectangularOpening); }
    static QString CancelStep() { return StepName(UndoStep::RectangularOpeningCancelled); }
};

// Has no CancelStep: its only use stands in an if constexpr branch that is discarded, and so not
// instantiated, when TakesBackLaidOut is false.
template <>
struct EntryRules<RoundOpeningKind> {
    static constexpr RoundEntryField Fields[] = {RoundEntryField::Y, RoundEntryField::X, RoundEntryField::Diameter,
                                                 RoundEntryField::StartAngle, RoundEntryField::EndAngle};
    static constexpr auto Propose = &ProposeRoundOpening;
    static constexpr auto Text = &RoundFieldText;
    static constexpr auto Enter = &EnterRoundField;
    static constexpr auto Store = &AcceptRoundOpeningDialog;
    static constexpr auto EndMode = &CancelRoundOpeningDialog;
    static constexpr bool TakesBackLaidOut = false;
    static QString Step() { return StepName(UndoStep::RoundOpening); }
};

}  // namespace

// ---- Frame ----------------------------------------------------------------

OpeningEntryDialog::OpeningEntryDialog(PositionDocument& document, std::function<Prompts&()> prompts,
                                       std::function<QString(OpeningEntryControl)> names, QWidget* parent)
    : VrkDialog(parent), document_(document), prompts_(std::move(prompts)), names_(std::move(names))
{
    // Uses the member names_, since the parameter has been moved from by now.
    setObjectName(names_(C::Window));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(10);
    auto* values = new QGroupBox(this);
    values->setObjectName(names_(C::ValuesFrame));
    grid_ = new QGridLayout(values);
    grid_->setContentsMargins(14, 12, 14, 12);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(6);
    grid_->setColumnStretch(0, 1);
    outer->addWidget(values);
}

QLabel* OpeningEntryDialog::AddRowLabel(OpeningEntryControl label, const QString& text, QLineEdit* edit)
{
    QWidget* box = grid_->parentWidget();
    // An empty QGridLayout already counts one row, so the first row lands at index 1, the next at
    // 2, and row 0 stays empty. After the caption and the edit are added, rowCount() - 1 is their
    // row, which the callers use to place the third column.
    const int row = grid_->rowCount();
    auto* caption = new QLabel(text, box);
    caption->setObjectName(names_(label));
    caption->setBuddy(edit);
    grid_->addWidget(caption, row, 0);
    grid_->addWidget(edit, row, 1);
    return caption;
}

QLineEdit* OpeningEntryDialog::AddLengthRow(OpeningEntryControl label, const QString& text, OpeningEntryControl edit,
                                            OpeningEntryControl unit)
{
    QWidget* box = grid_->parentWidget();
    auto* field = new QLineEdit(box);
    field->setObjectName(names_(edit));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("-00000.000")) + 16);
    AddRowLabel(label, text, field);
    auto* unitLabel = new QLabel(QStringLiteral("cm"), box);
    unitLabel->setObjectName(names_(unit));
    // Reserves the width of a longer unit name, so that the columns do not move when ShowUnitNames
    // replaces the cm set here.
    unitLabel->setMinimumWidth(unitLabel->fontMetrics().horizontalAdvance(QStringLiteral("Yard")) + 2);
    grid_->addWidget(unitLabel, grid_->rowCount() - 1, 2);
    unitLabels_.append(unitLabel);
    return field;
}

QLineEdit* OpeningEntryDialog::AddAngleRow(OpeningEntryControl label, const QString& text, OpeningEntryControl edit,
                                           OpeningEntryControl degrees, const QString& hint)
{
    QWidget* box = grid_->parentWidget();
    auto* field = new QLineEdit(box);
    field->setObjectName(names_(edit));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("-00000.000")) + 16);
    field->setToolTip(hint);
    AddRowLabel(label, text, field);
    // This label is not put into unitLabels_, so ShowUnitNames leaves the degree sign alone
    // whatever the length unit.
    auto* degreeLabel = new QLabel(QStringLiteral("°"), box);
    degreeLabel->setObjectName(names_(degrees));
    grid_->addWidget(degreeLabel, grid_->rowCount() - 1, 2);
    return field;
}

// Called after the rows are made: Qt's tab order follows the order of creation, so the fields come
// before the layer buttons and those before OK and Abbruch.
void OpeningEntryDialog::FinishLayout()
{
    auto* layerBox = new QGroupBox(this);
    layerBox->setObjectName(names_(C::LayerFrame));
    auto* row = new QHBoxLayout(layerBox);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(14);
    auto* label = new QLabel(QStringLiteral("Öffnungslage:"), layerBox);
    label->setObjectName(names_(C::LayerLabel));
    row->addWidget(label);
    const std::pair<OpeningLayer, OpeningEntryControl> buttons[] = {
        {OpeningLayer::Both, C::BothLayersButton},
        {OpeningLayer::FacingOnly, C::FacingLayerButton},
        {OpeningLayer::BearingOnly, C::BearingLayerButton},
    };
    // Indexed by the layer's code, as layerButtons_ is, so the codes must be 0 for both layers, 1
    // for the facing and 2 for the bearing layer.
    const QString captions[] = {QStringLiteral("VS+TS"), QStringLiteral("VS"), QStringLiteral("TS")};
    for (const auto& [layer, control] : buttons) {
        auto* button = new QRadioButton(captions[int(layer)], layerBox);
        button->setObjectName(names_(control));
        layerButtons_[size_t(layer)] = button;
        row->addWidget(button);
    }
    row->addStretch(1);
    // FillControls asks ShownLayer before it has shown an entry, so a button must be checked from
    // the start.
    layerButtons_[size_t(OpeningLayer::Both)]->setChecked(true);
    layout()->addWidget(layerBox);

    auto* closing = new QHBoxLayout;
    closing->setSpacing(8);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(names_(C::OkButton));
    cancelButton_ = new QPushButton(QStringLiteral("Abbruch"), this);
    cancelButton_->setObjectName(names_(C::CancelButton));
    QFont bold = okButton_->font();
    bold.setBold(true);
    for (QPushButton* b : {okButton_, cancelButton_}) {
        b->setFont(bold);
        // Keeps Enter in a field from pressing a button, which Qt does for auto-default buttons in
        // a dialog; Enter then only finishes the edit.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }
    closing->addStretch(1);
    closing->addWidget(okButton_);
    closing->addWidget(cancelButton_);
    // layout() returns a QLayout, which has no addLayout; the constructor set a QVBoxLayout, and
    // the cast relies on that.
    static_cast<QVBoxLayout*>(layout())->addLayout(closing);

    connect(okButton_, &QPushButton::clicked, this, [this] { Accept(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { Cancel(); });
}

OpeningLayer OpeningEntryDialog::ShownLayer() const
{
    for (OpeningLayer layer : {OpeningLayer::FacingOnly, OpeningLayer::BearingOnly}) {
        if (layerButtons_[size_t(layer)]->isChecked())
            return layer;
    }
    return OpeningLayer::Both;
}

void OpeningEntryDialog::ShowLayer(OpeningLayer layer)
{
    // A code outside the enum could index past the three buttons, so it is shown as Both.
    const OpeningLayer shown = IsValidCode<OpeningLayer>(int(layer)) ? layer : OpeningLayer::Both;
    layerButtons_[size_t(shown)]->setChecked(true);
}

ParsedNumber OpeningEntryDialog::Parse(const QLineEdit* edit) const
{
    return ParseEditInput(edit->text(), prompts_(), InputTextsFor(document_.State().View.LanguageFlag));
}

const UnitSettings& OpeningEntryDialog::Units() const
{
    return document_.State().Input;
}

void OpeningEntryDialog::ShowUnitNames()
{
    const QString name = LengthUnitName(Units().LengthUnit);
    for (QLabel* unit : std::as_const(unitLabels_))
        unit->setText(name);
}

// ---- Entry -----------------------------------------------------------------

template <class Kind>
void OpeningEntryDialogOf<Kind>::TakeFieldsOnLeaving()
{
    // editingFinished comes on Enter and on losing the focus. The edits must exist by now, as
    // connecting a null pointer connects nothing.
    for (auto field : EntryRules<Kind>::Fields)
        connect(FieldEdit(field), &QLineEdit::editingFinished, this, [this, field] { LeaveField(field); });
}

template <class Kind>
void OpeningEntryDialogOf<Kind>::FillControls()
{
    using Rules = EntryRules<Kind>;
    transaction_.Begin(document_, Rules::Step());
    // The layer checked at the moment goes into the proposal, so a reopened dialog hands on its
    // last choice; the entry's own layer is shown afterwards and wins.
    entry_ = Rules::Propose(document_.State(), ShownLayer());
    for (auto field : Rules::Fields)
        FieldEdit(field)->setText(Rules::Text(entry_, field, Units()));
    ShowLayer(entry_.Layer);
    ShowUnitNames();
    // Every dialog opens on X.
    QLineEdit* x = FieldEdit(Kind::Field::X);
    x->setFocus();
    x->selectAll();
}

// Runs when a field is left and again for each field from Accept. The second run normally finds
// the text equal to the formatted entry and returns.
template <class Kind>
void OpeningEntryDialogOf<Kind>::LeaveField(typename Kind::Field field)
{
    using Rules = EntryRules<Kind>;
    QLineEdit* edit = FieldEdit(field);
    // A field left as shown keeps its value: read back, its text would only
    // add the display rounding.
    if (edit->text() == Rules::Text(entry_, field, Units()))
        return;
    Rules::Enter(entry_, field, Parse(edit), Units());
    // Written from the entry and not from what was typed, so the field shows the value that OK
    // would store, whatever Enter made of the input.
    edit->setText(Rules::Text(entry_, field, Units()));
}

template <class Kind>
void OpeningEntryDialogOf<Kind>::Accept()
{
    using Rules = EntryRules<Kind>;
    // The field being edited may not have been left yet, for instance when OK is clicked from
    // code, so all are taken once more.
    for (auto field : Rules::Fields)
        LeaveField(field);
    // The layer buttons have no handler in this dialog, so a changed choice enters the entry at
    // this point.
    entry_.Layer = ShownLayer();
    if (!transaction_.Open())
        transaction_.Begin(document_, Rules::Step());
    Rules::Store(transaction_.State(), entry_);
    transaction_.Commit();
    accept();
}

template <class Kind>
void OpeningEntryDialogOf<Kind>::Cancel()
{
    using Rules = EntryRules<Kind>;
    transaction_.Abort();
    // The rectangles "Details" laid out go back; otherwise no opening
    // changes: the sketch fields come back and the mode ends, in the view.
    if constexpr (Rules::TakesBackLaidOut) {
        // The mode must be tested before EndMode below ends it. Taking back is an undo step of its
        // own, since the number dialog has already committed the openings it laid out.
        if (document_.State().View.OpeningDialogMode == kOpeningDialogAfterCount)
            document_.ApplyInput(Rules::CancelStep(), [](DesignState& s) { TakeBackLaidOutOpenings(s, 1); });
    }
    document_.ApplyView([this](ViewState& view) { Rules::EndMode(view, document_.State().Input); });
    // The base class's reject, as the dialog's own override calls Cancel again and would recurse
    // without end.
    VrkDialog::reject();
}

// The template's bodies are visible only here and the header declares these instances extern, so a
// further kind needs an EntryRules specialisation and a line in both places.
template class OpeningEntryDialogOf<RectOpeningKind>;
template class OpeningEntryDialogOf<RoundOpeningKind>;

// ---- Rectangular opening ---------------------------------------------------

RectOpeningDialog::RectOpeningDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent)
    : OpeningEntryDialogOf(
          document, std::move(prompts), [](OpeningEntryControl c) { return kRectNames.Name(c); }, parent)
{
    setWindowTitle(QStringLiteral("Rechteckige Öffnung"));
    // The array is indexed by field, so the rows can be made in display order, which is also the
    // tab order.
    auto& edits = fieldEdits_;
    // X first: the dialog opens on it.
    edits[size_t(RectEntryField::X)] = AddLengthRow(C::XLabel, QStringLiteral("X-Koordinate:"), C::XEdit, C::XUnit);
    edits[size_t(RectEntryField::Y)] = AddLengthRow(C::YLabel, QStringLiteral("Y-Koordinate:"), C::YEdit, C::YUnit);
    edits[size_t(RectEntryField::Length)] =
        AddLengthRow(C::LengthLabel, QStringLiteral("Öffnungsbreite:"), C::LengthEdit, C::LengthUnit);
    edits[size_t(RectEntryField::Height)] =
        AddLengthRow(C::HeightLabel, QStringLiteral("Öffnungshöhe:"), C::HeightEdit, C::HeightUnit);
    FinishLayout();
    // Last, because it connects the edits stored in the array above.
    TakeFieldsOnLeaving();
}

// ---- Round opening ---------------------------------------------------------

RoundOpeningDialog::RoundOpeningDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent)
    : OpeningEntryDialogOf(
          document, std::move(prompts), [](OpeningEntryControl c) { return kRoundNames.Name(c); }, parent)
{
    setWindowTitle(QStringLiteral("Runde Öffnung"));
    const QString hint = QStringLiteral("Zeichnenrichtung gegen den Uhrzeiger");
    auto& edits = fieldEdits_;
    edits[size_t(RoundEntryField::X)] =
        AddLengthRow(C::XLabel, QStringLiteral("X-Koordinate des Mittelpunkts:"), C::XEdit, C::XUnit);
    edits[size_t(RoundEntryField::Y)] =
        AddLengthRow(C::YLabel, QStringLiteral("Y-Koordinate des Mittelpunkts:"), C::YEdit, C::YUnit);
    edits[size_t(RoundEntryField::Diameter)] =
        AddLengthRow(C::DiameterLabel, QStringLiteral("Öffnungsdurchmesser:"), C::DiameterEdit, C::DiameterUnit);
    edits[size_t(RoundEntryField::StartAngle)] = AddAngleRow(C::StartAngleLabel, QStringLiteral("Anfangswinkel:"),
                                                             C::StartAngleEdit, C::StartAngleDegrees, hint);
    edits[size_t(RoundEntryField::EndAngle)] =
        AddAngleRow(C::EndAngleLabel, QStringLiteral("Endwinkel:"), C::EndAngleEdit, C::EndAngleDegrees, hint);
    FinishLayout();
    TakeFieldsOnLeaving();
}
