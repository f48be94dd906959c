/*
 * Edits the concrete, mesh cover and wind values of a position directly in the state of an open
 * transaction. The constructor builds and connects the controls without touching the position;
 * FillControls begins the transaction and loads them from it. The handlers pass the user's choice
 * or parsed number to the input functions, and the number fields are then written again from the
 * state, so they show what was stored. Finish commits and empties the transaction, while done
 * aborts one that is still open. State may therefore be called only between FillControls and that
 * end.
 */
#include "gui/design/concrete_settings_dialog.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "design/forms/concrete_settings.h"
#include "document/position_document.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
#include "input/entry/number_input.h"
#include "model/design_context.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The control-name table of the window.
enum class ConcreteControl {
    // The dialog itself; the entries after it name what stands inside it.
    Form,
    ConcreteGroup,
    NormalConcreteButton,
    LightweightConcreteButton,
    ClassLabel,
    ClassList,
    DensityLabel,
    DensityEdit,
    DensityNoteButton,
    ColourLabel,
    ColourList,
    ReinforcementPanel,
    CoverLabel,
    CoverList,
    CoverUnitLabel,
    HorizontalOverhangLabel,
    VerticalOverhangLabel,
    HorizontalOverhangEdit,
    VerticalOverhangEdit,
    HorizontalOverhangUnitLabel,
    VerticalOverhangUnitLabel,
    WindPanel,
    // An action in the context menu of the wind panel, not a widget.
    DefaultsItem,
    WindSourceLabel,
    WindSourceList,
    PressureCaptionLabel,
    PressureLabel,
    PressureEdit,
    PressureUnitLabel,
    WindZoneLabel,
    WindZoneList,
    TerrainLabel,
    TerrainList,
    SiteLabel,
    SiteList,
    AltitudeEdit,
    AltitudeUnitLabel,
    HeightLabel,
    HeightEdit,
    HeightUnitLabel,
    CloseButton,
};

// The numbers in the names do not follow the rows: Label3 comes before Label2, and Label15 before
// Label5. A name has to be looked up by its role and cannot be counted off.
constexpr auto kControlNames = ControlNames<ConcreteControl>({
    {ConcreteControl::Form, "Form21"},
    {ConcreteControl::ConcreteGroup, "GroupBox1"},
    {ConcreteControl::NormalConcreteButton, "RadioButton1"},
    {ConcreteControl::LightweightConcreteButton, "RadioButton2"},
    {ConcreteControl::ClassLabel, "Label1"},
    {ConcreteControl::ClassList, "ComboBox1"},
    {ConcreteControl::DensityLabel, "Label3"},
    {ConcreteControl::DensityEdit, "Edit1"},
    {ConcreteControl::DensityNoteButton, "SpeedButton1"},
    {ConcreteControl::ColourLabel, "Label2"},
    {ConcreteControl::ColourList, "ComboBox2"},
    {ConcreteControl::ReinforcementPanel, "Panel3"},
    {ConcreteControl::CoverLabel, "Label15"},
    {ConcreteControl::CoverList, "ComboBox7"},
    {ConcreteControl::CoverUnitLabel, "Label16"},
    {ConcreteControl::HorizontalOverhangLabel, "Label17"},
    {ConcreteControl::VerticalOverhangLabel, "Label18"},
    {ConcreteControl::HorizontalOverhangEdit, "Edit5"},
    {ConcreteControl::VerticalOverhangEdit, "Edit6"},
    {ConcreteControl::HorizontalOverhangUnitLabel, "Label19"},
    {ConcreteControl::VerticalOverhangUnitLabel, "Label20"},
    {ConcreteControl::WindPanel, "Panel2"},
    {ConcreteControl::DefaultsItem, "Standardeinstellungen1"},
    {ConcreteControl::WindSourceLabel, "Label5"},
    {ConcreteControl::WindSourceList, "ComboBox3"},
    {ConcreteControl::PressureCaptionLabel, "Label6"},
    {ConcreteControl::PressureLabel, "Label7"},
    {ConcreteControl::PressureEdit, "Edit2"},
    {ConcreteControl::PressureUnitLabel, "Label8"},
    {ConcreteControl::WindZoneLabel, "Label9"},
    {ConcreteControl::WindZoneList, "ComboBox4"},
    {ConcreteControl::TerrainLabel, "Label10"},
    {ConcreteControl::TerrainList, "ComboBox5"},
    {ConcreteControl::SiteLabel, "Label11"},
    {ConcreteControl::SiteList, "ComboBox6"},
    {ConcreteControl::AltitudeEdit, "Edit3"},
    {ConcreteControl::AltitudeUnitLabel, "Label12"},
    {ConcreteControl::HeightLabel, "Label13"},
    {ConcreteControl::HeightEdit, "Edit4"},
    {ConcreteControl::HeightUnitLabel, "Label14"},
    {ConcreteControl::CloseButton, "BitBtn1"},
});
// Stops the build when a row is out of enum order, so a new control needs its row at the same
// position as its enumerator.
static_assert(kControlNames.FollowsEnumOrder());

