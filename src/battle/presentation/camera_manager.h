#pragma once

#include "engine/component.h"

namespace asteron {

class Camera;

/// The battle camera: it follows the size of the team, shakes, and zooms in on a casting hero. A scene gets it, with
/// its background, from `Widgets/Battle/Camera`.
class CameraManager : public Component {
    COMPONENT(CameraManager, Component);

public:
    static inline Ref<CameraManager> instance;
    static inline bool isCameraShake = true;

    /// Reads the stored setting; once, before the first scene.
    static void Init();

    /// Where the camera rests for the heroes now fighting, or for a team of that size.
    static float GetCameraPosX();
    static float GetCameraPosX(int charPresetCount);
    /// The scale at which a background covers this screen.
    static float GetBackgroundScale();

    /// Places camera and background for the heroes now fighting.
    void RefreshCameraPos();
    /// Places them for the mode's team preset, whose heroes may not have entered yet.
    void InitCameraPos();

    void Shake();
    void HardShake();
    bool IsHardShaking() const { return isHardShaking; }
    /// Where the camera stands when it neither shakes nor zooms.
    Vector3 RestPosition() const { return defaultPos; }
    const Ref<Camera>& MainCamera() const { return mainCamera; }
    void ZoomIn(Vector3 targetPos);
    void ZoomOut();

private:
    void Awake() override;
    void Start() override;
    /// The view and the background after the window changed its size.
    void FitToWindow();
    void FitBackground();
    void RestAt(float x);
    void StopMoving();

    Ref<Camera> mainCamera;
    Ref<Node> bgTr;
    Vector3 defaultPos;
    bool isZooming = false;
    bool isHardShaking = false;
};

}  // namespace asteron
