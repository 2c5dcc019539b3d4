/*
 * Carries one panel from loading its template to destroying its view. m_isLogicShow records that
 * the panel is wanted, m_isShow that its view is really up. Show on an unloaded panel sets only
 * the first and returns false, upon which the UI manager calls CreateUI; once the view is in
 * place, loadOver raises the show event, which leads back to Show. Link is the other way in, for a
 * view that already exists inside another template.
 */
#pragma once

#include "framework/core/TLEventManager.h"
#include "framework/ui/TLUIBaseCtrl.h"
#include "framework/ui/TLUIBaseView.h"
#include "framework/ui/TLUIEvent.h"
#include "framework/ui/TLUIVo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"

#include <array>
#include <string>
#include <type_traits>

// A panel's controller with its view class: loads the view from the panel's template on demand,
// shows, hides and destroys it, and runs the panel's hooks.
template <class TUIView> class TLUICtrlTemplate : public TLUIBaseCtrl {
    static_assert(std::is_base_of_v<TLUIBaseView, TUIView>, "a panel's view derives from TLUIBaseView");

public:
    explicit TLUICtrlTemplate(TLUIVo vo) : m_uivo(std::move(vo)) {}
    ~TLUICtrlTemplate() override {
        // The view may outlive its controller; it must not call back into a dead one.
        if (TUIView* view = m_view.Get()) view->CtrlDestroy();
    }

    bool IsUILoaded() const { return m_view.Get() != nullptr; }
    TUIView* View() const { return m_view.Get(); }
    const TLUIVo& UIVo() const { return m_uivo; }

    // Does nothing while a view is loaded or loading, so repeated requests give one view.
    void CreateUI() override {
        forgetDeadView();
        if (!m_isLoadingRes && !IsUILoaded()) loadUI();
    }

    bool Show() override {
        forgetDeadView();
        // Set before the check below, because loadOver reads it to decide whether the finished
        // view is to be shown.
        m_isLogicShow = true;
        if (m_isLoadingRes || !IsUILoaded()) return false;
        m_isShow = true;
        m_view->Show();
        tracePanel("show");
        showed();
        return true;
    }

    // Clearing m_isLogicShow also cancels a show that still waits for its view. The hided hook
    // runs even when there is no view, so an override has to allow for a null View().
    void Hide() override {
        m_isShow = false;
        m_isLogicShow = false;
        hided();
        if (TUIView* view = m_view.Get()) {
            view->Hide();
            tracePanel("hide");
        }
    }

    void DestoryUI() override {
        TUIView* view = m_view.Get();
        if (!view) return;
        raise(TLUIEvent::UIRemoveCanvas, engine::Variant(engine::Ref<engine::Object>(view)));
        // Cuts the link back before the object is destroyed; otherwise the view's OnDestroy would
        // call this method again.
        view->CtrlDestroy();
        // The hook runs while View() and the user data are still there; both are cleared right
        // after it.
        destoryed();
        tracePanel("destroy");
        m_view.Reset();
        m_isShow = m_isLogicShow = m_isLoadingRes = false;
        m_userData = engine::Variant();
        // Uses the local pointer, as m_view is already empty by now.
        if (engine::World* world = engine::World::Current()) world->Destroy(view->gameObject());
    }

    void Link(engine::GameObject& obj) override {
        TUIView* found = obj.GetComponent<TUIView>();
        if (!found) {
            engine::Log::Error("Panel " + std::to_string(m_uivo.UIID) + " can't link '" + obj.Name() +
                               "': it has no view of the panel's kind");
            return;
        }
        // Linking the same view again keeps it. Replacing another one goes first, since DestoryUI
        // resets the flags set below and the user data.
        if (IsUILoaded() && m_view.Get() != found) DestoryUI();
        m_isLoadingRes = false;
        // A linked view counts as shown at once: neither its Show nor the showed hook runs on this
        // path.
        m_isShow = true;
        m_isLogicShow = true;
        m_view = engine::Ref<TUIView>(found);
        found->Init(this, m_uivo);
        created();
        tracePanel("show");
    }

    bool CompareView(const TLUIBaseView* view) const override {
        // A null view never matches, not even when the controller has none itself.
        return view && static_cast<const TLUIBaseView*>(m_view.Get()) == view;
    }
    TLUIBaseView* BaseView() const override { return m_view.Get(); }

    virtual void clickCloseUI() { raise(TLUIEvent::UIHide, engine::Variant(m_uivo.UIID)); }

protected:
    virtual void created() {}
    virtual void destoryed() {}
    virtual void showed() {}
    virtual void hided() {}

    // While the loading flag is on, Show returns false and CreateUI does nothing. An override that
    // calls loadOver later has to set the flag first.
    virtual void loadUI() {
        m_isLoadingRes = true;
        loadOver(m_uivo.Url);
    }

    // Instantiates the template at `templatePath` as this panel's view. A template that is
    // missing or lacks the view leaves the panel unloaded with an error line.
    void loadOver(const std::string& templatePath) {
        // Cleared up front, so that both failure returns below leave the panel free to try again.
        m_isLoadingRes = false;
        engine::World* world = engine::World::Current();
        engine::GameObject* object = world ? world->Instantiate(templatePath) : nullptr;
        if (!object) {
            engine::Log::Error("Panel " + std::to_string(m_uivo.UIID) + " has no view: template '" +
                               templatePath + "' couldn't be instantiated");
            return;
        }
        TUIView* view = object->GetComponent<TUIView>();
        if (!view) {
            engine::Log::Error("Panel " + std::to_string(m_uivo.UIID) +
                               " has no view: the root of template '" + templatePath +
                               "' lacks the panel's view component");
            // Nothing else would hold on to the object just instantiated, so it is removed here.
            world->Destroy(*object);
            return;
        }
        m_view = engine::Ref<TUIView>(view);
        view->Init(this, m_uivo);
        created();
        // After a plain create the flag is false, and the view stays loaded without being shown.
        if (m_isLogicShow) raise(TLUIEvent::UIShow, engine::Variant(m_uivo.UIID));
    }

    TLUIVo m_uivo;
    engine::Ref<TUIView> m_view;

private:
    // A "panel" trace entry naming the panel by its template's last path part.
    void tracePanel(const char* action) const {
        if (!engine::Trace::Enabled()) return;
        const std::string& url = m_uivo.Url;
        // A path such as "ui/shop/Main" gives "Main"; one without a slash is used whole.
        const std::size_t slash = url.rfind('/');
        engine::Trace::Emit("panel", {{"action", action},
                                      {"id", m_uivo.UIID},
                                      {"name", slash == std::string::npos ? url : url.substr(slash + 1)}});
    }

    static void raise(const char* tag, engine::Variant argument) {
        if (!TLEventManager::SP) return;
        const std::array<engine::Variant, 1> args{std::move(argument)};
        TLEventManager::SP->ExecuteEvent(tag, args);
    }

    // A view destroyed without its destroy hook running (it never woke) leaves only a dead handle.
    void forgetDeadView() {
        // An identity without an object marks a handle whose view has died, as opposed to one
        // never set. m_isLogicShow is kept, so a panel that was wanted shows again after the next
        // load.
        if (m_view.Identity() && !m_view.Get()) {
            m_view.Reset();
            m_isShow = m_isLoadingRes = false;
        }
    }
};
