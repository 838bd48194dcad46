file(REMOVE_RECURSE
  "libescrivex_apoio_testes.a"
)
