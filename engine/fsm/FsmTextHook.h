#pragma once

#include <memory>
#include <string>

namespace engine {

class GameObject;

// How the text actions reach the text of an object; the UI layer installs the real one.
class FsmTextHook {
public:
    virtual ~FsmTextHook() = default;
    // False when the object shows no text.
    virtual bool GetText(const GameObject& object, std::string& out) = 0;
    virtual bool SetText(GameObject& object, const std::string& text) = 0;

    // Null until one is installed.
    static FsmTextHook* Current();
    static void Install(std::unique_ptr<FsmTextHook> hook);
};

} // namespace engine
