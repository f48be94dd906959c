#include "gui/main_window/main_toolbars.h"

#include "view/tool_glyphs.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

#include <vector>

namespace {

enum class Kind { Glyph, Text, Separator, LoadPanel };

struct ToolEntry {
    Kind kind;
    int button = 0;  // SpeedButton number
    ToolGlyph glyph = ToolGlyph::Lock;
    const char* text = nullptr;
    bool checkable = false;
};

ToolEntry Glyph(int button, ToolGlyph glyph, bool checkable = false)
{
    return {Kind::Glyph, button, glyph, nullptr, checkable};
}
ToolEntry Text(int button, const char* text)
{
    return {Kind::Text, button, ToolGlyph::Lock, text, true};
}
ToolEntry Separator()
{
    return {Kind::Separator};
}

const std::vector<ToolEntry>& InputBar()
{
    static const std::vector<ToolEntry> bar = {
        Glyph(25, ToolGlyph::Unlock, true),
        Separator(),
        Glyph(9, ToolGlyph::NewPosition),
        Glyph(10, ToolGlyph::OpenPosition),
        Glyph(23, ToolGlyph::CopyPosition),
        Glyph(21, ToolGlyph::Undo),
        Glyph(22, ToolGlyph::Redo),
        Separator(),
        Glyph(42, ToolGlyph::Import2D),
        Glyph(39, ToolGlyph::Import3D),
        Glyph(37, ToolGlyph::View3D),
        Separator(),
        Glyph(1, ToolGlyph::RidgeInBearingLayer, true),
        Glyph(2, ToolGlyph::RidgeInFacingLayer, true),
        Glyph(4, ToolGlyph::RectOpening),
        Glyph(32, ToolGlyph::RoundOpening),
        Glyph(33, ToolGlyph::PolygonOpening),
        Glyph(12, ToolGlyph::HjAnchor, true),
        Separator(),
        {Kind::LoadPanel},
        Separator(),
        Text(5, "BQ-WY"),
        Text(6, "KRT"),
        Text(38, "DLX"),
        Separator(),
        Glyph(14, ToolGlyph::Settings),
        Glyph(3, ToolGlyph::Calculate),
        Separator(),
        Glyph(46, ToolGlyph::PrinterSetup),
        Glyph(47, ToolGlyph::PrintAll),
        Glyph(48, ToolGlyph::PdfAll),
        Separator(),
        Glyph(36, ToolGlyph::Homepage),
        Glyph(18, ToolGlyph::Exit),
    };
    return bar;
}

const std::vector<ToolEntry>& ResultBar()
{
    static const std::vector<ToolEntry> bar = {
        Glyph(26, ToolGlyph::Unlock, true),
        Separator(),
        Glyph(24, ToolGlyph::NewPosition),
        Glyph(16, ToolGlyph::OpenPosition),
        Glyph(11, ToolGlyph::CopyPosition),
        Separator(),
        Glyph(43, ToolGlyph::Export2D),
        Glyph(34, ToolGlyph::Export3D),
        Glyph(40, ToolGlyph::View3D),
        Separator(),
        Glyph(29, ToolGlyph::Quantity),
        Glyph(17, ToolGlyph::DeletePosition),
        Separator(),
        Glyph(20, ToolGlyph::PartsList),
        Glyph(30, ToolGlyph::PagePreview),
        Glyph(45, ToolGlyph::SavePdf),
        Glyph(31, ToolGlyph::Print),
        Separator(),
        Glyph(35, ToolGlyph::UValueSettings),
        Glyph(19, ToolGlyph::AddAnchor, true),
        Separator(),
        Glyph(15, ToolGlyph::Settings),
        Glyph(13, ToolGlyph::Calculate),
        Glyph(44, ToolGlyph::CalculateWithStock),
        Separator(),
        Glyph(7, ToolGlyph::BackToInput),
        Glyph(8, ToolGlyph::Exit),
    };
    return bar;
}

QWidget* LoadPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 0);
    auto* load = new QLineEdit(panel);
    load->setObjectName(QStringLiteral("Edit68"));
    load->setFixedWidth(92);
    load->setAlignment(Qt::AlignCenter);
    layout->addWidget(load);
    return panel;
}

QToolBar* BuildBar(QWidget* parent, const QString& name, const std::vector<ToolEntry>& entries)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    auto* systems = new QButtonGroup(bar);
    systems->setObjectName(name + QStringLiteral("AnchorSystems"));
    systems->setExclusive(true);
    for (const ToolEntry& e : entries) {
        switch (e.kind) {
        case Kind::Separator:
            bar->addSeparator();
            break;
        case Kind::LoadPanel:
            bar->addWidget(LoadPanel(bar));
            break;
        case Kind::Glyph:
        case Kind::Text: {
            auto* button = new QToolButton(bar);
            button->setObjectName(QStringLiteral("SpeedButton%1").arg(e.button));
            button->setAutoRaise(true);
            button->setCheckable(e.checkable);
            if (e.kind == Kind::Glyph) {
                button->setIcon(ToolGlyphIcon(e.glyph));
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            } else {
                button->setText(QString::fromLatin1(e.text));
                button->setToolButtonStyle(Qt::ToolButtonTextOnly);
                QFont f = button->font();
                f.setBold(true);
                button->setFont(f);
                button->setMinimumWidth(44);
                systems->addButton(button);
            }
            button->setFixedHeight(32);
            bar->addWidget(button);
            break;
        }
        }
    }
    return bar;
}

}  // namespace

MainToolBars BuildMainToolBars(QWidget* parent)
{
    return {BuildBar(parent, QStringLiteral("ToolBar1"), InputBar()),
            BuildBar(parent, QStringLiteral("ToolBar2"), ResultBar())};
}
