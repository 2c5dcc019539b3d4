/*
 * Takes UI controllers through their life by events and checks what each step leaves behind. A
 * case registers controllers under ids, raises events for those ids, then reads the controllers'
 * state and hook counts, the journal and the canvas's views. Loading and adoption are separate
 * steps: a created view sits unparented in the active scene, and showing it moves it under the
 * persistent canvas. Further cases cover linked views, refused or failed requests, scene changes
 * and a view that outlives its controller.
 */
#include "TLUIFixture.h"

#include "framework/ui/TLUICanvas.h"
#include "framework/ui/TLUIEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace tlui_test;

namespace {

using Strings = std::vector<std::string>;

class UIManagerTest : public UiFixture {
protected:
    engine::GameObject& CanvasObject() { return TLDirector::SP->UICanvas()->gameObject(); }
};

TEST_F(UIManagerTest, ShowOfAnUnloadedPanelLoadsCreatesAndShowsWithinOneRaise) {
    auto ctrl = Register(1, "PanelA");
    Raise(TLUIEvent::UIShow, 1);

    // No frame runs between the raise and this check, so load, creation and show must all finish
    // inside the event call.
    EXPECT_EQ(Journal(), (Strings{"created", "view.Show", "showed"}));
    ASSERT_TRUE(ctrl->IsUILoaded());
    EXPECT_TRUE(ctrl->IsShow());
    EXPECT_EQ(ctrl->View()->gameObject().Parent(), &CanvasObject());
    EXPECT_EQ(ctrl->View()->Ctrl(), ctrl.get());
    EXPECT_EQ(ctrl->View()->UIID(), 1);
}

TEST_F(UIManagerTest, CreateLeavesTheViewUnshownAndALaterShowOnlyShows) {
    auto ctrl = Register(1, "PanelA");
    Raise(TLUIEvent::UICreate, 1);
    ASSERT_TRUE(ctrl->IsUILoaded());
    EXPECT_FALSE(ctrl->IsShow());
    EXPECT_EQ(ctrl->View()->gameObject().Parent(), nullptr);
    // Belonging to the active scene is what makes an unshown view die when that scene is replaced.
    EXPECT_EQ(ctrl->View()->gameObject().GetScene(), world_->ActiveScene());

    Raise(TLUIEvent::UICreate, 1); // already loaded: nothing
    Raise(TLUIEvent::UIShow, 1);
    // One "created" entry proves that neither the repeated create nor the show loaded the panel
    // again.
    EXPECT_EQ(Journal(), (Strings{"created", "view.Show", "showed"}));
    EXPECT_EQ(ctrl->View()->gameObject().Parent(), &CanvasObject());
}

TEST_F(UIManagerTest, ShowingTwiceRunsTheHooksTwiceButTheCanvasAdoptsOnce) {
    auto ctrl = Register(1, "PanelA");
    Raise(TLUIEvent::UIShow, 1);
    Raise(TLUIEvent::UIShow, 1);
    EXPECT_EQ(ctrl->showedCount, 2);
    EXPECT_EQ(ctrl->createdCount, 1);
    // The show hooks may repeat, but the canvas has to recognise a view it already holds, or this
    // count would be 2.
    EXPECT_EQ(TLDirector::SP->UICanvas()->Views().size(), 1u);
    EXPECT_EQ(CanvasObject().Children().size(), 1u);
}

TEST_F(UIManagerTest, HideThenShowReactivatesTheSameView) {
    auto ctrl = Register(1, "PanelA");
    Raise(TLUIEvent::UIShow, 1);
    // The raw pointer stays usable because hiding only deactivates the object and does not destroy
    // it.
    TLUIBaseView* first = ctrl->View();
    Raise(TLUIEvent::UIHide, 1);
    EXPECT_FALSE(ctrl->IsShow());
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_EQ(ctrl->hidedCount, 1);

    Raise(TLUIEvent::UIShow, 1);
    EXPECT_EQ(ctrl->View(), first);
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    EXPECT_EQ(ctrl->createdCount, 1);
    EXPECT_EQ(TLDirector::SP->UICanvas()->Views().size(), 1u); // hiding never removed it
}

TEST_F(UIManagerTest, DestroyForgetsTheViewClearsTheStateAndAShowLoadsANewInstance) {
    auto ctrl = Register(1, "PanelA");
    Raise(TLUIEvent::UIShow, 1);
    const std::array<engine::Variant, 2> data{engine::Variant(1), engine::Variant("level 3")};
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIUserData, data);
    // A Ref turns false once its object is destroyed, so it can be tested after the frame, when a
    // raw pointer would dangle.
    engine::Ref<TLUIBaseView> first(ctrl->View());

