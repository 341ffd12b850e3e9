/*
 * Fills the tables that the tutorial looks up by step id: where a step points, which card it
 * copies, how long it waits and how its mask changes. The maps are independent and nothing
 * compares them, so renumbering a step means changing its key in each table that holds it. Steps
 * 3, 5 and 7 are in the object, copy and mask tables at once, and their entries have to agree.
 */
#include "game/core/constants/guide_const.h"

#include "game/core/screens.h"

namespace GameConst {
namespace {

template <class Screen>
GuideTarget On(std::string path) {
  return {TypeHandle::Of<Screen>(), std::move(path)};
}

// Nothing checks these paths when compiling, so an object renamed in the screen needs the same
// change here.
constexpr const char* kFirstCell = "battle/node/m_goCombat/plantLayer/m_gListPlantBox/plantBox";
constexpr const char* kFifthCell = "battle/node/m_goCombat/plantLayer/m_gListPlantBox/plantBox (4)";
constexpr const char* kFirstCard = "battle/m_gdListPlantChoose/view/content/plant_0";
constexpr const char* kSecondCard = "battle/m_gdListPlantChoose/view/content/plant_1";
constexpr GuideMask kFirstCellMask{{20, -110}, {1.5F, 2.7F}};
constexpr GuideMask kFifthCellMask{{-210, -110}, {3.5F, 2.7F}};

}  // namespace

const std::map<int, int> GuideWaitTime{{3, 550}, {10, 100}};

const std::map<int, int> GuideUIOpenWaitTime{{13, 100}, {14, 100}};

const std::map<int, GuideTarget> GuideObjMap{
    {2, On<UIHome>("level_list/Content/item_level_map(Clone)/item_level_item(Clone)")},
    {3, On<UICombat>(kFirstCell)},
    {5, On<UICombat>(kFirstCell)},
    {7, On<UICombat>(kFifthCell)},
    {8, On<UICombat>("zombieUI/m_btnStart")},
    {9, On<UIHome>("m_btnLotter")},
    {10, On<UIPlantLottery>("obj1/m_gListLottery/common/m_btnCommon")},
    {12, On<UIHome>("m_btnEquip")},
    {13, On<UIEquip>("root/right/zw_zb_dk/m_gdList/view/content/item_bag_equip(Clone)")},
    {14, On<UIEquipTips>("m_gdList/item_equip_tip(Clone)/btn/m_btn")},
    {19, On<UIHome>("m_btnLotter")},
    {20, On<UIPlantLottery>("m_tab/equip")},
    {21, On<UIPlantLottery>("obj2/m_goEquip/common/m_btnCommonEquip")},
};

// Step 7 pairs the second card with the fifth cell.
const std::map<int, std::string> GuideCopyObj{{3, kFirstCard}, {5, kFirstCard}, {7, kSecondCard}};

const std::map<int, GuideMask> GuideMaskOffset{{3, kFirstCellMask}, {5, kFirstCellMask}, {7, kFifthCellMask}};

}  // namespace GameConst
