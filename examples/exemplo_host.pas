// A host written in Pascal (Free Pascal, Delphi) against the unit escrivex
// (pascal/escrivex.pas): opens a generation in the folder it is given and writes the month
// of examples/exemplo_host.c through the same calls, whose files it must write byte for
// byte. The calls are those of the C host, written in Pascal by the build
// (scripts/mes_exemplo.py) into mes_exemplo.inc, which this program includes.
//
//     exemplo_host_pas SAIDA TABELAS
//
// Every value becomes a text of the library with EscrivexNovoTexto, released when the call
// has returned: the way that serves every system (see the unit on passing an AnsiString as
// it is on 32-bit Windows). The values are Windows-1252, as the file.
program exemplo_host_pas;

{$IFDEF FPC}
{$MODE DELPHI}
{$H+}
{$ELSE}
{$APPTYPE CONSOLE}
{$ENDIF}

uses
  escrivex;

var
  Rejeitadas: Integer = 0;
  // The texts of the call being written, released by Confere once it has returned.
  Pendentes: array of TEscrivexTexto;

// A text of the library for one value of the next call.
function T(const Valor: RawByteString): TEscrivexTexto;
begin
  Result := EscrivexNovoTexto(Valor);
  SetLength(Pendentes, Length(Pendentes) + 1);
  Pendentes[High(Pendentes)] := Result;
end;

// Releases the texts of the call that has returned.
procedure LiberaPendentes;
var
  I: Integer;
begin
  for I := 0 to High(Pendentes) do
    Escrivex_LiberaTexto(Pendentes[I]);
  Pendentes := nil;
end;

// Releases the call's texts and counts the calls that the library answered with -1.
procedure Confere(const Registro: string; Resultado: Integer);
begin
  LiberaPendentes;
  if Resultado <> 0 then
  begin
    Inc(Rejeitadas);
    WriteLn(ErrOutput, 'Registro ', Registro, ' rejeitado: veja erro.txt');
  end;
end;

// The library's messages (a missing folder or table, a file that cannot be written).
procedure Mensagem(Texto: PAnsiChar); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
begin
  WriteLn(ErrOutput, Texto);
end;

procedure Mes;
begin
  {$I mes_exemplo.inc}
end;

var
  Inicio: Integer;
begin
  if ParamCount <> 2 then
  begin
    WriteLn(ErrOutput, 'uso: exemplo_host_pas SAIDA TABELAS');
    Halt(2);
  end;
  Escrivex_DefineCaixaMensagem(@Mensagem);
  Inicio := Inicia_SPED(T(ParamStr(1)), T(ParamStr(2)));
  LiberaPendentes;
  if Inicio <> 0 then
  begin
    WriteLn(ErrOutput, 'Inicia_SPED devolveu ', Inicio, '.');
    Halt(2);
  end;
  Mes;
  Finaliza_SPED;
  WriteLn('Arquivos gravados em ', ParamStr(1));
  if Rejeitadas <> 0 then
    Halt(1);
end.
