// Pets, their presets, pieces and marbles, and the presents of the stage pet.

#include "core/schema/rows/pets.h"

#include <algorithm>

#include "core/schema/rows/gacha.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/kill_counts.h"
#include "server/shared/mail.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

using Kind = E::ItemType;

// A track's index is the number of its piece grade, and it also indexes the arrays of PetData and
// the stored levels. A new order of that enum would shift them all.
constexpr int kLastTrack = static_cast<int>(E::PetPieceGradeType::U);
constexpr int kFirstMarbleTrack = static_cast<int>(E::PetPieceGradeType::S);
// Must follow the order of the tracks from S up, since UseMarbles picks the entry by the distance
// from kFirstMarbleTrack: that track itself takes s_marble.
constexpr const char* kMarbles[] = {"s_marble", "r_marble", "u_marble"};
constexpr int kKillsPerPresent = 10000;

/// The growth track that a request names, of a pet that the account owns.
struct Track {
    // Callers narrow the range to the tracks that their action can serve: Compose leaves out the
    // last one, UseMarbles begins at S. A pet that the account does not own is refused here.
    Track(Context& context, const Params& prms, int firstIndex = 0, int lastIndex = kLastTrack)
        : index(prms.Int("stat_index", firstIndex, lastIndex)),
          owned(Require(context.rows.Find<PlayerPetData>(prms.Text("pet_id")))),
          pet(context.tables.Get<PetData>(owned->pet_id)) {}

    // Zero on a full track. LevelUp and UseMarbles take it as the upper limit of a count that
    // starts at 1, so no count fits a full track.
    int LevelsLeft() const { return pet->stat_max_level - owned->level[index]; }
    // The list holds indices as text, in the form in which GradeUp adds them.
    bool IsGraded() const { return std::ranges::count(owned->upgrade_index_list, std::to_string(index)) > 0; }

    // Members are initialised in the order of their declaration, and pet is looked up through
    // owned, so owned has to stay above it.
    const int index;
    // The const fixes the handle and not the row behind it: RaiseTrack and GradeUp change the
    // stored pet through a const Track.
    const Row<PlayerPetData> owned;
    const Row<PetData> pet;
};

// Stack names the rows sent along with the account info, and stacksKey the field they go under.
// Pieces are the default, and UseMarbles asks for marbles instead.
template <class Stack = PlayerPetPieceData>
Json Answer(Context& context, const Track& track, std::string_view stacksKey = "pet_piece") {
    return Json::Object(
        {{"player_pet_info", ToJson(track.owned)}, {"player_account_info", context.AccountInfoWith<Stack>(stacksKey)}});
}

// Shared by gold and marbles, so levels from either count towards the goal, by the number of
// levels and not of requests.
void RaiseTrack(Context& context, const Track& track, int levels) {
    track.owned->level[track.index] += levels;
    AddGoal(context, E::GoalType::PET_LEVEL_UPGRADE, "COUNT", levels);
}

Json UnlockPet(Context& context, const Params& prms) {
    const auto pet = Require(context.tables.Find<PetData>(prms.Text("pet_id")));
    // Refuses a pet that is already owned before any dia is taken.
    Require(!context.rows.Find<PlayerPetData>(pet->id));
    Pay(context, "dia", pet->unlock_need_dia);
    Grant(context, Kind::pet, pet->id);
    // Built after the payment and the grant, so that it shows the account as they left it.
    context.beside.Set("player_account_info", context.AccountInfo());
    return Json::Object({{"player_pet_info", ToJson(context.rows.Find<PlayerPetData>(pet->id))}});
}

Json LevelUp(Context& context, const Params& prms) {
    const Track track(context, prms);
    // The limit keeps the level from passing stat_max_level, as RaiseTrack itself does not check.
    const int levels = prms.Int("incre_lv", 1, track.LevelsLeft());
    // Each level of a track costs the same: at 200 gold a level, five levels cost 1000, whatever
    // the level before.
    const BigInteger gold = track.pet->level_up_need_gold[track.index] * levels;
    Pay(context, "gold", gold);
    Pay(context, Kind::pet_piece, track.pet->level_up_need_piece_id[track.index],
        track.pet->level_up_need_piece_count[track.index] * levels);
    RaiseTrack(context, track, levels);
    return Answer(context, track).Set("use_gold", gold.ToString());
}

Json GradeUp(Context& context, const Params& prms) {
    const Track track(context, prms);
    // A track can be graded once, and only when it is full. The grade therefore rises by one for
    // each finished track, and PresentBox uses it to choose the box.
    Require(track.LevelsLeft() <= 0 && !track.IsGraded());
    // This entry is what IsGraded looks for, so it also opens Compose for the track.
    track.owned->upgrade_index_list.push_back(std::to_string(track.index));
    ++track.owned->grade;
    return Answer(context, track);
}

/// Every full batch of a finished track's pieces becomes one piece of the next track.
Json Compose(Context& context, const Params& prms) {
    // The last track is left out because the piece of the next one is read below at index + 1.
    const Track track(context, prms, 0, kLastTrack - 1);
    Require(track.IsGraded());
    const std::string& piece = track.pet->level_up_need_piece_id[track.index];
    const int batch = track.pet->compose_need_piece_count[track.index];
    // With 23 pieces and a batch of 5, four batches are made: 20 pieces go, 4 of the next track
    // come and 3 stay. With fewer than 5 the division gives 0, and the floor of 1 makes Pay ask
    // for a full batch instead of granting nothing for nothing.
    const int batches = std::max(1, Held(context, Kind::pet_piece, piece).ToInt() / batch);
    Pay(context, Kind::pet_piece, piece, batches * batch);
    Grant(context, Kind::pet_piece, track.pet->level_up_need_piece_id[track.index + 1], batches);
    return Answer(context, track);
}

