#pragma once

#include <boost/describe/enum.hpp>

/// The kinds that the whole game shares. Table cells and answers carry the members by name or by number, so spellings
/// and values are fixed. `Max` and `END` count the members and name no kind.
namespace asteron::E {

/// Chat channel.
BOOST_DEFINE_ENUM_CLASS(ChatMode, Channel_1, Channel_2, Max)

/// Whom a skill buff or passive affects.
BOOST_DEFINE_ENUM_CLASS(Target, Player, Enemy, PlayerAll, EnemyAll, PlayerAllExceptMe, RiZuru_, Kirilo_, FirePlayerAll,
                        NaturePlayerAll, WaterPlayerAll)

/// Sprite atlas that holds an icon.
BOOST_DEFINE_ENUM_CLASS(AtlasType, UI, LobbyUI, EquipUI, RelicUI, ShopUI, PortraitUI, CharacterUI, SkillUI, UpgradeUI,
                        RenewUI, BadgeUI, GuildUI, PetUI)

/// Element of heroes and enemies.
BOOST_DEFINE_ENUM_CLASS(Attribute, None, Fire, Nature, Water)

/// Outcome of one element against another.
BOOST_DEFINE_ENUM_CLASS(AttributeVSResult, Win, Draw, Lose)

/// Kind of team upgrade.
BOOST_DEFINE_ENUM_CLASS(TeamUpgradeType, Attack, Hp, Speed)

/// Mode that a battle scene runs.
BOOST_DEFINE_ENUM_CLASS(GameMode, Battle, Story, PvP, RushTower, GoldLand, DealRank, CollectEvent)

/// Side in a player-versus-player fight.
BOOST_DEFINE_ENUM_CLASS(PvPTeam, Player, Enemy)

/// Targeting rule of a fighter in player-versus-player.
BOOST_DEFINE_ENUM_CLASS(PvPTargetingType, HpFirst, AttributeFirst)

/// Effect of a skill buff.
BOOST_DEFINE_ENUM_CLASS(BuffType, Stun, Immune, GetDamageInc, GetDamageDec, DamageInc, DefenceZero, CritChanceInc,
                        DotDamage, GetCritDamageInc)

/// Kind of skill passive.
BOOST_DEFINE_ENUM_CLASS(PassiveType, AutoActive, StatPassive)

/// Kind of a reward, cost or item.
BOOST_DEFINE_ENUM_CLASS(ItemType, currency, chip, stone, equip, character_equip, relic, gacha_chip, gacha_equip,
                        gacha_relic, gacha_pet, randombox, gacha_coupon, card, pet, ITEM_PASS_DROP, jump_ticket,
                        costume, iap, free, pass_item, daily_item, hero, etc_item, collect_event, buff_time_item,
                        pet_marble, pet_piece, Max)

/// Country of a delegation stage.
enum class DelegateStageType {
    Korea = 1,
    Russia,
    Britain,
    Chinese,
    American,
    Brazil,
    Japan,
    Australia,
    Thailand,
    Egypt,
    Indonesia,
    Argentina,
    SouthAfrica,
    India,
    Spain,
    Mexico,
    Canada,
    Grinland,
    Italia,
    Sweden
};
BOOST_DESCRIBE_ENUM(DelegateStageType, Korea, Russia, Britain, Chinese, American, Brazil, Japan, Australia, Thailand,
                    Egypt, Indonesia, Argentina, SouthAfrica, India, Spain, Mexico, Canada, Grinland, Italia, Sweden)

/// Kind of achievement.
BOOST_DEFINE_ENUM_CLASS(AchievementType, general, daily, repeat)

/// What a quest, achievement, mission or guild quest counts.
BOOST_DEFINE_ENUM_CLASS(GoalType, COLLECT_CHARACTER, CHAR_UPGRADE, CHAR_SYNTH_UPGRADE, STAGE_CLEAR, USE_RESOURCE,
                        PVP_WIN, PLAYER_STATUS, GACHA, MISSION_CLEAR, KILL_ENEMY, KILL_ENEMY_BOSS, ARENA_PLAY, USE_BUFF,
                        DELEGATE, STORY_CLEAR, ACHIEVEMENT_CLEAR, BUY_PRODUCT, QUEST_UPGRADE, EQUIP_COMPOSE,
                        UPGRADE_RELIC, SET_NICK, ITEM_PASS_DROP, CARD, CARD_COLLECTION, RUSH_TOWER, RELIC_LEVEL_UPGRADE,
                        EQUIP_LEVEL_UPGRADE, CARD_LEVEL_UPGRADE, STAT_UPGRADE, TUTO, DUNGEON_CLEAR, COLLECT_EVENT,
                        COLLECT_EVENT_ALL, PET_LEVEL_UPGRADE)

/// Equipment slot.
BOOST_DEFINE_ENUM_CLASS(EQUIP_TYPE, BODY_AMOR, GLOVE, EYEWEAR, IN_EAR, GUARD, SHOES, END)

/// Kind of gacha.
BOOST_DEFINE_ENUM_CLASS(GachaType, GACHA_CHAR_CHIP, GACHA_EQUIP, GACHA_RELIC, GACHA_RANDOM, GACHA_DAILY, GACHA_PET, END)

/// Shop screen.
BOOST_DEFINE_ENUM_CLASS(ShopType, SHOP, GACHA_SHOP, COLLECT_EVENT_POPUP, END)

/// Stat kind.
BOOST_DEFINE_ENUM_CLASS(StatType, hp, attack, critical_chance, critical_damage, defence, RiZuru_final_damage,
                        DuderUzadu_final_damage, JaneSonata_final_damage, VoRaziVod_final_damage, DoVo_final_damage,
                        MattDion_final_damage, Maxim_final_damage, Kirilo_final_damage, Nanki_final_damage,
                        B_final_damage, skill_damage, Withrow_final_damage, Danyang_final_damage, super_critical_chance,
                        super_critical_damage, Raru_final_damage, final_damage)

/// Direction.
BOOST_DEFINE_ENUM_CLASS(Direction, Left, Right, Up, Down)

/// Source of a final-damage bonus.
BOOST_DEFINE_ENUM_CLASS(FinalDamageBuffType, TeamBuff, Passive, AmpleLab, Costume, CharacterEquip, DealRankBuff,
                        CostumeBadge, PetHold, PetParticipate)

/// Grade of pet pieces and marbles.
BOOST_DEFINE_ENUM_CLASS(PetPieceGradeType, C, B, A, S, R, U)

/// Pet preset slot, one per mode.
BOOST_DEFINE_ENUM_CLASS(PetPresetType, Stage, RushTower, Story, GoldLand, DealRank, Delegate, Drone, None)

/// Where a pet is drawn.
BOOST_DEFINE_ENUM_CLASS(PetStateType, Fly, Bottom)

/// Pet species.
BOOST_DEFINE_ENUM_CLASS(PetType, Bee, Crow, Eagle, Fungoid, Pig, Rabbit, Snake, Sparrow, Dog, Penguin)

}  // namespace asteron::E
