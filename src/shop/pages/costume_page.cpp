// The shop's costume tab: a list of heroes, and the costumes of the chosen one.

#include <algorithm>

#include "base/strings.h"
#include "battle/assets/character_prefab_container.h"
#include "core/rules/growth.h"
#include "core/rules/heroes.h"
#include "core/schema/rows/costumes.h"
#include "core/store/net_data_util.h"
#include "engine/animation/figure.h"
#include "engine/canvas/scroll_view.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "shop/catalogue/shop_utility.h"
#include "shop/pages/product_look.h"
#include "shop/pages/product_pages.h"
#include "ui/hero_toggles/char_toggle_info.h"
#include "ui/hero_toggles/common_char_toggle_group.h"
#include "ui/notices/notice_manager.h"
#include "ui/pools/optimize_pool.h"
#include "ui/sound/sound_manager.h"
#include "ui/tooltips/common_tool_tip_ui.h"

namespace asteron {
namespace {

constexpr int kPoolSize = 6;
constexpr float kSlideFromX = -250;
constexpr float kSlideSeconds = 0.3f;
constexpr int kToolTipFontSize = 30;

// Where the parent node of a family's figure is placed, in local coordinates.
struct FigurePlace {
    std::string_view family;
    float x;
    float y;
};

// Keys end in an underscore, as does the key that `SetSpine` looks up. A family that is not listed
// is logged, and its figure stays where the parent already was.
constexpr FigurePlace kFigurePlaces[] = {
    {"RiZuru_", -1, -224.1f},  {"DuderUzadu_", 28, -224.1f},
    {"JaneSonata_", 20, -252}, {"VoRaziVod_", 26, -232.5f},
    {"DoVo_", 9, -229.5f},     {"MattDion_", 14, -245},
    {"Maxim_", 9, -247},       {"Kirilo_", 17, -227},
    {"Nanki_", 31, -245},      {"B_", 42, -240},
    {"Withrow_", 5, -224.1f},  {"Danyang_", 35, -212.1f},
    {"Raru_", -1, -230},
};

/// The red dot of a hero's own equipment, or null.
std::shared_ptr<BaseNotice> EquipNoticeOf(const std::string& family) {
    // Notices are keyed with the trailing underscore, which callers leave out: "RiZuru" asks for
    // "RiZuru_".
    return NoticeManager::GetNoti(NoticeManager::CharEquipKind(family + "_"));
}

bool HasEquipNews(const Row<CharacterData>& hero) {
    const auto notice = EquipNoticeOf(FamilyOf(hero->anim_controller_name));
    if (notice) {
        // Refreshed first, so that `IsValid` answers for the present state; a hero without a
        // notice has no news.
        notice->Refresh();
    }
    return notice && notice->IsValid();
}

}  // namespace

/// A costume with its figure: for sale, owned, or locked until the hero's grade.
class ShopProductCostumeItemUI : public ShopProductItemUI {
    COMPONENT(ShopProductCostumeItemUI, ShopProductItemUI);

public:
    using ShopProductItemUI::Refresh;

    /// A base costume has no product.
    void Refresh(Row<Costume> shown, Shop::ProductRef sold) {
        // Clearing sets `costume` to null, yet the overload without arguments passes that very
        // member. This works because both parameters are taken by value and so hold their own
        // references.
        Clear();
        product = std::move(sold);
        costume = std::move(shown);
        node->SetName(costume->id);
        // Owning a costume means having a player row with its id; null means not owned.
        pCostumeData = FindRowIf<PlayerCostumeData>([&](const auto& owned) { return owned.costume_id == costume->id; });
        isHaving = static_cast<bool>(pCostumeData);
        // Three cases: without a product the hero's grade decides, with a product not yet owned
        // the button and price appear, and an owned product needs neither.
        if (!product) {
            SetGradeLock();
        } else if (!isHaving) {
            go_BuyButton->SetActive(true);
            SetProductPrice();
        }
        // Comes after the cases above, because `SetGradeLock` may change `isHaving`.
        go_BaseGroup->SetActive(isHaving);
        Shop::ShowText(label_ProductName, Shop::Utility::TextOrEmpty(costume->name_text_id));
        SetSpine();
    }

    // Looks up ownership again for the same costume, for example after a purchase, and replays the
    // figure's entrance.
    void Refresh() { Refresh(costume, product); }

