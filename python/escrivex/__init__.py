"""Escrivex from Python: the library that writes the EFD-Contribuições bookkeeping file.

    from datetime import date
    from decimal import Decimal
    import escrivex

    with escrivex.Geracao("saida", "tabelas") as g:
        g.Registro0000("006", 0, None, None, date(2024, 7, 1), date(2024, 7, 31), ...)
        resultado = g.RegistroC100(...)
        if not resultado:
            print(resultado.erros)
        ...
    for achado in g.achados:        # the review across records, after Registro9999
        print(achado.linha, achado.severidade, achado.regra, achado.mensagem)

Every record export of the library is a method of Geracao (RegistroC100,
Registro0110_SEM_CAMPO05, ...), with the layout's field names as parameters; every
validator is a function of this module (vCNPJ, vCST_PIS, ...) answering a bool. Values
are str, int, decimal.Decimal, datetime.date or None (the empty field). The validators
that look codes up in the reference tables (vCOD_CFOP, vCOD_NCM, vCOD_PAIS,
vCod_Municipio) need an open generation, and raise ChamadaRecusada outside one.

The library is loaded from the path given to carrega(), else from the path in the
environment variable ESCRIVEX_BIBLIOTECA, else from the build folder of the source tree,
else from where the build of the source tree installed it when this package was built
(`cmake --install`, then `pip install ./python`), else where the system keeps libraries
(its loader, ctypes.util.find_library, pkg-config, the lib folders of /usr/local and
/usr); failing that, BibliotecaNaoEncontrada lists where it looked. The package's version
is the project's, and so the library's (Info_Versao). The library's messages go to the
logger "escrivex", or to the function given to define_mensagens().
"""
import inspect as _inspect

from . import _biblioteca, _geracao, _versao
from ._biblioteca import define_mensagens
from ._conversao import para_texto as _para_texto
from ._erros import BibliotecaNaoEncontrada, ChamadaRecusada, ErroDeInicio, ErroEscrivex, GeracaoFechada
from ._geracao import Achado, Geracao, Resultado
from ._registros import Valor as _Valor
from ._validadores import *  # noqa: F403 (none at run time: declared for type checkers)

__version__ = _versao.VERSAO

__all__ = [
    "Achado",
    "BibliotecaNaoEncontrada",
    "ChamadaRecusada",
    "ErroDeInicio",
    "ErroEscrivex",
    "Geracao",
    "GeracaoFechada",
    "Resultado",
    "biblioteca",
    "carrega",
    "define_mensagens",
]


def carrega(caminho=None):
    """Loads the library (see the module's help for where it is looked for) and makes the
    record methods and the validators from its lists. Returns it."""
    return _biblioteca.carrega(caminho)


def biblioteca():
    """The loaded library: .caminho, .versao, .registros and .validadores (its lists)."""
    return _biblioteca.carregada()


def _validador(v):
    assinatura = _inspect.Signature(
        [_inspect.Parameter(f"valor{k + 1}" if v.parametros > 1 else "valor", _inspect.Parameter.POSITIONAL_ONLY,
                            annotation=_Valor)
         for k in range(v.parametros)], return_annotation=bool
    )

    def valida(*valores):
        try:
            assinatura.bind(*valores)
        except TypeError as e:
            raise TypeError(f"{v.nome}: {e}") from None
        textos = [_para_texto(valor, v.nome) for valor in valores]
        # A refused call says why in a message, which is raised rather than logged (under the
        # package's lock, so that no other thread's message is taken for it).
        with _biblioteca.trava, _biblioteca.recolhendo([], so_para_si=True) as mensagens:
            resposta = bool(_biblioteca.chama(v.funcao, textos))
        if mensagens:
            raise ChamadaRecusada(f"{v.nome}: {mensagens[0]}", mensagens)
        return resposta

    valida.__name__ = valida.__qualname__ = v.nome
    valida.__signature__ = assinatura
    valida.__doc__ = (f"Whether the library's validator {v.nome} accepts the value; ChamadaRecusada when the "
                      "library refuses the call (a validator of the reference tables outside a generation).")
    return valida


_validadores = set()


def _instala_validadores(b):
    for nome in _validadores:
        globals().pop(nome, None)
    _validadores.clear()
    for v in b.validadores.values():
        globals()[v.nome] = _validador(v)
        _validadores.add(v.nome)


_biblioteca.ao_carregar.append(_instala_validadores)


def __getattr__(nome):
    # A validator asked for before the library could be loaded: load it now, or say why not.
    if nome.startswith("v") and _biblioteca._carregada is None:
        _biblioteca.carregada()
        if nome in globals():
            return globals()[nome]
    raise AttributeError(f"module 'escrivex' has no attribute {nome!r}")


# Where the library is found, the methods and validators exist from the import on;
# otherwise carrega() or the first generation loads it.
try:
    _biblioteca.carregada()
except BibliotecaNaoEncontrada:
    pass
