// escrivex: the command-line tool of the library. Two jobs: a month's draft becomes a
// bookkeeping file (gerar), and a file from any program is replayed and checked (validar).
#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "execucao.hpp"
#include "muitos.hpp"

namespace {

using namespace escrivex::cli;

constexpr const char *kRodape =
    "Códigos de saída: 0 nada rejeitado e nenhuma diferença; 1 linhas rejeitadas, não passadas,\n"
    "diferenças, achados de estrutura ou erros da conferência entre registros; 2 erro de uso ou\n"
    "de preparação (entrada ausente ou vazia, diretório ou tabela ausente).";

constexpr const char *kConferencia =
    "A conferência entre registros, da biblioteca, lê o arquivo gravado inteiro: referências ao\n"
    "bloco 0, chaves únicas, contas dentro de um registro, somas entre registros, o bloco M\n"
    "recalculado dos documentos, presença condicionada, períodos e datas, combinações de\n"
    "códigos. Cada achado traz a linha, o registro, a severidade (erro: o arquivo seria recusado;\n"
    "advertência), a regra e a mensagem, e vai também para conferencia.txt no diretório de saída.\n"
    "Os erros contam como rejeições; as advertências, não. --sem-conferencia a deixa de fora.";

// The labels that CLI11 prints around the options, in the language of the system.
void traduz(CLI::App &app) {
    // Called from main before any subcommand is added, because CLI11 copies the app's formatter
    // and option defaults into each subcommand when it creates it; so these labels, the column
    // width and the "Opções" group also reach gerar and validar.
    auto formatador = app.get_formatter();
    formatador->label("Usage", "Uso");
    formatador->label("OPTIONS", "OPÇÕES");
    formatador->label("SUBCOMMAND", "SUBCOMANDO");
    formatador->label("SUBCOMMANDS", "SUBCOMANDOS");
    formatador->label("Positionals", "Argumentos");
    // Labels without accents: CLI11 aligns the columns by bytes.
    formatador->label("REQUIRED", "(exigido)");
    formatador->label("TEXT", "TEXTO");
    formatador->column_width(28);
    // Every option added later, here or in a subcommand, is listed under this group unless its own
    // group is set.
    app.option_defaults()->group("Opções");
    app.set_help_flag("-h,--help", "Mostra esta ajuda e sai");
}

// The variables one subcommand's options are bound to; CLI11 writes into them during parse, so
// both Comando objects live in main for the whole run. The encoding stays text until confere turns
// it into the enum, and the two "sem" flags are inverted into opcoes before the run.
struct Comando {
    CLI::App *app = nullptr;
    Opcoes opcoes;
    std::string codificacao = "auto";
    bool sem_estrutura = false;
    bool sem_conferencia = false;
    std::vector<std::string> entradas;  // validar: files and folders
    unsigned tarefas = 0;               // validar of several files: at once; 0, one per core
};

// A subcommand with the help flag in the same group as its options.
CLI::App *subcomando(CLI::App &app, const char *nome, const char *descricao) {
    // Each subcommand gets the same Portuguese help flag as the app, since it is set on the
    // subcommand itself.
    CLI::App *sub = app.add_subcommand(nome, descricao);
    sub->group("Subcomandos");
    sub->set_help_flag("-h,--help", "Mostra esta ajuda e sai");
    return sub;
}

// Needs c.app to be set already; each declara_ assigns it before calling this.
void opcoes_comuns(Comando &c, const char *explicacao) {
    // With required(), a missing -t fails in parse as a RequiredError, which traduz_erro turns
    // into "falta ...".
    c.app->add_option("-t,--tabelas", c.opcoes.tabelas, "Diretório das tabelas cfop.res, municipio.res, ncm.res, pais.res")
        ->type_name("DIR")
        ->required();
    c.app->add_option("--codificacao", c.codificacao, "Codificação da entrada: auto (padrão), utf-8 ou windows-1252")
        ->type_name("NOME");
    c.app->add_flag("--sem-conferencia", c.sem_conferencia,
                    "Não faz a conferência entre registros (nem grava conferencia.txt)");
    c.app->add_flag("--json", c.opcoes.json, "Relatório em JSON, para outros programas");
    c.app->add_flag("--todos", c.opcoes.todos,
                    "Todas as linhas de cada mensagem no relatório (senão, as 10 primeiras)");
    // The footer is the subcommand's own explanation, then kConferencia, the encoding note and
    // kRodape, separated by blank lines.
    c.app->footer(std::string("\n") + explicacao + "\n\n" + kConferencia +
                  "\n\nCom --codificacao auto, cada linha é lida como UTF-8 quando é UTF-8 válido, senão como\n"
                  "Windows-1252; numa entrada em UTF-8, o relatório diz quais linhas foram lidas como\n"
                  "Windows-1252. A saída é sempre Windows-1252, como a biblioteca a escreve. Uma entrada\n"
                  "vazia, ou que não seja um arquivo comum (diretório, FIFO, dispositivo), é recusada.\n\n" +
                  kRodape);
}

void declara_gerar(CLI::App &app, Comando &c) {
    // Assigned first: opcoes_comuns and the lines below all add to c.app.
    c.app = subcomando(app, "gerar", "Gera a escrituração (Tributal.txt, erro.txt, log.txt) a partir de um rascunho");
    // An empty type name keeps the help from printing a type placeholder after the positional.
    c.app->add_option("RASCUNHO", c.opcoes.entrada, "Linhas no formato do leiaute, sem os encerramentos")
        ->type_name("")
        ->required();
    c.app->add_option("-s,--saida", c.opcoes.saida, "Diretório onde gravar Tributal.txt, erro.txt e log.txt")
        ->type_name("DIR")
        ->required();
    opcoes_comuns(c,
                  "O rascunho traz as linhas da escrituração no formato do leiaute (\"|C100|0|1|...|\"), em\n"
                  "ordem, com as aberturas de bloco (X001) e sem os encerramentos. Cada linha passa pela\n"
                  "função de registro do seu código; datas e números podem vir como se digitam\n"
                  "(01/07/2024, 1.234,56). A ferramenta grava o encerramento de cada bloco (X990) e o\n"
                  "bloco 9; os blocos ausentes no rascunho são gravados vazios (abertura com indicador 1\n"
                  "e encerramento). Linhas em branco são ignoradas.");
}

void declara_validar(CLI::App &app, Comando &c) {
    c.app = subcomando(app, "validar", "Reproduz um arquivo de escrituração e confere rejeições e totais");
    // A vector option, so every positional value is collected: files and folders alike.
    c.app->add_option("ARQUIVO", c.entradas, "O arquivo de escrituração; ou vários, ou diretórios")
        ->type_name("")
        ->required();
    c.app->add_option("-j,--tarefas", c.tarefas, "Vários arquivos: quantos conferir de cada vez (padrão: um por núcleo)")
        ->type_name("N")
        ->check([](const std::string &valor) {
            // CLI::Range returns an empty string when the value is within 1 to 1024; any value it
            // rejects, such as 0 or 2000, gets this message instead of the English one.
            return CLI::Range(1u, 1024u)(valor).empty() ? std::string() : "o número de tarefas vai de 1 a 1024";
        });
    // Unlike gerar's -s, this is optional.
    c.app->add_option("-s,--saida", c.opcoes.saida,
                      "Diretório onde guardar a reprodução (padrão: um temporário, removido ao final)")
        ->type_name("DIR");
    c.app->add_flag("--sem-estrutura", c.sem_estrutura,
                    "Não confere ordem, hierarquia, campos obrigatórios, forma dos valores e versão");
    opcoes_comuns(c,
                  "Cada linha do arquivo passa pela função de registro do seu código; o relatório dá, de\n"
                  "cada linha rejeitada, o número, o registro e as mensagens. Depois os encerramentos do\n"
                  "arquivo (cada X990, as linhas 9900, 9990 e 9999) são conferidos com os totais que a\n"
                  "biblioteca recalcula. Linhas de registros que a biblioteca ainda não escreve são\n"
                  "informadas e não reproduzidas.\n\n"
                  "A estrutura do arquivo é conferida pelo leiaute da versão do registro 0000 (COD_VER;\n"
                  "conhecidas: 002 a 006): o arquivo começa com 0000 e termina com 9999, cada bloco é\n"
                  "aberto e encerrado uma vez, na ordem do leiaute, cada registro vem sob o seu registro\n"
                  "pai e na ordem do leiaute, os campos obrigatórios estão preenchidos, os números têm\n"
                  "algarismos e no máximo uma vírgula decimal, com as casas decimais do leiaute, os campos\n"
                  "de tamanho fixo têm esse tamanho e as datas são válidas (DDMMAAAA) e, onde o leiaute\n"
                  "pede, do período do 0000; o arquivo tem os registros 0110, 0140 e 9900, e um bloco\n"
                  "aberto com IND_MOV 1 não tem dados. O arquivo termina no 9999: cada assinatura\n"
                  "digital depois dele é conferida com o resumo do conteúdo e com o certificado que\n"
                  "traz (não com a cadeia da ICP-Brasil). Os achados de estrutura contam como rejeições.\n\n"
                  "Com vários arquivos, ou um diretório (os arquivos dentro dele), cada arquivo é conferido\n"
                  "por um processo próprio, tantos ao mesmo tempo quanto -j; o relatório traz uma linha por\n"
                  "arquivo (linhas, erros, advertências, totais diferentes, código de saída) e o total, ou,\n"
                  "com --json, um documento JSON por arquivo, um por linha. O código de saída é o pior dos\n"
                  "arquivos.");
}

// What is missing or wrong in the options of a chosen subcommand; empty when nothing.
std::string confere(Comando &c, bool exige_saida, const char *entrada) {
    // Checks run in order and the first problem found is returned. For validar, main copies the
    // first ARQUIVO into opcoes.entrada before calling.
    if (c.opcoes.entrada.empty()) return std::string("falta o ") + entrada;
    if (exige_saida && c.opcoes.saida.empty()) return "falta o diretório de saída (-s)";
    if (c.opcoes.tabelas.empty()) return "falta o diretório das tabelas (-t)";
    // Names are matched exactly as written: "utf8" is accepted, "UTF-8" is not.
    if (c.codificacao == "auto")
        c.opcoes.codificacao = EscolhaCodificacao::Automatica;
    else if (c.codificacao == "utf-8" || c.codificacao == "utf8")
        c.opcoes.codificacao = EscolhaCodificacao::Utf8;
    else if (c.codificacao == "windows-1252" || c.codificacao == "cp1252")
        c.opcoes.codificacao = EscolhaCodificacao::Windows1252;
    else
        return "codificação desconhecida: " + c.codificacao + " (use auto, utf-8 ou windows-1252)";
    return {};
}

// CLI11 speaks English; its parse errors are told again here.
std::string traduz_erro(const CLI::ParseError &e, const CLI::App &app) {
    // remaining(true) gives the arguments CLI11 could not place; they are joined with spaces, and
    // CLI11's own text is used only when there are none.
    if (dynamic_cast<const CLI::ExtrasError *>(&e)) {
        std::string extras;
        for (const std::string &a : app.remaining(true)) extras += (extras.empty() ? "" : " ") + a;
        return "argumento não reconhecido: " + (extras.empty() ? std::string(e.what()) : extras);
    }
    if (dynamic_cast<const CLI::RequiredError *>(&e)) {
        const std::string texto = e.what();
        // Keeps the part of CLI11's message before " is required", the name of what is missing;
        // without that phrase the whole message is kept.
        return "falta " + texto.substr(0, texto.find(" is required"));
    }
    if (dynamic_cast<const CLI::ArgumentMismatch *>(&e)) {
        const std::string texto = e.what();
        // The part before the first ':' is the option's name as CLI11 reported it.
        return "a opção " + texto.substr(0, texto.find(':')) + " precisa de um valor";
    }
    // Passed on unchanged: it carries the Portuguese text of checks such as -j's.
    if (dynamic_cast<const CLI::ValidationError *>(&e)) return e.what();
    if (dynamic_cast<const CLI::ConversionError *>(&e)) {
        const std::string texto = e.what();
        return "valor inválido: " + texto.substr(texto.find(':') + 2);
    }
    return std::string("argumentos inválidos (") + e.what() + ")";
}

// A program that asked for JSON reads standard output as JSON, even when the call itself
// was wrong: the error goes there too, as a report of its own (and to standard error as
// text, for a person).
bool pediu_json(int argc, char **argv) {
    // Looks at the raw arguments before parsing, so a call CLI11 rejects still knows JSON was
    // asked for; only the exact word "--json", in any position, counts.
    return std::any_of(argv + 1, argv + argc, [](const char *a) { return std::string_view(a) == "--json"; });
}

void erro_em_json(const std::string &comando, const std::string &mensagem) {
    // ordered_json keeps the keys in the order they are set: comando, erro, codigo_saida. An empty
    // command becomes null.
    nlohmann::ordered_json j;
    j["comando"] = comando.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(comando);
    j["erro"] = mensagem;
    j["codigo_saida"] = kErroDeUso;
    // With error_handler_t::replace, bytes that are not valid UTF-8 in the message are replaced
    // instead of making dump throw.
    std::cout << j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
}

// Set in main before parsing; read by uso and by the catch of internal errors.
bool json = false;  // --json somewhere among the arguments

// Several files, or a folder: each is checked by a run of its own.
bool varios(const Comando &c) {
    // The error_code form of is_directory does not throw; a path that cannot be examined counts as
    // not a directory. One folder gives true, one file false, two files true.
    std::error_code ec;
    return c.entradas.size() > 1 || (c.entradas.size() == 1 && std::filesystem::is_directory(c.entradas.front(), ec));
}

// The options of each file's run, as they were given.
OpcoesMuitos opcoes_de_varios(const Comando &c) {
    // Each file's run gets the tables, the encoding as it was typed and the flags given; JSON is
    // handed over as a field of its own.
    OpcoesMuitos o;
    o.entradas = c.entradas;
    o.tarefas = c.tarefas;
    o.json = c.opcoes.json;
    o.argumentos = {"-t", c.opcoes.tabelas, "--codificacao", c.codificacao};
    if (c.sem_estrutura) o.argumentos.emplace_back("--sem-estrutura");
    if (c.sem_conferencia) o.argumentos.emplace_back("--sem-conferencia");
    return o;
}

int uso(const std::string &nome, const std::string &motivo) {
    std::cerr << nome << ": " << motivo << "\nUse " << nome << " --help para ver as opções.\n";
    // The JSON names the subcommand by dropping the 9-byte "escrivex " prefix: "escrivex validar"
    // gives "validar", and plain "escrivex" gives an empty name, written as null.
    if (json) erro_em_json(nome.starts_with("escrivex ") ? nome.substr(9) : "", motivo);
    return kErroDeUso;
}

// A subcommand's run; with --json, a set-up error (exit 2) is reported as JSON as well.
template <class Execucao>
int roda(const char *comando, const Opcoes &opcoes, Execucao executa) {
    // Without JSON, error text goes straight to standard error.
    if (!opcoes.json) return executa(opcoes, std::cout, std::cerr);
    std::ostringstream erros;
    // With JSON, error text is captured first so a use error can also be reported as JSON; it
    // still reaches standard error unchanged on the next line.
    const int codigo = executa(opcoes, std::cout, erros);
    std::cerr << erros.str();
    if (codigo == kErroDeUso) {
        // Trailing newlines and the 10-byte "escrivex: " prefix are removed: "escrivex: falta X\n"
        // becomes "falta X".
        std::string mensagem = erros.str();
        while (!mensagem.empty() && mensagem.back() == '\n') mensagem.pop_back();
        if (mensagem.starts_with("escrivex: ")) mensagem.erase(0, 10);
        erro_em_json(comando, mensagem);
    }
    return codigo;
}

}  // namespace

