"""The package as pip builds it, with the backend kept in the tree."""
import os
import re
import subprocess
import sys
import zipfile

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


def test_a_versao_e_a_do_projeto():
    projeto = re.search(r"project\(Escrivex VERSION (\S+)", (RAIZ / "CMakeLists.txt").read_text()).group(1)
    assert escrivex.__version__ == projeto


def test_sem_a_biblioteca_o_erro_diz_onde_procurou(tmp_path):
    ambiente = dict(os.environ, PYTHONPATH=str(RAIZ / "python"), ESCRIVEX_BIBLIOTECA=str(tmp_path / "nada.so"))
    programa = ("import escrivex\n"
                "try:\n    escrivex.Geracao('s', 't')\n"
                "except escrivex.BibliotecaNaoEncontrada as e:\n    print(e)\n")
    saida = subprocess.run([sys.executable, "-c", programa], cwd=tmp_path, env=ambiente,
                           capture_output=True, text=True, check=True).stdout
    assert saida == (f"libescrivex.so não foi carregada:\n  ESCRIVEX_BIBLIOTECA: {tmp_path}/nada.so não existe\n"
                     "Indique-a com escrivex.carrega(caminho) ou com a variável de ambiente ESCRIVEX_BIBLIOTECA.\n")
