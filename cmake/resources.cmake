# Turns assets/ into the resources/ folder beside the programs.

set(ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(RESOURCES ${PROJECT_BINARY_DIR}/resources)
set(resource_files)

function(copy_resource source path)
    add_custom_command(OUTPUT ${RESOURCES}/${path} DEPENDS ${source}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${RESOURCES}/${path} COMMENT "Packing ${path}" VERBATIM)
    set(resource_files ${resource_files} ${RESOURCES}/${path} PARENT_SCOPE)
endfunction()

set(font_folders share/fonts/truetype/smiley-sans share/fonts/truetype/wqy share/fonts/truetype share/fonts/TTF)
find_file(TITLE_FONT SmileySans-Oblique.ttf PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES ${font_folders} REQUIRED)
find_file(BODY_FONT wqy-microhei.ttc PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES ${font_folders} REQUIRED)
copy_resource(${TITLE_FONT} Fonts/title.ttf)
copy_resource(${BODY_FONT} Fonts/body.ttc)

macro(copy_resource_folder source path)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${ASSETS}/${source} ${ASSETS}/${source}/*)
    foreach(file ${files})
        copy_resource(${ASSETS}/${source}/${file} ${path}/${file})
    endforeach()
endmacro()

copy_resource_folder(shaders Shaders)
copy_resource_folder(profiles Data/GyroBaseData)

# assets/svg/Sprite/Icon/coin.svg becomes the resource "Sprite/Icon/coin".
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${ASSETS}/svg ${ASSETS}/svg/*.svg)
foreach(drawing ${drawings})
    cmake_path(REPLACE_EXTENSION drawing .png OUTPUT_VARIABLE picture)
    add_custom_command(OUTPUT ${RESOURCES}/${picture} DEPENDS ${ASSETS}/svg/${drawing}
        COMMAND ${RSVG_CONVERT} --output ${RESOURCES}/${picture} ${ASSETS}/svg/${drawing}
        COMMENT "Drawing ${picture}" VERBATIM)
    list(APPEND resource_files ${RESOURCES}/${picture})
endforeach()

# One run of the bake tool writes many files, so a stamp stands for them. Further arguments are its inputs.
function(bake_resources name command source)
    set(stamp ${RESOURCES}/.baked/${name})
    add_custom_command(OUTPUT ${stamp} DEPENDS spinwright-bake ${ARGN}
        COMMAND spinwright-bake ${command} ${source} ${RESOURCES}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp} COMMENT "Baking ${name}" VERBATIM)
    set(resource_files ${resource_files} ${stamp} PARENT_SCOPE)
endfunction()

file(GLOB tables CONFIGURE_DEPENDS ${ASSETS}/tables/*.txt)
bake_resources(tables tables ${ASSETS}/tables ${tables})
bake_resources(designs designs ${ASSETS}/tables ${ASSETS}/tables/designs.txt)
file(GLOB sounds CONFIGURE_DEPENDS ${ASSETS}/sound/*.txt)
foreach(sound ${sounds})
    cmake_path(GET sound STEM name)
    bake_resources(sound_${name} sound ${sound} ${sound})
endforeach()

add_custom_target(resources ALL DEPENDS ${resource_files})
