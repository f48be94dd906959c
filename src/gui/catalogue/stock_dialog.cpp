/*
 * Shows the stock of three anchor systems as tables of toggle buttons, green for sizes in stock
 * and red for the others. The pages are built once from the StockButtons() table, and ShowKind
 * refreshes and shows those of one system. A click on a cell or a check box changes the document
 * through ApplyView, and the buttons are then coloured from the resulting stock flags. Check boxes
 * write only while they are armed: the event filter arms a box when the pointer comes over it, and
 * a page refresh or a pointer move over the page's background disarms it again.
 */
#include "gui/catalogue/stock_dialog.h"

#include "document/position_document.h"
#include "gui/common/control_names.h"
#include "model/design_state.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// clang-format off
enum class StockControl {
    // The order must match kNames. The six entries of each WY sheet must also keep the same
    // sequence, since BuildWyPage reaches them by adding 0 to 5 to the sheet's title.
    Window, Frame, KrtPage, BqPage, WyPages, Wy15Sheet, Wy20Sheet, Wy30Sheet, ContinueButton,
    KrtTitle, KrtHeightHeader, KrtDiameterUnit, KrtDiameterHeader, KrtInsulationHeader, KrtInsulationUnit,
    BqTitle, BqDiameterHeader, BqDiameterUnit, BqHeightHeader, BqHeightUnit, BqInsulationHeader,
    Wy15Title, Wy15LengthHeader, Wy15LengthUnit, Wy15HeightHeader, Wy15HeightUnit, Wy15InsulationHeader,
    Wy20Title, Wy20LengthHeader, Wy20LengthUnit, Wy20HeightHeader, Wy20HeightUnit, Wy20InsulationHeader,
    Wy30Title, Wy30LengthHeader, Wy30LengthUnit, Wy30HeightHeader, Wy30HeightUnit, Wy30InsulationHeader,
};
// clang-format on
using C = StockControl;

// The cell buttons and check boxes are named from the binding table
// ("SpeedButton<number>", "CheckBox<number>").
constexpr auto kNames = ControlNames<StockControl>({
    {C::Window, "Form20"},
    {C::Frame, "Panel0"},
    {C::KrtPage, "Panel1"},
    {C::BqPage, "Panel2"},
    {C::WyPages, "PageControl4"},
    {C::Wy15Sheet, "TabSheet6"},
    {C::Wy20Sheet, "TabSheet7"},
    {C::Wy30Sheet, "TabSheet1"},
    {C::ContinueButton, "BitBtn1"},
    {C::KrtTitle, "Label103"},
    {C::KrtHeightHeader, "Label101"},
    {C::KrtDiameterUnit, "Label100"},
    {C::KrtDiameterHeader, "Label117"},
    {C::KrtInsulationHeader, "Label99"},
    {C::KrtInsulationUnit, "Label96"},
    {C::BqTitle, "Label23"},
    {C::BqDiameterHeader, "Label1"},
    {C::BqDiameterUnit, "Label3"},
    {C::BqHeightHeader, "Label4"},
    {C::BqHeightUnit, "Label5"},
    {C::BqInsulationHeader, "Label6"},
    {C::Wy15Title, "Label24"},
    {C::Wy15LengthHeader, "Label25"},
    {C::Wy15LengthUnit, "Label28"},
    {C::Wy15HeightHeader, "Label26"},
    {C::Wy15HeightUnit, "Label27"},
    {C::Wy15InsulationHeader, "Label44"},
    {C::Wy20Title, "Label48"},
    {C::Wy20LengthHeader, "Label49"},
    {C::Wy20LengthUnit, "Label50"},
    {C::Wy20HeightHeader, "Label51"},
    {C::Wy20HeightUnit, "Label52"},
    {C::Wy20InsulationHeader, "Label67"},
    {C::Wy30Title, "Label72"},
    {C::Wy30LengthHeader, "Label75"},
    {C::Wy30LengthUnit, "Label76"},
    {C::Wy30HeightHeader, "Label73"},
    {C::Wy30HeightUnit, "Label74"},
    {C::Wy30InsulationHeader, "Label95"},
});
// Stops the build when the enum and the name table differ in order.
static_assert(kNames.FollowsEnumOrder());

