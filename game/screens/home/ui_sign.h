// The seven-day sign-in. The player signs once a day, and may earn a signed day's reward again with videos.
#pragma once

#include <vector>

#include "client/windows/ui_panel_base.h"
#include "game/core/config/progress_rows.h"
#include "game/core/models/role_model.h"
#include "game/core/screens.h"
#include "game/widgets/lists/ui_go_list.h"

namespace Assets::Interface {

// Stores only the config rows and the selected day. What has been signed stays in RoleModel, and
// the helpers below ask it each time.
class UISign : public UIPanelBase {
 protected:
  void ScriptGenerator() override;
  void OnStart() override;
  void OnShow() override;
  void OnClose() override {}
  void OnRemove() override {}

 private:
  void UpdateSignInfo();
  void InitSignItem(Ref<GameObject> row, int day);
  void UpdateButtonStatus();

  void OnSignItemClick(int day);
  void OnClickSignBtn();
  void OnClickAgainBtn();
  void OnSignOk() { UpdateButtonStatus(); }

  // Days count from 0.
  int Today() const { return _model->SignDay ? _model->SignCount - 1 : _model->SignCount; }
  // With a SignCount of 3, days 0, 1 and 2 are signed; Today() is then 2 if today is among them
  // and 3 if not. The second test turns away days that have no config row.
  bool IsSigned(int day) const { return day < _model->SignCount && HasIndex(_confList, day); }
  int VideosWatched(int day) const { return ValueOf(_model->AgainSignCount, day); }
  // The day must have a row in _confList, otherwise at() throws.
  bool HasVideosLeft(int day) const { return VideosWatched(day) < _confList.at(day)->AgainReciveVideoNum; }

  const RoleModel* _model = nullptr;
  std::vector<const LoginRewards*> _confList;
  // Changed only by OnSignItemClick, which lets no day after Today() through.
  int _selectIndex = 0;

  Ref<UIGoList> m_gList;
  Ref<Button> m_btnSign;
  Ref<Button> m_btnAgain;
  Ref<Text> m_textAgainNum;
  Ref<Button> m_btnBack;
  Ref<GameObject> m_goAllGet;
};

}  // namespace Assets::Interface
