# The editor: detection, opening 20 MB files and typing into a 20 MB document.
if(TARGET qvr_scribe_core)
    add_executable(editor_bench ${CMAKE_CURRENT_LIST_DIR}/editor_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/prose.cpp
        ${CMAKE_CURRENT_LIST_DIR}/gui_main.cpp)
    lexorama_defaults(editor_bench)
    target_link_libraries(editor_bench PRIVATE qvr_scribe_core QVR_Lexicon benchmark::benchmark)
endif()
