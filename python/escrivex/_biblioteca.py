"""Finding and loading the shared library, its exports as ctypes functions, texts as
the library lays them out, and the library's messages routed to Python."""
import contextlib
import ctypes
import ctypes.util
import logging
import os
import shutil
import struct
import subprocess
import sys
import sysconfig
import threading
from pathlib import Path
from typing import NamedTuple

from . import _versao
from ._conversao import decodifica
from ._erros import BibliotecaNaoEncontrada

VARIAVEL = "ESCRIVEX_BIBLIOTECA"

_WINDOWS = sys.platform == "win32"
ARQUIVO = "escrivex.dll" if _WINDOWS else "libescrivex.so"
# The exports use the standard calling convention on 32-bit Windows.
_Carregador = ctypes.WinDLL if _WINDOWS else ctypes.CDLL
_Funcao = ctypes.WINFUNCTYPE if _WINDOWS else ctypes.CFUNCTYPE
_CaixaMensagem = _Funcao(None, ctypes.c_char_p)

log = logging.getLogger("escrivex")


class Parametro(NamedTuple):
    """A parameter of a record export: the layout's name of the field it carries, the
    field's number in the layout (1 being the record code), its decimal places (-1: none)
    and its exact width (0: its size is a maximum)."""

    nome: str
    campo: int
    decimais: int
    largura: int


class Exportacao(NamedTuple):
    """A record export: its name after "Registro", its parameters, its function."""

    nome: str
    parametros: tuple
    funcao: object


class Validador(NamedTuple):
    nome: str
    parametros: int
    funcao: object


# ---- Texts ----------------------------------------------------------------------------

_CABECALHO = struct.Struct("=ii")


def bloco(dados):
    """A text for one call, laid out as the library reads it: a constant (count -1), which
    the library neither counts nor releases, in memory of Python's. The buffer must live
    until the call returns; its address is what the export receives. None: the empty text."""
    if not dados:
        return None, None
    if len(dados) > 0x7FFFFFFF:
        raise ValueError("texto longo demais: a biblioteca recebe textos de até 2 GiB")
    buffer = ctypes.create_string_buffer(_CABECALHO.pack(-1, len(dados)) + dados)
    return buffer, ctypes.addressof(buffer) + _CABECALHO.size


_esta_linha = threading.local()


def chama(funcao, textos):
    """Calls an export with the texts `textos` (bytes or None)."""
    blocos = [bloco(t) for t in textos]
    _esta_linha.chamadas = getattr(_esta_linha, "chamadas", 0) + 1
    try:
        return funcao(*(endereco for _, endereco in blocos))
    finally:
        _esta_linha.chamadas -= 1


def dentro_de_chamada():
    """Whether a call of the library is in progress on this thread: what is called now comes
    from the message function, and the library refuses it."""
    return getattr(_esta_linha, "chamadas", 0) > 0


# ---- Messages -------------------------------------------------------------------------

_destino = None  # a callable, or None for logging
_coletores = []  # (list, whether it keeps them to itself) collecting the messages of a call
_pastas = ()  # the folders of the generation, as the file system spells them


def define_mensagens(funcao):
    """Routes the library's messages (failures at generation level: a missing folder or
    table, a file that cannot be written) to `funcao(texto)`; None routes them to the
    logger "escrivex" at level ERROR. Returns the function that was routed to before."""
    global _destino
    if funcao is not None and not callable(funcao):
        raise TypeError("a função de mensagens deve ser chamável, ou None")
    anterior, _destino = _destino, funcao
    return anterior


@contextlib.contextmanager
def recolhendo(lista, *, so_para_si=False):
    """Appends to `lista` every message shown while the block runs; `so_para_si`: those
    messages go nowhere else (neither to the function of define_mensagens nor to logging),
    as the caller reports them itself."""
    coletor = (lista, so_para_si)
    _coletores.append(coletor)
    try:
        yield lista
    finally:
        _coletores.remove(coletor)


