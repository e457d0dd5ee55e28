# zelsim_library(<name> SOURCES <file>... [LINK <target>...]) makes the static library zelsim_<name>.
function(zelsim_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_library(zelsim_${name} STATIC ${arg_SOURCES})
    target_link_libraries(zelsim_${name} PUBLIC ${arg_LINK})
endfunction()

# zelsim_server(<name> SOURCES <file>... [LINK <target>...]) makes lib<name>.so, a component's library that exports
# its four entry points and nothing else.
function(zelsim_server name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_library(${name} MODULE ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE zelsim_platform ${arg_LINK})
    target_link_options(${name} PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/src/platform/com/server_exports.map)
endfunction()

# zelsim_test(<name> [QT] SOURCES <file>... [LINK <target>...]) makes the test program <name>_test.
# With QT it runs inside a QApplication on the offscreen platform.
function(zelsim_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;LINK")
    add_executable(${name}_test ${arg_SOURCES})
    target_link_libraries(${name}_test PRIVATE ${arg_LINK} $<IF:$<BOOL:${arg_QT}>,zelsim_qt_test_main,zelsim_test_main>)
    set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# zelsim_benchmark(<name> SOURCES <file>... [LINK <target>...]) makes the benchmark program <name>_bench.
function(zelsim_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_executable(${name}_bench ${arg_SOURCES})
    target_link_libraries(${name}_bench PRIVATE ${arg_LINK} benchmark::benchmark_main)
    target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/tests)
    set_target_properties(${name}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench/bin)
endfunction()
