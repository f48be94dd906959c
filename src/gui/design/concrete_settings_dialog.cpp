#include "gui/design/concrete_settings_dialog.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "design/forms/concrete_settings.h"
#include "document/position_document.h"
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

QLineEdit* NumberEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(80);
    return edit;
}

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
    return QStringList{QString()} + texts;
}

}  // namespace

ConcreteSettingsDialog::ConcreteSettingsDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
                 QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts))
{
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("Grundeinstellungen"));
    // German texts until the language switch writes its own.
    setProperty("ColourTexts", OneBased({QStringLiteral("dunkel"), QStringLiteral("hell")}));
    setProperty("WindSourceTexts",
                OneBased({QStringLiteral("lt. DIN EN 1991-1-4"), QStringLiteral("benutzerdefiniert")}));
    setProperty("WindZoneTexts", OneBased({QStringLiteral("Windzone 1"), QStringLiteral("Windzone 2"),
                                           QStringLiteral("Windzone 3"), QStringLiteral("Windzone 4")}));
    setProperty("TerrainTexts", OneBased({QStringLiteral("Binnenland (Mischprofil der GK II + III)"),
                                          QStringLiteral("Küstennah (Mischprofil der GK I + II)"),
                                          QStringLiteral("Nordseeinseln (Kategorie I)")}));
    setProperty("SiteTexts", OneBased({QStringLiteral("0 - 800 m ü.NN"), QStringLiteral("benutzerdefiniert")}));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(8);

    // Concrete of the facing layer.
    concreteBox_ = new QGroupBox(this);
    concreteBox_->setObjectName(QStringLiteral("GroupBox1"));
    auto* concrete = PanelGrid(concreteBox_);
    normal_ = new QRadioButton(QStringLiteral("Normalbeton"), concreteBox_);
    normal_->setObjectName(QStringLiteral("RadioButton1"));
    lightweight_ = new QRadioButton(QStringLiteral("Leichtbeton"), concreteBox_);
    lightweight_->setObjectName(QStringLiteral("RadioButton2"));
    concrete->addWidget(normal_, 0, 0);
    concrete->addWidget(lightweight_, 0, 1, 1, 2);
    concrete->addWidget(NamedLabel(QStringLiteral("Label1"), QStringLiteral("Betongüte VS"), concreteBox_), 1, 0);
    classes_ = DropDown(QStringLiteral("ComboBox1"), concreteBox_);
    classes_->setMinimumWidth(110);
    concrete->addWidget(classes_, 1, 1, Qt::AlignLeft);
    concrete->addWidget(NamedLabel(QStringLiteral("Label3"), QStringLiteral("Rohdichte [kg/m³]"), concreteBox_), 2,
                        0);
    auto* densityRow = new QHBoxLayout;
    densityRow->setSpacing(6);
    density_ = NumberEdit(QStringLiteral("Edit1"), concreteBox_);
    note_ = new QToolButton(concreteBox_);
    note_->setObjectName(QStringLiteral("SpeedButton1"));
    note_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    note_->setAutoRaise(true);
    densityRow->addWidget(density_);
    densityRow->addWidget(note_);
    densityRow->addStretch(1);
    concrete->addLayout(densityRow, 2, 1, 1, 2);
    // The colour of the facing layer is not offered (TemperatureDifference
    // keeps its stored value); the list exists for the window texts.
    auto* colourLabel = NamedLabel(QStringLiteral("Label2"), QStringLiteral("Farbe der Vorsatzschicht:"), concreteBox_);
    colours_ = DropDown(QStringLiteral("ComboBox2"), concreteBox_);
    colourLabel->hide();
    colours_->hide();
    concrete->setColumnStretch(3, 1);
    outer->addWidget(concreteBox_);

    // Mesh reinforcement.
    reinforcementPanel_ = Panel(QStringLiteral("Panel3"), this);
    auto* mesh = PanelGrid(reinforcementPanel_);
    mesh->addWidget(NamedLabel(QStringLiteral("Label15"),
                               QStringLiteral("Betondeckung der Mattenbewehrung zur Stirnfläche:"),
                               reinforcementPanel_),
                    0, 0);
    covers_ = DropDown(QStringLiteral("ComboBox7"), reinforcementPanel_);
    covers_->setMaxVisibleItems(10);
    covers_->setFixedWidth(80);
    mesh->addWidget(covers_, 0, 1);
    mesh->addWidget(NamedLabel(QStringLiteral("Label16"), QStringLiteral("cm"), reinforcementPanel_), 0, 2);
    mesh->addWidget(NamedLabel(QStringLiteral("Label17"), QStringLiteral("Mattenrandüberstand horizontal:"),
                               reinforcementPanel_),
                    1, 0, Qt::AlignRight);
    mesh->addWidget(NamedLabel(QStringLiteral("Label18"), QStringLiteral("vertikal:"), reinforcementPanel_), 2, 0,
                    Qt::AlignRight);
    for (int axis = 0; axis < 2; ++axis) {
        overhangs_[axis] = NumberEdit(QStringLiteral("Edit%1").arg(5 + axis), reinforcementPanel_);
        mesh->addWidget(overhangs_[axis], 1 + axis, 1);
        mesh->addWidget(NamedLabel(QStringLiteral("Label%1").arg(19 + axis), QStringLiteral("cm"), reinforcementPanel_),
                        1 + axis, 2);
    }
    mesh->setColumnStretch(3, 1);
    outer->addWidget(reinforcementPanel_);

    // Wind load.
    windPanel_ = Panel(QStringLiteral("Panel2"), this);
    auto* defaults = new QAction(QStringLiteral("Standard-Einstellungen laden"), windPanel_);
    defaults->setObjectName(QStringLiteral("Standardeinstellungen1"));
    windPanel_->addAction(defaults);
    windPanel_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* wind = PanelGrid(windPanel_);
    wind->addWidget(NamedLabel(QStringLiteral("Label5"), QStringLiteral("Windlasten:"), windPanel_), 0, 0);
    sources_ = DropDown(QStringLiteral("ComboBox3"), windPanel_);
    wind->addWidget(sources_, 0, 1, 1, 3, Qt::AlignLeft);
    wind->addWidget(NamedLabel(QStringLiteral("Label6"), QStringLiteral("q(z) ="), windPanel_), 1, 0);
    auto* pressureRow = new QHBoxLayout;
    pressureRow->setSpacing(6);
    pressureLabel_ = NamedLabel(QStringLiteral("Label7"), QString(), windPanel_);
    pressureLabel_->setFixedWidth(80);
    pressureLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = pressureLabel_->font();
    bold.setBold(true);
    pressureLabel_->setFont(bold);
    pressure_ = NumberEdit(QStringLiteral("Edit2"), windPanel_);
    pressureRow->addWidget(pressureLabel_);
    pressureRow->addWidget(pressure_);
    pressureRow->addWidget(NamedLabel(QStringLiteral("Label8"), QStringLiteral("kN/m²"), windPanel_));
    pressureRow->addStretch(1);
    wind->addLayout(pressureRow, 1, 1, 1, 3);
    wind->addWidget(NamedLabel(QStringLiteral("Label9"), QStringLiteral("Windlastzone:"), windPanel_), 2, 0);
    zones_ = DropDown(QStringLiteral("ComboBox4"), windPanel_);
    wind->addWidget(zones_, 2, 1, 1, 3, Qt::AlignLeft);
    wind->addWidget(NamedLabel(QStringLiteral("Label10"), QStringLiteral("Geländekategorie GK:"), windPanel_), 3, 0);
    terrains_ = DropDown(QStringLiteral("ComboBox5"), windPanel_);
    wind->addWidget(terrains_, 3, 1, 1, 3, Qt::AlignLeft);
    wind->addWidget(NamedLabel(QStringLiteral("Label11"), QStringLiteral("Bauwerksstandort:"), windPanel_), 4, 0);
    auto* siteRow = new QHBoxLayout;
    siteRow->setSpacing(6);
    sites_ = DropDown(QStringLiteral("ComboBox6"), windPanel_);
    altitude_ = NumberEdit(QStringLiteral("Edit3"), windPanel_);
    altitudeUnit_ = NamedLabel(QStringLiteral("Label12"), QStringLiteral("m ü.NN"), windPanel_);
    siteRow->addWidget(sites_);
    siteRow->addWidget(altitude_);
    siteRow->addWidget(altitudeUnit_);
    siteRow->addStretch(1);
    wind->addLayout(siteRow, 4, 1, 1, 3);
    wind->addWidget(NamedLabel(QStringLiteral("Label13"), QStringLiteral("Bauwerkshöhe bis:"), windPanel_), 5, 0);
    auto* heightRow = new QHBoxLayout;
    heightRow->setSpacing(6);
    height_ = NumberEdit(QStringLiteral("Edit4"), windPanel_);
    heightRow->addWidget(height_);
    heightRow->addWidget(NamedLabel(QStringLiteral("Label14"), QStringLiteral("m"), windPanel_));
    heightRow->addStretch(1);
    wind->addLayout(heightRow, 5, 1, 1, 3);
    wind->setColumnStretch(3, 1);
    outer->addWidget(windPanel_);

    auto* buttonPanel = new QHBoxLayout;
    buttonPanel->addStretch(1);
    close_ = new QPushButton(QStringLiteral("Weiter"), this);
    close_->setObjectName(QStringLiteral("BitBtn1"));
    QFont boldButton = close_->font();
    boldButton.setBold(true);
    close_->setFont(boldButton);
    close_->setMinimumWidth(90);
    close_->setAutoDefault(false);
    buttonPanel->addWidget(close_);
    outer->addLayout(buttonPanel);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Qt's clicked and activated come from the user only, so filling the
    // controls never switches anything.
    connect(normal_, &QRadioButton::clicked, this, [this] { ChooseKind(false); });
    connect(lightweight_, &QRadioButton::clicked, this, [this] { ChooseKind(true); });
    connect(classes_, &QComboBox::activated, this, [this](int position) { SelectConcreteClass(copy_.Input, position); });
    connect(density_, &QLineEdit::editingFinished, this, [this] {
        if (!isVisible() || copy_.Input.LightweightConcrete != ConcreteKind::Lightweight)
            return;
        TakeConcreteDensity(copy_.Input, Parse(density_));
        ShowConcrete();
    });
    connect(note_, &QToolButton::clicked, this, [this] {
        const MessageCatalogue& messages = context_.Messages;
        prompts_().Message(messages.LightweightConcreteNote, messages.NoteCaption, PromptIcon::Information);
    });
    connect(covers_, &QComboBox::activated, this, [this](int position) {
        if (position >= 0 && position < int(kConcreteCoverPresets.size()))
            SelectConcreteCover(copy_.Input, kConcreteCoverPresets[size_t(position)]);
    });
    for (int axis = 0; axis < 2; ++axis) {
        connect(overhangs_[axis], &QLineEdit::editingFinished, this, [this, axis] {
            if (!isVisible())
                return;
            TakeMeshOverhang(copy_.Input, axis, Parse(overhangs_[axis]));
            overhangs_[axis]->setText(FormatFixed(copy_.Input.PinGridOffset[size_t(axis)], copy_.Input.DisplayPrecision, 1));
        });
    }
    connect(sources_, &QComboBox::activated, this, [this](int position) {
        SelectWindLoadMode(copy_.Input, position);
        ShowWind();
        if (copy_.Input.WindLoadMode == 1) {
            pressure_->setFocus();
            pressure_->selectAll();
        }
    });
    connect(pressure_, &QLineEdit::editingFinished, this, [this] {
        if (!isVisible() || copy_.Input.WindLoadMode != 1)
            return;
        TakeVelocityPressure(copy_.Input, Parse(pressure_));
        pressure_->setText(
            FormatFixed(copy_.Input.VelocityPressure, copy_.Input.DisplayPrecision, copy_.Input.DisplayDigits));
    });
    connect(zones_, &QComboBox::activated, this, [this](int position) {
        SelectWindZone(copy_.Input, position + 1);
        FillTerrainList();
        UpdatePressure();
    });
    connect(terrains_, &QComboBox::activated, this, [this](int position) {
        SelectTerrainCategory(copy_.Input, position + 1);
        UpdatePressure();
    });
    connect(sites_, &QComboBox::activated, this, [this](int position) {
        SelectAltitudeMode(copy_.Input, position);
        altitude_->setVisible(copy_.Input.AltitudeMode == 1);
        altitudeUnit_->setVisible(copy_.Input.AltitudeMode == 1);
        UpdatePressure();
    });
    connect(altitude_, &QLineEdit::editingFinished, this, [this] {
        if (!isVisible())
            return;
        TakeSiteAltitude(copy_.Input, Parse(altitude_));
        altitude_->setText(FormatFixed(copy_.Input.SiteHeights[0], copy_.Input.DisplayPrecision, 0));
        UpdatePressure();
    });
    connect(height_, &QLineEdit::editingFinished, this, [this] {
        if (!isVisible())
            return;
        TakeBuildingHeight(copy_.Input, Parse(height_));
        height_->setText(FormatFixed(copy_.Input.SiteHeights[1], copy_.Input.DisplayPrecision, copy_.Input.DisplayDigits));
        UpdatePressure();
    });
    connect(defaults, &QAction::triggered, this, [this] {
        LoadConcreteDefaults(copy_.Input);
        RefreshVelocityPressure(copy_.Input, context_.Tables);
        ShowConcrete();
        ShowWind();
    });
    connect(close_, &QPushButton::clicked, this, &ConcreteSettingsDialog::Finish);
}

