#!/usr/bin/env python3
"""Writes the calls of the example month of examples/exemplo_host.c in Pascal or C#, for
the hosts of the other languages (examples/exemplo_host.pas, examples/ExemploHost.cs),
which the build compiles with them: the three hosts make the same calls, whatever the
month becomes.

    mes_exemplo.py pascal|csharp examples/exemplo_host.c SAIDA

The C host writes its month with three forms, CHAMA(code, n, values...),
abre("code", Registro<code>, indicator) and fecha("code", Registro<code>); any other call
of a record export, or of Trata_SPED, in its main function is refused, so that a month
written otherwise is noticed here and not lost.
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from ligacoes import quebra_lista  # noqa: E402  (the generator's one way of breaking a list)

_TOKEN = re.compile(r"""
    (?P<espaco>\s+|/\*.*?\*/|//[^\n]*)
  | (?P<texto>"(?:[^"\\\n]|\\.)*")
  | (?P<palavra>[A-Za-z0-9_]+)
  | (?P<sinal>.)
""", re.S | re.X)

_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0"}


def _literal(token):
    corpo = token[1:-1]
    return re.sub(r"\\(x[0-9A-Fa-f]{1,2}|.)",
                  lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1)[0] == "x" else _ESCAPES[m.group(1)],
                  corpo)


def _tokens(texto):
    saida = []
    for m in _TOKEN.finditer(texto):
        tipo = m.lastgroup
        if tipo != "espaco":
            saida.append((tipo, m.group()))
    return saida


def _argumentos(tokens, i):
    """The arguments of the call whose "(" is tokens[i], and the index after its ")"."""
    args, atual, nivel = [], [], 0
    i += 1
    while True:
        tipo, valor = tokens[i]
        if valor == "(":
            nivel += 1
        elif valor == ")":
            if nivel == 0:
                args.append(atual)
                return args, i + 1
            nivel -= 1
        elif valor == "," and nivel == 0:
            args.append(atual)
            atual = []
            i += 1
            continue
        atual.append((tipo, valor))
        i += 1


def _texto_de(arg, fonte):
    if not arg or any(t != "texto" for t, _ in arg):
        sys.exit(f"{fonte}: a value that is not a string literal: {' '.join(v for _, v in arg)}")
    return "".join(_literal(v) for _, v in arg)


def _palavra_de(arg, fonte):
    if len(arg) != 1 or arg[0][0] != "palavra":
        sys.exit(f"{fonte}: a name expected, found {' '.join(v for _, v in arg)}")
    return arg[0][1]


def chamadas(fonte):
    """[(code, export, values)] of the main function of the C host, in order."""
    texto = Path(fonte).read_text(encoding="utf-8")
    inicio = re.search(r"^int main\(", texto, re.M)
    if not inicio:
        sys.exit(f"{fonte}: no main function")
    tokens = _tokens(texto[inicio.start():])
    saida, i = [], 0
    while i < len(tokens):
        tipo, valor = tokens[i]
        seguinte = tokens[i + 1][1] if i + 1 < len(tokens) else ""
        if tipo == "palavra" and valor in ("CHAMA", "abre", "fecha") and seguinte == "(":
            args, i = _argumentos(tokens, i + 1)
            if valor == "CHAMA":
                codigo, n = _palavra_de(args[0], fonte), int(_palavra_de(args[1], fonte))
                valores = [_texto_de(a, fonte) for a in args[2:]]
                if len(valores) != n:
                    sys.exit(f"{fonte}: CHAMA({codigo}, {n}, ...) with {len(valores)} values")
                saida.append((codigo, "Registro" + codigo, valores))
            elif valor == "abre":
                saida.append((_texto_de(args[0], fonte), _palavra_de(args[1], fonte), [_texto_de(args[2], fonte)]))
            else:
                saida.append((_texto_de(args[0], fonte), _palavra_de(args[1], fonte), []))
            continue
        if tipo == "palavra" and (valor.startswith("Registro") or valor == "Trata_SPED"):
            sys.exit(f"{fonte}: {valor} is called outside CHAMA, abre and fecha: {sys.argv[0]} cannot follow it")
        i += 1
    if not saida:
        sys.exit(f"{fonte}: no call found")
    return saida


def _pascal(valor):
    """A Pascal literal of the Windows-1252 bytes of `valor`: quoted runs of printable ASCII,
    #$xx for every other byte."""
    partes, atual = [], ""
    for b in valor.encode("cp1252"):
        if 0x20 <= b < 0x7F:
            atual += chr(b) * (2 if b == 0x27 else 1)
        else:
            if atual:
                partes.append(f"'{atual}'")
                atual = ""
            partes.append(f"#${b:02X}")
    if atual or not partes:
        partes.append(f"'{atual}'")
    return "".join(partes)


def _csharp(valor):
    saida = ""
    for c in valor:
        if c in '"\\':
            saida += "\\" + c
        elif 0x20 <= ord(c) < 0x7F:
            saida += c
        else:
            saida += f"\\u{ord(c):04X}"
    return f'"{saida}"'


def pascal(lista, fonte):
    out = [f"// Written by scripts/mes_exemplo.py from {fonte}: the calls of its month.",
           "// T(valor) makes a text that Confere releases after the call."]
    for codigo, exportacao, valores in lista:
        if valores:
            out += quebra_lista([f"T({_pascal(v)})" for v in valores], f"Confere('{codigo}', {exportacao}(", "  ", "));")
        else:
            out.append(f"Confere('{codigo}', {exportacao});")
    return "\n".join(out) + "\n"


def csharp(lista, fonte):
    out = [f"// Written by scripts/mes_exemplo.py from {fonte}: the calls of its month.",
           "static partial class ExemploHost",
           "{",
           "    static void Mes()",
           "    {"]
    for codigo, exportacao, valores in lista:
        out += quebra_lista([_csharp(v) for v in valores], f"        Confere(\"{codigo}\", Escrivex.{exportacao}(",
                            "            ", "));")
    out += ["    }", "}"]
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("pascal", "csharp"):
        sys.exit(__doc__)
    lingua, fonte, saida = sys.argv[1:]
    lista = chamadas(fonte)
    texto = (pascal if lingua == "pascal" else csharp)(lista, Path(fonte).name)
    Path(saida).write_text(texto, encoding="ascii", newline="\n")


if __name__ == "__main__":
    main()
