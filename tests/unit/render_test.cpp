// SPDX-License-Identifier: MIT
// The one-line rendering of field values and whole commands.

#include <kiv/cli.hpp>
#include <kiv/render.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// The input is a std::string rather than a pointer so that a row can hold a NUL:
// std::string("a\0b", 3) keeps three bytes, where the bare literal would end after "a". The
// expected text includes the surrounding quotes.
struct TextRow {
    const char* what;
    std::string text;
    std::string rendered;
};

TEST(RenderText, EscapesWhatIsNotShownAsItself) {
    const TextRow rows[] = {
        {"quote and backslash", "x\"y\\z", R"("x\"y\\z")"},
        {"single quote stays", "it's", R"("it's")"},
        {"empty", "", R"("")"},
        {"tab, line feed, carriage return", "a\tb\nc\rd", R"("a\tb\nc\rd")"},
        {"NUL", std::string("a\0b", 3), R"("a\0b")"},
        {"other controls", "\x1b[0m\x7f\x01", R"("\u{1b}[0m\u{7f}\u{1}")"},
        {"printable beyond ASCII", "\xc3\xa9\xc3\xbc \xe4\xb8\xad \xf0\x9f\x98\x80",
         "\"\xc3\xa9\xc3\xbc \xe4\xb8\xad \xf0\x9f\x98\x80\""},
        {"no-break space (Zs)",
         "a\xc2\xa0"
         "b",
         R"("a\u{a0}b")"},
        {"soft hyphen (Cf)", "\xc2\xad", R"("\u{ad}")"},
        {"zero width space (Cf)", "\xe2\x80\x8b", R"("\u{200b}")"},
        {"line separator (Zl)", "\xe2\x80\xa8", R"("\u{2028}")"},
        {"combining acute (Grapheme_Extend)", "e\xcc\x81", R"("e\u{301}")"},
        {"private use (Co)", "\xee\x80\x80", R"("\u{e000}")"},
        {"unassigned (Cn)", "\xcd\xb8", R"("\u{378}")"},
        {"assigned in Unicode 17.0 (SAUDI RIYAL SIGN)", "\xe2\x83\x81", "\"\xe2\x83\x81\""},
        {"spacing mark, Grapheme_Extend since Unicode 16.0 (KANNADA VOWEL SIGN II after KA)",
         "\xe0\xb2\x95\xe0\xb3\x80", "\"\xe0\xb2\x95\\u{cc0}\""},
    };
    for (const TextRow& row : rows) {
        // Names the row in a failure; the check below is not fatal, so the remaining rows still
        // run.
        SCOPED_TRACE(row.what);
        EXPECT_EQ(kiv::render(row.text), row.rendered);
    }
}

// A literal is rendered as a text, not converted to a flag on the way.
TEST(RenderText, LiteralIsAText) {
    EXPECT_EQ(kiv::render("text"), "\"text\"");
    // A pointer converts to bool by a built-in conversion, which C++ prefers to a user-defined one
    // to a string class. Without an overload that catches it, this call could quietly render
    // "true".
    const char* pointer = "p\tq";
    EXPECT_EQ(kiv::render(pointer), "\"p\\tq\"");
    EXPECT_EQ(kiv::render(true), "true");
}

// An absent value and an empty one must stay distinguishable: None against Some(""). The largest
// u64 and u32 values show that numbers are neither narrowed nor given a sign on the way to text.
TEST(RenderValue, OptionalsNumbersFlagsListsAndPaths) {
    EXPECT_EQ(kiv::render(std::optional<std::string>{}), "None");
    EXPECT_EQ(kiv::render(std::optional<std::string>{""}), R"(Some(""))");
    EXPECT_EQ(kiv::render(std::optional<std::uint64_t>{600}), "Some(600)");
    EXPECT_EQ(kiv::render(std::uint64_t{0}), "0");
    EXPECT_EQ(kiv::render(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(kiv::render(std::numeric_limits<std::uint32_t>::max()), "4294967295");
    EXPECT_EQ(kiv::render(true), "true");
    EXPECT_EQ(kiv::render(false), "false");
    EXPECT_EQ(kiv::render(std::vector<std::string>{}), "[]");
    EXPECT_EQ(kiv::render(std::vector<std::string>{"a b", "c\n"}), R"(["a b", "c\n"])");
    EXPECT_EQ(kiv::render(std::optional<std::filesystem::path>{std::filesystem::path("body.txt")}),
              R"(Some("body.txt"))");
#ifndef _WIN32
    // Bytes that are not UTF-8 are written as byte escapes; valid characters around them stay.
    EXPECT_EQ(kiv::render(std::filesystem::path("a\xff\xc3\xa9\xe2\x82")), R"("a\xFFé\xE2\x82")");
#endif
}

// A variant without fields is its name alone; one with fields lists them in braces. The
// initializers are positional, so they rely on the order in which the fields are declared: for
// Stop, id and then all. Live shows nesting, where the inner command is rendered as the value of a
// field.
TEST(RenderCommand, VariantsWithAndWithoutFields) {
    using kiv::Commands;
    using kiv::LiveCommands;
    EXPECT_EQ(kiv::render(Commands{Commands::Whoami{}}), "Whoami");
    EXPECT_EQ(kiv::render(Commands{Commands::Stop{std::nullopt, true}}), "Stop { id: None, all: true }");
    EXPECT_EQ(kiv::render(Commands{Commands::Live{LiveCommands::ListPsyches{}}}), "Live { command: ListPsyches }");
    EXPECT_EQ(kiv::render(Commands{Commands::PsycheWrapper{"s", 1, 4294967295u, "n"}}),
              R"(PsycheWrapper { self_id: "s", period: 1, gen: 4294967295, session_name: "n" })");
}

// What a command line renders as, whichever word selected its command.
TEST(RenderCommand, ParsedExamples) {
    // Here argv includes the program name, since it goes straight to try_parse_args. The "send"
    // and "deliver" rows expect identical text because both words select Send. The poll row pins
    // the defaults: with only an id given, mode is "listen" and timeout is 500. In the last row
    // the input holds a real line feed, while the raw expected string holds a backslash and an n.
    const struct {
        std::initializer_list<std::string_view> argv;
        const char* rendered;
    } rows[] = {
        {{"kiv", "whoami"}, "Whoami"},
        {{"kiv", "send", "target", "from", "--deferred"},
         R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: true })"},
        {{"kiv", "deliver", "target", "from", "--deferred"},
         R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: true })"},
        {{"kiv", "stop", "--all"}, "Stop { id: None, all: true }"},
        {{"kiv", "poll", "myid"},
         R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: None, pulse_interval: None })"},
        {{"kiv", "live", "start", "waffle", "--period", "600"},
         R"(Live { command: Start { id: "waffle", period: Some(600) } })"},
        {{"kiv", "live", "list"}, "Live { command: List }"},
        {{"kiv", "live", "pulse-wait", "120"}, "Live { command: PulseWait { seconds: 120 } }"},
        {{"kiv", "live", "context-save", "selfid", "summary", "text"},
         R"(Live { command: ContextSave { self_id: "selfid", summary: ["summary", "text"] } })"},
        {{"kiv", "new-alarm", "myid", "600", "line\none"},
         R"(NewAlarm { self_id: "myid", time_spec: "600", message_file: None, message: ["line\none"] })"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rendered);
        const kiv::Result<kiv::Cli> parsed = kiv::Cli::try_parse_args(row.argv);
        // Both assertions are fatal because the last check dereferences the command, which a
        // failed parse does not have and a successful one may leave empty. A failure here
        // therefore also skips the rows that follow.
        ASSERT_TRUE(parsed.has_value()) << parsed.error().render();
        ASSERT_TRUE(parsed.value().command.has_value());
        EXPECT_EQ(kiv::render(*parsed.value().command), row.rendered);
    }
}

}  // namespace
