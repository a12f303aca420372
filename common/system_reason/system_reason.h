#pragma once
// Why a system call failed, in Czech for the windows ("na disku není místo"): the one mapping
// from errno values and std::error_code to the texts the user reads. Standard library only, so
// that the core and the companion programs can share it.

#include <string>
#include <system_error>

std::string CzechSystemReason(int errnoValue);
// A code of the generic or system category by its errno value; any other by its own message.
std::string CzechSystemReason(const std::error_code& code);
