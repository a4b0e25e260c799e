// The two cards that have a reward track: the equipment gacha's levels and the pet gacha's marble exchange.

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/rules/gacha_rules.h"
#include "core/store/rows.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "items/model/equip_utility.h"
#include "net/sync/ingame_net_manager.h"
#include "shop/gacha/screen/gacha_item_view.h"
#include "ui/item_icons.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron {
namespace {

// One pulse is two fades of this length, so 0.6 seconds pass before the next reward is shown.
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseAlpha = 0.7f;
constexpr std::string_view kMarbleLabels[Gacha::kExchangeSteps] = {
    "<color=#FF0000>S 구슬</color>", "<color=#DE00FF>R 구슬</color>", "<color=#FF6400>U 구슬</color>"};

// Amounts below 2 give an empty string, so callers can append the result unconditionally: 1 adds
// nothing, 5 adds "X5".
std::string AmountText(const BigInteger& amount) {
    return amount >= 2 ? Format("X{0}", amount) : std::string();
}

void LogMissingRow() {
    Log::Error("Null Pointer... !!");
}

}  // namespace

/// What both tracks share: a bar, and a reward that pulses while it can be claimed.
class GachaTrackView : public GachaItemView {
    COMPONENT(GachaTrackView, GachaItemView);

public:
    // Runs the whole of `Apply` again on the rows kept from the last call, which also restarts the
    // pulse.
    void Refresh() override { Apply(shopDatas); }

protected:
    virtual Request RewardRequest() const = 0;

    // Undoes what `StartShowing` began. The routine is stopped before its fade is killed, so that
    // it is not left to start another one, and alpha returns to 1 because the fade may have been
    // cut off halfway.
    void Reset() {
        coShowRewardItems.Stop();
        tweener.Kill();
        canvasGroup->alpha = 1;
        goRecvText->SetActive(false);
    }

    // Keeps the click guard and the red dot in step; `OnGachaRewardClick` reads only `isCanRecv`.
    void SetCanRecv(bool canClaim) {
        isCanRecv = canClaim;
        goNoti->SetActive(canClaim);
    }

    void StartShowing(Routine display) {
        goRewardUI->SetActive(true);
        goRecvText->SetActive(true);
        // Starting from 0 makes the first pulse fade in from invisible; the later ones swing
        // between 0.7 and 1.
        canvasGroup->alpha = 0;
        // The displays loop forever, so the handle must be kept: `Reset` ends them through it.
        coShowRewardItems = StartRoutine(std::move(display));
    }

    Routine CoPulse() {
        for (const float alpha : {1.0f, kPulseAlpha}) {
            // Held in the member rather than in a local, so that `Reset` can kill a fade that is
            // still running.
            tweener = Tween::Fade(canvasGroup, alpha, kPulseSeconds);
            co_await tweener;
        }
    }

    Ref<Text> descText;
    Ref<Image> iconImg;
    Ref<Node> goRewardUI;
    Ref<Slider> slider;
    bool isCanRecv = false;

private:
    void OnGachaRewardClick() {
        if (isCanRecv) {
            StartRoutine(CoGachaReward());
        }
    }

    // The request is built only after the flush has been awaited. Both callbacks are bound with
    // `WhileAlive`, because the card may be gone by the time the answer arrives. On success
    // `Refresh` recomputes what can still be claimed.
    Routine CoGachaReward() {
        co_await FlushPlayEvents();
        co_await RewardRequest()
            .SetOnObject(WhileAlive(&GachaTrackView::ShowClaim))
            .SetOnSucceed(WhileAlive(&GachaTrackView::Refresh))
            .CoCall();
    }

    void ShowClaim(const Response& answer) {
        // An answer without drops opens no popup.
        if (const Gacha::Drops rewards = Gacha::DropsOf(answer); !rewards.empty()) {
            ShowRewards(rewards);
        }
    }

    Ref<CanvasGroup> canvasGroup;
    Ref<Node> goRecvText;
    Ref<Node> goNoti;
    RoutineHandle coShowRewardItems;
    Tween tweener;
};

DESCRIBE(GachaTrackView) {
    FIELDS(descText, iconImg, canvasGroup, goRecvText, goRewardUI, goNoti, slider);
    HANDLERS(OnGachaRewardClick);
}

