# Lets `target`, and whatever links it, include `path` as written from the project root. The root itself is
# on no include path, so an include of a floor that is not linked does not compile.
function(expose_headers target scope path)
  set(view ${PROJECT_BINARY_DIR}/floors/${target})
  cmake_path(GET path PARENT_PATH parent)
  file(MAKE_DIRECTORY ${view}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${view}/${path} SYMBOLIC)
  target_include_directories(${target} ${scope} ${view})
endfunction()

# One library of all sources under `folder` but a main.cpp, named after it (engine/ui gives engine_ui). The
# other arguments go to target_link_libraries.
function(add_floor folder)
  string(REPLACE "/" "_" target ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  expose_headers(${target} PUBLIC ${folder})
  target_link_libraries(${target} ${ARGN})
endfunction()
