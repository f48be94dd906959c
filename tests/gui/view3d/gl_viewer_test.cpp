#include "document/position_document.h"
#include "gui/main_window/main_window.h"
#include "gui/view3d/gl_viewer.h"
#include "gui/view3d/scene_gl_widget.h"
#include "support/dialog_driver.h"
#include "support/shipped_resources.h"
#include "view3d/scene_triangles.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// On the offscreen platform without an X server there is no OpenGL; the
// run under Xvfb (Mesa's software renderer) sets VRK_REQUIRE_OPENGL and
// must draw.
bool SkipWithoutOpenGl()
{
    if (OpenGlAvailable())
        return false;
    if (std::getenv("VRK_REQUIRE_OPENGL"))
        ADD_FAILURE() << "no OpenGL context on this display";
    return true;
}

QToolButton* MainButton(MainWindow& window, int number)
{
    return window.findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(number));
}

// A 600 x 300 cm face at depth 0 with a 200 x 100 cm window in its middle.
PanelScene FaceWithWindow()
{
    PanelScene scene;
    scene.CentreXCm = 300;
    scene.CentreYCm = 150;
    scene.FacingColour = QColor(255, 0, 0);
    scene.BearingColour = QColor(0, 0, 255);
    SceneSurface face;
    face.Contours = {{{0, 0, 0}, {600, 0, 0}, {600, 300, 0}, {0, 300, 0}},
                     {{200, 100, 0}, {400, 100, 0}, {400, 200, 0}, {200, 200, 0}}};
    scene.Surfaces.push_back(face);
    return scene;
}

bool Reddish(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 60 && qBlue(c) < 60;
}

// The dark red the edges of a red layer are drawn in, within two pixels of
// `at` (a line may fall on either side of its place).
bool EdgeNear(const QImage& image, QPoint at)
{
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const QRgb c = image.pixel(at + QPoint(dx, dy));
            if (qRed(c) > 80 && qRed(c) < 125 && qGreen(c) < 20 && qBlue(c) < 20)
                return true;
        }
    return false;
}

}  // namespace

TEST(SceneGlWidget, DrawsTheFaceAndLeavesItsHoleOpen)
{
    if (SkipWithoutOpenGl())
        GTEST_SKIP() << "no OpenGL here";
    SceneGlWidget widget;
    widget.resize(810, 490);
    widget.SetBackground(Qt::black);
    widget.SetSceneScale(1.0f);  // one cm is one pixel at the target: the face is 600 x 300 pixels
    widget.SetScene(TriangulateScene(FaceWithWindow()));
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const QImage image = widget.grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(widget.Working());
    const QPoint centre(image.width() / 2, image.height() / 2);
    EXPECT_EQ(image.pixel(centre) & 0xFFFFFF, 0u) << "the window is open";
    EXPECT_TRUE(Reddish(image.pixel(centre + QPoint(0, 125)))) << "below the window";
    EXPECT_TRUE(Reddish(image.pixel(centre + QPoint(-250, 0)))) << "left of the window";
    EXPECT_EQ(image.pixel(centre + QPoint(0, 200)) & 0xFFFFFF, 0u) << "below the panel";
    EXPECT_EQ(image.pixel(centre + QPoint(350, 0)) & 0xFFFFFF, 0u) << "right of the panel";
    // The outlines are drawn over the lit face: the panel's left edge and
    // the window's left and lower edges, and nothing of them inside the face.
    EXPECT_TRUE(EdgeNear(image, centre + QPoint(-300, 0))) << "the panel's edge";
    EXPECT_TRUE(EdgeNear(image, centre + QPoint(-100, 0))) << "the window's left edge";
    EXPECT_TRUE(EdgeNear(image, centre + QPoint(0, 50))) << "the window's lower edge";
    EXPECT_FALSE(EdgeNear(image, centre + QPoint(-200, 0))) << "inside the face";

    // Half a turn around the target shows the back of the same face, lit from behind.
    widget.MoveAroundTarget(0, 180);
    const QImage back = widget.grabFramebuffer();
    EXPECT_TRUE(Reddish(back.pixel(centre + QPoint(0, 125))));
    EXPECT_EQ(back.pixel(centre) & 0xFFFFFF, 0u);

    // At opacity 0.5 the lit red (clamped to full) is blended half over the
    // black background; the window around the widget (light grey) must not
    // show through the picture.
    PanelScene halfSeen = FaceWithWindow();
    halfSeen.FacingColour.setAlphaF(0.5);
    widget.ResetCamera();
    widget.SetScene(TriangulateScene(halfSeen));
    QTest::qWait(50);
    const QImage blended = widget.grab().toImage();
    const QRgb solid = blended.pixel(centre + QPoint(0, 125));
    EXPECT_NEAR(qRed(solid), 128, 6);
    EXPECT_LT(qGreen(solid), 10);  // only the faint emission
}

TEST(SceneGlWidget, CameraCirclesItsTargetOneDegreePerStep)
{
    SceneGlWidget widget;  // no context needed: the camera is plain state
    const struct {
        double pitch, turn;
        QVector3D at;
    } cases[] = {
        {0, 90, {5, 0, 0}},
        {0, -90, {-5, 0, 0}},
        {90, 0, {0, 5, 0}},
        {0, 180, {0, 0, -5}},
    };
    for (const auto& c : cases) {
        widget.ResetCamera();
        widget.MoveAroundTarget(c.pitch, c.turn);
        const QVector3D at = widget.CameraPosition();
        EXPECT_NEAR(at.x(), c.at.x(), 1e-4) << c.pitch << " " << c.turn;
        EXPECT_NEAR(at.y(), c.at.y(), 1e-4) << c.pitch << " " << c.turn;
        EXPECT_NEAR(at.z(), c.at.z(), 1e-4) << c.pitch << " " << c.turn;
    }
}