    Raise(TLUIEvent::UIDestory, 1);
    EXPECT_EQ(ctrl->destoryedCount, 1);
    // The hook runs while the view can still be reached; the controller forgets it only
    // afterwards.
    EXPECT_TRUE(ctrl->viewReachableInDestoryed);
    EXPECT_FALSE(ctrl->IsUILoaded());
    EXPECT_FALSE(ctrl->IsShow());
    EXPECT_TRUE(ctrl->UserData().IsNone());
    EXPECT_TRUE(TLDirector::SP->UICanvas()->Views().empty());
    // The controller and the canvas let go at once, but the view object itself lives until the
    // frame ends.
    Frames(1);
    EXPECT_FALSE(first); // gone at the end of the frame, without calling the controller back
    EXPECT_EQ(ctrl->destoryedCount, 1);

    Raise(TLUIEvent::UIShow, 1);
    EXPECT_EQ(ctrl->createdCount, 2);
    ASSERT_TRUE(ctrl->IsUILoaded());
    EXPECT_NE(engine::Ref<TLUIBaseView>(ctrl->View()), first);
}

TEST_F(UIManagerTest, TheCanvasOrdersAdoptedViewsByPanelOrder) {
    // Shown in the sequence 10, 0, 1, the panels must end up as siblings 0 (hud), 1 (guide) and 2
    // (win), so the order value decides and not the time of showing.
    auto win = Register(1, "PanelA", 10);
    auto hud = Register(2, "PanelB", 0);
    auto guide = Register(3, "PanelC", 1);
    for (std::int32_t id : {1, 2, 3})
        Raise(TLUIEvent::UIShow, id);

    EXPECT_EQ(hud->View()->gameObject().SiblingIndex(), 0);
    EXPECT_EQ(guide->View()->gameObject().SiblingIndex(), 1);
    EXPECT_EQ(win->View()->gameObject().SiblingIndex(), 2);
    const auto& views = TLDirector::SP->UICanvas()->Views();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0]->Oder(), 0);
    EXPECT_EQ(views[2]->Oder(), 10);
}

TEST_F(UIManagerTest, DestroyingAParentReturnsEveryControllerBelowItToUnloaded) {
    auto hud = Register(1, "PanelA");
    auto tip = Register(2, "PanelB");
    Raise(TLUIEvent::UIShow, 1);
    Raise(TLUIEvent::UIShow, 2);
    // Attached under the display, as the panels shown inside it are.
    tip->View()->transform().SetParent(&hud->View()->transform(), false);

    // The object is destroyed directly, with no destroy event, so both controllers learn of it
    // only from their dying views. The tip goes too because it is now a child of the hud.
    world_->Destroy(hud->View()->gameObject());
    Frames(1);
    for (auto* ctrl : {hud.get(), tip.get()}) {
        EXPECT_FALSE(ctrl->IsUILoaded());
        EXPECT_FALSE(ctrl->IsShow());
        // Exactly one call each: being destroyed through the parent must neither skip the hook nor
        // repeat it.
        EXPECT_EQ(ctrl->destoryedCount, 1);
    }
    EXPECT_TRUE(TLDirector::SP->UICanvas()->Views().empty());
    // The controller is unloaded but still registered, so the same id can load a fresh view.
    Raise(TLUIEvent::UIShow, 2);
    EXPECT_TRUE(tip->IsUILoaded());
}

TEST_F(UIManagerTest, UserDataGivenBeforeTheLoadSurvivesItAndDestroyClearsIt) {
    auto ctrl = Register(1, "PanelA");
    const std::array<engine::Variant, 2> data{engine::Variant(1), engine::Variant(42)};
    // No view exists yet, so the controller itself has to hold the data, and loading must not
    // reset it.
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIUserData, data);
    Raise(TLUIEvent::UIShow, 1);
    EXPECT_EQ(ctrl->UserData().AsInt(), 42);
    Raise(TLUIEvent::UIDestory, 1);
    EXPECT_TRUE(ctrl->UserData().IsNone());
}

