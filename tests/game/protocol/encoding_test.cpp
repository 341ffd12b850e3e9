/*
 * Pins the exact bytes of the protocol messages. Case builds a message with a small function and
 * hands it to ExpectEncoding, which checks writing, size and reading against one hex text. The
 * last test starts from bytes that are valid but unusual, parses them and expects the usual form
 * on writing. The hex is the protobuf wire format, where a tag is the field number times 8 plus
 * the wire type.
 */
#include <gtest/gtest.h>

#include "tests/game/protocol/helpers.h"

namespace Protobuf {
namespace {

// The function is a plain pointer, so a lambda given here must capture nothing. Callers name Class
// themselves, because it cannot be deduced from a lambda.
template <class Class>
Class Make(void (*fill)(Class&)) {
  Class message;
  fill(message);
  return message;
}

PBPair Pair(int key, int value) {
  PBPair pair;
  pair.SetKey(key);
  pair.SetValue(value);
  return pair;
}

// The hex is compared as text, so it must be spelled as Hex prints it: capitals, with one space
// between bytes. The factory has to make the class of the message, or the parsed copy could not
// equal it.
void ExpectEncoding(const Message& message, MessageFactory factory, std::string_view hex) {
  SCOPED_TRACE(hex);
  const std::string bytes = FromHex(hex);
  EXPECT_EQ(Hex(message), hex);
  EXPECT_EQ(message.CalculateSize(), std::ssize(bytes));
  EXPECT_TRUE(Parse(factory, bytes)->Equals(message));
}

// The message that `fill` makes is written as `hex`, and is what `hex` reads as.
template <class Class>
void Case(std::string_view hex, void (*fill)(Class&)) {
  ExpectEncoding(Make(fill), MakeMessage<Class>, hex);
}

// clang-format off
TEST(Encoding, PlainValues) {
  // 150 is 1 * 128 + 22. The low seven bits come first, with the top bit set because more follows:
  // 22 + 128 is 96 in hex, then 01.
  Case<PBInt>("08 96 01", [](auto& m) { m.SetValue(150); });
  // A negative int is widened to 64 bits before it is written, so -1 takes ten bytes, as it does
  // for the long below.
  Case<PBInt>("08 FF FF FF FF FF FF FF FF FF 01", [](auto& m) { m.SetValue(-1); });
  Case<PBLong>("08 96 01", [](auto& m) { m.SetValue(150); });
  Case<PBLong>("08 FF FF FF FF FF FF FF FF FF 01", [](auto& m) { m.SetValue(-1); });
  Case<PBBool>("08 01", [](auto& m) { m.SetValue(true); });
  Case<PBString>("0A 03 61 62 63", [](auto& m) { m.SetValue("abc"); });
  // A double is eight bytes, lowest first: 1.5 is 3FF8000000000000. The int value is still 0 and
  // is left out.
  Case<PBPairDoubleInt>("09 00 00 00 00 00 00 F8 3F", [](auto& m) { m.SetKey(1.5); });
  Case<PBTriple>("08 01 10 02 18 03", [](auto& m) { m.SetA(1), m.SetB(2), m.SetC(3); });
  Case<PBTripleString>("0A 01 61 12 01 62 1A 01 63", [](auto& m) { m.SetOne("a"), m.SetTwo("b"), m.SetThree("c"); });
  // The tags are 08 and 18, fields 1 and 3; field 2 holds its default and is not written.
  Case<PBPlayerGiftCard>("08 09 18 01", [](auto& m) { m.SetConfId(9), m.SetGain(true); });
  Case<PBCreateChar>("0A 02 61 62 10 01", [](auto& m) { m.SetName("ab"), m.SetGender(1); });
  Case<PBAuthLogin>("0A 02 61 62 20 01 30 02", [](auto& m) { m.SetUserName("ab"), m.SetTimeStame(1), m.SetUid(2); });
  Case<PBMission>("08 03 10 AC 02 18 01", [](auto& m) { m.SetId(3), m.SetProcess(300), m.SetStatus(1); });
  Case<PBMailEntity>("48 01 50 01", [](auto& m) { m.SetRead(true), m.SetGain(true); });
  Case<PBItemUse>("18 FF FF FF FF FF FF FF FF FF 01", [](auto& m) { m.SetChooseIndex(-1); });
  Case<PBPlayerBaseInfo>("60 01", [](auto& m) { m.SetOnline(true); });
  Case<PBBattleActionParam>("08 01 10 AC 02", [](auto& m) { m.SetIndex(1), m.SetValue1(300); });
  Case<PBBattleActionParam>("08 FF FF FF FF FF FF FF FF FF 01", [](auto& m) { m.SetIndex(-1); });
  Case<PBBattleGroup>("08 01 1A 02 61 62", [](auto& m) { m.SetPlayer(true), m.SetName("ab"); });
  Case<PBBattleGroup>("28 01 30 02", [](auto& m) { m.SetPlayerId(1), m.SetBattleScore(2); });
  Case<PBBuilding>("30 01", [](auto& m) { m.SetRoate(true); });
  Case<PBDongfuBuildReq>("08 01 10 02 18 03 20 04",
                         [](auto& m) { m.SetFiledId(1), m.SetConfId(2), m.SetRow(3), m.SetCol(4); });
  // The column is field 2 and the row field 3 here, while the build request above has the row
  // before the column.
  Case<PBDongfuMoveReq>("08 05 10 01 18 02", [](auto& m) { m.SetEntityId(5), m.SetCol(1), m.SetRow(2); });
  Case<PBGuildJxRecord>("0A 03 61 62 63 10 02", [](auto& m) { m.SetName("abc"), m.SetTimes(2); });
}

TEST(Encoding, EnumsKeepNumbersThatTheyDoNotName) {
  Case<PBBattleAction>("08 02", [](auto& m) { m.SetAction(BattleActionType::BuffAddHp); });
  // A number goes through the enum by a cast and must come back as 12, not as the default.
  Case<PBBattleAction>("08 0C", [](auto& m) { m.SetAction(BattleActionType{12}); });
  Case<PBGuildInfoChange>("08 07", [](auto& m) { m.SetChangeType(GuildChangeType::GuideLogin); });
  Case<PBGuildInfoChange>("08 0C", [](auto& m) { m.SetChangeType(GuildChangeType{12}); });
  // UnKnow is 0, the default, so the whole message is empty.
  Case<PBGuildInfoChange>("", [](auto& m) { m.SetChangeType(GuildChangeType::UnKnow); });
}

TEST(Encoding, NumbersAboveFifteenTakeTwoTagBytes) {
  // Field 22 gives the tag 22 * 8 = 176, which no longer fits into seven bits and becomes B0 01.
  // Field 15 is the last with a tag of one byte.
  Case<PBCharLoginSuccess>("B0 01 01", [](auto& m) { m.SetExp(1); });
  Case<PBGuild>("58 01", [](auto& m) { m.SetApply(true); });
  Case<PBGuild>("80 01 01", [](auto& m) { m.SetFlag(1); });
  Case<PBGuild>("A0 01 01", [](auto& m) { m.SetAutoExamine(true); });
  Case<PBGuild>("58 01 80 01 01 A0 01 01", [](auto& m) { m.SetApply(true), m.SetFlag(1), m.SetAutoExamine(true); });
  Case<PBGuild>("8A 01 04 08 03 10 02", [](auto& m) { m.BuildingLevel()[3] = 2; });
  // A packed list has one tag and one length for all its numbers. The 03 counts bytes, not
  // elements: 05 is one byte and 300 is the two bytes AC 02.
  Case<PBGuild>("92 01 03 05 AC 02", [](auto& m) { m.ElitePowers() = {5, 300}; });
  // An empty element still takes a tag and a length of 0, otherwise the number of members would be
  // lost.
  Case<PBGuild>("52 00 9A 01 00 9A 01 00", [](auto& m) { m.Members().resize(1), m.ApplyMembers().resize(2); });
}

TEST(Encoding, SubMessagesAreWrittenEvenWhenEmpty) {
  // A sub-message that is present differs from one that is absent, so it is written with length 0,
  // where a scalar equal to its default would vanish.
  Case<PBPairIntTriple>("12 00", [](auto& m) { m.SetValue(PBTriple()); });
  Case<PBChargeSucc>("0A 00", [](auto& m) { m.VipInfo().emplace(); });
  Case<PBRankItem>("0A 00", [](auto& m) { m.Base().emplace(); });
  Case<PBCombatData>("0A 00", [](auto& m) { m.SrcGroup().emplace(); });
  Case<PBDongfuProductGain>("0A 00", [](auto& m) { m.GainLose().emplace(); });
  Case<PBPairGainLose>("08 01 10 02 1A 00", [](auto& m) { m.SetKey(1), m.SetValue(2), m.GainLose().emplace(); });
  // Lengths count from the inside out: the entry 08 01 10 02 has 4 bytes, and with its own tag and
  // length it fills the 6 of the sub-message.
  Case<PBLongGainLose>("08 05 12 06 0A 04 08 01 10 02",
                       [](auto& m) { m.SetValue(5), m.GainLose().emplace().ItemChange()[1] = 2; });
}

TEST(Encoding, FieldsGoByNumberNotByDeclaration) {
  // The base is set last but is field 2, so it stands between the rank (1) and the score (3).
  Case<PBOfflineItem>("08 03 12 02 08 05 18 07",
                      [](auto& m) { m.SetRank(3), m.SetScore(7), m.Base().emplace().SetId(5); });
}

TEST(Encoding, ListsWriteDefaultElementsToo) {
  Case<PBIntList>("0A 03 01 02 03", [](auto& m) { m.List() = {1, 2, 3}; });
  // The false is written as 00; leaving it out as a default would shorten the list.
  Case<PBBoolList>("0A 02 01 00", [](auto& m) { m.List() = {true, false}; });
  // Strings are not packed: each has its own tag and length, even the empty one.
  Case<PBStringList>("0A 00 0A 01 61", [](auto& m) { m.List() = {"", "a"}; });
  Case<PBPairList2>("0A 00", [](auto& m) { m.List().resize(1); });
  Case<PBRoundStep>("12 00", [](auto& m) { m.HeroStep().resize(1); });
  Case<PBApplyList>("0A 00", [](auto& m) { m.Members().resize(1); });
  Case<PBIntLongList>("08 07 12 01 05", [](auto& m) { m.SetKey(7), m.Value() = {5}; });
  Case<PBLongPairList>("08 01 12 04 08 01 10 02", [](auto& m) { m.SetKey(1), m.List() = {Pair(1, 2)}; });
  Case<PBBattleGroup>("5A 02 01 02", [](auto& m) { m.CarrySkill() = {1, 2}; });
  Case<PBDongfuTask>("22 02 01 02", [](auto& m) { m.Heros() = {1, 2}; });
  Case<PBMailEntity>("1A 00 1A 01 78 2A 04 08 05 10 0A",
                     [](auto& m) { m.Params() = {"", "x"}, m.Reward() = {Pair(5, 10)}; });
  Case<PBMissionList>("0A 02 08 01 0A 04 08 02 18 01", [](auto& m) {
    m.List().resize(2);
    m.List()[0].SetId(1), m.List()[1].SetId(2), m.List()[1].SetStatus(1);
  });
  Case<PBBattleAction>("08 01 10 07 22 02 08 02", [](auto& m) {
    m.SetAction(BattleActionType::Attack), m.SetSonsorId(7), m.StepParams().emplace_back().SetIndex(2);
  });
  // The action is 0 here and disappears, while the fields after it keep their bytes.
  Case<PBBattleAction>("10 07 22 02 08 02", [](auto& m) {
    m.SetAction(BattleActionType::Unknow), m.SetSonsorId(7), m.StepParams().emplace_back().SetIndex(2);
  });
}

TEST(Encoding, MapEntriesLeaveOutDefaults) {
  // A map is a list of small messages with the key as field 1 and the value as field 2. These maps
  // hold a single entry, so the order of entries plays no part.
  Case<PBMap>("0A 04 08 01 10 02", [](auto& m) { m.Data()[1] = 2; });
  Case<PBMapPair>("0A 08 08 01 12 04 08 01 10 02", [](auto& m) { m.Data()[1] = Pair(1, 2); });
  Case<PBPlayerVip>("12 04 08 05 10 07", [](auto& m) { m.ChargeRecord()[5] = 7; });
  Case<PBPlayerVip>("12 02 10 07", [](auto& m) { m.ChargeRecord()[0] = 7; });
  Case<PBPlayerVip>("0A 08 08 03 12 04 08 09 18 01",
                    [](auto& m) { m.GiftCards()[3].SetConfId(9), m.GiftCards()[3].SetGain(true); });
  Case<PBCharLoginSuccess>("42 05 08 E9 07 10 05", [](auto& m) { m.ItemMap()[1001] = 5; });
  // The entry has 13 bytes (0D): two for the key, one for the tag of the value and ten for -3.
  Case<PBGainLose>("0A 0D 08 07 10 FD FF FF FF FF FF FF FF FF 01", [](auto& m) { m.ItemChange()[7] = -3; });
  // Key and value are both defaults, but the empty entry remains, because it says that key 0
  // exists.
  Case<PBGainLose>("0A 00", [](auto& m) { m.ItemChange()[0] = 0; });
  Case<PBDongfuInfo>("0A 08 08 07 12 04 08 07 38 01",
                     [](auto& m) { m.DongfuMap()[7].SetEntityId(7), m.DongfuMap()[7].SetLevel(1); });
}
// clang-format on

TEST(Encoding, OtherSpellingsAreReadAndWrittenBackInTheUsualOne) {
  // Rows pair accepted bytes with the form they are written back in. In the int32 row the varint
  // is 2^32 + 5, of which 5 is kept, while a bool of 2^32 is true although its low 32 bits are 0.
  // A repeated sub-message merges, but a repeated map key replaces the whole value. Records with
  // an unknown number or an unexpected wire type are kept and follow the known fields, except
  // inside a map entry, where they are dropped.
  const struct {
    const char* what;
    MessageFactory factory;
    const char* read;
    const char* written;
  } cases[] = {
      {"any varint but 0 is true", MakeMessage<PBBoolList>, "08 02 08 80 80 80 80 10", "0A 02 01 01"},
      {"the same for a single bool", MakeMessage<PBBool>, "08 80 80 80 80 10", "08 01"},
      {"an int32 takes the low bits", MakeMessage<PBInt>, "08 85 80 80 80 10", "08 05"},
      {"a tag of five bytes", MakeMessage<PBInt>, "88 80 80 80 00 01", "08 01"},
      {"the last scalar wins, even 0", MakeMessage<PBPair>, "08 01 10 01 08 02 10 00", "08 02"},
      {"the last string wins", MakeMessage<PBString>, "0A 01 61 0A 01 62", "0A 01 62"},
      {"packed and single mix", MakeMessage<PBIntList>, "08 01 0A 02 02 03 0A 00 08 04", "0A 04 01 02 03 04"},
      {"single values make a list", MakeMessage<PBIntList>, "08 01 08 02 08 03", "0A 03 01 02 03"},
      {"single values of field 11", MakeMessage<PBBattleGroup>, "58 01 58 02", "5A 02 01 02"},
      {"single 64-bit values", MakeMessage<PBDongfuTask>, "20 01 20 02", "22 02 01 02"},
      {"single under a long tag", MakeMessage<PBGuild>, "90 01 05 90 01 AC 02", "92 01 03 05 AC 02"},
      {"a sub-message merges", MakeMessage<PBCharLoginSuccess>, "52 02 08 02 52 02 10 03",
       "52 04 08 02 10 03"},
      {"the last entry wins", MakeMessage<PBGainLose>, "0A 04 08 01 10 02 0A 04 08 01 10 09",
       "0A 04 08 01 10 09"},
      {"an entry replaces a message", MakeMessage<PBMapPair>, "0A 04 12 02 08 01 0A 04 12 02 10 02",
       "0A 04 12 02 10 02"},
      {"an entry with no message", MakeMessage<PBMapPair>, "0A 02 08 01", "0A 04 08 01 12 00"},
      {"an entry out of order", MakeMessage<PBMap>, "0A 06 10 02 18 09 08 01", "0A 04 08 01 10 02"},
      {"a known number, another type", MakeMessage<PBBattleActionParam>, "0A 00 10 01", "10 01 0A 00"},
      {"the same for containers", MakeMessage<PBCombatData>, "08 01 28 01 40 01 18 01",
       "18 01 08 01 28 01 40 01"},
      {"a gap in the numbers", MakeMessage<PBDongfuInfo>, "10 05 1A 02 12 00", "1A 02 12 00 10 05"},
      {"unknown records of every type keep their order", MakeMessage<PBInt>,
       "2D 01 02 03 04 23 08 01 24 08 07 19 01 02 03 04 05 06 07 08 12 01 FF",
       "08 07 2D 01 02 03 04 23 08 01 24 19 01 02 03 04 05 06 07 08 12 01 FF"},
  };
  for (const auto& [what, factory, read, written] : cases) {
    SCOPED_TRACE(what);
    // The parsed message is checked against the usual form, which is then read again and must give
    // an equal message.
    ExpectEncoding(*Parse(factory, FromHex(read)), factory, written);
  }
}

}  // namespace
}  // namespace Protobuf
