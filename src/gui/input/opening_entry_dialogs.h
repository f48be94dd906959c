#pragma once

#include "gui/common/dialog_frame.h"
#include "gui/common/dialog_transaction.h"
#include "input/entry/number_input.h"
#include "input/forms/opening_dialogs.h"

#include <array>
#include <functional>

class PositionDocument;
class Prompts;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The controls of the rectangular and the round opening dialog by role;
// each dialog has the rows of its own fields.
enum class OpeningEntryControl {
    Window,
    ValuesFrame,
    YLabel,
    YEdit,
    YUnit,
    XLabel,
    XEdit,
    XUnit,
    HeightLabel,
    HeightEdit,
    HeightUnit,
    LengthLabel,
    LengthEdit,
    LengthUnit,
    DiameterLabel,
    DiameterEdit,
    DiameterUnit,
    StartAngleLabel,
    StartAngleEdit,
    StartAngleDegrees,
    EndAngleLabel,
    EndAngleEdit,
    EndAngleDegrees,
    LayerFrame,
    LayerLabel,
    BothLayersButton,
    FacingLayerButton,
    BearingLayerButton,
    OkButton,
    CancelButton,
};

// The frame of the single-opening dialogs: rows of a label, an edit and its
// unit, the layer buttons "Öffnungslage" and OK / "Abbruch". The dialog
// keeps what is typed in its entry; OK stores it into the opening in one
// step of the position, "Abbruch" (and Escape) stores nothing.
// OpeningDialogMode decides on opening what the dialog works on.
class OpeningEntryDialog : public VrkDialog {
    Q_OBJECT
public:
    // The layer buttons: VS+TS, VS, TS.
    OpeningLayer ShownLayer() const;
    void ShowLayer(OpeningLayer layer);

    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

public slots:
    void reject() override { Cancel(); }

protected:
    // `names` gives each control of the dialog its document name.
    OpeningEntryDialog(PositionDocument& document, std::function<Prompts&()> prompts,
                       std::function<QString(OpeningEntryControl)> names, QWidget* parent);

    // A row: the label, the edit and, for a length, the unit label (set to
    // the display unit on opening); an angle shows "°".
    QLineEdit* AddLengthRow(OpeningEntryControl label, const QString& text, OpeningEntryControl edit,
                            OpeningEntryControl unit);
    QLineEdit* AddAngleRow(OpeningEntryControl label, const QString& text, OpeningEntryControl edit,
                           OpeningEntryControl degrees, const QString& hint);
    // The layer buttons and OK / "Abbruch" below the rows.
    void FinishLayout();

    ParsedNumber Parse(const QLineEdit* edit) const;
    const UnitSettings& Units() const;
    void ShowUnitNames();

    // Takes the fields and stores them (OK), or closes storing nothing.
    virtual void Accept() = 0;
    virtual void Cancel() = 0;

    PositionDocument& document_;
    DialogTransaction transaction_;

private:
    QLabel* AddRowLabel(OpeningEntryControl label, const QString& text, QLineEdit* edit);

    std::function<Prompts&()> prompts_;
    std::function<QString(OpeningEntryControl)> names_;
    QGridLayout* grid_ = nullptr;
    QList<QLabel*> unitLabels_;
    std::array<QRadioButton*, 3> layerButtons_{};  // by OpeningLayer
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// The entries the two dialogs work on.
struct RectOpeningKind {
    using Entry = RectOpeningEntry;
    using Field = RectEntryField;
    static constexpr std::size_t FieldCount = 4;
};
struct RoundOpeningKind {
    using Entry = RoundOpeningEntry;
    using Field = RoundEntryField;
    static constexpr std::size_t FieldCount = 5;
};

// What the rectangular and the round dialog do alike: opening proposes an
// entry and shows it, leaving a field takes it in and shows it as taken, OK
// takes every field and stores the opening in one step, "Abbruch" ends the
// mode and changes no opening.
template <class Kind>
class OpeningEntryDialogOf : public OpeningEntryDialog {
public:
    QLineEdit* FieldEdit(typename Kind::Field field) const { return fieldEdits_[size_t(field)]; }

protected:
    using OpeningEntryDialog::OpeningEntryDialog;

    // Each field is taken in when it is left; once the rows are made.
    void TakeFieldsOnLeaving();

    void FillControls() override;
    void Accept() override;
    void Cancel() override;

    std::array<QLineEdit*, Kind::FieldCount> fieldEdits_{};

private:
    void LeaveField(typename Kind::Field field);

    typename Kind::Entry entry_;
};

extern template class OpeningEntryDialogOf<RectOpeningKind>;
extern template class OpeningEntryDialogOf<RoundOpeningKind>;

// "Rechteckige Öffnung": X, Y, length and height of one rectangular opening
// and the layers it cuts.
// Document form TForm13.
class RectOpeningDialog : public OpeningEntryDialogOf<RectOpeningKind> {
    Q_OBJECT
public:
    RectOpeningDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent);
};

// "Runde Öffnung": centre, diameter, start and end angle of one round
// opening and the layers it cuts.
// Document form TForm17.
class RoundOpeningDialog : public OpeningEntryDialogOf<RoundOpeningKind> {
    Q_OBJECT
public:
    RoundOpeningDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent);
};
