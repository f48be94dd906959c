#pragma once

// The companion's main window (document form TMain_F): the welcome panel,
// the designation rows of an imported exchange drawing, the options, and
// the hand-over files written when it closes.

#include "companion/core/companion_options.h"
#include "companion/core/drawing_rows.h"

#include <QMainWindow>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace brelt {

class AboutBox;
class CompanionEnvironment;
class LabelledEdit;

class CompanionWindow final : public QMainWindow {
public:
    // The start directory is fixed here for the whole run: the exchange
    // folder falls back to it, whatever folder a dialog visited since.
    CompanionWindow(CompanionEnvironment& environment, QString startDirectory, QWidget* parent = nullptr);
    ~CompanionWindow() override;

    // Runs at the first showing and again after the about box closes.
    void Activate();

    int ImportMode() const { return importMode_; }
    QString ExchangeFolderNow() const;
    // Where the open dialog of the drawing starts: the folder of the last
    // drawing, else the exchange folder.
    QString DrawingFolder() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QLabel* label = nullptr;
        QLabel* article = nullptr;
        QLineEdit* ebt = nullptr;
    };
    enum class OptionEdit { CornerBarDiameter, CornerBarCount, CornerBarLength, FieldBarDiameter, Count };

    void BuildMenus();
    void BuildToolBar();
    QWidget* BuildWelcomePanel();
    QWidget* BuildRowsPanel();

    void SetDefaultOptions();
    void ReadSettings(const QString& path);
    void ApplyLanguage();
    void ApplyEbtNameLength();
    void ShowOptions();
    void SelectCover();
    void SetPenChange(int flag);
    void SetEbtNameLength(int length);
    void SetLanguage(int language);

    void Import();
    void ImportOnly();
    void ShowRows(const DrawingImport& import);
    void ChooseCadProgram();
    void ShowAbout(int infoMode);
    bool TakeOptionEdit(OptionEdit which);
    void ShowCadPathAsLink(bool hovered);
    // The active CAD path in its label, elided in the middle to the panel's
    // width, whole in the tooltip.
    void ShowActiveCadPath();

    QChar DecimalSeparator() const;

    CompanionEnvironment& environment_;
    const QString startDirectory_;

    // State of the run.
    CompanionSettings settings_;  // options and the project folder
    QString activeCadPath_;
    QString drawingFileName_;
    int importMode_ = 0;
    int importDone_ = 0;
    int infoMode_ = 1;
    QString messageCaption_, blankPathMessage_, cadPathPrompt_;

    // The drawing's rows as imported; the slots outlive an import.
    DesignationSlots slots_;
    int anchorSystem_ = 0;
    int designationCount_ = 0;
    int pinSlot_ = 1;
    std::array<QString, kPinRow + 1> served_;
    std::array<int, kPinRow + 1> rowSlot_{};  // the slot a row's edit was filled from, 0 none
    std::array<QString, kMaxDesignations + 1> fileEbtNumbers_;
    bool activated_ = false;

    // Controls.
    QToolButton* importButton_ = nullptr;
    QToolButton* exitButton_ = nullptr;
    QWidget* cadPathPanel_ = nullptr;
    QLabel* cadPathCaption_ = nullptr;
    QLabel* cadPathLabel_ = nullptr;
    QWidget* welcomePanel_ = nullptr;
    QWidget* rowsPanel_ = nullptr;
    QLabel* articleHead_ = nullptr;
    QLabel* ebtHead_ = nullptr;
    std::array<Row, kPinRow + 1> rows_{};
    QWidget* cornerBarPanel_ = nullptr;
    QCheckBox* cornerBarsBox_ = nullptr;
    QWidget* meshPanel_ = nullptr;
    QCheckBox* meshBox_ = nullptr;
    std::array<LabelledEdit*, int(OptionEdit::Count)> optionEdits_{};
    QLabel* coverLabel_ = nullptr;
    QComboBox* coverCombo_ = nullptr;
    QLabel* coverUnit_ = nullptr;
    QPushButton* continueButton_ = nullptr;
    QAction* germanAction_ = nullptr;
    QAction* englishAction_ = nullptr;
    QAction* penChangeAction_ = nullptr;
    QAction* penKeepAction_ = nullptr;
    QAction* shortNamesAction_ = nullptr;
    QAction* longNamesAction_ = nullptr;
    AboutBox* about_ = nullptr;
};

}  // namespace brelt
