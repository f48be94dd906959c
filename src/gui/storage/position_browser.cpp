/*
 * Searches the project table by position, article, anchor kind or pin, shows the hits in a grid
 * and opens the chosen position. Run shows the dialog; FillControls loads the combos and starts
 * with ShowAll. ChooseMode sets mode_, from which Search() builds the query; ShowRows runs it with
 * order_ and fills rows_ and the grid together, so a grid row number is also the index into rows_.
 * OpenPosition loads into a copy of the state, replaces the document's with it and sets
 * PositionOpened, which Run reads after the dialog has closed to decide on the follow-up actions.
 */
#include "gui/storage/position_browser.h"

#include "base/prompts.h"
#include "document/position_document.h"
#include "gui/common/control_names.h"
#include "model/design_context.h"
#include "storage/forms/position_dialogs.h"
#include "storage/project_table.h"
#include "texts/composed_texts.h"
#include "texts/message_boxes.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto kNames = ControlNames<BrowserControl>({
    {BrowserControl::Window, "Form9"},
    {BrowserControl::SearchGroup, "GroupBox2"},
    {BrowserControl::PositionsRadio, "RadioButton5"},
    {BrowserControl::PositionList, "ListBox1"},
    {BrowserControl::PositionListMenu, "PopupMenu1"},
    {BrowserControl::DeleteEntryItem, "Lschen1"},
    {BrowserControl::ArticleRadio, "RadioButton6"},
    {BrowserControl::ArticleCombo, "ComboBox1"},
    {BrowserControl::SleeveRadio, "RadioButton8"},
    {BrowserControl::FlatRadio, "RadioButton7"},
    {BrowserControl::KrtRadio, "RadioButton3"},
    {BrowserControl::ReinforcementRadio, "RadioButton4"},
    {BrowserControl::PinRadio, "RadioButton9"},
    {BrowserControl::PinCombo, "ComboBox2"},
    {BrowserControl::ShowAllRadio, "RadioButton10"},
    {BrowserControl::PreviewGroup, "GroupBox1"},
    {BrowserControl::PreviewButton, "BitBtn2"},
    {BrowserControl::PrinterGroup, "GroupBox3"},
    {BrowserControl::OrderListRadio, "RadioButton1"},
    {BrowserControl::SelectedDataRadio, "RadioButton2"},
    {BrowserControl::ResultGroup, "GroupBox4"},
    {BrowserControl::CountLabel, "Label1"},
    {BrowserControl::CountEdit, "Edit2"},
    {BrowserControl::UnitLabel, "Label2"},
    {BrowserControl::OpenButton, "BitBtn5"},
    {BrowserControl::Grid, "DBGrid1"},
    {BrowserControl::FirstButton, "NavigatorFirst"},
    {BrowserControl::PriorButton, "NavigatorPrior"},
    {BrowserControl::NextButton, "NavigatorNext"},
    {BrowserControl::LastButton, "NavigatorLast"},
    {BrowserControl::CloseButton, "BitBtn1"},
});
// A new control needs its row at the same place as in the enum, or this stops the build.
static_assert(kNames.FollowsEnumOrder());

// The grid's columns (their titles come with the window texts).
struct GridColumn {
    // The table field behind the column, handed to NextSortOrder when the column's title is
    // clicked.
    const char* field;
    int width;
};
// The column order is shared with CellTexts, and ShowRows right-aligns columns 1 and 3, the two
// numbers, by index; moving a column means changing all three places.
constexpr GridColumn kColumns[] = {
    {"EBTposition", 225}, {"Posanzahl", 53},    {"ArtikelBez", 120},
    {"Artanzahl", 53},    {"Bezeichnung", 150}, {"BearbNum", 175},
};

// Gives one text per entry of kColumns; ShowRows puts text c into column c, with nothing to check
// it against the field name.
QStringList CellTexts(const ProjectRow& r)
{
    return {r.Position, QString::number(r.Quantity), r.Article, QString::number(r.Count), r.Designation, r.PartNumber};
}

}  // namespace

