foreach(package IN ITEMS Threads PkgConfig SDL2 SDL2_image SDL2_ttf SDL2_mixer glm nlohmann_json SQLiteCpp fmt spdlog
                         CLI11 date benchmark GTest)
    find_package(${package} REQUIRED)
endforeach()
pkg_check_modules(graphics REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
