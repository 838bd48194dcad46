"""The package's build backend, kept in the tree so that `pip install ./python` needs
nothing from outside, offline: it zips the pure-Python package into a wheel, with the
metadata of pyproject.toml and the version of escrivex/__init__.py."""
import base64
import hashlib
import io
import re
import tarfile
import tomllib
import zipfile
from pathlib import Path

AQUI = Path(__file__).resolve().parent
PACOTE = "escrivex"


def _projeto():
    projeto = tomllib.loads((AQUI / "pyproject.toml").read_text(encoding="utf-8"))["project"]
    fonte = (AQUI / PACOTE / "__init__.py").read_text(encoding="utf-8")
    projeto["version"] = re.search(r'^__version__ = "([^"]+)"', fonte, re.M).group(1)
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
    return sorted(p for p in (AQUI / PACOTE).rglob("*.py"))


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
    return _wheel(wheel_directory, {p.relative_to(AQUI).as_posix(): p.read_bytes() for p in _fontes()})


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
        pkg_info = _metadados(projeto).encode()
        info = tarfile.TarInfo(f"{raiz}/PKG-INFO")
        info.size = len(pkg_info)
        tar.addfile(info, io.BytesIO(pkg_info))
    return nome
