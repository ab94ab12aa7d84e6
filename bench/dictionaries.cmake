# Loading and look-ups of the dictionary classes over a generated data directory of the real
# dictionaries' shape (written at run time into a temporary directory, never into the tree).
add_executable(lexicon_dict_bench
    ${CMAKE_CURRENT_LIST_DIR}/dictionaries_bench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dictionary_data.cpp
    ${CMAKE_CURRENT_LIST_DIR}/prose.cpp)
lexorama_defaults(lexicon_dict_bench)
target_link_libraries(lexicon_dict_bench PRIVATE QVR_Lexicon benchmark::benchmark)

# hunspell's stemmer over the same prose, for comparison (built when libhunspell-dev is there;
# the dictionary comes from hunspell-ru).
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_check_modules(HUNSPELL QUIET IMPORTED_TARGET hunspell)
endif()
if(HUNSPELL_FOUND AND EXISTS /usr/share/hunspell/ru_RU.dic)
    add_executable(hunspell_stem_bench ${CMAKE_CURRENT_LIST_DIR}/hunspell_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/prose.cpp)
    lexorama_defaults(hunspell_stem_bench)
    target_link_libraries(hunspell_stem_bench PRIVATE QVR_Lexicon PkgConfig::HUNSPELL benchmark::benchmark)
endif()