    // Hides all three groups, so that a pooled cell starts without its last costume's state and
    // `Refresh` only has to turn on what applies.
    void Clear() override {
        isHaving = false;
        costume = nullptr;
        pCostumeData = nullptr;
        grade = 1;
        for (const Ref<Node>& group : {go_BuyButton, go_LockGroup, go_BaseGroup}) {
            group->SetActive(false);
        }
    }

private:
    /// The hero's grade alone decides: one who has just been bought has no costume rows yet.
    void SetGradeLock() {
        // The grade is the number after the last underscore, so an id ending in "_3" gives 3.
        // Without an underscore, `npos + 1` wraps to 0 and the whole id is parsed.
        grade = ParseInt(costume->id.substr(costume->id.rfind('_') + 1));
        const auto hero =
            CommonUtil::GetCharacterData(NetDataUtil::GetPlayerCharacterDataByController(costume->controller_name));
        // A hero the player does not have is null here, which leaves the costume locked. With
        // grade 3 needed, a hero of grade 2 is locked and one of grade 3 is not.
        isHaving = hero && hero->grade >= grade;
        go_LockGroup->SetActive(!isHaving);
        label_UnLock->SetText(Format("향 {0}레벨에 해금", grade));
    }

    void SetSpine() {
        spineObject = ShowHeroFigure(transform_spineParent, costume->id);
        if (!spineObject) {
            return;
        }
        // The figure starts 250 units to the left and fully transparent; the slide and the fade
        // then run together for 0.3 seconds.
        spineObject->node->SetAnchoredPosition({kSlideFromX, 0});
        Tween::AnchoredX(spineObject->node, 0, kSlideSeconds).SetEase(Ease::OutQuint);
        spineObject->SetAlpha(0);
        Tween::Fade(Ref<Graphic>(spineObject), 1, kSlideSeconds);

        // The underscore is added so that a short name is compared as a whole key: family "B"
        // looks for "B_" and gets (42, -240).
        const auto place = std::ranges::find_if(kFigurePlaces, [this](const FigurePlace& known) {
            return IsSameFamilyKey(known.family, FamilyOf(costume->controller_name) + "_");
        });
        if (place == std::end(kFigurePlaces)) {
            return Log::Error("exception key");
        }
        // Moves the parent and not the figure, whose own x is still being animated towards 0
        // inside it.
        transform_spineParent->SetLocalPosition({place->x, place->y, 0});
    }

    /// The information button.
    void OnNoti() {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        // Fixes the last two arguments at 1, so that the three stats are worked out alike. They
        // are printed with two decimals: 1.5 becomes +1.50%.
        const auto atLevelOne = [](float base, float growth) {
            return CommonUtil::GetGrowthValuePer(base, growth, 1, 1);
        };
        const std::string text =
            Format("<color=green>Lv1. {0} 능력치\n\n공격력 +{1:F2}%\n치명타 대미지 +{2:F2}%\n체력 +{3:F2}%</color>",
                   ToText(costume->name_text_id), atLevelOne(costume->attack_base, costume->attack_growth),
                   atLevelOne(costume->critdamage_base, costume->critdamage_growth),
                   atLevelOne(costume->hp_base, costume->hp_growth));
        if (const auto toolTip = CommonToolTipUI::Open(go_ToolTip)) {
            toolTip->Apply(text, /*bUseTextID=*/false, kToolTipFontSize, TextAnchor::MiddleCenter);
        }
    }

    Ref<Text> label_UnLock;
    Ref<Node> transform_spineParent;
    Ref<Node> go_BuyButton;
    Ref<Node> go_LockGroup;
    Ref<Node> go_BaseGroup;
    Ref<Node> go_ToolTip;
    Ref<Figure> spineObject;
    Row<Costume> costume;
    Row<PlayerCostumeData> pCostumeData;
    bool isHaving = false;
    int grade = 1;
};

DESCRIBE(ShopProductCostumeItemUI) {
    FIELDS(label_UnLock, transform_spineParent, go_BuyButton, go_LockGroup, go_BaseGroup, go_ToolTip);
    HANDLERS(OnNoti);
}

/// One hero's costumes: those that are sold, then those that come with the grades.
class CostumeViewUI : public Component {
    COMPONENT(CostumeViewUI, Component);

public:
    // Must be called before `Apply`, which takes both the pool's parent node and the products from
    // the page.
    void SetHandler(const Ref<ShopMainBaseTabView>& page) { handler = page; }

