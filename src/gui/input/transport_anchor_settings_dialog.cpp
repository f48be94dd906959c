/*
 * Edits the transport anchor settings: system, variant, load class, rigging, strand angle or hook
 * height, and pull, for the plant and the building site. Opening it begins a document transaction
 * and prepares form_, the working state of the dialog that the rule functions share. Most controls
 * hand a rule to Act(), which applies it to the design state and then redraws everything through
 * ShowState(), so one choice may change other lists. Three check boxes write their setting
 * directly. Closing commits in every case; there is no snapshot to return to.
 */
#include "gui/input/transport_anchor_settings_dialog.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
#include "input/entry/number_input.h"
#include "model/design_context.h"
#include "texts/input_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// clang-format off
enum class SettingsControl {
    Form, Image1, Image2, Image3, Image4, VariantList, WeightLabel, WeightEdit, CountLabel, CountList,
    CadExportBox, SlingPictureBox, Tabs, PlantTab, SiteTab, GeneralTab, ReinforcementTab,
    ProductionLabel, ProductionList, PlantRiggingLabel, PlantRiggingList, GuideButton, AdhesionLabel, AdhesionList,
    PlantLiftLabel, PlantLiftList, AreaLabel, AreaEdit, PlantStrengthLabel, PlantStrengthList, PlantAngleMode,
    PlantHookMode, PlantAngleList, PlantHookEdit, PlantHookAngleEdit, PlantAxial, PlantOblique, PlantTransverse,
    SiteRiggingLabel, SiteRiggingList, SiteLiftLabel, SiteLiftList, SiteStrengthLabel, SiteStrengthList,
    SiteAngleMode, SiteHookMode, SiteAngleList, SiteHookEdit, SiteHookAngleEdit, SiteAxial, SiteOblique,
    SiteTransverse, StrandLengthLabel, DifferenceLabel, StrandAngleLabel, LeftLabel, RightLabel, LengthLeft,
    LengthRight, DifferenceLeft, DifferenceRight, AngleLeft, AngleRight,
    ClassLabel, ClassList, LengthLabel, LengthList, MaterialLabel, MaterialList, ArticleLabel, ArticleEdit,
    EbtLabel, EbtEdit, ObliqueStirrupBox, TransverseStirrupBox, CloseButton,
};
// clang-format on

