# The target `maya` is what the plug-ins are built against: an installed Maya, or else the stand-in.

add_library(maya INTERFACE)

if(MAYA_LOCATION)
    find_path(YRT_MAYA_INCLUDE_DIR maya/MFn.h PATHS ${MAYA_LOCATION} PATH_SUFFIXES include devkit/include
        NO_DEFAULT_PATH REQUIRED)
    target_include_directories(maya SYSTEM INTERFACE ${YRT_MAYA_INCLUDE_DIR})
    foreach(library IN ITEMS OpenMayaFX OpenMayaAnim OpenMaya Foundation)
        find_library(YRT_MAYA_${library}_LIBRARY ${library} PATHS ${MAYA_LOCATION}
            PATH_SUFFIXES lib Maya.app/Contents/MacOS NO_DEFAULT_PATH REQUIRED)
        target_link_libraries(maya INTERFACE ${YRT_MAYA_${library}_LIBRARY})
    endforeach()
    target_compile_definitions(maya INTERFACE _BOOL REQUIRE_IOSTREAM
        $<$<PLATFORM_ID:Windows>:NT_PLUGIN> $<$<PLATFORM_ID:Linux>:LINUX> $<$<PLATFORM_ID:Darwin>:OSMac_>)
elseif(WIN32)
    # The stand-in does not run on Windows. Its headers still let the plug-ins' sources be compiled.
    target_include_directories(maya INTERFACE ${PROJECT_SOURCE_DIR}/host/include)
else()
    add_subdirectory(host)
    target_link_libraries(maya INTERFACE standin)
endif()
