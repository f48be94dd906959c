#include "gui/design/u_value_settings_dialog.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "document/position_document.h"
#include "texts/input_texts.h"
#include "input/entry/number_input.h"
#include "storage/project_u_values.h"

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

namespace {

// A preset as its list shows it: the table's decimals, trailing zeros of
// the layer values dropped ("2,1"), the locale's separator.
QString PresetText(UValueRow row, float value)
{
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
    frame->setContextMenuPolicy(Qt::CustomContextMenu);
    return frame;
}

QLabel* Heading(const QString& name, const QString& text, QWidget* parent)
{
    QLabel* label = NamedLabel(name, text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QAction* NamedAction(QMenu* menu, const QString& name, const QString& text)
{
    auto* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

}  // namespace

UValueSettingsDialog::UValueSettingsDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent)
    : VrkDialog(parent), document_(document), prompts_(std::move(prompts)), copy_(document.State())
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Einstellungen der U-Wert Berechnung"));
    setContextMenuPolicy(Qt::CustomContextMenu);

    standardMenu_ = new QMenu(this);
    standardMenu_->setObjectName(QStringLiteral("PopupMenu4"));
    connect(NamedAction(standardMenu_, QStringLiteral("Standardeinstellungen1"),
                        QStringLiteral("Standard-Einstellungen laden")),
            &QAction::triggered, this, &UValueSettingsDialog::LoadStandardSettings);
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
    QFrame* p3 = Panel(QStringLiteral("Panel3"), this);
    showStandardMenu(p3);
    auto* g3 = new QGridLayout(p3);
    g3->setHorizontalSpacing(10);
    g3->addWidget(Heading(QStringLiteral("Label3"), QStringLiteral("Wärmeleitfähigkeiten"), p3), 0, 0);
    auto* unit3 = new QLabel(QStringLiteral("W/mK"), p3);
    unit3->setAlignment(Qt::AlignCenter);
    g3->addWidget(unit3, 0, 1);
    const struct {
        UValueRow row;
        const char *label, *text, *list, *field, *item;
    } conductivityRows[] = {
        {UValueRow::Facing, "Label4", "Beton Vorsatzschicht (1)", "ComboBox1", "Edit1", "benutzerdefiniert1"},
        {UValueRow::Insulation, "Label5", "Dämmung (2)", "ComboBox2", "Edit2", "benutzerdefiniert21"},
        {UValueRow::Bearing, "Label6", "Beton Tragschicht (3)", "ComboBox3", "Edit3", "benutzerdefiniert31"},
        {UValueRow::Anchor, "Label7", "Ankersystem", "ComboBox4", "Edit4", "benutzerdefiniert41"},
    };
    int line = 1;
    for (const auto& r : conductivityRows) {
        g3->addWidget(NamedLabel(QString::fromLatin1(r.label), QString::fromUtf8(r.text), p3), line, 0);
        g3->addWidget(
            BuildRow(r.row, QString::fromLatin1(r.list), QString::fromLatin1(r.field), QString::fromLatin1(r.item), p3),
            line, 1);
        ++line;
    }
    left->addWidget(p3);

    // Panel joints.
    QFrame* p4 = Panel(QStringLiteral("Panel4"), this);
    showStandardMenu(p4);
    auto* g4 = new QGridLayout(p4);
    g4->setHorizontalSpacing(10);
    g4->addWidget(Heading(QStringLiteral("Label8"), QStringLiteral("Plattenstöße"), p4), 0, 0);
    g4->addWidget(NamedLabel(QStringLiteral("Label13"), QStringLiteral("horizontal"), p4), 0, 2, Qt::AlignCenter);
    g4->addWidget(NamedLabel(QStringLiteral("Label14"), QStringLiteral("vertikal"), p4), 0, 3, Qt::AlignCenter);
    g4->addWidget(NamedLabel(QStringLiteral("Label9"), QStringLiteral("Fugenausführung"), p4), 1, 0);
    g4->addWidget(NamedLabel(QStringLiteral("Label10"), QStringLiteral("Dämmung"), p4), 2, 0);
    g4->addWidget(new QLabel(QStringLiteral("λ [W/mK]"), p4), 2, 1);
    g4->addWidget(NamedLabel(QStringLiteral("Label11"), QStringLiteral("Luftschicht"), p4), 3, 0);
    g4->addWidget(new QLabel(QStringLiteral("λ [W/mK]"), p4), 3, 1);
    g4->addWidget(NamedLabel(QStringLiteral("Label12"), QStringLiteral("Breite der Fuge"), p4), 4, 0);
    g4->addWidget(new QLabel(QStringLiteral("[mm]"), p4), 4, 1);
    const char* const kindItems[2][3] = {{"N1Dmmung", "N2stehendeLuftschicht", "N3schwachbelfteteLuftschicht"},
                                         {"N11Dmmung", "N21stehendeLuftschicht", "N31schwachbelfteteLuftschicht"}};
    const char* const kindTexts[3] = {"1 -> Dämmung", "2 -> ruhende Luftschicht", "3 -> schwach belüftete Luftschicht"};
    for (int side = 0; side < 2; ++side) {
        const int column = 2 + side;
        auto* list = new QComboBox(p4);
        list->setObjectName(side == 0 ? QStringLiteral("ComboBox5") : QStringLiteral("ComboBox9"));
        list->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        list->setMinimumWidth(90);
        execution_[size_t(side)] = list;
        g4->addWidget(list, 1, column);
        connect(list, &QComboBox::activated, this, [this, side](int i) { ChooseExecution(side, i + 1); });
        auto* menu = new QMenu(this);
        menu->setObjectName(side == 0 ? QStringLiteral("PopupMenu3") : QStringLiteral("PopupMenu1"));
        for (int k = 0; k < 3; ++k) {
            connect(NamedAction(menu, QString::fromLatin1(kindItems[side][k]), QString::fromUtf8(kindTexts[k])),
                    &QAction::triggered, this, [this, side, k] { ChooseExecution(side, k + 1); });
        }
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this,
                [menu, list](const QPoint& p) { menu->popup(list->mapToGlobal(p)); });

        const UValueRow insulation = side == 0 ? UValueRow::JointInsulationH : UValueRow::JointInsulationV;
        const UValueRow width = side == 0 ? UValueRow::JointWidthH : UValueRow::JointWidthV;
        g4->addWidget(
            BuildRow(insulation, side == 0 ? QStringLiteral("ComboBox6") : QStringLiteral("ComboBox10"),
                     side == 0 ? QStringLiteral("Edit6") : QStringLiteral("Edit10"),
                     side == 0 ? QStringLiteral("benutzerdefiniert61") : QStringLiteral("benutzerdefiniert101"), p4),
            2, column);
        auto* air = new QLineEdit(p4);
        air->setObjectName(side == 0 ? QStringLiteral("Edit7") : QStringLiteral("Edit11"));
        air->setReadOnly(true);
        air->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        airLambda_[size_t(side)] = air;
        g4->addWidget(air, 3, column);
        g4->addWidget(
            BuildRow(width, side == 0 ? QStringLiteral("ComboBox8") : QStringLiteral("ComboBox12"),
                     side == 0 ? QStringLiteral("Edit8") : QStringLiteral("Edit12"),
                     side == 0 ? QStringLiteral("benutzerdefiniert81") : QStringLiteral("benutzerdefiniert121"), p4),
            4, column);
    }
    left->addWidget(p4);
    left->addStretch(1);