def define_pastas(*pastas):
    """Sets the folders of the generation; returns those set before."""
    global _pastas
    anteriores, _pastas = _pastas, tuple(p for p in pastas if p)
    return anteriores


def decodifica_mensagem(dados):
    """A text of the library: Windows-1252, but for the folders of the generation, which
    are spelled as the file system spells them."""
    partes = []
    while dados:
        achados = [(dados.find(p), -len(p), p) for p in _pastas if p in dados]
        if not achados:
            partes.append(decodifica(dados))
            break
        posicao, _, pasta = min(achados)
        partes += [decodifica(dados[:posicao]), os.fsdecode(pasta)]
        dados = dados[posicao + len(pasta):]
    return "".join(partes)


def _recebe_mensagem(texto):
    # Called by the library, which waits for it: nothing raised here may go back into it.
    try:
        mensagem = decodifica_mensagem(texto or b"")
        for lista, _ in _coletores:
            lista.append(mensagem)
        if any(so_para_si for _, so_para_si in _coletores):
            return
        if _destino is None:
            log.error("%s", mensagem)
        else:
            _destino(mensagem)
    except Exception:
        log.exception("a função de mensagens falhou")


_caixa = _CaixaMensagem(_recebe_mensagem)


# ---- The library ----------------------------------------------------------------------

# The library serves one call at a time and keeps what a call left for the thread that
# made it; the package makes a call and its reading, or the reading of the findings, one
# step under this lock all the same, so that its own threads see the calls in that order.
trava = threading.RLock()


def _prototipo(funcao, resultado, *argumentos):
    funcao.restype = resultado
    funcao.argtypes = list(argumentos)
    return funcao


