#include "gui/storage/project_data_dialog.h"

#include "base/prompts.h"
#include "design/forms/anchor_dialogs.h"
#include "document/position_document.h"
#include "texts/input_texts.h"
#include "model/design_context.h"
#include "storage/forms/position_dialogs.h"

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

QGroupBox* Group(const QString& name, const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

QLineEdit* TextEdit(const QString& name, int maxLength, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

template <typename Layout>
Layout* BoxLayout(QWidget* box)
{
    auto* layout = new Layout(box);
    layout->setContentsMargins(10, 6, 10, 8);
    layout->setSpacing(4);
    return layout;
}

}  // namespace

ProjectDataDialog::ProjectDataDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
               QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts))
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Projektdaten"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(6);

    const auto radio = [this](int number, const QString& text, QWidget* parent) {
        auto* button = new QRadioButton(text, parent);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(number));
        radios_[size_t(number)] = button;
        return button;
    };

    // Project header.
    groups_[1] = Group(QStringLiteral("GroupBox1"), QStringLiteral("Projektdaten"), this);
    auto* header = new QGridLayout(groups_[1]);
    header->setContentsMargins(10, 6, 10, 8);
    header->setHorizontalSpacing(8);
    header->setVerticalSpacing(4);
    const QString headerLabels[5] = {QStringLiteral("Bearbeitungsnummer:"), QStringLiteral("Bauvorhaben:"),
                                     QStringLiteral("Bemerkung:"), QStringLiteral("Büro / Firma:"),
                                     QStringLiteral("Bearbeiter:")};
    for (int i = 1; i <= 5; ++i) {
        header->addWidget(NamedLabel(QStringLiteral("Label%1").arg(i), headerLabels[i - 1], groups_[1]), i - 1, 0);
        edits_[size_t(i)] = TextEdit(QStringLiteral("Edit%1").arg(i), kProjectHeaderMaxLength, groups_[1]);
        header->addWidget(edits_[size_t(i)], i - 1, 1);
    }
    header->setColumnStretch(1, 1);
    outer->addWidget(groups_[1]);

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
    groups_[2] = Group(QStringLiteral("GroupBox2"), QStringLiteral("Nadeltyp"), this);
    auto* pins = BoxLayout<QVBoxLayout>(groups_[2]);
    pins->addWidget(radio(1, QStringLiteral("Verbundnadeln"), groups_[2]));
    pins->addWidget(radio(2, QStringLiteral("Anstecknadeln"), groups_[2]));
    pins->addWidget(radio(3, QStringLiteral("Verbundbügel"), groups_[2]));
    pins->addSpacing(6);
    pins->addWidget(radio(8, QStringLiteral("Nadelraster - frei"), groups_[2]));
    pins->addWidget(radio(9, QStringLiteral("Nadelraster X-, Y-Richtung:"), groups_[2]));
    auto* spacingRow = new QHBoxLayout;
    spacingRow->setSpacing(6);
    edits_[8] = TextEdit(QStringLiteral("Edit8"), 32767, groups_[2]);
    edits_[8]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edits_[8]->setFixedWidth(80);
    spacingUnit_ = NamedLabel(QStringLiteral("Label8"), QStringLiteral("cm"), groups_[2]);
    // Beside the button's text, not under its indicator.
    spacingRow->addSpacing(22);
    spacingRow->addWidget(edits_[8]);
    spacingRow->addWidget(spacingUnit_);
    spacingRow->addStretch(1);
    pins->addLayout(spacingRow);
    pins->addStretch(1);
    left->addWidget(groups_[2]);

    // Formwork surface.
    groups_[3] = Group(QStringLiteral("GroupBox3"), QStringLiteral("Schalungsoberfläche"), this);
    auto* surface = BoxLayout<QVBoxLayout>(groups_[3]);
    surface->addWidget(radio(4, QStringLiteral("glatte Schalung"), groups_[3]));
    surface->addWidget(radio(5, QStringLiteral("Strukturschalung"), groups_[3]));
    surface->addStretch(1);
    left->addWidget(groups_[3], 1);

    // Layers.
    groups_[5] = Group(QStringLiteral("GroupBox5"), QStringLiteral("Anzahl der Stahlbetonwandschichten"), this);
    auto* layers = BoxLayout<QVBoxLayout>(groups_[5]);
    layers->addWidget(radio(6, QStringLiteral("dreischichtig"), groups_[5]));
    layers->addWidget(radio(7, QStringLiteral("vierschichtig"), groups_[5]));
    right->addWidget(groups_[5]);

    // Anchor system.
    groups_[7] = Group(QStringLiteral("GroupBox7"), QStringLiteral("Ankersystem"), this);
    auto* anchors = BoxLayout<QVBoxLayout>(groups_[7]);
    anchors->addWidget(radio(12, QStringLiteral("BQ; WY"), groups_[7]));
    anchors->addWidget(radio(13, QStringLiteral("KRT"), groups_[7]));
    anchors->addWidget(radio(10, QStringLiteral("DLX"), groups_[7]));
    radios_[10]->setToolTip(QStringLiteral("Verbundnadelkreuz"));
    right->addWidget(groups_[7]);

    // Torsion anchor.
    groups_[6] = Group(QStringLiteral("GroupBox6"), QStringLiteral("Torsionsanker"), this);
    auto* torsion = BoxLayout<QVBoxLayout>(groups_[6]);
    torsion_ = new QCheckBox(QStringLiteral("DLX als Torsionsanker"), groups_[6]);
    torsion_->setObjectName(QStringLiteral("CheckBox1"));
    torsion->addWidget(torsion_);
    torsion->addStretch(1);
    // The last box of each column takes the spare height, so both columns
    // end on one line.
    right->addWidget(groups_[6], 1);

    // Position, quantity and OK; the concrete settings beside them.
    groups_[4] = Group(QStringLiteral("GroupBox4"), QString(), this);
    auto* position = new QHBoxLayout(groups_[4]);
    position->setContentsMargins(10, 8, 10, 8);
    position->setSpacing(6);
    position->addWidget(NamedLabel(QStringLiteral("Label6"), QStringLiteral("Position:"), groups_[4]));
    edits_[6] = TextEdit(QStringLiteral("Edit6"), kMaxPositionNameLength, groups_[4]);
    edits_[6]->setMinimumWidth(150);
    position->addWidget(edits_[6], 1);
    position->addSpacing(6);
    position->addWidget(NamedLabel(QStringLiteral("Label7"), QStringLiteral("Stückzahl:"), groups_[4]));
    edits_[7] = TextEdit(QStringLiteral("Edit7"), 3, groups_[4]);
    edits_[7]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edits_[7]->setFixedWidth(48);
    position->addWidget(edits_[7]);
    position->addSpacing(10);
    ok_ = new QPushButton(QStringLiteral("OK"), groups_[4]);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    QFont bold = ok_->font();
    bold.setBold(true);
    ok_->setFont(bold);
    ok_->setMinimumWidth(80);
    ok_->setAutoDefault(false);
    position->addWidget(ok_);
    outer->addWidget(groups_[4]);

    auto* buttons = new QHBoxLayout;
    settings_ = new QPushButton(QStringLiteral("Grundeinstellungen"), this);
    settings_->setObjectName(QStringLiteral("BitBtn2"));
    settings_->setAutoDefault(false);
    settings_->setMinimumWidth(140);
    buttons->addWidget(settings_);
    buttons->addStretch(1);
    outer->addLayout(buttons);

    setMinimumWidth(410);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // One exclusive group per choice: the pin type and the pin grid share a
    // group box but are separate choices.
    for (const std::initializer_list<int> members :
         {std::initializer_list<int>{1, 2, 3}, {8, 9}, {4, 5}, {6, 7}, {12, 13, 10}}) {
        auto* group = new QButtonGroup(this);
        for (int number : members)
            group->addButton(radios_[size_t(number)], number);
    }

    // clicked, textEdited: the user's actions only, never the filling.
    for (int number = 1; number <= 13; ++number) {
        if (QRadioButton* button = radios_[size_t(number)])
            connect(button, &QRadioButton::clicked, this, [this, number] { ClickRadio(number); });
    }
    connect(torsion_, &QCheckBox::clicked, this, [this](bool ticked) {
        ClickTorsionBox(copy_, controls_, ticked);
        ShowChoices();
    });
    for (int i = 1; i <= 5; ++i) {
        connect(edits_[size_t(i)], &QLineEdit::editingFinished, this, [this, i] {
            if (isVisible())
                TakeProjectHeader(copy_.Input, i - 1, edits_[size_t(i)]->text());
        });
    }
    connect(edits_[6], &QLineEdit::textEdited, this, [this](const QString& text) {
        if (TakePositionName(copy_.Input, text, prompts_(), Texts()) == PositionNameEntry::ForbiddenCharacter)
            edits_[6]->setFocus();
    });
    connect(edits_[7], &QLineEdit::editingFinished, this, [this] {
        if (isVisible())
            edits_[7]->setText(TakePositionQuantity(copy_.Input, edits_[7]->text(), prompts_(), Texts()));
    });
    connect(edits_[8], &QLineEdit::editingFinished, this, [this] {
        if (isVisible() && edits_[8]->isEnabled())
            edits_[8]->setText(TakePinGridSpacing(copy_.Input, edits_[8]->text(), prompts_(), Texts()));
    });
    connect(ok_, &QPushButton::clicked, this, &ProjectDataDialog::Accept);
    connect(settings_, &QPushButton::clicked, this, &ProjectDataDialog::OpenConcreteSettings);
}