const QColor kFace(227, 227, 235);
const QColor kInStock(0, 128, 0);
const QColor kNotInStock(255, 0, 0);

// End points in the page's pixel coordinates, and the pen width.
struct GridLine {
    int X1, Y1, X2, Y2, Width;
};

// A page of the dialog: its table's grid lines drawn under the controls.
class GridPage : public QWidget {
public:
    GridPage(QWidget* parent, std::vector<GridLine> lines) : QWidget(parent), lines_(std::move(lines))
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kFace);
        setPalette(p);
        // Without tracking a widget gets mouse moves only while a button is held. The event filter
        // needs the plain moves over the page to disarm its check boxes.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (const GridLine& l : lines_) {
            // The square cap extends a line by half its width at both ends, which closes the
            // corners where the thick frame lines meet.
            p.setPen(QPen(Qt::black, l.Width, Qt::SolidLine, Qt::SquareCap));
            p.drawLine(l.X1, l.Y1, l.X2, l.Y2);
        }
    }

private:
    std::vector<GridLine> lines_;
};

// Gives the outline shared by the BQ and WY tables. The lowest line starts at xS instead of xL,
// and there is no vertical at xL, so the room at the lower left stays open for the "select all"
// box.
std::vector<GridLine> FrameLines(int xL, int xS, int xR, int yT, int yH, int yB, int yE)
{
    return {{xL, yT, xR, yT, 2}, {xL, yH, xR, yH, 2}, {xL, yB, xR, yB, 2},
            {xS, yE, xR, yE, 2}, {xS, yT, xS, yE, 2}, {xR, yT, xR, yE, 2}};
}

// Where the tables of the BQ and WY pages have their left frame line and
// their two lower rows (the ranges and the insulation heading).
constexpr int kBqFrameLeft = 148;
constexpr int kBqLowerRows[2] = {309, 356};
constexpr int kWyFrameLeft = 104;
constexpr int kWyLowerRows[2] = {285, 331};

std::vector<GridLine> BqLines()
{
    const int xL = 30, xS = kBqFrameLeft, xR = 513, yT = 25, yH = 63, yB = kBqLowerRows[0], yI = 331,
              yE = kBqLowerRows[1];
    std::vector<GridLine> lines = FrameLines(xL, xS, xR, yT, yH, yB, yE);
    // Nine lines, from 90 to 282 in steps of 24, separate the ten diameter rows.
    for (int y = 90; y <= 282; y += 24)
        lines.push_back({xL, y, xS, y, 1});
    // Five lines, at 209, 270, 331, 392 and 453, separate the six insulation ranges. The step of
    // 61 is also the column step of the buttons in BuildBqPage.
    for (int x = 209; x <= 453; x += 61)
        lines.push_back({x, yB, x, yI, 1});
    lines.push_back({xS, yI, xR, yI, 1});
    return lines;
}

std::vector<GridLine> WyLines()
{
    const int xL = 6, xS = kWyFrameLeft, xR = 588, yT = 25, yH = 63, yB = kWyLowerRows[0], yI = 304,
              yE = kWyLowerRows[1];
    std::vector<GridLine> lines = FrameLines(xL, xS, xR, yT, yH, yB, yE);
    // Eight lines, from 90 to 258, separate the nine length rows.
    for (int y = 90; y <= 258; y += 24)
        lines.push_back({xL, y, xS, y, 1});
    // Eight lines, from 161 to 532 in steps of 53, separate the nine insulation ranges;
    // BuildWyPage places its buttons with the same step.
    for (int x = 161; x <= 532; x += 53)
        lines.push_back({x, yB, x, yI, 1});
    lines.push_back({xS, yI, xR, yI, 1});
    return lines;
}

