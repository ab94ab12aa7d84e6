# Loading and look-ups of the dictionary classes over a generated data directory of the real
# dictionaries' shape (written at run time into a temporary directory, never into the tree).
add_executable(lexicon_dict_bench
    ${CMAKE_CURRENT_LIST_DIR}/dictionaries_bench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dictionary_data.cpp
    ${CMAKE_CURRENT_LIST_DIR}/prose.cpp)
lexorama_defaults(lexicon_dict_bench)
target_link_libraries(lexicon_dict_bench PRIVATE QVR_Lexicon benchmark::benchmark)
