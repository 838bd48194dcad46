// What a run leaves behind when it is ended by SIGINT or SIGTERM: the scratch folder of
// validar (tens of megabytes of replay) is removed, the child processes of a run over
// many files hear the same signal, and the process then ends by that signal, so that
// whoever started it sees how it ended.
#pragma once

#include <sys/types.h>

#include <string>

namespace escrivex::cli {

// The folder to remove if the process is interrupted; empty: none any more.
void remove_se_interrompido(const std::string &pasta);

// A child process that hears the signal that interrupts this one; forgotten once reaped.
void repassa_interrupcao(pid_t filho);
void esquece_filho(pid_t filho);

}  // namespace escrivex::cli
