/*
 * Lets the user edit the inputs of the U-value calculation, evaluate chosen project positions with
 * them and preview the report. FillControls opens a transaction on the position and takes its
 * state into copy_; the lists, fields and buttons change only that copy and then show the affected
 * rows again. Continue writes copy_ into the transaction and commits it, while done aborts a
 * transaction that is still open. SelectPositions evaluates with the copy and frees the preview
 * button, and ShowReportPreview passes the same copy on, so a preview can show figures that are
 * not yet in the position.
 */
#include "gui/design/u_value_settings_dialog.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "document/position_document.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
#include "input/entry/number_input.h"
#include "storage/project_u_values.h"
#include "texts/input_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <array>

namespace {

// The control-name table of the window.
enum class UValueControl {
    // A new control needs its entry at the same place here and in kControlNames; the static_assert
    // below the table checks the order.
    Form,
    StandardMenu,
    StandardSettingsItem,
    ConductivityPanel,
    ConductivityHeading,
    FacingLabel,
    FacingList,
    FacingEdit,
    FacingUserDefinedItem,
    InsulationLabel,
    InsulationList,
    InsulationEdit,
    InsulationUserDefinedItem,
    BearingLabel,
    BearingList,
    BearingEdit,
    BearingUserDefinedItem,
    AnchorLabel,
    AnchorList,
    AnchorEdit,
    AnchorUserDefinedItem,
    JointPanel,
    JointHeading,
    HorizontalJointLabel,
    VerticalJointLabel,
    JointExecutionLabel,
    JointInsulationLabel,
    AirLayerLabel,
    JointWidthLabel,
    HorizontalExecutionList,
    HorizontalExecutionMenu,
    HorizontalInsulatedItem,
    HorizontalStillAirItem,
    HorizontalVentilatedAirItem,
    HorizontalJointInsulationList,
    HorizontalJointInsulationEdit,
    HorizontalJointInsulationUserDefinedItem,
    HorizontalAirLambdaEdit,
    HorizontalJointWidthList,
    HorizontalJointWidthEdit,
    HorizontalJointWidthUserDefinedItem,
    VerticalExecutionList,
    VerticalExecutionMenu,
    VerticalInsulatedItem,
    VerticalStillAirItem,
    VerticalVentilatedAirItem,
    VerticalJointInsulationList,
    VerticalJointInsulationEdit,
    VerticalJointInsulationUserDefinedItem,
    VerticalAirLambdaEdit,
    VerticalJointWidthList,
    VerticalJointWidthEdit,
    VerticalJointWidthUserDefinedItem,
    DirectionPanel,
    DirectionHeading,
    UpwardsButton,
    HorizontalFlowButton,
    DownwardsButton,
    MethodPanel,
    MethodHeading,
    MethodDocumentButton,
    AdditionMethodButton,
    IntegralMethodButton,
    ReportPanel,
    ReportHeading,
    ShortFormButton,
    LongFormButton,
    GraphicBox,
    GraphicLabel,
    SelectionButton,
    PreviewButton,
    ContinueButton,
    PresetsMenu,
    PresetsItem,
};

// The strings become the Qt object names, by which the window texts find their controls, so a
// changed string cuts its control off from its text. Their numbers give no order: RadioButton8 is
// heat-flow direction 1 and RadioButton6 is direction 3.
constexpr auto kControlNames = ControlNames<UValueControl>({
    {UValueControl::Form, "Form3"},
    {UValueControl::StandardMenu, "PopupMenu4"},
    {UValueControl::StandardSettingsItem, "Standardeinstellungen1"},
    {UValueControl::ConductivityPanel, "Panel3"},
    {UValueControl::ConductivityHeading, "Label3"},
    {UValueControl::FacingLabel, "Label4"},
    {UValueControl::FacingList, "ComboBox1"},
    {UValueControl::FacingEdit, "Edit1"},
    {UValueControl::FacingUserDefinedItem, "benutzerdefiniert1"},
    {UValueControl::InsulationLabel, "Label5"},
    {UValueControl::InsulationList, "ComboBox2"},
    {UValueControl::InsulationEdit, "Edit2"},
    {UValueControl::InsulationUserDefinedItem, "benutzerdefiniert21"},
    {UValueControl::BearingLabel, "Label6"},
    {UValueControl::BearingList, "ComboBox3"},
    {UValueControl::BearingEdit, "Edit3"},
    {UValueControl::BearingUserDefinedItem, "benutzerdefiniert31"},
    {UValueControl::AnchorLabel, "Label7"},
    {UValueControl::AnchorList, "ComboBox4"},
    {UValueControl::AnchorEdit, "Edit4"},
    {UValueControl::AnchorUserDefinedItem, "benutzerdefiniert41"},
    {UValueControl::JointPanel, "Panel4"},
    {UValueControl::JointHeading, "Label8"},
    {UValueControl::HorizontalJointLabel, "Label13"},
    {UValueControl::VerticalJointLabel, "Label14"},
    {UValueControl::JointExecutionLabel, "Label9"},
    {UValueControl::JointInsulationLabel, "Label10"},
    {UValueControl::AirLayerLabel, "Label11"},
    {UValueControl::JointWidthLabel, "Label12"},
    {UValueControl::HorizontalExecutionList, "ComboBox5"},
    {UValueControl::HorizontalExecutionMenu, "PopupMenu3"},
    {UValueControl::HorizontalInsulatedItem, "N1Dmmung"},
    {UValueControl::HorizontalStillAirItem, "N2stehendeLuftschicht"},
    {UValueControl::HorizontalVentilatedAirItem, "N3schwachbelfteteLuftschicht"},
    {UValueControl::HorizontalJointInsulationList, "ComboBox6"},
    {UValueControl::HorizontalJointInsulationEdit, "Edit6"},
    {UValueControl::HorizontalJointInsulationUserDefinedItem, "benutzerdefiniert61"},
    {UValueControl::HorizontalAirLambdaEdit, "Edit7"},
    {UValueControl::HorizontalJointWidthList, "ComboBox8"},
    {UValueControl::HorizontalJointWidthEdit, "Edit8"},
    {UValueControl::HorizontalJointWidthUserDefinedItem, "benutzerdefiniert81"},
    {UValueControl::VerticalExecutionList, "ComboBox9"},
    {UValueControl::VerticalExecutionMenu, "PopupMenu1"},
    {UValueControl::VerticalInsulatedItem, "N11Dmmung"},
    {UValueControl::VerticalStillAirItem, "N21stehendeLuftschicht"},
    {UValueControl::VerticalVentilatedAirItem, "N31schwachbelfteteLuftschicht"},
    {UValueControl::VerticalJointInsulationList, "ComboBox10"},
    {UValueControl::VerticalJointInsulationEdit, "Edit10"},
    {UValueControl::VerticalJointInsulationUserDefinedItem, "benutzerdefiniert101"},
    {UValueControl::VerticalAirLambdaEdit, "Edit11"},
    {UValueControl::VerticalJointWidthList, "ComboBox12"},
    {UValueControl::VerticalJointWidthEdit, "Edit12"},
    {UValueControl::VerticalJointWidthUserDefinedItem, "benutzerdefiniert121"},
    {UValueControl::DirectionPanel, "Panel1"},
    {UValueControl::DirectionHeading, "Label2"},
    {UValueControl::UpwardsButton, "RadioButton8"},
    {UValueControl::HorizontalFlowButton, "RadioButton7"},
    {UValueControl::DownwardsButton, "RadioButton6"},
    {UValueControl::MethodPanel, "Panel2"},
    {UValueControl::MethodHeading, "Label1"},
    {UValueControl::MethodDocumentButton, "SpeedButton1"},
    {UValueControl::AdditionMethodButton, "RadioButton3"},
    {UValueControl::IntegralMethodButton, "RadioButton4"},
    {UValueControl::ReportPanel, "Panel5"},
    {UValueControl::ReportHeading, "Label15"},
    {UValueControl::ShortFormButton, "RadioButton1"},
    {UValueControl::LongFormButton, "RadioButton2"},
    {UValueControl::GraphicBox, "CheckBox1"},
    {UValueControl::GraphicLabel, "Label22"},
    {UValueControl::SelectionButton, "Button1"},
    {UValueControl::PreviewButton, "Button2"},
    {UValueControl::ContinueButton, "Button3"},
    {UValueControl::PresetsMenu, "PopupMenu2"},
    {UValueControl::PresetsItem, "automatisch1"},
});
// Stops the build when an entry is inserted in one of the two lists but not at the same place in
// the other.
static_assert(kControlNames.FollowsEnumOrder());

QString Name(UValueControl control)
{
    return kControlNames.Name(control);
}

// The list, the field and the "user-defined" item of each row, by UValueRow.
struct RowControls {
    UValueControl List;
    UValueControl Field;
    UValueControl UserDefinedItem;
};
// BuildRow indexes this table with size_t(row), so the entries must stand in the order of the
// UValueRow values. The joints come as both insulations first, then both widths, not side by side.
constexpr std::array<RowControls, 8> kRowControls = {{
    {UValueControl::FacingList, UValueControl::FacingEdit, UValueControl::FacingUserDefinedItem},
    {UValueControl::InsulationList, UValueControl::InsulationEdit, UValueControl::InsulationUserDefinedItem},
    {UValueControl::BearingList, UValueControl::BearingEdit, UValueControl::BearingUserDefinedItem},
    {UValueControl::AnchorList, UValueControl::AnchorEdit, UValueControl::AnchorUserDefinedItem},
    {UValueControl::HorizontalJointInsulationList, UValueControl::HorizontalJointInsulationEdit,
     UValueControl::HorizontalJointInsulationUserDefinedItem},
    {UValueControl::VerticalJointInsulationList, UValueControl::VerticalJointInsulationEdit,
     UValueControl::VerticalJointInsulationUserDefinedItem},
    {UValueControl::HorizontalJointWidthList, UValueControl::HorizontalJointWidthEdit,
     UValueControl::HorizontalJointWidthUserDefinedItem},
    {UValueControl::VerticalJointWidthList, UValueControl::VerticalJointWidthEdit,
     UValueControl::VerticalJointWidthUserDefinedItem},
}};

// The controls of each side of the joints: 0 horizontal, 1 vertical.
struct JointSideControls {
    UValueControl ExecutionList;
    UValueControl ExecutionMenu;
    // Index k stands for joint execution k + 1, the number ChooseExecution takes; still air is
    // index 1 and so execution 2.
    std::array<UValueControl, 3> ExecutionItems;  // insulated, still air, ventilated air
    UValueControl AirLambdaEdit;
};
// The index is the side used for executionLists_, airLambdaEdits_ and JointDesign as well, so
// horizontal has to stay first.
constexpr std::array<JointSideControls, 2> kJointSides = {{
    {UValueControl::HorizontalExecutionList,
     UValueControl::HorizontalExecutionMenu,
     {UValueControl::HorizontalInsulatedItem, UValueControl::HorizontalStillAirItem,
      UValueControl::HorizontalVentilatedAirItem},
     UValueControl::HorizontalAirLambdaEdit},
    {UValueControl::VerticalExecutionList,
     UValueControl::VerticalExecutionMenu,
     {UValueControl::VerticalInsulatedItem, UValueControl::VerticalStillAirItem,
      UValueControl::VerticalVentilatedAirItem},
     UValueControl::VerticalAirLambdaEdit},
}};

// The heat-flow directions 1 upwards, 2 horizontal, 3 downwards.
constexpr std::array<UValueControl, 3> kDirectionButtons = {
    UValueControl::UpwardsButton, UValueControl::HorizontalFlowButton, UValueControl::DownwardsButton};

// A preset as its list shows it: the table's decimals, trailing zeros of
// the layer values dropped ("2,1"), the locale's separator.
QString PresetText(UValueRow row, float value)
{
    // Only the exact preset 1.35 needs two digits in the concrete rows: it reads "1,35", while 2.1
    // reads "2,1". The comparison uses the float literal, because a float holding 1.35 does not
    // equal the double 1.35. Insulations get three digits, 0.035 giving "0,035"; the anchor and
    // the joint widths get none.
    int digits = 0;
    switch (row) {
    case UValueRow::Facing:
    case UValueRow::Bearing: digits = value == 1.35f ? 2 : 1; break;
    case UValueRow::Insulation:
    case UValueRow::JointInsulationH:
    case UValueRow::JointInsulationV: digits = 3; break;
    default: digits = 0; break;
    }
    return FormatFixed(double(value), 6, digits);
}

QFrame* Panel(const QString& name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    // With this policy Qt sends customContextMenuRequested instead of opening a menu itself; the
    // handler that showStandardMenu connects depends on that signal.
    frame->setContextMenuPolicy(Qt::CustomContextMenu);
    return frame;
}

QLabel* Heading(const QString& name, const QString& text, QWidget* parent)
{
    QLabel* label = NamedLabel(name, text, parent);
    // A widget's font can't be changed in place, so a copy is made bold and set again, which keeps
    // family and size.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QAction* NamedAction(QMenu* menu, const QString& name, const QString& text)
{
    // The menu owns the action, so callers only connect it and never delete it.
    auto* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

}  // namespace

// Builds the controls once; the dialog object is then reused for later openings. No figures are
// shown yet, since the preset lists stay empty until FillControls runs. The German texts are the
// initial ones, and ResultEditor applies the window's texts right after construction.
UValueSettingsDialog::UValueSettingsDialog(PositionDocument& document, std::function<Prompts&()> prompts,
                                           QWidget* parent)
    : VrkDialog(parent), document_(document), prompts_(std::move(prompts)), copy_(document.State())
{
    setObjectName(Name(UValueControl::Form));
    setWindowTitle(QStringLiteral("Einstellungen der U-Wert Berechnung"));
    setContextMenuPolicy(Qt::CustomContextMenu);

    standardMenu_ = new QMenu(this);
    standardMenu_->setObjectName(Name(UValueControl::StandardMenu));
    connect(NamedAction(standardMenu_, Name(UValueControl::StandardSettingsItem),
                        QStringLiteral("Standard-Einstellungen laden")),
            &QAction::triggered, this, &UValueSettingsDialog::LoadStandardSettings);
    // Shared by the dialog and its panels, so a right click on a free spot of either offers the
    // standard settings. The widget is captured because the signal gives a position relative to
    // it, which popup needs in screen coordinates.
    auto showStandardMenu = [this](QWidget* w) {
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& p) { standardMenu_->popup(w->mapToGlobal(p)); });
    };
    showStandardMenu(this);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(10);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    outer->addLayout(left);
    outer->addLayout(right);

