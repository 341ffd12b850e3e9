#include "game/screens/home/ui_home.h"

#include <algorithm>

#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/models/dungeon_model.h"
#include "game/core/models/game_mgr.h"
#include "game/core/red_dots/hot_param.h"
#include "game/core/rules/equipment.h"
#include "game/core/rules/levels.h"
#include "game/core/rules/tips.h"
#include "game/core/texts/string_constant.h"
#include "game/widgets/lists/loop_list.h"

namespace Assets::Interface {
namespace {

constexpr int kPageCount = 8;
constexpr int kWeaponType = 1;
// The level whose clearing opens the equipment.
constexpr int kEquipChapter = 1;
constexpr int kEquipLevel = 3;

// The first steps of the lessons that begin at home.
enum Lesson {
  kWelcome = 1,
  kPlantDraw = 9,
  kAfterPlantDraw = 11,
  kWearWeapon = 12,
  kWeaponWorn = 15,
  kEquipDraw = 19
};

template <class Screen>
void Open() {
  UIManager::Instance().ShowWindow<Screen>(true);
}

void OpenEquipment() {
  if (GameHelper::IsEquipSystemOpen()) {
    Open<UIEquip>();
  } else {
    GameHelper::ShowTipMessage(
        StringConstant::GetFormat(LangKey::PassLevelUnLock, kEquipChapter, kEquipLevel));
  }
}

// How often the rewards of the level that gives the first weapon have been collected.
int EquipLevelCollections() {
  return ValueOf(ModelOf<DungeonModel>().RewardCount, GameConst::EquipDungeonId);
}

bool BagHoldsOnlyAWeapon() {
  const ItemList bag = PropsCtrl::Instance().GetAllEquip(true);
  return bag.size() == 1 && GameDataMgr::Require<EquipCfg>(bag.front().id).Type == kWeaponType;
}

bool IsLessonDue(int step) {
  switch (step) {
    case kWelcome:
    case kPlantDraw:
    case kAfterPlantDraw: return true;
    case kWearWeapon: return EquipLevelCollections() == 1 && BagHoldsOnlyAWeapon();
    // That level may well be replayed while the player waits for the draw to open.
    case kEquipDraw: return EquipLevelCollections() >= 1 && GameHelper::IsLotteryEquipOpen();
    default: return false;
  }
}

}  // namespace

void UIHome::ScriptGenerator() {
  Bind(m_btnLevelUp, "m_btnLevelUp");
  Bind(m_goHotPlant, "m_btnLevelUp/m_goHotPlant");
  Bind(m_btnInborn, "m_btnInborn");
  Bind(m_goHotInBorn, "m_btnInborn/m_goHotInBorn");
  Bind(m_btnLotter, "m_btnLotter");
  Bind(m_goHotInLotter, "m_btnLotter/m_goHotInLotter");
  Bind(m_btnSetting, "m_btnSetting");
  Bind(m_btnSign, "m_btnSign");
  Bind(m_goHotSign, "m_btnSign/m_goHotSign");
  Bind(m_btnSummer, "m_btnSummer");
  Bind(m_goHotSummer, "m_btnSummer/m_goHotSummer");
  Bind(m_btnEquip, "m_btnEquip");
  Bind(m_goHotEquip, "m_btnEquip/m_goHotEquip");
  Bind(m_goEquipLock, "m_btnEquip/m_goEquipLock");

  AddButtonClick(m_btnLevelUp, Open<UIPlantLevelUP>);
  AddButtonClick(m_btnInborn, Open<UINewInboren>);
  AddButtonClick(m_btnLotter, Open<UIPlantLottery>);
  AddButtonClick(m_btnSetting, Open<UISetting>);
  AddButtonClick(m_btnSign, Open<UISign>);
  AddButtonClick(m_btnSummer, Open<UISummerFestival>);
  AddButtonClick(m_btnEquip, OpenEquipment);
}

void UIHome::OnStart() {
  _model = &ModelOf<RoleModel>();
  // Once the last level is won, the frontier lies beyond the map.
  const int page = std::clamp(GameHelper::GetLevelHomeIndex(), 0, kPageCount - 1);
  FindChildComponent<LoopList>("level_list")->Reload(kPageCount, page);
}

void UIHome::RegisterHotPoint() {
  RegisterOneHotPoint(m_goHotPlant, Home_PlantUp, 0);
  RegisterOneHotPoint(m_goHotInLotter, Home_Shop, 0);
  RegisterOneHotPoint(m_goHotInBorn, Home_Flair, 0);
  RegisterOneHotPoint(m_goHotSummer, Home_Summer, 0);
  RegisterOneHotPoint(m_goHotSign, Home_Sign, 0);
  RegisterOneHotPoint(m_goHotEquip, Home_Equip, 0);
}

void UIHome::OnShow() {
  SoundHelper::Play(SceneSoundType::BgmMain);
  m_goEquipLock->SetActive(!GameHelper::IsEquipSystemOpen());
  CheckGuide();
}

void UIHome::CheckGuide() const {
  UIManager& windows = UIManager::Instance();
  if (IsLessonDue(_model->GuideId)) {
    windows.ShowWindow<UIGuide>(true, _model->GuideId);
  } else if (_model->GuideId == kWearWeapon && GameHelper::IsEquipWeapon()) {
    // The game was quit with the weapon worn and the lesson unfinished, so the bag is empty.
    windows.ShowWindow<UIGuide>(true, static_cast<int>(kWeaponWorn));
  }
}

}  // namespace Assets::Interface