// Does not use FrameLines, because this table's diameter heading has a row of its own at the top,
// between yD and yH, and its last line runs the full width.
std::vector<GridLine> KrtLines()
{
    const int xL = 20, xS = 146, xR = 534, yT = 23, yD = 45, yH = 71, yB = 317, yE = 339;
    std::vector<GridLine> lines{{xS, yT, xR, yT, 2}, {xL, yD, xR, yD, 2}, {xS, yH, xR, yH, 2}, {xS, yB, xR, yB, 2},
                                {xL, yE, xR, yE, 2}, {xS, yT, xS, yE, 2}, {xR, yT, xR, yE, 2}};
    // Separates the four diameter blocks. The last two are wider, 126 and 118 pixels, because
    // their buttons stand in two columns.
    for (int x : {214, 290, 416, 534})
        lines.push_back({x, yD, x, yE, 2});
    return lines;
}

// The size is in pixels, like the fixed coordinates of the pages, so the text keeps its proportion
// to the drawn lines whatever the screen's logical resolution.
QFont PageFont(int pixels, bool bold)
{
    QFont f;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// No layout manages these pages, so the label has to be sized to its text here, after the font is
// set.
QLabel* PlaceLabel(QWidget* page, const QString& text, int x, int y, bool bold, int pixels = 13)
{
    auto* label = new QLabel(text, page);
    label->setFont(PageFont(pixels, bold));
    label->move(x, y);
    label->adjustSize();
    return label;
}

// Also gives the label its object name. The plain numbers and ranges of the tables use the other
// overload and stay unnamed.
QLabel* PlaceLabel(QWidget* page, StockControl control, const QString& text, int x, int y, bool bold, int pixels = 13)
{
    return kNames.Named(PlaceLabel(page, text, x, y, bold, pixels), control);
}

// Labels resize to their text when the language changes.
void FitLabels(QWidget* root)
{
    // The search goes through the whole tree, so labels on hidden pages and sheets are fitted as
    // well.
    for (QLabel* label : root->findChildren<QLabel*>())
        label->adjustSize();
    for (QCheckBox* box : root->findChildren<QCheckBox*>())
        box->adjustSize();
}

}  // namespace

StockDialog::StockDialog(PositionDocument& document, QWidget* parent)
    : VrkDialog(parent, DialogBehaviour{false, true, false}), document_(document)
{
    kNames.Named(this, C::Window);
    SetTitleButtons(DialogButtons::Close);
    setWindowTitle(QStringLiteral("KRT-Lagerbestand"));
    auto* frame = kNames.Named(new QWidget(this), C::Frame);
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, kFace);
    frame->setPalette(p);
    frame->setGeometry(0, 0, 602, 409);
    setFixedSize(602, 409);

    // The KRT page, the BQ page and the WY tabs lie on top of each other in the upper part of the
    // frame, and ShowKind leaves one of them visible. They end at y = 362 or above, which leaves
    // the strip from 366 on for the button.
    krtPage_ = kNames.Named(new GridPage(frame, KrtLines()), C::KrtPage);
    krtPage_->setGeometry(2, 2, 600, 360);
    BuildKrtPage(krtPage_);

    bqPage_ = kNames.Named(new GridPage(frame, BqLines()), C::BqPage);
    bqPage_->setGeometry(0, 0, 600, 360);
    BuildBqPage(bqPage_);

    wyPages_ = kNames.Named(new QTabWidget(frame), C::WyPages);
    wyPages_->setGeometry(0, 0, 600, 360);
    const struct {
        StockPage page;
        StockControl sheet;
        const char* tab;
    } sheets[] = {{StockPage::Wy15, C::Wy15Sheet, "t = 1,5mm"},
                  {StockPage::Wy20, C::Wy20Sheet, "t = 2,0mm "},
                  {StockPage::Wy30, C::Wy30Sheet, "t = 3,0mm"}};
    for (const auto& s : sheets) {
        auto* sheet = kNames.Named(new GridPage(wyPages_, WyLines()), s.sheet);
        BuildWyPage(sheet, s.page);
        wyPages_->addTab(sheet, QString::fromLatin1(s.tab));
    }

    auto* continueButton = kNames.Named(new QPushButton(QStringLiteral("Weiter"), frame), C::ContinueButton);
    continueButton->setFont(PageFont(19, true));
    continueButton->setGeometry(254, 366, 100, 35);
    // The flag is set before accept(), so it already holds when the dialog's closing code and
    // signals run. ShowKind clears it for the next showing.
    connect(continueButton, &QPushButton::clicked, this, [this] {
        closedByContinue_ = true;
        accept();
    });
}

