"""The Python package as `pip install ./python` installs it, after `cmake --install` of the
build: its wheel, built by the backend kept in the tree (what pip runs), imported away from
the source tree and without ESCRIVEX_BIBLIOTECA, loads the library where that install put
it, and has the version of the library and of the project.

    python_instalado.py PREFIX FOLDER

(ESCRIVEX_CONSTRUCAO names the build folder whose install manifest the wheel reads.)"""
import os
import subprocess
import sys
import zipfile
from pathlib import Path

RAIZ = Path(__file__).resolve().parents[2]


def main():
    prefixo, pasta = Path(sys.argv[1]).resolve(), Path(sys.argv[2])
    pasta.mkdir(parents=True, exist_ok=True)
    sys.path.insert(0, str(RAIZ / "python"))
    import empacota

    roda = pasta / empacota.build_wheel(str(pasta))
    with zipfile.ZipFile(roda) as z:
        nomes = set(z.namelist())
    faltam = {"escrivex/py.typed", "escrivex/_registros.pyi", "escrivex/_validadores.pyi",
              "escrivex/_construcao.py"} - nomes
    if faltam:
        sys.exit(f"{roda.name} não leva {sorted(faltam)}")
    ambiente = {k: v for k, v in os.environ.items() if k not in ("ESCRIVEX_BIBLIOTECA", "LD_LIBRARY_PATH")}
    ambiente["PYTHONPATH"] = str(roda)
    programa = ("import escrivex\n"
                "b = escrivex.biblioteca()\n"
                "print(b.caminho)\n"
                "print(escrivex.__version__, b.versao)\n")
    saida = subprocess.run([sys.executable, "-c", programa], cwd=pasta, env=ambiente, capture_output=True,
                           text=True)
    if saida.returncode != 0:
        sys.exit(f"o pacote instalado não carregou a biblioteca:\n{saida.stdout}{saida.stderr}")
    caminho, versoes = saida.stdout.splitlines()
    if not Path(caminho).is_relative_to(prefixo):
        sys.exit(f"o pacote carregou {caminho}, não a biblioteca instalada em {prefixo}")
    versao, numero = versoes.split()
    esperada = empacota.versao_do_projeto()
    maior, menor, correcao = (int(p) for p in esperada.split("."))
    if versao != esperada or int(numero) != maior * 100 + menor * 10 + correcao:
        sys.exit(f"versões: pacote {versao}, biblioteca {numero}; o projeto é {esperada}")
    print(f"o pacote {versao} carregou {caminho}")


if __name__ == "__main__":
    main()
