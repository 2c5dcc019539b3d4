#pragma once

#include "engine/core/Component.h"
#include "engine/core/WorldList.h"
#include "engine/fsm/FsmSource.h"
#include "engine/fsm/FsmState.h"
#include "engine/fsm/FsmTransition.h"
#include "engine/fsm/FsmVariable.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LoadContext;

// A state machine on an object: states with actions, events, transitions (per state and
// global), typed variables. It prepares its actions and enters its start state when the
// component starts. Events and state changes asked for while the machine is busy (inside a
// hook) are queued and handled, in order, as soon as the hook returns.
class StateMachine : public Component {
public:
    StateMachine();
    ~StateMachine() override;

    // The machine's name is the component's name ("FSM" unless set).
    const std::string& MachineName() const { return Name(); }

    // ---- building (in code, or by the loader)
    FsmState& AddState(std::string name);
    void AddEvent(std::string event);
    void AddGlobalTransition(std::string event, std::string target);
    FsmVariable& AddVariable(std::string name, FsmVarType type, const Variant& value = {});
    // Adopts ready variables (the loader's, already bound to parameters).
    void AdoptVariables(std::vector<std::shared_ptr<FsmVariable>> variables);
    void AdoptStates(std::vector<std::unique_ptr<FsmState>> states);

    const std::string& StartState() const { return startState_; }
    void SetStartState(std::string name) { startState_ = std::move(name); }
    bool RestartOnEnable() const { return restartOnEnable_; }
    void SetRestartOnEnable(bool restart) { restartOnEnable_ = restart; }
    bool Initialised() const { return initialised_; }
    // The file the machine was read from ("" for one built in code); actions name it in warnings.
    const std::string& SourceFile() const { return sourceFile_; }
    void SetSourceFile(std::string file) { sourceFile_ = std::move(file); }

    const std::vector<std::unique_ptr<FsmState>>& States() const { return states_; }
    const std::vector<std::string>& Events() const { return events_; }
    const std::vector<FsmTransition>& GlobalTransitions() const { return globalTransitions_; }
    const std::vector<std::shared_ptr<FsmVariable>>& Variables() const { return variables_; }
    FsmState* FindState(std::string_view name) const;
    bool HasEvent(std::string_view event) const;
    FsmVariable* FindVariable(std::string_view name) const;
    std::shared_ptr<FsmVariable> FindVariableShared(std::string_view name) const;

    // ---- running
    FsmState* ActiveState() const { return active_; }
    // The active state's name, or "" when none is active.
    const std::string& ActiveStateName() const;
    void SendEvent(std::string_view event);
    // Switches to a state now (or as soon as the running hook returns); false for an unknown state.
    bool SetState(std::string_view name);

    // The machine called `name` on an object (the first machine when `name` is empty).
    static StateMachine* Find(const GameObject& object, std::string_view name = {});
    // Every live machine of the current world (awoken and not yet destroyed), in the order they woke.
    static WorldList<StateMachine>::View Live();
    // Sends an event to every machine live when it begins (not those that wake during it, nor those
    // destroyed before their turn); returns how many were reached.
    static int Broadcast(std::string_view event);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Registers the component type for content files (engine/EngineTypes.cpp).
    static void Register();

private:
    friend class FsmAction;
    struct Pending {
        enum class Kind { Event, Enter, Finished } kind;
        std::string name;    // the event
        FsmState* state;     // the state to enter
        std::uint32_t entry; // for Finished: the entry it belongs to
    };

    void Initialise();
    bool ResolveTransitions();
    void Post(Pending pending);
    void Drain();
    void Deliver(const std::string& event);
    void Enter(FsmState& state, const std::string* event);
    void ExitActive();
    void ActionFinished(FsmAction& action);
    void QueueFinishedIfDone();
    void EmitTrace(const FsmState* from, const FsmState& to, const std::string* event) const;
    // Content loading: the component's members are gathered, then compiled once the file is built.
    void ReadSourceMember(const std::string& key, const nlohmann::json& value, LoadContext& ctx);
    void AddSourceMember(const std::string& key, const nlohmann::json& value, LoadContext& ctx,
                         const std::string& file);
    // "file": the members come from a machine file of their own (a resource path).
    void ReadMachineFile(const nlohmann::json& value, LoadContext& ctx);

    // Read every frame, so first and kept in the machine: the active state and its actions.
    FsmState* active_ = nullptr;
    std::array<FsmAction*, 3> hot_{};
    std::uint8_t hotCount_ = 0; // 0 when the state has more actions than fit: its list is walked
    bool busy_ = false;
    bool drainLater_ = false; // something was queued while busy
    int unfinished_ = 0;      // actions of the active state still running
    std::deque<Pending> queue_;

    std::vector<std::unique_ptr<FsmState>> states_;
    std::vector<std::string> events_;
    std::vector<FsmTransition> globalTransitions_;
    std::vector<std::shared_ptr<FsmVariable>> variables_;
    std::string startState_;
    std::string sourceFile_;
    bool restartOnEnable_ = true;
    bool initialised_ = false;
    WorldListSlot live_; // in the live list
    bool destroyed_ = false;

    std::uint32_t entry_ = 0; // counts state entries, so a stale FINISHED is dropped
    bool entering_ = false;
    bool finishedQueued_ = false;
    std::unique_ptr<FsmSource> source_;
};

} // namespace engine
