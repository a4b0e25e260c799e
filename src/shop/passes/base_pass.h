#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "shop/passes/pass_unit.h"

namespace asteron {

struct ShopData;

/// A ladder of goals with a free and a paid reward on each step. The server owns the goals, what was received and
/// whether it was bought; the client works out what can be claimed.
class BasePass {
public:
    using Units = std::vector<std::shared_ptr<PassUnit>>;
    using Steps = std::vector<Row<PassEventRewardData>>;

    BasePass(const BasePass&) = delete;
    BasePass& operator=(const BasePass&) = delete;
    virtual ~BasePass() = default;

    /// Builds the steps from a server record.
    void MakeDataList(const Json& passInfo);
    virtual void MakeUnitList();
    /// The player's progress towards a step; 0 for a goal of an unknown type.
    virtual BigInteger GetCurPassPoint(const PassEventRewardData& data) const;

    void Refresh();
    /// Only the steps with a goal of that type.
    void Refresh(std::string_view goalType);

    /// Takes the "player_event_info" of a claim's answer. True when the claim restarted a daily pass instead of sending
    /// rewards to the mailbox.
    bool ApplyClaim(const Json& passInfo);
    /// The toast that follows `ApplyClaim`.
    std::string ClaimText(bool wasReset) const;

    bool HasReceived(const std::string& stepKey, bool onPaidTrack) const;
    bool HasClaimable() const;
    /// Whether a red dot is due: something can be claimed, or a daily pass that was used waits for its reset.
    bool WantsAttention() const;

    std::string pID() const;
    std::string key() const { return pID() + "_" + passTID; }
    std::string validKey() const { return key() + "_Valid"; }
    /// A stored setting: whether this player has been shown the pass's event notice.
    bool IsValid() const { return RawValid() == 1; }
    void SetValid(bool isValid) { SetRawValid(isValid ? 1 : 0); }
    int RawValid() const;
    void SetRawValid(int flag);

    /// The product that sells the paid track, or none.
    Row<ShopData> shopData() const;

    std::string passUID;
    /// The key of the pass's table row.
    std::string passTID;
    /// "NORMAL", "SPECIAL" or "COLLECT_EVENT".
    std::string passType;
    bool isPaid = false;
    /// A daily pass waits for its reset.
    bool isRefresh = false;
    /// The keys of the steps received on each track.
    std::vector<std::string> rewardList;
    std::vector<std::string> paidRewardList;
    Units freePassUnitList;
    Units paidPassUnitList;
    /// The steps with the server's goals, which are shifted by what the counter read when the pass began.
    Steps realList;
    /// The same steps as the table has them.
    Steps viewList;
    /// None without steps.
    Row<PassEventRewardData> lastItemData;

    /// The `type` and the `desc_text_id` of the pass's table row; empty without one.
    std::string periodType;
    std::string nameTextId;

protected:
    BasePass(const Json& passInfo, std::string_view passType);

    /// Ends a constructor: reads what depends on the table row and builds the steps.
    template <class InfoRow>
    void Load(const Json& passInfo, const Row<InfoRow>& row) {
        if (row) {
            periodType = row->type;
            nameTextId = row->desc_text_id;
        }
        ReadState(passInfo);
        MakeDataList(passInfo);
        MakeUnitList();
    }

private:
    void ReadState(const Json& passInfo);
};

}  // namespace asteron
