"""Whole months written through the package, compared byte for byte with what the C side
writes."""
import re

import escrivex
from conftest import RAIZ, TABELAS

RASCUNHO = RAIZ / "examples" / "rascunho-empresa.txt"
ESPERADO_GERAR = RAIZ / "tests" / "cli" / "casos" / "gerar_exemplo" / "esperado"
BLOCOS = "0ACDFIMP19"


def escreve_rascunho(g, linhas):
    """Writes a draft as the command-line tool does: each line through the export whose
    parameters carry its fields, every block opened and closed, block 9 at the end."""
    exportacoes = escrivex.biblioteca().registros.values()
    aberto = -1

    def abre_ate(ordem):
        nonlocal aberto
        if aberto >= 0:
            g.registro(BLOCOS[aberto] + "990")
        for b in BLOCOS[aberto + 1:ordem]:
            g.registro(b + "001", "1")
            g.registro(b + "990")
        aberto = ordem

    for linha in linhas:
        if not linha.strip():
            continue
        codigo, campos = linha[1:5], linha[6:-1].split("|")
        # Closing records and block 9 count what was written: the tool writes them.
        if codigo.endswith("990") or codigo[0] == "9":
            continue
        ordem = BLOCOS.index(codigo[0])
        if ordem > aberto:
            abre_ate(ordem)
        # The export of the code whose parameters end at the line's last field.
        e = next(e for e in exportacoes
                 if e.nome[:4] == codigo and max((p.campo for p in e.parametros), default=1) == len(campos) + 1)
        g.registro(e.nome, *(campos[p.campo - 2] for p in e.parametros))
    abre_ate(BLOCOS.index("9"))
    g.Registro9001("0")
    g.Registro9900()
    g.Registro9990()
    g.Registro9999()


def test_o_rascunho_de_exemplo_da_os_arquivos_da_ferramenta(saida):
    linhas = RASCUNHO.read_text(encoding="utf-8").splitlines()
    with escrivex.Geracao(saida, TABELAS) as g:
        escreve_rascunho(g, linhas)
    # The same files, and only those: a clean month leaves no erro.txt.
    assert sorted(p.name for p in saida.iterdir()) == sorted(p.name for p in ESPERADO_GERAR.iterdir())
    for arquivo in (p.name for p in ESPERADO_GERAR.iterdir()):
        assert (saida / arquivo).read_bytes() == (ESPERADO_GERAR / arquivo).read_bytes(), arquivo


def test_o_exemplo_do_readme_escreve_um_mes(tmp_path, monkeypatch):
    readme = (RAIZ / "README.md").read_text(encoding="utf-8")
    codigo = re.search(r"```python\n(.*?)```", readme, re.S).group(1)
    (tmp_path / "examples").symlink_to(RAIZ / "examples")
    monkeypatch.chdir(tmp_path)
    exec(compile(codigo, "README.md", "exec"), {})
    tributal = (tmp_path / "saida" / "Tributal.txt").read_bytes().split(b"\r\n")
    assert tributal[-1] == b""
    assert tributal[-2] == b"|9999|%d|" % (len(tributal) - 1)
    # Observations of the file as a whole, and not a single rejected call.
    assert b"Erro(s) do Registro" not in (tmp_path / "saida" / "erro.txt").read_bytes()
