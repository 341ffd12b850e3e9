/*
 * Draws a plant's card in one of two modes, which Refresh stores for later calls. UpdateCaption
 * can then be called alone to redraw the level without loading the sprites again, but only after a
 * Refresh.
 */
#include "game/widgets/rows/item_show_plant.h"

#include "game/core/red_dots/hot_param.h"
#include "game/core/rules/plants.h"
#include "game/core/texts/string_constant.h"
#include "game/widgets/plant_look.h"

namespace Assets::Interface::item {
namespace {

constexpr Color kLockedTint{0.58F, 0.54F, 0.66F, 1};

}  // namespace

void ItemShowPlant::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_imgIcon, "m_imgBg/m_imgIcon");
  Bind(m_imgFrame, "m_imgBg/m_imgFrame");
  Bind(m_textLevel, "m_imgBg/m_textLevel");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goHot, "m_goHot");
}

void ItemShowPlant::Refresh(const HeroCfg& conf, int index, int type) {
  Conf = &conf;
  Index = index;
  Type = type;
  // Reads Conf and Type, so both must be set by now.
  UpdateCaption();
  PlantLook::ShowIcon(*_assetLoader, m_imgIcon, conf);
  m_imgIcon->object().SetLocalScale(conf.ICONScale);
  PlantLook::ShowCard(*_assetLoader, m_imgBg, m_imgFrame, conf);
  if (type == kLevelUpMode) RegisterOneHotPoint(m_goHot, PlantLevel_Item, conf.id);
}

void ItemShowPlant::UpdateCaption() {
  if (Type != kLevelUpMode) return SceneUtil::SetText(m_textLevel, Conf->Name);
  const int level = GameHelper::GetPlantLevel(Conf->id);
  SceneUtil::SetText(m_textLevel,
                     level == 0 ? StringConstant::Get(LangKey::NotOpen) : PlantLook::Level(level));
  // White has to be set again as well, or a card drawn at level 0 would stay tinted after its
  // plant is unlocked.
  m_imgIcon->color = level == 0 ? kLockedTint : kWhite;
}

}  // namespace Assets::Interface::item
