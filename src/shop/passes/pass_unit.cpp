#include "shop/passes/pass_unit.h"

#include "shop/passes/base_pass.h"

namespace asteron {

void PassUnit::Evaluate(bool isReceived, bool isTrackOpen) {
    curPoint = func ? func(*data) : BigInteger();
    isRecv = isReceived;
    isCanRecv = !isRecv && isTrackOpen && IsReached();
}

FreePassUnit::FreePassUnit(const BasePass& info, Row<PassEventRewardData> data, GetPointFunc func)
    : PassUnit(info, std::move(data), std::move(func)) {
    Refresh();
}

void FreePassUnit::Refresh() {
    Evaluate(info.HasReceived(data->key, /*onPaidTrack=*/false), /*isTrackOpen=*/true);
}

OverPassUnit::OverPassUnit(const BasePass& info, Row<PassEventRewardData> data, GetPointFunc func)
    : PassUnit(info, std::move(data), std::move(func)) {
    Refresh();
}

void OverPassUnit::Refresh() {
    Evaluate(info.HasReceived(data->key, /*onPaidTrack=*/true), info.isPaid);
}

}  // namespace asteron
