# Tevrin.exe: a windowed program with its icon and version information as
# Windows resources. The toolchain file links every program statically.

enable_language(RC)

set(TEVRIN_ICO ${CMAKE_BINARY_DIR}/tevrin.ico)
add_custom_command(
    OUTPUT ${TEVRIN_ICO}
    COMMAND convert ${CMAKE_SOURCE_DIR}/resources/AICO.png -define icon:auto-resize=96,48,32,16 ${TEVRIN_ICO}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/AICO.png
    VERBATIM)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/tevrin.rc.in ${CMAKE_BINARY_DIR}/tevrin.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/tevrin.rc PROPERTIES OBJECT_DEPENDS ${TEVRIN_ICO})

target_sources(tevrin PRIVATE ${CMAKE_BINARY_DIR}/tevrin.rc)
set_target_properties(tevrin PROPERTIES OUTPUT_NAME Tevrin WIN32_EXECUTABLE ON)
target_sources(tevrin PRIVATE ${CMAKE_SOURCE_DIR}/src/app/windows_streams.cpp)
