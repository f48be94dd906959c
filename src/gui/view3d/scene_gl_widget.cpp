#include "gui/view3d/scene_gl_widget.h"

#include <QMatrix4x4>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuaternion>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

// Plain GLSL without a version line: it compiles on desktop OpenGL 2.1 and
// later compatibility contexts as well as on Mesa's software renderer.
const char* const kVertexShader = R"(
attribute highp vec3 position;
attribute highp vec3 normal;
uniform highp mat4 projectionView;
uniform highp mat4 model;
uniform highp mat3 normalMatrix;
varying highp vec3 worldPosition;
varying highp vec3 worldNormal;
void main()
{
    vec4 p = model * vec4(position, 1.0);
    worldPosition = p.xyz;
    worldNormal = normalMatrix * normal;
    gl_Position = projectionView * p;
}
)";

const char* const kFragmentShader = R"(
uniform lowp vec4 colour;
uniform lowp float lit;
uniform highp vec3 lightPosition[6];
uniform lowp vec3 lightDiffuse[6];
varying highp vec3 worldPosition;
varying highp vec3 worldNormal;
void main()
{
    vec3 n = normalize(worldNormal);
    if (!gl_FrontFacing)
        n = -n;
    vec3 light = vec3(0.05) + 0.2 * colour.rgb;
    for (int i = 0; i < 6; ++i) {
        vec3 l = normalize(lightPosition[i] - worldPosition);
        light += colour.rgb * lightDiffuse[i] * max(dot(n, l), 0.0);
    }
    gl_FragColor = lit > 0.5 ? vec4(min(light, vec3(1.0)), colour.a) : colour;
}
)";

// The window's lights: front, top, rear, bottom, left, right.
const QVector3D kLightPositions[6] = {{0, 0, 10}, {0, 10, 0}, {0, 0, -10}, {0, -10, 0}, {-10, 0, 0}, {10, 0, 0}};
const QVector3D kLightDiffuse[6] = {{1, 1, 1},          {0.5f, 0.5f, 0.5f}, {1, 1, 1},
                                    {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}};

constexpr float kCameraDistance = 5.0f;

}  // namespace

bool OpenGlAvailable()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    context.doneCurrent();
    return true;
}

SceneGlWidget::SceneGlWidget(QWidget* parent) : QOpenGLWidget(parent)
{
    setObjectName(QStringLiteral("GLSceneViewer1"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

SceneGlWidget::~SceneGlWidget()
{
    // The base class destroys the context after this object has stopped
    // being a SceneGlWidget: release now and take the slot off the signal.
    if (context())
        disconnect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &SceneGlWidget::ReleaseGl);
    ReleaseGl();
}

void SceneGlWidget::ReleaseGl()
{
    if (!context() || !isValid())
        return;
    makeCurrent();
    positions_.destroy();
    normals_.destroy();
    edges_.destroy();
    program_.reset();
    doneCurrent();
}

void SceneGlWidget::SetScene(SceneTriangles scene)
{
    scene_ = std::move(scene);
    dirty_ = true;
    update();
}

void SceneGlWidget::SetBackground(const QColor& colour)
{
    background_ = colour;
    update();
}

void SceneGlWidget::SetSceneScale(float scale)
{
    sceneScale_ = scale;
    update();
}

void SceneGlWidget::SetRootRotation(double turn, double pitch)
{
    rootTurn_ = turn;
    rootPitch_ = pitch;
    update();
}

void SceneGlWidget::MoveAroundTarget(double pitch, double turn)
{
    const QVector3D toCamera = cameraPosition_;  // the target is the origin
    QVector3D right = QVector3D::crossProduct(cameraUp_, toCamera).normalized();
    if (right.isNull())
        right = QVector3D(1, 0, 0);
    const QQuaternion q =
        QQuaternion::fromAxisAndAngle(cameraUp_, float(turn)) * QQuaternion::fromAxisAndAngle(right, float(-pitch));
    cameraPosition_ = q.rotatedVector(toCamera);
    cameraUp_ = q.rotatedVector(cameraUp_).normalized();
    update();
}

void SceneGlWidget::ResetCamera()
{
    cameraPosition_ = QVector3D(0, 0, kCameraDistance);
    cameraUp_ = QVector3D(0, 1, 0);
    update();
}

void SceneGlWidget::Fail()
{
    if (failed_)
        return;
    failed_ = true;
    // Not from inside the widget's own GL call: the owner replaces the widget.
    QTimer::singleShot(0, this, &SceneGlWidget::failed);
}

void SceneGlWidget::initializeGL()
{
    if (!context() || !context()->isValid()) {
        Fail();
        return;
    }
    initializeOpenGLFunctions();
    program_ = std::make_unique<QOpenGLShaderProgram>();
    if (!program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
        !program_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) || !program_->link()) {
        qWarning("3D view: %s", qPrintable(program_->log()));
        program_.reset();
        Fail();
        return;
    }
    positions_.create();
    normals_.create();
    edges_.create();
    dirty_ = true;
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &SceneGlWidget::ReleaseGl);
}

