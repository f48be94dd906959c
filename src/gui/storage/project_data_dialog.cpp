/*
 * Builds the project data dialog and runs its edits on a working copy of the document state until
 * the user confirms them. FillControls opens a transaction, copies the state into copy_ and
 * derives controls_, which says what each button and field shows and whether it is enabled. User
 * actions pass through rule functions that change copy_ and controls_, and ShowChoices then puts
 * the result back on the widgets. Accept writes copy_ into the transaction and commits it, while
 * leaving the dialog any other way ends in done, which aborts. FillControls therefore has to run
 * before the dialog is shown.
 */
#include "gui/storage/project_data_dialog.h"

#include "base/prompts.h"
#include "design/forms/anchor_dialogs.h"
#include "document/position_document.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
#include "model/design_context.h"
#include "storage/forms/position_dialogs.h"
#include "texts/input_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using C = ProjectDataControl;
using Choice = ProjectDataChoice;

// The numbers inside the names follow no order that code could count on: the anchor system buttons
// are 12, 13 and 10 as shown from top to bottom. Index arithmetic below uses the enum values, not
// these strings.
constexpr auto kNames = ControlNames<ProjectDataControl>({
    {C::Window, "Form6"},
    {C::HeaderBox, "GroupBox1"},
    {C::PinBox, "GroupBox2"},
    {C::FormworkBox, "GroupBox3"},
    {C::PositionBox, "GroupBox4"},
    {C::LayerBox, "GroupBox5"},
    {C::TorsionBox, "GroupBox6"},
    {C::AnchorSystemBox, "GroupBox7"},
    {C::JobNumberLabel, "Label1"},
    {C::BuildingProjectLabel, "Label2"},
    {C::RemarkLabel, "Label3"},
    {C::OfficeLabel, "Label4"},
    {C::EngineerLabel, "Label5"},
    {C::JobNumberEdit, "Edit1"},
    {C::BuildingProjectEdit, "Edit2"},
    {C::RemarkEdit, "Edit3"},
    {C::OfficeEdit, "Edit4"},
    {C::EngineerEdit, "Edit5"},
    {C::ConnectorPinsButton, "RadioButton1"},
    {C::ClipOnPinsButton, "RadioButton2"},
    {C::ConnectorStirrupsButton, "RadioButton3"},
    {C::SmoothFormworkButton, "RadioButton4"},
    {C::StructuredFormworkButton, "RadioButton5"},
    {C::ThreeLayersButton, "RadioButton6"},
    {C::FourLayersButton, "RadioButton7"},
    {C::FreePinGridButton, "RadioButton8"},
    {C::FixedPinGridButton, "RadioButton9"},
    {C::DlxButton, "RadioButton10"},
    {C::BqWyButton, "RadioButton12"},
    {C::KrtButton, "RadioButton13"},
    {C::PinSpacingEdit, "Edit8"},
    {C::PinSpacingUnit, "Label8"},
    {C::TorsionAnchorCheck, "CheckBox1"},
    {C::PositionNameLabel, "Label6"},
    {C::PositionNameEdit, "Edit6"},
    {C::QuantityLabel, "Label7"},
    {C::QuantityEdit, "Edit7"},
    {C::OkButton, "BitBtn1"},
    {C::SettingsButton, "BitBtn2"},
});

// The families of the enum: boxes, header rows and choice buttons each
// run in the order of their index.
static_assert(int(C::PositionBox) - int(C::HeaderBox) == kProjectDataBoxes - 1);
// Only the two ends of the family are compared. Two choices swapped between them would still
// compile, yet ChoiceControl would then give both buttons the wrong control.
static_assert(int(C::DlxButton) - int(C::ConnectorPinsButton) == kProjectDataChoices - 1);
// Five rows give a distance of 4 from the first to the last. The constructor reaches the label and
// the edit of row i by adding i to the first of each family.
static_assert(int(C::EngineerEdit) - int(C::JobNumberEdit) == 4 && int(C::EngineerLabel) - int(C::JobNumberLabel) == 4);

