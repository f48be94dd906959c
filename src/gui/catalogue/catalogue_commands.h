#pragma once

#include <QObject>

class MainWindowShell;
class PartsListDialog;
class StockDialog;
enum class StockDialogKind : int;

// The main window's commands of the article catalogue and the stock: the
// embedded-parts list and the stock dialog of each anchor system.
class CatalogueCommands : public QObject {
public:
    CatalogueCommands(MainWindowShell& shell, QObject* parent);

    void BindActions();
    // The stock dialog's submenu is offered while stock mode is on.
    void ShowStockMode();

    void ShowStock(StockDialogKind kind);
    void ShowPartsList();

    // Built on first use.
    StockDialog* StockDialogInstance();
    PartsListDialog* PartsListDialogInstance();

private:
    MainWindowShell& shell_;
    StockDialog* stockDialog_ = nullptr;
    PartsListDialog* partsListDialog_ = nullptr;
};