QStringList ConcreteSettingsDialog::TextList(const char* name, const QStringList& fallback) const
{
    const QStringList texts = property(name).toStringList();
    return texts.size() > 1 ? texts.mid(1) : fallback;
}

std::optional<double> ConcreteSettingsDialog::Parse(QLineEdit* edit)
{
    const ParsedNumber n = ParseEditInput(edit->text(), prompts_(), InputTextsFor(copy_.View.LanguageFlag));
    if (!n.valid)
        return std::nullopt;
    return n.value;
}

void ConcreteSettingsDialog::FillControls()
{
    copy_ = document_.State();
    const bool editable = copy_.View.InputLocked == 0;
    concreteBox_->setEnabled(editable);
    reinforcementPanel_->setEnabled(editable);
    windPanel_->setEnabled(editable);

    ApplyConcreteKind(copy_.Input);
    const bool lightweight = copy_.Input.LightweightConcrete == ConcreteKind::Lightweight;
    normal_->setChecked(!lightweight);
    lightweight_->setChecked(lightweight);
    ShowConcrete();

    colours_->clear();
    colours_->addItem(TextList("ColourTexts", {}).value(0));
    colours_->setCurrentIndex(0);

    covers_->clear();
    for (float cover : kConcreteCoverPresets)
        covers_->addItem(FormatFixed(cover, 15, 1));
    covers_->setCurrentIndex(ConcreteCoverPresetIndex(copy_.Input.ConcreteCover));
    for (int axis = 0; axis < 2; ++axis)
        overhangs_[axis]->setText(FormatFixed(copy_.Input.PinGridOffset[size_t(axis)], copy_.Input.DisplayPrecision, 1));

    sources_->clear();
    sources_->addItems(TextList("WindSourceTexts", {}));
    zones_->clear();
    zones_->addItems(TextList("WindZoneTexts", {}));
    sites_->clear();
    sites_->addItems(TextList("SiteTexts", {}));
    altitude_->setText(FormatFixed(copy_.Input.SiteHeights[0], copy_.Input.DisplayPrecision, 0));
    height_->setText(FormatFixed(copy_.Input.SiteHeights[1], copy_.Input.DisplayPrecision, copy_.Input.DisplayDigits));
    pressure_->setText(
        FormatFixed(copy_.Input.VelocityPressure, copy_.Input.DisplayPrecision, copy_.Input.DisplayDigits));
    RefreshVelocityPressure(copy_.Input, context_.Tables);
    ShowWind();
    close_->setFocus();
}

