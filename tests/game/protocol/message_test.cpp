/*
 * Pins down how the message classes behave, mostly through their wire bytes: messages are parsed
 * from hexadecimal, then copied, changed or merged, and written back for comparison. The Message
 * tests cover equality, hashes, merging and JSON text. The Reflection tests check that the file
 * descriptors import one another and carry the expected names, options and counts.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <limits>
#include <string_view>
#include <vector>

#include "tests/game/protocol/helpers.h"

namespace Protobuf {
namespace {

// A level, an item, a mission, a status and the unknown field 4.
constexpr std::string_view kLogin = "42 04 08 01 10 02 4A 02 08 01 52 02 08 02 68 05 20 05";

PBPairDoubleInt WithKey(double key) {
  PBPairDoubleInt pair;
  pair.SetKey(key);
  return pair;
}

TEST(Message, ANewOneIsEmptyAndEqualsOnlyItsOwnClass) {
  for (const MessageFactory factory : AllFactories()) {
    const auto message = factory();
    EXPECT_EQ(Hex(*message), "");
    EXPECT_EQ(message->CalculateSize(), 0);
    EXPECT_EQ(message->GetHashCode(), 1);
    // Two empty messages are equal just when the same factory made them, so an empty message still
    // knows its class.
    for (const MessageFactory other : AllFactories()) EXPECT_EQ(message->Equals(*other()), other == factory);
  }
}

TEST(Message, ACopySharesNothing) {
  const auto login = ParseHex<PBCharLoginSuccess>(kLogin);
  PBCharLoginSuccess copy = login.Clone();
  EXPECT_EQ(copy, login);

  // Each change touches another kind of state: the map, a list element, a nested message and the
  // unknown fields. If the copy shared one of them, the bytes of the original would change too.
  copy.ItemMap()[1] = 9;
  copy.Missions()[0].SetId(9);
  copy.Status()->SetBoxLevel(9);
  MergeBytes(copy, FromHex("20 09"));
  EXPECT_EQ(Hex(login), kLogin);

  // Assignment has to replace what the copy already holds: item 1 goes back from 9 to 2, and the
  // added unknown field disappears.
  copy = login;
  EXPECT_EQ(Hex(copy), kLogin);
}

TEST(Message, EveryKindOfFieldTellsMessagesApart) {
  // Presence counts as well as value: "42 00" is an item with key 0 and value 0, "4A 00" one empty
  // mission and "52 00" a status that is set but empty, and none of them equals the empty message.
  const char* variants[] = {
      "",      "08 01",       "08 02", "1A 01 61",    "1A 01 62", "42 00", "42 02 10 01",
      "4A 00", "4A 02 08 01", "52 00", "52 02 08 01", "20 05",    "20 06"};
  for (const char* left : variants) {
    for (const char* right : variants) {
      // This compares pointers, not texts, which is enough because each variant is listed once.
      EXPECT_EQ(ParseHex<PBCharLoginSuccess>(left) == ParseHex<PBCharLoginSuccess>(right), left == right)
          << left << " against " << right;
    }
  }
}

TEST(Message, UnknownFieldsCompareInOrderOnlyUnderOneTag) {
  // Tags 10 and 18 are fields 2 and 3. Moving field 3 to the front changes nothing, but swapping
  // the two values of field 2 does.
  const auto message = ParseHex<PBInt>("10 01 10 02 18 03");
  const auto reordered = ParseHex<PBInt>("18 03 10 01 10 02");
  EXPECT_EQ(message, reordered);
  EXPECT_EQ(message.GetHashCode(), reordered.GetHashCode());
  EXPECT_NE(message, ParseHex<PBInt>("10 02 10 01 18 03"));
}

TEST(Message, TheHashIsOneXorEachValue) {
  // The seed 1 and the last field's 1 cancel out, which leaves 8 ^ 32 = 40.
  EXPECT_EQ(ParseHex<PBPlayerGiftCard>("08 08 10 20 18 01").GetHashCode(), 1 ^ 8 ^ 32 ^ 1);
  // The five bytes hold the low 32 bits of -2, and the hash is -1.
  EXPECT_EQ(ParseHex<PBInt>("08 FE FF FF FF 0F").GetHashCode(), 1 ^ -2);
  EXPECT_EQ(ParseHex<PBBattleAction>("08 06").GetHashCode(), 1 ^ 6);
  // A nested message contributes its own hash, seed included: 1 ^ 16 = 17, and 1 ^ 4 ^ 17 = 20.
  EXPECT_EQ(ParseHex<PBPairIntTriple>("08 04 12 02 08 10").GetHashCode(), 1 ^ 4 ^ (1 ^ 16));
}

TEST(Message, DoublesCompareByBitsButANegativeZeroIsADefault) {
  const PBPairDoubleInt notANumber = WithKey(std::numeric_limits<double>::quiet_NaN());
  EXPECT_NE(WithKey(-0.0), WithKey(0.0));
  EXPECT_EQ(Hex(WithKey(-0.0)), "");
  // A NaN is unequal to itself under ==, so this holds only if the bits are compared.
  EXPECT_EQ(PBPairDoubleInt::Parser.ParseFrom(ToBytes(notANumber)), notANumber);

  PBPairDoubleInt pair = WithKey(1.5);
  // The negative zero counts as not set and leaves 1.5 in place, while the NaN below overwrites
  // it.
  pair.MergeFrom(WithKey(-0.0));
  EXPECT_EQ(pair.Key(), 1.5);
  pair.MergeFrom(notANumber);
  EXPECT_EQ(pair, notANumber);
}

TEST(Message, MergingTakesWhatTheOtherHasSet) {
  auto login = ParseHex<PBCharLoginSuccess>(kLogin);
  login.SetUid(1);
  login.SetName("a");
  login.MergeFrom(
      ParseHex<PBCharLoginSuccess>("08 02 42 04 08 01 10 09 42 02 08 02 4A 02 08 02 52 02 10 03 20 06"));
  // Item 2 is written without a value because 0 is the default. The unknown field 4 comes after
  // field 13, although its number is lower.
  EXPECT_EQ(Hex(login),
            "08 02 1A 01 61 "                 // The id is overwritten and the name stays.
            "42 04 08 01 10 09 42 02 08 02 "  // Items are put by key.
            "4A 02 08 01 4A 02 08 02 "        // Missions are appended.
            "52 04 08 02 10 03 "              // The status merges field by field.
            "68 05 20 05 20 06");             // The level stays, and unknown fields add up.

  PBCharLoginSuccess empty;
  empty.MergeFrom(login);
  EXPECT_EQ(empty, login);
}

TEST(Message, MergingWithItselfDoublesTheLists) {
  auto login = ParseHex<PBCharLoginSuccess>(kLogin);
  PBCharLoginSuccess expected = login;
  expected.MergeFrom(login);
  // The list being read is also the list that grows, which could loop without end or read moved
  // storage. One mission has to become exactly two.
  login.MergeFrom(login);
  EXPECT_EQ(login, expected);
  EXPECT_EQ(login.Missions().size(), 2U);
}

TEST(Message, ItsTextIsJson) {
  // Protobuf's JSON puts 64-bit integers in quotes, hence "3" beside a plain 7. Field 15 at the
  // end (tag 78) leaves no trace in the text.
  EXPECT_EQ(ParseHex<PBBattleAction>("08 02 10 07 22 02 10 03 78 01").ToString(),
            R"({"action":"BUFF_ADD_HP","sonsorId":7,"stepParams":[{"value1":"3"}]})");
  EXPECT_EQ(ParseHex<PBBattleGroup>("28 01").ToString(), R"({"playerId":"1"})");
  // An entry without key or value still stands for key 0 with value 0.
  EXPECT_EQ(ParseHex<PBMap>("0A 00").ToString(), R"({"data":{"0":0}})");
}

TEST(Reflection, AFileIsBuiltOnItsImportsAndListsItsClassesInOrder) {
  const FileDescriptor& guild = GuildReflection::Descriptor();
  EXPECT_EQ(guild.name(), "guild.proto");
  ASSERT_EQ(guild.dependency_count(), 2);
  // Comparing addresses proves that the import is the very descriptor the other class returns, not
  // an equal one built twice.
  EXPECT_EQ(guild.dependency(0), &CommonReflection::Descriptor());
  EXPECT_EQ(guild.dependency(1), &GameReflection::Descriptor());

  EXPECT_EQ(PBGuild::Descriptor().full_name(), "protobuf.PBGuild");
  ASSERT_EQ(std::ssize(GuildReflection::Factories()), guild.message_type_count());
  for (int i = 0; i < guild.message_type_count(); ++i) {
    // The factory list runs parallel to the file's messages: entry i makes the class that
    // descriptor i describes.
    EXPECT_EQ(&GuildReflection::Factories()[i]()->Descriptor(), guild.message_type(i));
  }
}

TEST(Reflection, EachFileKeepsItsImportsAndOption) {
  const FileDescriptor* common = &CommonReflection::Descriptor();
  const FileDescriptor* game = &GameReflection::Descriptor();
  const struct {
    // A reference, since a FileDescriptor cannot be copied.
    const FileDescriptor& file;
    std::string_view name;
    std::vector<const FileDescriptor*> imports;
    std::string_view outerClass;
    int messages;
    std::string_view enumName;  // Empty for none.
  } files[] = {
      {*common, "common.proto", {}, "CommonProto", 32, ""},
      {ChargeReflection::Descriptor(), "charge.proto", {common}, "ChargeProto", 2, ""},
      {*game, "game.proto", {common, &ChargeReflection::Descriptor()}, "GameProto", 26, ""},
      {CombatReflection::Descriptor(), "combat.proto", {common, game}, "CombatProto", 7, "BattleActionType"},
      {DongfuReflection::Descriptor(), "dongfu.proto", {common, game}, "DongfuProto", 6, ""},
      {GuildReflection::Descriptor(), "guild.proto", {common, game}, "GuildProto", 10, "GuildChangeType"},
  };
  for (const auto& [file, name, imports, outerClass, messages, enumName] : files) {
    SCOPED_TRACE(name);
    EXPECT_EQ(file.name(), name);
    EXPECT_EQ(file.package(), "protobuf");
    EXPECT_EQ(file.syntax(), FileDescriptor::SYNTAX_PROTO3);
    EXPECT_EQ(file.options().java_outer_classname(), outerClass);
    EXPECT_EQ(file.service_count(), 0);
    // Asserted rather than expected, because the loop below indexes imports up to this count.
    ASSERT_EQ(file.dependency_count(), std::ssize(imports));
    for (int i = 0; i < file.dependency_count(); ++i) EXPECT_EQ(file.dependency(i), imports[i]);
    EXPECT_EQ(file.message_type_count(), messages);
    ASSERT_EQ(file.enum_type_count(), enumName.empty() ? 0 : 1);
    if (!enumName.empty()) {
      EXPECT_EQ(file.enum_type(0)->name(), enumName);
    }
  }
}

}  // namespace
}  // namespace Protobuf
