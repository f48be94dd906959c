#include "gui/input/opening_entry_dialogs.h"

#include "base/prompts.h"
#include "document/position_document.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr RectEntryField kRectFields[] = {RectEntryField::Y, RectEntryField::X, RectEntryField::Height,
                                          RectEntryField::Length};
constexpr RoundEntryField kRoundFields[] = {RoundEntryField::Y, RoundEntryField::X, RoundEntryField::Diameter,
                                            RoundEntryField::StartAngle, RoundEntryField::EndAngle};

}  // namespace

// ---- Frame ----------------------------------------------------------------

OpeningEntryDialog::OpeningEntryDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent)
    : VrkDialog(parent), document_(document), prompts_(std::move(prompts))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(10);
    auto* values = new QGroupBox(this);
    values->setObjectName(QStringLiteral("GroupBox1"));
    grid_ = new QGridLayout(values);
    grid_->setContentsMargins(14, 12, 14, 12);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(6);
    grid_->setColumnStretch(0, 1);
    outer->addWidget(values);
}

QLineEdit* OpeningEntryDialog::AddRow(int labelNumber, const QString& text, int editNumber, int unitLabelNumber)
{
    QWidget* box = grid_->parentWidget();
    const int row = grid_->rowCount();
    auto* label = new QLabel(text, box);
    label->setObjectName(QStringLiteral("Label%1").arg(labelNumber));
    auto* edit = new QLineEdit(box);
    edit->setObjectName(QStringLiteral("Edit%1").arg(editNumber));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-00000.000")) + 16);
    label->setBuddy(edit);
    grid_->addWidget(label, row, 0);
    grid_->addWidget(edit, row, 1);
    if (unitLabelNumber > 0) {
        auto* unit = new QLabel(QStringLiteral("cm"), box);
        unit->setObjectName(QStringLiteral("Label%1").arg(unitLabelNumber));
        unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance(QStringLiteral("Yard")) + 2);
        grid_->addWidget(unit, row, 2);
        unitLabels_.append(unit);
    }
    edits_.append(edit);
    return edit;
}

QLineEdit* OpeningEntryDialog::AddAngleRow(int labelNumber, const QString& text, int editNumber, const QString& hint)
{
    QLineEdit* edit = AddRow(labelNumber, text, editNumber, 0);
    edit->setToolTip(hint);
    auto* degrees = new QLabel(QStringLiteral("°"), grid_->parentWidget());
    degrees->setObjectName(QStringLiteral("DegreeLabel%1").arg(editNumber));
    grid_->addWidget(degrees, grid_->rowCount() - 1, 2);
    return edit;
}