// Creates the button of one stock cell, labelled with the cell's height, and files it in buttons_
// under its number, where the refresh code finds it again.
QToolButton* StockDialog::MakeButton(const StockButton& button, QWidget* page, int x, int y)
{
    auto* b = new QToolButton(page);
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(button.Number));
    b->setCheckable(true);
    b->setAutoRaise(false);
    b->setFont(PageFont(13, true));
    b->setText(QString::number(StockCellHeight(button.Cell)));
    b->setGeometry(x, y, 40, 20);
    b->setFocusPolicy(Qt::NoFocus);
    // The cell is captured by value, so the handler does not depend on the caller's loop variable.
    // clicked is used rather than toggled because ShowCell calls setChecked, which must not come
    // back as a click and flip the stock.
    connect(b, &QToolButton::clicked, this, [this, button] { ClickCell(button); });
    buttons_[button.Number] = b;
    return b;
}

// Creates a check box and files it in boxes_ under its enum value. The event filter installed here
// is what arms the box; without it ClickBox would ignore each click.
QCheckBox* StockDialog::MakeBox(StockCheckBox box, QWidget* page, int x, int y)
{
    auto* b = new QCheckBox(page);
    b->setObjectName(QStringLiteral("CheckBox%1").arg(StockCheckBoxNumber(box)));
    b->setFont(PageFont(13, true));
    b->move(x, y);
    b->installEventFilter(this);
    // clicked comes only from the user (mouse or space bar), never from setChecked.
    connect(b, &QCheckBox::clicked, this, [this, box](bool ticked) { ClickBox(box, ticked); });
    boxes_[size_t(box)] = b;
    return b;
}

void StockDialog::BuildKrtPage(QWidget* page)
{
    // eventFilter compares the watched object with this entry to find out whose boxes to disarm;
    // the filter on the next line delivers the moves.
    pages_[size_t(StockPage::Krt)] = page;
    page->installEventFilter(this);
    PlaceLabel(page, C::KrtTitle, QStringLiteral("Sandwichplattenanker KRT-1 / KRT-2"), 146, 6, true);
    PlaceLabel(page, C::KrtHeightHeader, QString::fromUtf8("Ankerhöhe H [mm]"), 296, 28, true);
    PlaceLabel(page, C::KrtDiameterUnit, QString::fromUtf8("Ø [mm]"), 53, 50, false);
    krtDiameterHeader_ = PlaceLabel(page, C::KrtDiameterHeader, QStringLiteral("Durchmesser"), 37, 66, true);
    PlaceLabel(page, C::KrtInsulationHeader, QString::fromUtf8("Dämmung"), 50, 302, true);
    PlaceLabel(page, C::KrtInsulationUnit, QStringLiteral("hD [mm]"), 56, 318, false);
    // These arrays are indexed by the row number 1 to 4, so entry 0 is a filler. The boxes of the
    // wide third and fourth blocks stand further right than their first button column, at 333
    // against 308 and 459 against 434.
    const int boxX[] = {0, 156, 232, 333, 459};
    const char* rowCaption[] = {"", "5", "7", "8", "10"};
    const int blockX[] = {0, 156, 232, 308, 434};
    const char* ranges[] = {"", "30-150", "40-200", "60-250", "60-400"};
    // The cast needs the row boxes to have the enum values 1 to 4. ClickCell relies on the same
    // numbering when it uses a cell's row as the index of its box.
    for (int row = 1; row <= 4; ++row) {
        QCheckBox* box = MakeBox(StockCheckBox(row), page, boxX[row], 50);
        box->setText(QString::fromUtf8("Ø") + QString::fromLatin1(rowCaption[row]));
        PlaceLabel(page, QString::fromLatin1(ranges[row]), boxX[row], 318, false);
    }
    MakeBox(StockCheckBox::KrtAll, page, 40, 340)->setText(QStringLiteral("Alles markieren "));
    for (const StockButton& b : StockButtons()) {
        if (b.Page != StockPage::Krt)
            continue;
        // Up to ten buttons go into the first column, the rest 50 pixels to the right and starting
        // one row lower. In block 3, c = 2 lands at (308, 100) and c = 11 beside it at (358, 100).
        const int c = b.Cell.J;
        const int x = blockX[b.Cell.I];
        if (c <= 10)
            MakeButton(b, page, x, 76 + 24 * (c - 1));
        else
            MakeButton(b, page, x + 50, 100 + 24 * (c - 11));
    }
}

