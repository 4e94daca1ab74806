# Fails when a source file includes a header of a layer above its own:
# save and gamedata include neither ui nor screens; ui includes no screens.
# Run with -DSOURCE_DIR=<the source tree>.
set(rules
    "src/save|ui/|screens/"
    "src/gamedata|ui/|screens/"
    "src/ui|screens/")
set(failures "")
foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(POP_FRONT parts dir)
    file(GLOB files "${SOURCE_DIR}/${dir}/*.h" "${SOURCE_DIR}/${dir}/*.cpp")
    foreach(file IN LISTS files)
        foreach(higher IN LISTS parts)
            file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"${higher}")
            foreach(line IN LISTS lines)
                string(APPEND failures "${file}: ${line}\n")
            endforeach()
        endforeach()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "A layer includes a higher one:\n${failures}")
endif()