// Builds and connects the widgets without reading project data, which waits for FillControls. Any
// of the actions may be empty, as each is tested before it is called.
PositionBrowser::PositionBrowser(PositionDocument& document, const DesignContext& context,
                                 std::function<Prompts&()> prompts, PositionBrowserActions actions, QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts)),
      actions_(std::move(actions))
{
    kNames.Named(this, BrowserControl::Window);
    setWindowTitle(QStringLiteral("Bearbeitung der Positionen"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(10);

    // Left: the searches, the preview, the printed list and the count.
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    auto* search = kNames.Named(new QGroupBox(QStringLiteral("Suchen nach"), this), BrowserControl::SearchGroup);
    auto* searchLayout = new QGridLayout(search);
    searchLayout->setVerticalSpacing(4);
    // Serves twice: to create the buttons here and to connect them at the end. A mode left out
    // would have no button in modeButtons_, though the texts and the layout below reach for it
    // through ModeButton.
    const std::pair<BrowserMode, BrowserControl> radios[] = {
        {BrowserMode::ShowAll, BrowserControl::ShowAllRadio},
        {BrowserMode::Positions, BrowserControl::PositionsRadio},
        {BrowserMode::Article, BrowserControl::ArticleRadio},
        {BrowserMode::FlatAnchors, BrowserControl::FlatRadio},
        {BrowserMode::SleeveAnchors, BrowserControl::SleeveRadio},
        {BrowserMode::KrtAnchors, BrowserControl::KrtRadio},
        {BrowserMode::AddedReinforcement, BrowserControl::ReinforcementRadio},
        {BrowserMode::Pins, BrowserControl::PinRadio},
    };
    // The shared parent makes the radio buttons exclude one another, so just one search is marked
    // at a time.
    for (const auto& [mode, control] : radios)
        modeButtons_[size_t(mode)] = kNames.Named(new QRadioButton(search), control);
    ModeButton(BrowserMode::Positions)->setText(QStringLiteral("Positions - Nummern"));
    ModeButton(BrowserMode::Article)->setText(QStringLiteral("Artikel - Nummern"));
    ModeButton(BrowserMode::SleeveAnchors)->setText(QStringLiteral("BQ"));
    ModeButton(BrowserMode::FlatAnchors)->setText(QStringLiteral("WY"));
    ModeButton(BrowserMode::KrtAnchors)->setText(QStringLiteral("KRT"));
    ModeButton(BrowserMode::AddedReinforcement)->setText(QStringLiteral("Zulagebewehrung"));
    ModeButton(BrowserMode::Pins)->setText(QStringLiteral("Nadeln"));
    ModeButton(BrowserMode::ShowAll)->setText(QStringLiteral("alles Darstellen"));

    positionList_ = kNames.Named(new QListWidget(search), BrowserControl::PositionList);
    positionList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    positionList_->setFixedSize(140, 150);
    // Without this policy the list does not emit customContextMenuRequested, and the delete menu
    // would not open.
    positionList_->setContextMenuPolicy(Qt::CustomContextMenu);
    listMenu_ = kNames.Named(new QMenu(this), BrowserControl::PositionListMenu);
    QAction* deleteEntry = listMenu_->addAction(QStringLiteral("Löschen"));
    deleteEntry->setObjectName(kNames.Name(BrowserControl::DeleteEntryItem));
    articleCombo_ = kNames.Named(new QComboBox(search), BrowserControl::ArticleCombo);
    pinCombo_ = kNames.Named(new QComboBox(search), BrowserControl::PinCombo);
    for (QComboBox* combo : {articleCombo_, pinCombo_}) {
        combo->setMinimumWidth(150);
        // The combos are still empty here and widen when FillControls adds their entries.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }

    // The row number is raised with the last item of a grid row, so a radio button and its combo
    // share one row.
    int row = 0;
    searchLayout->addWidget(ModeButton(BrowserMode::Positions), row++, 0, 1, 2);
    searchLayout->addWidget(positionList_, row++, 0, 1, 2, Qt::AlignLeft);
    searchLayout->addWidget(ModeButton(BrowserMode::Article), row, 0);
    searchLayout->addWidget(articleCombo_, row++, 1);
    auto* kinds = new QHBoxLayout;
    for (BrowserMode mode : {BrowserMode::SleeveAnchors, BrowserMode::FlatAnchors, BrowserMode::KrtAnchors})
        kinds->addWidget(ModeButton(mode));
    kinds->addStretch(1);
    searchLayout->addLayout(kinds, row++, 0, 1, 2);
    searchLayout->addWidget(ModeButton(BrowserMode::AddedReinforcement), row++, 0, 1, 2);
    searchLayout->addWidget(ModeButton(BrowserMode::Pins), row, 0);
    searchLayout->addWidget(pinCombo_, row++, 1);
    searchLayout->addWidget(ModeButton(BrowserMode::ShowAll), row++, 0, 1, 2);
    left->addWidget(search);

    auto* previewGroup =
        kNames.Named(new QGroupBox(QStringLiteral("Seitenvorschau"), this), BrowserControl::PreviewGroup);
    auto* previewLayout = new QVBoxLayout(previewGroup);
    previewButton_ =
        kNames.Named(new QPushButton(QStringLiteral("Seitenvorschau"), previewGroup), BrowserControl::PreviewButton);
    previewLayout->addWidget(previewButton_);
    left->addWidget(previewGroup);

    // Shows which list is printed; the program chooses.
    auto* printerGroup =
        kNames.Named(new QGroupBox(QStringLiteral("Drucker - Ausgabe"), this), BrowserControl::PrinterGroup);
    auto* printerLayout = new QVBoxLayout(printerGroup);
    orderListRadio_ = kNames.Named(new QRadioButton(QStringLiteral("Bestellungsliste"), printerGroup),
                                   BrowserControl::OrderListRadio);
    selectedDataRadio_ = kNames.Named(new QRadioButton(QStringLiteral("selektierte Daten"), printerGroup),
                                      BrowserControl::SelectedDataRadio);
    for (QRadioButton* r : {orderListRadio_, selectedDataRadio_}) {
        // Locked for the user but still live state: ChooseMode checks one of the two, and Preview
        // reads orderListRadio_ to choose the report.
        r->setEnabled(false);
        printerLayout->addWidget(r);
    }
    left->addWidget(printerGroup);

    auto* resultGroup =
        kNames.Named(new QGroupBox(QStringLiteral("Suchergebnisse"), this), BrowserControl::ResultGroup);
    auto* resultLayout = new QHBoxLayout(resultGroup);
    resultLayout->addWidget(
        kNames.Named(new QLabel(QStringLiteral("Anzahl ="), resultGroup), BrowserControl::CountLabel));
    countEdit_ = kNames.Named(new QLineEdit(resultGroup), BrowserControl::CountEdit);
    countEdit_->setReadOnly(true);
    countEdit_->setAlignment(Qt::AlignRight);
    countEdit_->setFixedWidth(80);
    resultLayout->addWidget(countEdit_);
    unitLabel_ = kNames.Named(new QLabel(resultGroup), BrowserControl::UnitLabel);
    unitLabel_->setMinimumWidth(50);
    resultLayout->addWidget(unitLabel_);
    resultLayout->addStretch(1);
    left->addWidget(resultGroup);

    openButton_ = kNames.Named(new QPushButton(QStringLiteral("Position öffnen"), this), BrowserControl::OpenButton);
    left->addWidget(openButton_);
    left->addStretch(1);
    outer->addLayout(left);

    // Right: the grid, its navigator and the close button.
    auto* right = new QVBoxLayout;
    grid_ = kNames.Named(new QTableWidget(0, int(std::size(kColumns)), this), BrowserControl::Grid);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The vertical header sets the row height even though it is hidden on the next line.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->verticalHeader()->setVisible(false);
    QFont titleFont = grid_->horizontalHeader()->font();
    titleFont.setBold(true);
    grid_->horizontalHeader()->setFont(titleFont);
    grid_->horizontalHeader()->setSectionsClickable(true);
    QPalette titles = grid_->horizontalHeader()->palette();
    titles.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    grid_->horizontalHeader()->setPalette(titles);
    // The frame on both sides and the scroll bar come on top of the column widths, 225 + 53 + 120
    // + 53 + 150 + 175 = 776.
    int gridWidth = 2 * grid_->frameWidth() + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        grid_->setColumnWidth(c, kColumns[c].width);
        gridWidth += kColumns[c].width;
    }
    // Every column shows whole; the dialog keeps its size.
    grid_->setMinimumWidth(gridWidth);
    grid_->setMinimumHeight(420);
    right->addWidget(grid_, 1);
    auto* navigator = new QHBoxLayout;
    const std::pair<BrowserControl, Qt::ArrowType> steps[] = {
        {BrowserControl::FirstButton, Qt::UpArrow},
        {BrowserControl::PriorButton, Qt::LeftArrow},
        {BrowserControl::NextButton, Qt::RightArrow},
        {BrowserControl::LastButton, Qt::DownArrow},
    };
    for (const auto& [control, arrow] : steps) {
        auto* b = kNames.Named(new QToolButton(this), control);
        b->setArrowType(arrow);
        navigator->addWidget(b);
        // The init capture is needed because a structured binding cannot be captured by its plain
        // name before C++20.
        connect(b, &QToolButton::clicked, this, [this, control = control] {
            const int count = grid_->rowCount();
            if (count == 0)
                return;
            // Stays within the grid: with 5 rows, next on row 4 gives min(4, 5) = 4. Without a
            // current row, at is -1 and both prior and next lead to row 0, as the first button
            // does through the default case.
            const int at = grid_->currentRow();
            int to = 0;
            switch (control) {
            case BrowserControl::PriorButton: to = std::max(0, at - 1); break;
            case BrowserControl::NextButton: to = std::min(count - 1, at + 1); break;
            case BrowserControl::LastButton: to = count - 1; break;
            default: break;
            }
            // Selecting by code emits no cellClicked, so stepping through the rows adds nothing to
            // the position list.
            grid_->selectRow(to);
        });
    }
    navigator->addStretch(1);
    closeButton_ = kNames.Named(new QPushButton(QStringLiteral("Schließen"), this), BrowserControl::CloseButton);
    closeButton_->setMinimumWidth(110);
    navigator->addWidget(closeButton_);
    right->addLayout(navigator);
    outer->addLayout(right, 1);
    resize(1000, 600);

    for (const auto& [mode, control] : radios) {
        // clicked comes from the user alone, not from setChecked, so code that checks a button has
        // to call ChooseMode itself. Clicking the button already marked runs its search again.
        connect(ModeButton(mode), &QRadioButton::clicked, this, [this, mode = mode] { ChooseMode(mode); });
    }
    // activated is not emitted while the combo is filled by code, and a choice made while another
    // mode is on waits until its own mode is chosen.
    connect(articleCombo_, &QComboBox::activated, this, [this] {
        if (mode_ == BrowserMode::Article)
            ShowRows();
    });
    connect(pinCombo_, &QComboBox::activated, this, [this] {
        if (mode_ == BrowserMode::Pins)
            ShowRows();
    });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &PositionBrowser::ClickTitle);
    connect(grid_, &QTableWidget::cellClicked, this, [this](int r, int) { TakeGridRow(r); });
    // Each change of the selection repeats the search with the positions now marked.
    connect(positionList_, &QListWidget::itemSelectionChanged, this, [this] {
        if (mode_ == BrowserMode::Positions)
            ShowRows();
    });
    // A scroll area reports the point in the coordinates of its viewport, so the viewport has to
    // map it to the screen.
    connect(positionList_, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { listMenu_->popup(positionList_->viewport()->mapToGlobal(at)); });
    connect(deleteEntry, &QAction::triggered, this, &PositionBrowser::DeleteListEntry);
    connect(previewButton_, &QPushButton::clicked, this, &PositionBrowser::Preview);
    connect(openButton_, &QPushButton::clicked, this, &PositionBrowser::OpenPosition);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
}

int PositionBrowser::LanguageFlag() const
{
    return document_.State().View.LanguageFlag;
}

// Returns true only if a position was opened, judged by PositionOpened and not by the result of
// exec. The flag is reset first, so an earlier run cannot count, and the lock buttons are set
// before AfterOpen runs.
bool PositionBrowser::Run()
{
    PositionOpened = 0;
    exec();
    positionList_->clear();
    if (PositionOpened != 1)
        return false;
    // The position opened is shown locked for viewing.
    if (actions_.SetLockButtons)
        actions_.SetLockButtons(document_.State().View.InputLocked == 1);
    if (actions_.AfterOpen)
        actions_.AfterOpen();
    return true;
}

// Starts each showing afresh: default sort order, empty and hidden position list, combos refilled
// from the project. If the articles cannot be read, an error box comes up and the combos are built
// from an empty list.
void PositionBrowser::FillControls()
{
    const DesignState& state = document_.State();
    const int language = LanguageFlag();
    setWindowTitle(PositionDialogCaption(state.Input, context_.Messages));
    PositionOpened = 0;
    // Without a preview action the button is greyed out.
    previewButton_->setEnabled(bool(actions_.PreviewPartsList));
    order_ = QString::fromLatin1(kDefaultOrder);
    positionList_->clear();
    positionList_->hide();

    QStringList articles;
    const Expected<ProjectTable> table = ProjectTable::Open(state.View.ProjectFilePath);
    // Joins opening and reading into one result, so a single check below reports a failure of
    // either; the other table reads here follow the same pattern.
    const Expected<QStringList> distinct =
        table ? table->DistinctArticles() : Expected<QStringList>(Unexpected{table.error()});
    if (distinct)
        articles = *distinct;
    else
        ShowErrorBox(prompts_(), context_.Messages, distinct.error().ToString());
    articleCombo_->clear();
    articleCombo_->addItems(BrowserArticles(articles));
    pinCombo_->clear();
    pinCombo_->addItems(BrowserPinKinds(articles, language));
    ModeButton(BrowserMode::ShowAll)->setChecked(true);
    // setChecked emits no clicked, so the mode and the first rows have to be set by this call.
    ChooseMode(BrowserMode::ShowAll);
}

// Fills Value or Positions according to the mode; for the anchor kinds, the added reinforcement
// and ShowAll the mode alone describes the search.
BrowserSearch PositionBrowser::Search() const
{
    BrowserSearch search;
    search.Mode = mode_;
    if (mode_ == BrowserMode::Article)
        search.Value = articleCombo_->currentText();
    else if (mode_ == BrowserMode::Pins)
        search.Value = pinCombo_->currentText();
    else if (mode_ == BrowserMode::Positions) {
        // Only marked entries count, not everything the list offers.
        for (const QListWidgetItem* item : positionList_->selectedItems())
            search.Positions << item->text();
    }
    return search;
}

// Makes the mode current and runs its search, except for Positions, which refills the list and
// waits for a selection there.
void PositionBrowser::ChooseMode(BrowserMode mode)
{
    mode_ = mode;
    positionList_->setVisible(mode == BrowserMode::Positions);
    if (mode == BrowserMode::Positions) {
        // The list offers each position once; the grid keeps its rows
        // until positions are chosen.
        positionList_->clear();
        const Expected<ProjectTable> table = ProjectTable::Open(document_.State().View.ProjectFilePath);
        const Expected<::PositionList> names =
            table ? ListProjectPositions(*table, QString()) : Expected<::PositionList>(Unexpected{table.error()});
        if (names) {
            for (const QString& name : names->Names)
                AddListEntry(name);
        } else
            ShowErrorBox(prompts_(), context_.Messages, names.error().ToString());
        // The number belonged to the previous search, and ShowRows writes none in this mode.
        countEdit_->clear();
        unitLabel_->clear();
        return;
    }
    (mode == BrowserMode::ShowAll ? orderListRadio_ : selectedDataRadio_)->setChecked(true);
    ShowRows();
}

// Runs the current search and shows its rows. The table is opened anew each time, so changes to
// the project file since the last search are seen.
void PositionBrowser::ShowRows()
{
    const BrowserSearch search = Search();
    // Emptied first, so after a failed read the grid ends up empty too instead of keeping rows
    // that rows_ no longer holds.
    rows_.clear();
    const Expected<ProjectTable> table = ProjectTable::Open(document_.State().View.ProjectFilePath);
    // Not const, so that the rows can be moved out below instead of copied.
    Expected<std::vector<ProjectRow>> rows = table ? BrowseProject(*table, search, order_, LanguageFlag())
                                                   : Expected<std::vector<ProjectRow>>(Unexpected{table.error()});
    if (rows)
        rows_ = std::move(*rows);
    else
        ShowErrorBox(prompts_(), context_.Messages, rows.error().ToString());

    grid_->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        const QStringList cells = CellTexts(rows_[size_t(r)]);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            if (c == 1 || c == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The grid takes ownership of the item and deletes the one it replaces.
            grid_->setItem(r, c, item);
        }
    }
    // Gives OpenPosition a current row without a click.
    if (!rows_.empty())
        grid_->selectRow(0);
    if (search.Mode == BrowserMode::Positions)
        return;
    // ShowAll shows the number of rows, so 12 rows give 12 whatever quantities they carry; the
    // other searches show what CountPieces makes of the rows.
    countEdit_->setText(search.Mode == BrowserMode::ShowAll ? QString::number(rows_.size())
                                                            : QString::number(CountPieces(rows_)));
    unitLabel_->setText(BrowserCountUnit(search.Mode, LanguageFlag()));
}

