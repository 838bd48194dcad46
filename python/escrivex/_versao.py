"""The package's version: the project's, project(Escrivex VERSION ...) of CMakeLists.txt,
which is also the library's (Info_Versao gives it as major * 100 + minor * 10 + patch).
A wheel carries it in _construcao.py, written by the build backend (empacota.py); run
from the source tree, the package reads it from CMakeLists.txt."""
import re
from pathlib import Path


def da_arvore(raiz):
    """The version of the project whose source tree is `raiz`, or None."""
    try:
        texto = (Path(raiz) / "CMakeLists.txt").read_text(encoding="utf-8")
    except OSError:
        return None
    m = re.search(r"^project\(Escrivex VERSION (\d+\.\d+\.\d+)", texto, re.M)
    return m.group(1) if m else None


def numero(versao):
    """The number that Info_Versao answers for a version: 121 for 1.2.1."""
    maior, menor, correcao = (int(p) for p in versao.split("."))
    return maior * 100 + menor * 10 + correcao


try:
    from ._construcao import VERSAO
except ImportError:
    VERSAO = da_arvore(Path(__file__).resolve().parents[2])
    if VERSAO is None:
        raise ImportError("escrivex: a versão do pacote não foi gravada nem se acha em CMakeLists.txt") from None