QString Name(ConcreteControl control)
{
    return kControlNames.Name(control);
}

// No validator is set, so the field accepts any text while it is typed in; the editingFinished
// handlers have Parse judge it afterwards.
QLineEdit* NumberEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(80);
    return edit;
}

// The user can only pick entries, and an index of -1 shows none. The width follows the contents
// because the lists are filled later, at each opening.
QComboBox* DropDown(const QString& name, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

QFrame* Panel(const QString& name, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    return panel;
}

// Passing the panel to the constructor installs the grid as its layout, so this may be called only
// once for a panel.
QGridLayout* PanelGrid(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(7);
    return grid;
}

// A list of texts, entry 0 unused, as the window texts fill it.
QStringList OneBased(const QStringList& texts)
{
    // With two texts the result has three entries, the texts at 1 and 2. TextList takes the unused
    // first entry off again, so both must change together.
    return QStringList{QString()} + texts;
}

}  // namespace

ConcreteSettingsDialog::ConcreteSettingsDialog(PositionDocument& document, const DesignContext& context,
                                               std::function<Prompts&()> prompts, QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts))
{
    // Nothing from here to the end of the constructor may call State directly, since no
    // transaction has begun; only the handlers connected below do, and they run later.
    setObjectName(Name(ConcreteControl::Form));
    setWindowTitle(QStringLiteral("Grundeinstellungen"));
    // German texts until the language switch writes its own.
    setProperty("ColourTexts", OneBased({QStringLiteral("dunkel"), QStringLiteral("hell")}));
    // The order is the stored value: the first text stands for WindLoadMode 0, the second for 1. A
    // translated list must keep it.
    setProperty("WindSourceTexts",
                OneBased({QStringLiteral("lt. DIN EN 1991-1-4"), QStringLiteral("benutzerdefiniert")}));
    // Zones are stored from 1, so the first text belongs to WindZone 1.
    setProperty("WindZoneTexts", OneBased({QStringLiteral("Windzone 1"), QStringLiteral("Windzone 2"),
                                           QStringLiteral("Windzone 3"), QStringLiteral("Windzone 4")}));
    // FillTerrainList may offer only the first entries of this list, so a text that is not always
    // available has to stand at the end.
    setProperty("TerrainTexts", OneBased({QStringLiteral("Binnenland (Mischprofil der GK II + III)"),
                                          QStringLiteral("Küstennah (Mischprofil der GK I + II)"),
                                          QStringLiteral("Nordseeinseln (Kategorie I)")}));
    // The second text stands for AltitudeMode 1, the one that brings up the altitude field.
    setProperty("SiteTexts", OneBased({QStringLiteral("0 - 800 m ü.NN"), QStringLiteral("benutzerdefiniert")}));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(8);

    // Concrete of the facing layer.
    concreteGroup_ = new QGroupBox(this);
    concreteGroup_->setObjectName(Name(ConcreteControl::ConcreteGroup));
    auto* concrete = PanelGrid(concreteGroup_);
    normalConcreteButton_ = new QRadioButton(QStringLiteral("Normalbeton"), concreteGroup_);
    normalConcreteButton_->setObjectName(Name(ConcreteControl::NormalConcreteButton));
    lightweightConcreteButton_ = new QRadioButton(QStringLiteral("Leichtbeton"), concreteGroup_);
    lightweightConcreteButton_->setObjectName(Name(ConcreteControl::LightweightConcreteButton));
    concrete->addWidget(normalConcreteButton_, 0, 0);
    concrete->addWidget(lightweightConcreteButton_, 0, 1, 1, 2);
    concrete->addWidget(NamedLabel(Name(ConcreteControl::ClassLabel), QStringLiteral("Betongüte VS"), concreteGroup_),
                        1, 0);
    classList_ = DropDown(Name(ConcreteControl::ClassList), concreteGroup_);
    classList_->setMinimumWidth(110);
    concrete->addWidget(classList_, 1, 1, Qt::AlignLeft);
    concrete->addWidget(
        NamedLabel(Name(ConcreteControl::DensityLabel), QStringLiteral("Rohdichte [kg/m³]"), concreteGroup_), 2, 0);
    // The field and its note button share one grid cell through this row, and the stretch at its
    // end keeps them together on the left.
    auto* densityRow = new QHBoxLayout;
    densityRow->setSpacing(6);
    densityEdit_ = NumberEdit(Name(ConcreteControl::DensityEdit), concreteGroup_);
    densityNoteButton_ = new QToolButton(concreteGroup_);
    densityNoteButton_->setObjectName(Name(ConcreteControl::DensityNoteButton));
    densityNoteButton_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    densityNoteButton_->setAutoRaise(true);
    densityRow->addWidget(densityEdit_);
    densityRow->addWidget(densityNoteButton_);
    densityRow->addStretch(1);
    concrete->addLayout(densityRow, 2, 1, 1, 2);
    // The colour of the facing layer is not offered (TemperatureDifference
    // keeps its stored value); the list exists for the window texts.
    auto* colourLabel =
        NamedLabel(Name(ConcreteControl::ColourLabel), QStringLiteral("Farbe der Vorsatzschicht:"), concreteGroup_);
    colourList_ = DropDown(Name(ConcreteControl::ColourList), concreteGroup_);
    colourLabel->hide();
    colourList_->hide();
    // Column 3 is empty in this grid and takes the spare width, so the labels and fields stay
    // together on the left.
    concrete->setColumnStretch(3, 1);
    outer->addWidget(concreteGroup_);

    // Mesh reinforcement.
    reinforcementPanel_ = Panel(Name(ConcreteControl::ReinforcementPanel), this);
    auto* mesh = PanelGrid(reinforcementPanel_);
    mesh->addWidget(NamedLabel(Name(ConcreteControl::CoverLabel),
                               QStringLiteral("Betondeckung der Mattenbewehrung zur Stirnfläche:"),
                               reinforcementPanel_),
                    0, 0);
    coverList_ = DropDown(Name(ConcreteControl::CoverList), reinforcementPanel_);
    coverList_->setMaxVisibleItems(10);
    coverList_->setFixedWidth(80);
    mesh->addWidget(coverList_, 0, 1);
    mesh->addWidget(NamedLabel(Name(ConcreteControl::CoverUnitLabel), QStringLiteral("cm"), reinforcementPanel_), 0, 2);
    mesh->addWidget(NamedLabel(Name(ConcreteControl::HorizontalOverhangLabel),
                               QStringLiteral("Mattenrandüberstand horizontal:"), reinforcementPanel_),
                    1, 0, Qt::AlignRight);
    mesh->addWidget(
        NamedLabel(Name(ConcreteControl::VerticalOverhangLabel), QStringLiteral("vertikal:"), reinforcementPanel_), 2,
        0, Qt::AlignRight);
    // Axis 0 is horizontal and axis 1 vertical. The same index picks the grid row here and the
    // element of PinGridOffset in the handlers and in FillControls.
    for (int axis = 0; axis < 2; ++axis) {
        overhangEdits_[axis] = NumberEdit(
            Name(axis == 0 ? ConcreteControl::HorizontalOverhangEdit : ConcreteControl::VerticalOverhangEdit),
            reinforcementPanel_);
        mesh->addWidget(overhangEdits_[axis], 1 + axis, 1);
        mesh->addWidget(NamedLabel(Name(axis == 0 ? ConcreteControl::HorizontalOverhangUnitLabel
                                                  : ConcreteControl::VerticalOverhangUnitLabel),
                                   QStringLiteral("cm"), reinforcementPanel_),
                        1 + axis, 2);
    }
    mesh->setColumnStretch(3, 1);
    outer->addWidget(reinforcementPanel_);

    // Wind load.
    windPanel_ = Panel(Name(ConcreteControl::WindPanel), this);
    auto* defaults = new QAction(QStringLiteral("Standard-Einstellungen laden"), windPanel_);
    defaults->setObjectName(Name(ConcreteControl::DefaultsItem));
    windPanel_->addAction(defaults);
    // With this policy Qt builds the context menu from the panel's own actions; it is the way the
    // user reaches the defaults action.
    windPanel_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* wind = PanelGrid(windPanel_);
    wind->addWidget(NamedLabel(Name(ConcreteControl::WindSourceLabel), QStringLiteral("Windlasten:"), windPanel_), 0,
                    0);
    windSourceList_ = DropDown(Name(ConcreteControl::WindSourceList), windPanel_);
    wind->addWidget(windSourceList_, 0, 1, 1, 3, Qt::AlignLeft);
    wind->addWidget(NamedLabel(Name(ConcreteControl::PressureCaptionLabel), QStringLiteral("q(z) ="), windPanel_), 1,
                    0);
    auto* pressureRow = new QHBoxLayout;
    pressureRow->setSpacing(6);
    // ShowWind shows either this label or the field beside it. Both are 80 wide, so the unit
    // behind them does not move when the wind source changes.
    pressureLabel_ = NamedLabel(Name(ConcreteControl::PressureLabel), QString(), windPanel_);
    pressureLabel_->setFixedWidth(80);
    pressureLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = pressureLabel_->font();
    bold.setBold(true);
    pressureLabel_->setFont(bold);
    pressureEdit_ = NumberEdit(Name(ConcreteControl::PressureEdit), windPanel_);
    pressureRow->addWidget(pressureLabel_);
    pressureRow->addWidget(pressureEdit_);
    pressureRow->addWidget(NamedLabel(Name(ConcreteControl::PressureUnitLabel), QStringLiteral("kN/m²"), windPanel_));
    pressureRow->addStretch(1);
    wind->addLayout(pressureRow, 1, 1, 1, 3);
    wind->addWidget(NamedLabel(Name(ConcreteControl::WindZoneLabel), QStringLiteral("Windlastzone:"), windPanel_), 2,
                    0);
    windZoneList_ = DropDown(Name(ConcreteControl::WindZoneList), windPanel_);
    wind->addWidget(windZoneList_, 2, 1, 1, 3, Qt::AlignLeft);
    wind->addWidget(NamedLabel(Name(ConcreteControl::TerrainLabel), QStringLiteral("Geländekategorie GK:"), windPanel_),
                    3, 0);
    terrainList_ = DropDown(Name(ConcreteControl::TerrainList), windPanel_);
    wind->addWidget(terrainList_, 3, 1, 1, 3, Qt::AlignLeft);
    wind->addWidget(NamedLabel(Name(ConcreteControl::SiteLabel), QStringLiteral("Bauwerksstandort:"), windPanel_), 4,
                    0);
    auto* siteRow = new QHBoxLayout;
    siteRow->setSpacing(6);
    siteList_ = DropDown(Name(ConcreteControl::SiteList), windPanel_);
    altitudeEdit_ = NumberEdit(Name(ConcreteControl::AltitudeEdit), windPanel_);
    altitudeUnitLabel_ = NamedLabel(Name(ConcreteControl::AltitudeUnitLabel), QStringLiteral("m ü.NN"), windPanel_);
    siteRow->addWidget(siteList_);
    siteRow->addWidget(altitudeEdit_);
    siteRow->addWidget(altitudeUnitLabel_);
    siteRow->addStretch(1);
    wind->addLayout(siteRow, 4, 1, 1, 3);
    wind->addWidget(NamedLabel(Name(ConcreteControl::HeightLabel), QStringLiteral("Bauwerkshöhe bis:"), windPanel_), 5,
                    0);
    auto* heightRow = new QHBoxLayout;
    heightRow->setSpacing(6);
    heightEdit_ = NumberEdit(Name(ConcreteControl::HeightEdit), windPanel_);
    heightRow->addWidget(heightEdit_);
    heightRow->addWidget(NamedLabel(Name(ConcreteControl::HeightUnitLabel), QStringLiteral("m"), windPanel_));
    heightRow->addStretch(1);
    wind->addLayout(heightRow, 5, 1, 1, 3);
    wind->setColumnStretch(3, 1);
    outer->addWidget(windPanel_);

    auto* buttonPanel = new QHBoxLayout;
    buttonPanel->addStretch(1);
    closeButton_ = new QPushButton(QStringLiteral("Weiter"), this);
    closeButton_->setObjectName(Name(ConcreteControl::CloseButton));
    QFont boldButton = closeButton_->font();
    boldButton.setBold(true);
    closeButton_->setFont(boldButton);
    closeButton_->setMinimumWidth(90);
    // Otherwise QDialog could make this the default button, and Return in a number field would
    // close the dialog instead of only finishing the entry.
    closeButton_->setAutoDefault(false);
    buttonPanel->addWidget(closeButton_);
    outer->addLayout(buttonPanel);
    // The window follows the size its layout asks for, so it adapts when a control is shown or
    // hidden or a list gets longer texts.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Qt's clicked and activated come from the user only, so filling the
    // controls never switches anything.
    connect(normalConcreteButton_, &QRadioButton::clicked, this, [this] { ChooseKind(false); });
    connect(lightweightConcreteButton_, &QRadioButton::clicked, this, [this] { ChooseKind(true); });
    // The bare list position, counted from 0, is handed over here, while ShowConcrete reads the
    // stored ConcreteClassIndex as counted from 1.
    connect(classList_, &QComboBox::activated, this,
            [this](int position) { SelectConcreteClass(State().Input, position); });
    connect(densityEdit_, &QLineEdit::editingFinished, this, [this] {
        // The visibility test stands first, so that a focus change in a hidden dialog does not
        // reach State, which needs an open transaction. The other number fields test it first for
        // the same reason.
        if (!isVisible() || State().Input.LightweightConcrete != ConcreteKind::Lightweight)
            return;
        TakeConcreteDensity(State().Input, Parse(densityEdit_));
        // Writes the stored density back, so the field does not keep a text that differs from the
        // state.
        ShowConcrete();
    });
    connect(densityNoteButton_, &QToolButton::clicked, this, [this] {
        const MessageCatalogue& messages = context_.Messages;
        prompts_().Message(messages.LightweightConcreteNote, messages.NoteCaption, PromptIcon::Information);
    });
    connect(coverList_, &QComboBox::activated, this, [this](int position) {
        // The list is filled in the order of the presets, so the position is also the index into
        // them; the test keeps it within the array.
        if (position >= 0 && position < int(kConcreteCoverPresets.size()))
            SelectConcreteCover(State().Input, kConcreteCoverPresets[size_t(position)]);
    });
    for (int axis = 0; axis < 2; ++axis) {
        connect(overhangEdits_[axis], &QLineEdit::editingFinished, this, [this, axis] {
            if (!isVisible())
                return;
            TakeMeshOverhang(State().Input, axis, Parse(overhangEdits_[axis]));
            // Shows the stored value instead of the typed text. setText does not send
            // editingFinished, so the handler does not start itself again.
            overhangEdits_[axis]->setText(
                FormatFixed(State().Input.PinGridOffset[size_t(axis)], State().Input.DisplayPrecision, 1));
        });
    }
    connect(windSourceList_, &QComboBox::activated, this, [this](int position) {
        SelectWindLoadMode(State().Input, position);
        ShowWind();
        // ShowWind has to come first: it makes the pressure field visible, and a hidden field
        // could not take the focus. Selecting the text lets the user type over it.
        if (State().Input.WindLoadMode == 1) {
            pressureEdit_->setFocus();
            pressureEdit_->selectAll();
        }
    });
    connect(pressureEdit_, &QLineEdit::editingFinished, this, [this] {
        // In mode 0 the field is hidden and holds the calculated pressure, which must not be taken
        // as an entry.
        if (!isVisible() || State().Input.WindLoadMode != 1)
            return;
        TakeVelocityPressure(State().Input, Parse(pressureEdit_));
        pressureEdit_->setText(
            FormatFixed(State().Input.VelocityPressure, State().Input.DisplayPrecision, State().Input.DisplayDigits));
    });
    connect(windZoneList_, &QComboBox::activated, this, [this](int position) {
        // Position 0 is zone 1. The zone decides how many terrain categories are offered, so the
        // terrain list is filled again before the pressure is renewed.
        SelectWindZone(State().Input, position + 1);
        FillTerrainList();
        UpdatePressure();
    });
    connect(terrainList_, &QComboBox::activated, this, [this](int position) {
        SelectTerrainCategory(State().Input, position + 1);
        UpdatePressure();
    });
    connect(siteList_, &QComboBox::activated, this, [this](int position) {
        // The list position is the mode itself, without the offset of 1 that zones and terrain
        // categories need.
        SelectAltitudeMode(State().Input, position);
        altitudeEdit_->setVisible(State().Input.AltitudeMode == 1);
        altitudeUnitLabel_->setVisible(State().Input.AltitudeMode == 1);
        UpdatePressure();
    });
    connect(altitudeEdit_, &QLineEdit::editingFinished, this, [this] {
        if (!isVisible())
            return;
        // Element 0 of SiteHeights is the altitude of the site, element 1 the height of the
        // building.
        TakeSiteAltitude(State().Input, Parse(altitudeEdit_));
        altitudeEdit_->setText(FormatFixed(State().Input.SiteHeights[0], State().Input.DisplayPrecision, 0));
        UpdatePressure();
    });
    connect(heightEdit_, &QLineEdit::editingFinished, this, [this] {
        if (!isVisible())
            return;
        TakeBuildingHeight(State().Input, Parse(heightEdit_));
        heightEdit_->setText(
            FormatFixed(State().Input.SiteHeights[1], State().Input.DisplayPrecision, State().Input.DisplayDigits));
        UpdatePressure();
    });
    connect(defaults, &QAction::triggered, this, [this] {
        LoadConcreteDefaults(State().Input);
        // ShowWind only displays the stored pressure, so the refresh has to come before it; in the
        // other order the panel would show the pressure from before the defaults.
        RefreshVelocityPressure(State().Input, context_.Tables);
        ShowConcrete();
        ShowWind();
    });
    // Goes to Finish and not straight to accept, because done aborts a transaction that is still
    // open.
    connect(closeButton_, &QPushButton::clicked, this, &ConcreteSettingsDialog::Finish);
}