// Relies on ProjectDataBox and the box controls running in the same order: a box with value 2 gets
// the control two places after HeaderBox.
C BoxControl(ProjectDataBox box)
{
    return C(int(C::HeaderBox) + int(box));
}

// The same offset rule as BoxControl, counted from ConnectorPinsButton.
C ChoiceControl(Choice choice)
{
    return C(int(C::ConnectorPinsButton) + int(choice));
}

// Each group of buttons is one exclusive choice; the pin type and the pin
// grid share a box.
const std::initializer_list<Choice> kChoiceGroups[] = {
    {Choice::ConnectorPins, Choice::ClipOnPins, Choice::ConnectorStirrups},
    {Choice::FreePinGrid, Choice::FixedPinGrid},
    {Choice::SmoothFormwork, Choice::StructuredFormwork},
    {Choice::ThreeLayers, Choice::FourLayers},
    {Choice::BqWy, Choice::Krt, Choice::Dlx},
};

// The parent owns the new edit, so callers keep a plain pointer and never delete it.
QLineEdit* TextEdit(C control, int maxLength, QWidget* parent)
{
    auto* edit = kNames.Named(new QLineEdit(parent), control);
    edit->setMaxLength(maxLength);
    return edit;
}

QLabel* Label(C control, const QString& text, QWidget* parent)
{
    return kNames.Named(new QLabel(text, parent), control);
}

// Passing the box to the layout's constructor installs the layout on it, so the box owns the
// layout and callers only add widgets.
template <typename Layout>
Layout* BoxLayout(QWidget* box)
{
    auto* layout = new Layout(box);
    layout->setContentsMargins(10, 6, 10, 8);
    layout->setSpacing(4);
    return layout;
}

}  // namespace

