"""The types that help() and editors show: the record methods and the validators, as the
library lists them, agree with the stubs generated from the master list."""
import ast
import inspect
import pydoc
from pathlib import Path

import escrivex
from escrivex import _registros

PACOTE = Path(escrivex.__file__).parent


def _funcoes(stub, classe=None):
    arvore = ast.parse((PACOTE / stub).read_text(encoding="utf-8"))
    corpo = arvore.body
    if classe:
        corpo = next(n for n in corpo if isinstance(n, ast.ClassDef) and n.name == classe).body
    return {n.name: n for n in corpo if isinstance(n, ast.FunctionDef)}


def test_o_stub_declara_cada_metodo_com_os_nomes_e_tipos_da_biblioteca():
    declarados = _funcoes("_registros.pyi", "Registros")
    registros = escrivex.biblioteca().registros
    assert list(declarados) == ["Registro" + nome for nome in registros]
    nomes_dos_tipos = {id(getattr(_registros, a)): a for a in ("Texto", "Numero", "Data")}
    for nome, exportacao in registros.items():
        funcao = declarados["Registro" + nome]
        assert [a.arg for a in funcao.args.args] == ["self"] + [p.nome for p in exportacao.parametros]
        assert [ast.unparse(a.annotation) for a in funcao.args.args[1:]] == [
            nomes_dos_tipos[id(_registros.anotacao(p.nome, p.decimais))] for p in exportacao.parametros]
        assert ast.unparse(funcao.returns) == "Resultado"


def test_o_stub_declara_cada_validador():
    declarados = _funcoes("_validadores.pyi")
    validadores = escrivex.biblioteca().validadores
    assert set(declarados) == set(validadores)
    for nome, v in validadores.items():
        assert len(declarados[nome].args.posonlyargs) == v.parametros


def test_help_mostra_os_campos_e_seus_tipos():
    assinatura = inspect.signature(escrivex.Geracao.RegistroC100)
    assert assinatura.parameters["VL_DOC"].annotation is _registros.Numero
    assert assinatura.parameters["DT_DOC"].annotation is _registros.Data
    assert assinatura.parameters["COD_PART"].annotation is _registros.Texto
    assert assinatura.return_annotation is escrivex.Resultado
    texto = pydoc.render_doc(escrivex.Geracao.RegistroC100, renderer=pydoc.plaintext)
    assert "VL_DOC: str | bytes | int | decimal.Decimal | None" in texto
    assert "DT_DOC: str | bytes | datetime.date | None" in texto
    assert issubclass(escrivex.Geracao, _registros.Registros)
    assert "vCNPJ(valor: str | bytes | int | decimal.Decimal | datetime.date | None, /) -> bool" in pydoc.render_doc(
        escrivex.vCNPJ, renderer=pydoc.plaintext)
