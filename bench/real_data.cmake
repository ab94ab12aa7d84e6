# Load time, resident memory and look-up speed of the real data directory (built by the
# lexorama_data target into the directory of the executables; skipped when it is missing).
add_executable(real_data_bench real_data_bench.cpp prose.cpp data_directory.cpp core_main.cpp)
lexorama_defaults(real_data_bench)
target_link_libraries(real_data_bench PRIVATE QVR_Lexicon benchmark::benchmark)
