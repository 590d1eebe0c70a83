# The few shapes that the project's targets come in.

# Adds every source below the given folders to a target. In a unity build each folder is one
# translation unit, so file-local names must be distinct within a folder.
function(yrt_add_sources target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
        foreach(source IN LISTS sources)
            cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
            cmake_path(NORMAL_PATH relative)
            cmake_path(GET relative PARENT_PATH parent)
            string(MAKE_C_IDENTIFIER ${parent} group)
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        endforeach()
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# A GoogleTest program made of one folder of tests/. Further arguments are the libraries it links.
function(yrt_add_tests folder)
    string(TOLOWER ${folder}_tests target)
    add_executable(${target})
    yrt_add_sources(${target} ${folder})
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gmock_main)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${target} PRIVATE YRT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    if(NOT MSVC)
        target_compile_options(${target} PRIVATE -O0) # Tests take far longer to optimise than to run.
    endif()
    # Under an emulator the first program to start may wait for it to come up.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# All of a plug-in's folder but its entry points, as a library that tests and fuzzers can link too.
function(yrt_add_plugin_library name)
    add_library(${name} STATIC)
    yrt_add_sources(${name} .)
    get_target_property(sources ${name} SOURCES)
    list(FILTER sources EXCLUDE REGEX "/Entry\\.cpp$")
    set_target_properties(${name} PROPERTIES SOURCES "${sources}" CXX_VISIBILITY_PRESET hidden)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC yrt maya)
endfunction()

# yrt_add_plugin(name API_VERSION 201000 SOURCES file... [LIBRARIES target...])
# A Maya plug-in, plug-ins/<name>.so (.mll on Windows). SOURCES hold the entry points. API_VERSION is what the plug-in declares
# to the stand-in; an installed Maya's headers bring their own.
function(yrt_add_plugin name)
    cmake_parse_arguments(PARSE_ARGV 1 plugin "" API_VERSION "SOURCES;LIBRARIES")
    # Against an installed Maya, only the plug-ins of its generation: Maya 7, or Maya 2009 and 2010.
    set(legacy_plugin OFF)
    set(legacy_maya OFF)
    if(plugin_API_VERSION LESS 1000)
        set(legacy_plugin ON)
    endif()
    if(YRT_MAYA_API_VERSION LESS 1000)
        set(legacy_maya ON)
    endif()
    if(MAYA_LOCATION AND NOT legacy_plugin STREQUAL legacy_maya)
        message(STATUS "Not building ${name}, which is written for API ${plugin_API_VERSION}")
        return()
    endif()
    add_library(${name} MODULE ${plugin_SOURCES})
    if(NOT MAYA_LOCATION)
        target_compile_definitions(${name} PRIVATE MAYA_API_VERSION=${plugin_API_VERSION})
    endif()
    target_link_libraries(${name} PRIVATE ${plugin_LIBRARIES} maya)
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plug-ins)

    if(WIN32)
        set_target_properties(${name} PROPERTIES SUFFIX .mll)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Plugin.def)
    elseif(APPLE)
        set_target_properties(${name} PROPERTIES SUFFIX .bundle)
    else()
        set(exports ${PROJECT_SOURCE_DIR}/cmake/Plugin.map)
        target_link_options(${name} PRIVATE LINKER:--version-script=${exports})
        set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports})
    endif()
    if(MINGW)
        # MinGW's C++ run-time, its unwinder and its threads are linked in, not taken from libstdc++-6.dll,
        # libgcc_s_dw2-1.dll and libwinpthread-1.dll: in Maya another plug-in may have loaded other builds of those
        # names, and the first to load serves every module. No exception crosses between a plug-in and Maya, whose
        # API reports failures as an MStatus. PluginFrames.cpp gives the plug-in's unwinder its own frames.
        set(frames ${PROJECT_SOURCE_DIR}/cmake/PluginFrames.cpp)
        target_sources(${name} PRIVATE ${frames})
        set_source_files_properties(${frames} TARGET_DIRECTORY ${name} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        target_link_options(${name} PRIVATE -static)
    endif()
endfunction()
