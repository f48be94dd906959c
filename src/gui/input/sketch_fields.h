#pragma once

#include "gui/common/main_window_controls.h"

#include <QSize>

#include <array>
#include <functional>

class QCheckBox;
class QObject;
class QLabel;
class QLineEdit;
class QWidget;

// The controls placed round the input sketch: the fields, the check boxes
// and the captions. Most fields stand hidden for openings that do not
// exist, so a field is made when it is first needed (the sketch places it
// or a command reaches it) and then kept; it takes its place in the tab
// order of all fields. The check boxes and captions are few and made at
// once.
class SketchFields {
public:
    // `prepare` gives a field made on demand what the made ones show
    // (colour, value, hint).
    SketchFields(QWidget* surface, std::function<void(QLineEdit*, SketchField)> prepare);

    // The field, made when it is first asked for.
    QLineEdit* Field(SketchField field);
    // The field when it has been made, else nullptr.
    QLineEdit* Made(SketchField field) const { return fields_[size_t(FieldNumber(field))]; }
    // The number of a made field, 0 for any other widget.
    int NumberOf(const QObject* widget) const;
    // Calls `f(field, edit)` for every made field in tab order.
    void ForEachMade(const std::function<void(SketchField, QLineEdit*)>& f) const;

    QCheckBox* Box(SketchCheckBox box) const { return boxes_[size_t(box)]; }
    // The captions the sketch places (FrontViewLabel, JointLabel).
    QLabel* Label(MainControl label) const;
    // The caption of the placement's label number (9 or 12).
    QLabel* LabelOfNumber(int number) const;

    // Field sizes: the narrow ones and the wide ones, all of one height.
    void SetFieldSizes(int wide, int narrow, int height);
    QSize FieldSize(SketchField field) const;
    // Enables or disables every field and check box, made or not.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // Hides every field and check box.
    void HideAll();

private:
    QWidget* surface_;
    std::function<void(QLineEdit*, SketchField)> prepare_;
    std::array<QLineEdit*, kSketchFieldSlots> fields_{};
    std::array<QCheckBox*, kSketchCheckBoxSlots> boxes_{};
    QLabel* frontViewLabel_ = nullptr;
    QLabel* jointLabel_ = nullptr;
    int wide_ = 0;
    int narrow_ = 0;
    int height_ = 0;
    bool enabled_ = true;
};
