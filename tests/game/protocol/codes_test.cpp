/*
 * Pins the numbers of some request and response codes, and two pairs of response names that share
 * a value.
 */
#include <gtest/gtest.h>

#include "game/protocol/request_code.h"
#include "game/protocol/response_code.h"

namespace Protobuf::code {
namespace {

TEST(Codes, ResponsesLieAboveAllRequests) {
  EXPECT_EQ(RequestCode::PING, RequestCode{100});
  EXPECT_EQ(RequestCode::WORLD_SERVER_JIEZHU_RANK_RES, RequestCode{10007});
  EXPECT_EQ(ResponseCode::PONG, ResponseCode{10100});
  EXPECT_EQ(ResponseCode::SERVER_MESSAGE_BOX, ResponseCode{19001});
}

// Names of one pair compare equal, so a switch cannot have a case for both.
TEST(Codes, TwoResponseValuesCarryTwoNames) {
  EXPECT_EQ(ResponseCode::HuodongPlayTurntable, ResponseCode::GuildCreate);
  EXPECT_EQ(ResponseCode::PvpMatchBattle, ResponseCode::MG_PICK_ALL);
}

}  // namespace
}  // namespace Protobuf::code
