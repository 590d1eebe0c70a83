# Installs the build into a fresh folder and checks that it is a Maya module holding the three plug-ins, the DLLs
# that they need on Windows and nothing else, and that the host loads the exporter from it with MAYA_MODULE_PATH
# alone and exports. A prefix with a blank is refused.
# cmake -DBUILD=dir -DPREFIX=dir -DVERSION=x.y.z.w -DPLUGINS=a;b;c -DLIBRARIES=d;e -DHOST=program
#       [-DEMULATOR=command|argument -DOBJDUMP=program -DSYSTEM_FOLDERS=a|b] -P InstallModule.cmake
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
string(REPLACE "|" ";" SYSTEM_FOLDERS "${SYSTEM_FOLDERS}")

file(REMOVE_RECURSE "${PREFIX} blank")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix "${PREFIX} blank"
    RESULT_VARIABLE failed ERROR_VARIABLE refusal OUTPUT_QUIET)
if(NOT failed OR NOT refusal MATCHES "has a[ \n]+blank" OR EXISTS "${PREFIX} blank")
    message(FATAL_ERROR "An install into a prefix with a blank was not refused before it began: ${refusal}")
endif()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

file(READ ${PREFIX}/YRT.mod module)
if(NOT module MATCHES "^\\+ YRT ([^ \n]+) ([^\n]+)\n$")
    message(FATAL_ERROR "YRT.mod is not one line \"+ YRT VERSION PATH\": ${module}")
endif()
set(version ${CMAKE_MATCH_1})
set(folder ${CMAKE_MATCH_2})
if(NOT version STREQUAL VERSION)
    message(FATAL_ERROR "YRT.mod gives version ${version}, the plug-ins ${VERSION}")
endif()
if(NOT IS_DIRECTORY ${folder}/scripts)
    message(FATAL_ERROR "The module's folder ${folder} has no scripts/")
endif()

file(GLOB_RECURSE installed RELATIVE ${folder} ${folder}/*)
list(SORT installed)
set(expected ${PLUGINS} ${LIBRARIES})
list(TRANSFORM expected PREPEND plug-ins/)
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "The module holds \"${installed}\", where it should hold \"${expected}\"")
endif()
file(GLOB outside RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT outside)
if(NOT outside STREQUAL "YRT;YRT.mod")
    message(FATAL_ERROR "Beside the module lie \"${outside}\"")
endif()

# Every DLL that a plug-in imports is the host's, the system's or beside it.
if(OBJDUMP)
    foreach(plugin IN LISTS PLUGINS)
        execute_process(COMMAND ${OBJDUMP} -p ${folder}/plug-ins/${plugin} OUTPUT_VARIABLE dump
            COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
        list(TRANSFORM imports REPLACE "DLL Name: " "")
        foreach(library IN LISTS imports)
            string(TOLOWER ${library} name)
            set(found OFF)
            foreach(place IN LISTS SYSTEM_FOLDERS ITEMS ${folder}/plug-ins)
                file(GLOB match ${place}/${library})
                if(match OR EXISTS ${place}/${name})
                    set(found ON)
                endif()
            endforeach()
            if(NOT found AND NOT name STREQUAL "standin.dll")
                message(FATAL_ERROR "${plugin} imports ${library}, which is neither the system's nor beside it")
            endif()
        endforeach()
    endforeach()
endif()

# The host of the build, with no search path for plug-ins: only the module leads it to the exporter.
set(script "${PREFIX}/export.mel")
file(WRITE ${script} "loadPlugin \"sceneout\";\nprint (\"from \" + `pluginInfo -q -path sceneout` + \"\\n\");\n"
    "polyCube -name box;\nfile -type \"YRT Export\" -exportAll \"${PREFIX}/box.yrt\";\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=MAYA_PLUG_IN_PATH MAYA_MODULE_PATH=${PREFIX}
    ${EMULATOR} ${HOST} -script ${script} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCH "from ([A-Za-z]:)?([^\r\n]*)" loaded "${out}")
set(loaded "${CMAKE_MATCH_2}")
if(failed OR NOT loaded STREQUAL "${folder}/plug-ins/${PLUGIN}" OR NOT EXISTS ${PREFIX}/box.yrt)
    message(FATAL_ERROR "The host did not load ${PLUGIN} from the module and export with it: ${out}${err}")
endif()
file(READ ${PREFIX}/box.yrt head LIMIT 5)
if(NOT head MATCHES "^[|]YRT_")
    message(FATAL_ERROR "The export from the module is no scene file: ${head}")
endif()
message(STATUS "The module in ${PREFIX} holds ${installed}, and the host loads ${loaded} from it")
