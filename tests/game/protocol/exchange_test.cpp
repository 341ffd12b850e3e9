/*
 * Compares the message classes with libprotobuf, which serves as the reference. Random messages
 * travel from the reference to our classes and back, and must keep their content both ways. Bad
 * bytes must end in a ParseError, whether they come as one string or as a stream. Damaged random
 * messages must be accepted or refused exactly as the reference does.
 */
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include "tests/game/protocol/helpers.h"
#include "tests/game/protocol/reference.h"

// Under AddressSanitizer, an allocation sized by one of the lying lengths below ends the run.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is AddressSanitizer's.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=64"; }

namespace Protobuf {
namespace {

// As from a connection: a few bytes at a time, with no known end.
std::unique_ptr<Message> ParseStreamed(MessageFactory factory, std::string_view bytes) {
  // Blocks of three bytes split longer values, so the reader has to fetch more in the middle of
  // one.
  google::protobuf::io::ArrayInputStream source(bytes.data(), static_cast<int>(bytes.size()),
                                                /*block_size=*/3);
  InputStream input(&source);
  std::unique_ptr<Message> message = factory();
  message->MergeFrom(input);
  return message;
}

bool ReferenceAccepts(const MessageDescriptor& type, const std::string& bytes) {
  // Many inputs are meant to be refused, and libprotobuf would log an error for them.
  const google::protobuf::LogSilencer silence;
  return EmptyReference(type)->ParseFromString(bytes);
}

// Null after a parse error.
std::unique_ptr<Message> TryParse(MessageFactory factory, std::string_view bytes) {
  try {
    // Only ParseError means a refusal; another exception passes through and fails the test.
    return Parse(factory, bytes);
  } catch (const ParseError&) {
    return nullptr;
  }
}

void ExpectExchange(MessageFactory factory, const Reference& sent) {
  // Read first and written last only if no other record is taken for an unknown one.
  const std::string marker = FromHex("F8 7F 01");
  const std::string sentBytes = marker + sent.SerializeAsString();
  const auto ours = Parse(factory, sentBytes);
  const std::string bytes = ToBytes(*ours);
  ASSERT_TRUE(bytes.ends_with(marker));
  EXPECT_EQ(ours->CalculateSize(), std::ssize(bytes));

  // The reference parses both texts and the results are compared, not the bytes, which may differ
  // in the order of map entries.
  const auto expected = EmptyReference(ours->Descriptor());
  const auto received = EmptyReference(ours->Descriptor());
  ASSERT_TRUE(expected->ParseFromString(sentBytes) && received->ParseFromString(bytes));
  ASSERT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*received, *expected)) << ToHex(sentBytes);

  const auto returned = ParseStreamed(factory, received->SerializeAsString());
  EXPECT_TRUE(returned->Equals(*ours));
  // Equal messages must have equal hashes, even when one was read from other bytes.
  EXPECT_EQ(returned->GetHashCode(), ours->GetHashCode());
}

TEST(Exchange, RandomValuesOfEveryClassPassBothWays) {
  // The count guards the list: a class that dropped out of it would silently go untested.
  ASSERT_EQ(AllFactories().size(), 83U);
  std::mt19937_64 random(1);
  for (const MessageFactory factory : AllFactories()) {
    // The message made here is gone after this line, so the descriptor must outlive it.
    const MessageDescriptor& type = factory()->Descriptor();
    SCOPED_TRACE(type.name());
    for (int round = 0; round < 25; ++round) {
      // An ASSERT in the helper only leaves the helper; this wrapper ends the test as well.
      ASSERT_NO_FATAL_FAILURE(ExpectExchange(factory, *RandomReference(type, random)));
    }
  }
}

