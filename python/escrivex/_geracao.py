"""A generation, and one method per record export made from the library's own list."""
import inspect
import os
import warnings
from dataclasses import dataclass

from . import _biblioteca
from ._conversao import para_texto
from ._erros import ErroDeInicio, GeracaoFechada
from ._registros import Registros, anotacao


@dataclass(frozen=True)
class Resultado:
    """What one call did: whether its line was written (the result is true then), the
    error messages and observations that it wrote to erro.txt, and the lines it wrote to
    the bookkeeping file, without their line ends."""

    gravada: bool
    erros: tuple = ()
    observacoes: tuple = ()
    linhas: tuple = ()

    def __bool__(self):
        return self.gravada


@dataclass(frozen=True)
class Achado:
    """A finding of the library's review across records: the rule's id
    ("DAT-M300-DT_RECEB"), its severity ("erro": the file would be refused; "advertencia"),
    the line of the bookkeeping file it is anchored to (1 being the first), that line's
    record code, the fields involved, the other lines involved (their numbers, separated
    by blanks) and the message."""

    regra: str
    severidade: str
    linha: int
    registro: str
    campos: str
    relacionadas: str
    mensagem: str


_SEVERIDADES = ("erro", "advertencia")


def _achados(biblioteca):
    return tuple(Achado(regra, _SEVERIDADES[severidade], *resto)
                 for regra, severidade, *resto in biblioteca.achados())


def _resultado(biblioteca, retorno):
    _, erros, observacoes, linhas = biblioteca.ultima_chamada()
    return Resultado(retorno == 0, erros, observacoes, linhas)


def _recusada(funcao, textos):
    """Makes the call when it comes from the message function, which the library refuses
    (with its message): what the last call left is then the call in progress, not this
    one. False, without calling, otherwise."""
    if not _biblioteca.dentro_de_chamada():
        return False
    _biblioteca.chama(funcao, textos)
    return True


_SEM_MENSAGENS = object()


