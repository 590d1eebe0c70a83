# Installs the module's part of the build into a fresh folder and checks that it is a Maya module holding the three
# plug-ins and nothing else, all stripped, and that the host loads the exporter from it with MAYA_MODULE_PATH alone
# and exports. On Linux a plug-in needs no library but the C and C++ run-time, the host's and, in a build with them,
# the sanitizers'; on Windows every DLL that one imports is the system's or the host's, and none is MinGW's run-time.
# A prefix with a blank is refused, YRT_MODULE_PREFIX names the module's folder as another machine sees it, and an
# install of every part adds the library beside the module.
# cmake -DBUILD=dir -DPREFIX=dir -DVERSION=x.y.z.w -DPLUGINS=a;b;c -DHOST=program -DOBJDUMP=program [-DLIBRARY=ON]
#       [-DREADELF=program [-DSANITIZED=ON]] [-DWINDOWS=ON -DEMULATOR=command|argument -DSYSTEM_FOLDERS=a|b]
#       -P InstallModule.cmake
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
string(REPLACE "|" ";" SYSTEM_FOLDERS "${SYSTEM_FOLDERS}")

file(REMOVE_RECURSE "${PREFIX} blank")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix "${PREFIX} blank"
    RESULT_VARIABLE failed ERROR_VARIABLE refusal OUTPUT_QUIET)
if(NOT failed OR NOT refusal MATCHES "has a[ \n]+blank" OR EXISTS "${PREFIX} blank")
    message(FATAL_ERROR "An install into a prefix with a blank was not refused before it began: ${refusal}")
endif()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component module --prefix ${PREFIX}
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install --component module failed")
endif()

# The folder that the module file in `prefix` names, which should be `expected` as the machine that runs Maya
# spells it: on Windows with a drive and backslashes, where a path of this machine is one on Wine's drive Z:.
function(check_module_file prefix expected)
    if(WINDOWS)
        if(NOT expected MATCHES "^[A-Za-z]:")
            set(expected "Z:${expected}")
        endif()
        string(REPLACE "/" "\\" expected "${expected}")
    endif()
    file(READ ${prefix}/YRT.mod module)
    if(NOT module MATCHES "^\\+ YRT ([^ \n]+) ([^\n]+)\n$")
        message(FATAL_ERROR "YRT.mod is not one line \"+ YRT VERSION PATH\": ${module}")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
        message(FATAL_ERROR "YRT.mod gives version ${CMAKE_MATCH_1}, the plug-ins ${VERSION}")
    endif()
    if(NOT CMAKE_MATCH_2 STREQUAL expected)
        message(FATAL_ERROR "YRT.mod names the folder ${CMAKE_MATCH_2}, where it should name ${expected}")
    endif()
endfunction()
check_module_file(${PREFIX} ${PREFIX}/YRT)
set(folder ${PREFIX}/YRT)
if(NOT IS_DIRECTORY ${folder}/scripts)
    message(FATAL_ERROR "The module's folder ${folder} has no scripts/")
endif()

file(GLOB_RECURSE installed RELATIVE ${folder} ${folder}/*)
list(SORT installed)
set(expected ${PLUGINS})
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

# Nothing installed keeps its debugging sections.
foreach(file IN LISTS installed)
    execute_process(COMMAND ${OBJDUMP} -h ${folder}/${file} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[.]debug[_a-z]*" sections "${dump}")
    if(sections)
        message(FATAL_ERROR "The installed ${file} is not stripped: it has ${sections}")
    endif()
endforeach()

# A plug-in needs no shared library beyond the C and C++ run-time libraries and the host: no Lua, say.
if(READELF)
    foreach(plugin IN LISTS PLUGINS)
        execute_process(COMMAND ${READELF} -d ${folder}/plug-ins/${plugin} OUTPUT_VARIABLE dump
            COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCHALL "Shared library: [[][^]]+" needed "${dump}")
        list(TRANSFORM needed REPLACE "Shared library: [[]" "")
        if(NOT needed)
            message(FATAL_ERROR "readelf finds no libraries that ${plugin} needs:\n${dump}")
        endif()
        foreach(library IN LISTS needed)
            if(NOT library MATCHES "^(libstandin|libstdc[+][+]|libgcc_s|libc|libm|libdl|libpthread|ld-linux[-a-z0-9_]*)[.]so([.][0-9]+)?$"
               AND NOT (SANITIZED AND library MATCHES "^lib[a-z]*san[.]so"))
                message(FATAL_ERROR "${plugin} needs ${library}, which is no part of the C or C++ run-time")
            endif()
        endforeach()
    endforeach()
endif()

# Every DLL that a plug-in imports is the host's or the system's. MinGW's run-time is linked in: in Maya, a DLL of
# that name which another plug-in brought would serve this one too.
if(WINDOWS)
    foreach(plugin IN LISTS PLUGINS)
        execute_process(COMMAND ${OBJDUMP} -p ${folder}/plug-ins/${plugin} OUTPUT_VARIABLE dump
            COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
        list(TRANSFORM imports REPLACE "DLL Name: " "")
        foreach(library IN LISTS imports)
            string(TOLOWER ${library} name)
            if(name MATCHES "^lib(stdc[+][+]|gcc|winpthread)")
                message(FATAL_ERROR "${plugin} imports ${library}, a DLL of MinGW's run-time")
            endif()
            set(found OFF)
            foreach(place IN LISTS SYSTEM_FOLDERS)
                file(GLOB match ${place}/${library})
                if(match OR EXISTS ${place}/${name})
                    set(found ON)
                endif()
            endforeach()
            if(NOT found AND NOT name STREQUAL "standin.dll")
                message(FATAL_ERROR "${plugin} imports ${library}, which is neither the system's nor the host's")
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
string(REPLACE "\\" "/" loaded "${CMAKE_MATCH_2}")
if(failed OR NOT loaded STREQUAL "${folder}/plug-ins/${PLUGIN}" OR NOT EXISTS ${PREFIX}/box.yrt)
    message(FATAL_ERROR "The host did not load ${PLUGIN} from the module and export with it: ${out}${err}")
endif()
file(READ ${PREFIX}/box.yrt head LIMIT 5)
if(NOT head MATCHES "^[|]YRT_")
    message(FATAL_ERROR "The export from the module is no scene file: ${head}")
endif()
message(STATUS "The module in ${PREFIX} holds ${installed}, and the host loads ${loaded} from it")

# Laid out for another machine, the module names the folder that it will have there.
if(WINDOWS)
    set(elsewhere C:/Maya/modules)
else()
    set(elsewhere /opt/maya/modules)
endif()
file(REMOVE_RECURSE ${PREFIX}-elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} -E env YRT_MODULE_PREFIX=${elsewhere}
    ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}-elsewhere OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install with YRT_MODULE_PREFIX=${elsewhere} failed")
endif()
check_module_file(${PREFIX}-elsewhere ${elsewhere}/YRT)
if(LIBRARY AND NOT EXISTS ${PREFIX}-elsewhere/include/YRT/YRT.h)
    message(FATAL_ERROR "An install of every part put no library beside the module in ${PREFIX}-elsewhere")
endif()