TEST(BadInput, IsAParseError) {
  // The lengths called 2 GiB are 2147483632, just below the 32-bit limit, with hardly a byte
  // behind them. The last row's length is 2^32 + 1: cut to 32 bits it would be 1 and fit the
  // single byte that follows.
  const struct {
    const char* what;
    MessageFactory factory;
    const char* hex;
  } cases[] = {
      {"cut tag", MakeMessage<PBGuild>, "80"},
      {"cut varint", MakeMessage<PBInt>, "08 96"},
      {"cut double", MakeMessage<PBPairDoubleInt>, "09 00 00 00"},
      {"cut unknown 32 bits", MakeMessage<PBInt>, "15 00"},
      {"cut sub-message", MakeMessage<PBRankItem>, "0A 04 08 01"},
      {"a value that runs out of its sub-message", MakeMessage<PBRankItem>, "0A 01 08 01"},
      {"a value that runs out of its packed record", MakeMessage<PBIntList>, "0A 01 96 01"},
      {"a value that runs out of its entry", MakeMessage<PBMap>, "0A 01 08 01"},
      {"varint of eleven bytes", MakeMessage<PBLong>, "08 80 80 80 80 80 80 80 80 80 80 01"},
      {"tag of six bytes whose bits above 32 would be dropped", MakeMessage<PBInt>, "88 80 80 80 80 01 01"},
      {"tag 0", MakeMessage<PBInt>, "00 08 01"},
      {"field 0", MakeMessage<PBInt>, "02 00"},
      {"wire type 7", MakeMessage<PBInt>, "0F 00"},
      {"not UTF-8", MakeMessage<PBString>, "0A 02 C3 28"},
      {"group with no end", MakeMessage<PBInt>, "13 08 01"},
      {"group with another's end", MakeMessage<PBInt>, "13 1C"},
      {"end with no group", MakeMessage<PBInt>, "14"},
      {"string of 2 GiB", MakeMessage<PBString>, "0A F0 FF FF FF 07 61"},
      {"packed record of 2 GiB", MakeMessage<PBLongList>, "0A F0 FF FF FF 07 01"},
      {"unknown record of 2 GiB", MakeMessage<PBInt>, "12 F0 FF FF FF 07 01"},
      {"string of 1 GiB in a message of 2", MakeMessage<PBRankItem>,
       "0A F0 FF FF FF 07 12 80 80 80 80 04 61"},
      {"negative length", MakeMessage<PBString>, "0A FF FF FF FF 0F 61"},
      {"length whose low 32 bits fit", MakeMessage<PBString>, "0A 81 80 80 80 10 61"},
  };
  for (const auto& [what, factory, hex] : cases) {
    EXPECT_THROW(Parse(factory, FromHex(hex)), ParseError) << what;
    // A stream has no known end to check a length against, so it is tried separately.
    EXPECT_THROW(ParseStreamed(factory, FromHex(hex)), ParseError) << what;
  }
}

TEST(BadInput, NestingIsBounded) {
  const auto groups = [](std::size_t depth) {
    // 13 opens and 14 closes a group of field 2, which PBInt does not know, so the whole nest is
    // skipped and kept as an unknown record.
    return std::string(depth, '\x13') + std::string(depth, '\x14');
  };
  EXPECT_EQ(ToBytes(PBInt::Parser.ParseFrom(groups(100))), groups(100));
  EXPECT_THROW(PBInt::Parser.ParseFrom(groups(101)), ParseError);
  // Without the limit, a reader that calls itself for each group could run out of stack here.
  EXPECT_THROW(PBInt::Parser.ParseFrom(groups(1'000'000)), ParseError);
}

TEST(BadInput, CutAndGarbledMessagesAreJudgedAsLibprotobufJudgesThem) {
  std::mt19937_64 random(2);
  for (const MessageFactory factory : AllFactories()) {
    const MessageDescriptor& type = factory()->Descriptor();
    for (int round = 0; round < 40; ++round) {
      std::string bytes = RandomReference(type, random)->SerializeAsString();
      // An empty message has no byte to damage, and the remainder by a size of 0 is undefined.
      if (bytes.empty()) continue;
      const std::size_t at = random() % bytes.size();
      // Even rounds cut the message before the chosen byte, odd rounds overwrite that byte. The
      // result may still be valid, so the reference decides.
      if (round % 2 == 0) {
        bytes.resize(at);
      } else {
        bytes[at] = static_cast<char>(random());
      }
      ASSERT_EQ(TryParse(factory, bytes) != nullptr, ReferenceAccepts(type, bytes))
          << type.name() << ' ' << ToHex(bytes);
    }
  }
}

}  // namespace
}  // namespace Protobuf
