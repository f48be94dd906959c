#include "gui/input/sketch_fields.h"

#include "input/geometry_edits.h"
#include "input/sketch_field_table.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// Where a field comes within its opening: x, y, then the length and the
// height or the diameter, as the user reads an opening's size.
int RankInOpening(const SketchFieldRow& row)
{
    switch (row.Value) {
    case OpeningValue::X: return 0;
    case OpeningValue::Y: return 1;
    case OpeningValue::Length: return 2;
    case OpeningValue::Height: return 3;
    case OpeningValue::Diameter: return 2;
    case OpeningValue::None: break;
    }
    return 0;
}

// The tab order of the fields: the panel, then the openings kind by kind
// and one by one, each in the order above; the load point last.
const std::vector<int>& TabOrder()
{
    static const std::vector<int> order = [] {
        std::vector<const SketchFieldRow*> rows;
        for (int n = 1; n <= kLastGeometryEdit; ++n) {
            if (IsGeometryEdit(FieldOfNumber(n)))
                rows.push_back(SketchFieldRowOf(FieldOfNumber(n)));
        }
        const auto key = [](const SketchFieldRow* r) {
            const bool opening = r->Group != SketchFieldGroup::Panel;
            return std::tuple(int(r->Group), r->Slot, opening ? RankInOpening(*r) : 0, FieldNumber(r->Edit));
        };
        std::sort(rows.begin(), rows.end(), [&key](const auto* a, const auto* b) { return key(a) < key(b); });
        std::vector<int> numbers;
        for (const SketchFieldRow* row : rows)
            numbers.push_back(FieldNumber(row->Edit));
        numbers.push_back(FieldNumber(SketchField::LoadPointX));
        numbers.push_back(FieldNumber(SketchField::LoadPointY));
        return numbers;
    }();
    return order;
}

// The sketch fields are small: they stand beside the dimension lines.
QFont SketchFont(const QFont& base)
{
    QFont f = base;
    f.setPixelSize(11);
    return f;
}

QLabel* MakeLabel(QWidget* surface, MainControl control)
{
    auto* label = new QLabel(surface);
    label->setObjectName(ControlName(control));
    label->hide();
    return label;
}

}  // namespace

SketchFields::SketchFields(QWidget* surface, std::function<void(QLineEdit*, SketchField)> prepare)
    : surface_(surface), prepare_(std::move(prepare))
{
    // The first field begins the fields' tab order, before the boxes.
    Field(SketchField::HeightLeft);
    const QFont small = SketchFont(surface->font());
    for (int n = 1; n < kSketchCheckBoxSlots; ++n) {
        auto* box = new QCheckBox(surface);
        box->setObjectName(CheckBoxName(SketchCheckBox(n)));
        box->setFont(small);
        box->hide();
        boxes_[size_t(n)] = box;
    }
    Box(SketchCheckBox::CornerReturnLeft)->setFixedHeight(15);
    Box(SketchCheckBox::CornerReturnRight)->setFixedHeight(15);
    Box(SketchCheckBox::BottomDetail)->setFixedSize(95, 15);
    frontViewLabel_ = MakeLabel(surface, MainControl::FrontViewLabel);
    jointLabel_ = MakeLabel(surface, MainControl::JointLabel);
}

QLineEdit* SketchFields::Field(SketchField field)
{
    const int number = FieldNumber(field);
    if (!IsSketchField(number))
        return nullptr;
    if (QLineEdit* made = fields_[size_t(number)])
        return made;
    auto* edit = new QLineEdit(surface_);
    edit->setObjectName(SketchFieldName(field));
    edit->setFont(SketchFont(surface_->font()));
    edit->setAlignment(Qt::AlignCenter);
    // The narrow fields must hold "1200.0" or "120.00": the text may use
    // the whole width inside the frame.
    edit->setTextMargins(-2, 0, -2, 0);
    edit->hide();  // the sketch places and shows the fields
    edit->setFixedSize(FieldSize(field));
    edit->setEnabled(enabled_);
    fields_[size_t(number)] = edit;
    // Behind the nearest field before it in the tab order.
    const std::vector<int>& order = TabOrder();
    for (auto it = std::find(order.begin(), order.end(), number); it != order.begin();) {
        --it;
        if (QLineEdit* before = fields_[size_t(*it)]) {
            QWidget::setTabOrder(before, edit);
            break;
        }
    }
    if (prepare_)
        prepare_(edit, field);
    return edit;
}

int SketchFields::NumberOf(const QObject* widget) const
{
    if (!widget)
        return 0;
    for (int n = 1; n < kSketchFieldSlots; ++n) {
        if (fields_[size_t(n)] == widget)
            return n;
    }
    return 0;
}

void SketchFields::ForEachMade(const std::function<void(SketchField, QLineEdit*)>& f) const
{
    for (int n : TabOrder()) {
        if (QLineEdit* edit = fields_[size_t(n)])
            f(FieldOfNumber(n), edit);
    }
}

QLabel* SketchFields::Label(MainControl label) const
{
    return label == MainControl::JointLabel       ? jointLabel_
           : label == MainControl::FrontViewLabel ? frontViewLabel_
                                                  : nullptr;
}

QLabel* SketchFields::LabelOfNumber(int number) const
{
    return number == 12 ? jointLabel_ : number == 9 ? frontViewLabel_ : nullptr;
}

void SketchFields::SetFieldSizes(int wide, int narrow, int height)
{
    wide_ = wide;
    narrow_ = narrow;
    height_ = height;
    ForEachMade([this](SketchField field, QLineEdit* edit) { edit->setFixedSize(FieldSize(field)); });
}

QSize SketchFields::FieldSize(SketchField field) const
{
    return {IsNarrowGeometryEdit(field) ? narrow_ : wide_, height_};
}

void SketchFields::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    ForEachMade([enabled](SketchField, QLineEdit* edit) { edit->setEnabled(enabled); });
    for (int n = 1; n < kSketchCheckBoxSlots; ++n)
        boxes_[size_t(n)]->setEnabled(enabled);
}

void SketchFields::HideAll()
{
    ForEachMade([](SketchField, QLineEdit* edit) { edit->hide(); });
    for (int n = 1; n < kSketchCheckBoxSlots; ++n)
        boxes_[size_t(n)]->hide();
}
