"""Python values as the texts that the library reads: Windows-1252, the layout's numbers
and dates."""
import codecs
import datetime
import decimal

# The five bytes that Windows-1252 leaves undefined travel as the control characters of
# the same number, as Windows maps them, so that no byte is lost either way.
_INDEFINIDOS = frozenset({0x81, 0x8D, 0x8F, 0x90, 0x9D})


def _indefinidos(erro):
    trecho = erro.object[erro.start:erro.end]
    if isinstance(erro, UnicodeDecodeError) and all(b in _INDEFINIDOS for b in trecho):
        return "".join(map(chr, trecho)), erro.end
    if isinstance(erro, UnicodeEncodeError) and all(ord(c) in _INDEFINIDOS for c in trecho):
        return bytes(map(ord, trecho)), erro.end
    raise erro


codecs.register_error("escrivex.windows1252", _indefinidos)


def codifica(texto):
    return texto.encode("cp1252", "escrivex.windows1252")


def decodifica(dados):
    return dados.decode("cp1252", "escrivex.windows1252")


def para_texto(valor, nome, decimais=None, largura=0):
    """The bytes that parameter `nome` receives for `valor`; None for the empty text.

    A str goes as Windows-1252 and bytes as they are (already Windows-1252). A number
    (int or Decimal) is written as the layout writes it: no sign, a decimal comma and
    exactly `decimais` places, or, with no places (-1), as a whole number filled with
    zeros on the left up to the field's exact width `largura`; `decimais` None (a
    validator's value) writes the number as it is. A date is written DDMMYYYY.
    """
    if valor is None:
        return None
    if isinstance(valor, str):
        try:
            return codifica(valor)
        except UnicodeEncodeError as e:
            raise ValueError(
                f"{nome}: o caractere {valor[e.start]!r} não existe em Windows-1252, a codificação do arquivo"
            ) from None
    if isinstance(valor, (bytes, bytearray, memoryview)):
        return bytes(valor)
    if isinstance(valor, bool):
        raise TypeError(f"{nome}: bool não é um valor do leiaute; passe o código, como '0' ou '1'")
    if isinstance(valor, int):
        return _numero(decimal.Decimal(valor), nome, decimais, largura)
    if isinstance(valor, decimal.Decimal):
        return _numero(valor, nome, decimais, largura)
    if isinstance(valor, datetime.date):
        return f"{valor.day:02d}{valor.month:02d}{valor.year:04d}".encode("ascii")
    if isinstance(valor, float):
        raise TypeError(f"{nome}: float não guarda valores exatos; use decimal.Decimal")
    raise TypeError(f"{nome}: {type(valor).__name__} não é aceito (str, int, Decimal, date ou None)")


def _numero(valor, nome, decimais, largura):
    if not valor.is_finite():
        raise ValueError(f"{nome}: {valor} não é um número")
    # The library keeps only digits and commas: a minus sign would vanish, not be refused.
    if valor < 0:
        raise ValueError(f"{nome}: o leiaute não tem valores negativos ({valor})")
    valor = valor.copy_abs()
    if decimais is None:
        return format(valor, "f").replace(".", ",").encode("ascii")
    casas = max(decimais, 0)
    with decimal.localcontext() as contexto:
        contexto.prec = max(contexto.prec, valor.adjusted() + casas + 2)
        exato = valor.quantize(decimal.Decimal(1).scaleb(-casas))
    # Rounding an amount is the host's decision, never a silent one.
    if exato != valor:
        if casas:
            raise ValueError(f"{nome}: {valor} tem mais casas decimais que as {casas} do campo")
        raise ValueError(f"{nome}: {valor} não é inteiro, e o campo não tem casas decimais")
    texto = format(exato, "f").replace(".", ",")
    if not casas and largura:
        texto = texto.zfill(largura)
    return texto.encode("ascii")
