# The game on Windows: the main window and its session (in quindor_win), and
# quindor.exe with its resources. Included from win/CMakeLists.txt.
target_sources(quindor_win PRIVATE
  manijas_ventana.h
  principal/entrada.cpp
  principal/medidas.cpp
  principal/menus.cpp
  principal/pintura.cpp
  principal/procedimientos.cpp
  punteros.cpp punteros.h
  sesion_win.cpp sesion_win.h
  ventana_principal.cpp ventana_principal.h
)

# The icon file is written by quindor_ico, which runs on the build machine.
# Built natively here; when cross-compiling, scripts/windows builds it for the
# host first and passes its path.
set(QUINDOR_ICO_TOOL "" CACHE FILEPATH "quindor_ico built for the build machine (cross builds)")
set(QUINDOR_ICO_FILE ${CMAKE_CURRENT_BINARY_DIR}/quindor.ico)
if(QUINDOR_ICO_TOOL)
  set(_quindor_ico_cmd ${QUINDOR_ICO_TOOL})
elseif(NOT CMAKE_CROSSCOMPILING)
  add_executable(quindor_ico_win ${PROJECT_SOURCE_DIR}/packaging/ico.cpp)
  target_link_libraries(quindor_ico_win PRIVATE quindor_vista)
  set(_quindor_ico_cmd $<TARGET_FILE:quindor_ico_win>)
else()
  message(FATAL_ERROR "Cross-compiling quindor.exe needs -DQUINDOR_ICO_TOOL=<quindor_ico for this machine>: "
                      "scripts/windows builds one")
endif()
add_custom_command(OUTPUT ${QUINDOR_ICO_FILE}
  COMMAND ${_quindor_ico_cmd} ${QUINDOR_ICO_FILE}
  DEPENDS ${QUINDOR_ICO_TOOL}
  COMMENT "Writing quindor.ico"
  VERBATIM)

set(QUINDOR_MANIFEST_FILE ${CMAKE_CURRENT_SOURCE_DIR}/quindor.manifest)
configure_file(quindor.rc.in ${CMAKE_CURRENT_BINARY_DIR}/quindor.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/quindor.rc PROPERTIES
  OBJECT_DEPENDS "${QUINDOR_ICO_FILE};${QUINDOR_MANIFEST_FILE}")

add_executable(quindor WIN32 ${PROJECT_SOURCE_DIR}/app/main_win.cpp ${CMAKE_CURRENT_BINARY_DIR}/quindor.rc)
target_link_libraries(quindor PRIVATE quindor_win)
# wWinMain, a GUI program, one file that runs from any folder; stripped in
# Release, where nobody reads its symbols.
target_link_options(quindor PRIVATE -municode -mwindows -static $<$<CONFIG:Release>:-s>)
set_target_properties(quindor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# ctest reaches a test folder only through folders that enable testing; the
# top level does so after this folder.
if(QUINDOR_TESTS)
  enable_testing()
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/win ${CMAKE_BINARY_DIR}/tests/win)
endif()
