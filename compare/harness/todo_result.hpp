// SPDX-License-Identifier: MIT
#pragma once
// What a todo understood from its command line, as every peer fills it in, and the one JSON
// object it prints. Writing the JSON is shared so that the comparison measures the parsers,
// not four copies of a JSON writer.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TodoResult {
    std::string command;  // the subcommand's name
    // Declared on the root, accepted on every command.
    unsigned verbose = 0;
    bool quiet = false;
    std::string color = "auto";
    bool cache = true;
    std::string db = "todo.db";  // any bytes
    // add
    std::vector<std::string> title;
    std::vector<std::string> tags;  // add and list
    std::string priority = "normal";
    std::optional<std::int32_t> due_in;
    std::optional<double> estimate;
    // list
    std::uint32_t limit = 20;
    std::string sort = "created";
    bool all = false;
    bool done = false;
    // done
    std::vector<std::uint64_t> ids;
    // remove
    std::uint64_t id = 0;
    bool force = false;
    bool purge = false;
};

// The object for result.command, with the root's values and that command's own; a newline ends it.
void write_json(std::ostream& out, const TodoResult& result);
// The same, handed in pieces to sink(to, ...), for a program that writes without iostreams.
using TextSink = void (*)(void* to, std::string_view text);
void write_json(TextSink sink, void* to, const TodoResult& result);

// The contract's checks that every peer makes alike on the values it took out: a text must be
// valid UTF-8 (a path may hold any bytes).
bool is_valid_utf8(const std::string& text);
