#----------------------------------------------------------------
# Generated CMake target import file for configuration "RelWithDebInfo".
#----------------------------------------------------------------

# Commands may need to know the format version.
set(CMAKE_IMPORT_FILE_VERSION 1)

# Import target "escrivex::escrivex" for configuration "RelWithDebInfo"
set_property(TARGET escrivex::escrivex APPEND PROPERTY IMPORTED_CONFIGURATIONS RELWITHDEBINFO)
set_target_properties(escrivex::escrivex PROPERTIES
  IMPORTED_LOCATION_RELWITHDEBINFO "${_IMPORT_PREFIX}/lib/libescrivex.so.1.2.1"
  IMPORTED_SONAME_RELWITHDEBINFO "libescrivex.so.1"
  )

list(APPEND _cmake_import_check_targets escrivex::escrivex )
list(APPEND _cmake_import_check_files_for_escrivex::escrivex "${_IMPORT_PREFIX}/lib/libescrivex.so.1.2.1" )

# Commands beyond this point should not need to know the version.
set(CMAKE_IMPORT_FILE_VERSION)
