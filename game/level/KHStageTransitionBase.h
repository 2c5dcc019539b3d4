#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Camera;
class FsmVariable;
} // namespace engine

// Moves the main camera between the stages of a level, laid out side by side along x, and
// reports the stage to the HUD and to the level scripts' global "KHGlobalCurStage".
class KHStageTransitionBase : public engine::Component {
public:
    static constexpr const char* CurStageGlobal = "KHGlobalCurStage";

    void Init(int stage, int totalStage);
    // The stage now current, after clamping to the level's stages.
    int Transform(int stage);

    int CurStage() const { return m_CurStage; }
    int TotalStage() const { return m_TotalStage; }
    float Interval() const { return m_Interval; }

    static void Register();

protected:
    // Hook for variants, run after the stage is set and before the camera first moves.
    virtual void init() {}
    // True when the camera has moved and the stage buttons may be updated now.
    virtual bool transformLogic() = 0;

    void moveCamera();
    void updateStageBtn();

    engine::Ref<engine::Camera> m_Camera;
    float m_Interval = 8.55f;
    int m_CurStage = 0;
    int m_TotalStage = 0;
    std::shared_ptr<engine::FsmVariable> m_PMCurStage;

private:
    int clampStage(int stage) const;
    void storeCurStage(int stage);
    void setCurStage(int stage);
};
