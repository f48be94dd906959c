#pragma once

#include "design/forms/krt_length_choice.h"
#include "gui/common/dialog_frame.h"

#include <QString>

#include <array>
#include <optional>

class PositionDocument;
class QPushButton;
class QRadioButton;
struct DesignContext;
struct DesignState;
struct TextResources;

// The KRT length choice: one radio button per offered height, a close
// button. There is no cancel; however it closes, the checked height counts.
// Document form TForm22.
class KrtLengthDialog : public VrkDialog {
    Q_OBJECT
public:
    explicit KrtLengthDialog(QWidget* parent = nullptr);

    // Shows the buttons of `choice` and checks its button.
    void SetChoice(const KrtLengthChoice& choice);
    // The button checked (1..5), also after the dialog closed.
    int CheckedButton() const;

    QRadioButton* HeightButton(int i) const { return heightButtons_[size_t(i)]; }  // 1..5
    QPushButton* CloseButton() const { return closeButton_; }

    void done(int result) override;

private:
    std::array<QRadioButton*, kKrtLengthButtonCount + 1> heightButtons_{};  // 1..5, element 0 unused
    QPushButton* closeButton_ = nullptr;
    int checked_ = 1;
};

// The KRT length choice of the anchor-design settings for KRT type `type`
// (1..4). Finds the heights the type may take (FindKrtHeightRange); with
// fewer than two steps nothing opens and the result is empty. Otherwise the
// dialog opens modally in the language of the last switch; on closing both
// heights of the type in `state` become the checked height, and the result
// is the type's designation with that height, the new caption of the type's
// choice. `settingsCaption` is that caption as it is now. Which button was
// checked is kept for the next opening, as in a form that lives all run.
std::optional<QString> ChooseKrtLength(QWidget* parent, DesignState& state, const DesignContext& context,
                                       const TextResources& texts, int type, const QString& settingsCaption);
// The same inside a transaction of the document ("KRT length"), nested in
// the one of the anchor-design settings that opens it. The choice has no
// cancel, so the transaction always commits.
std::optional<QString> ChooseKrtLength(QWidget* parent, PositionDocument& document, const DesignContext& context,
                                       const TextResources& texts, int type, const QString& settingsCaption);