void ConcreteSettingsDialog::ChooseKind(bool lightweight)
{
    if (lightweight == (copy_.Input.LightweightConcrete == ConcreteKind::Lightweight))
        return;
    if (lightweight)
        SwitchToLightweightConcrete(copy_.Input);
    else
        SwitchToNormalConcrete(copy_.Input);
    ShowConcrete();
    if (lightweight) {
        density_->setFocus();
        density_->selectAll();
    }
}

void ConcreteSettingsDialog::ShowConcrete()
{
    const PositionInput& in = copy_.Input;
    const bool lightweight = in.LightweightConcrete == ConcreteKind::Lightweight;
    classes_->clear();
    classes_->addItems(ConcreteClassNames(lightweight));
    const int position = in.ConcreteClassIndex - 1;
    classes_->setCurrentIndex(position >= 0 && position < classes_->count() ? position : -1);
    density_->setEnabled(lightweight);
    density_->setText(FormatFixed(in.ConcreteDensity, in.DisplayPrecision, 0));
    note_->setVisible(lightweight);
}

void ConcreteSettingsDialog::FillTerrainList()
{
    const QStringList terrains = TextList("TerrainTexts", {});
    terrains_->clear();
    terrains_->addItems(terrains.mid(0, TerrainChoiceCount(copy_.Input.WindZone)));
    const int position = copy_.Input.TerrainCategory - 1;
    terrains_->setCurrentIndex(position < terrains_->count() ? position : -1);
}