// Reads a list from a dynamic property of the dialog, so texts written there later appear at the
// next FillControls. A property that is missing or holds no more than the unused entry gives the
// fallback.
QStringList ConcreteSettingsDialog::TextList(const char* name, const QStringList& fallback) const
{
    const QStringList texts = property(name).toStringList();
    return texts.size() > 1 ? texts.mid(1) : fallback;
}

// Turns the text of a field into a number; text that is no valid number gives nullopt, which the
// callers pass on to the input functions. The parser gets the prompts and the texts for the
// language of the position, so a transaction must be open.
std::optional<double> ConcreteSettingsDialog::Parse(QLineEdit* edit)
{
    const ParsedNumber n = ParseEditInput(edit->text(), prompts_(), InputTextsFor(State().View.LanguageFlag));
    if (!n.valid)
        return std::nullopt;
    return n.value;
}

void ConcreteSettingsDialog::FillControls()
{
    // The dialog works on the position from its opening to "Weiter" or Esc.
    if (!transaction_)
        transaction_.emplace(document_.Begin(StepName(UndoStep::ConcreteSettings)));
    // A locked position can be looked at but not changed. The close button stands outside the
    // three disabled groups, so the dialog can still be left with it.
    const bool editable = State().View.InputLocked == 0;
    concreteGroup_->setEnabled(editable);
    reinforcementPanel_->setEnabled(editable);
    windPanel_->setEnabled(editable);

    // Runs before the controls are read from the input, so that they show the state as this call
    // leaves it.
    ApplyConcreteKind(State().Input);
    const bool lightweight = State().Input.LightweightConcrete == ConcreteKind::Lightweight;
    // Qt does not let the checked button of an exclusive pair be unchecked directly. Going from
    // normal to lightweight, this call is ignored and the next one checks the second button, which
    // releases the first.
    normalConcreteButton_->setChecked(!lightweight);
    lightweightConcreteButton_->setChecked(lightweight);
    ShowConcrete();

    colourList_->clear();
    // Only the first text is added, as the list stays hidden. value(0) also copes with an empty
    // list, where direct indexing would not.
    colourList_->addItem(TextList("ColourTexts", {}).value(0));
    colourList_->setCurrentIndex(0);

    // Cleared first, because the dialog can be opened again and the entries would otherwise
    // double. The order of the presets must be kept for the activated handler.
    coverList_->clear();
    for (float cover : kConcreteCoverPresets)
        coverList_->addItem(FormatFixed(cover, 15, 1));
    coverList_->setCurrentIndex(ConcreteCoverPresetIndex(State().Input.ConcreteCover));
    for (int axis = 0; axis < 2; ++axis)
        overhangEdits_[axis]->setText(
            FormatFixed(State().Input.PinGridOffset[size_t(axis)], State().Input.DisplayPrecision, 1));

    // The texts are read anew at each opening. Filling a list may leave its first entry selected;
    // for the source, zone and site lists ShowWind sets the stored choice afterwards.
    windSourceList_->clear();
    windSourceList_->addItems(TextList("WindSourceTexts", {}));
    windZoneList_->clear();
    windZoneList_->addItems(TextList("WindZoneTexts", {}));
    siteList_->clear();
    siteList_->addItems(TextList("SiteTexts", {}));
    altitudeEdit_->setText(FormatFixed(State().Input.SiteHeights[0], State().Input.DisplayPrecision, 0));
    heightEdit_->setText(
        FormatFixed(State().Input.SiteHeights[1], State().Input.DisplayPrecision, State().Input.DisplayDigits));
    // With a user-defined pressure this text stays, since ShowVelocityPressure then returns early.
    // In mode 0 the ShowWind call below replaces it with the calculated value.
    pressureEdit_->setText(
        FormatFixed(State().Input.VelocityPressure, State().Input.DisplayPrecision, State().Input.DisplayDigits));
    RefreshVelocityPressure(State().Input, context_.Tables);
    ShowWind();
    closeButton_->setFocus();
}