void SceneGlWidget::Upload()
{
    positions_.bind();
    positions_.allocate(scene_.Positions.data(), int(scene_.Positions.size() * sizeof(QVector3D)));
    normals_.bind();
    normals_.allocate(scene_.Normals.data(), int(scene_.Normals.size() * sizeof(QVector3D)));
    edges_.bind();
    edges_.allocate(scene_.Edges.data(), int(scene_.Edges.size() * sizeof(QVector3D)));
    edges_.release();
    dirty_ = false;
}

void SceneGlWidget::paintGL()
{
    glClearColor(background_.redF(), background_.greenF(), background_.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (failed_ || !program_)
        return;
    if (dirty_)
        Upload();
    if (scene_.Positions.empty())
        return;

    const float w = float(std::max(1, width())), h = float(std::max(1, height()));
    // The zoom is the panel's size on the screen: at the target's distance
    // one cm covers SceneScale pixels.
    const float visibleHeight = h / (kCmPerSceneUnit * std::max(sceneScale_, 0.01f));
    const float fov = 2.0f * float(std::atan(visibleHeight / 2.0f / kCameraDistance)) * 180.0f / float(M_PI);
    QMatrix4x4 projectionView;
    projectionView.perspective(fov, w / h, 0.05f, 100.0f);
    projectionView.lookAt(cameraPosition_, QVector3D(0, 0, 0), cameraUp_);
    QMatrix4x4 model;
    model.rotate(float(rootTurn_), 0, 1, 0);
    model.rotate(float(rootPitch_), 1, 0, 0);

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The picture stays opaque: a see-through layer blends its colour but
    // leaves the frame's alpha at 1, or the window behind would show.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    program_->bind();
    program_->setUniformValue("projectionView", projectionView);
    program_->setUniformValue("model", model);
    program_->setUniformValue("normalMatrix", model.normalMatrix());
    program_->setUniformValueArray("lightPosition", kLightPositions, 6);
    program_->setUniformValueArray("lightDiffuse", kLightDiffuse, 6);
    positions_.bind();
    program_->enableAttributeArray("position");
    program_->setAttributeBuffer("position", GL_FLOAT, 0, 3);
    normals_.bind();
    program_->enableAttributeArray("normal");
    program_->setAttributeBuffer("normal", GL_FLOAT, 0, 3);
    program_->setUniformValue("lit", 1.0f);
    // The faces lie a little behind their edges, so the edges are not
    // lost in the faces' depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    for (const SceneBatch& batch : scene_.Batches) {
        // A see-through layer writes no depth, so the layers behind it
        // still show.
        glDepthMask(batch.Colour.alphaF() >= 1.0f ? GL_TRUE : GL_FALSE);
        program_->setUniformValue("colour", batch.Colour);
        glDrawArrays(GL_TRIANGLES, batch.First, batch.Count);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    program_->disableAttributeArray("normal");
    program_->setAttributeValue("normal", QVector3D(0, 0, 1));
    // The edges unlit, in their layer's dark shade, hidden by what stands
    // in front of them.
    if (!scene_.EdgeBatches.empty()) {
        edges_.bind();
        program_->setAttributeBuffer("position", GL_FLOAT, 0, 3);
        program_->setUniformValue("lit", 0.0f);
        for (const SceneBatch& batch : scene_.EdgeBatches) {
            program_->setUniformValue("colour", batch.Colour);
            glDrawArrays(GL_LINES, batch.First, batch.Count);
        }
    }
    program_->disableAttributeArray("position");
    edges_.release();
    program_->release();
}

void SceneGlWidget::mousePressEvent(QMouseEvent* event)
{
    lastMouse_ = event->position().toPoint();
}

void SceneGlWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // One pixel is one degree; only the left button turns.
    if (event->buttons() & Qt::LeftButton)
        MoveAroundTarget(lastMouse_.y() - p.y(), lastMouse_.x() - p.x());
    lastMouse_ = p;
}

void SceneGlWidget::wheelEvent(QWheelEvent* event)
{
    const int dy = event->angleDelta().y();
    if (dy != 0)
        emit wheelTurned(dy > 0);
    event->accept();
}
