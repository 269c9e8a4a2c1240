# VEK_SANITIZE builds everything with the address and undefined-behaviour sanitizers.
# A finding of either ends the program with an error, so a test that triggers one fails.
option(VEK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(VEK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# GCC counts the undefined-behaviour checks against its constexpr operation limit, and
# the load-combination table the engine computes at compile time then needs about twice
# the default 2^25 operations; 2^28 leaves room for growth.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND (VEK_SANITIZE OR CMAKE_CXX_FLAGS MATCHES "-fsanitize"))
  add_compile_options(-fconstexpr-ops-limit=268435456)
endif()