    // Heat-flow direction.
    QFrame* p1 = Panel(QStringLiteral("Panel1"), this);
    showStandardMenu(p1);
    auto* v1 = new QVBoxLayout(p1);
    v1->addWidget(Heading(QStringLiteral("Label2"), QStringLiteral("Richtung des Wärmestroms"), p1));
    const char* const directionNames[3] = {"RadioButton8", "RadioButton7", "RadioButton6"};
    const char* const directionTexts[3] = {"aufwärts", "horizontal", "abwärts"};
    for (int d = 0; d < 3; ++d) {
        auto* button = new QRadioButton(QString::fromUtf8(directionTexts[d]), p1);
        button->setObjectName(QString::fromLatin1(directionNames[d]));
        direction_[size_t(d)] = button;
        v1->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this, d] { ChooseDirection(d + 1); });
    }
    right->addWidget(p1);

    // Calculation method.
    QFrame* p2 = Panel(QStringLiteral("Panel2"), this);
    showStandardMenu(p2);
    auto* g2 = new QGridLayout(p2);
    g2->addWidget(Heading(QStringLiteral("Label1"), QStringLiteral("Berechnungsverfahren"), p2), 0, 0);
    auto* method = new QToolButton(p2);
    method->setObjectName(QStringLiteral("SpeedButton1"));
    method->setText(QStringLiteral("?"));
    method->setToolTip(QStringLiteral("Berechnungsverfahren"));
    connect(method, &QToolButton::clicked, this, &UValueSettingsDialog::OpenMethodDocument);
    g2->addWidget(method, 0, 1, Qt::AlignRight);
    auto* addition = new QRadioButton(QStringLiteral("Additionsverfahren"), p2);
    addition->setObjectName(QStringLiteral("RadioButton3"));
    addition->setChecked(true);
    g2->addWidget(addition, 1, 0, 1, 2);
    auto* integral = new QRadioButton(QStringLiteral("Integralverfahren"), p2);
    integral->setObjectName(QStringLiteral("RadioButton4"));
    integral->setEnabled(false);
    g2->addWidget(integral, 2, 0, 1, 2);
    right->addWidget(p2);

    // Form of the report.
    QFrame* p5 = Panel(QStringLiteral("Panel5"), this);
    showStandardMenu(p5);
    auto* g5 = new QGridLayout(p5);
    g5->addWidget(Heading(QStringLiteral("Label15"), QStringLiteral("Ausdruck"), p5), 0, 0, 1, 2);
    auto* shortForm = new QRadioButton(QStringLiteral("Kurzform"), p5);
    shortForm->setObjectName(QStringLiteral("RadioButton1"));
    shortForm->setChecked(true);
    g5->addWidget(shortForm, 1, 0);
    auto* longForm = new QRadioButton(QStringLiteral("Langform"), p5);
    longForm->setObjectName(QStringLiteral("RadioButton2"));
    g5->addWidget(longForm, 2, 0);
    graphic_ = new QCheckBox(p5);
    graphic_->setObjectName(QStringLiteral("CheckBox1"));
    auto* graphicRow = new QHBoxLayout;
    graphicRow->addWidget(graphic_);
    graphicRow->addWidget(NamedLabel(QStringLiteral("Label22"), QStringLiteral("Grafik"), p5));
    graphicRow->addStretch(1);
    g5->addLayout(graphicRow, 1, 1);
    right->addWidget(p5);
    right->addStretch(1);

    // The position selection needs a project; the report preview does not
    // exist in this program yet.
    selection_ = new QPushButton(QStringLiteral("Positionsauswahl"), this);
    selection_->setObjectName(QStringLiteral("Button1"));
    selection_->setEnabled(false);
    preview_ = new QPushButton(QStringLiteral("Seitenansicht"), this);
    preview_->setObjectName(QStringLiteral("Button2"));
    preview_->setEnabled(false);
    auto* next = new QPushButton(QStringLiteral("Weiter"), this);
    next->setObjectName(QStringLiteral("Button3"));
    QFont bold = next->font();
    bold.setBold(true);
    next->setFont(bold);
    for (QPushButton* b : {selection_, preview_, next}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(140);
        right->addWidget(b);
    }
    connect(next, &QPushButton::clicked, this, &UValueSettingsDialog::Continue);
    connect(selection_, &QPushButton::clicked, this, &UValueSettingsDialog::SelectPositions);
    connect(this, &QDialog::finished, this, [this] { graphic_->setChecked(false); });
}

