// SPDX-License-Identifier: MIT
#include "todo.hpp"

#include "json_text.hpp"

#include <cmdline/process.hpp>
#include <cmdline/typed.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace todo {

namespace {

// The path's bytes as the file system has them (UTF-8 on Windows); a path that cannot be
// converted shows as U+FFFD.
std::string path_bytes(const std::filesystem::path& path) {
    try {
        const std::u8string bytes = path.u8string();
        // The char8_t string has no conversion to std::string, so its bytes are copied one by one.
        return {bytes.begin(), bytes.end()};
    } catch (const std::exception&) {
        return "\xEF\xBF\xBD";
    }
}

// Needs an overload for every alternative of Request::command, or std::visit does not compile. Its
// keys join the root's in one object, so they must differ from those.
struct SubcommandJson {
    JsonObject& json;

    void operator()(const Add& add) const {
        json.texts("title", add.title);
        json.texts("tags", add.tags);
        json.text("priority", priorities.name_of(add.priority));
        // An optional int32_t would convert equally well to the optional int64_t and optional
        // double overloads, so the call would be ambiguous without this widening. A value of -3
        // prints as -3, an absent one as null.
        json.number("due_in", add.due_in ? std::optional<std::int64_t>(*add.due_in) : std::nullopt);
        json.number("estimate", add.estimate);
    }
    void operator()(const List& list) const {
        json.number("limit", std::uint64_t{list.limit});
        json.text("sort", sort_keys.name_of(list.sort));
        json.boolean("all", list.all);
        json.boolean("done", list.done);
        json.texts("tags", list.tags);
    }
    void operator()(const Done& done) const { json.numbers("ids", done.ids); }
    void operator()(const Remove& remove) const {
        json.number("id", remove.id);
        json.boolean("force", remove.force);
        json.boolean("purge", remove.purge);
    }
};

// The streams of run(): what todo shows, as it would show it on a pipe, and no exit.
class StreamPair final : public cmdline::Process {
public:
    StreamPair(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    [[nodiscard]] cmdline::TextFormat format(cmdline::Stream) const override { return {}; }
    [[nodiscard]] std::error_code write(cmdline::Stream stream, std::string_view text) override {
        std::ostream& to = stream == cmdline::Stream::Out ? out_ : err_;
        to << text;
        return to ? std::error_code() : std::make_error_code(std::errc::io_error);
    }

private:
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace

cmdline::Command command() { return cmdline::command_tree<Request>(); }

// The tree is a constant the compiler made: a call builds none and shares nothing that
// changes with any other call; the request it fills owns every text it holds.
std::variant<Request, cmdline::Error> parse(std::span<const std::string_view> argv,
                                            const cmdline::Environment& environment) {
    constexpr cmdline::Parser<Request> parser;
    return parser.parse(argv, environment);
}

std::string to_json(const Request& request) {
    JsonObject json;
    // Stays first: the fuzzer recognises the JSON by its opening {"command":".
    json.text("command",
              std::visit([](const auto& chosen) { return chosen.declaration.name.view(); }, request.command));
    json.number("verbose", std::uint64_t{request.verbose});
    json.boolean("quiet", request.quiet);
    json.text("color", colors.name_of(request.color));
    json.boolean("cache", request.cache);
    json.text("db", path_bytes(request.db));
    std::visit(SubcommandJson{json}, request.command);
    return json.finished();
}

int run(std::span<const std::string_view> argv, const cmdline::Environment& environment, std::ostream& out,
        std::ostream& err) {
    constexpr cmdline::Parser<Request> parser;
    StreamPair streams(out, err);
    std::variant<Request, int> parsed = parser.parse_or_report(argv, environment, streams);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    out << to_json(std::get<Request>(parsed));
    return 0;
}

}  // namespace todo
