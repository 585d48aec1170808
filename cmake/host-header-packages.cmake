# A cross build takes the header-only libraries (CLI11, nlohmann/json) from the host's
# packages. Their own package files would put the host's whole include folder before the
# target's system headers, so each library's headers are linked into a folder of their own
# and found through a small package file of this build.
function(kex_host_header_package package target folder)
  if(NOT EXISTS /usr/include/${folder})
    return()  # not installed: find_package reports it as usual
  endif()
  set(headers ${CMAKE_BINARY_DIR}/host-headers/${package})
  file(MAKE_DIRECTORY ${headers})
  if(NOT EXISTS ${headers}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${headers}/${folder} SYMBOLIC)
  endif()
  set(config ${CMAKE_BINARY_DIR}/host-packages/${package})
  file(WRITE ${config}/${package}Config.cmake
       "if(NOT TARGET ${target})\n"
       "  add_library(${target} INTERFACE IMPORTED)\n"
       "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${headers})\n"
       "endif()\n")
  set(${package}_DIR ${config} CACHE PATH "The package file of the host's ${package} headers" FORCE)
endfunction()

kex_host_header_package(CLI11 CLI11::CLI11 CLI)
kex_host_header_package(nlohmann_json nlohmann_json::nlohmann_json nlohmann)