class Biblioteca:
    """A loaded library: its record exports and validators as its own lists give them."""

    def __init__(self, c, caminho):
        self.caminho = caminho
        self._c = c
        i32, texto, nome = ctypes.c_int32, ctypes.c_void_p, ctypes.c_char_p
        try:
            for f, r, a in [
                ("Escrivex_QuantidadeRegistros", i32, ()),
                ("Escrivex_NomeRegistro", nome, (i32,)),
                ("Escrivex_ParametrosRegistro", i32, (i32,)),
                ("Escrivex_NomeParametro", nome, (i32, i32)),
                ("Escrivex_CampoParametro", i32, (i32, i32)),
                ("Escrivex_DecimaisParametro", i32, (i32, i32)),
                ("Escrivex_LarguraParametro", i32, (i32, i32)),
                ("Escrivex_QuantidadeValidadores", i32, ()),
                ("Escrivex_NomeValidador", nome, (i32,)),
                ("Escrivex_ParametrosValidador", i32, (i32,)),
                ("Escrivex_UltimoRetorno", i32, ()),
                ("Escrivex_QuantidadeErros", i32, ()),
                ("Escrivex_Erro", nome, (i32,)),
                ("Escrivex_QuantidadeObservacoes", i32, ()),
                ("Escrivex_Observacao", nome, (i32,)),
                ("Escrivex_UltimasLinhas", ctypes.c_void_p, (ctypes.POINTER(i32),)),
                ("Escrivex_QuantidadeAchados", i32, ()),
                ("Escrivex_AchadoRegra", nome, (i32,)),
                ("Escrivex_AchadoSeveridade", i32, (i32,)),
                ("Escrivex_AchadoLinha", ctypes.c_int64, (i32,)),
                ("Escrivex_AchadoRegistro", nome, (i32,)),
                ("Escrivex_AchadoCampos", nome, (i32,)),
                ("Escrivex_AchadoRelacionadas", nome, (i32,)),
                ("Escrivex_AchadoMensagem", nome, (i32,)),
                ("Escrivex_DefineCaixaMensagem", None, (_CaixaMensagem,)),
                ("Inicia_SPED", i32, (texto, texto)),
                ("Finaliza_SPED", None, ()),
                ("Escrivex_Finaliza", i32, ()),
                ("Trata_SPED", None, (texto,)),
                ("Info_Versao", i32, ()),
            ]:
                _prototipo(getattr(c, f), r, *a)
        except AttributeError as e:
            raise BibliotecaNaoEncontrada(
                f"{caminho}: a biblioteca não tem as exportações de que o pacote precisa ({e})"
            ) from None
        self.versao = c.Info_Versao()
        self.registros = {}
        for i in range(c.Escrivex_QuantidadeRegistros()):
            n = c.Escrivex_ParametrosRegistro(i)
            parametros = tuple(
                Parametro(
                    c.Escrivex_NomeParametro(i, k).decode("ascii"),
                    c.Escrivex_CampoParametro(i, k),
                    c.Escrivex_DecimaisParametro(i, k),
                    c.Escrivex_LarguraParametro(i, k),
                )
                for k in range(n)
            )
            nome_registro = c.Escrivex_NomeRegistro(i).decode("ascii")
            funcao = _prototipo(getattr(c, "Registro" + nome_registro), i32, *([texto] * n))
            self.registros[nome_registro] = Exportacao(nome_registro, parametros, funcao)
        self.validadores = {}
        for i in range(c.Escrivex_QuantidadeValidadores()):
            nome_validador = c.Escrivex_NomeValidador(i).decode("ascii")
            n = c.Escrivex_ParametrosValidador(i)
            funcao = _prototipo(getattr(c, nome_validador), ctypes.c_bool, *([texto] * n))
            self.validadores[nome_validador] = Validador(nome_validador, n, funcao)
        c.Escrivex_DefineCaixaMensagem(_caixa)

    def __getattr__(self, nome):
        return getattr(self._c, nome)

    def ultima_chamada(self):
        """What the last call left: (result, errors, observations, lines written)."""
        c = self._c
        erros = tuple(decodifica_mensagem(c.Escrivex_Erro(i)) for i in range(c.Escrivex_QuantidadeErros()))
        observacoes = tuple(
            decodifica_mensagem(c.Escrivex_Observacao(i)) for i in range(c.Escrivex_QuantidadeObservacoes())
        )
        tamanho = ctypes.c_int32()
        endereco = c.Escrivex_UltimasLinhas(ctypes.byref(tamanho))
        linhas = decodifica(ctypes.string_at(endereco, tamanho.value)) if tamanho.value else ""
        return c.Escrivex_UltimoRetorno(), erros, observacoes, tuple(linhas.split("\r\n")[:-1])

    def achados(self):
        """The findings of the review across records of the last generation, each as
        (rule, severity 0 error / 1 warning, line, record, fields, related lines, message)."""
        c = self._c
        with trava:
            return tuple(
                (
                    decodifica(c.Escrivex_AchadoRegra(i)),
                    c.Escrivex_AchadoSeveridade(i),
                    c.Escrivex_AchadoLinha(i),
                    decodifica(c.Escrivex_AchadoRegistro(i)),
                    decodifica(c.Escrivex_AchadoCampos(i)),
                    decodifica(c.Escrivex_AchadoRelacionadas(i)),
                    decodifica(c.Escrivex_AchadoMensagem(i)),
                )
                for i in range(c.Escrivex_QuantidadeAchados())
            )


# Where the library is looked for when no path is given, after the build of the source
# tree: where that build installed it (written into the wheel by empacota.py), then where
# the system keeps libraries.
try:
    from ._construcao import INSTALADAS
except ImportError:
    INSTALADAS = ()


def _pastas_do_sistema():
    """The library folders of the usual prefixes, the system's own layout first."""
    multiarch = sysconfig.get_config_var("MULTIARCH")
    pastas = []
    for prefixo in ("/usr/local", "/usr"):
        if multiarch:
            pastas.append(Path(prefixo, "lib", multiarch))
        pastas += [Path(prefixo, "lib64"), Path(prefixo, "lib")]
    return pastas


