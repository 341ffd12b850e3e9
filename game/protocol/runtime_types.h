// The types of libprotobuf that the message classes name, declared here to keep its headers out of theirs.
#pragma once

namespace google::protobuf {

class Descriptor;
class FileDescriptor;
class UnknownFieldSet;

namespace io {
class CodedInputStream;
class CodedOutputStream;
}  // namespace io

}  // namespace google::protobuf

namespace Protobuf {

using FileDescriptor = google::protobuf::FileDescriptor;
using MessageDescriptor = google::protobuf::Descriptor;
using InputStream = google::protobuf::io::CodedInputStream;
using OutputStream = google::protobuf::io::CodedOutputStream;

}  // namespace Protobuf
