/*
 * Refuses a negative bound before drawing, so RandomItem fails on a negative total weight.
 */
#include "game/core/helpers/chance.h"

namespace HotFix::helper::MiscHelper {

int RandomInt(int num) {
  if (num < 0) Fail("no random number is at least 0 and below {}", num);
  return RandomGenerator().Range(0, num);
}

}  // namespace HotFix::helper::MiscHelper