void StockDialog::BuildBqPage(QWidget* page)
{
    pages_[size_t(StockPage::Bq)] = page;
    page->installEventFilter(this);
    PlaceLabel(page, C::BqTitle, QStringLiteral("Manschettenanker"), 150, 6, true);
    // This program's font runs wider than the table's columns were drawn
    // for: the header and the ranges take the WY pages' smaller size.
    bqDiameterHeader_ = PlaceLabel(page, C::BqDiameterHeader, QStringLiteral("Durchmesser"), 47, 30, true, 11);
    PlaceLabel(page, C::BqDiameterUnit, QString::fromUtf8("Ød [mm]"), 63, 44, false);
    PlaceLabel(page, C::BqHeightHeader, QString::fromUtf8("Ankerhöhe"), 304, 30, true);
    PlaceLabel(page, C::BqHeightUnit, QStringLiteral("H [mm]"), 312, 44, false);
    const char* diameters[] = {"51", "76", "102", "127", "153", "178", "204", "229", "255", "280"};
    // The two-digit numbers start two pixels further right than the three-digit ones. The rows
    // follow the button rows, four pixels lower: d = 3 gives y = 120 beside a button at 116.
    for (int d = 1; d <= 10; ++d)
        PlaceLabel(page, QString::fromLatin1(diameters[d - 1]), d <= 2 ? 73 : 71, 72 + 24 * (d - 1), false);
    // The fifth column (260 mm) takes the range between its neighbours.
    const char* ranges[] = {"30-49", "50-69", "70-99", "100-119", "120-139", "140-150"};
    const int rangeX[] = {164, 225, 284, 341, 402, 463};
    for (int h = 1; h <= 6; ++h)
        PlaceLabel(page, QString::fromLatin1(ranges[h - 1]), rangeX[h - 1], 312, false, 11);
    PlaceLabel(page, C::BqInsulationHeader, QString::fromUtf8("Dämmung hD [mm]"), 280, 336, true);
    MakeBox(StockCheckBox::BqAll, page, 30, 336)->setText(QStringLiteral("Alles markieren "));
    for (const StockButton& b : StockButtons())
        if (b.Page == StockPage::Bq)
            MakeButton(b, page, 158 + 61 * (b.Cell.J - 1), 68 + 24 * (b.Cell.I - 1));
}

