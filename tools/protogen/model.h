// A schema file in C++ terms: the names and types of everything that is generated for it.
#pragma once

#include <string>
#include <vector>

namespace google::protobuf {
class FileDescriptor;
}

namespace protogen {

enum class Shape { Number, Text, Message, Container };

struct Property {
  std::string name;    // PlayerId
  std::string member;  // _playerId
  std::string type;
  Shape shape;
  int number;
};

struct Class {
  std::string name;
  int index;  // Its place in the schema file.
  std::vector<Property> properties;
};

struct Enum {
  struct Member {
    std::string name;
    int number;
  };

  std::string name;
  std::vector<Member> members;
};

struct Import {
  std::string path;
  std::string reflection;
};

struct File {
  std::string schema;      // common.proto
  std::string path;        // game/protocol/messages/common
  std::string reflection;  // CommonReflection
  std::string serializedDescriptor;
  std::vector<Import> imports;
  std::vector<Enum> enums;
  std::vector<Class> classes;  // Each after those it holds.
};

// Throws for whatever the message classes cannot express, naming the place in the schema.
File Describe(const google::protobuf::FileDescriptor& schema);

}  // namespace protogen