QLineEdit* ProjectDataDialog::Edit(int number) const
{
    return number >= 1 && number <= 8 ? edits_[size_t(number)] : nullptr;
}

QRadioButton* ProjectDataDialog::RadioButton(int number) const
{
    return number >= 1 && number <= 13 ? radios_[size_t(number)] : nullptr;
}

QGroupBox* ProjectDataDialog::GroupBox(int number) const
{
    return number >= 1 && number <= 7 ? groups_[size_t(number)] : nullptr;
}

void ProjectDataDialog::SetPositionEditsEnabled(bool enabled)
{
    edits_[6]->setEnabled(enabled);
    edits_[7]->setEnabled(enabled);
}

InputTexts ProjectDataDialog::Texts() const
{
    return InputTextsFor(copy_.View.LanguageFlag);
}

void ProjectDataDialog::FillControls()
{
    copy_ = document_.State();
    setWindowTitle(context_.Messages.ProjectCaptionPrefix + copy_.View.ProjectFilePath);
    ActivateProjectData(copy_, controls_);
    for (int i = 1; i <= 8; ++i)
        edits_[size_t(i)]->setText(controls_.EditText[size_t(i)]);
    spacingUnit_->setText(LengthUnitLabel(copy_.Input.LengthUnit, copy_.View.LanguageFlag));
    ShowChoices();

    const bool editable = copy_.View.InputLocked == 0;
    for (int number : {1, 2, 3, 5, 6, 7})
        groups_[size_t(number)]->setEnabled(editable);
    if (editable) {
        edits_[1]->setFocus();
        edits_[1]->selectAll();
    } else {
        ok_->setFocus();
    }
}

