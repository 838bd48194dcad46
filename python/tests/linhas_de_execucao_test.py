"""Threads: each reads what its own calls left, whatever the others call meanwhile."""
import threading

import escrivex
from escrivex import _biblioteca


def test_cada_resultado_e_da_propria_chamada(geracao):
    # Another part of the host calls the library straight, outside the package's lock.
    biblioteca = escrivex.biblioteca()
    rejeitada = biblioteca.registros["0001"].funcao
    parar = threading.Event()

    def de_fora():
        while not parar.is_set():
            _biblioteca.chama(rejeitada, [b"7"])

    outra = threading.Thread(target=de_fora)
    outra.start()
    alheios = []
    try:
        for i in range(3000):
            r = geracao.Registro0190(f"U{i}", "Unidade")
            if r.linhas != (f"|0190|U{i}|Unidade|",) or r.erros:
                alheios.append((i, r))
    finally:
        parar.set()
        outra.join()
    assert alheios == []
