#include "gui/design/anchor_coordinates_dialog.h"

#include "base/prompts.h"
#include "document/position_document.h"
#include "input/entry/number_input.h"
#include "model/design_context.h"
#include "model/length_units.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AnchorCoordinatesDialog::AnchorCoordinatesDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
                 QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts))
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Anker - Koordinaten"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    auto* reference = new QLabel(QStringLiteral("Bezugspunkt: linke untere Ecke der VS"), box);
    reference->setObjectName(QStringLiteral("Label1"));
    QFont bold = reference->font();
    bold.setBold(true);
    reference->setFont(bold);
    grid->addWidget(reference, 0, 0, 1, 3);
    const char* const axisTexts[] = {"X-Koordinate:", "Y-Koordinate:"};
    for (int axis = 0; axis < 2; ++axis) {
        auto* label = new QLabel(QString::fromLatin1(axisTexts[axis]), box);
        label->setObjectName(QStringLiteral("Label%1").arg(axis + 2));
        grid->addWidget(label, axis + 1, 0);
        edits_[axis] = new QLineEdit(box);
        edits_[axis]->setObjectName(QStringLiteral("Edit%1").arg(axis + 1));
        edits_[axis]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edits_[axis]->setMinimumWidth(100);
        grid->addWidget(edits_[axis], axis + 1, 1);
        units_[axis] = new QLabel(QStringLiteral("cm"), box);
        units_[axis]->setObjectName(QStringLiteral("Label%1").arg(axis + 4));
        units_[axis]->setMinimumWidth(36);
        grid->addWidget(units_[axis], axis + 1, 2);
        connect(edits_[axis], &QLineEdit::editingFinished, this, [this, axis] {
            if (isVisible())
                TakeEdit(axis);
        });
    }
    outer->addWidget(box);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    QFont boldButton = ok_->font();
    boldButton.setBold(true);
    ok_->setFont(boldButton);
    ok_->setMinimumWidth(90);
    ok_->setAutoDefault(false);
    buttons->addWidget(ok_);
    outer->addLayout(buttons);
    setMinimumWidth(340);

    connect(ok_, &QPushButton::clicked, this, &AnchorCoordinatesDialog::Accept);
}

void AnchorCoordinatesDialog::FillControls()
{
    const DesignState& s = document_.State();
    activeSlot_ = s.View.ActiveSlot;
    bounds_ = FacingCoordinateBounds(s.Derived);
    xy_ = AnchorPositionOfPicture(s, activeSlot_);
    ShowEdits();
    const QString unit = LengthUnitLabel(s.Input.LengthUnit, s.View.LanguageFlag);
    for (QLabel* label : units_)
        label->setText(unit);
    edits_[0]->setFocus();
    edits_[0]->selectAll();
}

void AnchorCoordinatesDialog::ShowEdits()
{
    const UnitSettings& units = document_.State().Input;
    for (int axis = 0; axis < 2; ++axis)
        edits_[axis]->setText(FormatLength(units, xy_[size_t(axis)]));
}

void AnchorCoordinatesDialog::TakeEdit(int axis)
{
    const DesignState& s = document_.State();
    const ParsedNumber n = ParseEditInput(edits_[axis]->text(), prompts_(), InputTextsFor(s.View.LanguageFlag));
    if (n.valid) {
        const float cm = FromDisplay(s.Input, float(n.value));
        float& value = xy_[size_t(axis)];
        value = axis == 0 ? TakeCoordinate(value, cm, bounds_.Left, bounds_.Right)
                          : TakeCoordinate(value, cm, bounds_.Bottom, bounds_.Top);
    }
    edits_[axis]->setText(FormatLength(s.Input, xy_[size_t(axis)]));
}

void AnchorCoordinatesDialog::Accept()
{
    TakeEdit(0);
    TakeEdit(1);
    DesignState copy = document_.State();
    const AnchorCoordinatesOutcome outcome = ApplyAnchorCoordinates(copy, context_, prompts_(), activeSlot_, xy_);
    if (!outcome.Applied) {
        // The anchor or its mirror would leave the facing layer: nothing is
        // stored, the fields show where the anchor is.
        xy_ = AnchorPositionOfPicture(document_.State(), activeSlot_);
        ShowEdits();
    } else {
        document_.Commit(copy);
        emit picturesMoved(QList<int>(outcome.Pictures.begin(), outcome.Pictures.end()));
        // The clamp may have moved the anchor.
        xy_ = AnchorPositionOfPicture(document_.State(), activeSlot_);
        ShowEdits();
        if (!outcome.SpacingWarning) {
            accept();
            return;
        }
    }
    edits_[0]->setFocus();
    edits_[0]->selectAll();
}
