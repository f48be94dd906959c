/*
 * Holds the article list in a two-column grid that is a working copy of the catalogue rows in the
 * document's view state. FillControls loads the grid from the view, while an import or an opened
 * file replaces its rows. The edited rows reach the catalogue in done(), which also writes the
 * catalogue file; the settings menu and the stock that comes with an import change the view at
 * once through ApplyView. File errors go through Report, which takes its text from the language
 * table or from the German fallback.
 */
#include "gui/catalogue/parts_list_dialog.h"

#include "base/paths.h"
#include "base/prompts.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/cell_source.h"
#include "catalogue/forms/parts_list_import.h"
#include "document/position_document.h"
#include "gui/common/control_names.h"
#include "model/design_state.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order must match the rows of kNames below; a new control needs an entry at the same place in
// both.
enum class ListControl {
    Window,
    Grid,
    OkButton,
    FileMenu,
    OpenItem,
    SaveItem,
    SaveAsItem,
    ImportMenu,
    SpreadsheetItem,
    TextItem,
    ExitItem,
    SettingsMenu,
    OutputMenu,
    WithEbtItem,
    WithoutEbtItem,
    NameLengthMenu,
    Short8Item,
    LongItem,
};
using C = ListControl;

// ShowMarks looks four of these names up again as string literals, so a name changed here must be
// changed there too.
constexpr auto kNames = ControlNames<ListControl>({
    {C::Window, "Form19"},
    {C::Grid, "StringGrid1"},
    {C::OkButton, "BitBtn1"},
    {C::FileMenu, "Datei1"},
    {C::OpenItem, "ffnen1"},
    {C::SaveItem, "Speichern1"},
    {C::SaveAsItem, "Speichernunter1"},
    {C::ImportMenu, "Import1"},
    {C::SpreadsheetItem, "ExcelFormat1"},
    {C::TextItem, "ASCIIFormat1"},
    {C::ExitItem, "Beenden1"},
    {C::SettingsMenu, "Einstellungen1"},
    {C::OutputMenu, "AusgabemitEBT1"},
    {C::WithEbtItem, "mitEBT1"},
    {C::WithoutEbtItem, "ohneEBT1"},
    {C::NameLengthMenu, "EBTNamenlnge1"},
    {C::Short8Item, "bis8Zeichen1"},
    {C::LongItem, "mehrals8Zeichen1"},
});
// Stops the build when an enumerator and its table row are no longer at the same position.
static_assert(kNames.FollowsEnumOrder());

// The dialog's own messages (window texts "DialogTexts[i]"), German until
// the first language switch gives them.
const char* const kGermanTexts[] = {
    "",
    "Die Datei konnte nicht gelesen werden; die Liste bleibt unverändert.",
    "Die Datei enthält keine Artikelzeilen; die Liste bleibt unverändert.",
    "Die Datei konnte nicht geschrieben werden.",
};

}  // namespace

// Builds the controls but loads no rows; these come with FillControls. The prompts are held as a
// function and fetched when a message is shown, not at construction.
PartsListDialog::PartsListDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent)
    : VrkDialog(parent, DialogBehaviour{false, true, false}), document_(document), prompts_(std::move(prompts))
{
    kNames.Named(this, C::Window);
    setWindowTitle(QStringLiteral("Einbauteilliste"));
    BuildControls();
}