// Sorts by the clicked column: column 3 hands "Artanzahl" and the order in force to NextSortOrder.
// The new order also holds for later searches, until the next title click or FillControls.
void PositionBrowser::ClickTitle(int column)
{
    if (column < 0 || column >= int(std::size(kColumns)))
        return;
    order_ = NextSortOrder(order_, QString::fromLatin1(kColumns[column].field));
    ShowRows();
}

void PositionBrowser::TakeGridRow(int row)
{
    // In the other modes a click on the grid just selects the row. The bounds check protects the
    // access to rows_ below.
    if (mode_ != BrowserMode::Positions || row < 0 || row >= int(rows_.size()))
        return;
    // Choosing a row adds its position to the list; the list keeps the
    // grid's rows as they are until it is clicked.
    const QSignalBlocker quiet(positionList_);
    AddListEntry(rows_[size_t(row)].Position);
}

void PositionBrowser::AddListEntry(const QString& name)
{
    // Rows tall enough for "_" below the line.
    const QFontMetrics metrics = positionList_->fontMetrics();
    // Constructed with the list as its parent, the item appends itself and belongs to the list.
    auto* item = new QListWidgetItem(name, positionList_);
    item->setSizeHint(QSize(metrics.horizontalAdvance(name) + 8, metrics.height() + 4));
}

