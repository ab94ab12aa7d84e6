# The editor's processing commands, find and replace over documents of several megabytes.
if(TARGET scribe_processing)
    add_executable(scribe_processing_bench ${CMAKE_CURRENT_LIST_DIR}/processing_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/prose.cpp)
    lexorama_defaults(scribe_processing_bench)
    target_link_libraries(scribe_processing_bench PRIVATE scribe_processing QVR_Lexicon benchmark::benchmark)
endif()

# The same commands applied to a real QPlainTextEdit (the widget's own insertion and undo record).
if(TARGET scribe_processing_ui)
    add_executable(scribe_processing_ui_bench ${CMAKE_CURRENT_LIST_DIR}/processing_ui_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/prose.cpp
        ${CMAKE_CURRENT_LIST_DIR}/gui_main.cpp)
    lexorama_defaults(scribe_processing_ui_bench)
    target_link_libraries(scribe_processing_ui_bench PRIVATE scribe_processing_ui QVR_Lexicon benchmark::benchmark)
endif()