QWidget* UValueSettingsDialog::BuildRow(UValueRow row, const QString& listName, const QString& fieldName, const QString& menuItem,
                          QWidget* parent)
{
    Row& r = rows_[size_t(row)];
    r.Stack = new QStackedWidget(parent);
    r.List = new QComboBox(r.Stack);
    r.List->setObjectName(listName);
    r.List->setMinimumWidth(90);
    r.Field = new QLineEdit(r.Stack);
    r.Field->setObjectName(fieldName);
    r.Field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r.Stack->addWidget(r.List);
    r.Stack->addWidget(r.Field);
    r.Stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(r.List, &QComboBox::activated, this, [this, row](int i) { ChoosePreset(row, i); });
    connect(r.Field, &QLineEdit::editingFinished, this, [this, row] {
        if (isVisible() && rows_[size_t(row)].Stack->currentIndex() == 1)
            TakeField(row);
    });

    auto* listMenu = new QMenu(this);
    connect(NamedAction(listMenu, menuItem, QStringLiteral("benutzerdefiniert")), &QAction::triggered, this,
            [this, row] { ShowUserDefined(row); });
    r.List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(r.List, &QWidget::customContextMenuRequested, this,
            [listMenu, list = r.List](const QPoint& p) { listMenu->popup(list->mapToGlobal(p)); });

    // Every text field has its own "presets" item; all carry the same name
    // so the window texts reach each of them.
    auto* fieldMenu = new QMenu(this);
    fieldMenu->setObjectName(QStringLiteral("PopupMenu2"));
    connect(NamedAction(fieldMenu, QStringLiteral("automatisch1"), QStringLiteral("Vorgaben")), &QAction::triggered,
            this, [this, row] { ShowPresets(row); });
    r.Field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(r.Field, &QWidget::customContextMenuRequested, this,
            [fieldMenu, field = r.Field](const QPoint& p) { fieldMenu->popup(field->mapToGlobal(p)); });
    return r.Stack;
}

