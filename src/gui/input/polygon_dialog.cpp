/*
 * Edits polygonal openings on a working copy of the design state, through a session that holds the
 * current opening's layer and vertex rows. FillControls copies the document's state and begins the
 * session; the reference fields, the table and the row menu then change the session. New and Copy
 * store the current opening in the working copy and go on with the next one. OK, Abbruch and
 * Escape end in Close, which either commits the copy as one step or aborts and changes only the
 * view. While code fills the table, filling_ keeps the change signals from being taken as typing.
 */
#include "gui/input/polygon_dialog.h"

#include "base/prompts.h"
#include "document/position_document.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
#include "texts/input_texts.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

enum class OpeningGlyph { New, Copy, Delete };

// A small polygon with a plus, a second polygon behind it, or a cross.
QIcon OpeningIcon(OpeningGlyph glyph)
{
    const int size = 22;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    auto polygon = [&p](QPointF offset, const QColor& fill) {
        const QPointF points[] = {{2, 15}, {2, 7}, {6, 3}, {13, 3}, {16, 8}, {13, 15}};
        QPolygonF poly;
        for (const QPointF& pt : points)
            poly << pt + offset;
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
        p.setBrush(fill);
        p.drawPolygon(poly);
    };
    const QColor fill(0xd8, 0xe6, 0xf5);
    // The rear polygon is drawn first so that the front one covers it. Shifted by 4 it reaches x =
    // 20 and y = 19, still inside the 22 pixels of the pixmap.
    if (glyph == OpeningGlyph::Copy)
        polygon({4, 4}, fill.lighter(110));
    polygon({0, 0}, fill);
    if (glyph == OpeningGlyph::New) {
        // A plus centred on (16, 16.5) with arms of 4.5 pixels; the flat caps end the lines at
        // exactly these points, where round caps would lengthen them.
        p.setPen(QPen(QColor(0x1a, 0x7f, 0x2e), 2.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(16, 12), QPointF(16, 21));
        p.drawLine(QPointF(11.5, 16.5), QPointF(20.5, 16.5));
    } else if (glyph == OpeningGlyph::Delete) {
        p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(20, 20));
        p.drawLine(QPointF(20, 12), QPointF(12, 20));
    }
    // Ends the painting before the pixmap goes into the icon; the painter's destructor would run
    // only after the return value is built.
    p.end();
    return QIcon(pixmap);
}

// One name for the whole run of the dialog, however many openings it stores. Built during static
// initialisation, so StepName must not depend on another file's data that is itself initialised at
// run time.
const QString kStepName = StepName(UndoStep::PolygonalOpening);

using C = PolygonDialogControl;

constexpr auto kNames = ControlNames<PolygonDialogControl>({
    {C::Window, "Form18"},
    {C::Title, "Label1"},
    {C::NewOpeningButton, "SpeedButton1"},
    {C::CopyOpeningButton, "SpeedButton2"},
    {C::DeleteOpeningButton, "SpeedButton3"},
    {C::LayerFrame, "GroupBox1"},
    {C::LayerLabel, "Label9"},
    {C::BothLayersButton, "RadioButton1"},
    {C::FacingLayerButton, "RadioButton2"},
    {C::BearingLayerButton, "RadioButton3"},
    {C::ReferenceFrame, "GroupBox2"},
    {C::ReferenceCaption, "Label2"},
    {C::XLabel, "Label3"},
    {C::XEdit, "Edit1"},
    {C::YLabel, "Label4"},
    {C::YEdit, "Edit2"},
    {C::UnitLabel, "Label5"},
    {C::VertexTable, "StringGrid1"},
    {C::RowMenu, "PopupMenu1"},
    {C::InsertRowItem, "Zeileeinfgen1"},
    {C::CopyRowItem, "Zeilekopieren1"},
    {C::DeleteRowItem, "Zeilelschen1"},
    {C::OkButton, "BitBtn1"},
    {C::CancelButton, "BitBtn2"},
});

QLineEdit* MakeReferenceEdit(PolygonDialogControl control, QWidget* parent)
{
    auto* edit = kNames.Named(new QLineEdit(parent), control);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(96);
    return edit;
}

QLabel* Label(PolygonDialogControl control, const QString& text, QWidget* parent)
{
    return kNames.Named(new QLabel(text, parent), control);
}

}  // namespace

PolygonOpeningDialog::PolygonOpeningDialog(PositionDocument& document, const MessageCatalogue& messages,
                                           std::function<Prompts&()> prompts, QWidget* parent)
    : VrkDialog(parent), document_(document), messages_(messages), prompts_(std::move(prompts))
{
    kNames.Named(this, C::Window);
    setWindowTitle(QString::fromUtf8("Polygonale Öffnung"));
    BuildControls();
}