void ProjectDataDialog::ShowChoices()
{
    for (int number = 1; number <= 13; ++number) {
        QRadioButton* button = radios_[size_t(number)];
        if (!button)
            continue;
        // An exclusive group keeps its checked button; let go while setting.
        QButtonGroup* group = button->group();
        group->setExclusive(false);
        button->setChecked(controls_.Selected[size_t(number)]);
        group->setExclusive(true);
        button->setEnabled(controls_.Enabled[size_t(number)]);
    }
    torsion_->setChecked(controls_.TorsionTicked);
    torsion_->setEnabled(controls_.TorsionEnabled);
    edits_[8]->setEnabled(controls_.SpacingEditEnabled);
}

void ProjectDataDialog::ClickRadio(int number)
{
    ClickProjectDataRadio(copy_, controls_, number);
    // A refused click leaves the choice as it was.
    ShowChoices();
}

void ProjectDataDialog::TakePendingEdits()
{
    // Focus may not have left the field the user typed in.
    for (int i = 1; i <= 5; ++i)
        TakeProjectHeader(copy_.Input, i - 1, edits_[size_t(i)]->text());
    if (edits_[7]->isEnabled())
        edits_[7]->setText(TakePositionQuantity(copy_.Input, edits_[7]->text(), prompts_(), Texts()));
    if (edits_[8]->isEnabled())
        edits_[8]->setText(TakePinGridSpacing(copy_.Input, edits_[8]->text(), prompts_(), Texts()));
}

void ProjectDataDialog::OpenConcreteSettings()
{
    TakePendingEdits();
    // The settings dialog works on the document: hand the choices made so
    // far over and take its changes back afterwards.
    document_.Commit(copy_);
    if (openConcreteSettings_)
        openConcreteSettings_();
    copy_ = document_.State();
    ApplyConcreteKindChoices(copy_, controls_);
    ShowChoices();
}

void ProjectDataDialog::Accept()
{
    TakePendingEdits();
    if (edits_[6]->isEnabled() &&
        !ConfirmPositionName(copy_.Input, edits_[6]->text(), prompts_(), Texts(), context_.Messages)) {
        edits_[6]->setFocus();
        edits_[6]->selectAll();
        return;
    }
    document_.Commit(copy_);
    SetPositionEditsEnabled(false);
    accept();
}

bool ProjectDataDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A backslash would reach into another folder: Edit6 drops it.
    if (watched == edits_[6] && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text().contains(QLatin1Char('\\')))
        return true;
    return VrkDialog::eventFilter(watched, event);
}
