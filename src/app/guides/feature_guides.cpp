/*
 * Supplies the texts of the single guides and the places where they leave the base's flow. Most of
 * them just pass a type and pages to `SetPages` in `OnLoaded`, which `OpenGuide` calls before the
 * first `OnUpdate`. The tutorial guides end on a button that runs `onTuto`, and the badge guide
 * takes its steps from a table instead of pages.
 */
#include "app/guides/feature_guides.h"

#include "engine/layout/describe.h"

namespace asteron::Guide {
namespace {

// Equals no index of `goArray`, so every highlight is off.
constexpr int kNoHighlight = -1;

struct BadgeStep {
    int highlight;
    /// Null keeps the text of the step before.
    const char* textId;
};

// One row for each step, with `highlight` an index into `goArray`. The second and third rows move
// the highlight under the first text, and the last three change the text under highlight 4. The
// first row needs a text, as there is none before it to keep.
constexpr BadgeStep kBadgeSteps[] = {{kNoHighlight, "text_tutorial_costume_badge_desc_1"},
                                     {0, nullptr},
                                     {1, nullptr},
                                     {2, "text_tutorial_costume_badge_desc_2"},
                                     {3, "text_tutorial_costume_badge_desc_6"},
                                     {4, "text_tutorial_costume_badge_desc_3"},
                                     {4, "text_tutorial_costume_badge_desc_4"},
                                     {4, "text_tutorial_costume_badge_desc_5"}};

}  // namespace

DESCRIBE(EquipCharGuideUI) {}

void EquipCharGuideUI::OnLoaded() {
    SetPages(
        Guide::Type::Equip_Char,
        {"장비는 공용장비와 전용장비\n두 종류가 있어. 말그대로 공용은 모든 캐릭터\n효과를 주는 장비이고 전용 장비\n는 "
         "해당 캐릭터에만 적용되지!",
         "전용장비는 공용장비 최고등급\nUUU등급 5개를 합성해야\n얻을 수 있어~ 얻기 어렵지만\n그 만큼 좋단 얘기지!"});
}

DESCRIBE(BuffGuideUI) {}

void BuffGuideUI::OnLoaded() {
    SetPages(Guide::Type::Buff, {"버프는 전투에 큰 도움을 주니까\n항상 활성화 하는 것이 좋아!\n이번 한 번만 무료로 "
                                 "해줄게~!\n다음부터 꼭 챙겨~!!"});
}

DESCRIBE(CardGuideUI) {}

void CardGuideUI::OnLoaded() {
    SetPages(Guide::Type::Card, {"버프카드는 각 캐릭터 별로 있어.\n해당 캐릭터 칩으로 업그레이드가 가능하지~!\n최대한 "
                                 "모아서 레벨업 하는게 능력치에 크게 도움이 될꺼야~"});
}

DESCRIBE(RushGuideUI) {}

void RushGuideUI::OnLoaded() {
    SetPages(Guide::Type::Rush, {"여긴 훈련탑, 이인종들 데이터를\n모아서 AR로 실제와 똑같이 만들었어.\n매일 5장의 "
                                 "티켓이 제공되니 잊지말고\n도전해 봐!",
                                 "보상으로 장비와 골드, 캐릭터 칩을 주고\n최초 클리어 보상은 더 많이 주니까 새로운 "
                                 "층을 계속 도전해 봐!\n자~ 시작해 볼까?!"});
}

DESCRIBE(AmpleGuideUI) {}

void AmpleGuideUI::OnLoaded() {
    SetPages(Guide::Type::Ample,
             {"우리 연구팀에 오랜 연구 끝에\n브론텔의 능력을 극대화할 수 있는\n시약 개발에 성공했어!\n아직 안정화 "
              "단계라서 효과가\n조금 랜덤인 게 단점이지만...\n한번 시도해 봐!"});
}

DESCRIBE(GoldLandGuideUI) {}

void GoldLandGuideUI::OnLoaded() {
    SetPages(
        Guide::Type::GoldLand,
        {"멍청한 이인종들이 골드를 먹고\n외딴섬으로 달아났어.\n뭔지도 모르면서 그걸 왜먹어?!\n빨리 가서 골드를 찾아와!",
         "우측표에 나와있는 덱을 맞추면\n해당하는 골드 버프 효과가\n있으니까 덱을 잘짜서 들어가봐!"});
}

DESCRIBE(DealRankGuideUI) {}

void DealRankGuideUI::OnLoaded() {
    SetPages(Guide::Type::DealRank, {"deal_rank_tutorial_desc_1", "deal_rank_tutorial_desc_2"});
}

DESCRIBE(PetEnchantGuideUI) {}

void PetEnchantGuideUI::OnLoaded() {
    SetPages(Guide::Type::PetEnchant, {"text_pet_enchant_guide_desc"});
}

DESCRIBE(PetPresetGuideUI) {}

void PetPresetGuideUI::OnLoaded() {
    SetPages(Guide::Type::PetPreset, {"text_pet_preset_guide_desc"});
}

DESCRIBE(StoryGuideUI) {}

void StoryGuideUI::OnLoaded() {
    SetPages(Guide::Type::Story, {"약점 노출!\n약점 부분을 빠르게 터치하면\n추가 피해를 줄 수 있어!"});
}

// The base's `OnNext` also ends here after the last page. `onFinish` is optional and runs last,
// when the popup has been closed and the mark stored.
void StoryGuideUI::Close() {
    BaseGuide::Close();
    if (onFinish) {
        onFinish();
    }
}

DESCRIBE(TutorialGuide) {
    FIELDS(goTutoButton);
    HANDLERS(OnTuto);
}

// Replaces the base's version, so a typed page shows one button or the other. With two pages, step
// 0 offers the next button and step 1 the tutorial button.
void TutorialGuide::OnTyped() {
    goNextButton->SetActive(subStep < endStep);
    goTutoButton->SetActive(subStep == endStep);
}

void TutorialGuide::OnTuto() {
    if (onTuto) {
        onTuto();
    }
    // Names the popup's own `Close`, because the override in this class does nothing.
    BasePopup::Close();
}

DESCRIBE(CostumeGuideUI) {}

void CostumeGuideUI::OnLoaded() {
    SetPages(Guide::Type::Costume, {"text_tutorial_costume_desc_1", "text_tutorial_costume_desc_2"});
}

DESCRIBE(BadgeGuideUI) {
    FIELDS(goBingo, goArray);
}

// Sets the type and the last step directly, since `SetPages` would count pages and this guide has
// none: eight rows give an `endStep` of 7.
void BadgeGuideUI::OnLoaded() {
    type = Guide::Type::Badge;
    endStep = std::size(kBadgeSteps) - 1;
}

void BadgeGuideUI::OnUpdate() {
    // `subStep` indexes the table directly and must stay between 0 and `endStep`.
    const BadgeStep& step = kBadgeSteps[subStep];
    for (int i = 0; i < std::ssize(goArray); ++i) {
        goArray[i]->SetActive(i == step.highlight);
    }
    goBingo->SetActive(subStep < endStep);
    // The next button hides while a text is typed and returns in `OnTyped`. A step without a text
    // starts no typing, so nothing would bring the button back, and it is left showing.
    if (step.textId) {
        goNextButton->SetActive(false);
        TypePage(step.textId);
    }
}

}  // namespace asteron::Guide