Json UseMarbles(Context& context, const Params& prms) {
    // Starting at kFirstMarbleTrack keeps the index into kMarbles from going below zero.
    const Track track(context, prms, kFirstMarbleTrack);
    const int count = prms.Int("use_count", 1, track.LevelsLeft());
    Pay(context, Kind::pet_marble, kMarbles[track.index - kFirstMarbleTrack], count);
    RaiseTrack(context, track, count);
    return Answer<PlayerPetMarbleData>(context, track, "pet_marble");
}

// A preset that exists keeps its id when its pet changes. It stores the id of the owned row, not
// the pet's table id, and PresentBox looks the pet up by that same id.
Row<PlayerPetPresetData> PutInPreset(Context& context, int num, const PlayerPetData& owned) {
    const auto old = context.rows.Find<PlayerPetPresetData>(std::to_string(num));
    return context.rows.Put(PlayerPetPresetData{old ? old->id : context.NewId(), num, owned.id});
}

Json SetPreset(Context& context, const Params& prms) {
    // Numbers run from 0 up to the one before None, so None itself cannot be chosen.
    const int num = prms.Int("num", 0, static_cast<int>(E::PetPresetType::None) - 1);
    // Here the request's pet_id is the id of the owned row, whereas Track looks a pet up by its
    // table id.
    return ToJson(PutInPreset(context, num, *Require(context.rows.FindBy(&PlayerPetData::id, prms.Text("pet_id")))));
}

/// The box of the stage pet's level; refuses when that pet brings no presents.
Row<RandomBoxData> PresentBox(Context& context) {
    const auto preset =
        Require(context.rows.Find<PlayerPetPresetData>(std::to_string(static_cast<int>(E::PetPresetType::Stage))));
    const auto owned = Require(context.rows.FindBy(&PlayerPetData::id, preset->pet_id));
    const auto pet = context.tables.Get<PetData>(owned->pet_id);
    Require(pet->participate_effect == "Stage_Random_Box");
    // Grows with the pet's grade, and the cast drops any fraction. With a base of 1, a growth of 1
    // and grade 2, the key is random_stage_pet_box_3.
    const int level = static_cast<int>(pet->participate_base + pet->participate_growth * owned->grade);
    return context.tables.Get<RandomBoxData>(fmt::format("random_stage_pet_box_{}", level));
}

Json ExchangePresents(Context& context) {
    // A reference, so the subtraction below changes the stored count.
    int& kills = context.State<KillCounts>().forStagePet;
    // Whole presents only: 25000 kills give 2 boxes and take 20000, and the other 5000 stay for
    // the next exchange. Below 10000 the request is refused.
    const int boxes = kills / kKillsPerPresent;
    Require(boxes > 0, "ERROR_NOT_ENOUGH_RESOURCE");
    kills -= boxes * kKillsPerPresent;
    SendMail(context, "mail_title_stage_pet_box", {Kind::randombox, PresentBox(context)->key, boxes});
    return Json::Object({{"use_kill_count_for_stage_pet", boxes * kKillsPerPresent}});
}

/// The late account has a dog at its side, a mushroom with presents waiting, and the means to grow any pet.
void StockSample(Context& context, const Sample& sample) {
    // One amount for each growth track, beginning with track 0 and the same for every pet. The
    // loop below uses the position as the track's index.
    constexpr int kPiecesByTrack[] = {60, 24, 10, 4, 2};
    constexpr int kMarblesOfEach = 8;
    constexpr int kKills = 25000;
    if (sample.kind != Sample::Kind::Late) {
        return;
    }
    for (const Row<PetData>& pet : context.tables.All<PetData>()) {
        for (int track = 0; track < std::ssize(kPiecesByTrack); ++track) {
            Grant(context, Kind::pet_piece, pet->level_up_need_piece_id[track], kPiecesByTrack[track]);
        }
    }
    for (const char* marble : kMarbles) {
        Grant(context, Kind::pet_marble, marble, kMarblesOfEach);
    }
    Grant(context, Kind::pet, "pet_dog");
    Grant(context, Kind::pet, "pet_fungoid");
    // Has to follow the grant of pet_dog, since the row that is read here exists only once the pet
    // is owned.
    PutInPreset(context, static_cast<int>(E::PetPresetType::Stage), *context.rows.Find<PlayerPetData>("pet_dog"));
    // Set directly and not through CountKill. It is enough for two presents, with 5000 kills left
    // over.
    context.State<KillCounts>().forStagePet = kKills;
}

const Feature kPets = Feature()
                          .Rows<PlayerPetData>()
                          .Rows<PlayerPetPresetData>()
                          .Rows<PlayerPetPieceData>()
                          .Rows<PlayerPetMarbleData>()
                          .GuardedBy(Unlocked(UnLockType::Stage100299_Pet))
                          .Action("unlock_pet", UnlockPet)
                          .Action("level_up_pet", LevelUp)
                          .Action("grade_up_pet", GradeUp)
                          .Action("compose_pet_piece", Compose)
                          .Action("use_marble", UseMarbles)
                          .Action("set_player_pet_preset", SetPreset)
                          .Action("exchange_randombox", ExchangePresents)
                          .On(Hooks::sampleAccount, StockSample);

}  // namespace
}  // namespace asteron::server
