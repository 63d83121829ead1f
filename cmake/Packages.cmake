# Baking the art into packages, which lie beside the programs together with the font.

find_file(LATCHKEY_FONT NotoSans-Bold.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)
file(COPY_FILE "${LATCHKEY_FONT}" "${CMAKE_BINARY_DIR}/font.ttf" ONLY_IF_DIFFERENT)
set(LATCHKEY_DATADIR "${CMAKE_INSTALL_DATADIR}/latchkey")

# The packer itself uses every core.
set_property(GLOBAL PROPERTY JOB_POOLS baking=2)

set(LATCHKEY_KIT "${CMAKE_SOURCE_DIR}/art")
set(LATCHKEY_GAME_KIT "${LATCHKEY_KIT}" "${LATCHKEY_KIT}/screens" "${LATCHKEY_KIT}/sounds")

add_custom_target(packages)

# latchkey_package(<name> FOLDERS <folder>... [BORROWS <folder>...] [TEST_ONLY])
function(latchkey_package name)
    cmake_parse_arguments(PARSE_ARGV 1 arg TEST_ONLY "" "FOLDERS;BORROWS")
    set(package "${CMAKE_BINARY_DIR}/${name}.latchkey")
    if(LATCHKEY_PACKAGES_FROM)
        file(CREATE_LINK "${LATCHKEY_PACKAGES_FROM}/${name}.latchkey" "${package}" SYMBOLIC)
        return()
    endif()
    set(patterns ${arg_FOLDERS} ${arg_BORROWS})
    list(TRANSFORM patterns APPEND "/*.*")
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    add_custom_command(OUTPUT "${package}"
        COMMAND latchkey-pack "${package}" "${LATCHKEY_ART_CACHE}" ${arg_FOLDERS}
        DEPENDS latchkey-pack ${sources}
        COMMENT "Baking ${name}"
        JOB_POOL baking VERBATIM)
    add_custom_target(${name} ALL DEPENDS "${package}")
    if(NOT arg_TEST_ONLY)
        add_dependencies(packages ${name})
        install(FILES "${package}" DESTINATION "${LATCHKEY_DATADIR}")
    endif()
endfunction()
