#pragma once

#include "view3d/scene_triangles.h"

#include <QColor>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QPoint>
#include <QVector3D>

#include <memory>

// Whether this machine can make an OpenGL context at all (the 3D view
// shows a message instead when it cannot).
bool OpenGlAvailable();

// Draws the 3D scene: six fixed point lights, a camera that circles its
// target (the scene's root at the origin) and a root that the standard
// views turn. Faces and walls are lit from both sides; see-through layers
// are blended after the opaque models.
class SceneGlWidget : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit SceneGlWidget(QWidget* parent = nullptr);
    ~SceneGlWidget() override;

    void SetScene(SceneTriangles scene);
    void SetBackground(const QColor& colour);
    // Pixels per cm at the camera's target distance.
    void SetSceneScale(float scale);
    float SceneScale() const { return sceneScale_; }
    // The root's rotation (degrees); a rebuilt scene starts unturned.
    void SetRootRotation(double turn, double pitch);
    // Moves the camera around its target (degrees).
    void MoveAroundTarget(double pitch, double turn);
    void ResetCamera();
    QVector3D CameraPosition() const { return cameraPosition_; }

    // False once the context or the shaders could not be made.
    bool Working() const { return !failed_; }

signals:
    void failed();
    // A wheel step: forward (away from the user) or back.
    void wheelTurned(bool forward);

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Fail();
    void Upload();
    void ReleaseGl();

    SceneTriangles scene_;
    bool dirty_ = true;
    bool failed_ = false;
    QColor background_ = Qt::black;
    float sceneScale_ = 1.0f;
    double rootTurn_ = 0;
    double rootPitch_ = 0;
    QVector3D cameraPosition_{0, 0, 5};
    QVector3D cameraUp_{0, 1, 0};
    QPoint lastMouse_;
    std::unique_ptr<QOpenGLShaderProgram> program_;
    QOpenGLBuffer positions_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer normals_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer edges_{QOpenGLBuffer::VertexBuffer};
};
