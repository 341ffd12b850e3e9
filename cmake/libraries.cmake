find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# Each becomes the target PkgConfig::<name>.
macro(find_modules)
  foreach(name ${ARGN})
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
  endforeach()
endmacro()

find_modules(sdl2 SDL2_mixer glesv2 egl freetype2 harfbuzz harfbuzz-subset icu-uc sqlite3 libcurl libmd
             librsvg-2.0 pugixml stb libzstd)

# MeCab ships no pkg-config file.
find_library(MECAB_LIBRARY mecab REQUIRED)
find_path(MECAB_INCLUDE_DIR mecab.h REQUIRED)
add_library(mecab INTERFACE IMPORTED GLOBAL)
target_link_libraries(mecab INTERFACE ${MECAB_LIBRARY})
target_include_directories(mecab SYSTEM INTERFACE ${MECAB_INCLUDE_DIR})

if(HEDGEROW_TESTS)
  find_package(Protobuf REQUIRED)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  find_modules(cpp-httplib libcrypto)
endif()
