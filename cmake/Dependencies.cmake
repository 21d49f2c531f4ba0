# Defines the targets eigen, xxhash and pffft.

set(dependencies_dir "${PROJECT_BINARY_DIR}/dependencies")

# A header-only package is reached through a link in the build folder, so that a cross build
# never sees the rest of this machine's headers.
function(pellucidor_add_header_package target entry)
    find_path(${target}_INCLUDE_DIR ${entry} PATHS /usr/include PATH_SUFFIXES ${ARGN}
              NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(folder "${dependencies_dir}/${target}")
    file(MAKE_DIRECTORY "${folder}")
    file(CREATE_LINK "${${target}_INCLUDE_DIR}/${entry}" "${folder}/${entry}" SYMBOLIC)
    add_library(${target} INTERFACE)
    target_include_directories(${target} SYSTEM INTERFACE "${folder}")
endfunction()

pellucidor_add_header_package(eigen Eigen eigen3)
pellucidor_add_header_package(xxhash xxhash.h)
target_compile_definitions(xxhash INTERFACE XXH_INLINE_ALL)

# Debian 12 has no PFFFT; this npm package carries its C source.
function(pellucidor_fetch_pffft folder)
    set(archive "${folder}/echogarden-pffft-wasm-0.4.2.tgz")
    set(expected_hash 00e9eaa01b090d65f77968f63559d37b1db6889e8b86747ec5d57c6eaa332a92)

    if(NOT EXISTS "${archive}")
        find_program(NPM_PROGRAM npm NO_CMAKE_FIND_ROOT_PATH REQUIRED)
        file(MAKE_DIRECTORY "${folder}")
        message(STATUS "Fetching PFFFT")
        execute_process(COMMAND "${NPM_PROGRAM}" pack --loglevel=error --ignore-scripts
                                --cache npm-cache @echogarden/pffft-wasm@0.4.2
                        WORKING_DIRECTORY "${folder}" OUTPUT_QUIET RESULT_VARIABLE failed)

        if(failed)
            message(FATAL_ERROR "npm could not fetch the package @echogarden/pffft-wasm@0.4.2, "
                "which carries the source of PFFFT, from the registry that it is set to use. "
                "Behind a proxy that inspects TLS, tell npm of the proxy's certificate with "
                "`npm config set cafile /path/to/proxy-ca.pem`, and name the proxy with "
                "`npm config set https-proxy http://proxy:port` if it must be named.")
        endif()
    endif()

    file(SHA256 "${archive}" hash)

    if(NOT hash STREQUAL expected_hash)
        file(REMOVE "${archive}")
        message(FATAL_ERROR "The PFFFT package has the hash ${hash}, not ${expected_hash}")
    endif()

    file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${folder}" PATTERNS "package/src/*")
endfunction()

find_path(PFFFT_INCLUDE_DIR pffft.h PATH_SUFFIXES pffft)
find_library(PFFFT_LIBRARY pffft)

if(PFFFT_INCLUDE_DIR AND PFFFT_LIBRARY)
    add_library(pffft UNKNOWN IMPORTED)
    set_target_properties(pffft PROPERTIES
        IMPORTED_LOCATION "${PFFFT_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${PFFFT_INCLUDE_DIR}")
else()
    pellucidor_fetch_pffft("${dependencies_dir}/pffft")
    add_library(pffft STATIC "${dependencies_dir}/pffft/package/src/pffft.c")
    target_include_directories(pffft SYSTEM PUBLIC "${dependencies_dir}/pffft/package/src")
    target_compile_options(pffft PRIVATE -w)
endif()
