#pragma once

#include "document/position_document.h"
#include "gui/common/dialog_frame.h"
#include "transport/forms/transport_anchor_settings.h"

#include <array>
#include <functional>
#include <optional>

class Prompts;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
struct DesignContext;

// "Transportankereinstellungen": system and variant of the transport
// anchors, the load cases at the plant and on site, load class, length and
// material, with the article and embedded-part numbers and the site
// strands. Every choice takes effect at once and recomputes the anchors;
// the dialog works inside one transaction of the document, committed when
// it closes. Document form TForm24.
class TransportAnchorSettingsDialog : public VrkDialog {
    Q_OBJECT
public:
    TransportAnchorSettingsDialog(PositionDocument& document, const DesignContext& context,
                                  std::function<Prompts&()> prompts, QWidget* parent);

    QComboBox* List(TransportList list) const { return lists_[size_t(list)]; }
    QLineEdit* ArticleEdit() const { return articleEdit_; }

    void done(int result) override;

protected:
    void FillControls() override;

private:
    QWidget* BuildTab(TransportTab tab);
    QWidget* BuildGeneralTab();
    QWidget* BuildReinforcementTab();
    // Runs one of the form's rules on the position, then shows the result.
    void Act(const std::function<void(DesignState&)>& rule);
    void ShowState();
    TransportSettingsTexts Texts() const;
    DesignState& State() { return transaction_->State(); }

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    std::optional<PositionDocument::Transaction> transaction_;
    TransportSettingsForm form_;

    std::array<QToolButton*, 5> systemButtons_{};
    std::array<QComboBox*, 14> lists_{};
    std::array<std::array<QRadioButton*, 3>, 2> pullButtons_{};
    std::array<QRadioButton*, 2> angleModeButtons_{};
    std::array<QRadioButton*, 2> hookModeButtons_{};
    std::array<QLineEdit*, 2> hookEdits_{};
    std::array<QLineEdit*, 2> hookAngleEdits_{};
    std::array<QLabel*, 6> siteLabels_{};
    QComboBox* countList_ = nullptr;
    QLineEdit* weightEdit_ = nullptr;
    QLineEdit* areaEdit_ = nullptr;
    QCheckBox* cadExportBox_ = nullptr;
    QCheckBox* slingPictureBox_ = nullptr;
    QCheckBox* obliqueStirrupBox_ = nullptr;
    QCheckBox* transverseStirrupBox_ = nullptr;
    QLineEdit* articleEdit_ = nullptr;
    QLineEdit* ebtEdit_ = nullptr;
    QTabWidget* tabs_ = nullptr;
};