    // Conductivities.
    QFrame* p3 = Panel(Name(UValueControl::ConductivityPanel), this);
    showStandardMenu(p3);
    auto* g3 = new QGridLayout(p3);
    g3->setHorizontalSpacing(10);
    g3->addWidget(Heading(Name(UValueControl::ConductivityHeading), QStringLiteral("Wärmeleitfähigkeiten"), p3), 0, 0);
    auto* unit3 = new QLabel(QStringLiteral("W/mK"), p3);
    unit3->setAlignment(Qt::AlignCenter);
    g3->addWidget(unit3, 0, 1);
    const struct {
        UValueRow row;
        UValueControl label;
        const char* text;
    } conductivityRows[] = {
        {UValueRow::Facing, UValueControl::FacingLabel, "Beton Vorsatzschicht (1)"},
        {UValueRow::Insulation, UValueControl::InsulationLabel, "Dämmung (2)"},
        {UValueRow::Bearing, UValueControl::BearingLabel, "Beton Tragschicht (3)"},
        {UValueRow::Anchor, UValueControl::AnchorLabel, "Ankersystem"},
    };
    int line = 1;
    for (const auto& r : conductivityRows) {
        // The table holds the labels as UTF-8 bytes, so umlauts as in "Dämmung" need fromUtf8.
        g3->addWidget(NamedLabel(Name(r.label), QString::fromUtf8(r.text), p3), line, 0);
        g3->addWidget(BuildRow(r.row, p3), line, 1);
        ++line;
    }
    left->addWidget(p3);