// One builder serves all three WY sheets. The sheet number t must be 1 to 3, as it indexes the
// titles and thicknesses below; apart from those it shifts a few positions by some pixels.
void StockDialog::BuildWyPage(QWidget* page, StockPage which)
{
    pages_[size_t(which)] = page;
    page->installEventFilter(this);
    const int t = WySheetOfPage(which);
    const StockControl first[] = {C::Wy15Title, C::Wy20Title, C::Wy30Title};
    // Counts on from the sheet's title in the enum: for t = 2, offset 3 gives Wy20HeightHeader.
    const auto control = [&](int offset) { return StockControl(int(first[t - 1]) + offset); };
    const char* thickness[] = {"1,5", "2,0", "3,0"};
    PlaceLabel(page, control(0),
               QString::fromUtf8("Flachanker Blechstärke %1 mm").arg(QString::fromLatin1(thickness[t - 1])), 104, 6,
               true, 11);
    PlaceLabel(page, control(1), QString::fromUtf8("Ankerlänge"), 20, 30, true, 11);
    PlaceLabel(page, control(2), QStringLiteral("L [mm]"), t == 1 ? 36 : 40, 44, false, 11);
    PlaceLabel(page, control(3), QString::fromUtf8("Ankerhöhe"), 288, 30, true, 11);
    PlaceLabel(page, control(4), QStringLiteral("H [mm]"), 304, 44, false, 11);
    PlaceLabel(page, control(5), QString::fromUtf8("Dämmung hD [mm]"), 296, 311, true, 11);
    const char* lengths[] = {"80", "120", "160", "200", "240", "280", "320", "360", "400"};
    for (int l = 1; l <= 9; ++l)
        PlaceLabel(page, QString::fromLatin1(lengths[l - 1]), l == 1 ? 52 : 48, 70 + 24 * (l - 1), false, 11);
    const char* ranges[] = {"30-49",   "50-69",   "70-99",   "100-119", "120-159",
                            "160-179", "180-199", "200-219", "220-250"};
    const int rangeX[] = {t == 2 ? 120 : 118, 171, 224, 273, 326, 379, 432, 485, 538};
    for (int h = 1; h <= 9; ++h)
        PlaceLabel(page, QString::fromLatin1(ranges[h - 1]), rangeX[h - 1], 288, false, 11);
    MakeBox(SelectAllBox(which), page, 8, 308)->setText(QStringLiteral("Alles markieren"));
    for (const StockButton& b : StockButtons()) {
        if (b.Page != which)
            continue;
        const int h = b.Cell.J;
        // Height column 5 would fall on 114 + 53 * 4 = 326; the second and third sheets have it at
        // 324. K is the length row, so K = 9 gives y = 68 + 192 = 260.
        const int x = h == 5 && t != 1 ? 324 : 114 + 53 * (h - 1);
        MakeButton(b, page, x, 68 + 24 * (b.Cell.K - 1));
    }
}

// Returns null for an unknown number. The class's own code uses at() instead, where a missing
// button throws.
QToolButton* StockDialog::Button(int number) const
{
    const auto it = buttons_.find(number);
    return it == buttons_.end() ? nullptr : it->second;
}

// Prepares the dialog for one anchor system. The pages are hidden first and refreshed before they
// are shown, so no older stock state is visible. For WY all three sheets are refreshed, because
// changing the tab later triggers no refresh.
void StockDialog::ShowKind(StockDialogKind kind)
{
    kind_ = kind;
    closedByContinue_ = false;
    krtPage_->hide();
    bqPage_->hide();
    wyPages_->hide();
    switch (kind) {
    case StockDialogKind::Krt:
        RefreshPage(StockPage::Krt);
        krtPage_->show();
        break;
    case StockDialogKind::Bq:
        RefreshPage(StockPage::Bq);
        bqPage_->show();
        break;
    case StockDialogKind::Wy:
        // The sheet shown stays the one the user last chose.
        RefreshPage(StockPage::Wy15);
        RefreshPage(StockPage::Wy20);
        RefreshPage(StockPage::Wy30);
        wyPages_->show();
        break;
    }
    PlaceLanguageLabels();
}

void StockDialog::PlaceLanguageLabels()
{
    // Flag 1 is German; any other value takes the English captions and positions.
    const bool german = document_.State().View.LanguageFlag == 1;
    // The two diameter headings move 13 pixels to the right for English, from 37 to 50 and from 47
    // to 60; their height stays.
    krtDiameterHeader_->move(german ? 37 : 50, krtDiameterHeader_->y());
    bqDiameterHeader_->move(german ? 47 : 60, bqDiameterHeader_->y());
    // Indexed by language and then by the value of kind_. The empty first column means that the
    // kinds have to count from 1 to 3.
    static const char* const kCaptions[2][4] = {
        {"", "KRT-Lagerbestand", "BQ-Lagerbestand", "WY-Lagerbestand"},
        {"", "KRT-Available stock", "BQ-Available stock", "WY-Available stock"},
    };
    setWindowTitle(QString::fromLatin1(kCaptions[german ? 0 : 1][int(kind_)]));
    // The general fit comes first because it resizes the check boxes too; the "select all" boxes
    // are then wrapped and placed at their final size.
    FitLabels(this);
    FitSelectAllBoxes();
}

