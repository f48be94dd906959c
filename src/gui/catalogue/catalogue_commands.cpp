/*
 * Opens the stock views and the parts list from the menu and carries a changed stock on into the
 * saved catalogue and the calculation. Both dialogs are created on first use and then kept, with
 * the main window as owner. After a stock dialog closes, ShowStock writes the stock list and,
 * where results are on screen, recalculates the position.
 */
#include "gui/catalogue/catalogue_commands.h"

#include "base/paths.h"
#include "document/position_document.h"
#include "gui/catalogue/parts_list_dialog.h"
#include "gui/catalogue/stock_dialog.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_services.h"
#include "gui/common/main_window_shell.h"
#include "model/design_state.h"

CatalogueCommands::CatalogueCommands(MainWindowShell& shell, QObject* parent) : QObject(parent), shell_(shell) {}

void CatalogueCommands::BindActions()
{
    MainActions& actions = shell_.Actions();
    actions.Bind(Action::StockViewKrt, [this] { ShowStock(StockDialogKind::Krt); });
    actions.Bind(Action::StockViewBq, [this] { ShowStock(StockDialogKind::Bq); });
    actions.Bind(Action::StockViewWy, [this] { ShowStock(StockDialogKind::Wy); });
    actions.Bind(Action::EmbeddedPartsList, [this] { ShowPartsList(); });
    ShowStockMode();
}

void CatalogueCommands::ShowStockMode()
{
    // Follows the state only when called, so it has to be called again after StockMode changes.
    shell_.Actions().SetEnabled(Action::StockViewMenu, shell_.Document().State().View.StockMode == 1);
}

StockDialog* CatalogueCommands::StockDialogInstance()
{
    if (!stockDialog_) {
        stockDialog_ = new StockDialog(shell_.Document(), shell_.Window());
        shell_.ApplyTextsTo(stockDialog_);
    }
    return stockDialog_;
}

PartsListDialog* CatalogueCommands::PartsListDialogInstance()
{
    if (!partsListDialog_) {
        // The prompts are passed as a function, so the dialog can ask the shell for them when it
        // needs them instead of holding on to those of its creation.
        partsListDialog_ = new PartsListDialog(
            shell_.Document(), [this]() -> Prompts& { return shell_.UserPrompts(); }, shell_.Window());
        shell_.ApplyTextsTo(partsListDialog_);
    }
    return partsListDialog_;
}

void CatalogueCommands::ShowStock(StockDialogKind kind)
{
    StockDialog* dialog = StockDialogInstance();
    // One dialog serves all three kinds, so the kind has to be set before each showing.
    dialog->ShowKind(kind);
    dialog->exec();
    // The stock lives in the data folder's catalogue file from now on.
    MainWindowServices& services = shell_.Services();
    const QString& start = shell_.Document().State().View.StartDirectory;
    // Written however the dialog was closed. An empty start directory means the program's data
    // folder.
    if (services.WriteStockList)
        services.WriteStockList(shell_.Document().State(), start.isEmpty() ? Paths::DataDir() : start);
    // Recalculates only when the user left with continue and the result view is showing; otherwise
    // no result on screen would be out of date.
    if (!dialog->ClosedByContinue() || !shell_.InResultView() || !services.RecalculateAndSave)
        return;
    PositionDocument& document = shell_.Document();
    // The flag goes from 1 to 0 for the first pass and back to 1 for the second. It therefore ends
    // as it began, and the next continue makes two passes again.
    if (document.State().View.StockRecalcPending == 1) {
        // Once with every size, then once with the stocked sizes.
        document.ApplyView([](ViewState& v) { v.StockRecalcPending = 0; });
        services.RecalculateAndSave();
        document.ApplyView([](ViewState& v) { v.StockRecalcPending = 1; });
        services.RecalculateAndSave();
    } else {
        services.RecalculateAndSave();
    }
}

void CatalogueCommands::ShowPartsList()
{
    PartsListDialogInstance()->exec();
}
