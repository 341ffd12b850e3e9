// The resource-update screen: it brings the game's package up to the version on the server, and shows how far
// it has got. The package must have been initialised with a remote address.
#pragma once

#include <cstdint>
#include <string>

#include "client/windows/ui_panel_base.h"

class PatchLogic : public UIPanelBase {
 public:
  static constexpr std::string_view UpdateVersion = "请求远程版本号！";
  static constexpr std::string_view Mainfest = "获取元数据！";
  static constexpr std::string_view UpdateResourse = "资源更新{0}/{1}({2}/{3})！";
  static constexpr int OneM = 1 << 20;

  // Both end quietly whichever step fails, and leave the installed version in use.
  Task<> StartUpdate();
  Task<> DoHotUpdate();

  void OnDownloadProcessChange(int totalDownloadCount, int currentDownloadCount, int64_t totalDownloadBytes,
                               int64_t currentDownloadBytes);
  void OnDownloadFileError(const std::string& /*fileName*/, const std::string& /*error*/) {}
  // In megabytes, to two decimals.
  static double GetM(int64_t size);

  // What the server last answered.
  std::string PackageVersion;

 protected:
  void ScriptGenerator() override;
  void OnStart() override {}
  void OnShow() override {}
  void OnClose() override {}
  void OnRemove() override {}

 private:
  Task<bool> FetchVersion(Package& package);
  Task<> FetchBundles(Package& package);

  Ref<GameObject> m_goUpdate;
  Ref<Text> m_textDesc;
  Ref<GameObject> m_goProcess;
  Ref<Image> m_imgProcess;
  Ref<GameObject> m_goCurrentVersion;
  Ref<Text> m_textVersion;
  Ref<GameObject> m_goRemoteVersion;
  Ref<Text> m_textRemoteVersion;
  Ref<Text> m_textProcess;
};