void StockDialog::FitSelectAllBoxes()
{
    // The "select all" boxes of the BQ and WY pages stand left of the
    // table's frame, beside its two lower rows: in the labels' smaller
    // size, and on two lines where the text is still too long for the room.
    const struct {
        StockCheckBox Box;
        int FrameLeft;
        const int* Rows;
    } fits[] = {
        {StockCheckBox::BqAll, kBqFrameLeft, kBqLowerRows},
        {SelectAllBox(StockPage::Wy15), kWyFrameLeft, kWyLowerRows},
        {SelectAllBox(StockPage::Wy20), kWyFrameLeft, kWyLowerRows},
        {SelectAllBox(StockPage::Wy30), kWyFrameLeft, kWyLowerRows},
    };
    constexpr int kLeft = 8;
    constexpr int kGap = 4;
    // The KRT page's box is not in the list and keeps its font and place from BuildKrtPage.
    for (const auto& f : fits) {
        QCheckBox* box = boxes_[size_t(f.Box)];
        box->setFont(PageFont(11, true));
        // Takes back the line break of an earlier call, so the width is measured on one line
        // again. Otherwise a text that has become short enough would stay wrapped.
        const QString text = box->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
        box->setText(text);
        box->adjustSize();
        // The right edge must stay four pixels clear of the frame. On the BQ page the limit is 148
        // - 4 = 144, so a box wider than 136 is wrapped; on the WY sheets the limit is 100, and
        // the widest box 92.
        if (kLeft + box->width() > f.FrameLeft - kGap) {
            QString wrapped = text.trimmed();
            const qsizetype blank = wrapped.indexOf(QLatin1Char(' '));
            // Only the first blank becomes a line break, so "Alles markieren" turns into two
            // lines. The text was trimmed before, as a blank at its end would otherwise give an
            // empty second line for a single word.
            if (blank > 0)
                wrapped[blank] = QLatin1Char('\n');
            box->setText(wrapped);
            box->adjustSize();
        }
        // Centres the box between the two row lines. With a height of 20, the BQ box gets y = (309
        // + 356 - 20) / 2 = 322.
        box->move(kLeft, (f.Rows[0] + f.Rows[1] - box->height()) / 2);
    }
}

void StockDialog::changeEvent(QEvent* event)
{
    VrkDialog::changeEvent(event);
    // The language switch puts new texts into the labels.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        FitLabels(this);
    // A new text may need the two-line form or no longer need it. This has to follow FitLabels,
    // which has just resized the same boxes.
    if (event->type() == QEvent::LanguageChange)
        FitSelectAllBoxes();
}

// Sets the button from the stock flag, where exactly 1 means in stock. The checked state is
// overwritten on purpose: Qt has already flipped it on a click, and the stored flag is what
// counts.
void StockDialog::ShowCell(QToolButton* button, int flag)
{
    button->setChecked(flag == 1);
    const QColor colour = flag == 1 ? kInStock : kNotInStock;
    button->setStyleSheet(QStringLiteral("QToolButton { color: %1; }").arg(colour.name()));
}

