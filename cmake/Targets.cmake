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
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300)
endfunction()

# yrt_add_plugin(name API_VERSION 201000 SOURCES file... [LIBRARIES target...])
# A Maya plug-in, plug-ins/<name>.so. SOURCES hold the entry points, which are compiled for that version of
# the API; code that tests or other builds of the plug-in share belongs in one of the LIBRARIES.
function(yrt_add_plugin name)
    cmake_parse_arguments(PARSE_ARGV 1 plugin "" API_VERSION "SOURCES;LIBRARIES")
    add_library(${name} MODULE ${plugin_SOURCES})
    target_compile_definitions(${name} PRIVATE MAYA_API_VERSION=${plugin_API_VERSION})
    target_link_libraries(${name} PRIVATE ${plugin_LIBRARIES} standin)
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plug-ins)
    if(NOT WIN32)
        set(exports ${PROJECT_SOURCE_DIR}/cmake/Plugin.map)
        target_link_options(${name} PRIVATE LINKER:--version-script=${exports})
        set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports})
    endif()
endfunction()