// Makes the controls without the position's values, which FillControls supplies. The edits, the
// table and the buttons are connected at the end, when every control their handlers touch exists.
void PolygonOpeningDialog::BuildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 12);
    outer->setSpacing(8);

    // Title with the opening number, and the opening buttons.
    auto* head = new QHBoxLayout;
    titleLabel_ = Label(C::Title, QString::fromUtf8("1. Öffnung"), this);
    QFont bold = titleLabel_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    titleLabel_->setFont(bold);
    titleLabel_->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("10th opening")) + 24);
    head->addWidget(titleLabel_);
    head->addStretch(1);
    const struct {
        PolygonOpeningCommand command;
        PolygonDialogControl control;
        OpeningGlyph glyph;
        const char* hint;
    } openingButtons[] = {
        {PolygonOpeningCommand::New, C::NewOpeningButton, OpeningGlyph::New, "Neue Aussparung einfügen"},
        {PolygonOpeningCommand::Copy, C::CopyOpeningButton, OpeningGlyph::Copy, "Aussparung kopieren"},
        {PolygonOpeningCommand::Delete, C::DeleteOpeningButton, OpeningGlyph::Delete, "Aussparung löschen"},
    };
    for (const auto& b : openingButtons) {
        auto* button = kNames.Named(new QToolButton(this), b.control);
        button->setIcon(OpeningIcon(b.glyph));
        button->setIconSize(QSize(22, 22));
        button->setAutoRaise(true);
        button->setToolTip(QString::fromUtf8(b.hint));
        head->addWidget(button);
        openingButtons_[size_t(b.command)] = button;
    }
    outer->addLayout(head);

    // Layers the opening cuts.
    auto* layers = kNames.Named(new QGroupBox(this), C::LayerFrame);
    auto* layerRow = new QHBoxLayout(layers);
    layerRow->setContentsMargins(10, 6, 10, 6);
    layerRow->setSpacing(14);
    layerRow->addWidget(Label(C::LayerLabel, QString::fromUtf8("Öffnungslage:"), layers));
    const struct {
        OpeningLayer layer;
        PolygonDialogControl control;
        const char* caption;
    } layerButtons[] = {
        {OpeningLayer::Both, C::BothLayersButton, "VS+TS"},
        {OpeningLayer::FacingOnly, C::FacingLayerButton, "VS"},
        {OpeningLayer::BearingOnly, C::BearingLayerButton, "TS"},
    };
    for (const auto& b : layerButtons) {
        auto* button = kNames.Named(new QRadioButton(QString::fromLatin1(b.caption), layers), b.control);
        layerRow->addWidget(button);
        layerButtons_[size_t(b.layer)] = button;
    }
    // FillControls passes ShownLayer to the session before it shows the session's layer, so one
    // button has to be checked from the start.
    LayerButton(OpeningLayer::Both)->setChecked(true);
    layerRow->addStretch(1);
    outer->addWidget(layers);

    // Reference point.
    auto* reference = kNames.Named(new QGroupBox(this), C::ReferenceFrame);
    auto* refGrid = new QGridLayout(reference);
    refGrid->setContentsMargins(10, 6, 10, 8);
    refGrid->setHorizontalSpacing(8);
    refGrid->setVerticalSpacing(6);
    refGrid->addWidget(Label(C::ReferenceCaption, QStringLiteral("Koordinaten des Polygonbezugspunktes:"), reference),
                       0, 0, 1, 5);
    referenceEdits_[0] = MakeReferenceEdit(C::XEdit, reference);
    referenceEdits_[1] = MakeReferenceEdit(C::YEdit, reference);
    unitLabel_ = Label(C::UnitLabel, QStringLiteral("[cm]"), reference);
    refGrid->addWidget(Label(C::XLabel, QStringLiteral("X-Koor.:"), reference), 1, 0);
    refGrid->addWidget(referenceEdits_[0], 1, 1);
    refGrid->addWidget(Label(C::YLabel, QStringLiteral("Y-Koor.:"), reference), 1, 2,
                       Qt::AlignRight | Qt::AlignVCenter);
    refGrid->addWidget(referenceEdits_[1], 1, 3);
    refGrid->addWidget(unitLabel_, 1, 4);
    refGrid->setColumnStretch(5, 1);
    refGrid->setColumnMinimumWidth(2, 70);
    outer->addWidget(reference);

    // Vertex table: the point number, x and y relative to the reference point.
    vertexTable_ = kNames.Named(new QTableWidget(0, 3, this), C::VertexTable);
    QTableWidget* grid = vertexTable_;
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    // Sets the mode for all columns, so the fixed mode of column 0 must come after it.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setColumnWidth(0, 64);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Shown even when not needed, so the coordinate columns do not narrow when an eighth row
    // appears.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The heading and seven point rows; more rows scroll.
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() +
                         kPolygonTableStartRows * grid->verticalHeader()->defaultSectionSize() +
                         2 * grid->frameWidth());
    // The number column takes 64 pixels and each coordinate column 120, together 304, plus the
    // scroll bar that is always there.
    grid->setMinimumWidth(64 + 2 * 120 + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    outer->addWidget(grid);

    rowMenu_ = kNames.Named(new QMenu(this), C::RowMenu);
    const struct {
        PolygonRowCommand command;
        PolygonDialogControl control;
        const char* text;
    } rowItems[] = {
        {PolygonRowCommand::Insert, C::InsertRowItem, "Zeile einfügen"},
        {PolygonRowCommand::Copy, C::CopyRowItem, "Zeile kopieren"},
        {PolygonRowCommand::Delete, C::DeleteRowItem, "Zeile löschen"},
    };
    for (const auto& item : rowItems) {
        auto* action = kNames.Named(new QAction(QString::fromUtf8(item.text), this), item.control);
        rowMenu_->addAction(action);
        rowItems_[size_t(item.command)] = action;
        // The command is copied into the handler; a reference to item would dangle once this
        // function returns.
        connect(action, &QAction::triggered, this, [this, command = item.command] { RunRowCommand(command); });
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    okButton_ = kNames.Named(new QPushButton(QStringLiteral("OK"), this), C::OkButton);
    cancelButton_ = kNames.Named(new QPushButton(QStringLiteral("Abbruch"), this), C::CancelButton);
    for (QPushButton* b : {okButton_, cancelButton_}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    okButton_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    cancelButton_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(referenceEdits_[0], &QLineEdit::editingFinished, this, [this] { TakeReference(0); });
    connect(referenceEdits_[1], &QLineEdit::editingFinished, this, [this] { TakeReference(1); });
    // itemChanged also comes when code fills the table, not just on typing; filling_ tells the two
    // apart.
    connect(grid, &QTableWidget::itemChanged, this, [this] { TakeTypedCell(); });
    // For a scroll area the position is relative to the viewport, not to the widget with its
    // heading, hence the viewport in the mapping. The commands work on the current cell, not on
    // this position.
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { rowMenu_->popup(vertexTable_->viewport()->mapToGlobal(at)); });
    connect(OpeningButton(PolygonOpeningCommand::New), &QToolButton::clicked, this, [this] { StoreOpening(false); });
    connect(OpeningButton(PolygonOpeningCommand::Copy), &QToolButton::clicked, this, [this] { StoreOpening(true); });
    connect(okButton_, &QPushButton::clicked, this, &PolygonOpeningDialog::Accept);
    connect(cancelButton_, &QPushButton::clicked, this, &PolygonOpeningDialog::reject);
    for (const auto& b : layerButtons) {
        // clicked comes from a click, not from setChecked, so ShowLayerButton does not write into
        // the session. Once the dialog has closed there is no session, and a click is then
        // ignored.
        connect(LayerButton(b.layer), &QRadioButton::clicked, this, [this, layer = b.layer] {
            if (session_)
                session_->Layer = layer;
        });
    }
}

int PolygonOpeningDialog::Language() const
{
    return document_.State().View.LanguageFlag;
}

OpeningLayer PolygonOpeningDialog::ShownLayer() const
{
    for (OpeningLayer layer : {OpeningLayer::FacingOnly, OpeningLayer::BearingOnly}) {
        if (LayerButton(layer)->isChecked())
            return layer;
    }
    return OpeningLayer::Both;
}

void PolygonOpeningDialog::ShowLayerButton(OpeningLayer layer)
{
    const OpeningLayer shown = IsValidCode<OpeningLayer>(int(layer)) ? layer : OpeningLayer::Both;
    LayerButton(shown)->setChecked(true);
}

void PolygonOpeningDialog::FillControls()
{
    transaction_.Begin(document_, kStepName);
    // Storing an opening changes this copy only; the document gets it when Close assigns the copy
    // to the transaction.
    working_ = document_.State();
    session_ = BeginPolygonDialog(working_, OpeningDialogMode(working_.View.OpeningDialogMode), ShownLayer());
    // Closing waits for the event loop, so that the call now running can finish first; Close then
    // takes its branch without a session and resets the mode.
    if (!session_) {
        // Shown directly in a mode that cannot start: nothing to edit.
        QTimer::singleShot(0, this, [this] { Close(Rejected); });
        return;
    }
    const bool adding = session_->Mode == OpeningDialogMode::Add;
    OpeningButton(PolygonOpeningCommand::New)->setEnabled(adding);
    OpeningButton(PolygonOpeningCommand::Copy)->setEnabled(adding);
    // Deleting a stored opening is done on the sketch, not here.
    OpeningButton(PolygonOpeningCommand::Delete)->setEnabled(false);
    ShowLayerButton(session_->Layer);
    for (int axis : {0, 1})
        ReferenceEdit(axis)->setText(ReferenceText(*session_, axis, working_.Input));
    ShowSession();
    ReferenceEdit(0)->setFocus();
    ReferenceEdit(0)->selectAll();
}

void PolygonOpeningDialog::ShowTitle()
{
    titleLabel_->setText(PolygonOpeningTitle(session_->Current, Language(), messages_));
    // Asked again with each ShowSession, so New and Copy are switched off as soon as storing an
    // opening leaves no room for another.
    const bool room = CanAddAnotherOpening(*session_, working_);
    OpeningButton(PolygonOpeningCommand::New)->setEnabled(room);
    OpeningButton(PolygonOpeningCommand::Copy)->setEnabled(room);
}

void PolygonOpeningDialog::ShowSession()
{
    const LengthUnitCode unit = working_.Input.LengthUnit;
    unitLabel_->setText(UnitBracketText(unit));
    vertexTable_->setHorizontalHeaderLabels({PolygonColumnTitle(0, unit, Language()),
                                             PolygonColumnTitle(1, unit, Language()),
                                             PolygonColumnTitle(2, unit, Language())});
    // setItem emits itemChanged. Without the flag the first cell set would run TakeTypedCell, and
    // ReadTable would replace the session's rows with the table's, in which the rows not yet
    // filled are empty or still hold old texts.
    filling_ = true;
    vertexTable_->setRowCount(int(session_->Rows.size()));
    for (int r = 0; r < vertexTable_->rowCount(); ++r)
        ShowRow(r);
    filling_ = false;
    ShowTitle();
}

void PolygonOpeningDialog::ShowRow(int r)
{
    // The caller sets filling_ first and makes sure that both the table and the session have row
    // r. The table takes ownership of the items and deletes those it replaces. Row 0 is titled as
    // point 1.
    auto* number = new QTableWidgetItem(PolygonRowTitle(r + 1));
    // Enabled but neither selectable nor editable, so the point number cannot be typed over.
    number->setFlags(Qt::ItemIsEnabled);
    number->setTextAlignment(Qt::AlignCenter);
    number->setBackground(palette().window());
    vertexTable_->setItem(r, 0, number);
    const PolygonTableRow& row = session_->Rows[size_t(r)];
    const QString cells[] = {row.X, row.Y};
    for (int c = 0; c < 2; ++c) {
        auto* cell = new QTableWidgetItem(cells[c]);
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        vertexTable_->setItem(r, c + 1, cell);
    }
}

void PolygonOpeningDialog::ReadTable()
{
    if (!session_)
        return;
    auto& rows = session_->Rows;
    // The table decides the number of rows. Cells are taken as trimmed text and not parsed, so an
    // unfinished or wrong entry stays as typed; a cell without an item reads as empty.
    rows.assign(size_t(vertexTable_->rowCount()), {});
    for (int r = 0; r < vertexTable_->rowCount(); ++r) {
        const QTableWidgetItem* x = vertexTable_->item(r, 1);
        const QTableWidgetItem* y = vertexTable_->item(r, 2);
        rows[size_t(r)] = {x ? x->text().trimmed() : QString(), y ? y->text().trimmed() : QString()};
    }
}

void PolygonOpeningDialog::TakeReference(int axis)
{
    if (!session_ || filling_)
        return;
    QLineEdit* edit = ReferenceEdit(axis);
    edit->setText(CommitReferenceText(*session_, axis, edit->text(), working_.Input, prompts_(), Language()));
}

void PolygonOpeningDialog::TakeTypedCell()
{
    if (filling_ || !session_)
        return;
    ReadTable();
    // A complete last row brings the next empty one; the edited item
    // stays as it is (this runs inside its change signal).
    if (ExtendTableAfterTyping(*session_)) {
        filling_ = true;
        // Taken before the insertion, this is the index of the new last row. With seven rows it is
        // 7, and the row shows point 8; the session has been extended already, so ShowRow finds
        // its data.
        const int r = vertexTable_->rowCount();
        vertexTable_->insertRow(r);
        ShowRow(r);
        filling_ = false;
    }
}

void PolygonOpeningDialog::RunRowCommand(PolygonRowCommand command)
{
    if (!session_)
        return;
    ReadTable();
    // The row commands count from 1. Without a current cell currentRow() is -1, which gives row 1;
    // a current third row has index 2 and gives 3. A current cell in the number column moves to X,
    // column 1.
    const int current = std::max(vertexTable_->currentRow(), 0) + 1;
    const int column = std::max(vertexTable_->currentColumn(), 1);
    PolygonEditResult result;
    switch (command) {
    case PolygonRowCommand::Insert: result = InsertTableRow(*session_, current); break;
    case PolygonRowCommand::Copy: result = CopyTableRow(*session_, current); break;
    case PolygonRowCommand::Delete: result = DeleteTableRow(*session_, current); break;
    }
    if (!Report(result))
        return;
    ShowSession();
    // If deleting the last of 8 rows leaves 7, current is still 8: min gives 7, and index 6 is the
    // new last row.
    vertexTable_->setCurrentCell(std::min(current, vertexTable_->rowCount()) - 1, column);
}

void PolygonOpeningDialog::StoreOpening(bool keepTable)
{
    if (!session_)
        return;
    // A tool button does not take the focus when clicked, so a reference field still being edited
    // has not reported its text; both are taken here before storing.
    TakeReference(0);
    TakeReference(1);
    ReadTable();
    // Stores into the working copy only. On failure ShowSession is skipped, so the table keeps
    // what was typed.
    const PolygonEditResult r = keepTable ? StoreAndCopyOpening(*session_, working_, working_.Input)
                                          : StoreAndStartNewOpening(*session_, working_, working_.Input);
    if (Report(r))
        ShowSession();
}

bool PolygonOpeningDialog::Report(const PolygonEditResult& result)
{
    if (result.Outcome == PolygonEditOutcome::Done)
        return true;
    // An empty message means a refusal without a prompt; the result is still false, so the caller
    // stops.
    const QString text = PolygonDialogMessage(result, Language());
    if (!text.isEmpty())
        prompts_().Message(text, InputTextsFor(Language()).ErrorCaption, PromptIcon::Error);
    return false;
}

void PolygonOpeningDialog::Accept()
{
    if (!session_) {
        Close(Rejected);
        return;
    }
    TakeReference(0);
    TakeReference(1);
    ReadTable();
    // A cell that is no number keeps the dialog open with nothing stored.
    if (!Report(AcceptPolygonDialog(*session_, working_, working_.Input)))
        return;
    Close(Accepted);
}

void PolygonOpeningDialog::reject()
{
    // Escape and Abbruch both come here. The cancel works on the copy; whether that copy is then
    // committed is decided in Close.
    if (session_)
        CancelPolygonDialog(*session_, working_);
    Close(Rejected);
}

void PolygonOpeningDialog::Close(int result)
{
    // Each way out ends here, with the transaction opened if need be, since every branch below
    // commits or aborts it.
    if (!transaction_.Open())
        transaction_.Begin(document_, kStepName);
    if (!session_) {
        transaction_.Abort();
        document_.ApplyView([](ViewState& view) { view.OpeningDialogMode = 0; });
    } else if (result == Accepted || session_->StoredOpenings > 0 || session_->Mode == OpeningDialogMode::AfterCount) {
        // The dialog's copy holds what it stored, and what its cancel
        // took back (the opening the number dialog laid out).
        FinishPolygonDialog(working_.View, working_.Input);
        // A cancelled dialog comes here too when the session counts stored openings, so what the
        // copy holds of them is kept. The assignment replaces the whole state with the copy made
        // on opening, so nothing else may change the design while the dialog is up. The view was
        // finished in the copy and goes in with the same step.
        transaction_.State() = working_;
        transaction_.Commit();
    } else {
        // Nothing was stored: the position stays as it was; the sketch
        // fields come back and the number dialog learns of the cancel.
        transaction_.Abort();
        document_.ApplyView([this](ViewState& view) {
            view.OpeningDialogCancelled = 1;
            FinishPolygonDialog(view, document_.State().Input);
        });
    }
    // Dropped before done, so that signals arriving while the dialog closes, such as
    // editingFinished on losing the focus, find no session and change nothing.
    session_.reset();
    done(result);
}
