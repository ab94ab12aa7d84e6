# qvr lemmatize's analysis of tokens the dictionary lacks (compounds, ending guesses) over the
# real data directory; skipped when it is missing.
add_executable(lemmatize_bench lemmatize_bench.cpp prose.cpp data_directory.cpp core_main.cpp)
lexorama_defaults(lemmatize_bench)
target_link_libraries(lemmatize_bench PRIVATE qvr_cli_commands benchmark::benchmark)