// Reads one page anew from the document, both ticks and cells. The KRT page has five boxes,
// "select all" and four rows; the other pages have one.
void StockDialog::RefreshPage(StockPage page)
{
    const CatalogueState& stock = document_.State().View;
    // The boxes of the page are disarmed first; ticks set here write nothing.
    std::vector<StockCheckBox> pageBoxes;
    if (page == StockPage::Krt)
        pageBoxes = {StockCheckBox::KrtAll, StockCheckBox::KrtRow1, StockCheckBox::KrtRow2, StockCheckBox::KrtRow3,
                     StockCheckBox::KrtRow4};
    else
        pageBoxes = {SelectAllBox(page)};
    // A tick is worked out from the cells by StockBoxComplete and not stored. The box stays
    // disarmed afterwards until the pointer comes over it.
    for (StockCheckBox box : pageBoxes) {
        armed_[size_t(box)] = false;
        boxes_[size_t(box)]->setChecked(StockBoxComplete(stock, box));
    }
    for (const StockButton& b : StockButtons())
        if (b.Page == page)
            ShowCell(buttons_.at(b.Number), StockFlag(stock, b.Cell));
}

// Flips one cell in the document and shows the flag that ToggleStockCell returned. Switching a
// cell on leaves the boxes as they are, even if it completes a row; their ticks are worked out
// again at the next RefreshPage.
void StockDialog::ClickCell(const StockButton& button)
{
    int flag = 0;
    document_.ApplyView([&](ViewState& v) { flag = ToggleStockCell(v, button.Cell); });
    ShowCell(buttons_.at(button.Number), flag);
    // A size that is missing contradicts a ticked "select all". On the KRT page the row's box goes
    // too: a cell with I = 3 clears KrtAll and KrtRow3. setChecked emits no clicked signal, so
    // ClickBox does not run and the other cells keep their stock.
    if (flag == 0) {
        boxes_[size_t(SelectAllBox(button.Page))]->setChecked(false);
        if (button.Page == StockPage::Krt)
            boxes_[size_t(button.Cell.I)]->setChecked(false);
    }
}

// Writes the tick to the cells the box stands for, provided the box is armed. This holds for the
// space bar as well, since only the pointer arms a box.
void StockDialog::ClickBox(StockCheckBox box, bool ticked)
{
    if (!armed_[size_t(box)])
        return;
    document_.ApplyView([&](ViewState& v) { ApplyStockCheckBox(v, box, ticked); });
    // The row boxes follow the "select all" box on screen. Their setChecked does not call ClickBox
    // again, so the stock is written once.
    if (box == StockCheckBox::KrtAll) {
        for (StockCheckBox row :
             {StockCheckBox::KrtRow1, StockCheckBox::KrtRow2, StockCheckBox::KrtRow3, StockCheckBox::KrtRow4})
            boxes_[size_t(row)]->setChecked(ticked);
    }
    // Read after ApplyView, so the buttons show the new stock. The whole page is repainted, which
    // covers a single row as well as "select all".
    const CatalogueState& stock = document_.State().View;
    const StockPage page = StockCheckBoxPage(box);
    for (const StockButton& b : StockButtons())
        if (b.Page == page)
            ShowCell(buttons_.at(b.Number), StockFlag(stock, b.Cell));
}

// Watches the check boxes and pages for the pointer. Typical order: RefreshPage disarms the boxes,
// the pointer enters one and arms it, a click then writes the stock, and the next move over the
// page's background disarms the page's boxes again. The loop index doubles as the enum value, so
// boxes_ and armed_ must be in enum order.
bool StockDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (int i = 0; i < kStockCheckBoxCount; ++i) {
            if (watched == boxes_[size_t(i)])
                armed_[size_t(i)] = true;
        }
        // The pointer over a page's own background disarms that page's boxes.
        if (event->type() == QEvent::MouseMove) {
            // Entering a page does not disarm; a move over it does. Boxes on other pages keep
            // their state.
            for (int p = 0; p < kStockPageCount; ++p) {
                if (watched != pages_[size_t(p)])
                    continue;
                for (int i = 0; i < kStockCheckBoxCount; ++i)
                    if (StockCheckBoxPage(StockCheckBox(i)) == StockPage(p))
                        armed_[size_t(i)] = false;
            }
        }
    }
    // The events are only observed here and go on to the base class, so boxes and pages react to
    // the mouse as usual.
    return VrkDialog::eventFilter(watched, event);
}