void ConcreteSettingsDialog::ChooseKind(bool lightweight)
{
    // A click on the kind already chosen ends here, so the switch functions run only on a real
    // change and the class and density stay as they are.
    if (lightweight == (State().Input.LightweightConcrete == ConcreteKind::Lightweight))
        return;
    if (lightweight)
        SwitchToLightweightConcrete(State().Input);
    else
        SwitchToNormalConcrete(State().Input);
    ShowConcrete();
    if (lightweight) {
        // Works only because ShowConcrete has just enabled the field; a disabled field does not
        // take the focus.
        densityEdit_->setFocus();
        densityEdit_->selectAll();
    }
}

void ConcreteSettingsDialog::ShowConcrete()
{
    const PositionInput& in = State().Input;
    const bool lightweight = in.LightweightConcrete == ConcreteKind::Lightweight;
    // Normal and lightweight concrete have different class names, so the list is rebuilt for the
    // current kind before a position in it is chosen.
    classList_->clear();
    classList_->addItems(ConcreteClassNames(lightweight));
    // The stored index counts from 1: 3 selects position 2, and 0 gives -1. An index beyond the
    // list, such as 9 with five names, also ends as -1, which leaves no class selected.
    const int position = in.ConcreteClassIndex - 1;
    classList_->setCurrentIndex(position >= 0 && position < classList_->count() ? position : -1);
    densityEdit_->setEnabled(lightweight);
    densityEdit_->setText(FormatFixed(in.ConcreteDensity, in.DisplayPrecision, 0));
    densityNoteButton_->setVisible(lightweight);
}

