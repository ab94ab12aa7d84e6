# The editor's statistics tables over a 2 MB text (the computation alone and through the window),
# and the morphology view listing 100,000 words.
if(TARGET scribe_analysis)
    add_executable(analysis_bench ${CMAKE_CURRENT_LIST_DIR}/analysis_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/prose.cpp
        ${CMAKE_CURRENT_LIST_DIR}/gui_main.cpp)
    lexorama_defaults(analysis_bench)
    target_link_libraries(analysis_bench PRIVATE scribe_analysis benchmark::benchmark)
    target_compile_definitions(analysis_bench PRIVATE LEXORAMA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
