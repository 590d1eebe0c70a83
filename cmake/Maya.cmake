# The target `maya` is what the plug-ins are built against: an installed Maya, or else the stand-in.
# MAYA_LOCATION comes from the cache or else from the environment, as Maya's own tools take it.

# Sets YRT_MAYA_API_VERSION from the devkit's header, and stops when no plug-in targets that API. The exporter is
# written for Maya 2009 and the importer for 2010, and each serves the other release too; the legacy importer is
# written for Maya 7.
function(yrt_read_maya_api header)
    file(STRINGS ${header} line REGEX "^[ \t]*#[ \t]*define[ \t]+MAYA_API_VERSION[ \t]+[0-9]+")
    if(NOT line MATCHES "MAYA_API_VERSION[ \t]+([0-9]+)")
        message(FATAL_ERROR "${header} does not define MAYA_API_VERSION: is MAYA_LOCATION a Maya devkit?")
    endif()
    set(api ${CMAKE_MATCH_1})
    if(NOT (api GREATER_EQUAL 200900 AND api LESS 201100) AND NOT (api GREATER_EQUAL 700 AND api LESS 800))
        message(FATAL_ERROR "The Maya in ${MAYA_LOCATION} has API version ${api}, which no plug-in targets: "
            "sceneout and scenein are written for 200900 to 201099 (Maya 2009 and 2010), sceneinlegacy for 700 "
            "to 799 (Maya 7).")
    endif()
    message(STATUS "Building the plug-ins against Maya API ${api} in ${MAYA_LOCATION}")
    set(YRT_MAYA_API_VERSION ${api} PARENT_SCOPE)
endfunction()

add_library(maya INTERFACE)

if(MAYA_LOCATION)
    find_path(YRT_MAYA_INCLUDE_DIR maya/MTypes.h PATHS ${MAYA_LOCATION} PATH_SUFFIXES include devkit/include
        NO_DEFAULT_PATH REQUIRED)
    yrt_read_maya_api(${YRT_MAYA_INCLUDE_DIR}/maya/MTypes.h)
    target_include_directories(maya SYSTEM INTERFACE ${YRT_MAYA_INCLUDE_DIR})
    foreach(library IN ITEMS OpenMayaFX OpenMayaAnim OpenMaya Foundation)
        find_library(YRT_MAYA_${library}_LIBRARY ${library} PATHS ${MAYA_LOCATION}
            PATH_SUFFIXES lib Maya.app/Contents/MacOS NO_DEFAULT_PATH REQUIRED)
        target_link_libraries(maya INTERFACE ${YRT_MAYA_${library}_LIBRARY})
    endforeach()
    target_compile_definitions(maya INTERFACE _BOOL REQUIRE_IOSTREAM
        $<$<PLATFORM_ID:Windows>:NT_PLUGIN> $<$<PLATFORM_ID:Linux>:LINUX> $<$<PLATFORM_ID:Darwin>:OSMac_>)
else()
    add_subdirectory(host)
    target_link_libraries(maya INTERFACE standin)
endif()
