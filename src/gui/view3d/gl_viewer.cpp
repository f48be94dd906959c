/*
 * Runs the modal 3D window: it turns the document's design state into triangles, hands them to the
 * OpenGL widget and translates button clicks and wheel steps into view changes. Run stores the
 * view mode and blocks in exec; the show event inside it sets the background, fits the scale and
 * builds the scene. Lasting choices are written through ApplyView into the document's view state
 * and read back from there, while zoom and rotation angles live in the widget alone. viewer_ is
 * null when OpenGL is not there, so the methods that draw test it first.
 */
#include "gui/view3d/gl_viewer.h"

#include "base/colour_value.h"
#include "document/position_document.h"
#include "gui/common/control_names.h"
#include "gui/view3d/scene_gl_widget.h"
#include "model/design_context.h"
#include "view3d/forms/viewer_controls.h"
#include "view3d/panel_scene.h"
#include "view3d/picture_page.h"
#include "view3d/scene_triangles.h"

#include <QColorDialog>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

using C = GlViewerControl;

constexpr auto kNames = ControlNames<GlViewerControl>({
    {C::Window, "GLViewer"},
    {C::Viewer, "GLSceneViewer1"},
    {C::ToolBar, "ToolBar1"},
    {C::BearingLayerButton, "SpeedButton1"},
    {C::FacingLayerButton, "SpeedButton6"},
    {C::FrontRearButton, "SpeedButton2"},
    {C::TopViewButton, "SpeedButton3"},
    {C::SideViewButton, "SpeedButton4"},
    {C::PhantomButton, "SpeedButton9"},
    {C::BackgroundButton, "SpeedButton7"},
    {C::FullScreenButton, "SpeedButton8"},
    {C::PrintButton, "SpeedButton10"},
    {C::CloseButton, "SpeedButton5"},
    {C::NoOpenGlLabel, "NoOpenGlLabel"},
});
static_assert(kNames.FollowsEnumOrder());

}  // namespace

