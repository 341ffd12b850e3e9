// The fixed texts that code asks for. A key's term is its member's name.
#pragma once

#include "game/core/data/name_list.h"

// Lists the keys of the fixed texts as an enum whose member names can be read at run time.
// StringConstant::Get looks a text up by that name, so renaming a member also changes the term it
// asks for, and the translations must follow.
NAMED_ENUM(LangKey, TryOne, OneMore, Win, NotOpen, UnLock, Upgrade, Effect, Wear, UnWear, EquipCantCompose,
           EquipMaxQuality, GetResTimesLimit, PlantCantMerge, PassPreNeed, PassLevelUnLock, AlreadyEquiped,
           NoAttack, RaceType1, RaceType2, RaceType3, RaceType4, RaceType5, Color1, Color2, Color3, Color4,
           Color5, Quality1, Quality2, Quality3, Quality4, Quality5, EquipPos1, EquipPos2, EquipPos3,
           EquipPos4, EquipPos5, EquipPos6, AttrHp, AttrAttack, AttrAttackSpeed, AttrBonus, AttrBonusHurt,
           AttrLianji, Plant, Equip, Free, Next, LotteryMust1, LotteryMust2, GainNewPlant, PlantChangeFrag,
           GainPiece, BodySmall, BodyMiddle, BodyBig, SignTimeNotOk, LangType1, LangType2, LangType3,
           LangType4, LangType5, LangType6, LangType7, LangType8, LevelNeedDonPre);
