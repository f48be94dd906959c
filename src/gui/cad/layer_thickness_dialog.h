#pragma once

#include "cad/forms/layer_thickness_check.h"
#include "gui/common/dialog_frame.h"

#include <array>

class MakerContact;
class Prompts;
class QLineEdit;
class QPushButton;
struct MessageCatalogue;
struct PositionInput;

// The layer-thickness check of the CAD import: shown when an imported
// element's thicknesses lie outside what the design covers. The three
// fields show them, red where out of range; the user corrects them and
// takes them over ("Übernehmen", enabled once all three are in range), or
// leaves with the imported values ("Beenden"). The fields of `input` follow
// every edit while the dialog is open; any way out other than "Übernehmen"
// puts back the values the dialog opened with.
// Document form TDreiD_Import.
class LayerThicknessDialog : public VrkDialog {
    Q_OBJECT
public:
    LayerThicknessDialog(PositionInput& input, const MessageCatalogue& messages, Prompts& prompts,
                         const MakerContact& maker, int language, QWidget* parent = nullptr);

    // True once "Übernehmen" closed the dialog.
    bool Applied() const { return applied_; }

    QLineEdit* Edit(ImportLayer layer) const { return edits_[size_t(layer)]; }
    QPushButton* ApplyButton() const { return applyButton_; }
    QPushButton* ExitButton() const { return exitButton_; }
    LinkLabel* MailLabel() const { return mailLink_; }
    bool Valid(ImportLayer layer) const { return valid_[size_t(layer)]; }

    void done(int result) override;

protected:
    void FillControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LeaveField(ImportLayer layer);
    void ShowValidity(ImportLayer layer);
    void CloseByButton(bool apply);

    PositionInput& input_;
    const MessageCatalogue& messages_;
    Prompts& prompts_;
    int language_ = 1;
    std::array<QLineEdit*, 4> edits_{};  // by ImportLayer, element 0 unused
    std::array<bool, 4> valid_{};
    QLineEdit* focusStop_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    LinkLabel* mailLink_ = nullptr;
    ImportThicknesses saved_{};
    bool enterPressed_ = false;
    bool applied_ = false;
    bool closingByButton_ = false;
    bool closing_ = false;  // no field exits while the dialog goes
};
