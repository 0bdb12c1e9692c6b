# Every library comes from the system's packages; scripts/packages.txt names them.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(Boost REQUIRED COMPONENTS locale)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

foreach(library sdl2 glesv2 bullet openal freetype2 harfbuzz stb tinygltf libcurl libcrypto zlib liblz4 liblzma libzip
                yaml-cpp librsvg-2.0 cairo)
  pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
  # Only include paths are taken over: a stray definition would set a target apart from the precompiled header.
  set_property(TARGET PkgConfig::${library} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endforeach()
