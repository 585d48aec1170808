# The web page's build: the core and web/'s bindings compiled to WebAssembly by Emscripten's
# em++ (Debian's emscripten). Used with the project in web/: cmake -S web -B build-web
# -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake (script/web does it).
find_program(KEX_EMCC emcc REQUIRED)
# Emscripten's own platform file, beside the real emcc that the program on the path may link to.
get_filename_component(kex_emcc_real "${KEX_EMCC}" REALPATH)
get_filename_component(kex_emscripten_root "${kex_emcc_real}" DIRECTORY)
include("${kex_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
