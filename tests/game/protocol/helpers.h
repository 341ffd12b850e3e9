// What the tests of the message classes share: every class, and bytes written in hexadecimal.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/protocol/messages/combat.h"
#include "game/protocol/messages/dongfu.h"
#include "game/protocol/messages/guild.h"

namespace Protobuf {

std::vector<MessageFactory> AllFactories();

// "08 AC 02" as three bytes, and back.
std::string FromHex(std::string_view hex);
std::string ToHex(std::string_view bytes);

std::unique_ptr<Message> Parse(MessageFactory factory, std::string_view bytes);

template <class Class>
Class ParseHex(std::string_view hex) {
  return Class::Parser.ParseFrom(FromHex(hex));
}

inline std::string Hex(const Message& message) { return ToHex(ToBytes(message)); }

inline std::ostream& operator<<(std::ostream& out, const Message& message) { return out << Hex(message); }

}  // namespace Protobuf
