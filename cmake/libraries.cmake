find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Protobuf REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name sdl2 SDL2_mixer glesv2 egl freetype2 harfbuzz harfbuzz-subset libunibreak sqlite3 libcurl libmd
             librsvg-2.0 pugixml stb libzstd cpp-httplib libcrypto)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
endforeach()
