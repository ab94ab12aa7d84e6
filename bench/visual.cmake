# The visualiser over a 1 MB Russian text: the page, the rich-text plan and its application, and
# both renderings through the window with the longest stall of its event loop.
if(TARGET scribe_visual)
    add_executable(visual_bench
        ${CMAKE_CURRENT_LIST_DIR}/visual_bench.cpp
        ${CMAKE_CURRENT_LIST_DIR}/dictionary_data.cpp
        ${CMAKE_CURRENT_LIST_DIR}/prose.cpp)
    lexorama_defaults(visual_bench)
    target_link_libraries(visual_bench PRIVATE scribe_visual benchmark::benchmark)
    target_compile_definitions(visual_bench PRIVATE LEXORAMA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