void ConcreteSettingsDialog::FillTerrainList()
{
    const QStringList terrains = TextList("TerrainTexts", {});
    terrainList_->clear();
    // Cuts the list to the number of categories the zone allows; with a count of 2 the third text
    // is left out.
    terrainList_->addItems(terrains.mid(0, TerrainChoiceCount(State().Input.WindZone)));
    // Category 3 gives position 2. With three entries it is selected; with two, 2 < 2 fails and no
    // entry is selected. The stored category is not changed here.
    const int position = State().Input.TerrainCategory - 1;
    terrainList_->setCurrentIndex(position < terrainList_->count() ? position : -1);
}

// Brings the wind panel in line with the state and calculates nothing itself. Mode 0 takes the
// pressure from zone, terrain, site and height; in mode 1 the user enters it.
void ConcreteSettingsDialog::ShowWind()
{
    const ConcreteInput& wind = State().Input;
    const bool perStandard = wind.WindLoadMode == 0;
    windSourceList_->setCurrentIndex(wind.WindLoadMode);
    windZoneList_->setCurrentIndex(wind.WindZone - 1);
    FillTerrainList();
    siteList_->setCurrentIndex(wind.AltitudeMode);
    altitudeEdit_->setVisible(wind.AltitudeMode == 1);
    altitudeUnitLabel_->setVisible(wind.AltitudeMode == 1);
    heightEdit_->setText(FormatFixed(wind.SiteHeights[1], State().Input.DisplayPrecision, State().Input.DisplayDigits));
    // With a user-defined pressure these inputs are disabled but keep their values. The source
    // list is not among them, so the user can switch back.
    for (QWidget* w :
         {static_cast<QWidget*>(windZoneList_), static_cast<QWidget*>(terrainList_), static_cast<QWidget*>(siteList_),
          static_cast<QWidget*>(altitudeEdit_), static_cast<QWidget*>(heightEdit_)})
        w->setEnabled(perStandard);
    pressureEdit_->setVisible(!perStandard);
    pressureLabel_->setVisible(perStandard);
    ShowVelocityPressure();
}

