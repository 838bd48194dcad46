"""The package's build backend, kept in the tree so that `pip install ./python` needs
nothing from outside, offline: it zips the pure-Python package (its stubs and py.typed
too) into a wheel, with the metadata of pyproject.toml and the project's version.

The wheel and the sdist carry escrivex/_construcao.py, written here: the version, the
project's (CMakeLists.txt), and the places where the build of the source tree installed
the library (the manifest of its last `cmake --install`, else the prefix it was configured
with), where the installed package looks for it. The build folder is ../build, or the one
that the environment variable ESCRIVEX_CONSTRUCAO names."""
import base64
import hashlib
import io
import os
import re
import tarfile
import tomllib
import zipfile
from pathlib import Path

AQUI = Path(__file__).resolve().parent
PACOTE = "escrivex"
CONSTRUCAO = "_construcao.py"


def versao_do_projeto():
    """project(Escrivex VERSION ...) of the source tree; in an sdist, the version it carries."""
    cmake = AQUI.parent / "CMakeLists.txt"
    if cmake.is_file():
        return re.search(r"^project\(Escrivex VERSION (\d+\.\d+\.\d+)", cmake.read_text(encoding="utf-8"),
                         re.M).group(1)
    gravada = (AQUI / PACOTE / CONSTRUCAO).read_text(encoding="utf-8")
    return re.search(r'^VERSAO = "([^"]+)"', gravada, re.M).group(1)


def _instaladas():
    """Where the build of the source tree installed the library (or will, by default)."""
    pasta = Path(os.environ.get("ESCRIVEX_CONSTRUCAO") or AQUI.parent / "build")
    nomes = ("libescrivex.so.1", "libescrivex.so", "escrivex.dll")
    caminhos = []
    manifesto = pasta / "install_manifest.txt"
    if manifesto.is_file():
        instalados = manifesto.read_text(encoding="utf-8").splitlines()
        caminhos += sorted((c for c in instalados if Path(c).name in nomes), key=lambda c: nomes.index(Path(c).name))
    cache = pasta / "CMakeCache.txt"
    if cache.is_file():
        variaveis = dict(re.findall(r"^(CMAKE_INSTALL_PREFIX|CMAKE_INSTALL_LIBDIR):\w+=(.*)$",
                                    cache.read_text(encoding="utf-8"), re.M))
        if "CMAKE_INSTALL_PREFIX" in variaveis:
            libdir = Path(variaveis["CMAKE_INSTALL_PREFIX"], variaveis.get("CMAKE_INSTALL_LIBDIR", "lib"))
            caminhos.append(str(libdir / nomes[0]))
    return list(dict.fromkeys(caminhos))


def _construcao():
    """The text of escrivex/_construcao.py."""
    if (AQUI / PACOTE / CONSTRUCAO).is_file() and not (AQUI.parent / "CMakeLists.txt").is_file():
        return (AQUI / PACOTE / CONSTRUCAO).read_text(encoding="utf-8")  # an sdist's, as it came
    return ('"""Written by the build backend (empacota.py) when the package was built: the version, and\n'
            'where the build of the source tree installed the library."""\n'
            f'VERSAO = "{versao_do_projeto()}"\n'
            f"INSTALADAS = {tuple(_instaladas())!r}\n")


def _projeto():
    projeto = tomllib.loads((AQUI / "pyproject.toml").read_text(encoding="utf-8"))["project"]
    projeto["version"] = versao_do_projeto()
    return projeto


def _metadados(projeto):
    linhas = [
        "Metadata-Version: 2.1",
        f"Name: {projeto['name']}",
        f"Version: {projeto['version']}",
        f"Summary: {projeto['description']}",
        f"Requires-Python: {projeto['requires-python']}",
    ]
    linhas += [f"Classifier: {c}" for c in projeto.get("classifiers", [])]
    return "\n".join(linhas) + "\n"


def _fontes():
    """The package's files: its modules, their stubs and the marker of its types (PEP 561)."""
    return sorted(p for p in (AQUI / PACOTE).rglob("*")
                  if p.is_file() and (p.suffix in (".py", ".pyi") or p.name == "py.typed") and p.name != CONSTRUCAO
                  and "__pycache__" not in p.parts)


def _arquivos():
    """{name in the wheel: bytes} of the package."""
    arquivos = {p.relative_to(AQUI).as_posix(): p.read_bytes() for p in _fontes()}
    arquivos[f"{PACOTE}/{CONSTRUCAO}"] = _construcao().encode()
    return arquivos


def _distinfo(projeto):
    return f"{projeto['name']}-{projeto['version']}.dist-info"


def _wheel(pasta, arquivos):
    """Writes a wheel of `arquivos` ({name in the wheel: bytes}) and its RECORD."""
    projeto = _projeto()
    distinfo = _distinfo(projeto)
    arquivos = dict(arquivos)
    arquivos[f"{distinfo}/METADATA"] = _metadados(projeto).encode()
    arquivos[f"{distinfo}/WHEEL"] = (
        "Wheel-Version: 1.0\nGenerator: empacota\nRoot-Is-Purelib: true\nTag: py3-none-any\n"
    ).encode()
    registro = io.StringIO()
    for nome, dados in arquivos.items():
        resumo = base64.urlsafe_b64encode(hashlib.sha256(dados).digest()).rstrip(b"=").decode()
        registro.write(f"{nome},sha256={resumo},{len(dados)}\n")
    registro.write(f"{distinfo}/RECORD,,\n")
    arquivos[f"{distinfo}/RECORD"] = registro.getvalue().encode()
    nome = f"{projeto['name']}-{projeto['version']}-py3-none-any.whl"
    with zipfile.ZipFile(Path(pasta) / nome, "w", zipfile.ZIP_DEFLATED) as z:
        for caminho, dados in arquivos.items():
            z.writestr(zipfile.ZipInfo(caminho, (1980, 1, 1, 0, 0, 0)), dados)
    return nome


def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def get_requires_for_build_editable(config_settings=None):
    return []


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    return _wheel(wheel_directory, _arquivos())


def build_editable(wheel_directory, config_settings=None, metadata_directory=None):
    # The source folder itself on the path: edits are seen without installing again.
    return _wheel(wheel_directory, {f"{PACOTE}.pth": (str(AQUI) + "\n").encode()})


def build_sdist(sdist_directory, config_settings=None):
    projeto = _projeto()
    raiz = f"{projeto['name']}-{projeto['version']}"
    nome = f"{raiz}.tar.gz"
    with tarfile.open(Path(sdist_directory) / nome, "w:gz", format=tarfile.PAX_FORMAT) as tar:
        for p in [AQUI / "pyproject.toml", AQUI / "empacota.py", *_fontes()]:
            tar.add(p, f"{raiz}/{p.relative_to(AQUI).as_posix()}")
        for nome, dados in [("PKG-INFO", _metadados(projeto).encode()),
                            (f"{PACOTE}/{CONSTRUCAO}", _construcao().encode())]:
            info = tarfile.TarInfo(f"{raiz}/{nome}")
            info.size = len(dados)
            tar.addfile(info, io.BytesIO(dados))
    return nome