void PartsListDialog::BuildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 0, 8, 8);
    auto* bar = new QMenuBar(this);
    outer->setMenuBar(bar);

    auto* file = kNames.Named(bar->addMenu(QStringLiteral("Datei")), C::FileMenu);
    // Adds a named menu entry and connects it to a member function. A null slot leaves the action
    // unconnected, so that the caller can attach something else, as Exit and the settings choices
    // do.
    auto item = [this](QMenu* menu, ListControl control, const char* text, void (PartsListDialog::*slot)()) {
        QAction* a = kNames.Named(menu->addAction(QString::fromUtf8(text)), control);
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        return a;
    };
    item(file, C::OpenItem, "Öffnen", &PartsListDialog::OpenList);
    item(file, C::SaveItem, "Speichern", &PartsListDialog::SaveList);
    item(file, C::SaveAsItem, "Speichern unter", &PartsListDialog::SaveListAs);
    file->addSeparator();
    auto* import = kNames.Named(file->addMenu(QStringLiteral("Import")), C::ImportMenu);
    item(import, C::SpreadsheetItem, "Excel-Format", &PartsListDialog::ImportSpreadsheet);
    item(import, C::TextItem, "ASCII-Format", &PartsListDialog::ImportText);
    file->addSeparator();
    // accept() ends in the virtual done(), so this entry takes the list over just as the OK button
    // does.
    connect(item(file, C::ExitItem, "Beenden", nullptr), &QAction::triggered, this, &QDialog::accept);

    auto* settings = kNames.Named(bar->addMenu(QStringLiteral("Einstellungen")), C::SettingsMenu);
    auto* output = kNames.Named(settings->addMenu(QStringLiteral("Ausgabeliste")), C::OutputMenu);
    auto* nameLength = kNames.Named(settings->addMenu(QString::fromUtf8("EBT Namenlänge")), C::NameLengthMenu);
    // Two pairs of exclusive choices. The first pair sets ListWithEbt to 1 or 0, the second sets
    // EbtNameLength to 8 or 256.
    const struct {
        QMenu* menu;
        ListControl control;
        const char* text;
        std::function<void(ViewState&)> set;
    } choices[] = {
        {output, C::WithEbtItem, "mit EBT", [](ViewState& v) { v.ListWithEbt = 1; }},
        {output, C::WithoutEbtItem, "ohne EBT", [](ViewState& v) { v.ListWithEbt = 0; }},
        {nameLength, C::Short8Item, "bis 8 Zeichen", [](ViewState& v) { v.EbtNameLength = 8; }},
        {nameLength, C::LongItem, "mehr als 8 Zeichen", [](ViewState& v) { v.EbtNameLength = 256; }},
    };
    for (const auto& c : choices) {
        QAction* a = item(c.menu, c.control, c.text, nullptr);
        a->setCheckable(true);
        // The setter is copied into the lambda because the choices array is gone once
        // BuildControls returns. Qt has already flipped the clicked entry's own mark at this
        // point; ShowMarks sets both marks of the pair from the view again, so clicking the ticked
        // entry cannot leave the pair without a mark.
        connect(a, &QAction::triggered, this, [this, set = c.set] {
            document_.ApplyView(set);
            ShowMarks();
        });
    }

    // The ten rows are a start size. They have no items yet, which is why Rows() has to allow for
    // null cells.
    grid_ = kNames.Named(new QTableWidget(10, 2, this), C::Grid);
    grid_->setHorizontalHeaderLabels({QStringLiteral("  Artikelnummer"), QStringLiteral("Einbauteilnummer")});
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->verticalHeader()->setDefaultSectionSize(24);
    // Gives 2 * 150 + 60 = 360 pixels of width and 24 * 16 = 384 of height, the latter being
    // sixteen rows of the section size set above.
    grid_->setMinimumSize(2 * 150 + 60, 24 * 16);
    outer->addWidget(grid_);

    auto* buttons = new QHBoxLayout;
    auto* ok = kNames.Named(new QPushButton(QStringLiteral("OK"), this), C::OkButton);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    outer->addLayout(buttons);
}

// Searches the menus below the dialog by object name and returns null when no action has that
// name.
QAction* PartsListDialog::MenuItem(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name));
}

// Returns one entry for each grid row, blank ones included; a cell without an item gives an empty
// string. Callers that need real articles must filter, as done() does.
std::vector<CatalogueEntry> PartsListDialog::Rows() const
{
    std::vector<CatalogueEntry> rows;
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const QTableWidgetItem* a = grid_->item(r, 0);
        const QTableWidgetItem* n = grid_->item(r, 1);
        rows.push_back({a ? a->text() : QString(), n ? n->text() : QString()});
    }
    return rows;
}

