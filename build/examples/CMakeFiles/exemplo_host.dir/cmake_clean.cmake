file(REMOVE_RECURSE
  "CMakeFiles/exemplo_host.dir/exemplo_host.c.o"
  "CMakeFiles/exemplo_host.dir/exemplo_host.c.o.d"
  "exemplo_host"
  "exemplo_host.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang C)
  include(CMakeFiles/exemplo_host.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
