# Run as a script: cmake -DOUTPUT=file.cpp -DRESOURCES="NAME=path;NAME=path" -P EmbedResources.cmake
# Writes a C++ file that registers each file's bytes as a raw-data resource
# under its name when the program starts.
set(arrays "")
set(registrations "")
foreach(entry IN LISTS RESOURCES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 path)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char k${name}[] = {${bytes} 0};\n")
  string(APPEND registrations
    "  toolkit::RegisterRawDataResource(\"${name}\", {reinterpret_cast<const char*>(k${name}), ${size}});\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from the stored window descriptions; do not edit.
#include \"toolkit/platform/resources.h\"

namespace {
${arrays}
const bool kRegistered = [] {
${registrations}  return true;
}();
}  // namespace
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
