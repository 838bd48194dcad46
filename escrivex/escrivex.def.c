/* Preprocessed by the build into the module-definition file of the Windows library:
 * every name of escrivex.h, made from the same lists, each with the stdcall decoration
 * of its arguments ("Registro0001@4"), which the linker strips from the exported name
 * and the import library keeps for the hosts that link with it. */
#define ESCRIVEX_SO_LISTAS
#include "escrivex.h"
#include "records/aridade.h"

/* vIND_INC_TRIB stands under ordinals 206 and 207 of the export table: its name at 206,
 * and an entry without a name at 207 that reaches the same function. ESCRIVEX_ORDINAL(v)
 * gives the ordinal that ESCRIVEX_ORDINAL_v defines as "~, @N", and nothing for a name
 * without one. */
#define ESCRIVEX_ORDINAL_vIND_INC_TRIB ~, @206
#define ESCRIVEX_SEGUNDO(a, b, ...) b
#define ESCRIVEX_SEGUNDO_(...) ESCRIVEX_SEGUNDO(__VA_ARGS__)
#define ESCRIVEX_ORDINAL(nome) ESCRIVEX_SEGUNDO_(ESCRIVEX_ORDINAL_##nome, , ~)

#define ESCRIVEX_DEF_FUNCAO(nome, n) nome@ESCRIVEX_BYTES_##n
#define ESCRIVEX_DEF_REGISTRO(codigo, n) Registro##codigo@ESCRIVEX_BYTES_##n
#define ESCRIVEX_DEF_VALIDADOR(nome) nome@4 ESCRIVEX_ORDINAL(nome)
LIBRARY escrivex.dll
EXPORTS
ESCRIVEX_FUNCOES(ESCRIVEX_DEF_FUNCAO)
ESCRIVEX_REGISTROS(ESCRIVEX_DEF_REGISTRO)
ESCRIVEX_VALIDADORES(ESCRIVEX_DEF_VALIDADOR)
vIND_INC_TRIB_207 = vIND_INC_TRIB@4 @207 NONAME
