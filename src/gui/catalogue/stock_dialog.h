#pragma once

#include "catalogue/forms/stock_buttons.h"
#include "gui/common/dialog_frame.h"

#include <array>
#include <map>

class PositionDocument;
class QCheckBox;
class QLabel;
class QTabWidget;
class QToolButton;

// Which anchor system the stock dialog shows.
enum class StockDialogKind : int { Krt = 1, Bq = 2, Wy = 3 };

// The stock dialog (document form TForm20): every standard size of one
// anchor system as a two-state button, pressed and green when in stock,
// released and red when not, with check boxes for a whole KRT row or a
// whole page. Every click writes its stock flags at once. A check box acts
// only on the user's own toggle while it is armed (the pointer came onto
// it and has not since been over its page's background); ticks set by the
// dialog itself never write.
class StockDialog : public VrkDialog {
    Q_OBJECT
public:
    StockDialog(PositionDocument& document, QWidget* parent);

    // Shows the page of `kind` filled from the flags (call before exec).
    void ShowKind(StockDialogKind kind);
    // Whether the dialog was left by its closing button ("Weiter"), which
    // asks for the recalculation; the title bar's close box does not.
    bool ClosedByContinue() const { return closedByContinue_; }

    QToolButton* Button(int number) const;
    QCheckBox* Box(StockCheckBox box) const { return boxes_[size_t(box)]; }
    QWidget* Page(StockPage page) const { return pages_[size_t(page)]; }
    bool Armed(StockCheckBox box) const { return armed_[size_t(box)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildKrtPage(QWidget* page);
    void BuildBqPage(QWidget* page);
    void BuildWyPage(QWidget* page, StockPage which);
    QToolButton* MakeButton(const StockButton& button, QWidget* page, int x, int y);
    QCheckBox* MakeBox(StockCheckBox box, QWidget* page, int x, int y);

    void RefreshPage(StockPage page);
    void ShowCell(QToolButton* button, int flag);
    void ClickCell(const StockButton& button);
    void ClickBox(StockCheckBox box, bool ticked);
    void PlaceLanguageLabels();
    void FitSelectAllBoxes();

    PositionDocument& document_;
    StockDialogKind kind_ = StockDialogKind::Krt;
    bool closedByContinue_ = false;
    QWidget* krtPage_ = nullptr;
    QWidget* bqPage_ = nullptr;
    QTabWidget* wyPages_ = nullptr;
    QLabel* krtDiameterHeader_ = nullptr;
    QLabel* bqDiameterHeader_ = nullptr;
    std::array<QWidget*, kStockPageCount> pages_{};
    std::array<QCheckBox*, kStockCheckBoxCount> boxes_{};
    std::array<bool, kStockCheckBoxCount> armed_{};
    std::map<int, QToolButton*> buttons_;
};
