// SPDX-License-Identifier: MIT
#pragma once
// The parse entry and everything its result holds: the model, Result and the engine's Error
// and Matches. <kiv/model.hpp> alone declares and defines every overload of Cli::try_parse_args.

#include <kiv/model.hpp>
#include <kiv/result.hpp>

#include <cmdline/error.hpp>
#include <cmdline/matches.hpp>
