# `cmake --install BUILD --component module --prefix DIR` lays out a Maya module: DIR/YRT.mod, and DIR/YRT with the
# plug-ins in plug-ins/ and the MEL that ships in scripts/. Maya adds both folders to its search paths by itself. The
# stand-in, the tests and the tools are not part of it. What is installed is stripped. The plug-ins need no DLL
# beside them: on Windows they carry MinGW's run-time in them (see yrt_add_plugin).

set(YRT_MODULE_FOLDER YRT)

# YRT.mod names the module's folder as the machine that runs Maya sees it: below the prefix, or below
# $ENV{YRT_MODULE_PREFIX} when the module is laid out for another machine. On Windows it is spelled as Windows spells
# it; a path of this machine, in a cross build, is one of Wine's drive Z:, which is this machine's root.
# Maya releases of the plug-ins' age take the folder as an absolute path, and the module's line parts its fields
# with blanks. A prefix with one would give a line that Maya cannot read, so it is refused before anything is
# installed.
install(CODE "
    set(yrt_module_prefix \"\${CMAKE_INSTALL_PREFIX}\")
    if(DEFINED ENV{YRT_MODULE_PREFIX})
        set(yrt_module_prefix \"\$ENV{YRT_MODULE_PREFIX}\")
    endif()
    if(yrt_module_prefix MATCHES \"[ \t]\")
        message(FATAL_ERROR \"The prefix \\\"\${yrt_module_prefix}\\\" has a blank, which a module file \"
            \"cannot hold. Choose a prefix without one.\")
    endif()
    set(yrt_module_folder \"\${yrt_module_prefix}/${YRT_MODULE_FOLDER}\")
    set(CMAKE_INSTALL_DO_STRIP ON)
" COMPONENT module)
if(WIN32)
    install(CODE "
        if(NOT yrt_module_folder MATCHES \"^[A-Za-z]:\")
            set(yrt_module_folder \"Z:\${yrt_module_folder}\")
        endif()
        string(REPLACE \"/\" \"\\\\\" yrt_module_folder \"\${yrt_module_folder}\")
    " COMPONENT module)
endif()

foreach(plugin IN ITEMS sceneout scenein sceneinlegacy)
    if(TARGET ${plugin})
        get_target_property(type ${plugin} TYPE)
        if(type STREQUAL "MODULE_LIBRARY")
            install(TARGETS ${plugin} LIBRARY DESTINATION ${YRT_MODULE_FOLDER}/plug-ins COMPONENT module)
        endif()
    endif()
endforeach()
install(DIRECTORY DESTINATION ${YRT_MODULE_FOLDER}/scripts COMPONENT module)

# The file is written at install time, when the prefix is known.
install(CODE "
    file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/YRT.mod\" \"+ YRT ${PROJECT_VERSION} \${yrt_module_folder}\\n\")
    message(STATUS \"Module: \${CMAKE_INSTALL_PREFIX}/YRT.mod\")
" COMPONENT module)
