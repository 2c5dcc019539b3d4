/*
 * Runs a component's states by putting events, state entries and FINISHED notices through one
 * queue. Post adds to it and Drain empties it, passing events to Deliver, which may call Enter.
 * While `busy_` is set, a nested request only queues, so no state change starts inside a running
 * hook; Update drains whatever its actions left behind. Transitions are bound to states once, in
 * Initialise, before the start state is entered. For content files, the members are gathered first
 * and compiled into the machine later.
 */
#include "engine/fsm/StateMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/WorldList.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmLoader.h"
#include "engine/resources/LoadContext.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

#include <algorithm>

namespace engine {

namespace {
// More state changes than this in one go is a loop of states that finish at once.
constexpr int kMaxChangesPerDrain = 100;

// Used twice: Register makes a content field of each name, and ReadMachineFile accepts these names
// except "file".
const char* const kSourceMembers[] = {"name",   "start",  "restartOnEnable",   "variables", "globals",
                                      "events", "states", "globalTransitions", "file"};
} // namespace

StateMachine::StateMachine() {
    SetName("FSM");
}

StateMachine::~StateMachine() {
    WorldList<StateMachine>::Remove(live_);
}

// ---- building

FsmState& StateMachine::AddState(std::string name) {
    // States are held by pointer so that their addresses survive growth of the vector; `active_`
    // and the transitions point straight at them.
    states_.push_back(std::make_unique<FsmState>(*this, std::move(name)));
    return *states_.back();
}

void StateMachine::AddEvent(std::string event) {
    // HasEvent also knows FINISHED, so that event is not stored even when it is added by name.
    if (!HasEvent(event)) events_.push_back(std::move(event));
}

void StateMachine::AddGlobalTransition(std::string event, std::string target) {
    // The target stays unbound until Initialise resolves it; Deliver ignores a transition that has
    // no bound state.
    globalTransitions_.push_back({std::move(event), std::move(target), nullptr});
}

FsmVariable& StateMachine::AddVariable(std::string name, FsmVarType type, const Variant& value) {
    variables_.push_back(std::make_shared<FsmVariable>(std::move(name), type, value));
    return *variables_.back();
}

void StateMachine::AdoptVariables(std::vector<std::shared_ptr<FsmVariable>> variables) {
    variables_ = std::move(variables);
}

// The states may have been built for another machine, so they and their actions are pointed at
// this one. The states held before are destroyed, so this belongs before the start, while nothing
// points at them.
void StateMachine::AdoptStates(std::vector<std::unique_ptr<FsmState>> states) {
    states_ = std::move(states);
    for (auto& state : states_) {
        state->machine_ = this;
        for (auto& action : state->actions_)
            action->machine_ = this;
    }
}

FsmState* StateMachine::FindState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

bool StateMachine::HasEvent(std::string_view event) const {
    return event == FsmEvent::Finished || std::find(events_.begin(), events_.end(), event) != events_.end();
}

FsmVariable* StateMachine::FindVariable(std::string_view name) const {
    return FindVariableShared(name).get();
}

std::shared_ptr<FsmVariable> StateMachine::FindVariableShared(std::string_view name) const {
    for (const auto& v : variables_)
        if (v->Name() == name) return v;
    return nullptr;
}

const std::string& StateMachine::ActiveStateName() const {
    static const std::string none;
    return active_ ? active_->Name() : none;
}

// ---- running

void StateMachine::SendEvent(std::string_view event) {
    if (destroyed_ || !IsActiveAndEnabled()) return; // switched off: it hears nothing
    if (!initialised_) {
        // It starts this frame or the next: keep the event for when it is in its start state.
        queue_.push_back({Pending::Kind::Event, std::string(event), nullptr, 0});
        return;
    }
    if (!active_) return;
    // The name is not checked against the declared events; an undeclared one is delivered too.
    Post({Pending::Kind::Event, std::string(event), nullptr, 0});
}

bool StateMachine::SetState(std::string_view name) {
    FsmState* state = FindState(name);
    if (!state) {
        Log::Warning("State machine '" + MachineName() + "' on '" + gameObject().Path() + "' has no state '" +
                     std::string(name) + "'");
        return false;
    }
    if (!initialised_) {
        // Before initialisation this only picks the start state, and the choice stays: a later
        // restart on enable goes to it as well.
        startState_ = state->Name();
        return true;
    }
    Post({Pending::Kind::Enter, {}, state, 0});
    return true;
}

void StateMachine::Post(Pending pending) {
    if (destroyed_) return;
    queue_.push_back(std::move(pending));
    Drain();
}

void StateMachine::Drain() {
    if (busy_) {
        drainLater_ = true; // the hook running now returns into a drain, or Update drains after it
        return;
    }
    busy_ = true;
    int changes = 0;
    while (!queue_.empty()) {
        // The entry is moved out before it is handled, because a hook may disable the machine,
        // which clears the queue while the event's name is still in use.
        Pending next = std::move(queue_.front());
        queue_.pop_front();
        const std::uint32_t entryBefore = entry_;
        switch (next.kind) {
        case Pending::Kind::Event:
            Deliver(next.name);
            break;
        case Pending::Kind::Enter:
            Enter(*next.state, nullptr);
            break;
        case Pending::Kind::Finished:
            finishedQueued_ = false;
            // A FINISHED counts only for the entry that queued it. Say entry 5 sends "go" and then
            // finishes: the queue holds "go" and FINISHED(5). If "go" enters another state,
            // `entry_` becomes 6 and the FINISHED is dropped, so it cannot push the new state
            // onward.
            if (next.entry == entry_) Deliver(next.name);
            break;
        }
        // Only entries count, not events that led nowhere. The 100th entry still takes place; then
        // the rest of the queue is dropped and the machine stays where it is.
        if (entry_ != entryBefore && ++changes >= kMaxChangesPerDrain) {
            Log::Warning("State machine '" + MachineName() + "' on '" + gameObject().Path() +
                         "' changed state " + std::to_string(changes) + " times in one go; it stops in '" +
                         ActiveStateName() + "'");
            queue_.clear();
            finishedQueued_ = false;
            break;
        }
    }
    busy_ = false;
    drainLater_ = false;
}

void StateMachine::Deliver(const std::string& event) {
    if (!active_) return;
    FsmState& state = *active_;
    // Actions see the event before the transitions do, in list order; the first to return true
    // consumes it and no transition is taken.
    for (const auto& action : state.actions_) {
        if (action->OnEvent(event)) return;
        if (active_ != &state) return; // an action switched the machine off
    }
    const FsmTransition* t = state.FindTransition(event);
    // The state's own transition takes precedence, but one whose target was not found falls
    // through to the global transitions instead of blocking them.
    if (!t || !t->to) {
        auto it = std::find_if(globalTransitions_.begin(), globalTransitions_.end(),
                               [&](const FsmTransition& g) { return g.event == event; });
        t = it == globalTransitions_.end() ? nullptr : &*it;
    }
    if (t && t->to) Enter(*t->to, &event);
}

void StateMachine::Enter(FsmState& state, const std::string* event) {
    FsmState* from = active_;
    // The old state's OnExit hooks run while it is still active, so an event sent from one is
    // queued and reaches the new state. Entering the state that is already active exits and
    // restarts it.
    ExitActive();
    active_ = &state;
    ++entry_;
    finishedQueued_ = false;
    EmitTrace(from, state, event);
    unfinished_ = static_cast<int>(state.actions_.size());
    // Up to three actions are copied to `hot_`; with four, the count is 0 and Update walks the
    // state's list instead.
    hotCount_ = state.actions_.size() <= hot_.size() ? static_cast<std::uint8_t>(state.actions_.size()) : 0;
    for (std::size_t i = 0; i < hotCount_; ++i)
        hot_[i] = state.actions_[i].get();
    // Flags left from an earlier visit must go before the first OnEnter, or Update would skip
    // those actions when the state is entered again.
    for (const auto& action : state.actions_)
        action->finished_ = false;
    // Holds FINISHED back until the OnEnter loop is over, so events the last action sends after
    // finishing still queue ahead of it. A state without actions has nothing unfinished and queues
    // FINISHED straight after the loop.
    entering_ = true;
    for (const auto& action : state.actions_) {
        action->OnEnter();
        if (active_ != &state) break; // the owner went away under us
    }
    entering_ = false;
    QueueFinishedIfDone();
}

void StateMachine::ExitActive() {
    if (!active_) return;
    FsmState& state = *active_;
    for (const auto& action : state.actions_)
        action->OnExit();
    active_ = nullptr;
    hotCount_ = 0;
}

void StateMachine::ActionFinished(FsmAction& action) {
    // An action of a state that is no longer active must not lower the count of the current one.
    if (action.state_ != active_) return;
    --unfinished_;
    QueueFinishedIfDone();
    Drain();
}

void StateMachine::QueueFinishedIfDone() {
    // `finishedQueued_` keeps this to one notice at a time, since both Enter and ActionFinished
    // come here.
    if (!active_ || entering_ || finishedQueued_ || unfinished_ > 0) return;
    finishedQueued_ = true;
    queue_.push_back({Pending::Kind::Finished, FsmEvent::Finished, nullptr, entry_});
    if (busy_) drainLater_ = true;
}

void StateMachine::EmitTrace(const FsmState* from, const FsmState& to, const std::string* event) const {
    // Checked first so that no JSON is built while tracing is off. A null "from" means no state
    // was active; a null "event" means the entry came from the start, a restart or SetState.
    if (!Trace::Enabled()) return;
    Trace::Emit("state", {{"object", gameObject().Path()},
                          {"machine", MachineName()},
                          {"from", from ? nlohmann::json(from->Name()) : nlohmann::json(nullptr)},
                          {"to", to.Name()},
                          {"event", event ? nlohmann::json(*event) : nlohmann::json(nullptr)}});
}

// Goes on after an unknown target, so one start reports them all; the transitions concerned stay
// unbound.
bool StateMachine::ResolveTransitions() {
    bool ok = true;
    auto resolve = [&](FsmTransition& t, const std::string& where) {
        t.to = FindState(t.target);
        if (t.to) return;
        ok = false;
        Log::Warning("State machine '" + MachineName() + "' on '" + gameObject().Path() + "': " + where +
                     " goes to unknown state '" + t.target + "'");
    };
    for (auto& state : states_)
        for (FsmTransition& t : state->transitions_)
            resolve(t, "state '" + state->Name() + "' on '" + t.event + "'");
    for (FsmTransition& t : globalTransitions_)
        resolve(t, "global transition on '" + t.event + "'");
    return ok;
}

void StateMachine::Initialise() {
    ResolveTransitions();
    busy_ = true; // events sent from OnInit wait for the start state
    // Actions of every state are prepared here, not just those of the start state, so entering a
    // state later needs no OnInit.
    for (auto& state : states_)
        for (auto& action : state->actions_)
            action->OnInit();
    busy_ = false;
    initialised_ = true;
}

// ---- life cycle

void StateMachine::Awake() {
    WorldList<StateMachine>::Add(*this, live_);
}

void StateMachine::Start() {
    // Must come before the start state is looked up: an OnInit hook may call SetState, which at
    // that point only changes `startState_`.
    Initialise();
    // With no start state named, the first one added is used. A name that matches nothing leaves
    // the machine without an active state, and the events kept for it are dropped.
    FsmState* start =
        startState_.empty() && !states_.empty() ? states_.front().get() : FindState(startState_);
    if (!start) {
        if (!states_.empty())
            Log::Warning("State machine '" + MachineName() + "' on '" + gameObject().Path() +
                         "' has no start state '" + startState_ + "'");
        queue_.clear();
        return;
    }
    // Events sent before the start wait behind the entry of the start state.
    queue_.push_front({Pending::Kind::Enter, {}, start, 0});
    Drain();
}

void StateMachine::Update() {
    FsmState* state = active_;
    if (hotCount_ == 1) {
        // The common case, kept short: one action in the state.
        FsmAction* action = hot_[0];
        if (!action->finished_) {
            busy_ = true;
            action->OnUpdate();
            busy_ = false;
        }
    } else if (state && unfinished_ > 0) {
        busy_ = true;
        if (hotCount_ > 0) {
            for (std::size_t i = 0; i < hotCount_; ++i) {
                FsmAction* action = hot_[i];
                if (!action->finished_) action->OnUpdate();
                if (active_ != state) break; // an action switched the machine off
            }
        } else {
            for (const auto& action : state->actions_) {
                if (!action->finished_) action->OnUpdate();
                if (active_ != state) break;
            }
        }
        busy_ = false;
    }
    // `busy_` is clear by now, so events and finishes queued by the actions above take effect in
    // this same frame.
    if (drainLater_) Drain();
}

void StateMachine::OnEnable() {
    // Before the first start there is nothing to restart, as Start makes that entry. A state still
    // active was kept through the disable and simply goes on.
    if (!initialised_ || active_ || !restartOnEnable_) return;
    if (FsmState* start = FindState(startState_); start || !states_.empty())
        Post({Pending::Kind::Enter, {}, start ? start : states_.front().get(), 0});
}

void StateMachine::OnDisable() {
    // Without restart the state stays active and its OnExit hooks do not run.
    if (!restartOnEnable_) return;
    queue_.clear();
    finishedQueued_ = false;
    // Requests made by the OnExit hooks can then only queue. The old value is put back because the
    // disable may come from a hook inside Drain or Update, which must still count as busy.
    const bool wasBusy = std::exchange(busy_, true);
    ExitActive();
    busy_ = wasBusy;
}

void StateMachine::OnDestroy() {
    destroyed_ = true;
    queue_.clear();
    busy_ = true; // nothing may start while the machine is going away
    ExitActive();
    WorldList<StateMachine>::Remove(live_);
}

StateMachine* StateMachine::Find(const GameObject& object, std::string_view name) {
    for (const auto& c : object.Components())
        if (auto* m = ComponentCast<StateMachine>(c.get()); m && (name.empty() || m->MachineName() == name))
            return m;
    return nullptr;
}

WorldList<StateMachine>::View StateMachine::Live() {
    return WorldList<StateMachine>::Current();
}

int StateMachine::Broadcast(std::string_view event) {
    int reached = 0;
    for (StateMachine* m : Live()) {
        // A machine that has not entered a state is passed over, although a direct SendEvent would
        // keep the event for its start. The count says who was sent the event, not who reacted to
        // it.
        if (!m->IsActiveAndEnabled() || !m->active_) continue;
        m->SendEvent(event);
        ++reached;
    }
    return reached;
}

// ---- content

void StateMachine::ReadSourceMember(const std::string& key, const nlohmann::json& value, LoadContext& ctx) {
    if (!source_) {
        source_ = std::make_unique<FsmSource>();
        // Deferred once, by the first member read, so the members may come in any order. The
        // lambda holds `this` and `ctx` by reference, so both must outlive the deferred call.
        ctx.Defer([this, &ctx] {
            ctx.field.clear();
            const std::unique_ptr<FsmSource> source = std::move(source_);
            FsmLoader::Compile(*source, *this, ctx);
        });
    }
    if (key == "file") {
        ReadMachineFile(value, ctx);
        return;
    }
    AddSourceMember(key, value, ctx, "");
}

void StateMachine::AddSourceMember(const std::string& key, const nlohmann::json& value, LoadContext& ctx,
                                   const std::string& file) {
    // Applies whichever side is read first. `file` is empty for a component member, and the
    // message then takes the name stored in the source.
    if (source_->Has(key))
        ctx.Fail("\"" + key + "\" is given both on the component and in its machine file " +
                 (file.empty() ? source_->File() : file));
    if (key == "name") {
        // Set at once, so that references to this machine by name resolve once the file is built.
        if (!value.is_string() || value.get<std::string>().empty()) ctx.Fail("expected a machine name");
        SetName(value.get<std::string>());
    }
    source_->Add(key, value);
}

void StateMachine::ReadMachineFile(const nlohmann::json& value, LoadContext& ctx) {
    if (!value.is_string() || value.get<std::string>().empty())
        ctx.Fail("expected the resource path of a machine file");
    const std::string path = value.get<std::string>();
    const std::string file = path + ".json";
    std::string error;
    const nlohmann::json* body = Resources::LoadJson(path, error);
    // Relies on Fail not returning, as `body` is dereferenced right after.
    if (!body) ctx.Fail("machine file: " + error);
    if (!body->is_object()) ctx.Fail(file + ": a machine file holds one JSON object");
    for (const auto& [key, member] : body->items()) {
        const bool known =
            std::find(std::begin(kSourceMembers), std::end(kSourceMembers), key) != std::end(kSourceMembers);
        // Refusing "file" here keeps one machine file from pulling in another.
        if (!known || key == "file") ctx.Fail(file + ": unknown member '" + key + "'");
        AddSourceMember(key, member, ctx, file);
    }
    source_->SetFile(file);
}

void StateMachine::Register() {
    TypeInfo info;
    info.name = "StateMachine";
    info.type = typeid(StateMachine);
    info.isComponent = true;
    info.create = [] { return std::unique_ptr<Object>(std::make_unique<StateMachine>()); };
    for (const char* member : kSourceMembers) {
        // Each reader keeps its own copy of the key, since it runs long after this loop has ended.
        const std::string key = member;
        info.fields[key] =
            FieldInfo{key, [key](Object& target, const nlohmann::json& value, LoadContext& ctx) {
                          dynamic_cast<StateMachine&>(target).ReadSourceMember(key, value, ctx);
                      }};
    }
    TypeRegistry::Instance().Add(std::move(info));
}

} // namespace engine