int main(int argc, char **argv) {
    CLI::App app("Escreve e confere a escrituração EFD-Contribuições (PIS/COFINS) pelas funções de\n"
                 "registro da biblioteca Escrivex.",
                 "escrivex");
    traduz(app);
    app.footer(kRodape);
    bool versao = false;
    app.add_flag("--versao,--version", versao, "Mostra a versão e sai");
    // Must come before parse, so parse errors can be answered in JSON too.
    json = pediu_json(argc, argv);
    Comando gerar, validar;
    declara_gerar(app, gerar);
    declara_validar(app, validar);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &e) {
        // app.exit prints the help of whichever command was asked and returns CLI11's exit code
        // for it.
        return app.exit(e, std::cout, std::cerr);
    } catch (const CLI::ParseError &e) {
        // The error is attributed to the subcommand CLI11 had reached, so its name leads the
        // message and the pointer to --help.
        const CLI::App *sub = gerar.app->parsed() ? gerar.app : validar.app->parsed() ? validar.app : &app;
        return uso(sub == &app ? "escrivex" : "escrivex " + sub->get_name(), traduz_erro(e, app));
    }
    // Checked after a successful parse and before any subcommand runs, so the version wins even
    // when a subcommand was named.
    if (versao) {
        // ESCRIVEX_VERSAO is joined to the surrounding literals at compile time, so it must expand
        // to a string literal.
        std::cout << "escrivex " ESCRIVEX_VERSAO "\n";
        return 0;
    }
    try {
        if (gerar.app->parsed()) {
            if (const auto m = confere(gerar, true, "rascunho (RASCUNHO)"); !m.empty()) return uso("escrivex gerar", m);
            gerar.opcoes.conferencia = !gerar.sem_conferencia;
            return roda("gerar", gerar.opcoes, executa_gerar);
        }
        if (validar.app->parsed()) {
            // Only the first entry goes into opcoes.entrada, which is what confere checks and what
            // a single-file run reads; several entries are handed to executa_muitos instead.
            validar.opcoes.entrada = validar.entradas.empty() ? "" : validar.entradas.front();
            if (const auto m = confere(validar, false, "arquivo (ARQUIVO)"); !m.empty()) return uso("escrivex validar", m);
            if (varios(validar)) {
                // Each file is checked by a separate run, and no output directory is passed to it,
                // so an -s given here is refused rather than ignored.
                if (!validar.opcoes.saida.empty())
                    return uso("escrivex validar", "com vários arquivos, ou um diretório, as reproduções não são guardadas: -s não se aplica");
                return executa_muitos(opcoes_de_varios(validar), std::cout, std::cerr);
            }
            validar.opcoes.estrutura = !validar.sem_estrutura;
            validar.opcoes.conferencia = !validar.sem_conferencia;
            return roda("validar", validar.opcoes, executa_validar);
        }
    } catch (const std::exception &e) {
        std::cerr << "escrivex: erro interno: " << e.what() << "\n";
        if (json) erro_em_json("", std::string("erro interno: ") + e.what());
        return kErroDeUso;
    }
    // Reached when parsing succeeded but neither subcommand was named and no version was asked.
    return uso("escrivex", "indique o subcomando: gerar ou validar");
}