// Creates the widgets, groups the buttons and connects the signals, all once. No document values
// are read here; until FillControls runs, the fields are empty and the caption and unit label hold
// placeholders. The prompts come as a function that is called at each use, so nothing is asked of
// it during construction.
ProjectDataDialog::ProjectDataDialog(PositionDocument& document, const DesignContext& context,
                                     std::function<Prompts&()> prompts, QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts))
{
    kNames.Named(this, C::Window);
    setWindowTitle(QStringLiteral("Projektdaten"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(6);

    // Stores the box under its enum value, so that FillControls can later lock boxes by name.
    const auto box = [this](ProjectDataBox which, const QString& title) {
        auto* group = kNames.Named(new QGroupBox(title, this), BoxControl(which));
        boxes_[size_t(which)] = group;
        return group;
    };
    // Each Choice has to be created through here before the grouping and connecting loops at the
    // end of the constructor, which look the buttons up by their value.
    const auto choice = [this](Choice which, const QString& text, QWidget* parent) {
        auto* button = kNames.Named(new QRadioButton(text, parent), ChoiceControl(which));
        choiceButtons_[size_t(which)] = button;
        return button;
    };

    // Project header.
    QGroupBox* headerBox = box(ProjectDataBox::Header, QStringLiteral("Projektdaten"));
    auto* header = new QGridLayout(headerBox);
    header->setContentsMargins(10, 6, 10, 8);
    header->setHorizontalSpacing(8);
    header->setVerticalSpacing(4);
    // The order must match the header rows of the enum. The same index later tells
    // TakeProjectHeader which header field a text belongs to.
    const QString headerLabels[5] = {QStringLiteral("Bearbeitungsnummer:"), QStringLiteral("Bauvorhaben:"),
                                     QStringLiteral("Bemerkung:"), QStringLiteral("Büro / Firma:"),
                                     QStringLiteral("Bearbeiter:")};
    for (int i = 0; i < 5; ++i) {
        header->addWidget(Label(C(int(C::JobNumberLabel) + i), headerLabels[i], headerBox), i, 0);
        headerEdits_[size_t(i)] = TextEdit(C(int(C::JobNumberEdit) + i), kProjectHeaderMaxLength, headerBox);
        header->addWidget(headerEdits_[size_t(i)], i, 1);
    }
    header->setColumnStretch(1, 1);
    outer->addWidget(headerBox);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    outer->addLayout(columns);

    // Pin type and pin grid.
    QGroupBox* pinBox = box(ProjectDataBox::Pins, QStringLiteral("Nadeltyp"));
    auto* pins = BoxLayout<QVBoxLayout>(pinBox);
    pins->addWidget(choice(Choice::ConnectorPins, QStringLiteral("Verbundnadeln"), pinBox));
    pins->addWidget(choice(Choice::ClipOnPins, QStringLiteral("Anstecknadeln"), pinBox));
    pins->addWidget(choice(Choice::ConnectorStirrups, QStringLiteral("Verbundbügel"), pinBox));
    pins->addSpacing(6);
    pins->addWidget(choice(Choice::FreePinGrid, QStringLiteral("Nadelraster - frei"), pinBox));
    pins->addWidget(choice(Choice::FixedPinGrid, QStringLiteral("Nadelraster X-, Y-Richtung:"), pinBox));
    auto* spacingRow = new QHBoxLayout;
    spacingRow->setSpacing(6);
    // 32767 is QLineEdit's own default, so this field gets no tighter limit; the entry is judged
    // by TakePinGridSpacing instead.
    pinSpacingEdit_ = TextEdit(C::PinSpacingEdit, 32767, pinBox);
    pinSpacingEdit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pinSpacingEdit_->setFixedWidth(80);
    spacingUnitLabel_ = Label(C::PinSpacingUnit, QStringLiteral("cm"), pinBox);
    // Beside the button's text, not under its indicator.
    spacingRow->addSpacing(22);
    spacingRow->addWidget(pinSpacingEdit_);
    spacingRow->addWidget(spacingUnitLabel_);
    spacingRow->addStretch(1);
    pins->addLayout(spacingRow);
    pins->addStretch(1);
    left->addWidget(pinBox);

    // Formwork surface.
    QGroupBox* formworkBox = box(ProjectDataBox::Formwork, QStringLiteral("Schalungsoberfläche"));
    auto* surface = BoxLayout<QVBoxLayout>(formworkBox);
    surface->addWidget(choice(Choice::SmoothFormwork, QStringLiteral("glatte Schalung"), formworkBox));
    surface->addWidget(choice(Choice::StructuredFormwork, QStringLiteral("Strukturschalung"), formworkBox));
    surface->addStretch(1);
    left->addWidget(formworkBox, 1);

    // Layers.
    QGroupBox* layerBox = box(ProjectDataBox::Layers, QStringLiteral("Anzahl der Stahlbetonwandschichten"));
    auto* layers = BoxLayout<QVBoxLayout>(layerBox);
    layers->addWidget(choice(Choice::ThreeLayers, QStringLiteral("dreischichtig"), layerBox));
    layers->addWidget(choice(Choice::FourLayers, QStringLiteral("vierschichtig"), layerBox));
    right->addWidget(layerBox);

    // Anchor system.
    QGroupBox* systemBox = box(ProjectDataBox::AnchorSystem, QStringLiteral("Ankersystem"));
    auto* anchors = BoxLayout<QVBoxLayout>(systemBox);
    anchors->addWidget(choice(Choice::BqWy, QStringLiteral("BQ; WY"), systemBox));
    anchors->addWidget(choice(Choice::Krt, QStringLiteral("KRT"), systemBox));
    anchors->addWidget(choice(Choice::Dlx, QStringLiteral("DLX"), systemBox));
    ChoiceButton(Choice::Dlx)->setToolTip(QStringLiteral("Verbundnadelkreuz"));
    right->addWidget(systemBox);

    // Torsion anchor.
    QGroupBox* torsionBox = box(ProjectDataBox::Torsion, QStringLiteral("Torsionsanker"));
    auto* torsion = BoxLayout<QVBoxLayout>(torsionBox);
    torsionCheck_ =
        kNames.Named(new QCheckBox(QStringLiteral("DLX als Torsionsanker"), torsionBox), C::TorsionAnchorCheck);
    torsion->addWidget(torsionCheck_);
    torsion->addStretch(1);
    // The last box of each column takes the spare height, so both columns
    // end on one line.
    right->addWidget(torsionBox, 1);

    // Position, quantity and OK; the concrete settings beside them.
    QGroupBox* positionBox = box(ProjectDataBox::Position, QString());
    auto* position = new QHBoxLayout(positionBox);
    position->setContentsMargins(10, 8, 10, 8);
    position->setSpacing(6);
    position->addWidget(Label(C::PositionNameLabel, QStringLiteral("Position:"), positionBox));
    positionNameEdit_ = TextEdit(C::PositionNameEdit, kMaxPositionNameLength, positionBox);
    positionNameEdit_->setMinimumWidth(150);
    position->addWidget(positionNameEdit_, 1);
    position->addSpacing(6);
    position->addWidget(Label(C::QuantityLabel, QStringLiteral("Stückzahl:"), positionBox));
    // Three characters cap the typed quantity at 999; typing 1000 stops at 100.
    quantityEdit_ = TextEdit(C::QuantityEdit, 3, positionBox);
    quantityEdit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    quantityEdit_->setFixedWidth(48);
    position->addWidget(quantityEdit_);
    position->addSpacing(10);
    okButton_ = kNames.Named(new QPushButton(QStringLiteral("OK"), positionBox), C::OkButton);
    QFont bold = okButton_->font();
    bold.setBold(true);
    okButton_->setFont(bold);
    okButton_->setMinimumWidth(80);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field
    // would then press one of them.
    okButton_->setAutoDefault(false);
    position->addWidget(okButton_);
    outer->addWidget(positionBox);

    auto* buttons = new QHBoxLayout;
    settingsButton_ = kNames.Named(new QPushButton(QStringLiteral("Grundeinstellungen"), this), C::SettingsButton);
    settingsButton_->setAutoDefault(false);
    settingsButton_->setMinimumWidth(140);
    buttons->addWidget(settingsButton_);
    buttons->addStretch(1);
    outer->addLayout(buttons);

    setMinimumWidth(410);
    // The window takes its size from the layout's size hint and the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Without groups, Qt makes all radio buttons of one parent exclude each other, so picking a
    // pin grid would clear the pin type in the same box. Each choice must appear in kChoiceGroups,
    // because ShowChoices uses button->group() without a null check.
    for (const std::initializer_list<Choice>& members : kChoiceGroups) {
        auto* group = new QButtonGroup(this);
        for (Choice member : members)
            group->addButton(ChoiceButton(member));
    }

    // clicked, textEdited: the user's actions only, never the filling.
    for (int i = 0; i < kProjectDataChoices; ++i) {
        const Choice which = Choice(i);
        connect(ChoiceButton(which), &QRadioButton::clicked, this, [this, which] { Choose(which); });
    }
    // The box has already flipped when clicked arrives. ShowChoices then sets it from controls_,
    // so the tick on screen is whatever the rule left there, not simply what the user clicked.
    connect(torsionCheck_, &QCheckBox::clicked, this, [this](bool ticked) {
        ChooseDlxAsTorsionAnchor(copy_, controls_, ticked);
        ShowChoices();
    });
    for (int i = 0; i < 5; ++i) {
        // editingFinished comes on Enter and on loss of focus. The isVisible test keeps a signal
        // that arrives while the dialog is hidden from changing the copy.
        connect(headerEdits_[size_t(i)], &QLineEdit::editingFinished, this, [this, i] {
            if (isVisible())
                TakeProjectHeader(copy_.Input, i, headerEdits_[size_t(i)]->text());
        });
    }
    // The name is taken at each edit rather than on leaving the field, which is why
    // TakePendingEdits has no line for it.
    connect(positionNameEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (TakePositionName(copy_.Input, text, prompts_(), Texts()) == PositionNameEntry::ForbiddenCharacter)
            positionNameEdit_->setFocus();
    });
    // The returned text goes back into the field, so the user sees the quantity as the rule
    // settled it.
    connect(quantityEdit_, &QLineEdit::editingFinished, this, [this] {
        if (isVisible())
            quantityEdit_->setText(TakePositionQuantity(copy_.Input, quantityEdit_->text(), prompts_(), Texts()));
    });
    // A disabled spacing field is skipped, whether the pin grid choice or the lock of the whole
    // box disabled it, since isEnabled also reports a disabled parent.
    connect(pinSpacingEdit_, &QLineEdit::editingFinished, this, [this] {
        if (isVisible() && pinSpacingEdit_->isEnabled())
            pinSpacingEdit_->setText(TakePinGridSpacing(copy_.Input, pinSpacingEdit_->text(), prompts_(), Texts()));
    });
    connect(okButton_, &QPushButton::clicked, this, &ProjectDataDialog::Accept);
    connect(settingsButton_, &QPushButton::clicked, this, &ProjectDataDialog::OpenConcreteSettings);
}

// More than appearance hangs on this: Accept confirms the name only while its field is enabled,
// and TakePendingEdits reads the quantity only while that field is. Accept switches both off after
// a commit, so a caller who wants them editable has to enable them again for the next showing.
void ProjectDataDialog::SetPositionEditsEnabled(bool enabled)
{
    positionNameEdit_->setEnabled(enabled);
    quantityEdit_->setEnabled(enabled);
}

// Built from the working copy at each call, so messages follow the language flag held there.
InputTexts ProjectDataDialog::Texts() const
{
    return InputTextsFor(copy_.View.LanguageFlag);
}

// Starts a round of editing. The transaction opens first and stays open while the dialog is up;
// the copy is taken from the document after that. Filling the fields with setText emits neither
// textEdited nor editingFinished, so none of the values run back through the entry rules.
void ProjectDataDialog::FillControls()
{
    transaction_.Begin(document_, StepName(UndoStep::ProjectData));
    copy_ = document_.State();
    setWindowTitle(context_.Messages.ProjectCaptionPrefix + copy_.View.ProjectFilePath);
    ActivateProjectData(copy_, controls_);
    for (size_t i = 0; i < headerEdits_.size(); ++i)
        headerEdits_[i]->setText(controls_.HeaderText[i]);
    positionNameEdit_->setText(controls_.PositionNameText);
    quantityEdit_->setText(controls_.QuantityText);
    pinSpacingEdit_->setText(controls_.PinSpacingText);
    spacingUnitLabel_->setText(LengthUnitLabel(copy_.Input.LengthUnit, copy_.View.LanguageFlag));
    ShowChoices();

    // With InputLocked at 1, for example, the six boxes listed below are disabled. The position
    // box is left out, so OK stays usable, and the name and quantity keep what
    // SetPositionEditsEnabled gave them.
    const bool editable = copy_.View.InputLocked == 0;
    for (ProjectDataBox locked : {ProjectDataBox::Header, ProjectDataBox::Pins, ProjectDataBox::Formwork,
                                  ProjectDataBox::Layers, ProjectDataBox::Torsion, ProjectDataBox::AnchorSystem})
        Box(locked)->setEnabled(editable);
    if (editable) {
        headerEdits_[0]->setFocus();
        headerEdits_[0]->selectAll();
    } else {
        okButton_->setFocus();
    }
}

// Brings the buttons, the torsion tick and the spacing field in line with controls_. setChecked
// does not emit clicked, so this cannot call Choose again.
void ProjectDataDialog::ShowChoices()
{
    for (int i = 0; i < kProjectDataChoices; ++i) {
        const Choice which = Choice(i);
        QRadioButton* button = ChoiceButton(which);
        // An exclusive group keeps its checked button; let go while setting.
        QButtonGroup* group = button->group();
        // While exclusive, a group ignores setChecked(false) on its checked button, so a group
        // with nothing selected in controls_ would go on showing its old choice.
        group->setExclusive(false);
        button->setChecked(controls_.IsSelected(which));
        group->setExclusive(true);
        button->setEnabled(controls_.IsEnabled(which));
    }
    torsionCheck_->setChecked(controls_.TorsionTicked);
    torsionCheck_->setEnabled(controls_.TorsionEnabled);
    pinSpacingEdit_->setEnabled(controls_.SpacingEditEnabled);
}

// Redraws all the choices and not just the clicked one, because the selected and enabled states of
// the others are read from controls_ too.
void ProjectDataDialog::Choose(ProjectDataChoice choice)
{
    ChooseProjectData(copy_, controls_, choice);
    // A refused choice leaves the buttons as they were.
    ShowChoices();
}

// Called before copy_ is handed to the document, in Accept and OpenConcreteSettings. Texts already
// taken by editingFinished are simply taken again. Disabled quantity and spacing fields are left
// alone, so their values in copy_ stay as they were.
void ProjectDataDialog::TakePendingEdits()
{
    // Focus may not have left the field the user typed in.
    for (size_t i = 0; i < headerEdits_.size(); ++i)
        TakeProjectHeader(copy_.Input, int(i), headerEdits_[i]->text());
    if (quantityEdit_->isEnabled())
        quantityEdit_->setText(TakePositionQuantity(copy_.Input, quantityEdit_->text(), prompts_(), Texts()));
    if (pinSpacingEdit_->isEnabled())
        pinSpacingEdit_->setText(TakePinGridSpacing(copy_.Input, pinSpacingEdit_->text(), prompts_(), Texts()));
}

// Hands the working copy over to the document, lets the settings dialog change it there and reads
// the whole state back. Typed texts have to be taken first, since copy_ is replaced afterwards and
// anything not yet written would be lost.
void ProjectDataDialog::OpenConcreteSettings()
{
    TakePendingEdits();
    if (!transaction_.Open())
        transaction_.Begin(document_, StepName(UndoStep::ProjectData));
    // The settings dialog works on the document, inside this dialog's
    // transaction: it sees the choices made so far, and this dialog takes
    // its changes back afterwards (an abort here takes them back too).
    transaction_.State() = copy_;
    // The callback is optional; without it the state just makes the round trip.
    if (openConcreteSettings_)
        openConcreteSettings_();
    copy_ = document_.State();
    // controls_ still dates from before the settings dialog, so it is adjusted to the new copy
    // before the buttons are redrawn.
    ApplyConcreteKindChoices(copy_, controls_);
    ShowChoices();
}

// A refused name returns before anything is written: the dialog stays open, the transaction is not
// committed and the name is selected for retyping. With the name field disabled there is no check.
void ProjectDataDialog::Accept()
{
    TakePendingEdits();
    if (positionNameEdit_->isEnabled() &&
        !ConfirmPositionName(copy_.Input, positionNameEdit_->text(), prompts_(), Texts(), context_.Messages)) {
        positionNameEdit_->setFocus();
        positionNameEdit_->selectAll();
        return;
    }
    if (!transaction_.Open())
        transaction_.Begin(document_, StepName(UndoStep::ProjectData));
    transaction_.State() = copy_;
    // The commit has to precede accept(), which ends in done(); the abort there would otherwise
    // discard the state just written.
    transaction_.Commit();
    SetPositionEditsEnabled(false);
    accept();
}

// QDialog routes accept, reject, Escape and the window's close button through here, so one abort
// covers every way of leaving without a commit.
void ProjectDataDialog::done(int result)
{
    transaction_.Abort();
    VrkDialog::done(result);
}

bool ProjectDataDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A backslash would reach into another folder: the name drops it.
    if (watched == positionNameEdit_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text().contains(QLatin1Char('\\')))
        return true;
    // All other events, including key presses in other fields, keep the base class's handling.
    return VrkDialog::eventFilter(watched, event);
}
