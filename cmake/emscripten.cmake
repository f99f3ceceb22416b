# The WebAssembly build with Debian's emscripten (3.1.6), included by the
# top-level CMakeLists.txt when the folder is configured with emcmake or with
# emscripten's toolchain file (scripts/web.sh). The programs are .js files
# beside their .wasm; ctest runs them under node.

# node runs the test programs. emcmake's own choice passes
# --experimental-wasm-threads, which node 20 refuses; and the loader that
# emscripten 3.1.6 writes fetches the .wasm with fetch() whenever there is
# one, which under node 18 and later cannot read a file path, so node's fetch
# is turned off. Set here rather than taken from the cache, so that a folder
# configured by plain emcmake runs its tests too.
find_program(QUINDOR_NODE NAMES node nodejs)
if(QUINDOR_NODE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUINDOR_NODE})
  execute_process(COMMAND ${QUINDOR_NODE} --no-experimental-fetch -e ""
    RESULT_VARIABLE quindor_sin_fetch OUTPUT_QUIET ERROR_QUIET)
  if(quindor_sin_fetch EQUAL 0)
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --no-experimental-fetch)
  endif()
endif()

# Linking runs emscripten's JavaScript optimiser, which needs the acorn
# parser; Debian installs node modules in /usr/share/nodejs, outside node's
# own search path. Given to every link, so that `cmake --build` works from any
# shell.
set(QUINDOR_NODE_PATH /usr/share/nodejs CACHE PATH
  "Where emscripten's tools find their node modules (acorn) while linking")
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${QUINDOR_NODE_PATH})

# Catching stays off, as emscripten has it, for the libraries and the page:
# with it on, every call with a destructor to run behind it goes out to
# JavaScript and back, which cost the page a third of its start. The game
# never catches; a throw there is a fault and ends the program. The tests do
# catch (the board layer reports a picture asked for out of range with
# std::out_of_range): they and Google Test turn it on for their own sources
# and links with this.
set(QUINDOR_CATCH -fexceptions)

# Code for the browser is compiled for size: the page's start is bound by
# the bytes it loads, validates and compiles, and the game's work is small.
add_compile_options(-Os)

# A link at -O3 runs emscripten's whole optimiser over each program: a
# fifth of the build's time for the test programs, which gain nothing from
# it. Everything links at -O1; the page's program asks for more itself
# (web/CMakeLists.txt).
add_link_options(-O1)