    void Apply(Upgrade::CharacterType type) {
        if (!goPool) {
            goPool = OptimizePool::MakeOptimizePool(handler->node, goPrefab, kPoolSize, kPoolSize);
        }
        // Cells go back to the pool and out of `lstItemUIs` together; otherwise `Refresh` would
        // reach cells that are no longer on show.
        goPool->Remove(goRoot);
        lstItemUIs.clear();
        const std::string toggleKey = EnumName(type) + "_";
        const auto costumes =
            RowsWhere<Costume>([&](const auto& row) { return IsOfFamily(row.controller_name, toggleKey); });
        // A family without costumes skips the product query. If either list is empty, the view
        // stays empty, base costumes included.
        const Shop::Products products = costumes.empty() ? Shop::Products() : handler->GetProducts();
        if (products.empty()) {
            return;
        }
        for (const auto& costume : costumes) {
            // A product belongs to a costume when its icon name equals the costume's id. A costume
            // that is neither base nor sold gets no cell.
            const auto product = std::ranges::find(products, costume->id, &Shop::Product::iconName);
            if (costume->base_costume == 0 && product != products.end()) {
                AddCell(costume, *product);
            }
        }
        // A second pass puts base costumes after the sold ones while each group keeps its table
        // order: base A, sold B, base C, sold D becomes B, D, A, C.
        for (const auto& costume : costumes) {
            if (costume->base_costume == 1) {
                AddCell(costume, nullptr);
            }
        }
        scroll->SetNormalizedPosition(0);
    }

    void Refresh() {
        for (const auto& cell : lstItemUIs) {
            cell->Refresh();
        }
    }

    // Copied into each cell as it is made, so it has to be set before `Apply`.
    Shop::BuyHandler onBuy;

private:
    void AddCell(const Row<Costume>& costume, const Shop::ProductRef& product) {
        const auto cell = goPool->AddChild<ShopProductCostumeItemUI>(goRoot);
        cell->onBuy = onBuy;
        cell->Refresh(costume, product);
        lstItemUIs.push_back(cell);
    }

    Ref<ScrollView> scroll;
    Prefab goPrefab;
    Ref<Node> goRoot;
    Ref<ShopMainBaseTabView> handler;
    Ref<OptimizePool> goPool;
    std::vector<Ref<ShopProductCostumeItemUI>> lstItemUIs;
};

DESCRIBE(CostumeViewUI) {
    FIELDS(scroll, goPrefab, goRoot);
}

class ShopMainCostumeTabView : public ShopMainBaseTabView {
    COMPONENT(ShopMainCostumeTabView, ShopMainBaseTabView);

    using FilterGroupUI = CommonCharToggleGroup;

    // `filterGroupUI->Init()` comes last, so that if it enters a toggle, the callbacks, the buy
    // handler and the page are already in place.
    void Init() override {
        Clear();
        costumeViewUI->onBuy = onBuy;
        costumeViewUI->SetHandler(this);
        filterGroupUI->onRefreshNoti = HasEquipNews;
        filterGroupUI->onEnterToggleInfo = WhileAlive(&ShopMainCostumeTabView::OnEnterToggleInfo);
        filterGroupUI->Init();
    }

    // Updates the cells of the chosen hero in place; the list is rebuilt only when a toggle is
    // entered.
    void Refresh() override { costumeViewUI->Refresh(); }
    void Clear() { filterGroupUI->Clear(); }

    void OnEnterToggleInfo(Upgrade::CharacterType type) {
        if (const auto notice = EquipNoticeOf(EnumName(type))) {
            // Opening the hero counts as seeing the news, so the notice is checked before its
            // toggle redraws the dot. A hero without a notice skips both.
            notice->Check();
            filterGroupUI->toggleMgr.Find<CharToggleInfo>(type)->UpdateNoti();
        }
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        costumeViewUI->Apply(type);
    }

    Ref<FilterGroupUI> filterGroupUI;
    Ref<CostumeViewUI> costumeViewUI;
};

DESCRIBE(ShopMainCostumeTabView) {
    FIELDS(filterGroupUI, costumeViewUI);
}

}  // namespace asteron