constexpr auto kControlNames = ControlNames<SettingsControl>({
    {SettingsControl::Form, "Form24"},
    {SettingsControl::Image1, "Image1"},
    {SettingsControl::Image2, "Image2"},
    {SettingsControl::Image3, "Image3"},
    {SettingsControl::Image4, "Image4"},
    {SettingsControl::VariantList, "ComboBox11"},
    {SettingsControl::WeightLabel, "Label10"},
    {SettingsControl::WeightEdit, "Edit2"},
    {SettingsControl::CountLabel, "Label13"},
    {SettingsControl::CountList, "ComboBox1"},
    {SettingsControl::CadExportBox, "CheckBox1"},
    {SettingsControl::SlingPictureBox, "CheckBox4"},
    {SettingsControl::Tabs, "PageControl1"},
    {SettingsControl::PlantTab, "TabSheet1"},
    {SettingsControl::SiteTab, "TabSheet2"},
    {SettingsControl::GeneralTab, "TabSheet4"},
    {SettingsControl::ReinforcementTab, "TabSheet5"},
    {SettingsControl::ProductionLabel, "Label14"},
    {SettingsControl::ProductionList, "ComboBox6"},
    {SettingsControl::PlantRiggingLabel, "Label15"},
    {SettingsControl::PlantRiggingList, "ComboBox15"},
    {SettingsControl::GuideButton, "SpeedButton1"},
    {SettingsControl::AdhesionLabel, "Label6"},
    {SettingsControl::AdhesionList, "ComboBox2"},
    {SettingsControl::PlantLiftLabel, "Label7"},
    {SettingsControl::PlantLiftList, "ComboBox3"},
    {SettingsControl::AreaLabel, "Label9"},
    {SettingsControl::AreaEdit, "Edit3"},
    {SettingsControl::PlantStrengthLabel, "Label8"},
    {SettingsControl::PlantStrengthList, "ComboBox4"},
    {SettingsControl::PlantAngleMode, "RadioButton1"},
    {SettingsControl::PlantHookMode, "RadioButton2"},
    {SettingsControl::PlantAngleList, "ComboBox5"},
    {SettingsControl::PlantHookEdit, "Edit6"},
    {SettingsControl::PlantHookAngleEdit, "Edit4"},
    {SettingsControl::PlantAxial, "RadioButton5"},
    {SettingsControl::PlantOblique, "RadioButton6"},
    {SettingsControl::PlantTransverse, "RadioButton7"},
    {SettingsControl::SiteRiggingLabel, "Label18"},
    {SettingsControl::SiteRiggingList, "ComboBox16"},
    {SettingsControl::SiteLiftLabel, "Label34"},
    {SettingsControl::SiteLiftList, "ComboBox7"},
    {SettingsControl::SiteStrengthLabel, "Label35"},
    {SettingsControl::SiteStrengthList, "ComboBox8"},
    {SettingsControl::SiteAngleMode, "RadioButton3"},
    {SettingsControl::SiteHookMode, "RadioButton4"},
    {SettingsControl::SiteAngleList, "ComboBox9"},
    {SettingsControl::SiteHookEdit, "Edit16"},
    {SettingsControl::SiteHookAngleEdit, "Edit14"},
    {SettingsControl::SiteAxial, "RadioButton15"},
    {SettingsControl::SiteOblique, "RadioButton16"},
    {SettingsControl::SiteTransverse, "RadioButton17"},
    {SettingsControl::StrandLengthLabel, "Label19"},
    {SettingsControl::DifferenceLabel, "Label20"},
    {SettingsControl::StrandAngleLabel, "Label21"},
    {SettingsControl::LeftLabel, "Label22"},
    {SettingsControl::RightLabel, "Label23"},
    {SettingsControl::LengthLeft, "Label24"},
    {SettingsControl::LengthRight, "Label25"},
    {SettingsControl::DifferenceLeft, "Label26"},
    {SettingsControl::DifferenceRight, "Label27"},
    {SettingsControl::AngleLeft, "Label28"},
    {SettingsControl::AngleRight, "Label29"},
    {SettingsControl::ClassLabel, "Label30"},
    {SettingsControl::ClassList, "ComboBox13"},
    {SettingsControl::LengthLabel, "Label1"},
    {SettingsControl::LengthList, "ComboBox10"},
    {SettingsControl::MaterialLabel, "Label2"},
    {SettingsControl::MaterialList, "ComboBox12"},
    {SettingsControl::ArticleLabel, "Label12"},
    {SettingsControl::ArticleEdit, "Edit1"},
    {SettingsControl::EbtLabel, "Label31"},
    {SettingsControl::EbtEdit, "Edit5"},
    {SettingsControl::ObliqueStirrupBox, "CheckBox5"},
    {SettingsControl::TransverseStirrupBox, "CheckBox2"},
    {SettingsControl::CloseButton, "BitBtn1"},
});
// Guards the table above: its rows must stand in the order of the enumerators, so a control added
// to one has to be added at the same place in the other.
static_assert(kControlNames.FollowsEnumOrder());

QString Name(SettingsControl c)
{
    return kControlNames.Name(c);
}

// Creates an empty list. The items come from ShowState(), and the adjust policy lets the width
// follow them each time they are replaced.
QComboBox* DropDown(SettingsControl c, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(Name(c));
    list->setMinimumWidth(110);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

// Fields made with readOnly set display results and cannot be typed into; the hook height fields
// are created editable and locked later according to the mode.
QLineEdit* ValueEdit(SettingsControl c, QWidget* parent, bool readOnly)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(Name(c));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(90);
    edit->setReadOnly(readOnly);
    return edit;
}

// Does not assign a button group. Callers put several independent choices on one page, so they
// must group the buttons themselves.
QRadioButton* Radio(SettingsControl c, const QString& text, QWidget* parent)
{
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(Name(c));
    return b;
}

// A small picture of each anchor system: head, shaft and foot of the anchor
// as it sits in the concrete.
QIcon SystemPicture(int system)
{
    QPixmap pixmap(48, 64);
    // A new pixmap has undefined contents, so it is cleared first; transparency lets the button
    // background show around the drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(170, 175, 185));
    switch (system) {
    case 1:  // ball head, shaft, foot plate
        p.drawEllipse(QRectF(17, 4, 14, 10));
        p.drawRect(QRectF(21, 13, 6, 38));
        p.drawRect(QRectF(14, 51, 20, 6));
        break;
    case 2:  // ball head on a bent bar
        p.drawEllipse(QRectF(17, 4, 14, 10));
        p.drawRect(QRectF(21, 13, 6, 30));
        // Qt measures these angles in sixteenths of a degree, counter-clockwise from three
        // o'clock. Starting at 180 degrees and spanning another 180 gives the lower half of the
        // ellipse.
        p.drawPie(QRectF(9, 33, 30, 26), 180 * 16, 180 * 16);
        break;
    case 3: {  // threaded sleeve with a wavy tail
        p.drawRect(QRectF(17, 4, 14, 22));
        // Draws five slanted lines, at y = 7, 11, 15, 19 and 23. The last ends at y = 25, just
        // inside the sleeve, whose lower edge is at 26.
        for (int y = 7; y < 26; y += 4)
            p.drawLine(QPointF(17, y), QPointF(31, y + 2));
        // Four curves of 8 units each swing right, left, right, left around x = 24. For i = 1 the
        // control point is (16, 39) and the end (24, 42); the last curve ends at y = 58, within
        // the 64 high pixmap.
        QPainterPath tail(QPointF(24, 26));
        for (int i = 0; i < 4; ++i)
            tail.quadTo(QPointF(i % 2 ? 16 : 32, 31 + 8 * i), QPointF(24, 34 + 8 * i));
        // Without this the bends of the open path would be filled with the grey used for the
        // sleeve.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.drawPath(tail);
        break;
    }
    default:  // flat plate with a hole
        p.drawRoundedRect(QRectF(12, 4, 24, 54), 4, 4);
        // The hole is painted white over the plate rather than cut out, so it stays white on a
        // background of another colour.
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(18, 9, 12, 12));
        break;
    }
    return QIcon(pixmap);
}

}  // namespace

