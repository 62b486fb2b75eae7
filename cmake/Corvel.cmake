include(GoogleTest)

# Adds every immediate child of DIR that has a CMakeLists.txt, in sorted order.
function(corvel_add_subdirectories dir)
  if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/${dir}"
       "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt")
      add_subdirectory("${dir}/${child}")
    endif()
  endforeach()
endfunction()

# The test programs of the modules that run threads (workers, asset loads, the backend service and
# its clients): their tests carry the label "threads", which the thread-sanitizer build runs.
set(CORVEL_THREADED_TESTS
    platform_async_tests platform_loop_tests platform_engine_tests
    platform_backend_service_tests platform_backend_client_tests corvel_backend_process_tests
    corvel_data_access_tests corvel_server_services_tests platform_animation_tests platform_audio_tests
    platform_localization_tests corvel_app_tests corvel_installers_tests)

# corvel_add_test(<name> SOURCES <files...> LIBS <targets...> [PROPERTIES <ctest properties...>])
# One GoogleTest executable; each TEST becomes its own ctest entry with a timeout.
function(corvel_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} corvel_test_common GTest::gmock GTest::gtest_main)
  set(labels unit)
  if(name IN_LIST CORVEL_THREADED_TESTS)
    set(labels threads)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 LABELS ${labels} ${T_PROPERTIES})
endfunction()

# corvel_add_bench(<name> SOURCES <files...> LIBS <targets...>)
function(corvel_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# corvel_add_fuzzer(<name> SOURCES <files...> LIBS <targets...>)
# Registered as a ctest entry that runs the fuzzer for a bounded time over its seed corpus.
function(corvel_add_fuzzer name)
  cmake_parse_arguments(F "" "SECONDS;CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT F_SECONDS)
    set(F_SECONDS 30)
  endif()
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  if(NOT TARGET corvel_fuzzers)
    add_custom_target(corvel_fuzzers)
  endif()
  add_dependencies(corvel_fuzzers ${name})
  set(args -max_total_time=${F_SECONDS} -rss_limit_mb=2048)
  if(F_CORPUS)
    list(APPEND args "${F_CORPUS}")
  endif()
  add_test(NAME ${name} COMMAND ${name} ${args})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 LABELS fuzz)
endfunction()

# corvel_screen_tests(<target>)
# The tests of a GoogleTest executable that opens windows: label "screen", run (and listed) on a
# virtual display of their own, one program at a time, since each starts its own X server; the
# leak checker leaves alone what the display's libraries keep until the end.
function(corvel_screen_tests target)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
                        "${PROJECT_SOURCE_DIR}/tests/platform/screen/under-display.sh")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 LABELS screen RESOURCE_LOCK display
                       ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/platform/screen/lsan.supp")
endfunction()