    // Panel joints.
    QFrame* p4 = Panel(Name(UValueControl::JointPanel), this);
    showStandardMenu(p4);
    auto* g4 = new QGridLayout(p4);
    g4->setHorizontalSpacing(10);
    g4->addWidget(Heading(Name(UValueControl::JointHeading), QStringLiteral("Plattenstöße"), p4), 0, 0);
    g4->addWidget(NamedLabel(Name(UValueControl::HorizontalJointLabel), QStringLiteral("horizontal"), p4), 0, 2,
                  Qt::AlignCenter);
    g4->addWidget(NamedLabel(Name(UValueControl::VerticalJointLabel), QStringLiteral("vertikal"), p4), 0, 3,
                  Qt::AlignCenter);
    g4->addWidget(NamedLabel(Name(UValueControl::JointExecutionLabel), QStringLiteral("Fugenausführung"), p4), 1, 0);
    g4->addWidget(NamedLabel(Name(UValueControl::JointInsulationLabel), QStringLiteral("Dämmung"), p4), 2, 0);
    g4->addWidget(new QLabel(QStringLiteral("λ [W/mK]"), p4), 2, 1);
    g4->addWidget(NamedLabel(Name(UValueControl::AirLayerLabel), QStringLiteral("Luftschicht"), p4), 3, 0);
    g4->addWidget(new QLabel(QStringLiteral("λ [W/mK]"), p4), 3, 1);
    g4->addWidget(NamedLabel(Name(UValueControl::JointWidthLabel), QStringLiteral("Breite der Fuge"), p4), 4, 0);
    g4->addWidget(new QLabel(QStringLiteral("[mm]"), p4), 4, 1);
    const char* const kindTexts[3] = {"1 -> Dämmung", "2 -> ruhende Luftschicht", "3 -> schwach belüftete Luftschicht"};
    for (int side = 0; side < 2; ++side) {
        const JointSideControls& names = kJointSides[size_t(side)];
        // Columns 0 and 1 hold the labels and units, which puts horizontal (side 0) in column 2
        // and vertical (side 1) in column 3.
        const int column = 2 + side;
        auto* list = new QComboBox(p4);
        list->setObjectName(Name(names.ExecutionList));
        list->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        list->setMinimumWidth(90);
        executionLists_[size_t(side)] = list;
        g4->addWidget(list, 1, column);
        // activated comes only from a choice by the user, so setCurrentIndex in ShowJoints does
        // not call back into ChooseExecution. The entry index 0 to 2 becomes execution 1 to 3.
        connect(list, &QComboBox::activated, this, [this, side](int i) { ChooseExecution(side, i + 1); });
        auto* menu = new QMenu(this);
        menu->setObjectName(Name(names.ExecutionMenu));
        for (int k = 0; k < 3; ++k) {
            // Side and k are captured by value because both loop variables are gone when the item
            // is triggered.
            connect(NamedAction(menu, Name(names.ExecutionItems[size_t(k)]), QString::fromUtf8(kindTexts[k])),
                    &QAction::triggered, this, [this, side, k] { ChooseExecution(side, k + 1); });
        }
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this,
                [menu, list](const QPoint& p) { menu->popup(list->mapToGlobal(p)); });

