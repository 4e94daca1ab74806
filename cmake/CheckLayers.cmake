# Fails when a source file under src/ includes a header its folder may not include.
# Each folder names the folders it may include besides its own (not its subfolders); a
# folder with no rule fails too, so a new folder is given its place in the layers when it
# is made. Includes are written from src/ ("ui/canvas.h"). A folder named as allowed
# brings its subfolders; "*" allows everything. Run with -DSOURCE_DIR=<the source tree>.
cmake_minimum_required(VERSION 3.25)
set(rules
    "gamedata|"
    "save|gamedata"
    "cli|save gamedata"
    "ui|save gamedata"
    # The folder itself holds start-up and the table that joins the screens to the event loop.
    "screens|screens ui save gamedata"
    "screens/common|ui save gamedata"
    "screens/front|screens/common ui save gamedata"
    "screens/board|screens/common ui save gamedata"
    "screens/items|screens/common ui save gamedata"
    "screens/map|screens/common ui save gamedata"
    "screens/about|screens/common ui save gamedata"
    "screens/questions|screens/common ui save gamedata"
    "app|*")

foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(LENGTH parts n)
    set(allowed "")
    if(n GREATER 1)
        list(GET parts 1 allowed)
        string(REPLACE " " ";" allowed "${allowed}")
    endif()
    set("allowed_${folder}" "${allowed}")
    list(APPEND known "${folder}")
endforeach()

set(failures "")
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    if(NOT folder IN_LIST known)
        string(APPEND failures "src/${file}: the folder src/${folder} has no rule in cmake/CheckLayers.cmake\n")
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/src/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
        get_filename_component(target "${header}" DIRECTORY)
        set(ok FALSE)
        if(target STREQUAL folder)
            set(ok TRUE)
        endif()
        foreach(permitted IN LISTS allowed_${folder})
            string(LENGTH "${permitted}/" length)
            string(SUBSTRING "${target}/" 0 ${length} head)
            if(permitted STREQUAL "*" OR head STREQUAL "${permitted}/")
                set(ok TRUE)
            endif()
        endforeach()
        if(NOT ok)
            list(JOIN allowed_${folder} ", " may)
            if(may STREQUAL "")
                set(may "nothing")
            endif()
            string(APPEND failures "src/${file}: ${line}  (src/${folder} may include: ${may})\n")
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "An include crosses the layers:\n${failures}")
endif()
