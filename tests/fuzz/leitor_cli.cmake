# Fuzz target of the command-line tool's reader (tests/fuzz/leitor_cli.cpp), built only
# with clang, whose libFuzzer drives it. The reader's sources are compiled into the target
# itself, so that only they carry the coverage instrumentation. ctest runs it for
# ESCRIVEX_SEGUNDOS_FUZZ seconds from the corpus kept in the tree (read, never written:
# what it finds goes to the build folder); a crash fails the test, and its input, saved
# in the build folder, joins tests/fuzz/corpus/leitor_cli/ once the fault is mended.
if(CMAKE_CXX_COMPILER_ID MATCHES Clang)
  set(ESCRIVEX_SEGUNDOS_FUZZ 60 CACHE STRING "Seconds that ctest gives each fuzz target")
  get_target_property(fontes_leitor escrivex_cli_leitor SOURCES)
  get_target_property(pasta_leitor escrivex_cli_leitor SOURCE_DIR)
  list(TRANSFORM fontes_leitor PREPEND ${pasta_leitor}/ REGEX "^[^/]")
  add_executable(fuzz_leitor_cli ${CMAKE_CURRENT_LIST_DIR}/leitor_cli.cpp ${fontes_leitor})
  target_include_directories(fuzz_leitor_cli PRIVATE ${pasta_leitor})
  target_compile_options(fuzz_leitor_cli PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
  target_link_options(fuzz_leitor_cli PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_leitor_cli PRIVATE escrivex_comum escrivex_avisos)
  set(achados_fuzz ${CMAKE_CURRENT_BINARY_DIR}/fuzz/leitor_cli)
  file(MAKE_DIRECTORY ${achados_fuzz}/corpus)
  add_test(NAME fuzz_leitor_cli
    COMMAND fuzz_leitor_cli -max_total_time=${ESCRIVEX_SEGUNDOS_FUZZ} -timeout=10 -rss_limit_mb=2048
            -max_len=65536 -artifact_prefix=${achados_fuzz}/ ${achados_fuzz}/corpus
            ${CMAKE_CURRENT_LIST_DIR}/corpus/leitor_cli)
  set_tests_properties(fuzz_leitor_cli PROPERTIES TIMEOUT 600 LABELS fuzz)
endif()
