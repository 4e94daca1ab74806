# Tevrin in the browser, built with Emscripten: tevrin.js and tevrin.wasm, loaded by
# the page in packaging/web/. Included before the targets are made.

# The save engine and the JSON reader report with exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The program's own event loop and its modal waits run as written: ASYNCIFY lets
# them hand the browser its turn (emscripten_sleep) and resume where they were.
# The page starts the program itself (INVOKE_RUN=0) once its stored saves are
# back in the file system, and is told when it ends.
function(tevrin_web_program target)
    target_link_options(${target} PRIVATE
        -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
        -sENVIRONMENT=web -sINVOKE_RUN=0 -sEXIT_RUNTIME=1
        -sFORCE_FILESYSTEM=1 -lidbfs.js
        "-sEXPORTED_RUNTIME_METHODS=['FS','callMain','ccall']"
        "-sEXPORTED_FUNCTIONS=['_main','_tevrin_drop']")
    # The page's own files beside the program, copied again when they change.
    set(copies)
    foreach(file index.html tevrin-page.js)
        set(copy ${CMAKE_CURRENT_BINARY_DIR}/${file})
        add_custom_command(OUTPUT ${copy}
            COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/web/${file} ${copy}
            DEPENDS ${PROJECT_SOURCE_DIR}/packaging/web/${file}
            VERBATIM)
        list(APPEND copies ${copy})
    endforeach()
    add_custom_target(tevrin_page DEPENDS ${copies})
    add_dependencies(${target} tevrin_page)
endfunction()
