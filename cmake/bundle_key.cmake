# The target bundle_key gives "bundle_key.h" to the packer that scrambles and the client that unscrambles.
set(HEDGEROW_BUNDLE_KEY "&7316#tileRunPad" CACHE STRING "The 16 ASCII characters that bundles are scrambled with")

string(LENGTH "${HEDGEROW_BUNDLE_KEY}" key_length)
if(NOT key_length EQUAL 16 OR NOT HEDGEROW_BUNDLE_KEY MATCHES "^[ -~]+$")
  message(FATAL_ERROR "HEDGEROW_BUNDLE_KEY must be 16 ASCII characters")
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/bundle_key/bundle_key.h @ONLY CONTENT [[
#pragma once

#include <string_view>

inline constexpr std::string_view kBundleKey = R"hedgerow_setting(@HEDGEROW_BUNDLE_KEY@)hedgerow_setting";
]])
add_library(bundle_key INTERFACE)
target_include_directories(bundle_key INTERFACE ${PROJECT_BINARY_DIR}/bundle_key)
