#pragma once

#include "../support/LevelFixture.h"

#include "game/core/BagItemVoCfgMgr.h"

#include "framework/ui/TLEventTriggerListener.h"

#include "engine/audio/Audio.h"
#include "engine/events/PointerEventData.h"
#include "engine/fsm/StateMachine.h"
#include "engine/resources/AssetLoader.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace action_test {

// Items the action tests name; 9999 is never in the table.
constexpr const char* kItemTable = R"([
    {"ID": 1001, "IconUrl": "Key", "UseTarget": ["Door"]},
    {"ID": 1004, "IconUrl": "Battery", "UseTarget": ["Lamp"], "IsPile": true, "NumPile": 2}
])";
constexpr int kKey = 1001;
constexpr int kBattery = 1004;
constexpr int kNoSuchItem = 9999;

// A booted director in an empty room, the item table, and a journal of every bus event the level
// scripts' actions raise. Machines come from JSON documents, as a level file would hold them.
class ActionFixture : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        engine::Audio::UseSilent();
        // Once per process: a table does not load twice. The shipped table has these ids too.
        static const bool itemsLoaded = BagItemVoCfgMgr::SP().Init(kItemTable);
        (void)itemsLoaded;
        for (const char* tag : kActionTags)
            TLEventManager::SP->AddEvent(
                tag,
                [this](const std::string& raised, TLEventArgs args) {
                    std::string entry = raised;
                    for (const auto& arg : args)
                        entry += " " + (arg.GetKind() == engine::Variant::Kind::Object
                                            ? "object:" + (arg.AsObject() ? arg.AsObject()->Name() : "none")
                                            : level_test::Describe(arg));
                    events_.push_back(entry);
                },
                &eventsOwner_);
        LoadScene("Empty");
        problems_.clear();
    }

    // Builds the document's objects into the room, as the loader builds a level file.
    void Load(const std::vector<nlohmann::json>& objects, const std::string& file = "Scenes/Room.json") {
        std::vector<std::unique_ptr<engine::GameObject>> roots;
        std::string error;
        nlohmann::json document = {{"objects", nlohmann::json::array()}};
        for (const auto& object : objects)
            document["objects"].push_back(object);
        ASSERT_TRUE(engine::AssetLoader::BuildObjects(document, file, roots, error)) << error;
        for (auto& root : roots)
            world_->Adopt(std::move(root));
    }
    // An object carrying one machine with the given body (type and name filled in).
    static nlohmann::json MachineObject(const std::string& name, nlohmann::json body,
                                        const std::string& machine = "Logic") {
        body["type"] = "StateMachine";
        body["name"] = machine;
        return {{"name", name}, {"components", nlohmann::json::array({body})}};
    }
    engine::StateMachine& Machine(const std::string& path, const std::string& name = "Logic") {
        engine::GameObject* object = world_->FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        engine::StateMachine* machine = object ? engine::StateMachine::Find(*object, name) : nullptr;
        if (!machine) throw std::runtime_error("no machine " + name + " on " + path);
        return *machine;
    }
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = world_->FindByPath(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    // A click on the object as the input module delivers it to its tap listener.
    void Click(const std::string& path) {
        auto* listener = Object(path).GetComponent<TLEventTriggerListener>();
        ASSERT_NE(listener, nullptr) << path;
        engine::PointerEventData data;
        listener->OnPointerClick(data);
    }
    bool Hittable(const std::string& path) {
        auto* listener = Object(path).GetComponent<TLEventTriggerListener>();
        return listener && listener->IsRaycastValid();
    }
    std::vector<std::string> Take() { return std::exchange(events_, {}); }

    static constexpr const char* kActionTags[] = {"PickUpItem",
                                                  "DVAddItem",
                                                  "DeleteItem",
                                                  "ChangeStage",
                                                  "GameTouchBan",
                                                  "LevelWin",
                                                  "TLUIUserData",
                                                  "TLUIShow",
                                                  "TLUIHide",
                                                  "GameOver",
                                                  "KHUI_GameUI_VisbleStageBtnBox"};

    std::vector<std::string> events_;
    TLIdentity eventsOwner_;
};

} // namespace action_test
