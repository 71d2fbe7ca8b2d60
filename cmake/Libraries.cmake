find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(package IN ITEMS sdl2 SDL2_mixer glesv2 egl rlottie freetype2 stb pugixml nlohmann_json libcurl cpp-httplib
                         sqlite3 CLI11 librsvg-2.0 pangocairo fontconfig tomlplusplus x11)
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
endforeach()

find_library(ASTCENC astcenc REQUIRED)
add_library(astcenc INTERFACE)
target_link_libraries(astcenc INTERFACE ${ASTCENC})
target_compile_definitions(astcenc INTERFACE ASTCENC_DYNAMIC_LIBRARY)
