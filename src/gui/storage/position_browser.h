#pragma once

#include "gui/common/dialog_frame.h"
#include "storage/forms/position_browser_form.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class PositionDocument;
class PositionFileControls;
class Prompts;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
struct DesignContext;

// What the position browser asks of the main window.
struct PositionBrowserActions {
    // The controls a position file sets besides the state.
    std::function<PositionFileControls&()> Controls;
    // After a position was opened for viewing: the input view shown, the
    // sketch redrawn, the geometry fields disabled.
    std::function<void()> AfterOpen;
    std::function<void(bool locked)> SetLockButtons;
    std::function<void(const QString&)> SetMainCaption;
    // The parts-list preview: the order list of the whole project (or of
    // the positions chosen), or the rows of a search.
    std::function<void(const BrowserSearch& search, bool orderList)> PreviewPartsList;
};

// The controls of the position browser by role.
enum class BrowserControl {
    Window,
    SearchGroup,
    PositionsRadio,
    PositionList,
    PositionListMenu,
    DeleteEntryItem,
    ArticleRadio,
    ArticleCombo,
    SleeveRadio,
    FlatRadio,
    KrtRadio,
    ReinforcementRadio,
    PinRadio,
    PinCombo,
    ShowAllRadio,
    PreviewGroup,
    PreviewButton,
    PrinterGroup,
    OrderListRadio,
    SelectedDataRadio,
    ResultGroup,
    CountLabel,
    CountEdit,
    UnitLabel,
    OpenButton,
    Grid,
    FirstButton,
    PriorButton,
    NextButton,
    LastButton,
    CloseButton,
};

// The project table row by row: searches, sorting by column title, the
// count of rows or pieces shown, the parts-list preview, and one position
// opened for viewing. A position is opened only when its file is there;
// until then the current position, its pieces and its path stay as they
// were, so the next save never goes to another position's file.
// Document form TForm9.
class PositionBrowser : public VrkDialog {
    Q_OBJECT
public:
    PositionBrowser(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
                    PositionBrowserActions actions, QWidget* parent);

    // Shows the browser modally; true when a position was opened.
    bool Run();

    int PositionOpened = 0;

    BrowserSearch Search() const;

    // The radio buttons of the search modes, in BrowserMode order.
    QRadioButton* ModeButton(BrowserMode mode) const { return modeButtons_[size_t(mode)]; }
    QComboBox* ArticleCombo() const { return articleCombo_; }
    QComboBox* PinCombo() const { return pinCombo_; }
    QListWidget* PositionList() const { return positionList_; }
    QTableWidget* Grid() const { return grid_; }
    QLineEdit* CountEdit() const { return countEdit_; }
    QLabel* UnitLabel() const { return unitLabel_; }
    QPushButton* OpenButton() const { return openButton_; }
    QPushButton* PreviewButton() const { return previewButton_; }
    QPushButton* CloseButton() const { return closeButton_; }
    QRadioButton* OrderListRadio() const { return orderListRadio_; }
    QRadioButton* SelectedDataRadio() const { return selectedDataRadio_; }

    // A click on the title of grid column `column`.
    void ClickTitle(int column);
    // Deletes the entry of the position list at its current index.
    void DeleteListEntry();

protected:
    void FillControls() override;

private:
    void ChooseMode(BrowserMode mode);
    void ShowRows();
    void TakeGridRow(int row);
    void AddListEntry(const QString& name);
    void Preview();
    void OpenPosition();
    int LanguageFlag() const;

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    PositionBrowserActions actions_;
    BrowserMode mode_ = BrowserMode::ShowAll;
    QString order_ = QString::fromLatin1(kDefaultOrder);
    std::vector<ProjectRow> rows_;

    std::array<QRadioButton*, 8> modeButtons_{};
    QComboBox* articleCombo_ = nullptr;
    QComboBox* pinCombo_ = nullptr;
    QListWidget* positionList_ = nullptr;
    QMenu* listMenu_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLineEdit* countEdit_ = nullptr;
    QLabel* unitLabel_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QRadioButton* orderListRadio_ = nullptr;
    QRadioButton* selectedDataRadio_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