GlViewer::GlViewer(PositionDocument& document, const DesignContext& context, TextApplier applyTexts, QWidget* parent,
                   OpenGlProbe openGlAvailable)
    : QDialog(parent), document_(document), context_(context), applyTexts_(std::move(applyTexts))
{
    kNames.Named(this, C::Window);
    setWindowTitle(QStringLiteral("3D-Ansicht"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    resize(792, 566 + 38);

    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    auto* toolBar = kNames.Named(new QToolBar(this), C::ToolBar);
    toolBar->setIconSize(QSize(24, 24));
    layout_->addWidget(toolBar);

    // One row per button, in the order shown on the bar. A null handler stands for closing the
    // dialog, and separatorAfter ends a group: layers, standard views, appearance, then print and
    // close.
    const struct {
        C control;
        const char* caption;
        void (GlViewer::*handler)();
        bool separatorAfter;
    } rows[] = {
        {C::BearingLayerButton, "T", &GlViewer::ToggleBearingLayer, false},
        {C::FacingLayerButton, "V", &GlViewer::ToggleFacingLayer, true},
        {C::FrontRearButton, "\u21c4", &GlViewer::ToggleFrontRear, false},
        {C::TopViewButton, "\u2913", &GlViewer::ShowTopView, false},
        {C::SideViewButton, "\u21e5", &GlViewer::ShowSideView, true},
        {C::PhantomButton, "\u25a7", &GlViewer::StepTransparency, false},
        {C::BackgroundButton, "\u25a0", &GlViewer::ChooseBackground, false},
        {C::FullScreenButton, "\u2922", &GlViewer::ToggleFullScreen, true},
        {C::PrintButton, "P", &GlViewer::PrintPicture, false},
        {C::CloseButton, "Schlie\u00dfen", nullptr, false},
    };
    for (const auto& row : rows) {
        auto* button = kNames.Named(new QToolButton(toolBar), row.control);
        button->setText(QString::fromUtf8(row.caption));
        button->setMinimumSize(32, 32);
        QFont f = button->font();
        f.setBold(row.control == C::BearingLayerButton || row.control == C::FacingLayerButton);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        button->setFont(f);
        if (row.handler)
            connect(button, &QToolButton::clicked, this, row.handler);
        else
            connect(button, &QToolButton::clicked, this, &QDialog::close);
        // A tool bar shows and hides an embedded widget through the action that addWidget returns,
        // so the action is what gets hidden below; hiding the button itself would not hold.
        QAction* placed = toolBar->addWidget(button);
        // The close button is never offered: the window's own button closes it.
        if (row.control == C::CloseButton)
            placed->setVisible(false);
        if (row.separatorAfter)
            toolBar->addSeparator();
        // Indexed by role, so the slots of roles that are no buttons, such as Window or ToolBar,
        // stay null. Loops over the array and callers of Button must allow for that.
        buttons_[size_t(row.control)] = button;
    }

    // Calling an empty std::function throws, so a caller that passes no probe gets the real one,
    // which tries to make a context off screen.
    if (!openGlAvailable)
        openGlAvailable = OpenGlAvailable;
    if (openGlAvailable()) {
        viewer_ = new SceneGlWidget(this);
        layout_->addWidget(viewer_, 1);
        // The probe can succeed and the widget still fail later, when its shaders do not compile
        // or link; the signal then leads to the same message.
        connect(viewer_, &SceneGlWidget::failed, this, &GlViewer::ShowNoOpenGl);
        connect(viewer_, &SceneGlWidget::wheelTurned, this, &GlViewer::Zoom);
    } else {
        ShowNoOpenGl();
    }
}

QToolButton* GlViewer::Button(GlViewerControl control) const
{
    return buttons_[size_t(control)];
}

void GlViewer::ShowNoOpenGl()
{
    // On the late path this runs from the widget's own signal, so the widget is hidden now and
    // deleted from the event loop. Clearing the pointer at once turns the drawing methods into
    // no-ops.
    if (viewer_) {
        viewer_->hide();
        viewer_->deleteLater();
        viewer_ = nullptr;
    }
    if (!noOpenGl_) {
        noOpenGl_ = kNames.Named(new QLabel(this), C::NoOpenGlLabel);
        noOpenGl_->setAlignment(Qt::AlignCenter);
        noOpenGl_->setWordWrap(true);
        noOpenGl_->setMargin(24);
        noOpenGl_->setText(
            QStringLiteral("Die 3D-Ansicht braucht OpenGL; auf diesem Rechner steht es nicht zur Verfügung."));
        layout_->addWidget(noOpenGl_, 1);
    }
    for (QToolButton* b : buttons_) {
        if (b)
            b->setEnabled(false);
    }
    if (applyTexts_)
        applyTexts_(this);
}

void GlViewer::Run(bool resultView)
{
    resultView_ = resultView;
    exec();
}

void GlViewer::RefreshTexts()
{
    if (applyTexts_)
        applyTexts_(this);
}

// The design or the colour may have changed since the last showing, so background, texts, scale
// and scene are all taken afresh. Fit reads the widget's width and height, which are not settled
// yet in the constructor.
void GlViewer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const ViewState& view = document_.State().View;
    if (viewer_)
        viewer_->SetBackground(ColourFromValue(view.GlHintColour));
    RefreshTexts();
    Fit();
    BuildScene();
}

void GlViewer::closeEvent(QCloseEvent* event)
{
    if (viewer_)
        viewer_->SetScene({});
    QDialog::closeEvent(event);
}

void GlViewer::wheelEvent(QWheelEvent* event)
{
    // Reached for wheel turns outside the scene: the scene widget accepts its own wheel events, so
    // one step does not zoom twice. A purely sideways turn has y 0 and changes nothing.
    if (event->angleDelta().y() != 0)
        Zoom(event->angleDelta().y() > 0);
    event->accept();
}

void GlViewer::BuildScene()
{
    if (!viewer_)
        return;
    viewer_->SetScene(TriangulateScene(BuildPanelScene(document_.State(), context_.Tables, resultView_)));
    // A new root starts unturned; the camera stays where it is.
    viewer_->SetRootRotation(0, 0);
}

void GlViewer::Fit()
{
    if (!viewer_)
        return;
    const DesignState& s = document_.State();
    viewer_->SetSceneScale(FitSceneScale(viewer_->width(), viewer_->height(), s.View.ViewMargins, s.Derived.TotalLength,
                                         s.Derived.TotalHeight));
}

void GlViewer::Zoom(bool forward)
{
    if (!viewer_)
        return;
    // The wheel turned forward brings the panel nearer, as in every 3D
    // viewer; turned back it moves the panel away.
    const float scale = viewer_->SceneScale();
    viewer_->SetSceneScale(forward ? ZoomInStep(scale) : ZoomOutStep(scale));
}

void GlViewer::ToggleBearingLayer()
{
    document_.ApplyView([](ViewState& v) { v.View3DShowBearingLayer = v.View3DShowBearingLayer == 0 ? 1 : 0; });
    RefreshTexts();
    BuildScene();
}

void GlViewer::ToggleFacingLayer()
{
    // The places of View3DToggles used here: 0 is the facing layer, 1 the front or rear view, 2
    // the maximised window. A stored value other than 0 goes to 0.
    document_.ApplyView([](ViewState& v) { v.View3DToggles[0] = v.View3DToggles[0] == 0 ? 1 : 0; });
    RefreshTexts();
    BuildScene();
}

void GlViewer::ToggleFrontRear()
{
    document_.ApplyView([](ViewState& v) { v.View3DToggles[1] = v.View3DToggles[1] == 0 ? 1 : 0; });
    const bool front = document_.State().View.View3DToggles[1] == 1;
    buttons_[size_t(C::FrontRearButton)]->setText(front ? QStringLiteral("\u21c4") : QStringLiteral("\u21c6"));
    RefreshTexts();
    if (!viewer_)
        return;
    // The root's rotation is seen from the camera, so a camera that the user has dragged must go
    // back to its start, or the standard view would appear askew. The zoom is kept.
    viewer_->ResetCamera();
    const RootRotation r = FrontRearView(front);
    viewer_->SetRootRotation(r.turn, r.pitch);
}

void GlViewer::ShowTopView()
{
    if (!viewer_)
        return;
    viewer_->ResetCamera();
    const RootRotation r = TopView();
    viewer_->SetRootRotation(r.turn, r.pitch);
}

void GlViewer::ShowSideView()
{
    if (!viewer_)
        return;
    viewer_->ResetCamera();
    const RootRotation r = SideView();
    viewer_->SetRootRotation(r.turn, r.pitch);
}

void GlViewer::StepTransparency()
{
    document_.ApplyView([](ViewState& v) { v.View3DOpacity = NextOpacity(v.View3DOpacity); });
    BuildScene();
}

void GlViewer::ChooseBackground()
{
    const QColor chosen = QColorDialog::getColor(ColourFromValue(document_.State().View.GlHintColour), this);
    if (!chosen.isValid())
        return;  // cancelled: the colour stays
    const int value = ColourValue(chosen);
    document_.ApplyView([value](ViewState& v) { v.GlHintColour = value; });
    if (viewer_)
        viewer_->SetBackground(chosen);
}

void GlViewer::ToggleFullScreen()
{
    // Asks the window, not the stored switch, so a window maximised from its title bar goes back
    // to normal on the first click.
    const bool toFull = !(windowState() & Qt::WindowMaximized);
    setWindowState(toFull ? Qt::WindowMaximized : Qt::WindowNoState);
    document_.ApplyView([toFull](ViewState& v) { v.View3DToggles[2] = toFull ? 1 : 0; });
    RefreshTexts();
    Fit();
}

QImage GlViewer::Picture()
{
    if (!viewer_)
        return {};
    return viewer_->grabFramebuffer().convertToFormat(QImage::Format_RGB888);
}

void GlViewer::PrintPicture()
{
    if (!viewer_)
        return;
    // Printed on white whatever the window's background, so that paper
    // takes no dark area; the window's colour comes back at once.
    viewer_->SetBackground(Qt::white);
    // SetBackground merely schedules a repaint, but grabFramebuffer draws the scene at once, so
    // the white ground is in the picture before the next line puts the colour back.
    const QImage picture = Picture();
    viewer_->SetBackground(ColourFromValue(document_.State().View.GlHintColour));
    if (picture.isNull())
        return;
    const auto& project = document_.State().Input;
    QStringList names;
    for (const QString& name : {project.ProjectHeader[1], project.PositionName[0]})
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    const QString title = names.join(QStringLiteral(" - "));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The painter's origin is now the corner of the paper, not of the printable area inside the
    // margins.
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowState(Qt::WindowMaximized);
    // Called again whenever the preview has to be redrawn or is printed. The captured references
    // stay valid because exec returns before picture and title go out of scope.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&picture, &title](QPrinter* p) {
        QPainter painter(p);
        PaintPicturePage(painter, p->resolution(), picture, title);
    });
    preview.exec();
}