void UValueSettingsDialog::FillControls()
{
    copy_ = document_.State();
    PositionInput& in = copy_.Input;
    // A match only selects the entry; which of list and field shows stays
    // as the last opening left it, unless the value has no entry.
    for (size_t i = 0; i < rows_.size(); ++i) {
        const auto row = UValueRow(i);
        FillList(row);
        if (!MatchingPreset(row, in.LightweightConcrete, UValueOf(in, row)))
            rows_[i].Stack->setCurrentIndex(1);
        ShowRow(row);
    }
    preview_->setEnabled(false);
    selection_->setEnabled(selectPositions_ && QFileInfo(copy_.View.ProjectFilePath).isFile());
    const int direction = in.HeatFlowDirection >= 1 && in.HeatFlowDirection <= 3 ? in.HeatFlowDirection : 2;
    if (!direction_[size_t(direction - 1)]->isChecked()) {
        direction_[size_t(direction - 1)]->setChecked(true);
        SetHeatFlowDirection(in, direction);
    }
    UpdateJointInputs(in);
    ShowJoints();
}

void UValueSettingsDialog::FillList(UValueRow row)
{
    QComboBox* list = rows_[size_t(row)].List;
    list->clear();
    for (float v : UValuePresets(row, copy_.Input.LightweightConcrete))
        list->addItem(PresetText(row, v));
}

void UValueSettingsDialog::ShowRow(UValueRow row)
{
    const Row& r = rows_[size_t(row)];
    const PositionInput& in = copy_.Input;
    const float value = UValueOf(in, row);
    if (const std::optional<int> entry = MatchingPreset(row, in.LightweightConcrete, value))
        r.List->setCurrentIndex(*entry);
    r.Field->setText(FormatFixed(double(value), 6, UValueDecimals(row)));
}