class Geracao(Registros):
    """One bookkeeping file being written: opened with the output folder and the folder of
    the reference tables, closed (Finaliza_SPED, which writes log.txt) when the `with`
    block ends, whatever ends it. The library writes one file at a time per process.

        with escrivex.Geracao("saida", "tabelas") as g:
            g.Registro0000(...)

    Every record export is a method of its name, taking the layout's field names as
    keywords; `mensagens`, when given, receives the library's messages while the
    generation is open. `inicio` holds the notices of the start (earlier files replaced).
    `achados` holds the findings of the review across records. A generation dropped
    without being closed is closed when it is collected, with a ResourceWarning.
    """

    def __init__(self, saida, tabelas, *, mensagens=_SEM_MENSAGENS):
        self._biblioteca = _biblioteca.carregada()
        self._aberta = False
        self._achados = ()
        self._mensagens_anteriores = _SEM_MENSAGENS
        self._saida = saida
        pastas = os.fsencode(saida), os.fsencode(tabelas)
        if mensagens is not _SEM_MENSAGENS:
            self._mensagens_anteriores = _biblioteca.define_mensagens(mensagens)
        pastas_anteriores = _biblioteca.define_pastas(*pastas)
        caixas = []
        try:
            with _biblioteca.recolhendo(caixas), _biblioteca.trava:
                retorno = _biblioteca.chama(self._biblioteca.Inicia_SPED, pastas)
                if retorno == 0:
                    self.inicio = _resultado(self._biblioteca, retorno)
        except BaseException:
            self._encerra(pastas_anteriores)
            raise
        if retorno != 0:
            # The generation that may be open already keeps its folders and messages.
            self._encerra(pastas_anteriores)
            motivo = caixas[0] if caixas else "já há uma geração aberta neste processo: feche-a antes de abrir outra"
            raise ErroDeInicio(motivo, caixas)
        self._aberta = True

    def __enter__(self):
        return self

    def __exit__(self, *excecao):
        self.fecha()
        return False

    @property
    def aberta(self):
        return self._aberta

    @property
    def achados(self):
        """The findings of the library's review across records, a tuple of Achado: complete
        and in line order once Registro9999 is written (they are then in conferencia.txt
        too). They stay this generation's once it is closed, whatever opens next."""
        if not self._aberta:
            return self._achados
        return _achados(self._biblioteca)

    def fecha(self):
        """Closes the generation (log.txt is written); nothing when it is already closed.
        True when it is closed; False when the library refused to close it (called from the
        message function during another call): it stays open, to be closed later."""
        if not self._aberta:
            return True
        with _biblioteca.trava:
            if _biblioteca.chama(self._biblioteca.Escrivex_Finaliza, []) != 0:
                return False
            self._aberta = False
            try:
                self._achados = _achados(self._biblioteca)
            finally:
                self._encerra()
        return True

    def __del__(self):
        # Left open, the generation would keep log.txt unwritten and every later one from
        # opening: it is closed here, with a warning, as a file left open is.
        try:
            if not getattr(self, "_aberta", False):
                return
            warnings.warn(f"geração descartada sem ser fechada: fechada agora ({self._saida})", ResourceWarning,
                          stacklevel=2)
            self.fecha()
        except Exception:
            _biblioteca.log.exception("a geração descartada não pôde ser fechada")

    def _encerra(self, pastas=()):
        _biblioteca.define_pastas(*pastas)
        if self._mensagens_anteriores is not _SEM_MENSAGENS:
            _biblioteca.define_mensagens(self._mensagens_anteriores)
            self._mensagens_anteriores = _SEM_MENSAGENS

    def registro(self, nome, *valores, **campos):
        """Calls the record export `nome` ("C100", "0110_SEM_CAMPO05" or "RegistroC100")."""
        nome = nome[len("Registro"):] if nome.startswith("Registro") else nome
        try:
            metodo = getattr(self, "Registro" + nome)
        except AttributeError:
            raise ValueError(f"não há exportação Registro{nome}") from None
        return metodo(*valores, **campos)

    def Trata_SPED(self, linha):
        """Appends a line of the host's own to the bookkeeping file, unchecked and uncounted."""
        self._exige_aberta()
        textos = [para_texto(linha, "linha")]
        with _biblioteca.trava:
            if _recusada(self._biblioteca.Trata_SPED, textos):
                return Resultado(False)
            _biblioteca.chama(self._biblioteca.Trata_SPED, textos)
            _, erros, observacoes, linhas = self._biblioteca.ultima_chamada()
        # The export answers nothing: the line was written when it is among the call's lines.
        return Resultado(bool(linhas), erros, observacoes, linhas)

    def _exige_aberta(self):
        if not self._aberta:
            raise GeracaoFechada("a geração já foi fechada")

    def _chama(self, exportacao, valores):
        self._exige_aberta()
        # Every value is converted before the call: a value refused leaves nothing half done.
        textos = [para_texto(v, p.nome, p.decimais, p.largura) for v, p in zip(valores, exportacao.parametros)]
        with _biblioteca.trava:
            if _recusada(exportacao.funcao, textos):
                return Resultado(False)
            return _resultado(self._biblioteca, _biblioteca.chama(exportacao.funcao, textos))


_metodos = set()


def _metodo(exportacao):
    nome = "Registro" + exportacao.nome
    campos = [inspect.Parameter(p.nome, inspect.Parameter.POSITIONAL_OR_KEYWORD,
                                annotation=anotacao(p.nome, p.decimais)) for p in exportacao.parametros]
    assinatura = inspect.Signature(campos)

    def metodo(self, *valores, **por_nome):
        try:
            ligados = assinatura.bind(*valores, **por_nome)
        except TypeError as e:
            raise TypeError(f"{nome}: {e}") from None
        return self._chama(exportacao, ligados.args)

    metodo.__name__ = nome
    metodo.__qualname__ = f"Geracao.{nome}"
    metodo.__signature__ = inspect.Signature(
        [inspect.Parameter("self", inspect.Parameter.POSITIONAL_OR_KEYWORD)] + campos, return_annotation=Resultado
    )
    metodo.__doc__ = (
        f"Writes a line of {exportacao.nome[:4]}: {len(campos)} field(s), each a str, int, Decimal, "
        "date or None; returns the call's Resultado, true when the line was written."
    )
    return metodo


def instala_registros(biblioteca):
    """Makes one method of Geracao per record export of the library's list."""
    for nome in _metodos:
        delattr(Geracao, nome)
    _metodos.clear()
    for exportacao in biblioteca.registros.values():
        metodo = _metodo(exportacao)
        setattr(Geracao, metodo.__name__, metodo)
        _metodos.add(metodo.__name__)


_biblioteca.ao_carregar.append(instala_registros)
