/*
 * Checks how messages sent from Java arrive at components in the engine's world. Send goes through
 * a Java probe class, the messages wait in the main thread queue, and RunPending delivers them to
 * the component method registered under the given name. The fixture keeps a root object and a
 * child, both able to hear.
 */
#include "jni/JniTest.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/resources/TypeBuilder.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class MessageListener : public engine::Component {
public:
    std::vector<std::string> heard;
    void Hear(const std::string& message) { heard.push_back(message); }
};

class JavaMessagesTest : public JniTest {
protected:
    void SetUp() override {
        JniTest::SetUp();
        // Registering the method under the string "Hear" lets a message find it by name.
        engine::TypeBuilder<MessageListener>("TestMessageListener").Method("Hear", &MessageListener::Hear);
        world_ = std::make_unique<engine::World>();
        engine::GameObject& root = world_->CreateGameObject("Listener");
        listener_ = root.AddComponent<MessageListener>();
        world_->CreateGameObject("Inner", &root).AddComponent<MessageListener>();
    }
    void TearDown() override {
        // The base runs what is still queued, and a late message may look for objects, so the
        // world must outlive that call.
        JniTest::TearDown();
        world_.reset();
    }

    void Send(const char* object, const char* method, engine::JavaValue message, bool ownThread) {
        Class("com.lockroom.testing.BridgeProbe")
            .CallStaticVoid("send", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
                            {object, method, message, ownThread});
    }

    std::unique_ptr<engine::World> world_;
    MessageListener* listener_ = nullptr;
};

} // namespace

TEST_F(JavaMessagesTest, AMessageReachesTheNamedObjectOnTheMainThreadInOrder) {
    Send("Listener", "Hear", "first", true);
    Send("Listener", "Hear", "second", false);
    // A Java null is still delivered, as an empty string, which is why three entries are expected
    // below.
    Send("Listener", "Hear", engine::JavaNull{}, true);
    EXPECT_TRUE(listener_->heard.empty()) << "delivered only at the main thread's next run";
    engine::MainThreadQueue::RunPending();
    EXPECT_THAT(listener_->heard, testing::ElementsAre("first", "second", ""));
    EXPECT_EQ(TakeLogs(), "");
}

TEST_F(JavaMessagesTest, MessagesNobodyAnswersAreOneWarningEach) {
    Send("Nobody", "Hear", "x", false);
    Send("Listener", "Shout", "x", false);
    Send("Listener/Inner", "Hear", "x", false); // root objects only
    // With no object name there is nothing to quote, so this case has a wording of its own.
    Send(nullptr, "Hear", "x", true);
    engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(listener_->heard.empty());
    EXPECT_EQ(TakeLogs(), "Java bridge: no object 'Nobody' answers Hear\n"
                          "Java bridge: no object 'Listener' answers Shout\n"
                          "Java bridge: no object 'Listener/Inner' answers Hear\n"
                          "Java bridge: a message without an object or a method name was dropped");
}
