#pragma once

#include "catalogue/article_catalogue.h"
#include "gui/common/dialog_frame.h"

#include <functional>
#include <vector>

class PositionDocument;
class Prompts;
class QAction;
class QTableWidget;

// The embedded-parts list (document form TForm19): the article catalogue as
// a list of article numbers and EBT names. The names can be edited, the
// list saved to and opened from ".ebt" files, and replaced by an import
// from a spreadsheet (".xlsx", ".xls") or a text file. Closing always
// takes the list into the catalogue and writes the data folder's
// catalogue file; a list without any article number changes neither.
class PartsListDialog : public VrkDialog {
    Q_OBJECT
public:
    enum class FileChoice { Import, TextImport, Open, SaveAs };
    // Asks for a file; empty when the user cancels. Tests answer in its place.
    using FileChooser = std::function<QString(FileChoice)>;

    PartsListDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent);

    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // The list's rows from row 1, as they stand.
    std::vector<CatalogueEntry> Rows() const;
    QTableWidget* Grid() const { return grid_; }
    QAction* MenuItem(const char* name) const;

    void ImportSpreadsheet();
    void ImportText();
    void OpenList();
    void SaveList();
    void SaveListAs();

    void done(int result) override;

protected:
    void FillControls() override;

private:
    void BuildControls();
    void SetRows(const std::vector<CatalogueEntry>& rows, bool keepLaterRows);
    void ShowMarks();
    void Report(int textIndex, const QString& detail);
    QString DialogText(int index) const;
    QString ChooseFile(FileChoice choice);

    PositionDocument& document_;
    std::function<Prompts&()> prompts_;
    FileChooser chooseFile_;
    QTableWidget* grid_ = nullptr;
    QString saveFileName_;
};
