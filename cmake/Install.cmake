# `cmake --install BUILD --prefix DIR` lays out a Maya module: DIR/YRT.mod, and DIR/YRT with the plug-ins in
# plug-ins/ and the MEL that ships in scripts/. Maya adds both folders to its search paths by itself. The stand-in,
# the tests and the tools are not part of it. What is installed is stripped.

set(YRT_MODULE_FOLDER YRT)

# Maya releases of the plug-ins' age take the module's folder as an absolute path, and the module's line parts its
# fields with blanks. A prefix with one would give a line that Maya cannot read, so it is refused before anything
# is installed.
install(CODE "
    if(CMAKE_INSTALL_PREFIX MATCHES \"[ \\t]\")
        message(FATAL_ERROR \"The prefix \\\"\${CMAKE_INSTALL_PREFIX}\\\" has a blank, which a module file \"
            \"cannot hold. Choose a prefix without one.\")
    endif()
    set(CMAKE_INSTALL_DO_STRIP ON)
")

foreach(plugin IN ITEMS sceneout scenein sceneinlegacy)
    if(TARGET ${plugin})
        get_target_property(type ${plugin} TYPE)
        if(type STREQUAL "MODULE_LIBRARY")
            install(TARGETS ${plugin} LIBRARY DESTINATION ${YRT_MODULE_FOLDER}/plug-ins)
        endif()
    endif()
endforeach()
# Windows looks for a plug-in's DLLs in the plug-in's own folder when it is loaded by its full path, as Maya does.
# Those of the host (standin.dll, in place of Maya's own) stay beside the host.
if(YRT_RUNTIME_LIBRARIES)
    install(FILES ${YRT_RUNTIME_LIBRARIES} DESTINATION ${YRT_MODULE_FOLDER}/plug-ins)
endif()
install(DIRECTORY DESTINATION ${YRT_MODULE_FOLDER}/scripts)

# The file is written at install time, when the prefix is known.
install(CODE "
    set(folder \"\${CMAKE_INSTALL_PREFIX}/${YRT_MODULE_FOLDER}\")
    file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/YRT.mod\" \"+ YRT ${PROJECT_VERSION} \${folder}\\n\")
    message(STATUS \"Module: \${CMAKE_INSTALL_PREFIX}/YRT.mod\")
")
