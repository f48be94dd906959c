/*
 * Builds the input and the result tool bar from two lists of actions. BuildBar walks a list once,
 * making a button for an action and a separator for an empty entry, and slips in the
 * additional-load field at one fixed place of the input bar. BuildMainToolBars runs it for both
 * lists and returns plain pointers; the widgets belong to their Qt parents.
 */
#include "gui/main_window/main_toolbars.h"

#include "gui/common/main_actions.h"
#include "gui/common/main_window_controls.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

#include <optional>
#include <vector>

namespace {

using A = Action;

// A button of the action table; nothing marks a separator.
using BarEntry = std::optional<Action>;
// Lets the lists below name a gap in words; an entry made from it holds no action.
constexpr std::nullopt_t Separator = std::nullopt;
// Where the additional-load field stands in the input bar.
constexpr Action kLoadFieldBefore = A::SystemBqWy;

// clang-format off
const std::vector<BarEntry> kInputBar = {
    A::InputLock,        Separator,      A::NewPosition,     A::OpenPosition,      A::CopyPosition,
    A::Undo,             A::Redo,        Separator,          A::Import2d,          A::Import3d,
    A::View3dFromInput,  Separator,      A::BearingRidge,    A::FacingRidge,       A::AddRectOpening,
    A::AddRoundOpening,  A::AddPolygonOpening, A::HjAnchors, A::TransportAnchorButton, Separator,            A::SystemBqWy,
    A::SystemKrt,        A::SystemDlx,   Separator,          A::CalculationSettings, A::Calculate,
    Separator,           A::PrinterSetup, A::PrintAllPositions, A::SaveAllPositionsAsPdf, Separator,
    A::HomepageButton,   A::InputExit,
};
// clang-format on

// clang-format off
const std::vector<BarEntry> kResultBar = {
    A::ResultLock,     Separator,   A::NewPositionFromResult, A::OpenPositionFromResult, A::CopyPositionFromResult,
    Separator,         A::Export2d, A::Export3d,              A::View3dFromResult,       Separator,
    A::Quantity,       A::DeletePosition, Separator,          A::PartsList,              A::PagePreview,
    A::SavePdf,        A::Print,    Separator,                A::UValueSettings,         A::AddAnchor,
    Separator,         A::ResultSettings, A::Recalculate,     A::RecalculateWithStock,   Separator,
    A::BackToInput,    A::ResultExit,
};
// clang-format on

QLineEdit* AddLoadField(QToolBar* bar)
{
    auto* panel = new QFrame(bar);
    // Keeps the frame at the size of its content, so the tool bar does not stretch it.
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    panel->setObjectName(ControlName(MainControl::LoadPanel));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 0);
    auto* load = new QLineEdit(panel);
    load->setObjectName(ControlName(MainControl::LoadEdit));
    load->setFixedWidth(92);
    load->setAlignment(Qt::AlignCenter);
    layout->addWidget(load);
    bar->addWidget(panel);
    // The field brings its own separator. With the one in the list, the order becomes
    // TransportAnchorButton, separator, field, separator, SystemBqWy.
    bar->addSeparator();
    return load;
}

// A null loadEdit means a bar without the load field; otherwise the pointer receives the new edit.
QToolBar* BuildBar(QWidget* parent, MainControl name, const std::vector<BarEntry>& entries, MainActions& actions,
                   QLineEdit** loadEdit)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(ControlName(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    // Made for both bars, but it stays empty on the result bar, whose list holds none of the three
    // system actions. The bar owns the group.
    auto* systems = new QButtonGroup(bar);
    systems->setExclusive(true);
    for (const BarEntry& e : entries) {
        if (!e) {
            bar->addSeparator();
            continue;
        }
        // Checked before the button is created, because widgets appear on the bar in the order
        // they are added.
        if (*e == kLoadFieldBefore && loadEdit)
            *loadEdit = AddLoadField(bar);
        QToolButton* button = actions.CreateButton(*e, bar);
        button->setFixedHeight(32);
        // The anchor-system buttons: one of them is down. The "TA" button
        // beside them toggles on its own.
        if (*e == A::SystemBqWy || *e == A::SystemKrt || *e == A::SystemDlx)
            systems->addButton(button);
        bar->addWidget(button);
    }
    return bar;
}

}  // namespace

MainToolBars BuildMainToolBars(QWidget* parent, MainActions& actions)
{
    MainToolBars bars;
    // Only this bar passes a target for the load field, so LoadEdit always points into the input
    // bar.
    bars.Input = BuildBar(parent, MainControl::InputToolBar, kInputBar, actions, &bars.LoadEdit);
    bars.Result = BuildBar(parent, MainControl::ResultToolBar, kResultBar, actions, nullptr);
    return bars;
}
