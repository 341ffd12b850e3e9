/*
 * Looks up a fixed text by the name of its key, and keeps an English table of the same keys for
 * reference. Get never reads that table: it goes through StaticStringHelper alone, so editing a
 * line below changes nothing that Get returns. Both maps are built during static initialization,
 * so initializers in other source files can't rely on them being filled.
 */
#include "game/core/texts/string_constant.h"

#include "client/util/static_string_helper.h"

namespace StringConstant {

// LangKey::Win becomes "Win", and that name is the term to look up.
std::string Get(LangKey key) { return StaticStringHelper::GetValue(EnumName(key)); }

// The placeholders show how many values GetFormat needs for a key and in which order. With 2 and
// 5, PassLevelUnLock reads "Unlock by clearing 2-5"; LotteryMust2 takes three values where
// LotteryMust1 takes two. The views point at literals, so they stay valid for the whole run.
const LangMap LangMapEn{
    {LangKey::TryOne, "Try it"},
    {LangKey::OneMore, "One more"},
    {LangKey::Win, "Win"},
    {LangKey::NotOpen, "Locked"},
    {LangKey::UnLock, "Unlock"},
    {LangKey::Upgrade, "Level up"},
    {LangKey::Effect, "Effect"},
    {LangKey::Wear, "Equip"},
    {LangKey::UnWear, "Take off"},
    {LangKey::EquipCantCompose, "You need three of the same piece"},
    {LangKey::EquipMaxQuality, "This piece is as good as it gets"},
    {LangKey::GetResTimesLimit, "Not enough times today!"},
    {LangKey::PlantCantMerge, "Plants currently cannot evolve!"},
    {LangKey::PassPreNeed, "Please pass the previous level first"},
    {LangKey::PassLevelUnLock, "Unlock by clearing {0}-{1}"},
    {LangKey::AlreadyEquiped, "Equipped"},
    {LangKey::NoAttack, "No attack"},
    {LangKey::RaceType1, "Root"},
    {LangKey::RaceType2, "Bulb"},
    {LangKey::RaceType3, "Stalk"},
    {LangKey::RaceType4, "Leaf"},
    {LangKey::RaceType5, "Fruit"},
    {LangKey::Color1, "White"},
    {LangKey::Color2, "Green"},
    {LangKey::Color3, "Blue"},
    {LangKey::Color4, "Purple"},
    {LangKey::Color5, "Orange"},
    {LangKey::Quality1, "Common"},
    {LangKey::Quality2, "Fine"},
    {LangKey::Quality3, "Rare"},
    {LangKey::Quality4, "Epic"},
    {LangKey::Quality5, "Legendary"},
    {LangKey::EquipPos1, "Weapon"},
    {LangKey::EquipPos2, "Hat"},
    {LangKey::EquipPos3, "Apron"},
    {LangKey::EquipPos4, "Gloves"},
    {LangKey::EquipPos5, "Boots"},
    {LangKey::EquipPos6, "Charm"},
    {LangKey::AttrHp, "Health"},
    {LangKey::AttrAttack, "Attack"},
    {LangKey::AttrAttackSpeed, "Speed"},
    {LangKey::AttrBonus, "Crit chance"},
    {LangKey::AttrBonusHurt, "Crit damage"},
    {LangKey::AttrLianji, "Combo"},
    {LangKey::Plant, "plant"},
    {LangKey::Equip, "item"},
    {LangKey::Free, "Free"},
    {LangKey::Next, "just 1!"},
    {LangKey::LotteryMust1, "{0} times must be {1}"},
    {LangKey::LotteryMust2, "{0} times must be {1} {2}"},
    {LangKey::GainNewPlant, "A new plant!"},
    {LangKey::PlantChangeFrag, "Convert to {0}"},
    {LangKey::GainPiece, "Gain {0}"},
    {LangKey::BodySmall, "Small"},
    {LangKey::BodyMiddle, "Medium"},
    {LangKey::BodyBig, "Big"},
    {LangKey::SignTimeNotOk, "That day has not come yet"},
};

// Holds the address of the map above, not a copy of it.
const std::map<std::string_view, const LangMap*> langSetting{{CurrentLang, &LangMapEn}};

}  // namespace StringConstant