        // The two sides have rows of their own for insulation and width, and the same pairing is
        // used in ShowJoints.
        const UValueRow insulation = side == 0 ? UValueRow::JointInsulationH : UValueRow::JointInsulationV;
        const UValueRow width = side == 0 ? UValueRow::JointWidthH : UValueRow::JointWidthV;
        g4->addWidget(BuildRow(insulation, p4), 2, column);
        auto* air = new QLineEdit(p4);
        air->setObjectName(Name(names.AirLambdaEdit));
        // The conductivity of the air layer can't be typed; ShowJoints fills it from
        // JointConductivity.
        air->setReadOnly(true);
        air->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        airLambdaEdits_[size_t(side)] = air;
        g4->addWidget(air, 3, column);
        g4->addWidget(BuildRow(width, p4), 4, column);
    }
    left->addWidget(p4);
    left->addStretch(1);

    // Heat-flow direction.
    QFrame* p1 = Panel(Name(UValueControl::DirectionPanel), this);
    showStandardMenu(p1);
    // Radio buttons with the same parent exclude each other. Direction, method and report form
    // each need a panel of their own, or a choice in one group would clear another.
    auto* v1 = new QVBoxLayout(p1);
    v1->addWidget(Heading(Name(UValueControl::DirectionHeading), QStringLiteral("Richtung des Wärmestroms"), p1));
    const char* const directionTexts[3] = {"aufwärts", "horizontal", "abwärts"};
    for (int d = 0; d < 3; ++d) {
        auto* button = new QRadioButton(QString::fromUtf8(directionTexts[d]), p1);
        button->setObjectName(Name(kDirectionButtons[size_t(d)]));
        directionButtons_[size_t(d)] = button;
        v1->addWidget(button);
        // clicked is not sent by setChecked, so FillControls and LoadStandardSettings can set a
        // button without running ChooseDirection. Button d stands for direction d + 1.
        connect(button, &QRadioButton::clicked, this, [this, d] { ChooseDirection(d + 1); });
    }
    right->addWidget(p1);

    // Calculation method.
    QFrame* p2 = Panel(Name(UValueControl::MethodPanel), this);
    showStandardMenu(p2);
    auto* g2 = new QGridLayout(p2);
    g2->addWidget(Heading(Name(UValueControl::MethodHeading), QStringLiteral("Berechnungsverfahren"), p2), 0, 0);
    auto* method = new QToolButton(p2);
    method->setObjectName(Name(UValueControl::MethodDocumentButton));
    method->setText(QStringLiteral("?"));
    method->setToolTip(QStringLiteral("Berechnungsverfahren"));
    connect(method, &QToolButton::clicked, this, &UValueSettingsDialog::OpenMethodDocument);
    g2->addWidget(method, 0, 1, Qt::AlignRight);
    auto* addition = new QRadioButton(QStringLiteral("Additionsverfahren"), p2);
    addition->setObjectName(Name(UValueControl::AdditionMethodButton));
    addition->setChecked(true);
    g2->addWidget(addition, 1, 0, 1, 2);
    integralMethodButton_ = new QRadioButton(QStringLiteral("Integralverfahren"), p2);
    integralMethodButton_->setObjectName(Name(UValueControl::IntegralMethodButton));
    // While this button is disabled the addition method stays checked. SelectPositions reads the
    // button all the same to pick the method.
    integralMethodButton_->setEnabled(false);
    g2->addWidget(integralMethodButton_, 2, 0, 1, 2);
    right->addWidget(p2);

    // Form of the report.
    QFrame* p5 = Panel(Name(UValueControl::ReportPanel), this);
    showStandardMenu(p5);
    auto* g5 = new QGridLayout(p5);
    g5->addWidget(Heading(Name(UValueControl::ReportHeading), QStringLiteral("Ausdruck"), p5), 0, 0, 1, 2);
    auto* shortForm = new QRadioButton(QStringLiteral("Kurzform"), p5);
    shortForm->setObjectName(Name(UValueControl::ShortFormButton));
    shortForm->setChecked(true);
    g5->addWidget(shortForm, 1, 0);
    auto* longForm = new QRadioButton(QStringLiteral("Langform"), p5);
    longForm->setObjectName(Name(UValueControl::LongFormButton));
    g5->addWidget(longForm, 2, 0);
    // Only the long form is kept as a member: the two buttons exclude each other, so "not long"
    // means the short form.
    longFormButton_ = longForm;
    graphicBox_ = new QCheckBox(p5);
    graphicBox_->setObjectName(Name(UValueControl::GraphicBox));
    auto* graphicRow = new QHBoxLayout;
    graphicRow->addWidget(graphicBox_);
    graphicRow->addWidget(NamedLabel(Name(UValueControl::GraphicLabel), QStringLiteral("Grafik"), p5));
    graphicRow->addStretch(1);
    g5->addLayout(graphicRow, 1, 1);
    right->addWidget(p5);
    right->addStretch(1);

    // The position selection needs a project; the report preview shows what
    // a selection evaluated.
    selectionButton_ = new QPushButton(QStringLiteral("Positionsauswahl"), this);
    selectionButton_->setObjectName(Name(UValueControl::SelectionButton));
    // Both buttons start disabled; FillControls decides about the selection at each opening, and a
    // successful evaluation enables the preview.
    selectionButton_->setEnabled(false);
    previewButton_ = new QPushButton(QStringLiteral("Seitenansicht"), this);
    previewButton_->setObjectName(Name(UValueControl::PreviewButton));
    previewButton_->setEnabled(false);
    auto* next = new QPushButton(QStringLiteral("Weiter"), this);
    next->setObjectName(Name(UValueControl::ContinueButton));
    QFont bold = next->font();
    bold.setBold(true);
    next->setFont(bold);
    for (QPushButton* b : {selectionButton_, previewButton_, next}) {
        // In a QDialog, Enter in a text field presses an auto-default button. Without this,
        // confirming a typed figure could close the dialog or start a selection.
        b->setAutoDefault(false);
        b->setMinimumWidth(140);
        right->addWidget(b);
    }
    connect(next, &QPushButton::clicked, this, &UValueSettingsDialog::Continue);
    connect(selectionButton_, &QPushButton::clicked, this, &UValueSettingsDialog::SelectPositions);
    connect(previewButton_, &QPushButton::clicked, this, &UValueSettingsDialog::ShowReportPreview);
    // The dialog outlives its closing, so the diagram choice is cleared here for the next opening.
    // The report form has no such reset and stays as last chosen.
    connect(this, &QDialog::finished, this, [this] { graphicBox_->setChecked(false); });
}

