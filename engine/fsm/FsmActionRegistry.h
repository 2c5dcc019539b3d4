#pragma once

#include "engine/fsm/FsmAction.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FsmLoadScope;

struct FsmParamInfo {
    std::string name;
    std::function<void(FsmAction& action, const nlohmann::json& value, FsmLoadScope& scope)> read;
};

// An action type as files name it: how to make one, its parameters, and the checks run on
// a made action once all of its parameters are read.
struct FsmActionInfo {
    std::string name;
    std::function<std::unique_ptr<FsmAction>()> create;
    std::map<std::string, FsmParamInfo, std::less<>> params;
    std::vector<std::function<void(FsmAction& action, FsmLoadScope& scope)>> checks;
};

// Action types by name. Every layer registers its actions explicitly (FsmActionBuilder).
class FsmActionRegistry {
public:
    static FsmActionRegistry& Instance();

    // Replaces an earlier type of the same name, so registering twice is harmless.
    FsmActionInfo& Add(FsmActionInfo info);
    const FsmActionInfo* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::unique_ptr<FsmActionInfo>, std::less<>> types_;
};

} // namespace engine