void OpeningEntryDialog::FinishLayout()
{
    auto* layerBox = new QGroupBox(this);
    layerBox->setObjectName(QStringLiteral("GroupBox2"));
    auto* row = new QHBoxLayout(layerBox);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(14);
    auto* label = new QLabel(QStringLiteral("Öffnungslage:"), layerBox);
    label->setObjectName(QStringLiteral("Label9"));
    row->addWidget(label);
    const QString captions[] = {QStringLiteral("VS+TS"), QStringLiteral("VS"), QStringLiteral("TS")};
    for (int i = 0; i < 3; ++i) {
        layers_[i] = new QRadioButton(captions[i], layerBox);
        layers_[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        row->addWidget(layers_[i]);
    }
    row->addStretch(1);
    layers_[0]->setChecked(true);
    layout()->addWidget(layerBox);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    cancel_ = new QPushButton(QStringLiteral("Abbruch"), this);
    cancel_->setObjectName(QStringLiteral("BitBtn2"));
    QFont bold = ok_->font();
    bold.setBold(true);
    for (QPushButton* b : {ok_, cancel_}) {
        b->setFont(bold);
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, [this] { Accept(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
}

OpeningLayer OpeningEntryDialog::ShownLayer() const
{
    if (layers_[1]->isChecked())
        return OpeningLayer::FacingOnly;
    if (layers_[2]->isChecked())
        return OpeningLayer::BearingOnly;
    return OpeningLayer::Both;
}

void OpeningEntryDialog::ShowLayer(OpeningLayer layer)
{
    const int i = IsValidCode<OpeningLayer>(int(layer)) ? int(layer) : 0;
    layers_[i]->setChecked(true);
}

QLineEdit* OpeningEntryDialog::Edit(int number) const
{
    for (QLineEdit* e : edits_) {
        if (e->objectName() == QStringLiteral("Edit%1").arg(number))
            return e;
    }
    return nullptr;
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
    const QString name = OpeningUnitName(Units().LengthUnit);
    for (QLabel* unit : std::as_const(unitLabels_))
        unit->setText(name);
}

// ---- Rectangular opening ---------------------------------------------------

RectOpeningDialog::RectOpeningDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent)
    : OpeningEntryDialog(document, std::move(prompts), parent)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Rechteckige Öffnung"));
    // X first: the dialog opens on it.
    AddRow(2, QStringLiteral("X-Koordinate:"), 2, 6);
    AddRow(1, QStringLiteral("Y-Koordinate:"), 1, 5);
    AddRow(4, QStringLiteral("Öffnungsbreite:"), 4, 8);
    AddRow(3, QStringLiteral("Öffnungshöhe:"), 3, 7);
    FinishLayout();
    for (RectEntryField field : kRectFields)
        connect(EditOf(field), &QLineEdit::editingFinished, this, [this, field] { FieldLeft(field); });
}

QLineEdit* RectOpeningDialog::EditOf(RectEntryField field) const
{
    switch (field) {
    case RectEntryField::Y: return Edit(1);
    case RectEntryField::X: return Edit(2);
    case RectEntryField::Height: return Edit(3);
    case RectEntryField::Length: return Edit(4);
    }
    return Edit(1);
}

void RectOpeningDialog::FillControls()
{
    entry_ = ProposeRectOpening(document_.State(), ShownLayer());
    for (RectEntryField field : kRectFields)
        EditOf(field)->setText(RectFieldText(entry_, field, Units()));
    ShowLayer(entry_.Layer);
    ShowUnitNames();
    EditOf(RectEntryField::X)->setFocus();
    EditOf(RectEntryField::X)->selectAll();
}

void RectOpeningDialog::FieldLeft(RectEntryField field)
{
    QLineEdit* edit = EditOf(field);
    EnterRectField(entry_, field, Parse(edit), Units());
    edit->setText(RectFieldText(entry_, field, Units()));
}

void RectOpeningDialog::Accept()
{
    for (RectEntryField field : kRectFields)
        FieldLeft(field);
    entry_.Layer = ShownLayer();
    DesignState edited = document_.State();
    AcceptRectOpeningDialog(edited, entry_);
    document_.Commit(edited);
    accept();
}

void RectOpeningDialog::Cancel()
{
    DesignState edited = document_.State();
    CancelRectOpeningDialog(edited);
    document_.Commit(edited);
    VrkDialog::reject();
}

// ---- Round opening ---------------------------------------------------------

RoundOpeningDialog::RoundOpeningDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent)
    : OpeningEntryDialog(document, std::move(prompts), parent)
{
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Runde Öffnung"));
    const QString hint = QStringLiteral("Zeichnenrichtung gegen den Uhrzeiger");
    AddRow(2, QStringLiteral("X-Koordinate des Mittelpunkts:"), 2, 6);
    AddRow(1, QStringLiteral("Y-Koordinate des Mittelpunkts:"), 1, 5);
    AddRow(3, QStringLiteral("Öffnungsdurchmesser:"), 3, 7);
    AddAngleRow(4, QStringLiteral("Anfangswinkel:"), 4, hint);
    AddAngleRow(8, QStringLiteral("Endwinkel:"), 5, hint);
    FinishLayout();
    for (RoundEntryField field : kRoundFields)
        connect(EditOf(field), &QLineEdit::editingFinished, this, [this, field] { FieldLeft(field); });
}

QLineEdit* RoundOpeningDialog::EditOf(RoundEntryField field) const
{
    switch (field) {
    case RoundEntryField::Y: return Edit(1);
    case RoundEntryField::X: return Edit(2);
    case RoundEntryField::Diameter: return Edit(3);
    case RoundEntryField::StartAngle: return Edit(4);
    case RoundEntryField::EndAngle: return Edit(5);
    }
    return Edit(1);
}

void RoundOpeningDialog::FillControls()
{
    entry_ = ProposeRoundOpening(document_.State(), ShownLayer());
    for (RoundEntryField field : kRoundFields)
        EditOf(field)->setText(RoundFieldText(entry_, field, Units()));
    ShowLayer(entry_.Layer);
    ShowUnitNames();
    EditOf(RoundEntryField::X)->setFocus();
    EditOf(RoundEntryField::X)->selectAll();
}

void RoundOpeningDialog::FieldLeft(RoundEntryField field)
{
    QLineEdit* edit = EditOf(field);
    EnterRoundField(entry_, field, Parse(edit), Units());
    edit->setText(RoundFieldText(entry_, field, Units()));
}

void RoundOpeningDialog::Accept()
{
    for (RoundEntryField field : kRoundFields)
        FieldLeft(field);
    entry_.Layer = ShownLayer();
    DesignState edited = document_.State();
    AcceptRoundOpeningDialog(edited, entry_);
    document_.Commit(edited);
    accept();
}

void RoundOpeningDialog::Cancel()
{
    DesignState edited = document_.State();
    CancelRoundOpeningDialog(edited);
    document_.Commit(edited);
    VrkDialog::reject();
}