// Builds the two faces of one value, a list of presets and a free text field, stacked so that one
// shows at a time. Both are filled later by FillList and ShowRow. Must run once for each
// UValueRow, since other methods walk through all of rows_ without checking its pointers.
QWidget* UValueSettingsDialog::BuildRow(UValueRow row, QWidget* parent)
{
    const RowControls& names = kRowControls[size_t(row)];
    Row& r = rows_[size_t(row)];
    r.Stack = new QStackedWidget(parent);
    r.List = new QComboBox(r.Stack);
    r.List->setObjectName(Name(names.List));
    r.List->setMinimumWidth(90);
    r.Field = new QLineEdit(r.Stack);
    r.Field->setObjectName(Name(names.Field));
    r.Field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The order of adding fixes the page numbers used everywhere else: page 0 is the preset list,
    // page 1 the text field.
    r.Stack->addWidget(r.List);
    r.Stack->addWidget(r.Field);
    // Keeps the row at the height of its controls, as a stacked widget would otherwise take spare
    // height from the grid.
    r.Stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Like the execution lists, this reacts to the user's choice alone, so ShowRow can set the
    // entry without choosing the preset again.
    connect(r.List, &QComboBox::activated, this, [this, row](int i) { ChoosePreset(row, i); });
    // A field also finishes editing when it loses the focus because the dialog closes or the stack
    // turns to the list. The two conditions keep such a late signal from reading the text again.
    connect(r.Field, &QLineEdit::editingFinished, this, [this, row] {
        if (isVisible() && rows_[size_t(row)].Stack->currentIndex() == 1)
            TakeField(row);
    });

    // The menu leads from the list to the text field; the "presets" menu on the field leads back.
    auto* listMenu = new QMenu(this);
    connect(NamedAction(listMenu, Name(names.UserDefinedItem), QStringLiteral("benutzerdefiniert")),
            &QAction::triggered, this, [this, row] { ShowUserDefined(row); });
    r.List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(r.List, &QWidget::customContextMenuRequested, this,
            [listMenu, list = r.List](const QPoint& p) { listMenu->popup(list->mapToGlobal(p)); });

    // Every text field has its own "presets" item; all carry the same name
    // so the window texts reach each of them.
    auto* fieldMenu = new QMenu(this);
    fieldMenu->setObjectName(Name(UValueControl::PresetsMenu));
    connect(NamedAction(fieldMenu, Name(UValueControl::PresetsItem), QStringLiteral("Vorgaben")), &QAction::triggered,
            this, [this, row] { ShowPresets(row); });
    r.Field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(r.Field, &QWidget::customContextMenuRequested, this,
            [fieldMenu, field = r.Field](const QPoint& p) { fieldMenu->popup(field->mapToGlobal(p)); });
    return r.Stack;
}

