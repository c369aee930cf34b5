# Writes OUTPUT, a C++ source that holds every file of INPUTS ("|"-separated paths) as a
# byte array under its file name, and defines brelio::EmbeddedPictures() over them.
# Run as: cmake -DOUTPUT=file.cpp -DINPUTS=a.png|b.png -P embed_pictures.cmake
string(REPLACE "|" ";" inputs "${INPUTS}")

set(arrays "")
set(entries "")
set(index 0)
foreach(path IN LISTS inputs)
  get_filename_component(name "${path}" NAME)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  if(hex_length EQUAL 0)
    message(FATAL_ERROR "The picture ${path} is empty")
  endif()
  math(EXPR size "${hex_length} / 2")
  # Sixteen bytes a line.
  string(REGEX REPLACE "(................................)" "\\1\n    " bytes "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(APPEND arrays "constexpr unsigned char kFile${index}[${size}] = {\n    ${bytes}\n};\n\n")
  string(APPEND entries "    {\"${name}\", kFile${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(source "// Generated at build time from the PNG files in resources/png: do not edit.
#include \"platform/embedded_pictures.h\"

namespace brelio {
namespace {

${arrays}constexpr EmbeddedPicture kPictures[] = {
${entries}};

}  // namespace

std::span<const EmbeddedPicture> EmbeddedPictures() { return kPictures; }

}  // namespace brelio
")

file(WRITE "${OUTPUT}" "${source}")
