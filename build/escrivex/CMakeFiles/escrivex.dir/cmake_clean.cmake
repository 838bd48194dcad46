file(REMOVE_RECURSE
  "libescrivex.pdb"
  "libescrivex.so"
  "libescrivex.so.1"
  "libescrivex.so.1.2.1"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/escrivex.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
