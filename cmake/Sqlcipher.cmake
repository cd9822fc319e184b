# SQLCipher 4 from the pinned amalgamation that scripts/setup fetches into a
# cache folder outside the source tree. Never commit that source.
if(DEFINED ENV{PELORA_DEPS})
  set(_deps $ENV{PELORA_DEPS})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(_deps $ENV{XDG_CACHE_HOME}/pelora-deps)
else()
  set(_deps $ENV{HOME}/.cache/pelora-deps)
endif()
set(PELORA_SQLCIPHER_DIR ${_deps}/sqlcipher-4.5.5 CACHE PATH "Folder with SQLCipher's sqlite3.c")
if(NOT EXISTS ${PELORA_SQLCIPHER_DIR}/sqlite3.c)
  message(FATAL_ERROR "SQLCipher amalgamation not found in ${PELORA_SQLCIPHER_DIR}: run scripts/setup")
endif()

add_library(sqlcipher STATIC ${PELORA_SQLCIPHER_DIR}/sqlite3.c)
target_include_directories(sqlcipher SYSTEM PUBLIC ${PELORA_SQLCIPHER_DIR})
target_compile_definitions(sqlcipher
  PUBLIC
    SQLITE_HAS_CODEC
  PRIVATE
    SQLCIPHER_CRYPTO_OPENSSL
    SQLITE_TEMP_STORE=2
    SQLITE_THREADSAFE=1
    SQLITE_DQS=0
    SQLITE_DEFAULT_MEMSTATUS=0
    SQLITE_ENABLE_FTS5
    SQLITE_ENABLE_RTREE
    SQLITE_ENABLE_DBSTAT_VTAB
    SQLITE_ENABLE_STAT4
    SQLITE_USE_URI=1
    SQLITE_OMIT_LOAD_EXTENSION)
# Third-party C: no sanitizers (they slow every test), no warnings of ours.
target_compile_options(sqlcipher PRIVATE -O2 -g0 -w -fno-sanitize=all)
target_link_libraries(sqlcipher PUBLIC OpenSSL::Crypto Threads::Threads ${CMAKE_DL_LIBS} m)
