"""The package's exceptions."""


class ErroEscrivex(Exception):
    """Base of the package's own exceptions."""


class BibliotecaNaoEncontrada(ErroEscrivex, ImportError):
    """The shared library was not found, or is not one that this package can drive."""


class ErroDeInicio(ErroEscrivex):
    """Inicia_SPED did not open the generation; `mensagens` holds what the library said."""

    def __init__(self, motivo, mensagens=()):
        super().__init__(motivo)
        self.mensagens = tuple(mensagens)


class GeracaoFechada(ErroEscrivex):
    """A record was called on a generation that is no longer open."""


class ChamadaRecusada(ErroEscrivex):
    """The library refused a validator's call: one that looks a code up in the reference
    tables (vCOD_CFOP, vCOD_NCM, vCOD_PAIS, vCod_Municipio) called while no generation is
    open, or a call made from the message function while another is in progress.
    `mensagens` holds what the library said."""

    def __init__(self, motivo, mensagens=()):
        super().__init__(motivo)
        self.mensagens = tuple(mensagens)
