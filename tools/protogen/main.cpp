// protogen: the protoc plug-in that writes the message classes of game/protocol, a header and a source file
// for each schema file. The stock C++ output names its members otherwise, and writes default map keys and
// negative zeros, which this protocol leaves out.
#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/plugin.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <exception>
#include <memory>

#include "tools/protogen/emit.h"

namespace {

using google::protobuf::compiler::GeneratorContext;

void WriteFile(GeneratorContext& context, const std::string& path, const std::string& text) {
  const std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> file(context.Open(path));
  google::protobuf::io::CodedOutputStream(file.get()).WriteString(text);
}

class Generator : public google::protobuf::compiler::CodeGenerator {
 public:
  bool Generate(const google::protobuf::FileDescriptor* schema, const std::string& /*parameter*/,
                GeneratorContext* context, std::string* error) const override {
    try {
      const protogen::File file = protogen::Describe(*schema);
      WriteFile(*context, file.path + ".h", protogen::EmitHeader(file));
      WriteFile(*context, file.path + ".cpp", protogen::EmitSource(file));
      return true;
    } catch (const std::exception& failure) {
      *error = failure.what();
      return false;
    }
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  const Generator generator;
  return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
