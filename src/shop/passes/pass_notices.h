// The red dots of the passes.
#pragma once

#include "shop/passes/pass_manager.h"
#include "ui/notices/base_notice.h"

namespace asteron {

namespace Pass::Utility {

/// Whether one of the passes has a reward to claim; among normal passes a due daily reset counts too.
bool IsCanRecv(const PassManager::List<NPassInfo>& passes);
bool IsCanRecv(const PassManager::List<SPassInfo>& passes);

}  // namespace Pass::Utility

/// The dot of the HUD's pass button.
class ShopPassNotice : public ComputedNotice {
public:
    void Refresh() override { SetValid(CheckNPass() || CheckSPass()); }

    static bool CheckNPass();
    static bool CheckSPass();
};

/// The same for the new-user passes alone; no scene registers it.
class ShopNewUserPassNotice : public ComputedNotice {
public:
    void Refresh() override;
};

/// The same for the special passes alone; no scene registers it.
class ShopEventsNotice : public ComputedNotice {
public:
    void Refresh() override { SetValid(ShopPassNotice::CheckSPass()); }
};

}  // namespace asteron
