"""The library's review across records, read through the package."""
from datetime import date

import escrivex
from conftest import TABELAS


def escreve_mes(g, alteracao_da_conta):
    g.Registro0000("006", 0, None, None, date(2024, 7, 1), date(2024, 7, 31), "Empresa Exemplo Ltda",
                   "11222333000181", "DF", 5300108, None, "00", 0)
    g.Registro0001(0)
    g.Registro0500(alteracao_da_conta, "01", "A", "5", "1.1.01", "Receitas", None, None)
    g.Registro0990()
    g.Registro9999()


# An account changed after the period: line 3 of the file.
DT_ALT = escrivex.Achado("DAT-0500-DT_ALT", "erro", 3, "0500", 'DT_ALT="01082024"', "",
                         "«DT_ALT» posterior ao fim do período: «01082024».")


def test_achados_da_geracao_e_so_dela(saida):
    with escrivex.Geracao(saida, TABELAS) as g:
        escreve_mes(g, date(2024, 8, 1))
        assert DT_ALT in g.achados
        assert [a.linha for a in g.achados] == sorted(a.linha for a in g.achados)
    # Closed, the generation keeps its findings, whatever opens next.
    achados = g.achados
    assert DT_ALT in achados
    assert "\tDAT-0500-DT_ALT\t«DT_ALT» posterior" in (saida / "conferencia.txt").read_bytes().decode("cp1252")
    with escrivex.Geracao(saida, TABELAS) as outra:
        assert outra.achados == ()
        escreve_mes(outra, date(2024, 7, 1))
    assert g.achados == achados
    assert DT_ALT.regra not in {a.regra for a in outra.achados}
    assert {a.severidade for a in achados} <= {"erro", "advertencia"}
