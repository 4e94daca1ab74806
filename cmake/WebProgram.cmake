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
    set(page_files index.html tevrin-page.js)
    foreach(file IN LISTS page_files)
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/packaging/web/${file}
                    $<TARGET_FILE_DIR:${target}>/${file}
            VERBATIM)
    endforeach()
endfunction()
