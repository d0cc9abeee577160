/*
 * Parses the arguments, then returns either the parser's exit code or the result of the run.
 */
#include <iostream>

#include "halcyra-host/host_command_line.h"
#include "halcyra-host/host_run.h"

int main(int argc, char** argv) {
  halcyra_host::ParsedCommandLine parsed = halcyra_host::HostCommandLine::Parse(argc, argv, std::cout, std::cerr);
  if (!parsed.run) return parsed.exit_code;
  return halcyra_host::HostRun(*parsed.run).Run(std::cerr);
}
