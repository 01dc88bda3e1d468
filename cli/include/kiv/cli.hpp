// SPDX-License-Identifier: MIT
#pragma once
// The parse entry and everything a caller of it meets: the model, Result, the engine's Error
// that a failed Result holds, and its Matches, which Cli::from_matches reads. <kiv/model.hpp>
// alone declares and defines every overload of Cli::try_parse_args.

#include <kiv/model.hpp>
#include <kiv/result.hpp>

#include <cmdline/error.hpp>
#include <cmdline/matches.hpp>
