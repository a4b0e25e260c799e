#pragma once

#include <string>
#include <string_view>

#include "base/subscription.h"
#include "core/store/row.h"
#include "engine/component.h"

namespace asteron {

class CurrencyButtonUIInfo;
struct FeverRizuruData;
struct LabUpgrade;
class Text;

/// The card of one laboratory upgrade. A subclass names the upgrade and words its effect.
class IngameUpgradeUIInfo : public Component {
    COMPONENT(IngameUpgradeUIInfo, Component);

public:
    /// From `Init` to `Clear` it redraws at every change of the wallet.
    void Init();
    void Clear() { wealthSubscription.Cancel(); }
    void RefreshUI();
    void OnUpgradeClickAction();

protected:
    struct Kind {
        std::string_view id;

        /// The main quest's goal that a new level may meet; empty for none.
        std::string_view goal;

        /// Brings a new level into the running fight; null where the fight reads it by itself.
        void (*applyToFight)() = nullptr;
    };

    virtual Kind GetKind() const { return {}; }
    virtual std::string EffectText(const FeverRizuruData& /*row*/, int /*level*/) const { return {}; }

    /// Draws the title and the effects.
    virtual void DrawTexts(const FeverRizuruData& row, int level);

    Ref<Text> titleText;
    Ref<Text> descText;

private:
    const LabUpgrade& Upgrade() const;
    Routine CoUpgrade();

    Ref<Text> nextDescText;
    Ref<Node> goNext;
    Ref<CurrencyButtonUIInfo> currencyButtonUIInfo;
    int needDia = 0;
    Subscription wealthSubscription;
};

}  // namespace asteron
