#include "shop/passes/pass_manager.h"

#include <algorithm>
#include <iterator>

#include "app/game/game_manager.h"
#include "app/scenes/action_manager.h"
#include "core/schema/rows/shop.h"
#include "core/store/rows.h"
#include "net/net_connection.h"
#include "platform/login/game_platform.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

constexpr float kEventNoticeDelaySeconds = 0.5f;

/// Shows the platform's event page once for each player and special pass.
class PassEventAction : public IAction {
public:
    bool IsPlay() override { return true; }

    void OnExcute() override {
        const auto pass = PassManager::Instance().GetCurPassEventInfo();
        if (!pass || pass->IsValid()) {
            return OnFinish();
        }
        ActionManager::Instance().mono->StartRoutine(CoShowNotice(pass));
    }

private:
    Routine CoShowNotice(std::shared_ptr<SPassInfo> pass) {
        co_await RealSeconds(kEventNoticeDelaySeconds);
        pass->SetValid(true);
        GamePlatform::Instance().ShowEvent("Event");
        OnFinish();
    }
};

/// A pass for each record whose event is in the table `InfoRow`, by the records' priority.
template <class Kind, class InfoRow>
PassManager::List<Kind> ReadPasses(const Json& payload) {
    std::vector<Json> records = payload["player_event_info_list"].Items();
    std::ranges::stable_sort(records, {}, [](const Json& record) { return record["priority"].AsInt(); });
    PassManager::List<Kind> passes;
    for (const Json& record : records) {
        if (FindRow<InfoRow>(record["event_id"].AsString())) {
            passes.push_back(std::make_shared<Kind>(record));
        }
    }
    return passes;
}

template <class Kind>
void SortPasses(PassManager::List<Kind>& passes) {
    std::ranges::stable_sort(passes, [](const auto& a, const auto& b) { return Pass::Utility::Compare(*a, *b) < 0; });
}

template <class Kind>
void ApplyPaidFlag(const PassManager::List<Kind>& passes, const Json& record) {
    const auto pass = std::ranges::find(passes, record["event_id"].AsString(), &BasePass::passTID);
    if (pass != passes.end()) {
        (*pass)->isPaid = record["is_paid"].AsBool();
        (*pass)->Refresh();
    }
}

template <class Predicate>
PassManager::List<NPassInfo> Select(PassManager::List<NPassInfo> passes, Predicate isWanted) {
    std::erase_if(passes, [&](const auto& pass) { return !isWanted(*pass); });
    return passes;
}

}  // namespace

Routine PassManager::Initialize() {
    curPassEvent = nullptr;
    nPassInfoList.clear();
    sPassInfoList.clear();
    cPassInfoList.clear();
    co_await NetConnection::NewRequest("get_playerpassinfo")
        .SetOnObject([this](const Response& response) { OnLoaded(response.Payload()); })
        .CoCall();
}

void PassManager::OnLoaded(const Json& payload) {
    nPassInfoList = ReadPasses<NPassInfo, PassEventInfoData>(payload);
    sPassInfoList = ReadPasses<SPassInfo, PassSpecialEventInfoData>(payload);
    ReloadCollectPasses(payload);
    SortPasses(sPassInfoList);
    // The queue's host is gone when the answer outlives the game scene.
    if (ActionManager::Instance().mono) {
        ActionManager::Instance().Push(std::make_shared<PassEventAction>());
    }
    NoticeManager::Refresh(NType::Shop_Pass);
    InitCurPassEvent();
}

void PassManager::ReloadShopPasses(const Json& payload) {
    nPassInfoList = ReadPasses<NPassInfo, PassEventInfoData>(payload);
    sPassInfoList = ReadPasses<SPassInfo, PassSpecialEventInfoData>(payload);
    CheckClearCurPassEvent();
    SortPasses(nPassInfoList);
    SortPasses(sPassInfoList);
}

void PassManager::ReloadCollectPasses(const Json& payload) {
    cPassInfoList = ReadPasses<CPassInfo, PassCollectEventInfoData>(payload);
}

void PassManager::ApplyPaidFlags(const Json& accountInfo) {
    for (const Json& record : accountInfo["player_event_info_list"].Items()) {
        ApplyPaidFlag(nPassInfoList, record);
        ApplyPaidFlag(sPassInfoList, record);
        ApplyPaidFlag(cPassInfoList, record);
    }
}

std::shared_ptr<SPassInfo> PassManager::GetCurPassEventInfo() const {
    const auto running = std::ranges::find(sPassInfoList, false, &SPassInfo::isEndExpire);
    return running != sPassInfoList.end() ? *running : nullptr;
}

void PassManager::InitCurPassEvent() {
    if (const auto pass = GetCurPassEventInfo()) {
        pass->CheckClear();
        curPassEvent = pass;
        if (GameManager::instance) {
            GameManager::instance->SetActivePassEventButton(true);
        }
    }
}

bool PassManager::CheckClearCurPassEvent() {
    return !curPassEvent || curPassEvent->isClear || curPassEvent->CheckClear();
}

void PassManager::SetCheckEventTime(DateTime currentNetDateTime) {
    if (GameManager::instance) {
        const auto pass = Instance().GetCurPassEventInfo();
        GameManager::instance->SetActivePassEventButton(pass && pass->passInfoData &&
                                                        pass->startTime() <= currentNetDateTime &&
                                                        currentNetDateTime < pass->overTime());
    }
}

PassManager::List<NPassInfo> PassManager::GetNormalPassInfos() const {
    return Select(nPassInfoList, [](const NPassInfo& pass) { return pass.passInfoData && !pass.isIndividual(); });
}

PassManager::List<NPassInfo> PassManager::GetNormalPassInfos(Shop::PassType passType) const {
    return Select(nPassInfoList, [tab = EnumName(passType)](const NPassInfo& pass) {
        const Row<ShopData> product = pass.shopData();
        return product && product->sub_category == tab;
    });
}

PassManager::List<NPassInfo> PassManager::GetNewUserPassInfos() const {
    return Select(nPassInfoList, [](const NPassInfo& pass) { return pass.isIndividual() && !pass.isEndExpire; });
}

void PassManager::Check(std::string_view goalType) {
    for (const auto& pass : nPassInfoList) {
        pass->Refresh(goalType);
    }
}

void PassManager::CheckFinishNormalPass() {
    nPassInfoList = Select(nPassInfoList, [](const NPassInfo& pass) {
        return pass.periodType == "DAILY" || pass.isIndividual() || !Pass::Utility::CheckFinish(pass);
    });
}

}  // namespace asteron
