/*
 * Gathers the message factories of six schema files into one list, converts bytes to and from
 * spaced hexadecimal, and parses a message whose class is chosen at run time by its factory.
 */
#include "tests/game/protocol/helpers.h"

namespace Protobuf {

std::vector<MessageFactory> AllFactories() {
  std::vector<MessageFactory> all;
  for (const auto file :
       {CommonReflection::Factories(), ChargeReflection::Factories(), GameReflection::Factories(),
        CombatReflection::Factories(), DongfuReflection::Factories(), GuildReflection::Factories()}) {
    all.insert(all.end(), file.begin(), file.end());
  }
  return all;
}

std::string FromHex(std::string_view hex) {
  std::string bytes;
  // Each step covers two digits and a separator, so "08 AC" is read at 0 and 3.
  for (std::size_t at = 0; at < hex.size(); at += 3) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
  }
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string hex;
  // Unsigned, so that AC gives the digits 10 and 12 rather than a negative index.
  for (const unsigned char byte : bytes) {
    if (!hex.empty()) hex += ' ';
    hex += {kDigits[byte / 16], kDigits[byte % 16]};
  }
  return hex;
}

std::unique_ptr<Message> Parse(MessageFactory factory, std::string_view bytes) {
  std::unique_ptr<Message> message = factory();
  MergeBytes(*message, bytes);
  return message;
}

}  // namespace Protobuf