def _pkg_config():
    """The library folder of the pkg-config file that an install of the library left."""
    programa = shutil.which("pkg-config")
    if not programa:
        return None
    try:
        saida = subprocess.run([programa, "--variable=libdir", "escrivex"], capture_output=True, text=True,
                               timeout=10)
    except (OSError, subprocess.SubprocessError):
        return None
    return Path(saida.stdout.strip()) if saida.returncode == 0 and saida.stdout.strip() else None


# The name the system's loader knows the library by, as the files are named, and as it is
# asked of the loader.
SONAME = "libescrivex.so.1"
NOME_NO_CARREGADOR = SONAME


def _arvore():
    """The source tree the package runs from, or None when it was installed."""
    raiz = Path(__file__).resolve().parents[2]
    return raiz if (raiz / "escrivex" / "include" / "escrivex.h").is_file() else None


def _candidatos(caminho):
    """(where from, what to load, whether it must load) in the order they are tried."""
    if caminho is not None:
        yield "caminho dado", Path(caminho), True
    if os.environ.get(VARIAVEL):
        yield VARIAVEL, Path(os.environ[VARIAVEL]), True
    # Run from the source tree: the library of its build folder.
    raiz = _arvore()
    if raiz is not None:
        yield "árvore de construção", raiz / "build" / "escrivex" / ARQUIVO, False
    for instalada in INSTALADAS:
        yield "instalada pela construção", Path(instalada), False
    if _WINDOWS:
        encontrada = ctypes.util.find_library("escrivex")
        yield "ctypes.util.find_library", encontrada or "(nada)", False
        return
    # The soname as the system's loader finds it (LD_LIBRARY_PATH, its cache, its folders).
    yield "carregador do sistema", NOME_NO_CARREGADOR, False
    encontrada = ctypes.util.find_library("escrivex")
    yield "ctypes.util.find_library", encontrada if encontrada else "(nada)", False
    # The folders themselves: a library installed there that the loader's cache does not
    # know yet (no ldconfig since the install).
    pastas = _pastas_do_sistema()
    pasta = _pkg_config()
    if pasta is not None and pasta not in pastas:
        pastas.insert(0, pasta)
    for pasta in pastas:
        yield "pasta do sistema", pasta / SONAME, False


_carregada = None
ao_carregar = []  # called with each library loaded, to make the methods from its lists


def carrega(caminho=None):
    """Loads the library from `caminho` when given, else from the path in the environment
    variable ESCRIVEX_BIBLIOTECA, else from the build folder of the source tree, else from
    where the build of the source tree installed it when the package was built (the prefix
    of `cmake --install`), else where the system keeps libraries. A library found by the
    search must be of the package's version."""
    global _carregada
    tentativas = []
    esperada = _versao.numero(_versao.VERSAO)
    for origem, alvo, obrigatoria in _candidatos(caminho):
        if alvo == "(nada)":
            tentativas.append(f"{origem}: não a achou")
            continue
        if isinstance(alvo, Path):
            if not alvo.is_file():
                tentativas.append(f"{origem}: {alvo} não existe")
                if obrigatoria:
                    break
                continue
            alvo = alvo.resolve()
        try:
            c = _Carregador(str(alvo))
        except OSError as e:
            tentativas.append(f"{origem}: {e}")
            if obrigatoria:
                break
            continue
        if not obrigatoria:
            versao = getattr(c, "Info_Versao", None)
            if versao is not None:
                _prototipo(versao, ctypes.c_int32)
                if versao() != esperada:
                    tentativas.append(f"{origem}: {alvo} é da versão {versao()}, o pacote é {_versao.VERSAO}")
                    continue
        biblioteca = Biblioteca(c, alvo)
        for funcao in ao_carregar:
            funcao(biblioteca)
        _carregada = biblioteca
        return biblioteca
    raise BibliotecaNaoEncontrada(
        f"{ARQUIVO} não foi carregada; procurada em:\n  "
        + "\n  ".join(tentativas)
        + f"\nIndique-a com escrivex.carrega(caminho) ou com a variável de ambiente {VARIAVEL}."
    )


def carregada():
    """The library loaded, loading it where it is found when none is yet."""
    return _carregada if _carregada is not None else carrega()