void UValueSettingsDialog::FillControls()
{
    // The dialog's step of the position, begun when it opens; the figures
    // are edited on a copy and go into it on "Weiter".
    if (!transaction_)
        transaction_.emplace(document_.Begin(StepName(UndoStep::UValueSettings)));
    // Runs on a repeated call too, so calling this while the dialog is open drops the edits made
    // so far: the transaction gets them only in Continue.
    copy_ = transaction_->State();
    // A reference into copy_, so the calls below that change the input change the copy and not the
    // position.
    PositionInput& in = copy_.Input;
    // A match only selects the entry; which of list and field shows stays
    // as the last opening left it, unless the value has no entry.
    for (size_t i = 0; i < rows_.size(); ++i) {
        const auto row = UValueRow(i);
        // The list has to be filled before ShowRow, which selects an entry by its index. It is
        // rebuilt at each opening because the presets depend on LightweightConcrete, which may
        // have changed in between.
        FillList(row);
        if (!MatchingPreset(row, in.LightweightConcrete, UValueOf(in, row)))
            rows_[i].Stack->setCurrentIndex(1);
        ShowRow(row);
    }
    // Nothing has been evaluated in this opening yet, so there is no result to preview.
    previewButton_->setEnabled(false);
    // A selection needs both the callback and a project file that exists; a missing file or a path
    // to a folder leaves the button disabled.
    selectionButton_->setEnabled(selectPositions_ && QFileInfo(copy_.View.ProjectFilePath).isFile());
    // A direction outside 1 to 3 is shown as horizontal: 0 becomes 2, which is button index 1.
    const int direction = in.HeatFlowDirection >= 1 && in.HeatFlowDirection <= 3 ? in.HeatFlowDirection : 2;
    if (!directionButtons_[size_t(direction - 1)]->isChecked()) {
        directionButtons_[size_t(direction - 1)]->setChecked(true);
        // Reached only when the button had to change, as at the first opening, when none is
        // checked yet.
        SetHeatFlowDirection(in, direction);
    }
    // Has to come before ShowJoints, which displays the joint values held in the copy.
    UpdateJointInputs(in);
    ShowJoints();
}