void ConcreteSettingsDialog::ShowVelocityPressure()
{
    // A pressure the user entered must not be overwritten by this display.
    if (State().Input.WindLoadMode != 0)
        return;
    const QString text = FormatFixed(State().Input.VelocityPressure, 5, 2);
    pressureLabel_->setText(text);
    // The hidden field gets the text too, so on a switch to a user-defined pressure it appears
    // with the last calculated value in it.
    pressureEdit_->setText(text);
}

// Renews the pressure from the input and shows it. Callers have to store their change first,
// because the calculation reads the state and not the controls.
void ConcreteSettingsDialog::UpdatePressure()
{
    RefreshVelocityPressure(State().Input, context_.Tables);
    ShowVelocityPressure();
}

void ConcreteSettingsDialog::Finish()
{
    // A field still being typed in takes its value first.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // Comes after clearFocus, whose editingFinished handler still writes into the open
    // transaction. The reset matters as much as the commit: accept leads to done, which would
    // otherwise find a transaction to abort.
    if (transaction_) {
        transaction_->Commit();
        transaction_.reset();
    }
    accept();
}

void ConcreteSettingsDialog::done(int result)
{
    // The base class runs while the transaction is still open, so a handler set off by the closing
    // can still read State.
    VrkDialog::done(result);
    // Any way out but "Weiter" takes back what the dialog changed.
    if (transaction_) {
        transaction_->Abort();
        transaction_.reset();
    }
}

// Does not test the transaction. It must not be called before FillControls has begun one or after
// Finish or done has reset it.
DesignState& ConcreteSettingsDialog::State()
{
    return transaction_->State();
}
