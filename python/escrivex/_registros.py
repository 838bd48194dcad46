"""The record methods of Geracao, and the values their parameters take.

The methods are made when the library is loaded, one per record export of its own list
(_geracao.instala_registros); _registros.pyi, generated from the master list with the
C headers (scripts/gera_registros.py), declares every one of them, with its field names
and types, for editors and type checkers."""
import datetime
import decimal

# The values a parameter takes (see _conversao.para_texto); None is the empty field.
Texto = str | bytes | int | None
Numero = str | bytes | int | decimal.Decimal | None
Data = str | bytes | datetime.date | None
Valor = str | bytes | int | decimal.Decimal | datetime.date | None


def anotacao(nome, decimais):
    """The type of a parameter, by the same rule as the stubs: a date for the layout's
    DT_ fields, a number for those with decimal places, a text for the others."""
    if nome.startswith("DT_"):
        return Data
    if decimais >= 0:
        return Numero
    return Texto


class Registros:
    """The base of Geracao that the stubs give every record method."""

    __slots__ = ()