void UValueSettingsDialog::FillList(UValueRow row)
{
    // Clearing and filling changes the current entry: Qt selects the first one added to an empty
    // list. Callers therefore follow with ShowRow, which selects the entry that matches the value.
    QComboBox* list = rows_[size_t(row)].List;
    list->clear();
    for (float v : UValuePresets(row, copy_.Input.LightweightConcrete))
        list->addItem(PresetText(row, v));
}

// Brings both pages of a row in line with the copy, whichever is visible, and never turns the
// stack. A value without a matching preset leaves the list's entry as it was, so such a row has to
// show its field; FillControls sees to that when the dialog opens.
void UValueSettingsDialog::ShowRow(UValueRow row)
{
    const Row& r = rows_[size_t(row)];
    const PositionInput& in = copy_.Input;
    const float value = UValueOf(in, row);
    if (const std::optional<int> entry = MatchingPreset(row, in.LightweightConcrete, value))
        r.List->setCurrentIndex(*entry);
    // Rewrites the field with the row's own number of decimals, so a typed figure is seen in the
    // standard form after it is taken.
    r.Field->setText(FormatFixed(double(value), 6, UValueDecimals(row)));
}

void UValueSettingsDialog::ShowJoints()
{
    const PositionInput& in = copy_.Input;
    for (size_t side = 0; side < 2; ++side) {
        // Both kinds of air layer count here: they exclude a joint insulation, so its two controls
        // and the air conductivity are enabled in turn.
        const bool air = in.JointDesign[side] == kJointStillAir || in.JointDesign[side] == kJointVentilatedAir;
        // The stored design is 1 to 3 and the entries 0 to 2, so design 3 selects entry 2. A value
        // outside is clamped for display only: 0 selects entry 0 and stays 0 in the copy.
        executionLists_[side]->setCurrentIndex(std::clamp(in.JointDesign[side], 1, 3) - 1);
        const UValueRow insulation = side == 0 ? UValueRow::JointInsulationH : UValueRow::JointInsulationV;
        rows_[size_t(insulation)].List->setEnabled(!air);
        rows_[size_t(insulation)].Field->setEnabled(!air);
        // The insulation value is shown again because a change of the execution or of the main
        // insulation may have altered it in the copy.
        ShowRow(insulation);
        airLambdaEdits_[side]->setEnabled(air);
        // The conductivity of a side stands one element further on than its design: horizontal at
        // 1, vertical at 2.
        airLambdaEdits_[side]->setText(FormatFixed(double(in.JointConductivity[1 + side]), 6, 3));
    }
}

void UValueSettingsDialog::ShowUserDefined(UValueRow row)
{
    Row& r = rows_[size_t(row)];
    // The field has to be the visible page before it is given the focus below, as a hidden widget
    // can't take it.
    r.Stack->setCurrentIndex(1);
    // The current value is the starting point, so changing from a preset to the field alters no
    // figure by itself.
    r.Field->setText(FormatFixed(double(UValueOf(copy_.Input, row)), 6, UValueDecimals(row)));
    r.Field->setFocus();
    // With the text selected, the first key typed replaces the old figure.
    r.Field->selectAll();
}

void UValueSettingsDialog::ShowPresets(UValueRow row)
{
    Row& r = rows_[size_t(row)];
    // The typed text counts before the field gives way to its list.
    TakeField(row);
    r.Stack->setCurrentIndex(0);
    // The list can only show its own entries, so a typed value without one is replaced here by the
    // preset that SnappedPreset picks for it. Turning to the presets can therefore change the
    // figure.
    ChoosePreset(row, SnappedPreset(row, copy_.Input.LightweightConcrete, UValueOf(copy_.Input, row)));
}

void UValueSettingsDialog::TakeField(UValueRow row)
{
    Row& r = rows_[size_t(row)];
    // The prompts and the texts in the position's language go along so that the parser can report
    // unreadable input itself.
    const ParsedNumber n = ParseEditInput(r.Field->text(), prompts_(), InputTextsFor(copy_.View.LanguageFlag));
    if (n.valid)
        TakeUserDefinedUValue(copy_.Input, row, n.value);
    // Also runs after invalid input: the copy was not changed then, so the field returns to the
    // last figure taken.
    ShowRow(row);
}

void UValueSettingsDialog::ChoosePreset(UValueRow row, int entry)
{
    // The entry counts from 0 in the same preset table that FillList put into the list, so both
    // must be read for the same LightweightConcrete value.
    ChooseUValuePreset(copy_.Input, row, entry);
    ShowRow(row);
    // The joints are shown again after a choice of the main insulation, so that joint values
    // changed along with it appear at once.
    if (row == UValueRow::Insulation)
        ShowJoints();
}

void UValueSettingsDialog::ChooseExecution(int side, int execution)
{
    // Changes one side only, but ShowJoints then refreshes both, including which of insulation and
    // air layer can be used.
    SetJointExecution(copy_.Input, side, execution);
    ShowJoints();
}

