// A host written in C# against the class Escrivex (csharp/Escrivex.cs): opens a generation
// in the folder it is given and writes the month of examples/exemplo_host.c through the
// same calls, whose files it must write byte for byte. The calls are those of the C host,
// written in C# by the build (scripts/mes_exemplo.py) into MesExemplo.cs, compiled with
// this file.
//
//     ExemploHost.exe SAIDA TABELAS
//
// Every value is a string: the class passes it to the library as a Windows-1252 text and
// releases that text when the call returns.
using System;

static partial class ExemploHost
{
    static int rejeitadas;

    // Counts the calls that the library answered with -1.
    static void Confere(string registro, int resultado)
    {
        if (resultado == 0)
            return;
        ++rejeitadas;
        Console.Error.WriteLine("Registro " + registro + " rejeitado: veja erro.txt");
    }

    static int Main(string[] args)
    {
        if (args.Length != 2)
        {
            Console.Error.WriteLine("uso: ExemploHost.exe SAIDA TABELAS");
            return 2;
        }
        // The library's messages (a missing folder or table, a file that cannot be written).
        Escrivex.DefineCaixaMensagem(texto => Console.Error.WriteLine(texto));
        int inicio = Escrivex.Inicia_SPED(args[0], args[1]);
        if (inicio != 0)
        {
            Console.Error.WriteLine("Inicia_SPED devolveu " + inicio + ".");
            return 2;
        }
        Mes();
        Escrivex.Finaliza_SPED();
        Console.WriteLine("Arquivos gravados em " + args[0]);
        return rejeitadas == 0 ? 0 : 1;
    }
}
