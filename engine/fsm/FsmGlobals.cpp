#include "engine/fsm/FsmGlobals.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<FsmVariable>, std::less<>>& Table() {
    static std::map<std::string, std::shared_ptr<FsmVariable>, std::less<>> table;
    return table;
}
} // namespace

std::shared_ptr<FsmVariable> FsmGlobals::Declare(const std::string& name, FsmVarType type,
                                                 const Variant& initial) {
    auto& table = Table();
    if (auto it = table.find(name); it != table.end())
        return it->second->Type() == type ? it->second : nullptr;
    auto variable = std::make_shared<FsmVariable>(name, type, initial);
    table.emplace(name, variable);
    return variable;
}

std::shared_ptr<FsmVariable> FsmGlobals::Find(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

std::shared_ptr<FsmVariable> FsmGlobals::Find(std::string_view name, FsmVarType type) {
    auto variable = Find(name);
    return variable && variable->Type() == type ? variable : nullptr;
}

void FsmGlobals::Clear() {
    Table().clear();
}

} // namespace engine