// Expects 1 to 3, since direction - 1 indexes the buttons without a check; the connected buttons
// pass d + 1 and keep to that.
void UValueSettingsDialog::ChooseDirection(int direction)
{
    SetHeatFlowDirection(copy_.Input, direction);
    directionButtons_[size_t(direction - 1)]->setChecked(true);
}

void UValueSettingsDialog::LoadStandardSettings()
{
    // Works on the copy like every other edit, so Esc still takes the standard settings back.
    ApplyUValueStandardSettings(copy_.Input);
    for (size_t i = 0; i < rows_.size(); ++i) {
        // All rows return to their lists, including those whose field was open; text in an open
        // field is not taken over.
        rows_[i].Stack->setCurrentIndex(0);
        ShowRow(UValueRow(i));
    }
    // Index 1 is the horizontal button. Setting it sends no clicked signal, so only the display
    // changes here.
    directionButtons_[1]->setChecked(true);
    ShowJoints();
}

void UValueSettingsDialog::SetPositionSelector(std::function<std::optional<QStringList>()> select)
{
    selectPositions_ = std::move(select);
    // A hidden dialog needs no update, because FillControls makes the same decision at its next
    // opening.
    if (isVisible())
        selectionButton_->setEnabled(selectPositions_ && QFileInfo(copy_.View.ProjectFilePath).isFile());
}

void UValueSettingsDialog::SelectPositions()
{
    if (!selectPositions_)
        return;
    // No value means that the selection was cancelled, and everything stays as it was. An empty
    // list is a value and goes on to the evaluation.
    const std::optional<QStringList> chosen = selectPositions_();
    if (!chosen)
        return;
    const InputTexts texts = InputTextsFor(copy_.View.LanguageFlag);
    // The evaluation reads each position's build-up from its table rows, so
    // the inputs of the current position stay as they are.
    const Expected<ProjectTable> table = ProjectTable::Open(copy_.View.ProjectFilePath);
    const UValueMethod method = integralMethodButton_->isChecked() ? UValueMethod::Integral : UValueMethod::Addition;
    // A project that can't be opened and an evaluation that fails end in the same Expected, so one
    // message below covers both. The table is dereferenced only when it was opened.
    const Expected<void> computed =
        table ? ComputeThermalValues(copy_, *table, chosen, method) : Expected<void>(Unexpected{table.error()});
    if (!computed) {
        prompts_().Message(computed.error().ToString(), texts.ErrorCaption, PromptIcon::Error);
        // Leaves before the preview button is touched, so a failure enables nothing.
        return;
    }
    // Without a preview callback there is nothing the button could open, and it stays disabled.
    previewButton_->setEnabled(bool(showReport_));
}

void UValueSettingsDialog::SetReportPreview(std::function<void(const DesignState&, const UValueReportChoice&)> show)
{
    // The callback receives copy_ itself, with edits that Continue has not yet committed.
    showReport_ = std::move(show);
}

void UValueSettingsDialog::ShowReportPreview()
{
    if (!showReport_)
        return;
    // The form of the report is read at the moment of the preview, so it can still be changed
    // after the evaluation.
    UValueReportChoice choice;
    choice.Detailed = longFormButton_->isChecked();
    choice.Diagram = graphicBox_->isChecked();
    showReport_(copy_, choice);
    // Another preview needs another selection.
    previewButton_->setEnabled(false);
}

void UValueSettingsDialog::OpenMethodDocument()
{
    // Flag 1 picks the German document; any other value picks the English one, which has its own
    // folder and file name.
    const bool german = copy_.View.LanguageFlag == 1;
    const QString path = QDir(copy_.View.StartDirectory)
                             .filePath(german ? QStringLiteral("PDF-Files/de/Berechnungsverfahren.pdf")
                                              : QStringLiteral("PDF-Files/en/Calculation method.pdf"));
    OpenWithDesktop(this, QUrl::fromLocalFile(path), copy_.View.LanguageFlag);
}

void UValueSettingsDialog::Continue()
{
    // A field still being typed in counts.
    for (size_t i = 0; i < rows_.size(); ++i) {
        // Only rows that show their field are read. In the others the hidden field is just a
        // rounded display of the value, and taking it would turn a preset into a typed figure.
        // Text that can't be read leaves the last figure in place, and the dialog closes all the
        // same.
        if (rows_[i].Stack->currentIndex() == 1)
            TakeField(UValueRow(i));
    }
    if (transaction_) {
        // The copy replaces the transaction's whole state, so it has to be complete before the
        // commit; that is why the fields are taken first.
        transaction_->State() = copy_;
        transaction_->Commit();
        // Emptied before accept, because accept leads to done, which would otherwise abort a
        // transaction that is already committed.
        transaction_.reset();
    }
    accept();
}

// Accepting and rejecting both pass through here. After Continue the transaction is gone and
// nothing is left to undo; otherwise the edits in copy_ are dropped, and the next FillControls
// overwrites them.
void UValueSettingsDialog::done(int result)
{
    VrkDialog::done(result);
    // Esc: the position stays as it was.
    if (transaction_) {
        transaction_->Abort();
        // Releasing the transaction lets the next opening begin a new one, since FillControls
        // begins one only when none is held.
        transaction_.reset();
    }
}
