# Runs scripts/install-packages with stand-ins for apt-get, dpkg-query and sudo that report one package missing, and
# checks how it meets a lock that another package manager holds: it waits, says so, and gives up after its bound.
# cmake -DSOURCE=dir -DWORK=dir -P SetUp.cmake
cmake_policy(VERSION 3.25)

set(tools ${WORK}/tools)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${tools})
# Fails on a lock as many times as the file `locked` says, or else as `failure` says.
file(WRITE ${tools}/apt-get [=[#!/usr/bin/env bash
work=$(dirname "$0")/..
echo "$*" >>"$work/calls"
locked=$(cat "$work/locked")
if ((locked > 0)); then
    echo $((locked - 1)) >"$work/locked"
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
    exit 100
fi
if [[ -s $work/failure ]]; then cat "$work/failure" >&2; exit 100; fi
]=])
file(WRITE ${tools}/dpkg-query "#!/usr/bin/env bash\n[[ \${!#} == strace ]] || echo installed\n")
file(WRITE ${tools}/sudo "#!/usr/bin/env bash\nexec \"$@\"\n")
file(CHMOD ${tools}/apt-get ${tools}/dpkg-query ${tools}/sudo PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(waiting "holds apt's lock: waiting up to")
# Calls held, the failure after them, the bound, the result, what is said, and the calls of apt-get, where "+" after
# a call is one or more of them.
set(cases
    "2||30|0|${waiting}|update -qq,update -qq,update -qq,install -y -qq --no-install-recommends strace"
    "1000||2|100|still holds apt's lock after 2 seconds|update -qq,update -qq+"
    "0|E: Unable to locate package strace|30|100|Unable to locate package|update -qq")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 locked)
    list(GET case 1 failure)
    list(GET case 2 bound)
    list(GET case 3 expected)
    list(GET case 4 said)
    list(GET case 5 calls)
    file(WRITE ${WORK}/locked ${locked})
    file(WRITE ${WORK}/failure "${failure}")
    file(REMOVE ${WORK}/calls)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=${tools}:$ENV{PATH} YRT_APT_LOCK_WAIT=${bound}
        ${SOURCE}/scripts/install-packages RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REPLACE " " "[ \n]+" pattern "${said}")
    if(NOT result EQUAL expected OR NOT err MATCHES "${pattern}")
        message(FATAL_ERROR "With the lock held for ${locked} calls and a bound of ${bound} seconds, "
            "install-packages ended with ${result}, not ${expected}, and said:\n${out}${err}")
    endif()
    string(REGEX MATCHALL "${waiting}" told "${err}")
    list(LENGTH told told)
    if((locked AND NOT told EQUAL 1) OR (NOT locked AND told))
        message(FATAL_ERROR "install-packages said ${told} times that it waits:\n${err}")
    endif()
    file(READ ${WORK}/calls made)
    string(REPLACE "," "\n" pattern "^${calls}\n$")
    string(REPLACE "+" "(\n[^\n]+)*" pattern "${pattern}")
    if(NOT made MATCHES "${pattern}")
        message(FATAL_ERROR "apt-get was called as:\n${made}where \"${calls}\" was expected")
    endif()
endforeach()
