// Rows of the tables of the tutorial and the sounds.
#pragma once

#include "game/core/config/i_config.h"

// A step of the tutorial.
struct GuideCfg : IConfig {
  std::string Describe;
  int GuideGroup = 0;  // The lesson.
  int GuideStep = 0;
  int ShowPlant = 0;
  int Finger = 0;
  int Mask = 0;
  int ShowBubble = 0;
  IntList BubbleOffset;
  int GuideObj = 0;  // 0: any tap ends the step; else only one on the highlighted object.
  int GuideType = 0;
  int Close = 0;  // 1: a tap ends the step.
  int id = 0;
  std::string ICON;

  CONFIG_ROW(GuideCfg, Describe, GuideGroup, GuideStep, ShowPlant, Finger, Mask, ShowBubble, BubbleOffset,
             GuideObj, GuideType, Close, id, ICON);
};

// A sound; its id is a SceneSoundType or CommonSoundType.
struct SoundCfg : IConfig {
  int id = 0;
  std::string sound;  // The clip is "sound_" and this.
  int loop = 0;       // 1 for music.

  CONFIG_ROW(SoundCfg, id, sound, loop);
};