void ConcreteSettingsDialog::ShowWind()
{
    const ConcreteInput& wind = copy_.Input;
    const bool perStandard = wind.WindLoadMode == 0;
    sources_->setCurrentIndex(wind.WindLoadMode);
    zones_->setCurrentIndex(wind.WindZone - 1);
    FillTerrainList();
    sites_->setCurrentIndex(wind.AltitudeMode);
    altitude_->setVisible(wind.AltitudeMode == 1);
    altitudeUnit_->setVisible(wind.AltitudeMode == 1);
    height_->setText(FormatFixed(wind.SiteHeights[1], copy_.Input.DisplayPrecision, copy_.Input.DisplayDigits));
    for (QWidget* w : {static_cast<QWidget*>(zones_), static_cast<QWidget*>(terrains_),
                       static_cast<QWidget*>(sites_), static_cast<QWidget*>(altitude_),
                       static_cast<QWidget*>(height_)})
        w->setEnabled(perStandard);
    pressure_->setVisible(!perStandard);
    pressureLabel_->setVisible(perStandard);
    ShowVelocityPressure();
}

void ConcreteSettingsDialog::ShowVelocityPressure()
{
    if (copy_.Input.WindLoadMode != 0)
        return;
    const QString text = FormatFixed(copy_.Input.VelocityPressure, 5, 2);
    pressureLabel_->setText(text);
    pressure_->setText(text);
}

void ConcreteSettingsDialog::UpdatePressure()
{
    RefreshVelocityPressure(copy_.Input, context_.Tables);
    ShowVelocityPressure();
}

void ConcreteSettingsDialog::Finish()
{
    // A field still being typed in takes its value first.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    document_.Commit(copy_);
    accept();
}
