"""What the tests share: the source tree's folders, an output folder per test, and the
number settings pinned so that log.txt is written as the golden files have it."""
from pathlib import Path

import pytest

import escrivex

RAIZ = Path(__file__).resolve().parents[2]
TABELAS = RAIZ / "examples" / "tables"


@pytest.fixture(autouse=True)
def ambiente(monkeypatch):
    # With no number settings named, the percentages of log.txt take a decimal comma.
    for variavel in ("LC_ALL", "LC_NUMERIC", "LANG"):
        monkeypatch.delenv(variavel, raising=False)
    anterior = escrivex.define_mensagens(None)
    yield
    escrivex.define_mensagens(anterior)


@pytest.fixture
def saida(tmp_path):
    pasta = tmp_path / "saida"
    pasta.mkdir()
    return pasta


@pytest.fixture
def geracao(saida):
    with escrivex.Geracao(saida, TABELAS) as g:
        yield g
