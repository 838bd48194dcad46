"""The validators of the library, functions of the module escrivex made when the library is
loaded (escrivex._instala_validadores); _validadores.pyi, generated from the C headers
(scripts/gera_registros.py), declares every one of them for editors and type checkers."""
__all__ = []
