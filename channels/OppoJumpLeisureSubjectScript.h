#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// Added by the Oppo channel to a button: the button opens the channel's game-centre page.
class OppoJumpLeisureSubjectScript : public engine::Component {
public:
    static constexpr const char* JumpMethod = "JumpLeisureSubject";

    void Start() override;
    void Jump();

    static void Register();

private:
    engine::Ref<engine::Button> m_Btn;
};
