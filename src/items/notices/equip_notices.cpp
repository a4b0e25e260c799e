/*
 * Decides when the notice dots of equipment, relics and their groups are lit, and registers these
 * rules with NoticeManager. EquipNotice and RelicNotice combine stored id lists with the state
 * that EquipManager reports; a GroupNotice asks its member kinds, so a refresh of Equip_ works
 * down through the tab groups to single parts and heroes. Refresh just recomputes, while Check
 * also clears the stored ids, because the player has looked.
 */
#include "items/notices/equip_notices.h"

#include <algorithm>

#include "base/json.h"
#include "base/prefs.h"
#include "items/model/equip_manager.h"
#include "items/model/equip_utility.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

using enum NType;

constexpr const char* kEmptyList = "[]";
constexpr const char* kUpItemsSuffix = "_up_value";
constexpr std::string_view kHeroKindSuffix = "Equip_";

const std::initializer_list<NType> kPartKinds = {Equip_body_armor, Equip_glove, Equip_eyewear,
                                                 Equip_in_ear,     Equip_guard, Equip_shoes};
const std::initializer_list<NType> kHeroKinds = {RiZuru_Equip_, DuderUzadu_Equip_, JaneSonata_Equip_, VoRaziVod_Equip_,
                                                 DoVo_Equip_,   MattDion_Equip_,   Maxim_Equip_,      Kirilo_Equip_,
                                                 Nanki_Equip_,  B_Equip_,          Withrow_Equip_,    Danyang_Equip_,
                                                 Raru_Equip_};
const std::initializer_list<NType> kRelicKinds = {Relic_water, Relic_fire, Relic_nature, Relic_all};
const std::initializer_list<NType> kTabKinds = {CommonEquipGroup_, Relic_, CharEquipGroup_, Costume_};

// Stored text that does not parse gives a default Json instead of an error.
Json ParseIds(const std::string& list) {
    return Json::TryParse(list).value_or(Json());
}

bool HasIds(const std::string& list) {
    return !ParseIds(list).IsEmpty();
}

/// The dot of one attribute's relics: one is new, or one can gain a level.
class RelicNotice : public NewItemNotice {
    void Refresh() override { SetValid(HasIds(NewValue()) || IsCanLevelUpRelicExist()); }

    void Check() override {
        // A lit dot loses its new ids here but stays lit while a relic can still gain a level.
        if (IsValid()) {
            SetNewValue(kEmptyList);
            SetValid(IsCanLevelUpRelicExist());
        }
    }

    bool IsCanLevelUpRelicExist() const {
        // "Relic_water" is cut after its first underscore to "water", the key into relicDic. An
        // attribute without a list counts as having nothing to level up.
        const std::string kind = EnumName(nType);
        const RelicInfoList* relics = EquipManager::Instance().relicDic.Find(kind.substr(kind.find('_') + 1));
        return relics && std::ranges::any_of(*relics, [this](const Row<RelicInfo>& relic) {
                   return std::ranges::any_of(attribute, [&](const auto& stone) { return relic->CanLevelUp(stone); });
               });
    }

    /// The stones that a relic of "all" is tried with.
    const std::vector<std::string> attribute = {"water", "fire", "nature", "all"};
};

/// Lit while one of its members is, after each has decided anew.
template <const std::initializer_list<NType>& kMembers>
class GroupNotice : public ComputedNotice {
    void Refresh() override { SetValid(RefreshMembers(kMembers)); }
};

using CommonEquipGroupNotice = GroupNotice<kPartKinds>;
using CharEquipGroupNotice = GroupNotice<kHeroKinds>;
using RelicGroupNotice = GroupNotice<kRelicKinds>;
using EquipPopupNotice = GroupNotice<kTabKinds>;

// The registrations run as this constant is initialised, and the chain stops at the first one that
// returns false. It has to stand below the lists that it reads.
const bool kIsRegistered =
    NoticeManager::Register<EquipNotice>(kPartKinds) && NoticeManager::Register<EquipNotice>(kHeroKinds) &&
    NoticeManager::Register<RelicNotice>(kRelicKinds) &&
    NoticeManager::Register<CommonEquipGroupNotice>({CommonEquipGroup_}) &&
    NoticeManager::Register<CharEquipGroupNotice>({CharEquipGroup_}) &&
    NoticeManager::Register<RelicGroupNotice>({Relic_}) && NoticeManager::Register<EquipPopupNotice>({Equip_});

}  // namespace

std::shared_ptr<EquipNotice> EquipNotice::OfPart(const std::string& part) {
    return std::dynamic_pointer_cast<EquipNotice>(NoticeManager::GetNoti(ParseEnum<NType>("Equip_" + part)));
}

// Reads the stored list, which Check empties, so a screen that marks new pieces has to ask before
// the dot is checked.
bool EquipNotice::IsNew(const EquipInfo& item) {
    const auto notice = OfPart(item.EquipType());
    if (!notice) {
        return false;
    }
    const Json ids = ParseIds(notice->NewValue());
    return std::ranges::count(ids.Items(), Json(item.EquipTID())) > 0;
}

void EquipNotice::Refresh() {
    SetValid(HasSomethingToDo() || HasIds(NewValue()) || HasIds(UpValue()));
}

void EquipNotice::Check() {
    if (IsValid()) {
        // Both lists go together, because Refresh lights the dot for either. A part with a draw to
        // buy still stays lit through the last step.
        SetNewValue(kEmptyList);
        SetUpValue(kEmptyList);
        SetValid(HasSomethingToDo());
    }
}

std::string EquipNotice::UpValue() const {
    return Prefs::GetString(ValidKey() + kUpItemsSuffix, kEmptyList);
}

void EquipNotice::SetUpValue(const std::string& text) {
    Prefs::SetString(ValidKey() + kUpItemsSuffix, text);
}

// Compares names, so the kind Equip_glove gives glove. A kind such as Equip_guard has no entry in
// kParts and gives END.
Equip::PartsType EquipNotice::SwitchEnum(NType kind) {
    for (const Equip::PartsType part : Equip::kParts) {
        if (EnumName(kind) == "Equip_" + EnumName(part)) {
            return part;
        }
    }
    return Equip::PartsType::END;
}

std::string EquipNotice::SwitchEnumToString(NType kind) {
    const std::string name = EnumName(kind);
    // RiZuru_Equip_ loses the six characters of the suffix and becomes RiZuru_, underscore
    // included. Membership in kHeroKinds is tested first, as IsCharEquipNoti takes a non-empty
    // result for a hero.
    return std::ranges::count(kHeroKinds, kind) > 0 ? name.substr(0, name.size() - kHeroKindSuffix.size()) : "";
}

bool EquipNotice::HasSomethingToDo() const {
    // A hero has one exclusive equipment, which may be missing; a part asks its whole list, where
    // a single stack that can pay for a draw is enough.
    if (IsCharEquipNoti()) {
        const auto equip = EquipManager::GetCharEquipInfo(SwitchEnumToString(nType));
        return equip && equip->CanUpgrade();
    }
    return std::ranges::any_of(EquipManager::GetEquipInfoList(EnumName(SwitchEnum(nType))), &EquipInfo::CanDraw);
}

}  // namespace asteron
