/*
 * Follows native dialogs from the show call to the Java library and their answers back to the
 * handler given with each dialog. Show calls are checked as text from TakeCalls, and answers are
 * collected in answers_ under the name given to Recorder. The Java double reports by id through
 * Press or Report, and a report reaches its handler once Frame has run the main thread's queue.
 */
#include "jni/JniTest.h"

#include "sdk/SdkTypes.h"
#include "sdk/TLDialogManager.h"
#include "sdk/android/TLDialogBackendAndroid.h"

#include "engine/EngineTypes.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"

#include <gmock/gmock.h>

#include <memory>

using testing::ElementsAre;

namespace {

constexpr const char* kRemote = "com.moravel.tlnative.dialog.TLDialogRemote";

// The dialog bridge on a phone: the native library's Java class, its reports coming back through
// the engine's Java messages to the object "TLDialogManager".
class DialogBridgeTest : public JniTest {
protected:
    void SetUp() override {
        JniTest::SetUp();
        engine::RegisterEngineTypes();
        RegisterSdkTypes();
        world_ = std::make_unique<engine::World>();
        // Reports from Java wait in this queue, so it is tied to the world before a dialog can be
        // shown.
        engine::MainThreadQueue::Install(*world_);
        bridge_ = TLDialogManager::SP();
        ASSERT_NE(bridge_, nullptr);
    }
    void TearDown() override {
        world_.reset();
        JniTest::TearDown();
    }

    // The name tells the dialogs apart: a handler made as "first" that hears false records "first
    // cancel".
    TLDialogHandle Recorder(const std::string& name) {
        return
            [this, name](bool submitted) { answers_.push_back(name + (submitted ? " submit" : " cancel")); };
    }
    static void Press(std::int32_t id, bool submit, bool ownThread) {
        Class(kRemote).CallStaticVoid("press", "(IZZ)V", {id, submit, ownThread});
    }
    // Takes the id as a raw value, unlike Press, so that a null or a text that is no number can be
    // sent too. These reports come from the library's own thread.
    static void Report(const char* method, engine::JavaValue idText) {
        Class(kRemote).CallStaticVoid("report", "(Ljava/lang/String;Ljava/lang/String;Z)V",
                                      {method, idText, true});
    }
    // Frames of the world: the reports wait for the main thread.
    void Frame() { world_->Frame(1.0f / 60); }

    std::unique_ptr<engine::World> world_;
    TLDialogManager* bridge_ = nullptr;
    std::vector<std::string> answers_;
};

} // namespace

TEST_F(DialogBridgeTest, ShowCallsReachTheLibraryAndItsAnswersTheHandlers) {
    // The transcript below depends on the Android backend, so the test stops here if another one
    // is in place.
    ASSERT_TRUE(std::dynamic_pointer_cast<TLDialogBackendAndroid>(bridge_->SharedBackend()));
    auto first = bridge_->ShowDialogClose("", "No Permission!", "close", Recorder("first"));
    auto second =
        bridge_->ShowDialogOK("Rate", "Do you like this game？", "OK", "Cancel", Recorder("second"));
    auto third = bridge_->ShowDialog("标题", "消息", Recorder("third"));
    EXPECT_EQ(TakeCalls(),
              "dialog.TLShowDialogClose(\"\", \"No Permission!\", \"close\")\n"
              "dialog.TLShowDialogOK(\"Rate\", \"Do you like this game？\", \"OK\", \"Cancel\")\n"
              "dialog.TLShowDialog(\"标题\", \"消息\")");
    // Ids count up from 1 in the order of opening, and the third dialog is dismissed as 3 below.
    EXPECT_EQ(first->ID, 1);
    EXPECT_EQ(second->ID, 2);

    // The second dialog's button, pressed on the library's own thread: only its handler hears it.
    Press(2, true, true);
    EXPECT_TRUE(answers_.empty()) << "delivered on the main thread";
    Frame();
    EXPECT_THAT(answers_, ElementsAre("second submit"));
    Press(1, false, false);
    Frame();
    EXPECT_THAT(answers_, ElementsAre("second submit", "first cancel"));

    // Dismissing from the game needs no frame: Java is told and the handler hears a cancel within
    // the call. With that the last dialog is closed and the open count is 0.
    bridge_->DissmissDialog(third->ID);
    EXPECT_EQ(TakeCalls(), "dialog.TLDissmissDialog(3)");
    EXPECT_THAT(answers_, ElementsAre("second submit", "first cancel", "third cancel"));
    EXPECT_EQ(bridge_->OpenCount(), 0u);
    EXPECT_EQ(TakeLogs(), "");
}

TEST_F(DialogBridgeTest, ReportsForDialogsThatAreNotOpenAreOneLineEach) {
    bridge_->ShowDialogClose("", "msg", "close", Recorder("open"));
    // The first press answers and closes dialog 1, so the repeat finds nothing under that id.
    Press(1, true, false);
    Press(1, true, false); // a second report for the same dialog
    Press(42, false, true);
    Report("OnSubmit", engine::JavaNull{});
    Report("OnSubmit", "1; DROP");
    Report("OnExplode", "1");
    Frame();
    EXPECT_THAT(answers_, ElementsAre("open submit"));
    // Six reports give one answer and five lines. A null id is logged as empty, and "1; DROP" is
    // logged whole instead of being read as 1. OnExplode has no receiver, so that line comes from
    // the Java bridge and not from the dialog manager.
    EXPECT_EQ(TakeLogs(), "undefined id:1\nundefined id:42\nundefined id:\nundefined id:1; DROP\n"
                          "Java bridge: no object 'TLDialogManager' answers OnExplode");
}
