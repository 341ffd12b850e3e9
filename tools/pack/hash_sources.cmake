# Writes OUTPUT, a header with one hash of the files in SOURCES.
foreach(source ${SOURCES})
  file(SHA256 ${source} hash)
  string(APPEND hashes ${hash})
endforeach()
string(SHA256 hash "${hashes}")
file(WRITE ${OUTPUT} "#pragma once\n\ninline constexpr const char* kPackerHash = \"${hash}\";\n")