TEST_F(UIManagerTest, ADuplicateRegistrationIsRefusedWithAnErrorAndTheFirstStays) {
    auto first = Register(1, "PanelA");
    // Built by hand because Register expects success and would fail the test on a refused id.
    auto second = std::make_shared<RecordingCtrl>(TLUIVo{1, "PanelB", 0, false});
    EXPECT_FALSE(TLUIMananger::SP().RegisterUICtrl(1, second));
    EXPECT_EQ(TLUIMananger::SP().GetUICtrl(1), first.get());
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("UI id 1"), std::string::npos);

    Raise(TLUIEvent::UIShow, 1);
    EXPECT_EQ(first->createdCount, 1);
    EXPECT_EQ(second->createdCount, 0);
}

TEST_F(UIManagerTest, RequestsThatDoNotApplyAreIgnored) {
    auto ctrl = Register(1, "PanelA");
    Raise(TLUIEvent::UIShow, 99);                        // no controller
    Raise(TLUIEvent::UIHide, 1);                         // neither shown nor asked to show
    Raise(TLUIEvent::UIDestory, 1);                      // no view
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIShow); // no id at all
    // An empty journal shows that no panel was even created by these requests.
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(ctrl->hidedCount, 0);
    EXPECT_EQ(ctrl->destoryedCount, 0);
}

TEST_F(UIManagerTest, AHideDuringTheLoadCancelsThePendingShow) {
    auto ctrl = Register(1, "PanelA");
    // The hide arrives from the created hook, when the view is loaded but not yet shown. The show
    // has to notice this after the hook returns, or a panel that was just hidden would appear.
    ctrl->hideInCreated = true;
    Raise(TLUIEvent::UIShow, 1);
    EXPECT_TRUE(ctrl->IsUILoaded());
    EXPECT_FALSE(ctrl->IsShow());
    EXPECT_EQ(ctrl->showedCount, 0);
}

TEST_F(UIManagerTest, DestroyAllTearsDownEveryViewAndKeepsTheRegistry) {
    auto a = Register(1, "PanelA");
    auto b = Register(2, "PanelB");
    // One view is adopted by the canvas and the other merely created, so the teardown must reach
    // both kinds.
    Raise(TLUIEvent::UIShow, 1);
    Raise(TLUIEvent::UICreate, 2);
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIDestoryAll);
    EXPECT_FALSE(a->IsUILoaded());
    EXPECT_FALSE(b->IsUILoaded());
    EXPECT_EQ(TLUIMananger::SP().GetUICtrl(1), a.get());
    EXPECT_EQ(TLUIMananger::SP().GetUICtrl(2), b.get());
}

TEST_F(UIManagerTest, RemoveDestroysTheViewAndForgetsTheController) {
    auto ctrl = Register(1, "PanelA");
    Raise(TLUIEvent::UIShow, 1);
    TLUIMananger::SP().RemoveUICtrl(1);
    // Still readable because the case shares ownership of the controller with the manager.
    EXPECT_EQ(ctrl->destoryedCount, 1);
    EXPECT_EQ(TLUIMananger::SP().GetUICtrl(1), nullptr);
    TLUIMananger::SP().RemoveUICtrl(1); // nothing left: nothing happens
}

TEST_F(UIManagerTest, ALinkedViewIsAttachedShownAndCreatedWithoutShowed) {
    auto host = Register(1, "HostPanel");
    // The host's content links to id 7, so this controller gets its view from the host and its own
    // url plays no part.
    auto bag = Register<LinkedCtrl>(7, "Unused");
    Raise(TLUIEvent::UIShow, 1);

    ASSERT_TRUE(bag->IsUILoaded());
    EXPECT_TRUE(bag->IsShow());
    EXPECT_EQ(bag->createdCount, 1);
    // The link marks the panel as shown without running the showed hook, so code that relies on
    // that hook does not run for linked panels.
    EXPECT_EQ(bag->showedCount, 0);
    // The parent is the host's view and not the canvas, which ties the linked view's lifetime to
    // the host.
    EXPECT_EQ(bag->View()->gameObject().Parent(), &host->View()->gameObject());

    // It dies with its host and its controller returns to unloaded.
    Raise(TLUIEvent::UIDestory, 1);
    // The linked controller is released when its view object is really destroyed, which takes
    // until the end of the frame.
    Frames(1);
    EXPECT_FALSE(bag->IsUILoaded());
    EXPECT_FALSE(bag->IsShow());
}