class GachaEquipItemView : public GachaTrackView {
    COMPONENT(GachaEquipItemView, GachaTrackView);

public:
    void Apply(Gacha::ShopRows rows) override {
        GachaItemView::Apply(std::move(rows));
        // Must come before any new display is started, or the old routine would go on fading the
        // same canvas group.
        Reset();
        const Levels levels = Gacha::EquipLevels(ClientStore());
        // Looked up until a row is found, then kept for the life of the card. With an empty level
        // table it stays null, and the check below keeps `CurLevel` from dereferencing it.
        if (!lastData && !levels.empty()) {
            lastData = levels.back();
        }
        const Levels claimable = Gacha::ClaimableLevels(ClientStore(), *PlayerInfo());
        SetCanRecv(!claimable.empty());
        const auto data = lastData ? FindLevel(CurLevel()) : nullptr;
        if (!data) {
            return LogMissingRow();
        }
        // Claimable rewards come first, even at the top level. The reward is hidden only when the
        // top level is reached and every level is claimed: with 5 levels, a player at level 5 with
        // 4 claimed entries and nothing claimable still sees the preview.
        if (isCanRecv) {
            StartShowing(CoShowRewardItems(claimable));
        } else if (IsMax() && Gacha::ClaimedLevels(*PlayerInfo()).Size() == levels.size()) {
            goRewardUI->SetActive(false);
        } else {
            ShowPreview(*data);
        }
        ShowProgress(*data);
    }

private:
    using Levels = std::vector<Row<EquipGachaLevelData>>;

    static Row<EquipGachaLevelData> FindLevel(int level) { return FindRow<EquipGachaLevelData>(std::to_string(level)); }

    // Requires `lastData`. A player at level 12 in a table that ends at 10 is treated as level 10,
    // so `FindLevel` is not asked for a row past the end.
    int CurLevel() const { return std::min(ParseInt(lastData->level), PlayerInfo()->equip_gacha_level.ToInt()); }
    // Capped in the same way by the top row: a count of 620 against a top need of 500 is shown as
    // 500.
    BigInteger CurProgress() const { return std::min(lastData->need_gacha_count, PlayerInfo()->equip_gache_exp); }
    bool IsMax() const { return CurLevel() == ParseInt(lastData->level); }

    Request RewardRequest() const override { return Gacha::EquipRewardRequest(); }

    void ShowProgress(const EquipGachaLevelData& data) {
        LvText->SetText(ToText("desc_equip_gacha") + " Lv." + (IsMax() ? "MAX" : std::to_string(CurLevel())));
        progressText->SetText(
            Format("({0}/{1}{2})", CurProgress(), data.need_gacha_count, ToText("desc_equip_gacha_count")));
        // Needed counts run on from level to level, so the bar covers only the current level's
        // stretch. With 100 needed for the previous row, 250 for this one and a count of 160, it
        // runs from 100 to 250 and stands at 40%, while the text gives 160 of 250. The first level
        // has no previous row and starts at 0.
        const auto previous = FindLevel(CurLevel() - 1);
        slider->SetRange(previous ? previous->need_gacha_count.ToFloat() : 0, data.need_gacha_count.ToFloat());
        slider->SetValue(CurProgress().ToFloat());
    }

