# Settings every target of the suite shares: warnings, strict string handling, sanitizers.

set(LEXORAMA_STRICT_STRING_DEFINES
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH)

if(LEXORAMA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

function(lexorama_defaults target)
    target_compile_definitions(${target} PRIVATE ${LEXORAMA_STRICT_STRING_DEFINES})
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(LEXORAMA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# lexorama_gtest(name SOURCES ... LIBS ...): a GoogleTest executable registered with CTest.
# GUI tests pass GUI so that the test main creates a QApplication.
function(lexorama_gtest name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    lexorama_defaults(${name})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE lexorama_test_main_gui ${ARG_LIBS})
    else()
        target_link_libraries(${name} PRIVATE lexorama_test_main ${ARG_LIBS})
    endif()
    target_compile_definitions(${name} PRIVATE LEXORAMA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
