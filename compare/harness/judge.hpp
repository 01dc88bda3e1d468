// SPDX-License-Identifier: MIT
#pragma once
// Whether a peer's outcome meets a contract line. Exit statuses and the JSON are compared to
// the byte; messages and help are each parser's own, so they are judged by what the contract
// demands of them: the stream, "error:" first, the variable a bad environment value came
// from, and the version or about text that help begins with.

#include "contract.hpp"

#include <string>

// Empty when the outcome meets the line, else what is wrong with it.
std::string judge(const ContractLine& line, const Outcome& outcome);
