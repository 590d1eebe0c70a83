# `cmake --install BUILD --prefix DIR` lays out a Maya module: DIR/YRT.mod, and DIR/YRT with the plug-ins in
# plug-ins/ and the MEL that ships in scripts/. Maya adds both folders to its search paths by itself. The stand-in,
# the tests and the tools are not part of it.

set(YRT_MODULE_FOLDER YRT)

foreach(plugin IN ITEMS sceneout scenein sceneinlegacy)
    if(TARGET ${plugin})
        get_target_property(type ${plugin} TYPE)
        if(type STREQUAL "MODULE_LIBRARY")
            install(TARGETS ${plugin} LIBRARY DESTINATION ${YRT_MODULE_FOLDER}/plug-ins)
        endif()
    endif()
endforeach()
install(DIRECTORY DESTINATION ${YRT_MODULE_FOLDER}/scripts)

# Maya releases of the plug-ins' age take the module's folder as an absolute path, so the file is written at
# install time, when the prefix is known.
install(CODE "
    set(folder \"\${CMAKE_INSTALL_PREFIX}/${YRT_MODULE_FOLDER}\")
    file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/YRT.mod\" \"+ YRT ${PROJECT_VERSION} \${folder}\\n\")
    message(STATUS \"Module: \${CMAKE_INSTALL_PREFIX}/YRT.mod\")
")
