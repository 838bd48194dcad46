"""The library's messages, routed to Python."""
import logging

import pytest

import escrivex
from conftest import TABELAS
from escrivex import _biblioteca

SEM_GERACAO = "-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro"


def linha_sem_geracao():
    """A line of the host's own written with no generation open: the library says so."""
    _biblioteca.chama(escrivex.biblioteca().Trata_SPED, [b"|X|"])


def test_por_padrao_vao_ao_logging(caplog):
    with caplog.at_level(logging.ERROR, logger="escrivex"):
        linha_sem_geracao()
    assert [(r.name, r.levelno, r.getMessage()) for r in caplog.records] == [("escrivex", logging.ERROR, SEM_GERACAO)]


def test_validador_das_tabelas_fora_da_geracao_levanta_sem_registrar(caplog):
    # A reference-table validator needs a generation: the library's refusal is raised, and
    # neither logged nor passed to the message function.
    recebidas = []
    anterior = escrivex.define_mensagens(recebidas.append)
    try:
        with caplog.at_level(logging.ERROR, logger="escrivex"):
            for validador in (escrivex.vCOD_CFOP, escrivex.vCOD_NCM, escrivex.vCOD_PAIS, escrivex.vCod_Municipio):
                with pytest.raises(escrivex.ChamadaRecusada) as e:
                    validador("5102")
                assert str(e.value) == f"{validador.__name__}: {SEM_GERACAO}"
                assert e.value.mensagens == (SEM_GERACAO,)
    finally:
        escrivex.define_mensagens(anterior)
    assert caplog.records == []
    assert recebidas == []
    # The others answer outside a generation, as ever.
    assert escrivex.vCST_PIS("01") is True
    assert escrivex.vCNPJ("11222333000182") is False


def test_validador_das_tabelas_dentro_da_geracao_responde(geracao):
    assert escrivex.vCOD_CFOP("5102") is True
    assert escrivex.vCOD_CFOP("0000") is False
    assert escrivex.vCOD_PAIS("1058") is True


def test_uma_funcao_dada_recebe_o_texto_e_a_anterior_volta():
    recebidas = []
    anterior = escrivex.define_mensagens(recebidas.append)
    try:
        linha_sem_geracao()
    finally:
        assert escrivex.define_mensagens(anterior) == recebidas.append
    assert recebidas == [SEM_GERACAO]
    with pytest.raises(TypeError):
        escrivex.define_mensagens("não chamável")


def test_a_da_geracao_vale_enquanto_ela_esta_aberta(tmp_path, caplog):
    pasta = tmp_path / "saída"
    pasta.mkdir()
    recebidas = []
    with escrivex.Geracao(pasta, TABELAS, mensagens=recebidas.append) as g:
        # The output folder disappears: the line cannot be written, and the call says so.
        pasta.rmdir()
        r = g.Registro0001("0")
        assert not r
        assert r.erros == (f"Erro ao tentar escrever no arquivo {pasta}/Tributal.txt",)
    assert recebidas == [
        f"Erro ao tentar escrever no arquivo {pasta}/Tributal.txt",
        f"Erro ao tentar escrever no arquivo {pasta}/erro.txt",
        f"Erro ao tentar escrever no arquivo {pasta}/log.txt",
    ]
    with caplog.at_level(logging.ERROR, logger="escrivex"):
        linha_sem_geracao()
    assert [r.getMessage() for r in caplog.records] == [SEM_GERACAO]


def test_a_da_geracao_que_nao_abre_tambem_volta(tmp_path):
    recebidas = []
    with pytest.raises(escrivex.ErroDeInicio):
        escrivex.Geracao(tmp_path / "não existe", TABELAS, mensagens=recebidas.append)
    assert recebidas == [f"Erro. Diretório de saída informado inexistente. {tmp_path}/não existe/"]
    linha_sem_geracao()
    assert len(recebidas) == 1


def test_uma_funcao_que_levanta_nao_atravessa_a_biblioteca(caplog, saida):
    def falha(texto):
        raise RuntimeError("caixa quebrada")

    escrivex.define_mensagens(falha)
    with caplog.at_level(logging.ERROR, logger="escrivex"):
        linha_sem_geracao()
        # The start still reports its own failure, not the function's.
        with pytest.raises(escrivex.ErroDeInicio, match="CFOP.RES"):
            escrivex.Geracao(saida, saida)
    assert [r.getMessage() for r in caplog.records] == ["a função de mensagens falhou"] * 2
    assert all(r.exc_info[0] is RuntimeError for r in caplog.records)


def test_chamadas_feitas_da_funcao_de_mensagens_sao_recusadas(tmp_path):
    """The library refuses calls made from the message function during another call: a
    record refused reports nothing of the call in progress, and a generation whose closing
    was refused stays open, closed afterwards."""
    pasta = tmp_path / "saída"
    pasta.mkdir()
    de_dentro = {}

    def mensagem(texto):
        # The message of erro.txt comes once the call in progress holds its error.
        if texto.endswith("erro.txt") and not de_dentro:
            de_dentro["registro"] = g.Registro0001("0")
            de_dentro["linha"] = g.Trata_SPED("|X|")
            de_dentro["fechou"] = g.fecha()
            de_dentro["aberta"] = g.aberta

    with escrivex.Geracao(pasta, TABELAS, mensagens=mensagem) as g:
        pasta.rmdir()
        r = g.Registro0001("0")
        assert r.erros == (f"Erro ao tentar escrever no arquivo {pasta}/Tributal.txt",)
    assert de_dentro == {"registro": escrivex.Resultado(False), "linha": escrivex.Resultado(False),
                         "fechou": False, "aberta": True}
    assert not g.aberta
    pasta.mkdir()
    with escrivex.Geracao(pasta, TABELAS) as g:
        assert g.Registro0001("0")