TEST(GlViewer, WithoutOpenGlShowsAMessageAndTheSwitchesStillWork)
{
    MainWindow window(ShippedResources());
    GlViewer viewer(window.Document(), window.Context(), {}, &window, [] { return false; });
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    EXPECT_EQ(viewer.Viewer(), nullptr);
    const auto* message = viewer.findChild<QLabel*>(QStringLiteral("NoOpenGlLabel"));
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().contains(QStringLiteral("OpenGL")));
    EXPECT_FALSE(viewer.Button(GlViewerControl::PhantomButton)->isEnabled());
    EXPECT_TRUE(viewer.Picture().isNull());

    const ViewState& v = window.State().View;
    std::vector<float> opacities;
    for (int i = 0; i < 5; ++i) {
        viewer.StepTransparency();
        opacities.push_back(v.View3DOpacity);
    }
    EXPECT_EQ(opacities, (std::vector<float>{0.75f, 0.5f, 0.25f, 1.0f, 0.75f}));
    const int bearing = v.View3DShowBearingLayer;
    viewer.ToggleBearingLayer();
    EXPECT_EQ(v.View3DShowBearingLayer, 1 - bearing);
    viewer.close();
}

// The wheel turned forward (away from the user) zooms in by a step of 0.1,
// turned back it zooms out, over the scene and over the window's tool bar.
TEST(GlViewer, WheelForwardZoomsInAndBackZoomsOut)
{
    MainWindow window(ShippedResources());
    GlViewer viewer(window.Document(), window.Context(), {}, &window, [] { return true; });
    SceneGlWidget* scene = viewer.Viewer();
    ASSERT_NE(scene, nullptr);
    const auto turn = [](QWidget* target, int delta) {
        QWheelEvent wheel(QPointF(20, 20), QPointF(20, 20), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    };
    for (QWidget* target : {static_cast<QWidget*>(scene), static_cast<QWidget*>(&viewer)}) {
        scene->SetSceneScale(1.0f);
        turn(target, 120);
        EXPECT_NEAR(scene->SceneScale(), 1.1f, 1e-5f) << target->objectName().toStdString();
        turn(target, -120);
        turn(target, -120);
        EXPECT_NEAR(scene->SceneScale(), 0.9f, 1e-5f) << target->objectName().toStdString();
    }
}

TEST(GlViewer, HintsFollowTheSwitches)
{
    MainWindow window(ShippedResources());
    window.SetLanguage();
    GlViewer& viewer = *window.GlViewerInstance();
    const bool german = window.State().View.LanguageFlag == 1;
    auto hint = [&](GlViewerControl c) { return viewer.Button(c)->toolTip(); };
    ASSERT_EQ(window.State().View.View3DShowBearingLayer, 1);
    EXPECT_EQ(hint(GlViewerControl::BearingLayerButton), german ? "Tragschicht ausblenden" : "Hide bearing layer");
    viewer.ToggleBearingLayer();
    EXPECT_EQ(hint(GlViewerControl::BearingLayerButton), german ? "Tragschicht einblenden" : "Show bearing layer");
    viewer.ToggleFacingLayer();
    EXPECT_EQ(hint(GlViewerControl::FacingLayerButton), german ? "Vorsatzschicht einblenden" : "Show facing layer");
    viewer.ToggleFrontRear();
    EXPECT_EQ(window.State().View.View3DToggles[1], 0);
    EXPECT_EQ(hint(GlViewerControl::FrontRearButton), german ? "Rückansicht" : "Rear view");
}

TEST(GlViewer, BothToolBarsOpenIt)
{
    MainWindow window(ShippedResources());
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int opened = 0;
    auto closeViewer = [&opened](QWidget* dialog) {
        ++opened;
        dialog->close();
    };

    ASSERT_TRUE(MainButton(window, 37)->isEnabled());
    DialogDriver fromInput({{QStringLiteral("GLViewer"), closeViewer}});
    MainButton(window, 37)->click();
    EXPECT_TRUE(fromInput.WaitUntilDone());
    EXPECT_EQ(opened, 1);

    MainButton(window, 3)->click();  // calculate
    ASSERT_TRUE(window.InResultView());
    ASSERT_TRUE(MainButton(window, 40)->isEnabled());
    DialogDriver fromResult({{QStringLiteral("GLViewer"), closeViewer}});
    MainButton(window, 40)->click();
    EXPECT_TRUE(fromResult.WaitUntilDone());
    EXPECT_EQ(opened, 2);
}

TEST(GlViewer, ShowsTheCalculatedPanel)
{
    if (SkipWithoutOpenGl())
        GTEST_SKIP() << "no OpenGL here";
    MainWindow window(ShippedResources());
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MainButton(window, 3)->click();
    ASSERT_TRUE(window.InResultView());
    QImage picture;
    DialogDriver driver({{QStringLiteral("GLViewer"), [&picture](QWidget* dialog) {
                              QTest::qWait(100);
                              picture = static_cast<GlViewer*>(dialog)->Picture();
                              dialog->close();
                          }}});
    MainButton(window, 40)->click();
    ASSERT_TRUE(driver.WaitUntilDone());
    ASSERT_FALSE(picture.isNull());
    // The background is the state's (black by default); the panel covers a
    // good part of the fitted picture.
    int drawn = 0;
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4)
            drawn += (picture.pixel(x, y) & 0xFFFFFF) != 0;
    }
    const int samples = (picture.width() / 4) * (picture.height() / 4);
    EXPECT_GT(drawn, samples / 5);
}
