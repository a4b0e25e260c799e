#pragma once

#include "ui/states/state_manager.h"

namespace asteron {

class IPage : public IState {
public:
    /// `handler` is the component that owns the page.
    virtual void SetHandler(Ref<Component> handler) = 0;
};

/// The base of a screen's pages.
template <class EPage>
class MonoPage : public Component, public IPage {
public:
    EPage PageType() const { return pageType; }

    virtual void Init() {}
    virtual void Refresh() {}
    void SetHandler(Ref<Component>) override {}
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}

    EPage pageType{};
};

/// Switches the pages of a screen with tabs.
template <class EPage>
class PageManager {
public:
    void Add(EPage ePage, Ref<Component> page) { pageMgr.Add(ePage, page); }
    void ChangePage(EPage ePage, bool bForced = false) { pageMgr.ChangeState(ePage, bForced); }
    EPage GetCurrentPage() const { return pageMgr.currentState; }
    void Destroy() { pageMgr.Destroy(); }

    StateManager<EPage> pageMgr;
};

}  // namespace asteron
