// The device's share of a frame.
#pragma once

namespace Device {

// Delivers the ad and analytics notifications that are due. The frame loop calls it at each frame's start,
// also while an ad has stopped game time.
void Poll(float realSeconds);

}  // namespace Device
