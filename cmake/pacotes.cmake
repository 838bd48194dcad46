# The release archives, made by CPack from the install rules: for Windows a ZIP (the DLL,
# its import library, its module-definition file with a README that says how MSVC makes
# its own import library from it, the headers, the Pascal unit and the C# class); for
# Linux a .tar.gz and a .deb (the shared library, the command-line tool, the headers, the
# CMake and pkg-config files, the bindings under share/escrivex).
#     cpack --config build/CPackConfig.cmake -B build/pacotes
set(CPACK_PACKAGE_NAME escrivex)
set(CPACK_PACKAGE_VENDOR Escrivex)
set(CPACK_PACKAGE_CONTACT "Escrivex <escrivex@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Writes the EFD-Contribuicoes bookkeeping file")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/pacotes)
set(CPACK_STRIP_FILES OFF)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win32)
else()
  set(CPACK_GENERATOR TGZ DEB)
  set(CPACK_SYSTEM_NAME Linux-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION libs)
  # The dependencies from the libraries that the programs are linked with.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
