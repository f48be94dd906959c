#pragma once

#include <QDialog>

#include <array>
#include <functional>

class PositionDocument;
struct DesignContext;
class QLabel;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class SceneGlWidget;

// The controls of the 3D view by role.
enum class GlViewerControl {
    Window,
    Viewer,
    ToolBar,
    BearingLayerButton,
    FacingLayerButton,
    FrontRearButton,
    TopViewButton,
    SideViewButton,
    PhantomButton,
    BackgroundButton,
    FullScreenButton,
    PrintButton,
    CloseButton,
    NoOpenGlLabel,
    Count
};

// The 3D view of the current position: the layers with their openings and
// strengthenings, and in the result view the pins, anchors and bars. The
// user turns the scene with the mouse, zooms with the wheel, picks
// standard views, makes the layers see-through, hides either layer,
// changes the background, goes full screen and prints the picture.
// Without a working OpenGL context it shows a message in place of the
// scene. Document form TGLViewer.
class GlViewer : public QDialog {
    Q_OBJECT
public:
    using TextApplier = std::function<void(QWidget*)>;
    using OpenGlProbe = std::function<bool()>;

    GlViewer(PositionDocument& document, const DesignContext& context, TextApplier applyTexts, QWidget* parent,
             OpenGlProbe openGlAvailable = {});

    // Shows the window modally; with `resultView` the design's pins and
    // anchors are part of the scene.
    void Run(bool resultView);

    SceneGlWidget* Viewer() const { return viewer_; }
    QToolButton* Button(GlViewerControl control) const;
    // The picture of the scene as shown (empty without OpenGL).
    QImage Picture();

    // Tool-bar commands (also reached by the buttons).
    void ToggleBearingLayer();
    void ToggleFacingLayer();
    void ToggleFrontRear();
    void ShowTopView();
    void ShowSideView();
    void StepTransparency();
    void ChooseBackground();
    void ToggleFullScreen();
    void PrintPicture();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void BuildScene();
    void Fit();
    // One wheel step: forward zooms in, back zooms out.
    void Zoom(bool forward);
    void ShowNoOpenGl();
    void RefreshTexts();

    PositionDocument& document_;
    const DesignContext& context_;
    TextApplier applyTexts_;
    bool resultView_ = false;
    QVBoxLayout* layout_ = nullptr;
    SceneGlWidget* viewer_ = nullptr;
    QLabel* noOpenGl_ = nullptr;
    std::array<QToolButton*, int(GlViewerControl::Count)> buttons_{};
};