// Removes the current entry from the list alone; the project is not touched. With several entries
// marked, still just the current one goes.
void PositionBrowser::DeleteListEntry()
{
    const int at = positionList_->currentRow();
    if (at < 0)
        return;
    // takeItem gives up the list's ownership, so the item has to be deleted here.
    delete positionList_->takeItem(at);
}

void PositionBrowser::Preview()
{
    // With no positions listed there is nothing to choose from, so no preview is started.
    if (mode_ == BrowserMode::Positions && positionList_->count() == 0)
        return;
    if (!actions_.PreviewPartsList)
        return;
    // The mode is tested as well because ChooseMode leaves the radio buttons alone for Positions:
    // coming from Article, selectedDataRadio_ is still checked, yet the order list is wanted.
    const bool orderList = mode_ == BrowserMode::Positions || orderListRadio_->isChecked();
    actions_.PreviewPartsList(Search(), orderList);
}

// Opens the position of the current grid row. Every failure returns before the document is touched
// and leaves the dialog open for another choice.
void PositionBrowser::OpenPosition()
{
    const int at = grid_->currentRow();
    if (at < 0 || at >= int(rows_.size()))
        return;
    // The row is read into locals; the current position changes only once
    // its file was found and read whole.
    const QString name = rows_[size_t(at)].Position.trimmed();
    Prompts& prompts = prompts_();
    const Expected<ProjectTable> table = ProjectTable::Open(document_.State().View.ProjectFilePath);
    const Expected<std::optional<ChosenPosition>> found =
        table ? ChoosePosition(document_.State(), *table, name)
              : Expected<std::optional<ChosenPosition>>(Unexpected{table.error()});
    if (!found) {
        ShowErrorBox(prompts, context_.Messages, found.error().ToString());
        return;
    }
    // An unknown position and a missing file get the same message. The optional is tested first,
    // as FileExists can be read only when it holds a value.
    if (!found->has_value() || !(*found)->FileExists) {
        PositionOpened = 0;
        ShowErrorBox(prompts, context_.Messages, BrowserFileMissingText(name, LanguageFlag()));
        return;
    }
    // Loading works on this copy, so a file that fails halfway leaves no trace in the document.
    DesignState loaded = document_.State();
    // Stands in when no Controls action is set. It has to live as long as the reference below, and
    // whatever is loaded into it is dropped on return.
    PositionFileControls fallback;
    PositionFileControls& controls = actions_.Controls ? actions_.Controls() : fallback;
    const Expected<PositionFileLoad> load = OpenChosenPosition(loaded, context_, controls, **found);
    if (!load) {
        ShowErrorBox(prompts, context_.Messages, load.error().ToString());
        return;
    }
    // The copy is moved into the document and must not be read afterwards; the caption below
    // therefore takes its input from the document.
    document_.Replace([&loaded](DesignState& s) { s = std::move(loaded); }, true);
    // Set only after the replacement, since Run takes it as proof that the document holds the new
    // position.
    PositionOpened = 1;
    // The caption changes while the dialog is still open; the lock buttons and AfterOpen follow in
    // Run once it has closed.
    if (actions_.SetMainCaption)
        actions_.SetMainCaption(MainWindowCaption(document_.State().Input, context_.Messages));
    accept();
}
