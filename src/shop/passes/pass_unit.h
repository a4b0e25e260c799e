#pragma once

#include <functional>
#include <string>

#include "core/schema/rows/passes.h"
#include "core/store/row.h"

namespace asteron {

class BasePass;

/// One step of a pass on one track. Its pass owns it.
class PassUnit {
public:
    using GetPointFunc = std::function<BigInteger(const PassEventRewardData&)>;

    PassUnit(const BasePass& info, Row<PassEventRewardData> data, GetPointFunc func)
        : info(info), data(std::move(data)), func(std::move(func)) {}
    virtual ~PassUnit() = default;

    virtual void Refresh() {}

    std::string goalType() const { return data ? data->goal_type : ""; }
    /// As of the last refresh.
    bool IsReached() const { return data->goal_amount <= curPoint; }

    const BasePass& info;
    /// An entry of the pass's `realList`.
    Row<PassEventRewardData> data;
    BigInteger curPoint;
    GetPointFunc func;
    bool isRecv = false;
    bool isCanRecv = false;

protected:
    void Evaluate(bool isReceived, bool isTrackOpen);
};

/// A step on the free track.
class FreePassUnit final : public PassUnit {
public:
    FreePassUnit(const BasePass& info, Row<PassEventRewardData> data, GetPointFunc func);
    void Refresh() override;
};

/// A step on the paid track, which can be claimed only once the pass is bought.
class OverPassUnit final : public PassUnit {
public:
    OverPassUnit(const BasePass& info, Row<PassEventRewardData> data, GetPointFunc func);
    void Refresh() override;
};

}  // namespace asteron