// Creates all widgets first and connects them afterwards, because the connections go through the
// member arrays that the tab builders fill. Values are left to FillControls(). The document and
// the context are held by reference and must outlive the dialog.
TransportAnchorSettingsDialog::TransportAnchorSettingsDialog(PositionDocument& document, const DesignContext& context,
                                                             std::function<Prompts&()> prompts, QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts))
{
    setObjectName(Name(SettingsControl::Form));
    SetTitleButtons(DialogButtons::Close);
    setWindowTitle(QStringLiteral("Transportankereinstellungen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);

    // The systems, the variant, weight and count.
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(8);
    auto* pictures = new QHBoxLayout;
    // Systems are numbered from 1, so entry 0 is an unused filler here and in the hints below; the
    // system number can then index both arrays and systemButtons_ directly.
    constexpr std::array kImages{SettingsControl::Form, SettingsControl::Image1, SettingsControl::Image2,
                                 SettingsControl::Image3, SettingsControl::Image4};
    const std::array<QString, 5> hints{QString(), QStringLiteral("Kugelkopfankersystem"),
                                       QStringLiteral("Kugelkopfstabankersystem"), QStringLiteral("Gewindeankersystem"),
                                       QStringLiteral("Lochankersystem")};
    for (int system = 1; system <= 4; ++system) {
        auto* b = new QToolButton(this);
        b->setObjectName(Name(kImages[size_t(system)]));
        b->setIcon(SystemPicture(system));
        b->setIconSize(QSize(48, 64));
        // The buttons are not in an exclusive group, so a click toggles just the one clicked. The
        // redraw after the rule sets all four from the stored system, which also checks the
        // current one again if it was clicked.
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setToolTip(hints[size_t(system)]);
        systemButtons_[size_t(system)] = b;
        pictures->addWidget(b);
        // The system number is captured by value because the loop variable is gone when the click
        // arrives. The inner lambda may capture by reference, since Act() calls it before
        // returning.
        connect(b, &QToolButton::clicked, this,
                [this, system] { Act([&](DesignState& s) { ChooseTransportSystem(s, context_, form_, system); }); });
    }
    pictures->addStretch(1);
    top->addLayout(pictures, 0, 0, 1, 4);
    lists_[size_t(TransportList::Variant)] = DropDown(SettingsControl::VariantList, this);
    lists_[size_t(TransportList::Variant)]->setMinimumWidth(260);
    top->addWidget(lists_[size_t(TransportList::Variant)], 1, 0, 1, 4, Qt::AlignLeft);
    top->addWidget(NamedLabel(Name(SettingsControl::WeightLabel), QStringLiteral("Gewichtskraft"), this), 2, 0);
    weightEdit_ = ValueEdit(SettingsControl::WeightEdit, this, true);
    weightEdit_->setFixedWidth(110);
    top->addWidget(weightEdit_, 2, 1);
    top->addWidget(NamedLabel(Name(SettingsControl::CountLabel), QStringLiteral("Ankeranzahl"), this), 2, 2);
    // Kept outside lists_, so it has no selection handler; ShowState() gives it the stored count
    // as its single item.
    countList_ = DropDown(SettingsControl::CountList, this);
    countList_->setMinimumWidth(60);
    top->addWidget(countList_, 2, 3, Qt::AlignLeft);
    cadExportBox_ = new QCheckBox(QStringLiteral("Export nach TELVORO"), this);
    cadExportBox_->setObjectName(Name(SettingsControl::CadExportBox));
    slingPictureBox_ = new QCheckBox(QStringLiteral("Gehängebild"), this);
    slingPictureBox_->setObjectName(Name(SettingsControl::SlingPictureBox));
    top->addWidget(cadExportBox_, 3, 0, 1, 2);
    top->addWidget(slingPictureBox_, 3, 2, 1, 2);
    top->setColumnStretch(4, 1);
    outer->addLayout(top);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(Name(SettingsControl::Tabs));
    // Tab positions matter to FillControls(), which selects index 0, the plant tab, on opening.
    tabs_->addTab(BuildTab(TransportTab::Plant), QStringLiteral("Fertigteilwerk"));
    tabs_->addTab(BuildTab(TransportTab::Site), QStringLiteral("Baustelle"));
    tabs_->addTab(BuildGeneralTab(), QStringLiteral("Allgemein"));
    tabs_->addTab(BuildReinforcementTab(), QStringLiteral("Bewehrung"));
    outer->addWidget(tabs_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Beenden"), this);
    close->setObjectName(Name(SettingsControl::CloseButton));
    close->setMinimumWidth(90);
    close->setAutoDefault(false);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // The index doubles as the TransportList value, so each slot must have been filled by now,
    // either above or in one of the tab builders. A new list kind needs a box before this loop, or
    // connect() gets a null pointer.
    for (size_t i = 0; i < lists_.size(); ++i) {
        const auto list = TransportList(i);
        // activated reports choices of the user and not changes made by code. ShowState() clears
        // and refills the lists, which with currentIndexChanged would call back into Act() in the
        // middle of the redraw.
        connect(lists_[i], &QComboBox::activated, this, [this, list](int item) {
            Act([&](DesignState& s) { ChooseTransportListItem(s, context_, form_, list, item); });
        });
    }
    for (TransportTab tab : {TransportTab::Plant, TransportTab::Site}) {
        const size_t t = size_t(tab);
        for (TransportPull pull : {TransportPull::Axial, TransportPull::Oblique, TransportPull::Transverse}) {
            // TransportPull counts from 1 while the button array counts from 0, so Oblique, stored
            // as 2, belongs to button 1.
            connect(pullButtons_[t][size_t(pull) - 1], &QRadioButton::clicked, this, [this, tab, pull] {
                Act([&](DesignState& s) { ChooseTransportPull(s, context_, form_, tab, pull); });
            });
        }
        connect(angleModeButtons_[t], &QRadioButton::clicked, this,
                [this, tab] { Act([&](DesignState& s) { ChooseTransportAngleMode(s, context_, form_, tab, true); }); });
        // Act() has to run first: its redraw unlocks the height field for hook mode, and in the
        // site tab a disabled field could not take the focus.
        connect(hookModeButtons_[t], &QRadioButton::clicked, this, [this, tab] {
            Act([&](DesignState& s) { ChooseTransportAngleMode(s, context_, form_, tab, false); });
            hookEdits_[size_t(tab)]->setFocus();
            hookEdits_[size_t(tab)]->selectAll();
        });
        connect(hookEdits_[t], &QLineEdit::editingFinished, this, [this, tab] {
            // The plant field is merely read-only in angle mode and can still hold the focus, so
            // leaving it must not enter a height. The other two tests cover signals that arrive
            // before the dialog is shown or while it closes.
            if (!transaction_ || !isVisible() || hookEdits_[size_t(tab)]->isReadOnly())
                return;
            const ParsedNumber n =
                ParseEditInput(hookEdits_[size_t(tab)]->text(), prompts_(), InputTextsFor(State().View.LanguageFlag));
            // Invalid text reaches the rule as nullopt. The redraw in Act() then replaces what was
            // typed with the height held in the state.
            Act([&](DesignState& s) {
                EnterTransportHookHeight(s, context_, form_, tab,
                                         n.valid ? std::optional<float>(float(n.value)) : std::nullopt);
            });
        });
    }
    // Connects a check box to an integer setting stored as 1 or 0, chosen by a member pointer.
    // These switches skip Act(): the box already shows its new state, and no rule or redraw is run
    // for them.
    const auto flag = [this](QCheckBox* box, int TransportAnchorSettings::*field) {
        connect(box, &QCheckBox::clicked, this, [this, field](bool on) {
            if (transaction_)
                State().Input.TransportAnchor.*field = on ? 1 : 0;
        });
    };
    flag(cadExportBox_, &TransportAnchorSettings::CadExport);
    flag(slingPictureBox_, &TransportAnchorSettings::SlingPicture);
    // The transverse stirrup box is left out on purpose of this wiring, as its state comes from
    // form_ and not from a click.
    flag(obliqueStirrupBox_, &TransportAnchorSettings::ObliqueStirrup);
    connect(close, &QPushButton::clicked, this, [this] {
        // Must precede accept(), which leads to done(); that commits and drops the transaction,
        // and after it State() can no longer be used.
        if (transaction_)
            State().Input.TransportAnchor.DialogOpen = 0;
        accept();
    });
}

// Builds the plant or the site page from one sequence of rows, with the plant page having extra
// ones. Besides returning the page it fills the slots of lists_, the button arrays and the hook
// fields for this tab, so it must run once for each tab before the signals are connected.
QWidget* TransportAnchorSettingsDialog::BuildTab(TransportTab tab)
{
    const bool plant = tab == TransportTab::Plant;
    const size_t t = size_t(tab);
    using C = SettingsControl;
    auto* page = new QWidget(this);
    page->setObjectName(Name(plant ? C::PlantTab : C::SiteTab));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    int row = 0;
    // Adds one labelled list at the current row, stores it under its TransportList slot and moves
    // on to the next row. A unit label for the same line therefore has to use row - 1.
    const auto addList = [&](C label, const QString& text, C control, TransportList list) {
        grid->addWidget(NamedLabel(Name(label), text, page), row, 0);
        lists_[size_t(list)] = DropDown(control, page);
        grid->addWidget(lists_[size_t(list)], row, 1, Qt::AlignLeft);
        ++row;
    };
    if (plant)
        addList(C::ProductionLabel, QStringLiteral("Fertigung :"), C::ProductionList, TransportList::Production);
    addList(plant ? C::PlantRiggingLabel : C::SiteRiggingLabel, QStringLiteral("Gehängetyp :"),
            plant ? C::PlantRiggingList : C::SiteRiggingList,
            plant ? TransportList::RiggingPlant : TransportList::RiggingSite);
    if (plant) {
        addList(C::AdhesionLabel, QStringLiteral("Schalungshaftung :"), C::AdhesionList, TransportList::Adhesion);
        grid->addWidget(NamedLabel(QStringLiteral("Label11"), QStringLiteral("kN/m²"), page), row - 1, 2);
    }
    addList(plant ? C::PlantLiftLabel : C::SiteLiftLabel, QStringLiteral("Hublastbeiwert :"),
            plant ? C::PlantLiftList : C::SiteLiftList,
            plant ? TransportList::LiftFactorPlant : TransportList::LiftFactorSite);
    if (plant) {
        grid->addWidget(NamedLabel(Name(C::AreaLabel), QStringLiteral("Schalungsfläche :"), page), row, 0);
        // Shows the formwork area from the derived results. It exists on the plant page alone, so
        // areaEdit_ is set in this pass and not in the one for the site.
        areaEdit_ = ValueEdit(C::AreaEdit, page, true);
        areaEdit_->setEnabled(false);
        grid->addWidget(areaEdit_, row, 1, Qt::AlignLeft);
        grid->addWidget(NamedLabel(QStringLiteral("Label16"), QStringLiteral("m²"), page), row, 2);
        ++row;
    }
    addList(plant ? C::PlantStrengthLabel : C::SiteStrengthLabel, QStringLiteral("Betondruckfestigkeit:"),
            plant ? C::PlantStrengthList : C::SiteStrengthList,
            plant ? TransportList::StrengthPlant : TransportList::StrengthSite);
    grid->addWidget(
        NamedLabel(plant ? QStringLiteral("Label17") : QStringLiteral("Label36"), QStringLiteral("N/mm²"), page),
        row - 1, 2);

    // Strand angle or hook height.
    auto* modes = new QButtonGroup(page);
    angleModeButtons_[t] =
        Radio(plant ? C::PlantAngleMode : C::SiteAngleMode, QStringLiteral("Seilneigung [°] :"), page);
    hookModeButtons_[t] = Radio(plant ? C::PlantHookMode : C::SiteHookMode, QStringLiteral("Hakenhöhe [cm] :"), page);
    modes->addButton(angleModeButtons_[t]);
    modes->addButton(hookModeButtons_[t]);
    const TransportList angles = plant ? TransportList::RopeAnglePlant : TransportList::RopeAngleSite;
    lists_[size_t(angles)] = DropDown(plant ? C::PlantAngleList : C::SiteAngleList, page);
    grid->addWidget(angleModeButtons_[t], row, 0);
    grid->addWidget(lists_[size_t(angles)], row, 1, Qt::AlignLeft);
    ++row;
    // The first field takes the hook height; the second, beside it, is read-only and shows the
    // angle held in form_.
    hookEdits_[t] = ValueEdit(plant ? C::PlantHookEdit : C::SiteHookEdit, page, false);
    hookAngleEdits_[t] = ValueEdit(plant ? C::PlantHookAngleEdit : C::SiteHookAngleEdit, page, true);
    grid->addWidget(hookModeButtons_[t], row, 0);
    grid->addWidget(hookEdits_[t], row, 1, Qt::AlignLeft);
    grid->addWidget(hookAngleEdits_[t], row, 2, Qt::AlignLeft);
    ++row;

    // The pull.
    auto* pulls = new QButtonGroup(page);
    auto* pullRow = new QHBoxLayout;
    // The order axial, oblique, transverse has to match TransportPull minus 1, because both the
    // signal wiring and the redraw find the buttons by that index.
    const std::array<C, 3> pullNames = plant ? std::array{C::PlantAxial, C::PlantOblique, C::PlantTransverse}
                                             : std::array{C::SiteAxial, C::SiteOblique, C::SiteTransverse};
    const std::array<QString, 3> pullTexts{QStringLiteral("Axialzug"), QStringLiteral("Schrägzug"),
                                           QStringLiteral("Querzug")};
    for (size_t i = 0; i < 3; ++i) {
        pullButtons_[t][i] = Radio(pullNames[i], pullTexts[i], page);
        pulls->addButton(pullButtons_[t][i]);
        pullRow->addWidget(pullButtons_[t][i]);
    }
    pullRow->addStretch(1);
    grid->addLayout(pullRow, row++, 0, 1, 3);

    if (plant) {
        auto* guide = new QToolButton(page);
        guide->setObjectName(Name(C::GuideButton));
        guide->setText(QStringLiteral("..."));
        guide->setToolTip(QStringLiteral("Berechnungsunterlagen"));
        guide->setEnabled(false);  // the installation guide is not shipped
        // Row 1 is a fixed position: on the plant page production takes row 0 and rigging row 1,
        // so the button sits beside the rigging list. Inserting a row above that list means
        // changing this number.
        grid->addWidget(guide, 1, 2, Qt::AlignLeft);
    } else {
        // The site strands.
        auto* results = new QGridLayout;
        results->setHorizontalSpacing(14);
        results->addWidget(NamedLabel(Name(C::LeftLabel), QStringLiteral("links"), page), 0, 1, Qt::AlignRight);
        results->addWidget(NamedLabel(Name(C::RightLabel), QStringLiteral("rechts"), page), 0, 2, Qt::AlignRight);
        results->addWidget(NamedLabel(Name(C::StrandLengthLabel), QStringLiteral("Stranglänge [cm] :"), page), 1, 0);
        results->addWidget(NamedLabel(Name(C::DifferenceLabel), QStringLiteral("Längendifferenz [cm] :"), page), 2, 0);
        results->addWidget(NamedLabel(Name(C::StrandAngleLabel), QStringLiteral("Strangwinkel [°] :"), page), 3, 0);
        // ShowState() fills these labels by position, so its array of values must keep this order:
        // left before right, line by line.
        const std::array<C, 6> values{C::LengthLeft,      C::LengthRight, C::DifferenceLeft,
                                      C::DifferenceRight, C::AngleLeft,   C::AngleRight};
        for (size_t i = 0; i < values.size(); ++i) {
            siteLabels_[i] = NamedLabel(Name(values[i]), QString(), page);
            siteLabels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            siteLabels_[i]->setMinimumWidth(60);
            // Row 0 and column 0 hold the headings, hence the offsets. Entry 3 (DifferenceRight)
            // gives row 1 + 3 / 2 = 2 and column 1 + 3 % 2 = 2.
            results->addWidget(siteLabels_[i], 1 + int(i) / 2, 1 + int(i) % 2);
        }
        results->setColumnStretch(3, 1);
        grid->addLayout(results, row++, 0, 1, 3);
    }
    // row now lies one past the last line used, so this empty row takes the spare height and keeps
    // the controls together at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

// Builds the page that applies to plant and site alike. Its three lists go into lists_ and so
// share the handler and the redraw of the other lists; the two number fields are read-only and
// show values from the derived results.
QWidget* TransportAnchorSettingsDialog::BuildGeneralTab()
{
    using C = SettingsControl;
    auto* page = new QWidget(this);
    page->setObjectName(Name(C::GeneralTab));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const std::array<std::tuple<C, QString, C, TransportList>, 3> rows{{
        {C::ClassLabel, QStringLiteral("Laststufe [t] :"), C::ClassList, TransportList::LoadClass},
        {C::LengthLabel, QStringLiteral("Länge [mm]:"), C::LengthList, TransportList::Length},
        {C::MaterialLabel, QStringLiteral("Material :"), C::MaterialList, TransportList::Material},
    }};
    int row = 0;
    // The row advances in the last statement of the body, so label and list share a line; the two
    // fields below continue from the same counter.
    for (const auto& [label, text, control, list] : rows) {
        grid->addWidget(NamedLabel(Name(label), text, page), row, 0);
        lists_[size_t(list)] = DropDown(control, page);
        grid->addWidget(lists_[size_t(list)], row++, 1, Qt::AlignLeft);
    }
    grid->addWidget(NamedLabel(Name(C::ArticleLabel), QStringLiteral("Artikelnummer :"), page), row, 0);
    articleEdit_ = ValueEdit(C::ArticleEdit, page, true);
    articleEdit_->setFixedWidth(180);
    articleEdit_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(articleEdit_, row++, 1, Qt::AlignLeft);
    grid->addWidget(NamedLabel(Name(C::EbtLabel), QStringLiteral("EBT-Nummer :"), page), row, 0);
    ebtEdit_ = ValueEdit(C::EbtEdit, page, true);
    ebtEdit_->setFixedWidth(180);
    ebtEdit_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(ebtEdit_, row++, 1, Qt::AlignLeft);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

QWidget* TransportAnchorSettingsDialog::BuildReinforcementTab()
{
    using C = SettingsControl;
    auto* page = new QWidget(this);
    page->setObjectName(Name(C::ReinforcementTab));
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(12, 12, 12, 12);
    obliqueStirrupBox_ = new QCheckBox(QStringLiteral("Schrägzugbügel"), page);
    obliqueStirrupBox_->setObjectName(Name(C::ObliqueStirrupBox));
    transverseStirrupBox_ = new QCheckBox(QStringLiteral("Querzugbügel"), page);
    transverseStirrupBox_->setObjectName(Name(C::TransverseStirrupBox));
    transverseStirrupBox_->setToolTip(QStringLiteral("falls keine ausreichende Bauteilbewehrung vorhanden"));
    // Set by the pull options only.
    transverseStirrupBox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Completes the mouse setting above: without the focus the box cannot be toggled with the
    // space bar either. It is not disabled, so it keeps its normal look while acting as a display.
    transverseStirrupBox_->setFocusPolicy(Qt::NoFocus);
    box->addWidget(obliqueStirrupBox_);
    box->addWidget(transverseStirrupBox_);
    box->addStretch(1);
    return page;
}

// Collects the list texts from dynamic properties of the dialog. A property that is not set yields
// an empty list here, and WithGermanFallback() gets the result before it is used. ShowState()
// calls this on every redraw, so a changed property takes effect at the next one.
TransportSettingsTexts TransportAnchorSettingsDialog::Texts() const
{
    TransportSettingsTexts t;
    t.VariantNames = property("TransportAnchorTypeNames").toStringList();
    t.ProductionItems = property("ProductionItems").toStringList();
    t.PlantRiggingItems = property("FactorySlingItems").toStringList();
    t.SiteRiggingItems = property("SiteSlingItems").toStringList();
    t.MaterialItems = property("MaterialItems").toStringList();
    return WithGermanFallback(t);
}

// Starts a fresh session: new transaction, empty form_, first tab. OpenTransportSettings() must
// come before ShowState(), which reads the modes, angles and enable flags from form_.
void TransportAnchorSettingsDialog::FillControls()
{
    // Ends an earlier transaction before Begin() is called; emplace() alone would evaluate Begin()
    // first and destroy the old one afterwards.
    transaction_.reset();
    transaction_.emplace(document_.Begin(StepName(UndoStep::TransportAnchorSettings)));
    form_ = {};
    OpenTransportSettings(State(), context_, form_);
    tabs_->setCurrentIndex(0);
    ShowState();
    // Asked after the redraw, so the controls already hold the state the warning refers to.
    if (form_.ClassExceeded)
        prompts_().Message(context_.Messages.TransportClassExceededMessage, context_.Messages.WarningCaption,
                           PromptIcon::Warning);
}

// The common path for user actions: apply the rule, redraw, then warn. The rule runs
// synchronously, so it may refer to locals of the caller. Without an open transaction it does
// nothing, since State() would have no state to return. The warning appears again after each
// action that leaves ClassExceeded set.
void TransportAnchorSettingsDialog::Act(const std::function<void(DesignState&)>& rule)
{
    if (!transaction_)
        return;
    rule(State());
    ShowState();
    if (form_.ClassExceeded)
        prompts_().Message(context_.Messages.TransportClassExceededMessage, context_.Messages.WarningCaption,
                           PromptIcon::Warning);
}

// Rewrites the controls from the design state, the derived results and form_, keeping no copy of
// its own. The setters used here do not emit activated, clicked or editingFinished, so the redraw
// does not trigger the handlers that call Act().
void TransportAnchorSettingsDialog::ShowState()
{
    const DesignState& s = State();
    const TransportAnchorSettings& a = s.Input.TransportAnchor;
    const TransportAnchorResults& r = s.Derived.TransportAnchor;
    const TransportSettingsTexts texts = Texts();
    for (size_t i = 0; i < lists_.size(); ++i) {
        const TransportListItems items = TransportListOf(s, context_, texts, TransportList(i));
        // Items are rebuilt each time because a rule may change what another list offers; the
        // index is set after they are in, as clearing the list drops the selection.
        lists_[i]->clear();
        lists_[i]->addItems(items.Items);
        lists_[i]->setCurrentIndex(items.Current);
        // A variant without catalogue rows has no classes or lengths to
        // offer: the list is greyed rather than opening onto nothing.
        lists_[i]->setEnabled(!items.Items.isEmpty());
    }
    for (int system = 1; system <= 4; ++system)
        systemButtons_[size_t(system)]->setChecked(a.System == system);
    weightEdit_->setText(QStringLiteral("  ") + FormatFixed(r.Weight, 6, 2) + QStringLiteral(" kN"));
    countList_->clear();
    countList_->addItem(QString::number(a.Count));
    countList_->setCurrentIndex(0);
    areaEdit_->setText(FormatFixed(r.FormworkArea, 6, 2));
    cadExportBox_->setChecked(a.CadExport == 1);
    cadExportBox_->setToolTip(QStringLiteral("Aktive TELVORO Pfad (") + s.View.CadDataPath + QStringLiteral(")"));
    slingPictureBox_->setChecked(a.SlingPicture == 1);
    slingPictureBox_->setToolTip(QStringLiteral("Gehängebild im TELVORO darstellen"));
    // Entry 0 is the plant and entry 1 the site, the same numbering that TransportTab gives the
    // widget arrays.
    const std::array<int, 2> pulls{a.PullPlant, a.PullSite};
    const std::array<float, 2> hooks{a.HookHeightPlant, a.HookHeightSite};
    for (size_t t = 0; t < 2; ++t) {
        for (size_t i = 0; i < 3; ++i)
            pullButtons_[t][i]->setChecked(pulls[t] == int(i) + 1);
        // Both tabs use the same two flags, so oblique or transverse pull is offered in both or in
        // neither. The axial button is not restricted here.
        pullButtons_[t][size_t(TransportPull::Oblique) - 1]->setEnabled(form_.ObliqueEnabled);
        pullButtons_[t][size_t(TransportPull::Transverse) - 1]->setEnabled(form_.TransverseEnabled);
        const bool angleMode = form_.AngleMode[t];
        // Exactly one of the two calls passes true. That matters because an exclusive group
        // ignores an attempt to uncheck its checked button; the old one is cleared when the other
        // is checked.
        angleModeButtons_[t]->setChecked(angleMode);
        hookModeButtons_[t]->setChecked(!angleMode);
        // Has to follow the loop over all lists, which enables each list that has items and would
        // otherwise reopen the angle list in hook mode.
        lists_[size_t(t == 0 ? TransportList::RopeAnglePlant : TransportList::RopeAngleSite)]->setEnabled(angleMode);
        hookEdits_[t]->setText(FormatFixed(hooks[t], 6, 2));
        // In angle mode both tabs refuse a typed height, but by different means: the plant field
        // becomes read-only and the site field is disabled. The editingFinished handler checks for
        // the read-only case.
        if (t == 0)
            hookEdits_[t]->setReadOnly(angleMode);
        else
            hookEdits_[t]->setEnabled(!angleMode);
        hookAngleEdits_[t]->setText(FormatFixed(form_.HookAngle[t], 6, 1));
        // The angle beside the height is shown in hook mode and hidden when the angle is picked
        // from the list.
        hookAngleEdits_[t]->setVisible(!angleMode);
    }
    const TransportSiteTexts site = TransportSiteResultTexts(a, r);
    // Same order as the labels built for the site tab. The left difference is always written as
    // zero, and the difference from the site results goes to the right-hand label.
    const std::array<QString, 6> values{site.LengthLeft, site.LengthRight, FormatFixed(0.0, 6, 1),
                                        site.Difference, site.AngleLeft,   site.AngleRight};
    for (size_t i = 0; i < values.size(); ++i)
        siteLabels_[i]->setText(values[i]);
    articleEdit_->setText(r.ArticleNo);
    ebtEdit_->setText(r.EbtNo);
    obliqueStirrupBox_->setChecked(a.ObliqueStirrup == 1);
    // Taken from form_, unlike the oblique box above, which shows a stored setting.
    transverseStirrupBox_->setChecked(form_.TransverseStirrup);
}

// Reached from both accept() and reject(), and commits whatever the result is, so Escape keeps the
// changes as well. Dropping the transaction before the base class hides the window turns late
// signals from the fields into no-ops.
void TransportAnchorSettingsDialog::done(int result)
{
    if (transaction_) {
        transaction_->Commit();
        transaction_.reset();
    }
    VrkDialog::done(result);
}
