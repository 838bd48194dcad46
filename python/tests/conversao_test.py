"""Python values as the texts of the layout."""
import datetime
from decimal import Decimal

import pytest

import escrivex
from escrivex._conversao import decodifica, para_texto

# (value, decimal places, exact width, text)
ACEITOS = [
    (None, -1, 0, None),
    ("", -1, 0, b""),
    ("  Laticínios São João ", -1, 0, b"  Latic\xednios S\xe3o Jo\xe3o "),
    ("€ “aspas” – ok", -1, 0, b"\x80 \x93aspas\x94 \x96 ok"),
    ("\x81\x8d", -1, 0, b"\x81\x8d"),  # the bytes that Windows-1252 leaves undefined
    (b"Caf\xe9", -1, 0, b"Caf\xe9"),  # bytes are already Windows-1252
    (0, -1, 0, b"0"),
    (1, -1, 2, b"01"),  # a code of exact width keeps its zeros
    (11222333000181, -1, 14, b"11222333000181"),
    (191, -1, 14, b"00000000000191"),
    (4320, 2, 0, b"4320,00"),
    (Decimal("4320.5"), 2, 0, b"4320,50"),
    (Decimal("1.65"), 4, 0, b"1,6500"),
    (Decimal("1.650000000"), 4, 0, b"1,6500"),  # trailing zeros are no places of their own
    (Decimal("1E+3"), 2, 0, b"1000,00"),
    (Decimal("12345678901234567890123456789.12"), 2, 0, b"12345678901234567890123456789,12"),
    (Decimal("-0"), 2, 0, b"0,00"),
    (Decimal("45872"), -1, 0, b"45872"),
    (datetime.date(2024, 7, 3), -1, 8, b"03072024"),
    (datetime.datetime(2012, 1, 31, 23, 59), -1, 8, b"31012012"),
]


@pytest.mark.parametrize("valor, decimais, largura, texto", ACEITOS)
def test_converte_para_o_texto_do_leiaute(valor, decimais, largura, texto):
    assert para_texto(valor, "CAMPO", decimais, largura) == texto


# (value, decimal places, exception, part of its message)
RECUSADOS = [
    (Decimal("1.123456789"), 4, ValueError, "mais casas decimais que as 4"),
    (Decimal("0.001"), 2, ValueError, "mais casas decimais que as 2"),
    (Decimal("1.5"), -1, ValueError, "não é inteiro"),
    (-12, 2, ValueError, "negativos"),
    (Decimal("-0.01"), 2, ValueError, "negativos"),
    (Decimal("NaN"), 2, ValueError, "não é um número"),
    (Decimal("Infinity"), 2, ValueError, "não é um número"),
    ("ação ő", -1, ValueError, "'ő' não existe em Windows-1252"),
    (1.5, 2, TypeError, "Decimal"),
    (True, -1, TypeError, "bool"),
    ([1], -1, TypeError, "list"),
]


@pytest.mark.parametrize("valor, decimais, excecao, mensagem", RECUSADOS)
def test_recusa_o_que_o_leiaute_nao_escreve(valor, decimais, excecao, mensagem):
    with pytest.raises(excecao, match=mensagem) as e:
        para_texto(valor, "VL_DOC", decimais)
    assert str(e.value).startswith("VL_DOC: ")


def test_um_validador_recebe_o_numero_como_e():
    assert para_texto(Decimal("1.123456789"), "v") == b"1,123456789"
    assert para_texto(5300108, "v") == b"5300108"


def test_windows1252_ida_e_volta_sem_perder_byte():
    todos = bytes(range(256))
    assert para_texto(decodifica(todos), "v") == todos


def test_valores_chegam_ao_arquivo_como_o_leiaute_os_escreve(geracao, saida):
    r = geracao.Registro0150(
        "F001", "Laticínios São João “Serra” Ltda", 1058, 11222333000181, None, 244123456110, 3509502, None,
        "Rodovia Dom Pedro I", "km 130", None, "Jardim Santa Mônica")
    assert r, r
    assert r.linhas == ("|0150|F001|Laticínios São João “Serra” Ltda|1058|11222333000181||244123456110|"
                        "3509502||Rodovia Dom Pedro I|km 130||Jardim Santa Mônica|",)
    r = geracao.RegistroC180(
        COD_MOD=55, DT_DOC_INI=datetime.date(2024, 7, 1), DT_DOC_FIN=datetime.date(2024, 7, 31),
        COD_ITEM=1004, COD_NCM=22011000, EX_IPI=None, VL_TOT_ITEM=Decimal("2160"))
    assert r, r
    assert (saida / "Tributal.txt").read_bytes() == (
        b"|0150|F001|Latic\xednios S\xe3o Jo\xe3o \x93Serra\x94 Ltda|1058|11222333000181||244123456110|3509502||"
        b"Rodovia Dom Pedro I|km 130||Jardim Santa M\xf4nica|\r\n"
        b"|C180|55|01072024|31072024|1004|22011000||2160,00|\r\n")


def test_o_valor_recusado_nao_chega_a_biblioteca(geracao, saida):
    with pytest.raises(ValueError, match="ALIQ_PIS: 1.23456 tem mais casas decimais que as 4"):
        geracao.RegistroC181("01", 5102, Decimal("2160"), 0, Decimal("2160"), Decimal("1.23456"), None, None,
                             Decimal("35.64"), "3.1.1.01")
    assert not (saida / "Tributal.txt").exists()
    assert not (saida / "erro.txt").exists()
