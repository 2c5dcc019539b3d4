#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Animator;
}

// The animator on its object, played by name from code, with callbacks for the ends of clips and
// for named moments; the clips' animation events call onTLAnimateComplete and onTLEvent.
class TLAnimatorCtrl : public engine::Component {
public:
    using ClipHandler = engine::Delegate<void(const std::string& clipName)>;
    using ClipEventHandler =
        engine::Delegate<void(const std::string& clipName, const std::string& eventName)>;

    bool m_IsAutoPlay = false;
    ClipHandler onComplete;
    ClipHandler onLoopComplete;
    ClipEventHandler onEvent;

    void Start() override;

    void Play(std::string name);
    void Play(const std::string& name, int layer, float normalizedTime);
    void Stop();
    void Pasue();
    void Resume();
    // Freeze on the first (StopBegain) or last (StopEnd) frame of a state.
    void StopBegain(std::string name);
    void StopEnd(std::string name);

    void onTLAnimateComplete();
    void onTLEvent(std::string eventName);

    const std::string& ClipName() const { return m_clipName; }

    static void Register();

private:
    engine::Animator* animator();

    engine::Ref<engine::Animator> m_animator;
    std::string m_clipName;
};