// With keepLaterRows the grid can grow but not shrink: four entries put into ten rows overwrite
// rows 0 to 3 and leave 4 to 9 alone. Without it the grid is emptied first and ends with exactly
// four rows.
void PartsListDialog::SetRows(const std::vector<CatalogueEntry>& rows, bool keepLaterRows)
{
    if (!keepLaterRows)
        grid_->setRowCount(0);
    if (grid_->rowCount() < int(rows.size()))
        grid_->setRowCount(int(rows.size()));
    // The grid owns the items handed to setItem and deletes those they replace.
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* article = new QTableWidgetItem(rows[i].Article);
        // Only the names are edited in place.
        article->setFlags(article->flags() & ~Qt::ItemIsEditable);
        grid_->setItem(int(i), 0, article);
        grid_->setItem(int(i), 1, new QTableWidgetItem(rows[i].Name));
    }
}

// Brings the grid, its headings and the menu marks in line with the view. Clearing the file name
// makes the next Save ask for one instead of writing to the file of an earlier session.
void PartsListDialog::FillControls()
{
    saveFileName_.clear();
    const ViewState& v = document_.State().View;
    const bool german = v.LanguageFlag != 2;
    grid_->setHorizontalHeaderLabels(
        german ? QStringList{QStringLiteral("  Artikelnummer"), QStringLiteral("Einbauteilnummer")}
               : QStringList{QStringLiteral("  Article no."), QStringLiteral("Mounting part no.")});
    // Rows after the catalogue's stay from an earlier import.
    SetRows(CatalogueEntries(v), true);
    ShowMarks();
}

// Derives the marks from the view instead of toggling them. A ListWithEbt other than 0 counts as
// "with", and a name length other than 8 counts as long, so a stored 256 ticks the second entry.
void PartsListDialog::ShowMarks()
{
    const ViewState& v = document_.State().View;
    MenuItem("mitEBT1")->setChecked(v.ListWithEbt != 0);
    MenuItem("ohneEBT1")->setChecked(v.ListWithEbt == 0);
    MenuItem("bis8Zeichen1")->setChecked(v.EbtNameLength == 8);
    MenuItem("mehrals8Zeichen1")->setChecked(v.EbtNameLength != 8);
}

// The index must lie within kGermanTexts, 0 to 3. A missing property, a list that is too short or
// an empty entry all give an empty text here and lead to the German one.
QString PartsListDialog::DialogText(int index) const
{
    const QStringList texts = property("DialogTexts").toStringList();
    const QString text = texts.value(index);
    return text.isEmpty() ? QString::fromUtf8(kGermanTexts[index]) : text;
}

// The detail, if there is one, follows the message after a blank line.
void PartsListDialog::Report(int textIndex, const QString& detail)
{
    const QString text =
        detail.isEmpty() ? DialogText(textIndex) : DialogText(textIndex) + QStringLiteral("\n\n") + detail;
    prompts_().Message(text, windowTitle(), PromptIcon::Error);
}

