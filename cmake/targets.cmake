# How layers and programs are declared. Sources are found by folder, so adding a file needs no edit here.

# The lower layers seldom change and carry the scripted plays, so the dev preset optimises them.
set(ASTERON_OPTIMISED_LAYERS base engine core)

function(asteron_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# asteron_layer(NAME FOLDERS ... [USES layer ...] [LINKS library ...])
# Components and server actions register themselves, so a layer is linked whole, never picked from an archive.
function(asteron_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;LINKS" ${ARGN})
    asteron_sources(sources ${LAYER_FOLDERS})

    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${LAYER_USES} ${LAYER_LINKS})
    if(NOT sources)
        return()
    endif()

    add_library(${name}-objects OBJECT ${sources})
    target_include_directories(${name}-objects PRIVATE $<TARGET_PROPERTY:${name},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(${name}-objects PRIVATE $<TARGET_PROPERTY:${name},INTERFACE_COMPILE_OPTIONS>)
    target_compile_definitions(${name}-objects PRIVATE $<TARGET_PROPERTY:${name},INTERFACE_COMPILE_DEFINITIONS>)
    target_link_libraries(${name}-objects PRIVATE ${LAYER_LINKS})
    target_precompile_headers(${name}-objects PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
    if(name IN_LIST ASTERON_OPTIMISED_LAYERS)
        target_compile_options(${name}-objects PRIVATE $<$<CONFIG:Dev>:-O1>)
    endif()
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}-objects>)
endfunction()

# asteron_program(NAME SOURCES ... USES layer-or-library ...)
function(asteron_program name)
    cmake_parse_arguments(PROGRAM "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE ${PROGRAM_USES})
endfunction()