    /// A row's reward is for reaching the level after it.
    void ShowPreview(const EquipGachaLevelData& level) {
        // Without rewards the card keeps the text and icon it had.
        if (level.next_level_up_rewards.empty()) {
            return;
        }
        // Only the first drop is previewed, whatever else the row grants.
        const S::DropStruct& drop = level.next_level_up_rewards.front();
        const auto describe = [&](const std::string& name, std::string_view grade) {
            descText->SetText(Format("{0} Lv.{1} {2}\n<color=#FFD400>{3} {4}</color>{5}", ToText("desc_equip_gacha"),
                                     ParseInt(level.level) + 1, ToText("name_reward"), name, grade,
                                     AmountText(drop.reward_amount)));
        };
        // Set for each preview, because a cycling display may go from a hero's equipment, which
        // shows the hero's head, to ordinary equipment, which does not.
        charImg->SetActive(drop.reward_type == E::ItemType::character_equip);
        if (drop.reward_type == E::ItemType::character_equip) {
            if (const auto equip = Equip::Utility::FindData(drop.reward_value, 1)) {
                describe(ToText(equip->name_text_id), Gacha::kExclusiveGrade);
                iconImg->SetSprite(Equip::Utility::GetCharEquipIcon(*equip));
                charImg->SetSprite(Equip::Utility::GetCharHeadImg(equip->controller_name));
            }
        } else if (drop.reward_type == E::ItemType::equip) {
            // If the equipment row is missing, the previous text and icon stay.
            if (const auto equip = Equip::Utility::FindData(drop.reward_value)) {
                describe(ToText(equip->name_text_id), equip->grade);
                iconImg->SetSprite(ItemIcon(drop.reward_type, drop.reward_value, E::AtlasType::EquipUI));
            }
        }
    }

    // Takes the list by value: the coroutine outlives the `Apply` call that made it, so a
    // reference to that call's local would dangle.
    Routine CoShowRewardItems(Levels claimable) {
        // The list must not be empty, since the step takes a remainder by its size; `Apply` checks
        // this through `isCanRecv`. Three rows are shown as 0, 1, 2, 0 and so on, one pulse each.
        for (size_t next = 0;; next = (next + 1) % claimable.size()) {
            ShowPreview(*claimable[next]);
            co_await CoPulse();
        }
    }

    Ref<Image> charImg;
    Ref<Text> LvText;
    Ref<Text> progressText;
    /// The top level, which caps the level and the count that are shown.
    Row<EquipGachaLevelData> lastData;
};

DESCRIBE(GachaEquipItemView) {
    FIELDS(charImg, LvText, progressText);
}

class GachaPetView : public GachaTrackView {
    COMPONENT(GachaPetView, GachaTrackView);

public:
    void Apply(Gacha::ShopRows rows) override {
        GachaItemView::Apply(std::move(rows));
        Reset();
        const int petExchangeCount = PlayerInfo()->pet_gacha_count;
        const auto petExchangeData = Gacha::PetExchange(ClientStore(), *PlayerInfo());
        // The null test comes first, so a missing row counts as nothing to claim and the red dot
        // is cleared before the early return below.
        SetCanRecv(petExchangeData && petExchangeCount >= petExchangeData->need_gacha_count);
        if (!petExchangeData) {
            return LogMissingRow();
        }
        // The remainder keeps a growing index inside the label array: with three steps, index 4
        // picks label 1.
        const std::string_view label = kMarbleLabels[PlayerInfo()->pet_gacha_index % Gacha::kExchangeSteps];
        // Drawn once, before the pulse starts, since this track has a single reward and its
        // routine only repeats the fade.
        ShowPreview(*petExchangeData, label);
        if (isCanRecv) {
            StartShowing(CoShowRewardItems());
        }
        countText->SetText(Format("({0}/{1})개", petExchangeCount, petExchangeData->need_gacha_count));
        rewardText->SetText(std::string(label));
        slider->SetRange(0, static_cast<float>(petExchangeData->need_gacha_count));
        slider->SetValue(static_cast<float>(petExchangeCount));
    }

private:
    Request RewardRequest() const override { return Gacha::PetRewardRequest(); }

    void ShowPreview(const PetGachaDecideExchangeData& step, std::string_view label) {
        descText->SetText(
            Format("{0} 뽑기 보상\n{1}{2}", step.need_gacha_count, label, AmountText(step.reward_amount)));
        // Without a marble row the icon is left as it was, though the text has already changed.
        if (FindRow<PetMarbleData>(step.reward_value)) {
            iconImg->SetSprite(ItemIcon(E::ItemType::pet_marble, step.reward_value, E::AtlasType::PetUI));
        }
    }

    // Has no end of its own; the `Reset` at the start of the next `Apply` stops it.
    Routine CoShowRewardItems() {
        while (true) {
            co_await CoPulse();
        }
    }

    Ref<Text> countText;
    Ref<Text> rewardText;
};

DESCRIBE(GachaPetView) {
    FIELDS(countText, rewardText);
}

}  // namespace asteron
