"""The package as pip builds it, with the backend kept in the tree."""
import os
import re
import subprocess
import sys
import zipfile

import pytest

import empacota
import escrivex
from conftest import RAIZ


def test_a_roda_leva_o_pacote_e_funciona_fora_da_arvore(tmp_path):
    roda = tmp_path / empacota.build_wheel(str(tmp_path))
    distinfo = f"escrivex-{escrivex.__version__}.dist-info"
    with zipfile.ZipFile(roda) as z:
        nomes = set(z.namelist())
        metadados = z.read(f"{distinfo}/METADATA").decode()
    assert {"escrivex/__init__.py", "escrivex/_biblioteca.py", f"{distinfo}/RECORD"} <= nomes
    assert f"Name: escrivex\nVersion: {escrivex.__version__}\n" in metadados
    # A wheel of pure Python imports from the zip itself, away from the source tree.
    ambiente = dict(os.environ, PYTHONPATH=str(roda), ESCRIVEX_BIBLIOTECA=str(escrivex.biblioteca().caminho))
    saida = subprocess.run(
        [sys.executable, "-c", "import escrivex; print(escrivex.__file__, escrivex.vCNPJ('11222333000181'))"],
        cwd=tmp_path, env=ambiente, capture_output=True, text=True, check=True).stdout
    assert saida == f"{roda}/escrivex/__init__.py True\n"


def test_a_versao_e_a_do_projeto_e_a_da_biblioteca():
    projeto = re.search(r"project\(Escrivex VERSION (\S+)", (RAIZ / "CMakeLists.txt").read_text()).group(1)
    assert escrivex.__version__ == projeto
    maior, menor, correcao = (int(p) for p in projeto.split("."))
    assert escrivex.biblioteca().versao == maior * 100 + menor * 10 + correcao
    assert empacota._projeto()["version"] == projeto


def test_a_roda_leva_a_versao_e_onde_a_construcao_instalou(tmp_path, monkeypatch):
    construcao = tmp_path / "build"
    construcao.mkdir()
    (construcao / "install_manifest.txt").write_text(
        "/opt/x/include/escrivex.h\n/opt/x/lib/libescrivex.so.1.2.1\n/opt/x/lib/libescrivex.so.1\n"
        "/opt/x/lib/libescrivex.so\n")
    (construcao / "CMakeCache.txt").write_text(
        "CMAKE_INSTALL_PREFIX:PATH=/usr/local\nCMAKE_INSTALL_LIBDIR:PATH=lib\n")
    monkeypatch.setenv("ESCRIVEX_CONSTRUCAO", str(construcao))
    roda = tmp_path / empacota.build_wheel(str(tmp_path))
    with zipfile.ZipFile(roda) as z:
        gravado = z.read("escrivex/_construcao.py").decode()
        nomes = set(z.namelist())
    assert {"escrivex/py.typed", "escrivex/_registros.pyi", "escrivex/_validadores.pyi"} <= nomes
    variaveis = {}
    exec(gravado, variaveis)
    assert variaveis["VERSAO"] == escrivex.__version__
    assert variaveis["INSTALADAS"] == (
        "/opt/x/lib/libescrivex.so.1", "/opt/x/lib/libescrivex.so", "/usr/local/lib/libescrivex.so.1")


def test_sem_a_biblioteca_o_erro_diz_onde_procurou(tmp_path):
    ambiente = dict(os.environ, PYTHONPATH=str(RAIZ / "python"), ESCRIVEX_BIBLIOTECA=str(tmp_path / "nada.so"))
    programa = ("import escrivex\n"
                "try:\n    escrivex.Geracao('s', 't')\n"
                "except escrivex.BibliotecaNaoEncontrada as e:\n    print(e)\n")
    saida = subprocess.run([sys.executable, "-c", programa], cwd=tmp_path, env=ambiente,
                           capture_output=True, text=True, check=True).stdout
    assert saida == (f"libescrivex.so não foi carregada; procurada em:\n  ESCRIVEX_BIBLIOTECA: {tmp_path}/nada.so não existe\n"
                     "Indique-a com escrivex.carrega(caminho) ou com a variável de ambiente ESCRIVEX_BIBLIOTECA.\n")


def test_sem_a_biblioteca_em_parte_alguma_o_erro_lista_cada_lugar(tmp_path, monkeypatch):
    from escrivex import _biblioteca

    carregada = escrivex.biblioteca()
    monkeypatch.delenv("ESCRIVEX_BIBLIOTECA", raising=False)
    monkeypatch.setattr(_biblioteca, "_arvore", lambda: None)
    monkeypatch.setattr(_biblioteca, "INSTALADAS", (str(tmp_path / "prefixo/lib/libescrivex.so.1"),))
    monkeypatch.setattr(_biblioteca, "NOME_NO_CARREGADOR", "libescrivex-que-nao-ha.so.1")
    monkeypatch.setattr(_biblioteca.ctypes.util, "find_library", lambda nome: None)
    monkeypatch.setattr(_biblioteca, "_pkg_config", lambda: None)
    monkeypatch.setattr(_biblioteca, "_pastas_do_sistema", lambda: [tmp_path / "usr/lib"])
    with pytest.raises(escrivex.BibliotecaNaoEncontrada) as e:
        _biblioteca.carrega()
    linhas = str(e.value).splitlines()
    assert linhas[0] == "libescrivex.so não foi carregada; procurada em:"
    assert linhas[1] == f"  instalada pela construção: {tmp_path}/prefixo/lib/libescrivex.so.1 não existe"
    assert linhas[2].startswith("  carregador do sistema: libescrivex-que-nao-ha.so.1: ")
    assert linhas[3:] == [
        "  ctypes.util.find_library: não a achou",
        f"  pasta do sistema: {tmp_path}/usr/lib/libescrivex.so.1 não existe",
        "Indique-a com escrivex.carrega(caminho) ou com a variável de ambiente ESCRIVEX_BIBLIOTECA.",
    ]
    # The library already loaded stays.
    assert escrivex.biblioteca() is carregada


def test_instalada_numa_pasta_do_sistema_e_achada_sem_variavel(tmp_path, monkeypatch):
    # A library copied into a library folder that the loader's cache does not know yet.
    from escrivex import _biblioteca

    pasta = tmp_path / "usr/local/lib"
    pasta.mkdir(parents=True)
    (pasta / "libescrivex.so.1").write_bytes(escrivex.biblioteca().caminho.read_bytes())
    monkeypatch.delenv("ESCRIVEX_BIBLIOTECA", raising=False)
    monkeypatch.setattr(_biblioteca, "_arvore", lambda: None)
    monkeypatch.setattr(_biblioteca, "INSTALADAS", ())
    monkeypatch.setattr(_biblioteca, "NOME_NO_CARREGADOR", "libescrivex-que-nao-ha.so.1")
    monkeypatch.setattr(_biblioteca.ctypes.util, "find_library", lambda nome: None)
    monkeypatch.setattr(_biblioteca, "_pkg_config", lambda: None)
    monkeypatch.setattr(_biblioteca, "_pastas_do_sistema", lambda: [tmp_path / "usr/lib", pasta])
    anterior = escrivex.biblioteca().caminho
    try:
        assert _biblioteca.carrega().caminho == pasta / "libescrivex.so.1"
    finally:
        _biblioteca.carrega(anterior)
