# The two Windows programs, one code: Tevrin.exe, the windowed program a player
# double-clicks, and tevrin-cli.exe, the console program for Command Prompt,
# PowerShell and scripts. Each carries the icon, its version information and
# the application manifest as Windows resources. The toolchain file links every
# program statically.

enable_language(RC)

set(TEVRIN_ICO ${CMAKE_BINARY_DIR}/tevrin.ico)
set(TEVRIN_ICON_SIZES 16 24 32 48 64 128 256)
list(TRANSFORM TEVRIN_ICON_SIZES PREPEND ${CMAKE_SOURCE_DIR}/packaging/icons/ OUTPUT_VARIABLE TEVRIN_ICON_FILES)
list(TRANSFORM TEVRIN_ICON_FILES APPEND .png)
# ImageMagick keeps the 256-pixel image as PNG inside the icon, as Windows expects.
add_custom_command(
    OUTPUT ${TEVRIN_ICO}
    COMMAND convert ${TEVRIN_ICON_FILES} ${TEVRIN_ICO}
    DEPENDS ${TEVRIN_ICON_FILES}
    VERBATIM)
set(TEVRIN_MANIFEST ${CMAKE_SOURCE_DIR}/packaging/windows/tevrin.manifest)

# SDL's pkg-config flags would make every program windowed (-mwindows): each
# program here says itself which it is.
if(TARGET PkgConfig::SDL2)
    foreach(property INTERFACE_LINK_OPTIONS INTERFACE_LINK_LIBRARIES)
        get_target_property(flags PkgConfig::SDL2 ${property})
        if(flags)
            list(REMOVE_ITEM flags -mwindows)
            set_target_properties(PkgConfig::SDL2 PROPERTIES ${property} "${flags}")
        endif()
    endforeach()
endif()

# target: the CMake target; stem: the file name without .exe; windowed: ON for
# the windowed program, OFF for the console one.
function(tevrin_windows_program target stem windowed description)
    set(TEVRIN_EXE_STEM ${stem})
    set(TEVRIN_EXE_NAME ${stem}.exe)
    set(TEVRIN_EXE_DESCRIPTION ${description})
    set(rc ${CMAKE_BINARY_DIR}/${stem}.rc)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/tevrin.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${TEVRIN_ICO};${TEVRIN_MANIFEST}")
    target_sources(${target} PRIVATE ${rc} ${CMAKE_SOURCE_DIR}/src/app/windows_streams.cpp
                                     ${CMAKE_SOURCE_DIR}/src/app/console_windows.cpp)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${stem} WIN32_EXECUTABLE ${windowed})
    if(windowed)
        target_compile_definitions(${target} PRIVATE TEVRIN_WINDOWED)
    endif()
endfunction()

tevrin_windows_program(tevrin Tevrin ON "Tevrin, editor and trainer for Lands of Lore saved games")

add_executable(tevrin_console src/app/main.cpp)
target_link_libraries(tevrin_console PRIVATE tevrin_app tevrin_screens)
tevrin_windows_program(tevrin_console tevrin-cli OFF "Tevrin on the command line: dump, export, import and diff of saves")
