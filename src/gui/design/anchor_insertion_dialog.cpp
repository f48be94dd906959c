#include "gui/design/anchor_insertion_dialog.h"

#include "base/prompts.h"
#include "design/forms/anchor_dialogs.h"
#include "document/position_document.h"
#include "input/entry/number_input.h"
#include "model/design_context.h"
#include "model/length_units.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

AnchorInsertionDialog::AnchorInsertionDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
               QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts))
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Auswahl des Ankers"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);

    auto* kindBox = new QGroupBox(QStringLiteral("Auswahl des Ankers"), this);
    kindBox->setObjectName(QStringLiteral("GroupBox1"));
    auto* kindRow = new QHBoxLayout(kindBox);
    kindRow->setContentsMargins(12, 8, 12, 8);
    const char* const kindTexts[] = {"WY", "KRT-1", "KRT-2"};
    for (int k = 0; k < 3; ++k) {
        kinds_[k] = new QRadioButton(QString::fromLatin1(kindTexts[k]), kindBox);
        kinds_[k]->setObjectName(QStringLiteral("RadioButton%1").arg(k + 1));
        kindRow->addWidget(kinds_[k]);
        connect(kinds_[k], &QRadioButton::clicked, this, [this, k] { ChooseKind(k); });
    }
    kindRow->addStretch(1);
    outer->addWidget(kindBox);

    auto* valueBox = new QGroupBox(this);
    valueBox->setObjectName(QStringLiteral("GroupBox2"));
    auto* grid = new QGridLayout(valueBox);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    const char* const axisTexts[] = {"X-Koordinate:", "Y-Koordinate:"};
    for (int axis = 0; axis < 2; ++axis) {
        grid->addWidget(NamedLabel(QStringLiteral("Label%1").arg(axis + 1), QString::fromUtf8(axisTexts[axis]), valueBox),
                        axis, 0);
        edits_[axis] = new QLineEdit(valueBox);
        edits_[axis]->setObjectName(QStringLiteral("Edit%1").arg(axis + 1));
        edits_[axis]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edits_[axis]->setMinimumWidth(100);
        grid->addWidget(edits_[axis], axis, 1);
        units_[axis] = NamedLabel(QStringLiteral("Label%1").arg(axis + 4), QStringLiteral("cm"), valueBox);
        units_[axis]->setMinimumWidth(36);
        grid->addWidget(units_[axis], axis, 2);
        connect(edits_[axis], &QLineEdit::editingFinished, this, [this, axis] {
            if (isVisible())
                TakeEdit(axis);
        });
    }
    grid->addWidget(NamedLabel(QStringLiteral("Label3"), QStringLiteral("Länge des Flachankers:"), valueBox), 2, 0);
    length_ = new QComboBox(valueBox);
    length_->setObjectName(QStringLiteral("ComboBox1"));
    for (int mm : kAddedAnchorLengthItems)
        length_->addItem(QString::number(mm));
    grid->addWidget(length_, 2, 1);
    grid->addWidget(NamedLabel(QStringLiteral("Label6"), QStringLiteral("mm"), valueBox), 2, 2);
    grid->addWidget(NamedLabel(QStringLiteral("Label7"), QStringLiteral("Einbauwinkel:"), valueBox), 3, 0);
    angle_ = new QComboBox(valueBox);
    angle_->setObjectName(QStringLiteral("ComboBox2"));
    angle_->addItems({QStringLiteral("0"), QStringLiteral("90")});
    grid->addWidget(angle_, 3, 1);
    grid->addWidget(NamedLabel(QStringLiteral("Label8"), QStringLiteral("Grad"), valueBox), 3, 2);
    outer->addWidget(valueBox);

    connect(length_, &QComboBox::activated, this,
            [this](int item) { length_->setCurrentIndex(ChooseAddedAnchorLength(copy_.Input, item)); });
    connect(angle_, &QComboBox::activated, this,
            [this](int item) { copy_.Input.AddedAnchorAngle = item == 1 ? 90.0f : 0.0f; });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    cancel_ = new QPushButton(QStringLiteral("Abbruch"), this);
    cancel_->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* b : {ok_, cancel_}) {
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
        b->setMinimumWidth(90);
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    setMinimumWidth(340);

    connect(ok_, &QPushButton::clicked, this, &AnchorInsertionDialog::Accept);
    connect(cancel_, &QPushButton::clicked, this, &AnchorInsertionDialog::reject);
}

void AnchorInsertionDialog::FillControls()
{
    copy_ = document_.State();
    const AddedAnchorStart start = PrepareAddedAnchor(copy_);
    kinds_[0]->setChecked(start.Kind == kAddedWy);
    kinds_[1]->setChecked(start.Kind == kAddedKrt1);
    kinds_[2]->setChecked(start.Kind == kAddedKrt2);
    // The flat anchor is the only kind of the sleeve/flat-anchor system; in
    // the others the sandwich parts are added.
    kinds_[0]->setEnabled(!start.KrtKindsEnabled);
    kinds_[1]->setEnabled(start.KrtKindsEnabled);
    kinds_[2]->setEnabled(start.KrtKindsEnabled);
    length_->setEnabled(start.Kind == kAddedWy);
    length_->setCurrentIndex(start.LengthItem);
    angle_->setCurrentIndex(start.Angle90 ? 1 : 0);
    const QString unit = LengthUnitLabel(copy_.Input.LengthUnit, copy_.View.LanguageFlag);
    for (int axis = 0; axis < 2; ++axis) {
        ShowEdit(axis);
        units_[axis]->setText(unit);
    }
    edits_[0]->setFocus();
    edits_[0]->selectAll();
}

void AnchorInsertionDialog::ChooseKind(int kind)
{
    ChooseAddedAnchorKind(copy_, kind);
    length_->setEnabled(kind == kAddedWy);
}

void AnchorInsertionDialog::ShowEdit(int axis)
{
    edits_[axis]->setText(FormatLength(copy_.Input, copy_.Input.AddedAnchorXY[size_t(axis)]));
}

void AnchorInsertionDialog::TakeEdit(int axis)
{
    const ParsedNumber n = ParseEditInput(edits_[axis]->text(), prompts_(), InputTextsFor(copy_.View.LanguageFlag));
    if (n.valid) {
        // The anchor stays inside the facing layer's extent.
        const CoordinateBounds b = FacingCoordinateBounds(copy_.Derived);
        float& value = copy_.Input.AddedAnchorXY[size_t(axis)];
        const float cm = FromDisplay(copy_.Input, float(n.value));
        value = axis == 0 ? TakeCoordinate(value, cm, b.Left, b.Right) : TakeCoordinate(value, cm, b.Bottom, b.Top);
    }
    ShowEdit(axis);
}

void AnchorInsertionDialog::Accept()
{
    TakeEdit(0);
    TakeEdit(1);
    // An anchor outside the facing layer (beside a sloped edge) is not
    // added: the position is typed again.
    if (copy_.View.CadImportState[0] != 1 && !InsideFacingOutline(copy_.Derived, copy_.Input.AddedAnchorXY)) {
        edits_[1]->setFocus();
        edits_[1]->selectAll();
        return;
    }
    copy_.Input.AddedAnchorActive = 1;
    FinishAddedAnchor(copy_, context_.Tables);
    document_.Commit(copy_);
    accept();
}
