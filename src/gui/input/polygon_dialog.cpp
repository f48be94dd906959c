#include "gui/input/polygon_dialog.h"

#include "base/prompts.h"
#include "document/position_document.h"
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
    if (glyph == OpeningGlyph::Copy)
        polygon({4, 4}, fill.lighter(110));
    polygon({0, 0}, fill);
    if (glyph == OpeningGlyph::New) {
        p.setPen(QPen(QColor(0x1a, 0x7f, 0x2e), 2.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(16, 12), QPointF(16, 21));
        p.drawLine(QPointF(11.5, 16.5), QPointF(20.5, 16.5));
    } else if (glyph == OpeningGlyph::Delete) {
        p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(20, 20));
        p.drawLine(QPointF(20, 12), QPointF(12, 20));
    }
    p.end();
    return QIcon(pixmap);
}

QLineEdit* MakeEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(96);
    return edit;
}

}  // namespace

PolygonOpeningDialog::PolygonOpeningDialog(PositionDocument& document, const MessageCatalogue& messages, std::function<Prompts&()> prompts,
                 QWidget* parent)
    : VrkDialog(parent), document_(document), messages_(messages), prompts_(std::move(prompts))
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QString::fromUtf8("Polygonale Öffnung"));
    BuildControls();
}

void PolygonOpeningDialog::BuildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 12);
    outer->setSpacing(8);

    // Title with the opening number, and the opening buttons.
    auto* head = new QHBoxLayout;
    title_ = NamedLabel(QStringLiteral("Label1"), QString::fromUtf8("1. Öffnung"), this);
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    title_->setFont(bold);
    title_->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("10th opening")) + 24);
    head->addWidget(title_);
    head->addStretch(1);
    auto tool = [this, head](const char* name, OpeningGlyph glyph, const char* hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(OpeningIcon(glyph));
        b->setIconSize(QSize(22, 22));
        b->setAutoRaise(true);
        b->setToolTip(QString::fromUtf8(hint));
        head->addWidget(b);
        return b;
    };
    new_ = tool("SpeedButton1", OpeningGlyph::New, "Neue Aussparung einfügen");
    copy_ = tool("SpeedButton2", OpeningGlyph::Copy, "Aussparung kopieren");
    delete_ = tool("SpeedButton3", OpeningGlyph::Delete, "Aussparung löschen");
    outer->addLayout(head);

    // Layers the opening cuts.
    auto* layers = new QGroupBox(this);
    layers->setObjectName(QStringLiteral("GroupBox1"));
    auto* layerRow = new QHBoxLayout(layers);
    layerRow->setContentsMargins(10, 6, 10, 6);
    layerRow->setSpacing(14);
    layerRow->addWidget(NamedLabel(QStringLiteral("Label9"), QString::fromUtf8("Öffnungslage:"), layers));
    both_ = new QRadioButton(QStringLiteral("VS+TS"), layers);
    both_->setObjectName(QStringLiteral("RadioButton1"));
    both_->setChecked(true);
    vs_ = new QRadioButton(QStringLiteral("VS"), layers);
    vs_->setObjectName(QStringLiteral("RadioButton2"));
    ts_ = new QRadioButton(QStringLiteral("TS"), layers);
    ts_->setObjectName(QStringLiteral("RadioButton3"));
    for (QRadioButton* r : {both_, vs_, ts_})
        layerRow->addWidget(r);
    layerRow->addStretch(1);
    outer->addWidget(layers);

    // Reference point.
    auto* reference = new QGroupBox(this);
    reference->setObjectName(QStringLiteral("GroupBox2"));
    auto* refGrid = new QGridLayout(reference);
    refGrid->setContentsMargins(10, 6, 10, 8);
    refGrid->setHorizontalSpacing(8);
    refGrid->setVerticalSpacing(6);
    refGrid->addWidget(
        NamedLabel(QStringLiteral("Label2"), QStringLiteral("Koordinaten des Polygonbezugspunktes:"), reference), 0, 0,
        1, 5);
    edit1_ = MakeEdit(QStringLiteral("Edit1"), reference);
    edit2_ = MakeEdit(QStringLiteral("Edit2"), reference);
    unit_ = NamedLabel(QStringLiteral("Label5"), QStringLiteral("[cm]"), reference);
    refGrid->addWidget(NamedLabel(QStringLiteral("Label3"), QStringLiteral("X-Koor.:"), reference), 1, 0);
    refGrid->addWidget(edit1_, 1, 1);
    refGrid->addWidget(NamedLabel(QStringLiteral("Label4"), QStringLiteral("Y-Koor.:"), reference), 1, 2,
                       Qt::AlignRight | Qt::AlignVCenter);
    refGrid->addWidget(edit2_, 1, 3);
    refGrid->addWidget(unit_, 1, 4);
    refGrid->setColumnStretch(5, 1);
    refGrid->setColumnMinimumWidth(2, 70);
    outer->addWidget(reference);

    // Vertex table: the point number, x and y relative to the reference point.
    grid_ = new QTableWidget(0, 3, this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 8);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->setColumnWidth(0, 64);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The heading and seven point rows; more rows scroll.
    grid_->setFixedHeight(grid_->horizontalHeader()->sizeHint().height() +
                          kPolygonTableStartRows * grid_->verticalHeader()->defaultSectionSize() +
                          2 * grid_->frameWidth());
    grid_->setMinimumWidth(64 + 2 * 120 + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    outer->addWidget(grid_);

    gridMenu_ = new QMenu(this);
    gridMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const char* text) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        a->setObjectName(QString::fromLatin1(name));
        gridMenu_->addAction(a);
        return a;
    };
    insertRow_ = item("Zeileeinfgen1", "Zeile einfügen");
    copyRow_ = item("Zeilekopieren1", "Zeile kopieren");
    deleteRow_ = item("Zeilelschen1", "Zeile löschen");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    cancel_ = new QPushButton(QStringLiteral("Abbruch"), this);
    cancel_->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* b : {ok_, cancel_}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    ok_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    cancel_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(edit1_, &QLineEdit::editingFinished, this, [this] { CommitReference(0); });
    connect(edit2_, &QLineEdit::editingFinished, this, [this] { CommitReference(1); });
    connect(grid_, &QTableWidget::itemChanged, this, [this] { CellEdited(); });
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { gridMenu_->popup(grid_->viewport()->mapToGlobal(at)); });
    connect(insertRow_, &QAction::triggered, this, [this] { RowCommand(&InsertTableRow); });
    connect(copyRow_, &QAction::triggered, this, [this] { RowCommand(&CopyTableRow); });
    connect(deleteRow_, &QAction::triggered, this, [this] { RowCommand(&DeleteTableRow); });
    connect(new_, &QToolButton::clicked, this, [this] { StoreOpening(false); });
    connect(copy_, &QToolButton::clicked, this, [this] { StoreOpening(true); });
    connect(ok_, &QPushButton::clicked, this, &PolygonOpeningDialog::Accept);
    connect(cancel_, &QPushButton::clicked, this, &PolygonOpeningDialog::reject);
    const std::pair<QRadioButton*, OpeningLayer> layerButtons[] = {
        {both_, OpeningLayer::Both}, {vs_, OpeningLayer::FacingOnly}, {ts_, OpeningLayer::BearingOnly}};
    for (const auto& [button, layer] : layerButtons) {
        connect(button, &QRadioButton::clicked, this, [this, layer] {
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
    return vs_->isChecked()   ? OpeningLayer::FacingOnly
           : ts_->isChecked() ? OpeningLayer::BearingOnly
                              : OpeningLayer::Both;
}

void PolygonOpeningDialog::FillControls()
{
    working_ = document_.State();
    session_ = BeginPolygonDialog(working_, OpeningDialogMode(working_.View.OpeningDialogMode), ShownLayer());
    if (!session_) {
        // Shown directly in a mode that cannot start: nothing to edit.
        QTimer::singleShot(0, this, [this] { Close(Rejected); });
        return;
    }
    const bool adding = session_->Mode == OpeningDialogMode::Add;
    new_->setEnabled(adding);
    copy_->setEnabled(adding);
    // Deleting a stored opening is done on the sketch, not here.
    delete_->setEnabled(false);
    switch (session_->Layer) {
    case OpeningLayer::FacingOnly: vs_->setChecked(true); break;
    case OpeningLayer::BearingOnly: ts_->setChecked(true); break;
    default: both_->setChecked(true); break;
    }
    edit1_->setText(ReferenceText(*session_, 0, working_.Input));
    edit2_->setText(ReferenceText(*session_, 1, working_.Input));
    ShowSession();
    edit1_->setFocus();
    edit1_->selectAll();
}

void PolygonOpeningDialog::ShowTitle()
{
    title_->setText(PolygonOpeningTitle(session_->Current, Language(), messages_));
    const bool room = CanAddAnotherOpening(*session_, working_);
    new_->setEnabled(room);
    copy_->setEnabled(room);
}

void PolygonOpeningDialog::ShowSession()
{
    const LengthUnitCode unit = working_.Input.LengthUnit;
    unit_->setText(UnitBracketText(unit));
    grid_->setHorizontalHeaderLabels({PolygonColumnTitle(0, unit, Language()), PolygonColumnTitle(1, unit, Language()),
                                      PolygonColumnTitle(2, unit, Language())});
    filling_ = true;
    grid_->setRowCount(int(session_->Rows.size()));
    for (int r = 0; r < grid_->rowCount(); ++r)
        ShowRow(r);
    filling_ = false;
    ShowTitle();
}

void PolygonOpeningDialog::ShowRow(int r)
{
    auto* number = new QTableWidgetItem(PolygonRowTitle(r + 1));
    number->setFlags(Qt::ItemIsEnabled);
    number->setTextAlignment(Qt::AlignCenter);
    number->setBackground(palette().window());
    grid_->setItem(r, 0, number);
    const PolygonTableRow& row = session_->Rows[size_t(r)];
    const QString cells[] = {row.X, row.Y};
    for (int c = 0; c < 2; ++c) {
        auto* cell = new QTableWidgetItem(cells[c]);
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(r, c + 1, cell);
    }
}

void PolygonOpeningDialog::ReadTable()
{
    if (!session_)
        return;
    auto& rows = session_->Rows;
    rows.assign(size_t(grid_->rowCount()), {});
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const QTableWidgetItem* x = grid_->item(r, 1);
        const QTableWidgetItem* y = grid_->item(r, 2);
        rows[size_t(r)] = {x ? x->text().trimmed() : QString(), y ? y->text().trimmed() : QString()};
    }
}

void PolygonOpeningDialog::CommitReference(int axis)
{
    if (!session_ || filling_)
        return;
    QLineEdit* edit = axis == 0 ? edit1_ : edit2_;
    edit->setText(CommitReferenceText(*session_, axis, edit->text(), working_.Input, prompts_(), Language()));
}

void PolygonOpeningDialog::CellEdited()
{
    if (filling_ || !session_)
        return;
    ReadTable();
    // A complete last row brings the next empty one; the edited item
    // stays as it is (this runs inside its change signal).
    if (ExtendTableAfterTyping(*session_)) {
        filling_ = true;
        const int r = grid_->rowCount();
        grid_->insertRow(r);
        ShowRow(r);
        filling_ = false;
    }
}

void PolygonOpeningDialog::RowCommand(PolygonEditResult (*command)(PolygonDialogSession&, int))
{
    if (!session_)
        return;
    ReadTable();
    const int current = std::max(grid_->currentRow(), 0) + 1;
    const int column = std::max(grid_->currentColumn(), 1);
    if (!Report(command(*session_, current)))
        return;
    ShowSession();
    grid_->setCurrentCell(std::min(current, grid_->rowCount()) - 1, column);
}

void PolygonOpeningDialog::StoreOpening(bool keepTable)
{
    if (!session_)
        return;
    CommitReference(0);
    CommitReference(1);
    ReadTable();
    const PolygonEditResult r = keepTable ? StoreAndCopyOpening(*session_, working_, working_.Input)
                                          : StoreAndStartNewOpening(*session_, working_, working_.Input);
    if (Report(r))
        ShowSession();
}

bool PolygonOpeningDialog::Report(const PolygonEditResult& result)
{
    if (result.Outcome == PolygonEditOutcome::Done)
        return true;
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
    CommitReference(0);
    CommitReference(1);
    ReadTable();
    // A cell that is no number keeps the dialog open with nothing stored.
    if (!Report(AcceptPolygonDialog(*session_, working_, working_.Input)))
        return;
    Close(Accepted);
}

void PolygonOpeningDialog::reject()
{
    if (session_)
        CancelPolygonDialog(*session_, working_);
    Close(Rejected);
}

void PolygonOpeningDialog::Close(int result)
{
    if (session_) {
        FinishPolygonDialog(working_);
        session_.reset();
        document_.Commit(working_);
    } else {
        document_.ApplyView([](DesignState& s) { s.View.OpeningDialogMode = 0; });
    }
    done(result);
}
