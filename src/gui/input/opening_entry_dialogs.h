#pragma once

#include "gui/common/dialog_frame.h"
#include "input/entry/number_input.h"
#include "input/forms/opening_dialogs.h"

#include <functional>

class PositionDocument;
class Prompts;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The frame of the single-opening dialogs: rows of a label, an edit and its
// unit, the layer buttons "Öffnungslage" and OK / "Abbruch". The dialog
// edits a copy of the state; OK and "Abbruch" hand it back (Escape cancels).
// OpeningDialogMode decides on opening what the dialog works on.
class OpeningEntryDialog : public VrkDialog {
    Q_OBJECT
public:
    // The layer buttons: VS+TS, VS, TS.
    OpeningLayer ShownLayer() const;
    void ShowLayer(OpeningLayer layer);

    QLineEdit* Edit(int number) const;  // Edit1 .. by number
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

public slots:
    void reject() override { Cancel(); }

protected:
    OpeningEntryDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent);

    // A row: the label, the edit Edit<number> and, for a length, the unit
    // label (set to the display unit on opening); an angle shows "°".
    QLineEdit* AddRow(int labelNumber, const QString& text, int editNumber, int unitLabelNumber);
    QLineEdit* AddAngleRow(int labelNumber, const QString& text, int editNumber, const QString& hint);
    // The layer buttons and OK / "Abbruch" below the rows.
    void FinishLayout();

    ParsedNumber Parse(const QLineEdit* edit) const;
    const UnitSettings& Units() const;
    void ShowUnitNames();

    virtual void Accept() = 0;
    virtual void Cancel() = 0;

    PositionDocument& document_;

private:
    std::function<Prompts&()> prompts_;
    QGridLayout* grid_ = nullptr;
    QList<QLabel*> unitLabels_;
    QList<QLineEdit*> edits_;
    QRadioButton* layers_[3] = {};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// "Rechteckige Öffnung": X, Y, length and height of one rectangular opening
// and the layers it cuts.
// Document form TForm13.
class RectOpeningDialog : public OpeningEntryDialog {
    Q_OBJECT
public:
    RectOpeningDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent);

protected:
    void FillControls() override;
    void Accept() override;
    void Cancel() override;

private:
    void FieldLeft(RectEntryField field);
    QLineEdit* EditOf(RectEntryField field) const;

    RectOpeningEntry entry_;
};

// "Runde Öffnung": centre, diameter, start and end angle of one round
// opening and the layers it cuts.
// Document form TForm17.
class RoundOpeningDialog : public OpeningEntryDialog {
    Q_OBJECT
public:
    RoundOpeningDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent);

protected:
    void FillControls() override;
    void Accept() override;
    void Cancel() override;

private:
    void FieldLeft(RoundEntryField field);
    QLineEdit* EditOf(RoundEntryField field) const;

    RoundOpeningEntry entry_;
};