// An installed chooser replaces the file dialogs completely. In both cases an empty result means
// that nothing was chosen, and the callers then return without a change.
QString PartsListDialog::ChooseFile(FileChoice choice)
{
    if (chooseFile_)
        return chooseFile_(choice);
    switch (choice) {
    case FileChoice::Import:
        return QFileDialog::getOpenFileName(this, QString(), Paths::DataDir(), QStringLiteral("Excel (*.xlsx *.xls)"));
    case FileChoice::TextImport:
        return QFileDialog::getOpenFileName(this, QString(), Paths::DataDir(), QStringLiteral("txt (*.txt)"));
    case FileChoice::Open:
        return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("ebt (*.ebt)"));
    case FileChoice::SaveAs: {
        // Built by hand because the static save function of QFileDialog offers no default suffix;
        // with it, a typed "liste" becomes "liste.ebt".
        QFileDialog dialog(this, QString(), QString(), QStringLiteral("ebt (*.ebt)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("ebt"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
    }
    return QString();
}

void PartsListDialog::ImportSpreadsheet()
{
    const QString path = ChooseFile(FileChoice::Import);
    if (path.isEmpty())
        return;
    // Read whole before anything is replaced: a failed or empty import
    // leaves the list and the stock as they were.
    const auto cells = OpenSpreadsheet(path);
    if (!cells) {
        Report(1, cells.error().ToString());
        return;
    }
    const ViewState& v = document_.State().View;
    const PartsListImport import = ReadSpreadsheetRows(**cells, v.ArticlePrefix);
    if (!import.HasRows()) {
        Report(2, QString());
        return;
    }
    SetRows(import.Rows, false);
    // The imported stock goes into the document now, whereas the rows just shown wait in the grid
    // until done().
    document_.ApplyView([&](ViewState& view) { ApplyImportedStock(view, import); });
}

void PartsListDialog::ImportText()
{
    const QString path = ChooseFile(FileChoice::TextImport);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Report(1, file.errorString());
        return;
    }
    // An article list is small; a file far larger is no list.
    const QByteArray bytes = file.read(16 * 1024 * 1024);
    // The read above stops after 16 * 1024 * 1024 = 16777216 bytes, so that is the most that gets
    // parsed. As with the spreadsheet, an import without rows is reported before the grid is
    // touched.
    const PartsListImport import = ReadTextRows(bytes, document_.State().View.ArticlePrefix);
    if (!import.HasRows()) {
        Report(2, QString());
        return;
    }
    SetRows(import.Rows, false);
    document_.ApplyView([&](ViewState& view) { ApplyImportedStock(view, import); });
}

// Replaces the grid's rows and leaves the document alone until done(). saveFileName_ is not set
// here, so a later Save does not write to the opened file on its own.
void PartsListDialog::OpenList()
{
    const QString path = ChooseFile(FileChoice::Open);
    if (path.isEmpty())
        return;
    const auto rows = LoadEbtTable(path, document_.State().View.EbtNameLength);
    if (!rows) {
        Report(1, rows.error().ToString());
        return;
    }
    SetRows(*rows, false);
}

// SaveList and SaveListAs call each other, but no further than once: SaveListAs returns on an
// empty path and otherwise sets the name before it comes back. After a failed write the name is
// kept, and the next Save tries the same file again.
void PartsListDialog::SaveList()
{
    if (saveFileName_.isEmpty()) {
        SaveListAs();
        return;
    }
    const auto saved = SaveEbtTable(saveFileName_, Rows(), document_.State().View.EbtNameLength);
    if (!saved)
        Report(3, saved.error().ToString());
}

void PartsListDialog::SaveListAs()
{
    const QString path = ChooseFile(FileChoice::SaveAs);
    if (path.isEmpty())
        return;
    saveFileName_ = path;
    SaveList();
}

// accept() and reject() both end here, so OK, the Exit entry, Escape and the title bar's close
// button share this path.
void PartsListDialog::done(int result)
{
    // Every way out takes the list over; a list without any article number
    // would empty the catalogue and its file, so it changes neither.
    const std::vector<CatalogueEntry> rows = Rows();
    // Read once, so that the catalogue rows and the file are made with the same name length.
    const int nameLength = document_.State().View.EbtNameLength;
    const std::vector<CatalogueEntry> taken = CatalogueRowsFromList(rows, nameLength);
    bool replaced = false;
    document_.ApplyView([&](ViewState& v) { replaced = ReplaceCatalogueRows(v, taken); });
    if (replaced) {
        // The catalogue file lies in the view's start directory if one is set, otherwise in the
        // default data location.
        const QString& start = document_.State().View.StartDirectory;
        saveFileName_ = start.isEmpty() ? Paths::DataFile(QString::fromLatin1(kCatalogueFileName))
                                        : QDir(start).filePath(QString::fromLatin1(kCatalogueFileName));
        // The file gets the grid's rows as they stand, while the catalogue got the converted ones
        // in taken.
        const auto saved = SaveEbtTable(saveFileName_, rows, nameLength);
        if (!saved)
            Report(3, saved.error().ToString());
    }
    // Called last, so an error message still appears over the open dialog; a failed write does not
    // keep it from closing.
    VrkDialog::done(result);
}