void UValueSettingsDialog::ShowJoints()
{
    const PositionInput& in = copy_.Input;
    for (size_t side = 0; side < 2; ++side) {
        const bool air = in.JointDesign[side] == kJointStillAir || in.JointDesign[side] == kJointVentilatedAir;
        execution_[side]->setCurrentIndex(std::clamp(in.JointDesign[side], 1, 3) - 1);
        const UValueRow insulation = side == 0 ? UValueRow::JointInsulationH : UValueRow::JointInsulationV;
        rows_[size_t(insulation)].List->setEnabled(!air);
        rows_[size_t(insulation)].Field->setEnabled(!air);
        ShowRow(insulation);
        airLambda_[side]->setEnabled(air);
        airLambda_[side]->setText(FormatFixed(double(in.JointConductivity[1 + side]), 6, 3));
    }
}

void UValueSettingsDialog::ShowUserDefined(UValueRow row)
{
    Row& r = rows_[size_t(row)];
    r.Stack->setCurrentIndex(1);
    r.Field->setText(FormatFixed(double(UValueOf(copy_.Input, row)), 6, UValueDecimals(row)));
    r.Field->setFocus();
    r.Field->selectAll();
}

void UValueSettingsDialog::ShowPresets(UValueRow row)
{
    Row& r = rows_[size_t(row)];
    // The typed text counts before the field gives way to its list.
    TakeField(row);
    r.Stack->setCurrentIndex(0);
    ChoosePreset(row, SnappedPreset(row, copy_.Input.LightweightConcrete, UValueOf(copy_.Input, row)));
}

void UValueSettingsDialog::TakeField(UValueRow row)
{
    Row& r = rows_[size_t(row)];
    const ParsedNumber n = ParseEditInput(r.Field->text(), prompts_(), InputTextsFor(copy_.View.LanguageFlag));
    if (n.valid)
        TakeUserDefinedUValue(copy_.Input, row, n.value);
    ShowRow(row);
}

void UValueSettingsDialog::ChoosePreset(UValueRow row, int entry)
{
    ChooseUValuePreset(copy_.Input, row, entry);
    ShowRow(row);
    if (row == UValueRow::Insulation)
        ShowJoints();
}

void UValueSettingsDialog::ChooseExecution(int side, int execution)
{
    SetJointExecution(copy_.Input, side, execution);
    ShowJoints();
}

void UValueSettingsDialog::ChooseDirection(int direction)
{
    SetHeatFlowDirection(copy_.Input, direction);
    direction_[size_t(direction - 1)]->setChecked(true);
}

void UValueSettingsDialog::LoadStandardSettings()
{
    ApplyUValueStandardSettings(copy_.Input);
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].Stack->setCurrentIndex(0);
        ShowRow(UValueRow(i));
    }
    direction_[1]->setChecked(true);
    ShowJoints();
}

void UValueSettingsDialog::SetPositionSelector(std::function<std::optional<QStringList>()> select)
{
    selectPositions_ = std::move(select);
    if (isVisible())
        selection_->setEnabled(selectPositions_ && QFileInfo(copy_.View.ProjectFilePath).isFile());
}

void UValueSettingsDialog::SelectPositions()
{
    if (!selectPositions_)
        return;
    const std::optional<QStringList> chosen = selectPositions_();
    if (!chosen)
        return;
    const InputTexts texts = InputTextsFor(copy_.View.LanguageFlag);
    // The evaluation reads each position's build-up from its table rows, so
    // the inputs of the current position stay as they are.
    const Expected<ProjectTable> table = ProjectTable::Open(copy_.View.ProjectFilePath);
    const auto* integral = findChild<QRadioButton*>(QStringLiteral("RadioButton4"));
    const UValueMethod method = integral && integral->isChecked() ? UValueMethod::Integral : UValueMethod::Addition;
    const Expected<void> computed =
        table ? ComputeThermalValues(copy_, *table, chosen, method) : Expected<void>(Unexpected{table.error()});
    if (!computed)
        prompts_().Message(computed.error().ToString(), texts.ErrorCaption, PromptIcon::Error);
}

void UValueSettingsDialog::OpenMethodDocument()
{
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
        if (rows_[i].Stack->currentIndex() == 1)
            TakeField(UValueRow(i));
    }
    document_.Commit(copy_);
    accept();
}
