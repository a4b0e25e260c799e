/*
 * Opens each guide until it has been read. `Open` looks for the mark that `BaseGuide::OnExit`
 * stores under the same `MakeKey`, and picks the popup class by type when the mark is absent. The
 * result is none for a read guide and for a type without a case.
 */
#include "app/guides/guide_ui.h"

#include "app/guides/feature_guides.h"
#include "base/format.h"
#include "base/log.h"
#include "base/prefs.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"

namespace asteron::GuideUI {

// The player's `pid` keeps the marks of accounts on one device apart: 42 and `Buff` give
// "Guide_42_Buff". The account must be loaded first.
std::string MakeKey(Guide::Type type) {
    return Format("Guide_{0}_{1}", PlayerInfo()->pid, type);
}

bool Complete(Guide::Type type) {
    return Prefs::GetInt(MakeKey(type)) == kDone;
}

Ref<Guide::BaseGuide> Open(Guide::Type type) {
    using namespace Guide;
    if (Complete(type)) {
        Log::Info("Guide(<color=cyan>{}</color>) is Complete !!", EnumName(type));
        return nullptr;
    }
    switch (type) {
        case Type::Equip_Char:
            return BaseGuide::OpenGuide<EquipCharGuideUI>();
        case Type::Buff:
            return BaseGuide::OpenGuide<BuffGuideUI>();
        case Type::Card:
            return BaseGuide::OpenGuide<CardGuideUI>();
        case Type::Rush:
            return BaseGuide::OpenGuide<RushGuideUI>();
        case Type::Story:
            return BaseGuide::OpenGuide<StoryGuideUI>();
        case Type::Ample:
            return BaseGuide::OpenGuide<AmpleGuideUI>();
        case Type::GoldLand:
            return BaseGuide::OpenGuide<GoldLandGuideUI>();
        case Type::DealRank:
            return BaseGuide::OpenGuide<DealRankGuideUI>();
        case Type::PetEnchant:
            return BaseGuide::OpenGuide<PetEnchantGuideUI>();
        case Type::PetPreset:
            return BaseGuide::OpenGuide<PetPresetGuideUI>();
        // `Costume` and `Badge` land here too; those guides are opened by their own static `Open`.
        default:
            Log::Error("Not Find Guide UI(<color=red>{}</color>)", EnumName(type));
            return nullptr;
    }
}

}  // namespace asteron::GuideUI