TEST_F(UIManagerTest, ALinkWithoutAControllerWarnsAndTheHostStillLoads) {
    auto host = Register(1, "HostPanel");
    Raise(TLUIEvent::UIShow, 1);
    EXPECT_TRUE(host->IsShow());
    // One problem naming the id without a controller is all that is reported; the host is shown
    // regardless.
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("UI id 7"), std::string::npos);
}

TEST_F(UIManagerTest, APanelWithoutAUsableTemplateStaysUnloadedAndCanRetry) {
    for (const char* url : {"Missing", "NoView"}) {
        SCOPED_TRACE(url);
        problems_.clear();
        // Both rounds use id 1, and a second registration under a taken id would be refused. In
        // the first round there is nothing to remove.
        TLUIMananger::SP().RemoveUICtrl(1);
        auto ctrl = Register(1, url);
        Raise(TLUIEvent::UIShow, 1);
        EXPECT_FALSE(ctrl->IsUILoaded());
        EXPECT_EQ(ctrl->createdCount, 0);
        EXPECT_FALSE(problems_.empty());
        // If the failed load left the controller marked as loading, this raise would be swallowed
        // and the problem count would not grow.
        Raise(TLUIEvent::UIShow, 1); // not stuck loading: it tries again
        EXPECT_GE(problems_.size(), 2u);
        // Gives the rejected instance a frame in which to be destroyed before the scene is
        // searched for it.
        Frames(1);
    }
    // The rejected instance is not left in the scene.
    EXPECT_EQ(world_->FindByPath("NoView"), nullptr);
}

TEST_F(UIManagerTest, ViewCloseRaisesAHideForItsPanel) {
    auto ctrl = Register(1, "PanelA");
    Raise(TLUIEvent::UIShow, 1);
    // Closing is tried from both ends, first from the view and then from the controller. Each must
    // run the hide path once, hence the count of 2.
    ctrl->View()->CloseView();
    EXPECT_FALSE(ctrl->IsShow());
    Raise(TLUIEvent::UIShow, 1);
    ctrl->clickCloseUI();
    EXPECT_FALSE(ctrl->IsShow());
    EXPECT_EQ(ctrl->hidedCount, 2);
}

TEST_F(UIManagerTest, AdoptedViewsCrossSceneLoadsAndUnshownOnesDieWithTheScene) {
    auto shown = Register(1, "PanelA");
    auto created = Register(2, "PanelB");
    Raise(TLUIEvent::UIShow, 1);
    Raise(TLUIEvent::UICreate, 2);
    // PanelA's view has moved under the persistent canvas and survives the load. PanelB's view
    // still belongs to the old scene, and its controller hears of the loss through the destroy
    // hook.
    world_->LoadScene("Second");
    Frames(2);
    EXPECT_TRUE(shown->IsUILoaded());
    EXPECT_FALSE(created->IsUILoaded());
    EXPECT_EQ(created->destoryedCount, 1);
}

TEST_F(UIManagerTest, AControllerThatGoesAwayLeavesItsViewUnharmed) {
    engine::Ref<TLUIBaseView> view;
    {
        // Not registered with the manager, so nothing else owns it and its destructor runs at the
        // end of this scope while the view lives on.
        RecordingCtrl loose(TLUIVo{5, "PanelA", 0, false});
        loose.CreateUI();
        view = engine::Ref<TLUIBaseView>(loose.View());
        ASSERT_TRUE(view);
    }
    // The controller has to clear the view's back pointer as it goes, or the view would point into
    // a dead stack object.
    EXPECT_EQ(view->Ctrl(), nullptr);
    world_->Destroy(view->gameObject());
    Frames(1); // its destroy hook must not reach the dead controller
    EXPECT_FALSE(view);
}

} // namespace
