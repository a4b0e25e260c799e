/*
 * Keeps the red-dot rules and the widgets that show them, and brings both up to date. Rule classes
 * register a factory for their kinds, and OnEnable and InitForEquipContents turn kinds into rules.
 * A refresh lets the rules decide first and updates the widgets after. Lookups and refreshes go
 * through the shared instance and give up quietly while it is unset. A newly obtained item is
 * added to its rule's list as an id, and then Equip_ is refreshed.
 */
#include "ui/notices/notice_manager.h"

#include <algorithm>
#include <map>

#include "base/enum_names.h"
#include "base/prefs.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/equipment.h"
#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "ui/notices/notice_ui.h"

namespace asteron {
namespace {

using enum NType;

// Rules decide in these orders, so a group stands after its members.
constexpr NType kStoryKinds[] = {Story_};
// Menu_ comes last because its rule only reads the stored flags of its members; placed earlier, it
// would judge by the previous pass.
constexpr NType kMenuKinds[] = {AmpleLab_,      Attendance_,  Mail_,         Character_, Achieve_,   DailyMission_,
                                RepeatMission_, Achievement_, Delegate_,     Gacha_,     Rushtower_, GoldLand_,
                                Dungeon_,       Setting_,     CollectEvent_, Menu_};
constexpr NType kShopKinds[] = {Shop_Pass};
constexpr NType kEquipKinds[] = {Equip_body_armor,  Equip_glove,      Equip_eyewear, Equip_in_ear,
                                 Equip_guard,       Equip_shoes,      RiZuru_Equip_, DuderUzadu_Equip_,
                                 JaneSonata_Equip_, VoRaziVod_Equip_, DoVo_Equip_,   MattDion_Equip_,
                                 Maxim_Equip_,      Kirilo_Equip_,    Nanki_Equip_,  B_Equip_,
                                 Withrow_Equip_,    Danyang_Equip_,   Raru_Equip_,   Relic_water,
                                 Relic_fire,        Relic_nature,     Relic_all,     Costume_,
                                 CommonEquipGroup_, CharEquipGroup_,  Relic_,        Equip_};
constexpr NType kMissionKinds[] = {RepeatMission_, DailyMission_, Achieve_, Achievement_};

auto& Factories() {
    // Registration runs while namespace constants are initialised, in no fixed order between
    // source files. A local static exists from its first use, so no registration can come too
    // early.
    static std::map<NType, std::shared_ptr<BaseNotice> (*)()> factories;
    return factories;
}

void AddNewItem(NType kind, const std::string& id) {
    // The cast is null both for a kind without a rule and for a rule that keeps no item list; the
    // id is then dropped, but Equip_ is refreshed all the same.
    if (const auto rule = std::dynamic_pointer_cast<NewItemNotice>(NoticeManager::GetNoti(kind))) {
        rule->AddNewItem(id);
    }
    NoticeManager::Refresh(Equip_);
}

}  // namespace

DESCRIBE(NoticeManager) {}

bool NoticeManager::RegisterFactory(std::initializer_list<NType> kinds, Factory create) {
    for (const NType kind : kinds) {
        // A later registration of the same kind replaces the earlier one.
        Factories()[kind] = create;
    }
    // The result lets a namespace constant be initialised by this call, which is what makes the
    // registration run.
    return true;
}

void NoticeManager::OnEnable() {
    // Must be set before the Refresh below, which returns at once without it, as do the lookups
    // that rules make.
    instance = this;
    noticeUIList.clear();
    noticeList.clear();
    AddRules(kStoryKinds);
    AddRules(kMenuKinds);
    AddRules(kShopKinds);
    Refresh();
}

void NoticeManager::OnDestroy() {
    Prefs::Save();
}

void NoticeManager::InitForEquipContents() {
    // Until this has run, GetNoti finds no rule for these kinds and IsLit answers false. The new
    // rules are not refreshed here.
    AddRules(kEquipKinds);
}

// A kind without a class of its own is a bare flag that others set and clear.
void NoticeManager::AddRules(std::span<const NType> kinds) {
    for (const NType kind : kinds) {
        const auto factory = Factories().find(kind);
        noticeList.push_back(factory != Factories().end() ? factory->second() : std::make_shared<BaseNotice>());
        // Init gives the rule its kind, by which GetNoti finds it.
        noticeList.back()->Init(kind);
    }
}

void NoticeManager::Refresh() {
    if (!instance) {
        return;
    }
    // The loop runs over a copy, so a rule that causes the list to change while it decides cannot
    // invalidate the iteration, and the shared pointers keep each rule alive.
    for (const auto& rule : std::vector(instance->noticeList)) {
        rule->Refresh();
    }
    // Widgets follow in a second loop, so they meet the verdicts of the whole pass.
    for (const Ref<NoticeUI>& widget : instance->LiveWidgets()) {
        widget->Refresh();
    }
}

void NoticeManager::Refresh(NType nType, bool isForced) {
    if (!instance) {
        return;
    }
    for (const auto& rule : std::vector(instance->noticeList)) {
        if (rule->nType == nType) {
            // Without force the mark keeps its value, so a rule that asks the server once does not
            // ask again.
            rule->isInit = rule->isInit && !isForced;
            rule->Refresh();
        }
    }
    for (const Ref<NoticeUI>& widget : instance->LiveWidgets()) {
        // A widget is also refreshed when the kind is its group, not just its own.
        if (widget->nType == nType || widget->nGroupType == nType) {
            widget->Refresh();
        }
    }
}

void NoticeManager::RefreshMission() {
    for (const NType kind : kMissionKinds) {
        Refresh(kind);
    }
}

void NoticeManager::RefreshUI(NType nType) {
    // Reaches only the first widget of this kind and lets no rule decide anew.
    if (const Ref<NoticeUI> widget = GetNotiUI(nType)) {
        widget->Refresh();
    }
}

std::shared_ptr<BaseNotice> NoticeManager::GetNoti(NType nType) {
    if (!instance) {
        return nullptr;
    }
    const auto found = std::ranges::find(instance->noticeList, nType, &BaseNotice::nType);
    return found != instance->noticeList.end() ? *found : nullptr;
}

bool NoticeManager::IsLit(NType nType) {
    const auto rule = GetNoti(nType);
    return rule && rule->IsValid();
}

Ref<NoticeUI> NoticeManager::GetNotiUI(NType nType) {
    if (!instance) {
        return nullptr;
    }
    const auto widgets = instance->LiveWidgets();
    const auto found = std::ranges::find(widgets, nType, &NoticeUI::nType);
    return found != widgets.end() ? *found : nullptr;
}

// A widget that joined while inactive and never woke has no destroy hook in which to leave.
std::vector<Ref<NoticeUI>> NoticeManager::LiveWidgets() {
    // Clears out references to destroyed widgets, then returns a copy, so widgets may join or
    // leave during a caller's loop.
    std::erase(noticeUIList, nullptr);
    return noticeUIList;
}

void NoticeManager::AddNoticeUI(const Ref<NoticeUI>& noticeUI) {
    // A widget that registers twice is kept once, so a pass does not refresh it twice.
    if (instance && noticeUI && std::ranges::count(instance->noticeUIList, noticeUI) == 0) {
        instance->noticeUIList.push_back(noticeUI);
    }
}

void NoticeManager::RemoveNoticeUI(const Ref<NoticeUI>& noticeUI) {
    if (instance) {
        std::erase(instance->noticeUIList, noticeUI);
    }
}

void NoticeManager::UpdateEquipNoti(std::string_view equipTID) {
    if (const auto equip = FindRow<EquipData>(equipTID)) {
        // The kind is built from the row's text: type "glove" gives Equip_glove. A new type
        // therefore needs an enum member of that spelling.
        AddNewItem(ParseEnum<NType>("Equip_" + equip->type), equip->id);
    }
}

void NoticeManager::UpdateRelicNoti(std::string_view relicTID) {
    if (const auto relic = FindRow<RelicData>(relicTID)) {
        // Attribute "water" gives Relic_water in the same way.
        AddNewItem(ParseEnum<NType>("Relic_" + relic->attribute), relic->id);
    }
}

NType NoticeManager::CharEquipKind(const std::string& controllerName) {
    // The names joined here already end in an underscore, so "RiZuru_" becomes RiZuru_Equip_. Raru
    // is matched by family and gets its kind directly, whatever follows in the name.
    return IsOfFamily(controllerName, "Raru") ? Raru_Equip_ : ParseEnum<NType>(controllerName + "Equip_");
}

void NoticeManager::UpdateCharEquipNoti(std::string_view key) {
    for (const auto& equip : AllRows<CharacterEquipData>()) {
        // Grades share a key, so the grade-1 row stands for the item; its key, not its row id, is
        // remembered, and the search ends there.
        if (equip->key == key && equip->grade == 1) {
            AddNewItem(CharEquipKind(equip->controller_name), equip->key);
            return;
        }
    }
}

}  // namespace asteron
