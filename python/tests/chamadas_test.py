"""Calls through the package: results, arguments, the generation's life, validators."""
import gc
import inspect

import pytest

import escrivex
from conftest import TABELAS


def test_cada_exportacao_da_lista_e_um_metodo_com_os_nomes_do_leiaute():
    registros = escrivex.biblioteca().registros
    assert len(registros) == 204
    for nome, e in registros.items():
        parametros = list(inspect.signature(getattr(escrivex.Geracao, "Registro" + nome)).parameters)
        assert parametros == ["self"] + [p.nome for p in e.parametros]
    assert list(inspect.signature(escrivex.Geracao.RegistroC170).parameters)[1:4] == ["NUM_ITEM", "COD_ITEM", "DESCR_COMPL"]


def test_chamada_recusada_traz_suas_mensagens(geracao, saida):
    r = geracao.Registro0001(7)
    assert not r
    assert r == escrivex.Resultado(False, ("-2   Indicador de movimento inválido : 7|",), (), ())
    # An overflow is an observation, and the line is still written, cut to the field's size.
    r = geracao.Registro0001(IND_MOV="00")
    assert r.gravada
    assert r.erros == ()
    assert r.observacoes == (
        "Indicador de movimento: \tQuantidade de caracteres maior que o permitido - Permitido: 1; Passados: 2",)
    assert r.linhas == ("|0001|0|",)
    assert (saida / "erro.txt").read_bytes().count(b"-2   Indicador de movimento inv\xe1lido : 7|") == 1


def test_o_inicio_traz_os_avisos_dos_arquivos_substituidos(saida):
    with escrivex.Geracao(saida, TABELAS) as g:
        assert g.inicio == escrivex.Resultado(True)
        g.Registro0001(0)
    with escrivex.Geracao(saida, TABELAS) as g:
        assert g.inicio.observacoes == (
            "\tO arquivo de SPED previamente existente foi substituído pelo novo arquivo gerado.",
            "\tO arquivo de LOG previamente existente foi substituído pelo novo arquivo gerado.",
        )


@pytest.mark.parametrize("chamada, mensagem", [
    (lambda g: g.Registro0001(), "missing a required argument: 'IND_MOV'"),
    (lambda g: g.Registro0001("0", "1"), "too many positional arguments"),
    (lambda g: g.Registro0990("0"), "too many positional arguments"),
    (lambda g: g.Registro0001("0", IND_MOV="1"), "multiple values for argument 'IND_MOV'"),
    (lambda g: g.Registro0001("0", ind_mov="0"), "unexpected keyword argument 'ind_mov'"),
    (lambda g: g.Registro0110_SEM_CAMPO05("1", "1", "1", "1"), "too many positional arguments"),
    (lambda g: g.registro("C100", "0"), "missing a required argument: 'IND_EMIT'"),
])
def test_argumentos_errados_sao_recusados_antes_da_chamada(geracao, saida, chamada, mensagem):
    with pytest.raises(TypeError, match=mensagem):
        chamada(geracao)
    geracao.fecha()
    # Nothing reached the library: no line, no trace, no count in the statistics.
    assert not (saida / "Tributal.txt").exists()
    assert not (saida / "erro.txt").exists()
    assert b"Registro " not in (saida / "log.txt").read_bytes()


def test_registro_pelo_nome(geracao):
    assert geracao.registro("RegistroA001", "1").linhas == ("|A001|1|",)
    assert geracao.registro("A990").linhas == ("|A990|2|",)
    with pytest.raises(ValueError, match="não há exportação RegistroX999"):
        geracao.registro("X999")


def test_linha_propria_do_hospedeiro(geracao, saida):
    assert geracao.Trata_SPED("|XXXX|ação|").linhas == ("|XXXX|ação|",)
    assert (saida / "Tributal.txt").read_bytes() == b"|XXXX|a\xe7\xe3o|\r\n"


def test_geracao_fechada_recusa_chamadas(saida):
    with escrivex.Geracao(saida, TABELAS) as g:
        assert g.aberta
    assert not g.aberta
    g.fecha()  # closing twice does nothing
    with pytest.raises(escrivex.GeracaoFechada):
        g.Registro0001("0")
    assert (saida / "log.txt").exists()


def test_fecha_mesmo_quando_o_bloco_levanta(saida):
    with pytest.raises(RuntimeError):
        with escrivex.Geracao(saida, TABELAS) as g:
            g.Registro0001("0")
            raise RuntimeError("interrompido")
    assert not g.aberta
    assert (saida / "log.txt").exists()
    with escrivex.Geracao(saida, TABELAS):
        pass


def test_geracao_descartada_e_fechada_com_aviso(saida, tmp_path):
    g = escrivex.Geracao(saida, TABELAS)
    assert g.Registro0001("0")
    with pytest.warns(ResourceWarning, match="geração descartada sem ser fechada"):
        del g
        gc.collect()
    assert (saida / "log.txt").exists()
    # The library has no generation open: the next one opens.
    with escrivex.Geracao(tmp_path, TABELAS) as g:
        assert g.Registro0001("0")


def test_inicio_que_falha_levanta_com_a_mensagem_da_biblioteca(tmp_path, saida):
    sem_tabelas = tmp_path / "sem tabelas"
    sem_tabelas.mkdir()
    casos = [
        (tmp_path / "não existe", TABELAS, f"Erro. Diretório de saída informado inexistente. {tmp_path}/não existe/"),
        (saida, sem_tabelas, f"Erro. O arquivo de entrada CFOP.RES não foi encontrado em {sem_tabelas}/cfop.res"),
    ]
    for pasta, tabelas, mensagem in casos:
        with pytest.raises(escrivex.ErroDeInicio) as e:
            escrivex.Geracao(pasta, tabelas)
        assert str(e.value) == mensagem
        assert e.value.mensagens == (mensagem,)
    # Nothing stays open: the next start works.
    with escrivex.Geracao(saida, TABELAS) as g:
        assert g.Registro0001("0")


def test_uma_geracao_por_vez(geracao, tmp_path):
    with pytest.raises(escrivex.ErroDeInicio, match="já há uma geração aberta"):
        escrivex.Geracao(tmp_path, TABELAS)
    assert geracao.aberta
    assert geracao.Registro0001("0")


@pytest.mark.parametrize("validador, valores, esperado", [
    ("vCNPJ", ("11222333000181",), True),
    ("vCNPJ", ("11.222.333/0001-81",), True),
    ("vCNPJ", ("11222333000182",), False),
    ("vCPF", (52998224725,), True),
    ("vCST_PIS", ("01",), True),
    ("vCST_PIS", (None,), False),
    ("vInscEst", ("110042490114", "SP"), True),
    ("vUF", ("SP",), True),
    ("vUF", ("XX",), False),
])
def test_validadores_respondem_bool(validador, valores, esperado):
    assert getattr(escrivex, validador)(*valores) is esperado


def test_validador_com_argumentos_errados():
    with pytest.raises(TypeError, match="vCNPJ: missing a required argument"):
        escrivex.vCNPJ()
    with pytest.raises(TypeError, match="vInscEst: too many positional arguments"):
        escrivex.vInscEst("1", "SP", "x")
    assert len(escrivex.biblioteca().validadores) == 108
